#pragma once
#include <QColor>
#include <QFont>

#include "platform/ui/color.h"
#include "platform/ui/font.h"

class QWidget;

// Colours and fonts of the model as Qt shows them.
namespace platform::qt {

// A plain colour, or the desktop's colour for a system colour reference.
QColor ToQColor(ui::OleColor color);
ui::OleColor FromQColor(const QColor& color);

// The family when the desktop has it, else the desktop's sans-serif face.
QFont ToQFont(const ui::Font& font);
// The size (or sizeWhenNone, for a size not set), weight, slant and effects of font.
void ApplyFontStyle(QFont& target, const ui::Font& font, double sizeWhenNone);
// font, made smaller where a line of text is wider than room pixels, so
// that all of it shows; as it is where the text fits.
QFont FontFitting(const QFont& font, const QString& text, int room);
// The widest in font of text's lines, or of its words where byWord.
QString WidestLine(const QFont& font, const QString& text, bool byWord = false);

// Background (filled unless transparent) and text colour of a widget. A
// filled widget's disabled text stays readable on its back colour; a
// transparent one takes its container's.
void ApplyColors(QWidget& widget, ui::OleColor back, ui::OleColor fore, bool fillBackground);

// A list the user picks from: its inside's colour and its text's, kept
// when it is disabled, its text then greyed.
void ApplyFieldColors(QWidget& widget, ui::OleColor back, ui::OleColor fore);
// A box the user types into: the same while it is enabled; disabled, it
// takes the desktop's look for a disabled box, so that it does not look
// ready for typing.
void ApplyEntryColors(QWidget& widget, ui::OleColor back, ui::OleColor fore);

// How far apart two colours are to the eye, as the accessibility guidelines
// measure it: 1 for the same lightness, 21 for black on white.
double ContrastRatio(const QColor& a, const QColor& b);
// Disabled text stands out this much at least, so it can still be read.
inline constexpr double ReadableContrast = 4.5;
// The desktop's grey for disabled text, made darker or lighter only as far
// as it must to be readable on back.
QColor ReadableDisabledText(const QColor& back);
// The desktop's disabled texts made readable where the program does not
// colour a window itself: menus, menu bars, buttons, boxes and dialogs.
void KeepDisabledTextReadable();

}  // namespace platform::qt
