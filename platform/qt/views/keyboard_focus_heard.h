#pragma once
#include <functional>

class QAccessibleEvent;
class QAccessibleInterface;
class QObject;
class QWidget;

// Qt tells a screen reader that a part has the focus in more places than
// the one the keyboard is in: a table tells of every cell made current,
// shown or hidden, while the keyboard is elsewhere (the program moving a
// grid's row as it fills it, a calendar setting out its days), and of a
// view taking the keyboard right after the cell in it the keys work on. A
// reader speaks each word as the place the user now is, and the last one
// heard is where the user believes the keys go.
namespace platform::qt {

// From the first call on, what Qt tells the screen reader goes through
// ToTheScreenReader. More calls do nothing.
void HearOnlyTheKeyboardsFocus();

// Hands a word on to `hear` as the screen reader is to have it: a word of a
// focus only where it is of the widget that holds the keyboard or of a part
// of it (a cell, an entry, a menu item), and of a view as of the part of it
// the keys work on; a word of a focus that says again what was said last,
// not at all. Every other word as Qt sent it.
void ToTheScreenReader(QAccessibleEvent& event, const std::function<void(QAccessibleEvent&)>& hear);

// Where the keys go: an open menu or list (its own focus, else itself), or
// the focus widget; null for none.
QWidget* KeyboardHolder();

// The widget a word is of: the part's own, or the widget a part (a cell, an
// entry, a menu item) belongs to; null for none.
const QObject* WidgetOf(QAccessibleInterface* part);

}  // namespace platform::qt
