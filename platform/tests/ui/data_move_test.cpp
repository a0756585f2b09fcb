/*
 * Checks how TakeOverEarlierData brings the user's files from an earlier build folder into the
 * per-user folder, and how TellWhereDataLives reports the result. Each test builds both folders
 * through the fixture and calls TakeOverEarlierData. It then inspects the returned EarlierData
 * (its copy outcome and its files) and the folders' contents. Finally it passes that result to
 * TellWhereDataLives through scripted dialogs and reads back the message text. A result of
 * std::nullopt means there is nothing to tell: after a folder has been reported once, with only
 * the program's own files, with the same path twice, or with a missing build folder.
 */
#include "platform/data_move.h"

#include <gtest/gtest.h>

#include "platform/testing/scripted_dialogs.h"
#include "platform/testing/test_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using basic::testing::ReadBytes;
using basic::testing::WriteBytes;

// The title that tell() tells the scripted dialogs to expect before each message.
constexpr const char* Title = "Pantrivo Data Folder";

// A build folder an earlier version kept the user's files in, and the per-user
// folder the program keeps them in now, holding the pictures copied there.
class EarlierDataFolder : public ::testing::Test {
protected:
    // Fills the build folder with the program and the files it comes with, one of them in a
    // subfolder. The program is marked executable for its owner. The per-user folder starts with
    // only one of those files, so it exists but holds none of the user's files.
    EarlierDataFolder() {
        fs::create_directories(bin / "toolbar");
        WriteBytes(bin / "pantrivo", "program");
        fs::permissions(bin / "pantrivo", fs::perms::owner_exec, fs::perm_options::add);
        for (const char* file :
             {"WP1.jpg", "StartEmblem.jpg", "pantrivo.png", "Pantrivo.hlp", "Kitchen.dic", "toolbar/help.png"})
            WriteBytes(bin / file, "comes with the program");
        fs::create_directories(user);
        WriteBytes(user / "WP1.jpg", "comes with the program");
    }
    // Each user file gets its own contents, so ReadBytes can match a copy to its source.
    void writeUserFiles() {
        for (const char* file : {"Recipe2.db1", "Breanfil.db1", "GColor1.Fil", "HINVNAME.FIL", "SWR2.BMP"})
            WriteBytes(bin / file, std::string("the user's ") + file);
    }
    // The message must be expected before TellWhereDataLives runs; the text returned is that of
    // the last message the scripted dialogs saw.
    std::string tell(const EarlierData& data) {
        dialogs.expectMessage(Title);
        TellWhereDataLives(dialogs, data);
        return dialogs.lastMessage().text;
    }

    // Declared before bin and user, which are built from it during member initialisation.
    basic::testing::TestFolder root;
    const fs::path bin = root / "build" / "bin";
    const fs::path user = root / "share" / "Pantrivo";
    testing::ScriptedDialogs dialogs;
};

// The five files land in the per-user folder while the originals stay behind, and neither the
// program nor its help file is copied.
TEST_F(EarlierDataFolder, TheUsersFilesAreCopiedIntoAnEmptyNewFolderAndTheUserIsToldOnce) {
    writeUserFiles();
    const auto earlier = TakeOverEarlierData(bin, user);
    ASSERT_TRUE(earlier);
    EXPECT_EQ(earlier->copy, EarlierData::Copy::Done);
    EXPECT_EQ(earlier->files.size(), 5u);
    for (const char* file : {"Recipe2.db1", "Breanfil.db1", "GColor1.Fil", "HINVNAME.FIL", "SWR2.BMP"}) {
        EXPECT_EQ(ReadBytes(user / file), std::string("the user's ") + file);
        EXPECT_EQ(ReadBytes(bin / file), std::string("the user's ") + file);  // left where they were
    }
    EXPECT_FALSE(fs::exists(user / "pantrivo"));
    EXPECT_FALSE(fs::exists(user / "Pantrivo.hlp"));

    // The message names both folders, so the user learns the old place and the new one.
    const std::string text = tell(*earlier);
    EXPECT_NE(text.find(user.string()), std::string::npos);
    EXPECT_NE(text.find(bin.string()), std::string::npos);
    EXPECT_NE(text.find("have been copied there."), std::string::npos);

    // The next starts, with the files still in both folders, say nothing.
    EXPECT_EQ(TakeOverEarlierData(bin, user), std::nullopt);
    // Across both calls only the one expected message was shown.
    EXPECT_TRUE(dialogs.scriptDone());
}

