#pragma once

class QAccessibleInterface;
class QComboBox;
class QLineEdit;

namespace platform::qt {

// The text line of an editable drop-down box as a screen reader finds it:
// text to read and edit, known by the box's name where it has none of its
// own (Qt leaves it unnamed); what a screen reader writes into it is typed.
// The box holds the keyboard and hands the keys to its line, so the box
// alone reports the focus.
QAccessibleInterface* DescribeTextLineOf(QComboBox& box, QLineEdit& line);

}  // namespace platform::qt
