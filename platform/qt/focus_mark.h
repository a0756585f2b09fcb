#pragma once
#include <QObject>
#include <QPointer>

#include "platform/qt/covered_views.h"

class QWidget;

namespace platform::qt {

class FocusRing;

// Shows which control of a window holds the keyboard, however the focus
// came (by Tab, by the mouse, from the program): a ring over the edge of
// its widget, above whatever the kind paints (a colour, a picture, a
// calendar's days, a box's own frame), dark with a light line inside so it
// reads on any of them. The desktop's style marks the focus only after a
// key moved it, in its own colours, which a coloured control may hide;
// typed text must never go where the user cannot see it go.
class FocusMark : public QObject {
public:
    FocusMark(QWidget& window, const ViewsByControl& views);
    ~FocusMark() override;
    FocusMark(const FocusMark&) = delete;
    FocusMark& operator=(const FocusMark&) = delete;

    // The widget the ring shows on; null while none of the window's controls holds the keyboard.
    QWidget* shownOn() const;

private:
    void follow(QWidget* focus);
    ControlView* holder(QWidget* focus) const;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QWidget& window_;
    const ViewsByControl& views_;
    // Made afresh when the widget it lay on went, taking it along.
    QPointer<FocusRing> ring_;
    QPointer<ControlView> on_;
};

}  // namespace platform::qt
