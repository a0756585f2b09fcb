// Colours, fonts and text of the model as Qt shows them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPalette>

#include "platform/qt/key_codes.h"
#include "platform/qt/qt_style.h"
#include "platform/qt/qt_text.h"

namespace platform::qt {
namespace {

// Each model system-colour reference must resolve to the matching role of the application's
// current palette.
TEST(QtStyleTest, SystemColourReferencesTakeTheDesktopsPaletteColours) {
    const QPalette palette = QApplication::palette();
    const std::pair<ui::OleColor, QPalette::ColorRole> cases[] = {
        {ui::colors::ButtonFace, QPalette::Window},   {ui::colors::WindowBackground, QPalette::Base},
        {ui::colors::WindowText, QPalette::Text},     {ui::colors::ButtonText, QPalette::ButtonText},
        {ui::colors::Highlight, QPalette::Highlight}, {ui::colors::HighlightText, QPalette::HighlightedText},
    };
    for (const auto& [color, role] : cases) EXPECT_EQ(ToQColor(color), palette.color(role)) << std::hex << color;
    // 0x7F is not among the references listed, yet it must still yield a valid colour rather than
    // an invalid QColor.
    EXPECT_TRUE(ToQColor(ui::SystemColor(0x7F)).isValid()) << "an unknown reference still gives a colour";
}

TEST(QtStyleTest, PlainColoursAreBlueGreenRed) {
    // Rgb takes red, green, blue in that order, and the conversions round-trip in both directions.
    EXPECT_EQ(ToQColor(ui::colors::PureBlue), QColor(0, 0, 255));
    EXPECT_EQ(ToQColor(ui::Rgb(10, 20, 30)), QColor(10, 20, 30));
    EXPECT_EQ(FromQColor(QColor(10, 20, 30)), ui::Rgb(10, 20, 30));
}

// Disabled captions and box texts must stay readable on any panel colour a
// window or the user gives, light or dark, grey included.
TEST(QtStyleTest, DisabledTextStaysReadableOnEveryPanelColour) {
    // The panels cover light, dark, saturated and mid-grey colours, including greys close to the
    // disabled grey, where contrast is hardest to reach.
    const ui::OleColor panels[] = {
        ui::colors::ButtonFace, ui::Rgb(192, 192, 192), ui::Rgb(255, 255, 255), ui::Rgb(0, 0, 0),
        ui::Rgb(0, 0, 128),     ui::Rgb(128, 128, 0),   ui::Rgb(128, 128, 128), ui::Rgb(255, 255, 0),
        ui::Rgb(0, 128, 128),   ui::Rgb(128, 0, 0),     ui::Rgb(118, 118, 118), ui::Rgb(224, 224, 224),
        ui::Rgb(0, 255, 0),     ui::Rgb(255, 0, 0),     ui::Rgb(64, 64, 64),    ui::Rgb(190, 190, 190),
    };
    for (const ui::OleColor back : panels) {
        // Names the panel colour in any failure inside this loop.
        SCOPED_TRACE(QColor(ToQColor(back)).name().toStdString());
        QWidget panel;
        ApplyColors(panel, back, ui::colors::WindowText, true);
        QWidget frame(&panel);  // a frame's title, filled with the panel's colour
        ApplyColors(frame, back, ui::Rgb(0, 0, 128), true);
        QWidget caption(&panel);  // a caption showing the panel through it
        // The caption is given ButtonFace, yet it is checked against the panel's colour, because
        // it shows the panel through it.
        ApplyColors(caption, ui::colors::ButtonFace, ui::colors::WindowText, false);
        QWidget box(&panel);
        ApplyFieldColors(box, back, ui::colors::WindowText);
        // Disabling the panel disables its children too, so the disabled palette roles are the
        // ones shown.
        panel.setEnabled(false);
        const QColor shown = ToQColor(back);
        for (const QWidget* w : {&panel, &frame, &caption})
            for (const auto role : {QPalette::WindowText, QPalette::Text})
                EXPECT_GE(ContrastRatio(w->palette().color(QPalette::Disabled, role), shown), ReadableContrast);
        // The field box is checked only on Text, the role its contents use.
        EXPECT_GE(ContrastRatio(box.palette().color(QPalette::Disabled, QPalette::Text), shown), ReadableContrast);

        // The user's new panel colour: the caption follows its container.
        const QColor other(255 - shown.red(), 255 - shown.green(), 255 - shown.blue());
        // Only the panel is recoloured, yet the caption's disabled text must still read against
        // the new colour.
        ApplyColors(panel, FromQColor(other), ui::colors::WindowText, true);
        EXPECT_GE(ContrastRatio(caption.palette().color(QPalette::Disabled, QPalette::WindowText), other),
                  ReadableContrast);
    }
}

// Menus, menu bars, dialogs and buttons the program leaves at the desktop's
// colours read their disabled texts from the application's palette.
TEST(QtStyleTest, TheDesktopsDisabledTextsAreMadeReadable) {
    const QPalette desktop = QApplication::palette();
    QPalette faint = desktop;
    faint.setColor(QPalette::Window, QColor(239, 239, 239));
    faint.setColor(QPalette::Base, Qt::white);
    faint.setColor(QPalette::Button, QColor(224, 224, 224));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        faint.setColor(QPalette::Disabled, role, QColor(190, 190, 190));
    QApplication::setPalette(faint);
    // KeepDisabledTextReadable rewrites the application palette. The result is copied, and the
    // real palette is restored before any check, so a failure cannot leak the faint palette into
    // later tests.
    KeepDisabledTextReadable();
    const QPalette kept = QApplication::palette();
    QApplication::setPalette(desktop);
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> textOnBack[] = {{QPalette::WindowText, QPalette::Window},
                                                                              {QPalette::Text, QPalette::Base},
                                                                              {QPalette::ButtonText, QPalette::Button}};
    for (const auto& [text, back] : textOnBack) {
        EXPECT_GE(ContrastRatio(kept.color(QPalette::Disabled, text), kept.color(QPalette::Disabled, back)),
                  ReadableContrast)
            << text;
        // Only disabled colours may change; enabled text keeps the theme's own.
        EXPECT_EQ(kept.color(QPalette::Active, text), faint.color(QPalette::Active, text)) << "enabled text as it was";
    }
}

TEST(QtStyleTest, ReadableDisabledTextKeepsTheDesktopsGreyWhereItReads) {
    const QColor grey = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
    for (const QColor& back : {QColor(Qt::white), QColor(Qt::black)}) {
        // Checked only for backgrounds the desktop's grey already reads on; elsewhere, a different
        // colour is expected.
        if (ContrastRatio(grey, back) >= ReadableContrast) {
            EXPECT_EQ(ReadableDisabledText(back), grey);
        }
    }
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::black, Qt::white), 21.0);
    // Contrast ratios run from 1, for identical colours, to 21, for black on white.
    EXPECT_DOUBLE_EQ(ContrastRatio(QColor(10, 20, 30), QColor(10, 20, 30)), 1.0);
    // No darker than it must be: one step less would not read.
    const QColor panel(192, 192, 192);
    const QColor readable = ReadableDisabledText(panel);
    EXPECT_GE(ContrastRatio(readable, panel), ReadableContrast);
    // The upper bound makes sure the returned colour is not pushed far past the threshold, for
    // example straight to black.
    EXPECT_LT(ContrastRatio(readable, panel), ReadableContrast + 1.5);
}

