#include "platform/qt/views/keyboard_focus_heard.h"

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace platform::qt {

namespace {

// The part of a view the keys work on, as the view's child; -1 for none.
int CurrentPartOf(QAbstractItemView& view) {
    const QModelIndex current = view.currentIndex();
    QAccessibleInterface* whole = QAccessible::queryAccessibleInterface(&view);
    QAccessibleTableInterface* cells = whole ? whole->tableInterface() : nullptr;
    QAccessibleInterface* part = cells && current.isValid() ? cells->cellAt(current.row(), current.column()) : nullptr;
    return part ? whole->indexOfChild(part) : -1;
}

// The focus a screen reader heard of last, while the program has the desktop's keyboard.
struct LastFocus {
    QPointer<QObject> object;
    int child = -1;
};
LastFocus& LastTold() {
    static LastFocus told;
    return told;
}

// What Qt does with a word when no handler is installed: the desktop's bridge takes it.
void PassOn(QAccessibleEvent& event) {
    if (QPlatformIntegration* desktop = QGuiApplicationPrivate::platformIntegration())
        if (QPlatformAccessibility* bridge = desktop->accessibility()) bridge->notifyAccessibilityUpdate(&event);
}

void Heard(QAccessibleEvent* event) {
    if (event) ToTheScreenReader(*event, &PassOn);
}

}  // namespace

void ToTheScreenReader(QAccessibleEvent& event, const std::function<void(QAccessibleEvent&)>& hear) {
    if (event.type() != QAccessible::Focus) return hear(event);
    const QObject* holder = KeyboardHolder();
    if (!holder || WidgetOf(event.accessibleInterface()) != holder) return;
    QObject* object = event.object();
    int child = event.child();
    if (auto* view = qobject_cast<QAbstractItemView*>(object); view && child < 0) child = CurrentPartOf(*view);
    LastFocus& told = LastTold();
    if (told.object == object && told.child == child) return;
    told = {object, child};
    if (child == event.child()) return hear(event);
    QAccessibleEvent part(object, QAccessible::Focus);
    part.setChild(child);
    hear(part);
}

QWidget* KeyboardHolder() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup->focusWidget() ? popup->focusWidget() : popup;
    return QApplication::focusWidget();
}

const QObject* WidgetOf(QAccessibleInterface* part) {
    for (QAccessibleInterface* at = part; at; at = at->parent())
        if (at->object() && at->object()->isWidgetType()) return at->object();
    return nullptr;
}

void HearOnlyTheKeyboardsFocus() {
    static const bool installed = [] {
        QAccessible::installUpdateHandler(&Heard);
        // Back from another program, the reader has heard of its focus since.
        QObject::connect(qApp, &QGuiApplication::applicationStateChanged, qApp, [](Qt::ApplicationState state) {
            if (state != Qt::ApplicationActive) LastTold() = {};
        });
        return true;
    }();
    static_cast<void>(installed);
}

}  // namespace platform::qt
