#pragma once
#include <QObject>
#include <QPersistentModelIndex>

class QAbstractItemView;
class QWidget;

namespace platform::qt {

// Qt tells a screen reader that an item view's current cell (the one its
// keys move from) has the focus, whether the view holds the keyboard or
// not. Attached to a view, this keeps a current cell only while the
// keyboard is in the view (an open drop-down list) or in the widget given as
// its holder (a calendar round its days): otherwise the cell is kept aside,
// still marked as the view marked it, and becomes current again as the
// keyboard comes in, before the view hears of it, without moving the view.
// Makes a cell current where the view shows it now, without scrolling to it.
void MakeCurrentInPlace(QAbstractItemView& view, const QModelIndex& cell);

class KeyboardCell final : public QObject {
public:
    // Once the view has its model.
    explicit KeyboardCell(QAbstractItemView& view, QWidget* holder = nullptr);

    // The current cell is being kept aside or made current again: no choice of the user's.
    bool moving() const { return moving_; }
    // Makes the kept cell current for a moment, for the view's own work that
    // reads it (a calendar paged by its arrows, menu or wheel).
    void bringBack();
    // The view's current cell was moved while its selection said nothing:
    // kept aside again unless the keyboard is there.
    void cellsMovedQuietly() { keepAsideSoon(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool holdsKeyboard() const;
    void keepAside();
    void keepAsideSoon();
    void returnKept();

    QAbstractItemView& view_;
    QWidget& holder_;
    QPersistentModelIndex aside_;
    bool moving_ = false;
    bool queued_ = false;
};

}  // namespace platform::qt
