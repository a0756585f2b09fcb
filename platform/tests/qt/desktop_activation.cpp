/*
 * Installed as an application-wide event filter for as long as the object lives, it watches every
 * Hide event. When the focused top-level window hides, it asks Qt's window system interface to
 * activate the window WindowBelow picks, which may be null.
 */
#include "platform/tests/qt/desktop_activation.h"

#include <QtGui/qpa/qwindowsysteminterface.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace platform::qt::testing {

DesktopActivatesTheWindowBelow::DesktopActivatesTheWindowBelow() {
    QCoreApplication::instance()->installEventFilter(this);
}

DesktopActivatesTheWindowBelow::~DesktopActivatesTheWindowBelow() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool DesktopActivatesTheWindowBelow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Hide || !watched->isWidgetType()) return false;
    auto* window = static_cast<QWidget*>(watched);
    QWindow* handle = window->windowHandle();
    // Hides of child widgets, or of windows without the focus, leave activation alone. The filter
    // never consumes the event.
    if (!window->isWindow() || !handle || QGuiApplication::focusWindow() != handle) return false;
    QWindowSystemInterface::handleWindowActivated(WindowBelow(*handle));
    return false;
}

QWindow* DesktopActivatesTheWindowBelow::WindowBelow(const QWindow& hidden) {
    // A visible transient parent wins. Otherwise the first visible top-level that is not a popup,
    // tooltip or the hidden window wins, else null.
    if (QWindow* owner = hidden.transientParent(); owner && owner->isVisible()) return owner;
    for (QWidget* shown : QApplication::topLevelWidgets()) {
        QWindow* handle = shown->windowHandle();
        const bool popup = shown->windowType() == Qt::Popup || shown->windowType() == Qt::ToolTip;
        if (shown->isVisible() && !popup && handle && handle != &hidden) return handle;
    }
    return nullptr;
}

}  // namespace platform::qt::testing
