#pragma once
#include <QAccessible>

class QWidget;

// A screen reader hears of one focus: the widget that holds the keyboard
// and, within it, the one part the keys work on (a cell, an entry, a menu
// item, a link). Qt also reports focused every widget that only hands the
// keyboard on to a part of its own (a dialog's row of buttons, a calendar,
// the box round a month view's calendars, a drop-down box's text line), a
// tab bar's current tab wherever the keyboard is, and the menu bar, a
// menu's title and the menu a submenu opened from while a menu is open.
namespace platform::qt {

// From here on, widgets of those kinds report only a focus they hold
// themselves, in every window and dialog. Call before the first of them is
// asked (Qt keeps a widget's description once made); more calls do nothing.
void ReportOneFocus();

// A widget's state as Qt gives it, focused only while the widget itself
// holds the keyboard: not while a part it hands the keyboard to does.
QAccessible::State WithOwnFocusOnly(QAccessible::State state, const QWidget& widget);

// A widget as Qt describes a plain one, in the role given, reporting only a focus it holds itself.
QAccessibleInterface* DescribePlainWidget(QWidget& widget, QAccessible::Role role);

}  // namespace platform::qt
