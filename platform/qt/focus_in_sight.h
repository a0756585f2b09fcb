#pragma once
#include <QWidget>

#include "platform/qt/covered_views.h"
#include "platform/runtime.h"
#include "platform/ui/control.h"
#include "platform/ui/form.h"

namespace platform::qt {

// Keeps the keyboard of one window where the user sees it: the controls that
// shown siblings cover are marked so (CoveredViews), those covered whole
// taken off the screen; the focus moves on, as Tab would, from what the user
// cannot reach (covered whole, hidden, disabled or held back by a panel that
// owns the window), never from a control that shows in part; and an active
// window whose code gave no control the focus gives it to its first.
class FocusInSight {
public:
    FocusInSight(QWidget& window, Runtime& runtime, const ViewsByControl& views)
        : window_(window), runtime_(runtime), views_(views) {}

    // The form whose controls show in client; until then, and once detached, nothing is done.
    void attach(ui::Form& form, QWidget& client) {
        form_ = &form;
        client_ = &client;
    }
    void detach() { form_ = nullptr; }

    // Something moved, showed or hid: the covered controls are looked at again soon.
    void changed();
    // Looks at them now, when something changed since the last look.
    void settle();
    // The program's focus went to the control: its widget takes it, or, where
    // a sibling covers it whole, once it shows.
    void focus(ui::Control& control);
    // The program's focus is on the control or within it.
    bool holds(const ui::Control& control) const;

private:
    void keepInSight(bool focusCleared);
    void showFocusMovedTo(ui::Control& control);

    QWidget& window_;
    Runtime& runtime_;
    const ViewsByControl& views_;
    ui::Form* form_ = nullptr;
    QWidget* client_ = nullptr;
    bool due_ = false;
    bool queued_ = false;
    // The program's focus went to a covered control; its widget takes it once it shows.
    ui::Control* waiting_ = nullptr;
};

}  // namespace platform::qt
