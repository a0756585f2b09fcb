#pragma once
// What a window tells a screen reader has the focus.
#include <QAbstractItemView>
#include <QAccessible>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace platform::qt::testing {

// Every interface of an accessibility tree, from the one given down.
inline void WalkAccessible(QAccessibleInterface* at, const std::function<void(QAccessibleInterface&)>& visit,
                           int depth = 0) {
    if (!at || !at->isValid() || depth > 40) return;
    visit(*at);
    for (int i = 0; i < at->childCount(); ++i) WalkAccessible(at->child(i), visit, depth + 1);
}

// A part as a failure message names it: its widget's name, or a cell's name in its view.
inline QString DescribeAccessible(QAccessibleInterface& part) {
    if (const QObject* object = part.object())
        return object->objectName().isEmpty() ? object->metaObject()->className() : object->objectName();
    return "'" + part.text(QAccessible::Name) + "' in " +
           (part.parent() ? DescribeAccessible(*part.parent()) : QStringLiteral("nothing"));
}

// What the window's accessibility tree reports focused but for the widget
// that holds the keyboard (itself, or through the widget it hands the focus
// to) and a cell or entry of a view that does.
inline QStringList FocusedWithoutTheKeyboard(QWidget& window) {
    QStringList wrong;
    WalkAccessible(QAccessible::queryAccessibleInterface(&window), [&](QAccessibleInterface& part) {
        if (!part.state().focused) return;
        const QObject* holder = part.object() ? part.object() : part.parent() ? part.parent()->object() : nullptr;
        if (!holder || !holder->isWidgetType() || !static_cast<const QWidget*>(holder)->hasFocus())
            wrong << DescribeAccessible(part);
    });
    return wrong;
}

// Whether a view reports its current cell focused.
inline bool CurrentCellReportedFocused(QAbstractItemView& view) {
    const QString current = view.currentIndex().data().toString();
    bool found = false;
    WalkAccessible(QAccessible::queryAccessibleInterface(&view), [&](QAccessibleInterface& part) {
        if (!part.object() && part.state().focused && part.text(QAccessible::Name) == current) found = true;
    });
    return found;
}

}  // namespace platform::qt::testing
