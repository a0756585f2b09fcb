#pragma once

class QWidget;

namespace ui {
class Control;
}

namespace platform::qt {

// How far to the right a control's widget may reach, in its container's
// pixels, where its caption needs more room than the model gives it: to
// a little short of the nearest shown control that stands beside it, or
// the inside edge of its container, whichever comes first.
int RightEdgeBeside(const ui::Control& control, const QWidget& widget);

}  // namespace platform::qt
