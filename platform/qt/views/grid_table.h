#pragma once
#include <QPersistentModelIndex>
#include <QTableView>
#include <functional>

class QKeyEvent;

namespace platform::qt {

// The grid's table widget and its keyboard and mouse: reports the user's
// presses, arrow-key moves, Space and Enter, as table rows and columns. Tab
// leaves it, as it leaves every other control.
class GridTable final : public QTableView {
public:
    explicit GridTable(QWidget* parent);

    std::function<void(const QModelIndex&)> onPressed;
    std::function<void(const QModelIndex&)> onMoved;
    // Space on the current cell: the keyboard's press.
    std::function<void(const QModelIndex&)> onSpace;
    // Enter on the current cell, which the form's own keys let through.
    std::function<void(const QModelIndex&)> onEnter;
    // A key on the current cell that may start editing it (the index is
    // invalid where the keys only start); true when it was taken for that.
    std::function<bool(const QModelIndex&, const QKeyEvent&)> onEditKey;

    // Tab past the last editable cell: on to the next control, as Tab goes.
    void tabOut(bool backwards) { focusNextPrevChild(!backwards); }

    // Pixels; 0 fits one line of the font.
    void setBodyRowHeight(int pixels);

    // The current cell is only where the keys start, chosen by nobody.
    bool atKeysStart() const { return keysStart_.isValid() && currentIndex() == keysStart_; }
    // The program chose a current cell: where the keys start is a choice now.
    void forgetKeysStart() { keysStart_ = QPersistentModelIndex(); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Entering a table without a current cell, the keys start from its first
    // cell, which a screen reader hears of; it is no row the user chose, and
    // goes when the keyboard leaves without a key having moved from it.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitRowHeight();
    // A press that handed the keyboard on (to the box its cell is typed in)
    // may be the first of a double click, whose second press must not take
    // it back: until then, or the double click's time passes, a click gives
    // the table no focus.
    void holdBackClickFocus();
    void restoreClickFocus();

    int bodyRowHeight_ = 0;  // pixels; 0 fits one line of the font

    QPersistentModelIndex keysStart_;
    bool clickFocusHeldBack_ = false;
};

}  // namespace platform::qt
