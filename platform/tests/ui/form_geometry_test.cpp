/*
 * Checks form and control geometry in twips. It covers window states, when Resize is raised,
 * elastic scaling of controls and fonts, and picture loading. Auto-size labels and panels are
 * compared with the test desktop's measureText results rather than fixed sizes. Two free-standing
 * tests cover caption access-key marks and which numbers count as colours.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tests/ui/sample_form.h"

namespace ui::testing {
namespace {

// Converts the 1024 by 768 pixel screen that a maximised form fills into twips.
constexpr int Twips = ui::TwipsPerPixel;

class FormGeometryTest : public ::testing::Test {
protected:
    Desk desk;
    // form is built from desk.runtime, so desk is declared first.
    SampleForm form{desk.runtime};
};

// Restoring gives back the left and width the form had before maximising, and each state change
// raises one Resize.
TEST_F(FormGeometryTest, MaximisingTakesTheScreenAndRestoringGivesTheSizeBack) {
    form.Move(300, 200, 6000, 4500);
    form.Show();
    form.log.clear();
    form.setWindowState(WindowState::Maximized);
    EXPECT_EQ(form.Width(), 1024 * Twips);
    EXPECT_EQ(form.Height(), 768 * Twips);
    form.setWindowState(WindowState::Normal);
    EXPECT_EQ(form.Left(), 300);
    EXPECT_EQ(form.Width(), 6000);
    EXPECT_EQ(form.log, (std::vector<std::string>{"Resize", "Resize"}));
}

// setWidth before Show raises nothing. After Show, neither a change of Left nor setting the same
// width again raises Resize; only a real size change from the user logs it.
TEST_F(FormGeometryTest, ResizeIsRaisedOnlyForALoadedFormAndARealChange) {
    form.setWidth(7000);
    form.Show();
    form.log.clear();
    form.setLeft(100);
    form.setWidth(7000);
    EXPECT_TRUE(form.log.empty());
    desk.runtime.userResized(form, 8000, 4500);
    EXPECT_EQ(form.log, std::vector<std::string>{"Resize"});
}

TEST_F(FormGeometryTest, ElasticResizingScalesControlsAndFonts) {
    form.Move(0, 0, 6000 + 120, 4000 + 345 + 120 + 300);  // a 6000 by 4000 inside below the menu bar
    ASSERT_EQ(form.ScaleWidth(), 6000);
    ASSERT_EQ(form.ScaleHeight(), 4000);
    form.ok->Move(1000, 500, 1200, 400);
    form.ok->setFont({"Arial", 10});
    form.Show();
    form.setElasticResize(true);
    form.Move(0, 0, 12000 + 120, 6000 + 345 + 120 + 300);
    EXPECT_EQ(form.ok->Left(), 2000);
    EXPECT_EQ(form.ok->Top(), 750);
    EXPECT_EQ(form.ok->Width(), 2400);
    EXPECT_EQ(form.ok->Height(), 600);
    EXPECT_DOUBLE_EQ(form.ok->font().size, 15);

    form.setElasticResize(false);
    form.Move(0, 0, 6000, 4000);
    EXPECT_EQ(form.ok->Width(), 2400) << "left as they are once switched off";
}

// A caption with "\r" measures as two lines and so is taller than a one-line caption.
TEST_F(FormGeometryTest, AutoSizeLabelsFitTheirCaption) {
    form.caption->setCaption("two\rlines, the longer");
    form.caption->setAutoSize(true);
    const auto extent = desk.desktop.windows.measureText(form.caption->font(), "two\rlines, the longer");
    EXPECT_EQ(form.caption->Width(), extent.width);
    EXPECT_EQ(form.caption->Height(), extent.height);
    EXPECT_GT(extent.height, desk.desktop.windows.measureText(form.caption->font(), "one").height);

    // and keep fitting it as it changes; "&" marks an access key and takes no room
    form.caption->setCaption("&Save");
    EXPECT_EQ(form.caption->Width(), desk.desktop.windows.measureText(form.caption->font(), "Save").width);
    // Changing the font refits the label too.
    form.caption->setFont({"Arial", 16});
    EXPECT_EQ(form.caption->Height(), desk.desktop.windows.measureText(form.caption->font(), "Save").height);
}

// At each scale the label's Left moves with the window, rounded: 300 becomes 384, 390 and 240. Its
// size is measured again from the scaled font, so it matches measureText rather than a scaled box.
TEST_F(FormGeometryTest, AnAutoSizeLabelKeepsFittingItsCaptionWhenTheWindowScales) {
    form.Move(0, 0, 6000 + 120, 4000 + 405 + 60 + 300);
    form.caption->Move(300, 240, 4000, 1800);
    form.caption->setFont({"Arial", 9, true});
    form.caption->setCaption("Pantry\rshelves and more");
    form.caption->setAutoSize(true);
    form.Show();
    form.setElasticResize(true);
    for (const double scale : {1.28, 1.3, 0.8}) {
        form.Move(0, 0, static_cast<int>(6000 * scale) + 120, static_cast<int>(4000 * scale) + 405 + 60 + 300);
        const auto extent = desk.desktop.windows.measureText(form.caption->font(), "Pantry\rshelves and more");
        EXPECT_EQ(form.caption->Width(), extent.width) << scale;
        EXPECT_EQ(form.caption->Height(), extent.height) << scale;
        EXPECT_EQ(form.caption->Left(), static_cast<int>(std::lround(300 * scale))) << "it moves with the window";
    }
}

// A display given room to grow widens to the right for a caption too long
// for it, no further than its room, and narrows back to the width it was
// given once the caption fits; a move elsewhere keeps that width.
TEST_F(FormGeometryTest, ADisplayWidensForItsCaptionWithinItsRoomAndNarrowsBack) {
    // needs adds CaptionInset on both sides of the measured caption.
    auto& display = form.add<Panel>("Panel3D1");
    display.Move(4800, 360, 1400, 338);
    display.setFont({"Arial", 10});  // 100 twips a character on the test desktop
    const auto needs = [&](const std::string& caption) {
        return desk.desktop.windows.measureText(display.font(), caption).width + 2 * Panel::CaptionInset;
    };
    display.setCaption("283,495,229,971.65");
    EXPECT_EQ(display.Width(), 1400) << "no room to grow, none taken";

    // The caption's 18 characters at 100 twips each need 1800 plus twice the inset, which fits
    // within the 2400 of room.
    display.setRoomToGrow(2400);
    EXPECT_EQ(display.Width(), needs("283,495,229,971.65"));
    EXPECT_EQ(display.Left(), 4800) << "it grows to the right";
    display.setLeft(4900);
    EXPECT_EQ(display.Width(), needs("283,495,229,971.65"));
    // 27 characters need more than 2700, so the width stops at the room.
    display.setCaption("160,000,000,000,000,000,000");
    EXPECT_EQ(display.Width(), 2400) << "no wider than its room";
    for (const char* fits : {"32", ""}) {
        display.setCaption(fits);
        EXPECT_EQ(display.Width(), 1400) << fits;
    }
    // setWidth(1000) becomes the width the display narrows back to.
    display.setWidth(1000);
    display.setCaption("283,495,229,971.65");
    display.setCaption("32");
    EXPECT_EQ(display.Width(), 1000) << "back to the width it was given last";
}

// LoadPicture judges a file by its contents: the four bytes written to a.jpg pass, while text
// under a .jpg name and a missing file fail. A failed load keeps the picture loaded before it.
TEST_F(FormGeometryTest, PicturesMustBePictureFiles) {
    auto& image = form.add<Image>("Image1");
    const auto jpeg = desk.folder / "a.jpg";
    basic::testing::WriteBytes(jpeg, std::string("\xFF\xD8\xFF\xE0", 4));
    basic::testing::WriteBytes(desk.folder / "b.jpg", "not a picture");
    EXPECT_TRUE(image.LoadPicture(jpeg));
    EXPECT_FALSE(image.LoadPicture(desk.folder / "b.jpg"));
    EXPECT_FALSE(image.LoadPicture(desk.folder / "missing.jpg"));
    EXPECT_EQ(image.picture(), jpeg);
}

// "&&" shows as a single "&", and every other "&" is dropped, even as the last character.
TEST(Captions, AccessKeyMarksAreNotShown) {
    EXPECT_EQ(CaptionAsShown("&Name && &address&"), "Name & address");
    EXPECT_EQ(CaptionAsShown("E&xit"), "Exit");
}

// 255 and 16711680 are RGB values. 16777216 is one past the largest 24-bit value, 16777215, so it
// is rejected, as are -1 and fractions. The two ButtonFace numbers are the unsigned and signed
// readings of one 32-bit value: 2147483663 − 4294967296 = −2147483633.
TEST(ColorNumbers, OnlyRgbValuesAndSystemColoursAreColours) {
    EXPECT_EQ(ColorFromNumber(255), colors::PureRed);
    EXPECT_EQ(ColorFromNumber(16711680), colors::PureBlue);
    EXPECT_EQ(ColorFromNumber(-2147483633.0), colors::ButtonFace);
    EXPECT_EQ(ColorFromNumber(2147483663.0), colors::ButtonFace);
    EXPECT_EQ(ColorFromNumber(16777216), std::nullopt);
    EXPECT_EQ(ColorFromNumber(-1), std::nullopt);
    EXPECT_EQ(ColorFromNumber(1.5), std::nullopt);
}

}  // namespace
}  // namespace ui::testing
