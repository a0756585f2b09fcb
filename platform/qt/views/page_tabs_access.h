#pragma once

class QTabBar;

namespace platform::qt {

// Qt tells a screen reader that a tab bar's current tab has the focus
// whether the bar holds the keyboard or not, even in a window long closed.
// A bar marked here reads as Qt reads it (its tabs, the current one
// selected, pressing one chooses it) but reports its current tab focused
// only while the bar itself holds the keyboard. Before the bar is first asked.
void ReportTabFocusWithKeyboard(QTabBar& bar);

}  // namespace platform::qt
