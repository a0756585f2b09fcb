#pragma once

class QAccessibleInterface;
class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// A window's menus as a screen reader finds them: the menu bar with its
// titles, each title with its menu, each menu with its items and submenus;
// pressing an item chooses it, and a title or submenu opens its menu.
//
// One focus is heard in them: while a menu is open the keys work in it, and
// that menu and the item it marks report the focus, not the menu bar, the
// title or the item of the menu it opened from. With no menu open the bar
// may hold the keyboard itself (after Esc from a menu, the keys go from
// title to title): then it, and the title it marks, report the focus.
namespace platform::qt {

QAccessibleInterface* DescribeMenuBar(QMenuBar& bar);
QAccessibleInterface* DescribeMenu(QMenu& menu);
// An item of a menu, or a title of a menu bar (owner), standing for a
// command or a menu of its own.
QAccessibleInterface* DescribeMenuItem(QWidget& owner, QAction& item);

}  // namespace platform::qt
