#include "platform/qt/views/keyboard_focus_heard.h"

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <QAccessible>
#include <QApplication>
#include <QWidget>

namespace platform::qt {

namespace {

// Where the keys go: an open menu or list (its own focus, else itself), or the focus widget.
const QWidget* KeyboardHolder() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup->focusWidget() ? popup->focusWidget() : popup;
    return QApplication::focusWidget();
}

// The widget a word is of: the object itself, or the widget a part (a cell,
// an entry, a menu item) belongs to.
const QObject* WidgetOf(QAccessibleInterface* part) {
    for (QAccessibleInterface* at = part; at; at = at->parent())
        if (at->object() && at->object()->isWidgetType()) return at->object();
    return nullptr;
}

// What Qt does with a word when no handler is installed: the desktop's bridge takes it.
void PassOn(QAccessibleEvent* event) {
    if (QPlatformIntegration* desktop = QGuiApplicationPrivate::platformIntegration())
        if (QPlatformAccessibility* bridge = desktop->accessibility()) bridge->notifyAccessibilityUpdate(event);
}

void Heard(QAccessibleEvent* event) {
    if (event && ReachesTheScreenReader(*event)) PassOn(event);
}

}  // namespace

bool ReachesTheScreenReader(QAccessibleEvent& event) {
    if (event.type() != QAccessible::Focus) return true;
    const QObject* holder = KeyboardHolder();
    return holder && WidgetOf(event.accessibleInterface()) == holder;
}

void HearOnlyTheKeyboardsFocus() {
    static const bool installed = [] {
        QAccessible::installUpdateHandler(&Heard);
        return true;
    }();
    static_cast<void>(installed);
}

}  // namespace platform::qt
