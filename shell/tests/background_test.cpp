/*
 * Checks the program-wide background kept in record 3 of HINV3. It covers how the start window
 * reads it at start-up, what each answer to Options > Background Color stores, and how
 * FormBackground applies it to a window with a designed colour and a picture control. Stored
 * records are written as raw bytes before the program starts, and written records are read back
 * the same way. Each test therefore fixes both the file layout and the colour shown.
 */
#include "shell/form_background.h"

#include "shell/about1.h"
#include "shell/settings_files.h"
#include "shell/tests/program_fixture.h"

namespace shell::testing {
namespace {

using platform::answer::Cancel;
using platform::answer::No;
using platform::answer::Yes;

const std::string HINV3 = "HINV3.Fil";

// The ways the windows apply the background.
constexpr FormBackgroundRow SizedAtLoadAndActivation{true, true, false};
constexpr FormBackgroundRow SizedAtActivationOnly{false, true, false};
constexpr FormBackgroundRow TrimmedNeverSized{false, false, true};

// An activity window as far as the background goes: a designed colour and a picture control.
class SampleWindow : public ui::Form {
public:
    // picture is declared before background, so the Image exists when FormBackground is
    // constructed with it. The load and activation events go straight to FormBackground.
    SampleWindow(Application& app, FormBackgroundRow row)
        : ui::Form(app.runtime(), "Sample"), picture(add<ui::Image>("Image1")), background(app, *this, picture, row) {
        setBackColor(DesignedColor);
        onLoad = [this] { background.onLoad(); };
        onActivate = [this] { background.onActivate(); };
    }
    // No stored setting gives this colour, so a test can tell when the window kept its own.
    static constexpr ui::OleColor DesignedColor = ui::Rgb(1, 2, 3);
    ui::Image& picture;
    FormBackground background;
};

class BackgroundTest : public ProgramTest {
protected:
    // Records 1 and 2 are 20 NUL bytes, so the case's bytes start record 3. The resize to 30 pads
    // that record to its full 10 bytes; for example, a 7-byte record gets 3 NULs.
    void storeBackground(const std::string& variantRecord) {
        std::string bytes = std::string(20, '\0') + variantRecord;
        bytes.resize(30, '\0');
        writeFile(HINV3, bytes);
    }
    std::string backgroundRecord() { return record(HINV3, 10, 3); }
};

// With no HINV3 record, the empty setting gives PureBlue to the start window and to an activity
// window, whose picture stays hidden.
TEST_F(BackgroundTest, NoSettingGivesPureBlueEverywhere) {
    Startfrm& w = startProgram();
    EXPECT_EQ(w.BackColor(), ui::colors::PureBlue);
    SampleWindow sample(app(), SizedAtLoadAndActivation);
    sample.Show();
    EXPECT_EQ(sample.BackColor(), ui::colors::PureBlue);
    EXPECT_FALSE(sample.picture.Visible());
}

TEST_F(BackgroundTest, AnsweringNoStoresDefAndUsesTheDefaultColour) {
    Startfrm& w = startProgram();
    desktop.dialogs.expectMessage("Background Color", No);
    chooseMenu(w, "mOBC");
    const auto& question = desktop.dialogs.lastMessage();
    EXPECT_EQ(question.text,
              "Select New Color or Use System Default Color?\r\rYes = Color Selection Panel will appear.\r"
              "No = Current System Default Color will be selected.");
    EXPECT_EQ(question.buttons, platform::MsgButtons::YesNoCancel);
    EXPECT_EQ(question.icon, platform::MsgIcon::Information);
    // clang-format off
    EXPECT_EQ(backgroundRecord(), std::string("\x08\x00\x03\x00" "Def\x00\x00\x00", 10));
    // clang-format on
    EXPECT_EQ(w.BackColor(), ui::colors::ButtonFace);
    // MainBackground holds the colour again after the save, not "Def", because mOBC_Click resets
    // it once the record is written.
    EXPECT_EQ(ColorValueOf(app().vars.MainBackground), ui::colors::ButtonFace);

    // After a restart, the stored "Def" is read back as the default button colour.
    restart();
    EXPECT_EQ(startProgram().BackColor(), ui::colors::ButtonFace);
}

TEST_F(BackgroundTest, AChosenColourIsStoredAsANumber) {
    Startfrm& w = startProgram();
    desktop.dialogs.expectMessage("Background Color", Yes);
    desktop.dialogs.expectColor(ui::colors::PureRed);
    chooseMenu(w, "mOBC");
    EXPECT_EQ(desktop.dialogs.lastColorDialog(), ui::colors::PureBlue) << "starts from the current colour";
    // A chosen colour is stored as a number record, and activity windows then take it as their
    // colour.
    EXPECT_EQ(backgroundRecord(), std::string("\x03\x00\xFF\x00\x00\x00\x00\x00\x00\x00", 10));
    EXPECT_EQ(w.BackColor(), ui::colors::PureRed);

    SampleWindow sample(app(), SizedAtLoadAndActivation);
    sample.Show();
    EXPECT_EQ(sample.BackColor(), ui::colors::PureRed);
}

TEST_F(BackgroundTest, CancellingChangesNothing) {
    Startfrm& w = startProgram();
    desktop.dialogs.expectMessage("Background Color", Yes);
    desktop.dialogs.expectColor(std::nullopt);
    chooseMenu(w, "mOBC");
    desktop.dialogs.expectMessage("Background Color", Cancel);
    chooseMenu(w, "mOBC");
    // HINV3 exists but stays empty: the start-up read creates the missing file, and neither a
    // cancelled colour dialog nor a Cancel answer writes to it. Cancel also resets MessageAnswer
    // to 0.
    EXPECT_EQ(bytesOf(HINV3), "");
    EXPECT_EQ(w.BackColor(), ui::colors::PureBlue);
    EXPECT_EQ(app().vars.MessageAnswer, 0);
}

struct StoredBackgroundCase {
    const char* description;
    std::string record;
    ui::OleColor startColor;
};

void PrintTo(const StoredBackgroundCase& c, std::ostream* os) { *os << c.description; }

class StoredBackgroundTest : public BackgroundTest, public ::testing::WithParamInterface<StoredBackgroundCase> {};

// Trailing blanks after Def are trimmed away. Empty text, a picture name and records that give no
// colour all leave the start window PureBlue, the same as no setting.
TEST_P(StoredBackgroundTest, IsReadAtStartUp) {
    storeBackground(GetParam().record);
    EXPECT_EQ(startProgram().BackColor(), GetParam().startColor);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Records, StoredBackgroundTest,
    ::testing::Values(StoredBackgroundCase{"Red", std::string("\x03\x00\xFF\x00\x00\x00", 6), ui::colors::PureRed},
                      StoredBackgroundCase{"Def", std::string("\x08\x00\x03\x00" "Def", 7), ui::colors::ButtonFace},
                      StoredBackgroundCase{"DefWithBlanks", std::string("\x08\x00\x05\x00" "Def  ", 9),
                                           ui::colors::ButtonFace},
                      StoredBackgroundCase{"EmptyText", std::string("\x08\x00\x00\x00", 4), ui::colors::PureBlue},
                      StoredBackgroundCase{"Picture", std::string("\x08\x00\x03\x00" "wp3", 7),
                                           ui::colors::PureBlue},
                      StoredBackgroundCase{"UnknownTag", std::string("\x63\x00\x01\x00", 4), ui::colors::PureBlue},
                      StoredBackgroundCase{"NotAColour", std::string("\x03\x00\x00\x00\x00\x01", 6),
                                           ui::colors::PureBlue}),
    [](const auto& info) { return std::string(info.param.description); });
// clang-format on

TEST_F(BackgroundTest, APictureValueCoversActivityWindows) {
    writePicture("WP3.jpg");
    writePicture("WP10.jpg");
    // clang-format off
    storeBackground(std::string("\x08\x00\x03\x00" "wp3", 7));
    // clang-format on
    Startfrm& w = startProgram();
    EXPECT_EQ(w.BackColor(), ui::colors::PureBlue) << "the start window keeps its colour";

    // A picture name gives no colour, so an activity window keeps its designed colour and shows
    // the picture stretched to the start window's size. The About box matches names with case, so
    // it shows its standard WP10.jpg for this lower-case name.
    SampleWindow sample(app(), SizedAtLoadAndActivation);
    sample.Show();
    EXPECT_EQ(sample.BackColor(), SampleWindow::DesignedColor);
    EXPECT_EQ(sample.picture.picture().filename(), "WP3.jpg") << "found without regard to case";
    EXPECT_TRUE(sample.picture.Visible());
    EXPECT_TRUE(sample.picture.Stretch());
    EXPECT_EQ(sample.picture.Left(), 0);
    EXPECT_EQ(sample.picture.Width(), app().vars.StartWidth);
    EXPECT_EQ(sample.picture.Height(), app().vars.StartHeight);

    desktop.windows.onModal("About1", [](ui::Form& about) {
        EXPECT_EQ(static_cast<About1&>(about).Image2->picture().filename(), "WP10.jpg");
        about.Unload();
    });
    chooseMenu(w, "mHA");
}

TEST_F(BackgroundTest, AMissingPictureKeepsTheDesignedColour) {
    // clang-format off
    storeBackground(std::string("\x08\x00\x03\x00" "WP7", 7));
    // clang-format on
    startProgram();
    // No WP7.jpg exists, so the window keeps its designed colour and its picture stays empty.
    SampleWindow sample(app(), SizedAtActivationOnly);
    sample.Show();
    EXPECT_EQ(sample.BackColor(), SampleWindow::DesignedColor);
    EXPECT_TRUE(sample.picture.picture().empty());
}

TEST_F(BackgroundTest, TheBackupDialogTrimsTheValue) {
    writePicture("WP2.jpg");
    // clang-format off
    storeBackground(std::string("\x08\x00\x05\x00" "WP2  ", 9));
    // clang-format on
    startProgram();
    // The trimming row drops the blanks after WP2, so WP2.jpg is found.
    SampleWindow trimmed(app(), TrimmedNeverSized);
    trimmed.Show();
    EXPECT_EQ(trimmed.picture.picture().filename(), "WP2.jpg");
}

}  // namespace
}  // namespace shell::testing
