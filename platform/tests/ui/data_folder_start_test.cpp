#include "platform/data_folder_start.h"

#include <gtest/gtest.h>

#include "platform/program_location.h"
#include "platform/testing/scripted_dialogs.h"
#include "platform/testing/test_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using basic::testing::ReadBytes;
using basic::testing::Snapshot;
using basic::testing::WriteBytes;

class DataFolderStartTest : public ::testing::Test {
protected:
    DataFolderStartTest() {
        fs::create_directories(bin);
        for (const char* picture : {"WP1.jpg", "WP2.jpg"}) WriteBytes(bin / picture, picture);
    }

    // A start that ends, saying it in one message, with nothing claimed.
    void ExpectEnds(int exitCode, MsgIcon icon, const std::string& said) {
        testing::ScriptedDialogs dialogs;
        dialogs.expectMessage("Pantrivo");
        const DataFolderStart start = StartOnDataFolder(dialogs, bin, user, std::nullopt);
        EXPECT_EQ(start.exitCode, exitCode);
        EXPECT_FALSE(start.lock);
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].icon, icon);
        EXPECT_EQ(dialogs.messages()[0].text, said);
    }

    basic::testing::TestFolder root, home;
    const fs::path bin = root / "bin";
    const fs::path user = home / "Pantrivo";
};

// The folder is claimed before anything is written into it: a copy started
// on a folder another copy holds is told so and ends, having written
// nothing, not even a picture the folder lacks.
TEST_F(DataFolderStartTest, ACopyThatCannotClaimItsFolderEndsHavingWrittenNothing) {
    testing::ScriptedDialogs quiet;
    DataFolderStart first = StartOnDataFolder(quiet, bin, user, std::nullopt);
    EXPECT_EQ(first.exitCode, std::nullopt);
    ASSERT_TRUE(first.lock) << "a first start makes the folder and claims it";
    EXPECT_EQ(ReadBytes(user / "WP2.jpg"), "WP2.jpg");
    fs::remove(user / "WP2.jpg");
    WriteBytes(user / ". 2026.Mnu.pantrivo-tmp-7-0", "the first copy's save under way");
    const auto before = Snapshot(user);

    ExpectEnds(0, MsgIcon::Information,
               FolderNotClaimedMessage(user, {basic::FolderLock::Result::HeldByAnother, "another copy of Pantrivo uses it"}));
    EXPECT_EQ(Snapshot(user), before);

    // Once the first copy ends, the next one goes on and takes the picture the folder lacks.
    first.lock.reset();
    const DataFolderStart third = StartOnDataFolder(quiet, bin, user, std::nullopt);
    EXPECT_EQ(third.exitCode, std::nullopt);
    EXPECT_TRUE(third.lock);
    EXPECT_EQ(ReadBytes(user / "WP2.jpg"), "WP2.jpg");
}

// A write the program was stopped in leaves its temporary file beside the
// file it was to replace; the next start removes it before any window opens,
// whichever file it was, and nothing else.
TEST_F(DataFolderStartTest, TheTemporaryFilesOfWritesStoppedMidwayGoAtStart) {
    fs::create_directories(user);
    const char* const ours[] = {". 2026.Mnu.pantrivo-tmp-41-0",  ".08Dec04.Lst.pantrivo-tmp-41-1",
                                ".Recipe2.db1.pantrivo-tmp-7-0", ".EmerE1.Fil.pantrivo-tmp-7-1",
                                ".Menu1.Fil.pantrivo-tmp-7-2",   ".WP1.jpg.pantrivo-tmp-7-3"};
    const char* const others[] = {" 2026.Mnu", ".notes", "Notes.Lst.pantrivo-tmp-9-9"};
    for (const char* name : ours) WriteBytes(user / name, "cut short");
    for (const char* name : others) WriteBytes(user / name, "kept");
    testing::ScriptedDialogs quiet;
    const DataFolderStart start = StartOnDataFolder(quiet, bin, user, std::nullopt);
    ASSERT_TRUE(start.lock);
    for (const char* name : ours) EXPECT_FALSE(fs::exists(user / name)) << name;
    for (const char* name : others) EXPECT_EQ(ReadBytes(user / name), "kept") << name;
}

// A folder that cannot be made is said, and the copy ends unclaimed.
TEST_F(DataFolderStartTest, AFolderThatCannotBeMadeEndsTheCopyWithWhy) {
    WriteBytes(user, "a file where the folder should go");
    ExpectEnds(1, MsgIcon::Critical,
               UnwritableFolderMessage({user, "a file, not a folder, is in its place or in the place of a folder that "
                                              "holds it"}));
    EXPECT_EQ(ReadBytes(user), "a file where the folder should go");
}

}  // namespace
}  // namespace platform