TEST(QtStyleTest, FontsKeepTheirStyleAndFallBackToTheDesktopsFace) {
    ui::Font font;
    font.name = "No Such Family 4711";
    font.size = 9.75;
    font.italic = true;
    font.underline = true;
    font.strikethrough = true;
    const QFont shown = ToQFont(font);
    // An unknown family falls back to the desktop's general font, while size and style flags are
    // kept.
    EXPECT_EQ(shown.family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    // The fractional point size is kept, not rounded to whole points.
    EXPECT_DOUBLE_EQ(shown.pointSizeF(), 9.75);
    EXPECT_TRUE(shown.italic() && shown.underline() && shown.strikeOut());
    EXPECT_FALSE(shown.bold());

    // The first installed family serves as one known to exist; the ASSERT stops the test if the
    // font list is empty.
    const QString installed = QFontDatabase::families().value(0);
    ASSERT_FALSE(installed.isEmpty());
    font.name = FromQt(installed);
    EXPECT_EQ(ToQFont(font).family(), installed);
}

TEST(QtStyleTest, TheWidestLineOrWordIsTheOneACaptionIsFittedBy) {
    const QFont font = QApplication::font();
    struct Case {
        const char* text;
        bool byWord;
        const char* widest;
    };
    // With byWord, lines split further at spaces and tabs, and the runs of them are dropped.
    // Without it, a whole line counts, spaces included.
    const Case cases[] = {
        {"Ok\nMMMMMM\nWW", false, "MMMMMM"},
        {"MMMMMM WW\nii", false, "MMMMMM WW"},
        {"WW  \t MMMMMM\nii ", true, "MMMMMM"},
        {"  ii  ", true, "ii"},
        {"", true, ""},
        {"", false, ""},
        // A no-break space holds its two words together.
        {"MMMM\xC2\xA0MMMM MMMMMM", true, "MMMM\xC2\xA0MMMM"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WidestLine(font, QString::fromUtf8(c.text), c.byWord), QString::fromUtf8(c.widest)) << c.text;
}

TEST(QtTextTest, LineBreaksAndMnemonicsShowAsTheDesktopShowsThem) {
    // A lone CR and a CR LF pair both become a single newline.
    EXPECT_EQ(ToQt("a\rb\r\nc\nd"), "a\nb\nc\nd");
    EXPECT_EQ(ToQt("Cr\xE8me \x80"), QString::fromUtf8("Cr\u00e8me \u20ac"));
    EXPECT_EQ(FromQt(QString::fromUtf8("Cr\u00e8me \u4e2d")), "Cr\xE8me ?");
    // "[*]" is Qt's placeholder for the modified marker in window titles, so it is doubled to show
    // literally.
    EXPECT_EQ(AsWindowTitle("Draft [*]"), "Draft [*][*]");
    // Pixels are rounded to the nearest of fifteen units: 7/15 gives 0, 8/15 gives 1, and -30/15
    // gives -2.
    EXPECT_EQ(ToPixels(7), 0);
    EXPECT_EQ(ToPixels(8), 1);
    EXPECT_EQ(ToPixels(-30), -2);
}

TEST(QtKeyCodesTest, QtKeysGetTheModelsCodes) {
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        int code;
    };
    // Letters give their upper-case code with or without Shift, and keypad digits get codes of
    // their own (keypad 5 is 101). Shift+! gives the code of the 1 key beneath it, Backtab gives
    // Tab's 9, and a key without a code, such as É, gives 0.
    const Case cases[] = {
        {Qt::Key_A, Qt::NoModifier, 65},      {Qt::Key_Z, Qt::ShiftModifier, 90},
        {Qt::Key_0, Qt::NoModifier, 48},      {Qt::Key_9, Qt::NoModifier, 57},
        {Qt::Key_F1, Qt::NoModifier, 112},    {Qt::Key_F12, Qt::NoModifier, 123},
        {Qt::Key_Return, Qt::NoModifier, 13}, {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Escape, Qt::NoModifier, 27}, {Qt::Key_Left, Qt::NoModifier, 37},
        {Qt::Key_Down, Qt::NoModifier, 40},   {Qt::Key_Delete, Qt::NoModifier, 46},
        {Qt::Key_5, Qt::KeypadModifier, 101}, {Qt::Key_Exclam, Qt::ShiftModifier, 49},
        {Qt::Key_Eacute, Qt::NoModifier, 0},  {Qt::Key_Backtab, Qt::ShiftModifier, 9},
    };
    for (const Case& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
        EXPECT_EQ(KeyCodeOf(event), c.code) << std::hex << c.key;
    }
    // Shift, Control and Alt together give 7, and the keypad flag adds nothing.
    EXPECT_EQ(ShiftMaskOf(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), 7);
    EXPECT_EQ(ShiftMaskOf(Qt::KeypadModifier), 0);
}

}  // namespace
}  // namespace platform::qt
