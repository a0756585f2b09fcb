#include "platform/qt/qt_style.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/basic/cp1252.h"

namespace platform::qt {

namespace {

// Palette roles standing in for the desktop's system colours, by index.
constexpr std::array<QPalette::ColorRole, 25> kSystemRoles = {
    QPalette::Button,           // 0x00 scroll bar
    QPalette::Dark,             // 0x01 desktop
    QPalette::Highlight,        // 0x02 active caption
    QPalette::Mid,              // 0x03 inactive caption
    QPalette::Window,           // 0x04 menu
    QPalette::Base,             // 0x05 window
    QPalette::Shadow,           // 0x06 window frame
    QPalette::WindowText,       // 0x07 menu text
    QPalette::Text,             // 0x08 window text
    QPalette::HighlightedText,  // 0x09 caption text
    QPalette::Window,           // 0x0A active border
    QPalette::Window,           // 0x0B inactive border
    QPalette::Mid,              // 0x0C application workspace
    QPalette::Highlight,        // 0x0D highlight
    QPalette::HighlightedText,  // 0x0E highlighted text
    QPalette::Window,           // 0x0F button face
    QPalette::Mid,              // 0x10 button shadow
    QPalette::PlaceholderText,  // 0x11 grey text
    QPalette::ButtonText,       // 0x12 button text
    QPalette::WindowText,       // 0x13 inactive caption text
    QPalette::Light,            // 0x14 button highlight
    QPalette::Shadow,           // 0x15 dark 3D shadow
    QPalette::Midlight,         // 0x16 light 3D
    QPalette::ToolTipText,      // 0x17 tooltip text
    QPalette::ToolTipBase,      // 0x18 tooltip background
};

}  // namespace

QColor ToQColor(ui::OleColor color) {
    if (!ui::IsSystemColor(color)) return QColor(ui::RedOf(color), ui::GreenOf(color), ui::BlueOf(color));
    const auto index = static_cast<std::size_t>(ui::SystemColorIndex(color));
    const QPalette::ColorRole role = index < kSystemRoles.size() ? kSystemRoles[index] : QPalette::Window;
    return QApplication::palette().color(QPalette::Active, role);
}

ui::OleColor FromQColor(const QColor& color) { return ui::Rgb(color.red(), color.green(), color.blue()); }

namespace {
// The usual desktop font names, and the free fonts made to the same measures.
QString LookUpInstalledFamily(const QString& family) {
    if (QFontDatabase::hasFamily(family)) return family;
    static const std::pair<const char*, const char*> alikes[] = {
        {"arial", "Liberation Sans"},       {"ms sans serif", "Liberation Sans"},
        {"helvetica", "Liberation Sans"},   {"times new roman", "Liberation Serif"},
        {"courier new", "Liberation Mono"},
    };
    for (const auto& [name, alike] : alikes)
        if (family.compare(QLatin1String(name), Qt::CaseInsensitive) == 0 && QFontDatabase::hasFamily(alike))
            return alike;
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

// Asking the font database costs a font configuration lookup each time, and
// every control of a window asks for one of a handful of names: each name is
// looked up once a session.
QString InstalledFamily(const QString& family) {
    static QHash<QString, QString> found;
    const auto known = found.constFind(family);
    if (known != found.constEnd()) return *known;
    return *found.insert(family, LookUpInstalledFamily(family));
}
}  // namespace

void ApplyFontStyle(QFont& target, const ui::Font& font, double sizeWhenNone) {
    target.setPointSizeF(font.size > 0 ? font.size : sizeWhenNone);
    target.setBold(font.bold);
    target.setItalic(font.italic);
    target.setUnderline(font.underline);
    target.setStrikeOut(font.strikethrough);
}

QFont ToQFont(const ui::Font& font) {
    QFont result;
    result.setFamily(InstalledFamily(QString::fromStdString(basic::Cp1252ToUtf8(font.name))));
    result.setStyleHint(QFont::SansSerif);
    ApplyFontStyle(result, font, 8.25);
    return result;
}

QFont FontFitting(const QFont& font, const QString& text, int room) {
    const int wide = QFontMetrics(font).horizontalAdvance(text);
    if (wide <= room || room <= 0 || font.pointSizeF() <= 0) return font;
    // Glyphs do not scale quite evenly: step down from the share until it fits.
    constexpr double Smallest = 1;
    QFont fitting = font;
    double size = std::max(Smallest, font.pointSizeF() * room / wide);
    for (;; size -= 0.25) {
        fitting.setPointSizeF(std::max(Smallest, size));
        if (size <= Smallest || QFontMetrics(fitting).horizontalAdvance(text) <= room) return fitting;
    }
}

namespace {
// The blanks words are parted by: a no-break space joins what it stands between.
bool IsBlank(QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }
}  // namespace

QString WidestLine(const QFont& font, const QString& text, bool byWord) {
    const QFontMetrics metrics(font);
    QString widest;
    int wide = -1;
    const auto measure = [&](const QString& part) {
        if (const int w = metrics.horizontalAdvance(part); w > wide) {
            wide = w;
            widest = part;
        }
    };
    // Split by hand: every caption of a window comes here as it first shows,
    // and a regular expression built for each would be compiled each time.
    const auto breaks = [byWord](QChar c) { return byWord ? IsBlank(c) : c == u'\n'; };
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !breaks(text[i])) continue;
        measure(text.mid(start, i - start));
        // A run of blanks is one break between words.
        if (byWord)
            while (i + 1 < text.size() && IsBlank(text[i + 1])) ++i;
        start = i + 1;
    }
    return widest;
}

