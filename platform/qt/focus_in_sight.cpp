#include "platform/qt/focus_in_sight.h"

#include <QMetaObject>
#include <utility>

namespace platform::qt {

void FocusInSight::focus(ui::Control& control) {
    const auto found = views_.find(&control);
    if (found == views_.end()) return;
    if (found->second->cover() == ControlView::Cover::Wholly) {
        waiting_ = &control;
        changed();
        return;
    }
    found->second->widget().setFocus(Qt::OtherFocusReason);
}

void FocusInSight::changed() {
    due_ = true;
    if (queued_) return;
    queued_ = true;
    // Once the handler that showed or moved things has run its course.
    QMetaObject::invokeMethod(
        &window_,
        [this] {
            queued_ = false;
            settle();
        },
        Qt::QueuedConnection);
}

void FocusInSight::settle() {
    // A focus handler run on the way may show or hide more.
    for (int round = 0; form_ && client_ && due_ && round < 3; ++round) {
        due_ = false;
        const auto covered = CoveredViews(*client_, views_);
        // Qt would pass the focus of a widget it hides on as if by Tab,
        // behind the program's back: the focus leaves it first.
        QWidget* holder = window_.focusWidget();
        bool focusCleared = false;
        for (const auto& [control, view] : views_) {
            const auto found = covered.find(view.get());
            const auto cover = found == covered.end() ? ControlView::Cover::None : found->second;
            QWidget& widget = view->widget();
            if (cover == ControlView::Cover::Wholly && holder && (holder == &widget || widget.isAncestorOf(holder))) {
                holder->clearFocus();
                holder = nullptr;
                focusCleared = true;
            }
            view->setCover(cover);
        }
        keepInSight(focusCleared);
    }
}

// The focus never rests where the user cannot see it: from a control that a
// sibling now covers whole, or that the program hid or disabled and left the
// focus on, it moves on, as Tab would, to the next that shows. The screen's
// focus follows the program's where it went nowhere. An active window whose
// code gave none of its controls the focus gives it to the first in tab
// order, as the desktop does.
void FocusInSight::keepInSight(bool focusCleared) {
    ui::Control* focused = runtime_.focusedControl();
    const bool waiting = std::exchange(waiting_, nullptr) == focused;
    if (!form_) return;
    if ((!focused || &focused->form() != form_) && window_.isActiveWindow() && !window_.focusWidget()) {
        const ui::Control* owner = form_->owningPanel();
        if (ui::Control* first = owner ? FirstTabStopWithin(*owner, views_) : FirstTabStopInSight(*form_, views_))
            showFocusMovedTo(*first);
        return;
    }
    if (!focused || &focused->form() != form_) return;
    const auto found = views_.find(focused);
    if (found == views_.end()) return;
    const bool inSight = found->second->cover() != ControlView::Cover::Wholly && focused->effectivelyVisible() &&
                         focused->effectivelyEnabled();
    if (inSight) {
        if (waiting || focusCleared || !window_.focusWidget()) found->second->widget().setFocus(Qt::OtherFocusReason);
        return;
    }
    // A panel that owns the window takes the keyboard from what it holds back.
    if (const ui::Control* owner = form_->owningPanel(); owner && form_->heldByPanel(*focused))
        if (ui::Control* first = FirstTabStopWithin(*owner, views_)) return showFocusMovedTo(*first);
    if (ui::Control* next = NextTabStopInSight(*focused, views_)) showFocusMovedTo(*next);
}

// The window moved the focus as Tab would: it shows where the keyboard went,
// as after a Tab.
void FocusInSight::showFocusMovedTo(ui::Control& control) {
    window_.setAttribute(Qt::WA_KeyboardFocusChange);
    runtime_.setFocus(control);
}

bool FocusInSight::holds(const ui::Control& control) const {
    for (const ui::Control* c = runtime_.focusedControl(); c; c = c->container())
        if (c == &control) return true;
    return false;
}

}  // namespace platform::qt
