#pragma once
#include <QAccessible>
#include <QString>
#include <QVariant>

class QComboBox;
class QWidget;

// What a screen reader hears where Qt's own answer would mislead.
namespace platform::qt {

// A plain widget that stands for a control of another kind (the row of a
// toolbar's buttons) is announced as that kind.
void AnnounceAs(QWidget& widget, QAccessible::Role role);

// A drop-down box keeps its own name once an entry is chosen, the entry
// being its value and its text, however it was chosen; Qt would name it by
// the entry it shows.
void KeepNameOfDropDown(QComboBox& box);

// A widget that shows a value under a name of its own (a display panel
// beside its label, a clock) reads as text with that value; with an empty
// value it reads in the role AnnounceAs gave it. Set before the widget is
// first asked.
void ShowAccessibleValue(QWidget& widget, const QString& value);

// What a screen reader hears of an entry shown with blanks that only place
// it (an indent, a fixed-width field's padding): its words alone. Nothing
// (an invalid value) where it has no such blanks and is heard as shown.
// For an item's Qt::AccessibleTextRole; the entry shows as it is.
QVariant EntryHeardAs(const QString& shown);

// Tells a screen reader that the focus is on a part of a widget that is no
// widget of its own (a link in a text), or on the widget itself (-1), as it
// moves there: Qt tells of widgets alone. Qt passes it on only while a
// screen reader listens.
void AnnounceFocus(QWidget& widget, int part);

}  // namespace platform::qt
