#pragma once

class QAccessibleInterface;
class QTabBar;

namespace platform::qt {

// A tab bar as a screen reader finds it, read as Qt reads one (its tabs, the
// current one selected, pressing one chooses it), except that its current
// tab reports the focus only while the bar itself holds the keyboard: Qt
// reports it focused wherever the keyboard is, even in a window long closed.
QAccessibleInterface* DescribePageTabs(QTabBar& bar);

}  // namespace platform::qt
