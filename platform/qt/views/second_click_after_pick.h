#pragma once
#include <QObject>
#include <QPointF>

class QComboBox;
class QMouseEvent;

namespace platform::qt {

// A double click on an entry of a drop-down's open list: its first click
// chooses the entry and the list closes, so the desktop hands the second
// press to whatever lay under the list, which Qt makes a double click of
// there: that control would take the keyboard and run its click rules for
// a click the user never aimed at it. After a choice by the mouse, the rest
// of that multi-click is let go of as it comes in through a window, before
// any control hears of it: each further left press at the place of the one
// before and within the double-click time of it, with its double click and
// its release. Qt pairs clicks two by two, so the third press of a triple
// click is a new press to it, though the desktop counts it in the same
// multi-click. A press that continues no multi-click (later, or elsewhere,
// or another button) is a click of its own and goes where it goes, as does
// everything while the list is open, a choice by the keys, a list closed
// by Esc or by a click outside it, and a double click on the closed box.
class SecondClickAfterPick final : public QObject {
public:
    // Watches the box's list; the box owns it.
    explicit SecondClickAfterPick(QComboBox& box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void listEvent(const QObject* watched, const QEvent& event);
    // Whether an event coming in through a window belongs to the multi-click.
    bool restOfMultiClick(const QEvent& event);
    // Whether a press comes close enough, in time and place, after the last one.
    bool continuesMultiClick(const QMouseEvent& press) const;
    void remember(const QMouseEvent& press);
    void watchWindows(bool on);

    QComboBox& box_;
    // A left release in the list is being handled: a list closing now
    // closes on a choice by the mouse.
    bool releasing_ = false;
    enum class Stage { Off, AfterChoice, InFurtherClick, BetweenClicks };
    Stage stage_ = Stage::Off;
    // The multi-click's last left press: the choosing one in the list, then
    // each one let go of. None when the list took no press since it opened
    // (an entry chosen by dragging onto it from the box).
    bool pressed_ = false;
    quint64 pressTime_ = 0;
    QPointF pressAt_;
};

}  // namespace platform::qt
