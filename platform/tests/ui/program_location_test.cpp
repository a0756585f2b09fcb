/*
 * Checks where the program keeps its own files and where it reads the files it came with.
 * ChooseProgramFolder always settles on the user folder it is given: it creates that folder,
 * copies in only the missing pictures from the installed data folder or from the build beside the
 * program, and reports a folder it cannot write together with a reason. InstalledDataFolder,
 * BundledDataFolder, BundledFile and ProgramIconFile are checked against trees laid out in
 * temporary folders. The StartEnvironment fixture moves into a fresh working folder and afterwards
 * puts back that folder, HOME and XDG_DATA_HOME, so that no case leaks into later tests.
 */
#include "platform/program_location.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/basic/program_folder.h"
#include "platform/testing/file_size_limit.h"
#include "platform/testing/test_folder.h"

namespace platform {
namespace {

// The bin path does not exist, so nothing can be written there, yet the user folder is still
// created and no problem is reported.
TEST(ProgramLocation, AProgramFolderThatCannotBeWrittenStillGetsTheUserFolderMadeForIt) {
    basic::testing::TestFolder user;
    // std::nullopt stands for no installed data folder to copy pictures from.
    const auto chosen = ChooseProgramFolder("/nonexistent/pantrivo/bin", user / "data" / "Pantrivo", std::nullopt);
    EXPECT_EQ(chosen.folder, user / "data" / "Pantrivo");
    EXPECT_EQ(chosen.problem, std::nullopt);
    EXPECT_TRUE(std::filesystem::is_directory(chosen.folder));
}

// The environment and the working folder as a start finds them, put back afterwards.
class StartEnvironment : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so before, home and xdg capture the caller's
    // state before this switch into the fresh work folder. Relative paths in the tests then
    // resolve inside work.
    StartEnvironment() { std::filesystem::current_path(work.path()); }
    // Leaves work before its TestFolder member is destroyed. It puts back both variables and
    // unsets any that were unset before.
    ~StartEnvironment() override {
        std::filesystem::current_path(before);
        Put("HOME", home);
        Put("XDG_DATA_HOME", xdg);
    }
    // Returns nullopt for an unset variable, so that unset stays distinct from an empty value.
    static std::optional<std::string> Get(const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void Put(const char* name, const std::optional<std::string>& value) {
        // Overwrite flag 1 replaces any existing value, and nullopt unsets the variable, matching
        // what Get read.
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }

    const std::filesystem::path before = std::filesystem::current_path();
    const std::optional<std::string> home = Get("HOME"), xdg = Get("XDG_DATA_HOME");
    basic::testing::TestFolder work;
};

// XDG_DATA_HOME counts only as an absolute path, as the desktop's rules say,
// and the folder is absolute whatever HOME holds.
TEST_F(StartEnvironment, TheUserDataFolderIsAbsoluteAndFollowsOnlyAnAbsoluteXdgDataHome) {
    // Each case gives XDG_DATA_HOME (nullopt: unset), HOME and the folder expected.
    const struct {
        std::optional<std::string> xdg;
        std::string home;
        std::filesystem::path folder;
    } cases[] = {
        {"/tmp/xdg-data", "/home/cook", "/tmp/xdg-data/Pantrivo"},
        {"xdg-data", "/home/cook", "/home/cook/.local/share/Pantrivo"},
        {"", "/home/cook", "/home/cook/.local/share/Pantrivo"},
        {std::nullopt, "/home/cook", "/home/cook/.local/share/Pantrivo"},
        {"xdg-data", "cook", work / "cook/.local/share/Pantrivo"},
    };
    // A relative or empty XDG_DATA_HOME is ignored, and the folder falls back to
    // HOME/.local/share/Pantrivo. With HOME "cook" the result is work/cook/.local/share/Pantrivo,
    // made absolute against the working folder that the fixture set.
    for (const auto& c : cases) {
        Put("XDG_DATA_HOME", c.xdg);
        Put("HOME", c.home);
        // The streamed inputs name the failing case in the failure message.
        EXPECT_EQ(UserDataFolder(), c.folder) << c.xdg.value_or("(unset)") << ", " << c.home;
    }
}

// The start makes the data folder the working folder: every file it names
// afterwards still lies in it.
TEST_F(StartEnvironment, TheDataFolderStaysWhereItWasWhenTheWorkingFolderChanges) {
    Put("XDG_DATA_HOME", "xdg-data");
    Put("HOME", "cook");
    // With a relative HOME, UserDataFolder has to resolve it now, against work.
    const basic::ProgramFolder data(UserDataFolder());
    std::filesystem::create_directories(data.dir());
    // MakeCurrent moves the working folder into data. A path still relative to work would resolve
    // to a folder nested inside data.
    ASSERT_TRUE(data.MakeCurrent());
    basic::testing::WriteBytes(data.Resolve("GColor1.Fil"), "settings");
    // Read through an absolute path built from work, independent of the current working folder.
    EXPECT_EQ(basic::testing::ReadBytes(work / "cook/.local/share/Pantrivo/GColor1.Fil"), "settings");
}

namespace fs = std::filesystem;
using basic::testing::ReadBytes;
using basic::testing::WriteBytes;

// An installed tree: the program's bin folder with the data folder where the build installs it.
class InstalledProgram : public ::testing::Test {
protected:
    // Only bin is made here. data and user are left to each test, so that their absence can be
    // tested.
    InstalledProgram() { fs::create_directories(bin); }

