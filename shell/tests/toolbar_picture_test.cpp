/*
 * Tests for where a toolbar picture is found and for the top toolbar's buttons. ToolbarPicture
 * looks in three places, each built in temporary folders: the program folder, the folder of the
 * executable, and an installed data folder. The data folder counts only once it holds the
 * program's own picture WP1.jpg. TopToolbarButtons is checked to give one button per table entry,
 * with a picture path only where the file exists.
 */
#include "shell/toolbar_picture.h"

#include "platform/program_location.h"
#include "shell/tests/program_fixture.h"
#include "shell/toolbar_table/top_toolbar_buttons.h"

namespace shell::testing {
namespace {

namespace fs = std::filesystem;
using basic::testing::WriteBytes;

// The places a picture may lie: the program folder, beside a build's
// executable, and an installed tree's data folder.
class ToolbarPictureTest : public ::testing::Test {
protected:
    // The executable's folder must exist before the data path can be resolved against it.
    ToolbarPictureTest() { fs::create_directories(bin); }

    void put(const fs::path& folder, std::string_view name) {
        fs::create_directories((folder / name).parent_path());
        WriteBytes(folder / name, "png");
    }
    // Makes the data folder count as an installed program's.
    void install() { put(data, "WP1.jpg"); }

    basic::testing::TestFolder root, own;
    const fs::path bin = root / "bin";
    // The installed data path is taken relative to the executable's folder and normalised, so the
    // path ToolbarPicture returns can be compared with it directly.
    const fs::path data = (bin / platform::InstalledDataPath()).lexically_normal();
    basic::ProgramFolder program{own.path()};
};

// Each case row says where copies of the picture lie and which place must win. The first place
// holding a copy wins, in the order program folder, executable's folder, data folder.
TEST_F(ToolbarPictureTest, IsLookedForInTheProgramFolderThenBesideTheProgramThenInTheInstalledTree) {
    const std::string_view name = pictures::Search;
    const struct {
        bool inProgramFolder, besideProgram, inDataFolder;
        const char* expected;  // "own", "bin", "data" or "" for none
    } cases[] = {
        {false, false, false, ""},    {true, false, false, "own"}, {false, true, false, "bin"},
        {false, false, true, "data"}, {true, true, true, "own"},   {false, true, true, "bin"},
    };
    for (const auto& c : cases) {
        // Pictures from the previous case are removed from all three places, and the marker is put
        // back each time, so the cases stay independent.
        for (const fs::path& folder : {own.path(), bin, data}) fs::remove_all(folder / "toolbar");
        install();
        if (c.inProgramFolder) put(own.path(), name);
        if (c.besideProgram) put(bin, name);
        if (c.inDataFolder) put(data, name);
        const std::string expected = c.expected;
        const fs::path found = ToolbarPicture(program, bin, name);
        if (expected.empty()) {
            EXPECT_TRUE(found.empty()) << found;
        } else {
            const fs::path folder = expected == "own" ? own.path() : expected == "bin" ? bin : data;
            EXPECT_EQ(found, folder / name) << expected;
        }
    }
}

// A picture in the data folder is ignored until WP1.jpg marks that folder as an installed tree.
TEST_F(ToolbarPictureTest, ADataFolderWithoutTheProgramsPicturesIsNoInstalledTree) {
    put(data, pictures::Help);
    EXPECT_TRUE(ToolbarPicture(program, bin, pictures::Help).empty());
    install();
    EXPECT_EQ(ToolbarPicture(program, bin, pictures::Help), data / pictures::Help);
}

// A folder that carries the picture's name is passed over, not returned as a file.
TEST_F(ToolbarPictureTest, AFolderByThePicturesNameIsNoPicture) {
    fs::create_directories(own / pictures::Copy);
    EXPECT_TRUE(ToolbarPicture(program, bin, pictures::Copy).empty());
}

class TopToolbarButtonsTest : public ProgramTest {};

// Only one entry's picture is written into the program folder; every other entry must come back
// with an empty picture path.
TEST_F(TopToolbarButtonsTest, GivesTheTablesButtonsWithThePicturesThatAreThere) {
    const std::string_view picture = TopToolbarEntryOf(TopButton::RecipeFile).picture;
    fs::create_directories((folder / picture).parent_path());
    writeFile(std::string(picture), "png");

    const std::vector<ui::ToolbarButton> buttons = TopToolbarButtons(app());
    ASSERT_EQ(buttons.size(), TopToolbarEntries().size());
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        const TopToolbarEntry& entry = TopToolbarEntries()[k];
        EXPECT_EQ(buttons[k].key, entry.key);
        EXPECT_EQ(buttons[k].toolTip, entry.toolTip);
        EXPECT_TRUE(buttons[k].enabled);
        EXPECT_TRUE(buttons[k].visible);
        // Only the one picture is anywhere this test program looks; the rest show their text.
        if (entry.picture == picture) {
            EXPECT_EQ(buttons[k].picture, folder / picture);
        }
        else EXPECT_TRUE(buttons[k].picture.empty()) << entry.picture;
    }
    // The two-argument form finds the same file through the application's own folders.
    EXPECT_EQ(ToolbarPicture(app(), picture), folder / picture);
}

}  // namespace
}  // namespace shell::testing