namespace {

// The share of light a colour gives off, from 0 (black) to 1 (white).
double RelativeLuminance(const QColor& color) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

// The roles disabled captions are drawn in (a frame's title takes Text).
// Buttons keep their own: they are read on their face, not on the panel.
constexpr QPalette::ColorRole DisabledCaptionRoles[] = {QPalette::WindowText, QPalette::Text};

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double lighter = std::max(RelativeLuminance(a), RelativeLuminance(b));
    const double darker = std::min(RelativeLuminance(a), RelativeLuminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

QColor ReadableDisabledText(const QColor& back) {
    const QColor grey = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
    if (ContrastRatio(grey, back) >= ReadableContrast) return grey;
    // Toward black on a light back, toward white on a dark one; the end of
    // either way reads on any back it is chosen for.
    const QColor end =
        ContrastRatio(Qt::black, back) >= ContrastRatio(Qt::white, back) ? QColor(Qt::black) : QColor(Qt::white);
    constexpr int Steps = 20;
    for (int step = 1; step < Steps; ++step) {
        const double t = double(step) / Steps;
        const QColor mixed = QColor::fromRgbF(float(grey.redF() + (end.redF() - grey.redF()) * t),
                                              float(grey.greenF() + (end.greenF() - grey.greenF()) * t),
                                              float(grey.blueF() + (end.blueF() - grey.blueF()) * t));
        if (ContrastRatio(mixed, back) >= ReadableContrast) return mixed;
    }
    return end;
}

void KeepDisabledTextReadable() {
    QPalette palette = QApplication::palette();
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> textOnBack[] = {
        {QPalette::WindowText, QPalette::Window},
        {QPalette::Text, QPalette::Base},
        {QPalette::ButtonText, QPalette::Button},
    };
    bool changed = false;
    for (const auto& [text, back] : textOnBack) {
        const QColor shown = palette.color(QPalette::Disabled, text);
        const QColor on = palette.color(QPalette::Disabled, back);
        if (ContrastRatio(shown, on) >= ReadableContrast) continue;
        palette.setColor(QPalette::Disabled, text, ReadableDisabledText(on));
        changed = true;
    }
    if (changed) QApplication::setPalette(palette);
}

void ApplyColors(QWidget& widget, ui::OleColor back, ui::OleColor fore, bool fillBackground) {
    QPalette palette = widget.palette();
    const QColor backColor = ToQColor(back);
    const QColor foreColor = ToQColor(fore);
    palette.setColor(QPalette::Window, backColor);
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, foreColor);
        palette.setColor(group, QPalette::Text, foreColor);
    }
    // Disabled text is the desktop's grey where that reads on the back. A
    // transparent widget shows its container, whose readable grey it
    // inherits, also after the container's colour changes.
    if (fillBackground) {
        const QColor readable = ReadableDisabledText(backColor);
        for (const QPalette::ColorRole role : DisabledCaptionRoles)
            palette.setColor(QPalette::Disabled, role, readable);
    }
    widget.setPalette(palette);
    widget.setAutoFillBackground(fillBackground);
}

namespace {

// The enabled look of a field: its inside's colour and its text's.
QPalette EnabledFieldPalette(const QWidget& widget, const QColor& back, ui::OleColor fore) {
    QPalette palette = widget.palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, back);
        palette.setColor(group, QPalette::Text, ToQColor(fore));
    }
    return palette;
}

}  // namespace

void ApplyFieldColors(QWidget& widget, ui::OleColor back, ui::OleColor fore) {
    const QColor backColor = ToQColor(back);
    QPalette palette = EnabledFieldPalette(widget, backColor, fore);
    palette.setColor(QPalette::Disabled, QPalette::Base, backColor);
    palette.setColor(QPalette::Disabled, QPalette::Text, ReadableDisabledText(backColor));
    widget.setPalette(palette);
}

void ApplyEntryColors(QWidget& widget, ui::OleColor back, ui::OleColor fore) {
    QPalette palette = EnabledFieldPalette(widget, ToQColor(back), fore);
    // Set, not left to the container, whose disabled text is chosen to read on its own colour.
    const QColor disabledBack = QApplication::palette().color(QPalette::Disabled, QPalette::Base);
    palette.setColor(QPalette::Disabled, QPalette::Base, disabledBack);
    palette.setColor(QPalette::Disabled, QPalette::Text, ReadableDisabledText(disabledBack));
    widget.setPalette(palette);
}

}  // namespace platform::qt
