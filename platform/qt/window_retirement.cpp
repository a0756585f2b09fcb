#include "platform/qt/window_retirement.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace platform::qt {

namespace {

bool HeldAsFocusWindow(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle && QGuiApplication::focusWindow() == handle;
}

// Waits beside the window for the last word Qt sends as the activation
// leaves it: activeChanged, emitted last by the move that started from it.
// The deletion is posted from there, so it runs only once the move has
// returned.
class Retirement final : public QObject {
public:
    Retirement(QWidget& window, QWindow& handle) : QObject(&window), window_(&window) {
        connect(&handle, &QWindow::activeChanged, this, [this] {
            if (window_ && !HeldAsFocusWindow(*window_)) window_->deleteLater();
        });
    }

private:
    QPointer<QWidget> window_;
};

}  // namespace

void RetireWindow(QWidget& window) {
    if (!HeldAsFocusWindow(window)) {
        window.deleteLater();
        return;
    }
    new Retirement(window, *window.windowHandle());
}

}  // namespace platform::qt
