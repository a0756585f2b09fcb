#pragma once
class QWidget;

namespace platform::qt {

// Deletes a hidden top-level window that no form shows any more, once Qt
// has let go of it. While Qt moves the activation from a window to the
// next, it keeps the one it leaves in plain pointers until its last signal;
// a handler the move runs (the next window's Activate, which processes
// pending events) would otherwise delete the window left under its feet.
// So a window that is still the desktop's focus window is deleted only
// after Qt has told it that it lost the activation; any other at once, as
// deleteLater does. (Hiding it already took it from being the
// application's active window.)
void RetireWindow(QWidget& window);

}  // namespace platform::qt