    // Declared before bin, data and user, which are initialised from them in declaration order.
    basic::testing::TestFolder root, home;
    const fs::path bin = root / "bin";
    // InstalledDataPath is taken relative to bin. Normalising drops any dot parts, so the path
    // compares equal to what InstalledDataFolder returns.
    const fs::path data = (bin / InstalledDataPath()).lexically_normal();
    const fs::path user = home / "Pantrivo";
};

TEST_F(InstalledProgram, TheDataFolderCountsOnlyWhenItHoldsThePictures) {
    struct Case {
        std::vector<const char*> files;  // in the data folder; empty: the folder is missing
        bool installed;
    };
    const Case cases[] = {
        {{}, false},
        {{"help.txt"}, false},
        {{"pantrivo.png", "Notes.jpg"}, false},
        {{"StartEmblem.jpg"}, true},
        {{"help.txt", "WP7.jpg"}, true},
    };
    for (const Case& c : cases) {
        // Removed on each round so a case starts from nothing. The folder is recreated only when
        // the case lists files, so an empty list leaves it missing.
        fs::remove_all(data);
        for (const char* file : c.files) {
            fs::create_directories(data);
            WriteBytes(data / file, "x");
        }
        const auto found = InstalledDataFolder(bin);
        EXPECT_EQ(found.has_value(), c.installed) << c.files.size() << " files";
        if (found) {
            EXPECT_EQ(*found, data);
        }
    }
}

// Only the pictures are copied. help.txt stays behind and bin stays empty, even though bin could
// be written.
TEST_F(InstalledProgram, AlwaysKeepsItsFilesInTheUserFolderWithThePicturesCopiedThere) {
    fs::create_directories(data);
    for (const char* picture : {"WP1.jpg", "WP16.jpg", "StartEmblem.jpg"}) WriteBytes(data / picture, picture);
    WriteBytes(data / "help.txt", "help");
    ASSERT_EQ(::access(bin.c_str(), W_OK), 0);  // writable, as when run as root, and still not used

    EXPECT_EQ(ChooseProgramFolder(bin, user, InstalledDataFolder(bin)).folder, user);
    for (const char* picture : {"WP1.jpg", "WP16.jpg", "StartEmblem.jpg"})
        EXPECT_EQ(ReadBytes(user / picture), picture);
    EXPECT_FALSE(fs::exists(user / "help.txt"));
    EXPECT_TRUE(fs::is_empty(bin));
}

// The user's WP1.jpg is kept, not overwritten. The missing WP2.jpg is added, and GColor1.Fil is
// left alone.
TEST_F(InstalledProgram, LaterStartsOnlyAddMissingPictures) {
    fs::create_directories(data);
    WriteBytes(data / "WP1.jpg", "installed");
    WriteBytes(data / "WP2.jpg", "installed");
    fs::create_directories(user);
    WriteBytes(user / "WP1.jpg", "the user's");
    WriteBytes(user / "GColor1.Fil", "settings");

    EXPECT_EQ(ChooseProgramFolder(bin, user, data).folder, user);
    EXPECT_EQ(ReadBytes(user / "WP1.jpg"), "the user's");
    EXPECT_EQ(ReadBytes(user / "WP2.jpg"), "installed");
    EXPECT_EQ(ReadBytes(user / "GColor1.Fil"), "settings");
}

// data is never made, so the pictures are copied from bin itself. The help file is not copied, and
// BundledDataFolder falls back to bin.
TEST_F(InstalledProgram, RunFromItsBuildItKeepsItsFilesOutsideTheBuildWithThePicturesCopied) {
    // A build: the pictures beside the program, which could write there.
    for (const char* picture : {"WP1.jpg", "StartEmblem.jpg"}) WriteBytes(bin / picture, picture);
    WriteBytes(bin / "Pantrivo.hlp", "# 1 Contents");
    ASSERT_EQ(InstalledDataFolder(bin), std::nullopt);

    EXPECT_EQ(ChooseProgramFolder(bin, user, std::nullopt).folder, user);
    for (const char* picture : {"WP1.jpg", "StartEmblem.jpg"}) EXPECT_EQ(ReadBytes(user / picture), picture);
    EXPECT_FALSE(fs::exists(user / "Pantrivo.hlp"));
    EXPECT_EQ(BundledDataFolder(bin), bin);
}

TEST_F(InstalledProgram, AUserFolderThatCannotBeWrittenIsNamedWithWhyAndNothingIsWrittenElsewhere) {
    fs::create_directories(data);
    WriteBytes(data / "WP1.jpg", "installed");
    WriteBytes(bin / "WP1.jpg", "built");
    // blocked is a plain file where a folder is expected, and locked below can only be read and
    // entered by its owner.
    WriteBytes(home / "blocked", "a file where the folder should go");
    fs::create_directories(home / "locked");
    fs::permissions(home / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    // Root ignores the permission bits, so the locked cases are skipped for root.
    const bool root = ::geteuid() == 0;

    struct Case {
        fs::path folder;
        const char* why;
        bool asUserOnly;  // root writes into any folder
    };
    const Case cases[] = {
        {home / "blocked", "a file, not a folder, is in its place", false},
        {home / "blocked" / "Pantrivo", "a file, not a folder, is in its place", false},
        {home / "locked" / "Pantrivo", "you have no permission to write there", true},
        {home / "locked", "you have no permission to write there", true},
    };
    for (const Case& c : cases) {
        if (root && c.asUserOnly) continue;
        // Each case runs both with and without an installed folder, to show that neither source
        // gets written instead.
        for (const auto& installed : {std::optional<fs::path>(data), std::optional<fs::path>()}) {
            const auto chosen = ChooseProgramFolder(bin, c.folder, installed);
            EXPECT_EQ(chosen.folder, c.folder);
            ASSERT_TRUE(chosen.problem.has_value()) << c.folder;
            // The problem begins with the reason; the message quotes the folder path and carries
            // the problem text.
            EXPECT_TRUE(chosen.problem->starts_with(c.why)) << *chosen.problem;
            const std::string message = UnwritableFolderMessage(chosen);
            EXPECT_NE(message.find("\"" + c.folder.string() + "\""), std::string::npos) << message;
            EXPECT_NE(message.find(*chosen.problem), std::string::npos) << message;
        }
    }
    // The installed tree and the build keep only what they came with.
    EXPECT_EQ(std::distance(fs::directory_iterator(bin), fs::directory_iterator()), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(data), fs::directory_iterator()), 1);
    EXPECT_EQ(ReadBytes(home / "blocked"), "a file where the folder should go");
    // Write permission is given back so the folder can be checked and the TestFolder removed.
    fs::permissions(home / "locked", fs::perms::owner_all);
    EXPECT_TRUE(fs::is_empty(home / "locked"));
}

// Under a 1000-byte file limit the 64 KiB picture cannot be written whole, while the 5-byte one
// can.
TEST_F(InstalledProgram, APictureCopyCutShortIsNeverKeptAndTheNextStartCopiesItWhole) {
    fs::create_directories(data);
    const std::string picture(64 * 1024, 'p');
    WriteBytes(data / "WP1.jpg", picture);
    WriteBytes(data / "WP2.jpg", "small");
    {
        // The disk fills midway through the large picture.
        basic::testing::FileSizeLimit full(1000);
        // The limit ends with this scope. The copy that was cut short is not reported as a
        // problem.
        EXPECT_EQ(ChooseProgramFolder(bin, user, data).problem, std::nullopt);
    }
    EXPECT_FALSE(fs::exists(user / "WP1.jpg"));
    EXPECT_EQ(ReadBytes(user / "WP2.jpg"), "small");
    // A copy the program was stopped in left its temporary file.
    WriteBytes(user / ".WP1.jpg.pantrivo-tmp-1-0", picture.substr(0, 100));

    // The next call copies WP1.jpg whole, and no hidden temporary file stays in the user folder.
    EXPECT_EQ(ChooseProgramFolder(bin, user, data).problem, std::nullopt);
    EXPECT_EQ(ReadBytes(user / "WP1.jpg"), picture);
    for (const auto& entry : fs::directory_iterator(user))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
}

// BundledDataFolder is bin until data holds a picture, and then it is data. The help file is never
// copied to the user folder.
TEST_F(InstalledProgram, TheHelpFileIsReadWhereItWasInstalledNeverFromACopy) {
    EXPECT_EQ(BundledDataFolder(bin), bin);  // run from the build

    fs::create_directories(data);
    WriteBytes(data / "WP1.jpg", "x");
    WriteBytes(data / "Pantrivo.hlp", "# 1 Contents");
    EXPECT_EQ(ChooseProgramFolder(bin, user, InstalledDataFolder(bin)).folder, user);
    EXPECT_EQ(BundledDataFolder(bin), data);
    EXPECT_FALSE(fs::exists(user / "Pantrivo.hlp"));
}

// StartEmblem.jpg makes data count as installed. The icon in bin wins over the desktop icon found
// at data's parent under icons/hicolor/256x256/apps.
TEST_F(InstalledProgram, TheWindowIconIsFoundBesideTheProgramOrAmongTheDesktopIcons) {
    EXPECT_EQ(ProgramIconFile(bin), std::nullopt);

    fs::create_directories(data);
    WriteBytes(data / "StartEmblem.jpg", "x");
    const fs::path hicolor = data.parent_path() / "icons" / "hicolor" / "256x256" / "apps" / "pantrivo.png";
    fs::create_directories(hicolor.parent_path());
    WriteBytes(hicolor, "png");
    EXPECT_EQ(ProgramIconFile(bin), hicolor);

    WriteBytes(bin / "pantrivo.png", "png");
    EXPECT_EQ(ProgramIconFile(bin), bin / "pantrivo.png");
}

// BundledFile looks in bin first, and in data only once data holds a picture. A folder with the
// file's name does not count.
TEST_F(InstalledProgram, BundledFilesAreFoundBesideTheProgramOrInTheDataFolder) {
    const fs::path picture = "toolbar/search.png";
    EXPECT_EQ(BundledFile(bin, picture), std::nullopt);

    // The data folder counts only as an installed program's, one that holds the pictures.
    fs::create_directories(data / "toolbar");
    WriteBytes(data / picture, "installed");
    EXPECT_EQ(BundledFile(bin, picture), std::nullopt);
    WriteBytes(data / "WP1.jpg", "x");
    EXPECT_EQ(BundledFile(bin, picture), data / picture);
    EXPECT_EQ(BundledFile(bin, "toolbar/help.png"), std::nullopt);

    // A folder by the name is no file.
    fs::create_directories(bin / "toolbar" / "help.png");
    EXPECT_EQ(BundledFile(bin, "toolbar/help.png"), std::nullopt);

    fs::create_directories(bin / "toolbar");
    WriteBytes(bin / picture, "built");
    EXPECT_EQ(BundledFile(bin, picture), bin / picture);
}

// A second copy on the folder is told which folder it is and, when no
// other copy holds it, why it could not be claimed.
TEST(ProgramLocation, ACopyThatCannotClaimItsFolderIsToldWhichAndWhy) {
    basic::testing::TestFolder folder;
    std::optional<basic::FolderLock> first;
    // The first Take on an unclaimed folder succeeds and holds it for the rest of the test.
    ASSERT_EQ(basic::FolderLock::Take(folder.path(), first).result, basic::FolderLock::Result::Taken);
    std::optional<basic::FolderLock> second;
    // The second Take on the same folder fails while first holds it. The message, with \r line
    // breaks, must match exactly.
    const std::string held = FolderNotClaimedMessage(folder.path(), basic::FolderLock::Take(folder.path(), second));
    EXPECT_EQ(held, "Pantrivo is already running with the data folder\r\"" + folder.path().string() +
                        "\".\rPlease use the copy that is open. This copy ends now, so that the two cannot write "
                        "over each other's files.");
    const auto missing = folder / "missing";
    // A missing folder cannot be claimed for another reason. The message names the folder and says
    // it is not there.
    const std::string refused = FolderNotClaimedMessage(missing, basic::FolderLock::Take(missing, second));
    EXPECT_NE(refused.find("\"" + missing.string() + "\""), std::string::npos) << refused;
    EXPECT_NE(refused.find("no other copy of it uses that folder: it is not there."), std::string::npos) << refused;
}

}  // namespace
}  // namespace platform
