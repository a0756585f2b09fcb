// Settings the user chooses that cannot be written: said once for each
// settings file, and used all the same until the program ends.
#include "shell/kept_setting.h"

#include <filesystem>

#include "shell/startfrm.h"
#include "shell/tests/program_fixture.h"

namespace shell::testing {
namespace {

class KeptSettingTest : public ProgramTest {};

TEST_F(KeptSettingTest, ASettingThatCannotBeWrittenIsSaidOnceForItsFileAndStillUsed) {
    // A folder in the place of the file: no write reaches it, even as root.
    std::filesystem::create_directory(folder / "HINVNAME.FIL");
    Startfrm& w = startProgram();
    desktop.dialogs.expectInput("Family Name", "Jones");
    desktop.dialogs.expectMessage("Settings");
    chooseMenu(w, "mON");
    EXPECT_TRUE(desktop.dialogs.scriptDone());
    const std::string said = desktop.dialogs.lastMessage().text;
    EXPECT_NE(said.find("HINVNAME.FIL\": a folder is in its place.\r"), std::string::npos) << said;
    EXPECT_NE(said.find("It holds until Pantrivo ends."), std::string::npos) << said;
    EXPECT_EQ(app().vars.FamilyName, "Jones");
    EXPECT_EQ(w.Caption(), "Jones Pantrivo");

    // The same file again: nothing more is said.
    const int messages = desktop.dialogs.messageCount("Settings");
    desktop.dialogs.expectInput("Family Name", "Smith");
    chooseMenu(w, "mON");
    EXPECT_EQ(desktop.dialogs.messageCount("Settings"), messages);
    EXPECT_EQ(app().vars.FamilyName, "Smith");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "HINVNAME.FIL"));
}

TEST_F(KeptSettingTest, ASettingWrittenSaysNothing) {
    startProgram();
    EXPECT_TRUE(KeepSetting(app(), settings::FamilyNameRecord, "Jones"));
    EXPECT_EQ(desktop.dialogs.messageCount("Settings"), 0);
    EXPECT_EQ(settings::ReadText(basic::ProgramFolder(folder.path()), settings::FamilyNameRecord), "Jones");
}

}  // namespace
}  // namespace shell::testing
