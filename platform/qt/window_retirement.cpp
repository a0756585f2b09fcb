#include "platform/qt/window_retirement.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace platform::qt {

namespace {

bool HeldAsActive(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return QApplication::activeWindow() == &window || (handle && QGuiApplication::focusWindow() == handle);
}

// Waits beside the window for the last word Qt sends it as the activation
// leaves: the widget's ActivationChange (sent last to a window that is
// deactivated) and the desktop window's activeChanged (emitted last by the
// move that started from it). The deletion is posted from there, so it runs
// only once the move has returned.
class Retirement final : public QObject {
public:
    explicit Retirement(QWidget& window) : QObject(&window), window_(&window) {
        window.installEventFilter(this);
        if (QWindow* handle = window.windowHandle())
            connect(handle, &QWindow::activeChanged, this, &Retirement::letGoWhenInactive);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::ActivationChange) letGoWhenInactive();
        return false;
    }

private:
    void letGoWhenInactive() {
        if (!window_ || HeldAsActive(*window_) || posted_) return;
        posted_ = true;
        window_->deleteLater();
    }

    QPointer<QWidget> window_;
    bool posted_ = false;
};

}  // namespace

void RetireWindow(QWidget& window) {
    if (!HeldAsActive(window)) {
        window.deleteLater();
        return;
    }
    new Retirement(window);
}

}  // namespace platform::qt
