#pragma once
// What a window tells a screen reader has the focus.
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/views/keyboard_focus_heard.h"
#include "platform/tests/qt/screen_reader.h"

namespace platform::qt::testing {

// Every interface of an accessibility tree, from the one given down.
inline void WalkAccessible(QAccessibleInterface* at, const std::function<void(QAccessibleInterface&)>& visit,
                           int depth = 0) {
    if (!at || !at->isValid() || depth > 40) return;
    visit(*at);
    for (int i = 0; i < at->childCount(); ++i) WalkAccessible(at->child(i), visit, depth + 1);
}

// A part as a failure message names it: its widget's name (or, unnamed, its
// class and what a screen reader calls it), or a cell's name in its view.
inline QString DescribeAccessible(QAccessibleInterface& part) {
    if (const QObject* object = part.object()) {
        if (!object->objectName().isEmpty()) return object->objectName();
        const QString heard = part.text(QAccessible::Name);
        return QString::fromLatin1(object->metaObject()->className()) + (heard.isEmpty() ? "" : " '" + heard + "'");
    }
    return "'" + part.text(QAccessible::Name) + "' in " +
           (part.parent() ? DescribeAccessible(*part.parent()) : QStringLiteral("nothing"));
}

// What a screen reader hears has the focus in a window (and the menus open
// from it), each part as a failure names it.
inline std::string HeardFocused(QWidget& window) {
    QStringList focused;
    WalkAccessible(QAccessible::queryAccessibleInterface(&window), [&](QAccessibleInterface& part) {
        if (part.state().focused) focused << DescribeAccessible(part);
    });
    return focused.join(", ").toStdString();
}

// What the window's accessibility tree reports focused but the widget that
// holds the keyboard and the one part of it the keys work on (a cell, an
// entry, a menu item, a link). A widget that hands the keyboard on to
// another (its part, its focus proxy) does not hold it.
inline QStringList FocusedWithoutTheKeyboard(QWidget& window) {
    QStringList wrong;
    const QWidget* holder = KeyboardHolder();
    WalkAccessible(QAccessible::queryAccessibleInterface(&window), [&](QAccessibleInterface& part) {
        if (!part.state().focused) return;
        const QObject* object = part.object();
        QAccessibleInterface* whole = part.parent();
        const QObject* owner = object && object->isWidgetType() ? object : whole ? whole->object() : nullptr;
        if (!holder || owner != holder) wrong << DescribeAccessible(part);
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

// The focus a screen reader is told of while this lives, by the program and
// by Qt, in order: the part each announcement names, as a failure names it,
// marked where the part does not then report itself focused.
class FocusEventsHeard {
public:
    FocusEventsHeard() : listening_([this](QAccessibleEvent& event) { heard(event); }) {}

    // The announcements since the last look.
    std::string take() {
        of_.clear();
        inMessageBox_.clear();
        return std::exchange(events_, {}).join(", ").toStdString();
    }
    // The widget the last announcement was of (the view of a cell, the
    // menu of an item), or null where it was of none; and how it was named.
    const QObject* lastOf() const { return lastOf_; }
    std::string lastName() const { return lastName_.toStdString(); }
    // The widgets each announcement since the last look was of, in order (null where none, or gone).
    std::vector<const QObject*> of() const { return {of_.begin(), of_.end()}; }
    // Whether each was of a message box.
    const std::vector<bool>& inMessageBox() const { return inMessageBox_; }

private:
    void heard(QAccessibleEvent& event) {
        if (event.type() != QAccessible::Focus) return;
        QAccessibleInterface* part = event.accessibleInterface();
        lastName_ = !part ? QStringLiteral("nothing") : DescribeAccessible(*part);
        events_ << lastName_ + (part && !part->state().focused ? " (not focused)" : "");
        lastOf_ = WidgetOf(part);
        of_.push_back(lastOf_);
        inMessageBox_.push_back(lastOf_ &&
                                static_cast<const QWidget*>(lastOf_.data())->window()->inherits("QMessageBox"));
    }

    QStringList events_;
    QPointer<const QObject> lastOf_;
    std::vector<QPointer<const QObject>> of_;
    std::vector<bool> inMessageBox_;
    QString lastName_;
    ScreenReaderListening listening_;
};

}  // namespace platform::qt::testing
