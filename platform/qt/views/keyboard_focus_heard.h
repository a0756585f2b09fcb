#pragma once
class QAccessibleEvent;

// Qt tells a screen reader that a part has the focus in more places than
// the one the keyboard is in: a table tells of every cell made current,
// shown or hidden, while the keyboard is elsewhere (the program moving a
// grid's row as it fills it, a calendar setting out its days). A reader
// speaks each such word as the place the user now is, and the last one
// heard is where the user believes the keys go.
namespace platform::qt {

// From the first call on, a word of a focus goes on to the screen reader
// only where it is of the widget that holds the keyboard, or of a part of
// it (a cell, an entry, a menu item); every other word goes on as Qt sent
// it. More calls do nothing.
void HearOnlyTheKeyboardsFocus();

// Whether the word reaches the screen reader, by that rule.
bool ReachesTheScreenReader(QAccessibleEvent& event);

}  // namespace platform::qt
