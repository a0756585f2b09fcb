#pragma once
#include <QObject>

class QComboBox;

namespace platform::qt {

// A double click on an entry of a drop-down's open list: its first click
// chooses the entry and the list closes, so the desktop hands the second
// press to whatever lay under the list, which Qt makes a double click of
// there: that control would take the keyboard and run its click rules for
// a click the user never aimed at it. After a choice by the mouse, the rest
// of that double click (the press Qt pairs with the choosing click, its
// double click and its release) is let go of as it comes in through a
// window, before any control hears of it. A press that makes no double
// click with the choosing one (later, or elsewhere, or another button) is
// a click of its own and goes where it goes, as does everything while the
// list is open, a choice by the keys, a list closed by Esc or by a click
// outside it, and a double click on the closed box.
class SecondClickAfterPick final : public QObject {
public:
    // Watches the box's list; the box owns it.
    explicit SecondClickAfterPick(QComboBox& box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void listEvent(const QObject* watched, const QEvent& event);
    // Whether an event coming in through a window belongs to the double click.
    bool restOfDoubleClick(const QEvent& event);
    void watchWindows(bool on);

    QComboBox& box_;
    // A left release in the list is being handled: a list closing now
    // closes on a choice by the mouse.
    bool releasing_ = false;
    enum class Stage { Off, AfterChoice, InSecondClick };
    Stage stage_ = Stage::Off;
};

}  // namespace platform::qt
