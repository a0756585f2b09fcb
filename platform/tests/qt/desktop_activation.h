#pragma once
// The desktop's window manager, as far as the offscreen desktop lacks it.
#include <QtGui/qpa/qwindowsysteminterface.h>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>
#include <QWindow>

namespace platform::qt::testing {

// While one lives, a window that hides while it has the keyboard hands the
// activation to the window it was kept above, else to a shown window, else
// to none (the desktop's own), as a window manager does: on a later turn of
// the event loop, as the desktop's word of it arrives. (The offscreen
// desktop leaves the hidden window active until another asks to be.)
class DesktopActivatesTheWindowBelow final : public QObject {
public:
    DesktopActivatesTheWindowBelow() { QCoreApplication::instance()->installEventFilter(this); }
    ~DesktopActivatesTheWindowBelow() override { QCoreApplication::instance()->removeEventFilter(this); }
    DesktopActivatesTheWindowBelow(const DesktopActivatesTheWindowBelow&) = delete;
    DesktopActivatesTheWindowBelow& operator=(const DesktopActivatesTheWindowBelow&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Hide || !watched->isWidgetType()) return false;
        auto* window = static_cast<QWidget*>(watched);
        QWindow* handle = window->windowHandle();
        if (!window->isWindow() || !handle || QGuiApplication::focusWindow() != handle) return false;
        QWindowSystemInterface::handleWindowActivated(WindowBelow(*handle));
        return false;
    }

private:
    static QWindow* WindowBelow(const QWindow& hidden) {
        if (QWindow* owner = hidden.transientParent(); owner && owner->isVisible()) return owner;
        for (QWidget* shown : QApplication::topLevelWidgets()) {
            QWindow* handle = shown->windowHandle();
            const bool popup = shown->windowType() == Qt::Popup || shown->windowType() == Qt::ToolTip;
            if (shown->isVisible() && !popup && handle && handle != &hidden) return handle;
        }
        return nullptr;
    }
};

}  // namespace platform::qt::testing