// A single user file already present under the same name in the new folder is enough for nothing
// to be copied: its contents stay and the other files are not added.
TEST_F(EarlierDataFolder, ANewFolderThatHoldsFilesAlreadyKeepsThemAndTheUserIsToldWhere) {
    writeUserFiles();
    WriteBytes(user / "GColor1.Fil", "kept in the new folder");
    const auto earlier = TakeOverEarlierData(bin, user);
    ASSERT_TRUE(earlier);
    EXPECT_EQ(earlier->copy, EarlierData::Copy::NewFolderHasFiles);
    EXPECT_EQ(ReadBytes(user / "GColor1.Fil"), "kept in the new folder");
    EXPECT_FALSE(fs::exists(user / "Recipe2.db1"));
    EXPECT_NE(tell(*earlier).find("were not copied"), std::string::npos);
    EXPECT_EQ(TakeOverEarlierData(bin, user), std::nullopt);
}

// With one temporary name blocked the outcome is Failed, and every file copied before it is gone
// as well. The leftover check uses is_regular_file because the blocking directory itself remains.
TEST_F(EarlierDataFolder, ACopyThatFailsMidwayLeavesNoneOfTheFilesInTheNewFolder) {
    writeUserFiles();
    // The temporary name of one file is taken by a folder: that copy fails.
    fs::create_directories(user / "SWR2.BMP.copying");
    const auto earlier = TakeOverEarlierData(bin, user);
    ASSERT_TRUE(earlier);
    EXPECT_EQ(earlier->copy, EarlierData::Copy::Failed);
    for (const char* file : {"Recipe2.db1", "Breanfil.db1", "GColor1.Fil", "HINVNAME.FIL", "SWR2.BMP"}) {
        EXPECT_FALSE(fs::exists(user / file)) << file;
        EXPECT_FALSE(fs::is_regular_file(user / (std::string(file) + ".copying"))) << file;
    }
    EXPECT_NE(tell(*earlier).find("could not be copied"), std::string::npos);
}

// The program's own files and a hidden file do not count as user data. With user files present,
// the same folder given twice, or a missing build folder, still gives nothing.
TEST_F(EarlierDataFolder, NothingToTellWithoutTheUsersFilesOrWhenTheFolderIsTheSame) {
    EXPECT_EQ(TakeOverEarlierData(bin, user), std::nullopt);  // only what the program comes with
    WriteBytes(bin / ".hidden", "x");
    EXPECT_EQ(TakeOverEarlierData(bin, user), std::nullopt);
    writeUserFiles();
    EXPECT_EQ(TakeOverEarlierData(bin, bin), std::nullopt);  // the files never moved
    EXPECT_EQ(TakeOverEarlierData(root / "missing", user), std::nullopt);
}

// The second build folder holds a different file but finds the per-user folder already filled by
// the first, so nothing is copied from it. Once each result has been told, neither folder is
// reported again.
TEST_F(EarlierDataFolder, AnotherEarlierFolderIsToldAboutToo) {
    writeUserFiles();
    const auto first = TakeOverEarlierData(bin, user);
    ASSERT_TRUE(first);
    tell(*first);

    const fs::path otherBuild = root / "other-build" / "bin";
    fs::create_directories(otherBuild);
    WriteBytes(otherBuild / "Recipe2.db2", "another cookbook");
    const auto second = TakeOverEarlierData(otherBuild, user);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->copy, EarlierData::Copy::NewFolderHasFiles);
    tell(*second);
    EXPECT_EQ(TakeOverEarlierData(bin, user), std::nullopt);
    EXPECT_EQ(TakeOverEarlierData(otherBuild, user), std::nullopt);
}

}  // namespace
}  // namespace platform
