// A file a window could not read whole: the message that names it and says
// why, and the question before a save that would replace it.
#include "shell/guarded_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/basic/atomic_write.h"
#include "platform/testing/kill_points.h"
#include "platform/testing/scripted_dialogs.h"
#include "platform/testing/test_folder.h"

namespace shell {
namespace {

namespace fs = std::filesystem;
using basic::FileRead;
using basic::testing::ReadBytes;
using basic::testing::TestFolder;
using basic::testing::WriteBytes;
using platform::answer::No;
using platform::answer::Yes;
using platform::testing::ScriptedDialogs;

// Each case pairs a FileRead outcome and the number of items shown with phrases the single message
// must hold. These are the quoted file name without its folder, why the file was not read whole,
// how much of it is shown, and the advice to keep it under another name.
TEST(GuardedFileTest, AFileNotReadWholeIsNamedWithWhyAndWhatIsShown) {
    struct Case {
        FileRead read;
        int shown;
        const char* why;
        const char* what;
    };
    // The count appears as digits in the text; where nothing could be read, the count is 0 and the
    // text says so.
    const Case cases[] = {
        {FileRead::TooLarge, 3000, "larger than any such file can be", "The 3000 items read before the damage"},
        {FileRead::Damaged, 1, "part of it is null bytes", "The 1 item read before the damage is shown"},
        {FileRead::LongItem, 4, "an item of it is longer than any Pantrivo writes",
         "The 4 items read are shown, with what is over-long cut off."},
        {FileRead::LongItem, 1, "longer than any Pantrivo writes", "The 1 item read is shown, with what is over-long"},
        {FileRead::NotAFile, 0, "a folder, not a file, is in its place", "Nothing of it could be read"},
        {FileRead::NoPermission, 0, "no permission to read it", "Nothing of it could be read"},
        {FileRead::Unreadable, 0, "the disk would not give its contents", "Nothing of it could be read"},
    };
    for (const Case& c : cases) {
        // A fresh ScriptedDialogs for each case makes message(0) this case's only message.
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Grocery List");
        GuardedFile("/data/LISTNAME.Fil", c.read).ReportRead(dialogs, "Grocery List", c.shown);
        ASSERT_EQ(dialogs.messages().size(), 1u);
        const std::string& text = dialogs.message(0).text;
        EXPECT_TRUE(text.starts_with("\"LISTNAME.Fil\" could not be read whole")) << text;
        EXPECT_NE(text.find(c.why), std::string::npos) << text;
        EXPECT_NE(text.find(c.what), std::string::npos) << text;
        EXPECT_NE(text.find("keep it under another name"), std::string::npos) << text;
    }
    // A file read whole, or none at all, is nothing to tell.
    ScriptedDialogs quiet;
    // Read and Missing produce no message, even with 3 items shown.
    for (const FileRead read : {FileRead::Read, FileRead::Missing})
        GuardedFile("/data/LISTNAME.Fil", read).ReportRead(quiet, "Grocery List", 3);
    EXPECT_TRUE(quiet.messages().empty());
}

// A damaged file is replaced only after a Yes. No returns Declined and leaves both the file and
// the guard as they were. Yes moves the bytes to the first free name aside, and from then on the
// guard allows saves without asking.
TEST(GuardedFileTest, ASaveOverADamagedFileAsksAndKeepsItAsideOnlyOnYes) {
    TestFolder folder;
    const fs::path file = folder / "Menu1.Fil";
    // The bytes are compared whole, so any loss or change in them shows.
    const std::string damaged = std::string("\"Eggs\"\r\n") + std::string(100, '\0');
    WriteBytes(file, damaged);
    GuardedFile guarded(file, FileRead::Damaged);

    ScriptedDialogs dialogs;
    dialogs.expectMessage("Edit Routine", No);
    EXPECT_EQ(guarded.MayReplace(dialogs, "Edit Routine"), GuardedFile::Replace::Declined);
    EXPECT_EQ(ReadBytes(file), damaged);
    EXPECT_FALSE(guarded.readWhole());
    const std::string& question = dialogs.lastMessage().text;
    EXPECT_NE(question.find("\"Menu1.Fil.damaged\""), std::string::npos) << question;
    EXPECT_EQ(dialogs.lastMessage().defaultButton, 2) << "No is preselected";

    // A name taken already is not written over.
    WriteBytes(folder / "Menu1.Fil.damaged", "kept from before");
    dialogs.expectMessage("Edit Routine", Yes);
    EXPECT_EQ(guarded.MayReplace(dialogs, "Edit Routine"), GuardedFile::Replace::Allowed);
    EXPECT_NE(dialogs.lastMessage().text.find("\"Menu1.Fil.damaged-2\""), std::string::npos);
    EXPECT_EQ(ReadBytes(folder / "Menu1.Fil.damaged-2"), damaged);
    EXPECT_EQ(ReadBytes(folder / "Menu1.Fil.damaged"), "kept from before");
    // After Allowed, the original path is left empty for the caller to write the new file.
    EXPECT_FALSE(fs::exists(file));
    // From now on the window owns the file again: no more questions.
    EXPECT_TRUE(guarded.readWhole());
    // No message is scripted for this call, and scriptDone confirms that every scripted one was
    // used.
    EXPECT_EQ(guarded.MayReplace(dialogs, "Edit Routine"), GuardedFile::Replace::Allowed);
    EXPECT_TRUE(dialogs.scriptDone());
}

// A file that takes the name aside while the question is up (the same file
// kept aside from another window, a copy the user made) is never written
// over, whether the file is moved aside or copied there: the keeping fails
// and says so, and the next save offers the next free name.
TEST(GuardedFileTest, ANameTakenWhileTheQuestionIsUpIsNotWrittenOver) {
    const std::string damaged = std::string("\"Eggs\"\r\n") + std::string(100, '\0');
    const GuardedFile::KeepAside copy = [](const fs::path& file, const fs::path& aside) {
        return basic::CopyAsideAndReplace(file, aside, "\"Eggs\"\r\n");
    };
    for (const bool byCopy : {false, true}) {
        SCOPED_TRACE(byCopy ? "copied aside" : "moved aside");
        TestFolder folder;
        const fs::path file = folder / "Menu1.Fil";
        WriteBytes(file, damaged);
        GuardedFile guarded(file, FileRead::Damaged);
        // Per the trace text, an empty KeepAside is the moved-aside run; the loop runs both ways.
        const GuardedFile::KeepAside keep = byCopy ? copy : GuardedFile::KeepAside{};

        ScriptedDialogs dialogs;
        // The third argument runs while the question is up. It creates the .damaged name after the
        // guard has chosen it, so the keeping must fail rather than write over that file.
        dialogs.expectMessage("Edit Routine", Yes,
                              [&] { WriteBytes(folder / "Menu1.Fil.damaged", "kept from before"); });
        // The second message is the failure report, with no answer scripted for it.
        dialogs.expectMessage("Edit Routine");
        EXPECT_EQ(guarded.MayReplace(dialogs, "Edit Routine", keep), GuardedFile::Replace::Failed);
        EXPECT_NE(dialogs.lastMessage().text.find("could not be kept as \"Menu1.Fil.damaged\""), std::string::npos)
            << dialogs.lastMessage().text;
        EXPECT_EQ(ReadBytes(folder / "Menu1.Fil.damaged"), "kept from before");
        // After the failure, the original file still holds its damaged bytes under its own name.
        EXPECT_EQ(ReadBytes(file), damaged);

        dialogs.expectMessage("Edit Routine", Yes);
        // The retry picks .damaged-2 now that .damaged is taken.
        EXPECT_EQ(guarded.MayReplace(dialogs, "Edit Routine", keep), GuardedFile::Replace::Allowed);
        EXPECT_EQ(ReadBytes(folder / "Menu1.Fil.damaged-2"), damaged);
        EXPECT_EQ(ReadBytes(folder / "Menu1.Fil.damaged"), "kept from before");
        EXPECT_TRUE(dialogs.scriptDone());
    }
}

TEST(GuardedFileTest, AFileThatCannotBeMovedAsideIsNotSavedOverAndSaysSo) {
    // A folder no file may be added to, whoever asks.
    GuardedFile guarded("/proc/version", FileRead::Damaged);
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Grocery List", Yes);
    dialogs.expectMessage("Grocery List");
    EXPECT_EQ(guarded.MayReplace(dialogs, "Grocery List"), GuardedFile::Replace::Failed);
    EXPECT_NE(dialogs.lastMessage().text.find("nothing was saved"), std::string::npos);
    EXPECT_EQ(dialogs.lastMessage().icon, platform::MsgIcon::Critical);
    EXPECT_FALSE(guarded.readWhole());
}

// A guarded path with no file behind it is allowed without a question, and the guard is dropped.
TEST(GuardedFileTest, AFileDeletedSinceItWasReadIsNoLongerGuarded) {
    TestFolder folder;
    GuardedFile guarded(folder / "08Dec04.Lst", FileRead::TooLarge);
    ScriptedDialogs quiet;
    EXPECT_EQ(guarded.MayReplace(quiet, "Save .lst File"), GuardedFile::Replace::Allowed);
    EXPECT_TRUE(guarded.readWhole());
}

// Kept aside and replaced, killed at every step: the damaged bytes are
// always there, under the file's name or the one aside.
TEST(GuardedFileTest, AKillWhileKeepingADamagedFileAsideNeverLosesIt) {
    // RunUntilKilled stops the work at step stopAt, and each pass raises that step by one. The
    // first run that finishes sets stops to stopAt minus one and ends the loop, so at most 39
    // stops are tried.
    const std::string damaged = std::string("\"Milk\"\r\n") + std::string(64, '\0');
    const std::string fresh = "\"Milk\"\r\n\"Eggs\"\r\n";
    int stops = 0;
    for (int stopAt = 1; stopAt < 40 && stops == 0; ++stopAt) {
        TestFolder folder;
        const fs::path file = folder / "LISTNAME.Fil";
        WriteBytes(file, damaged);
        const bool finished = basic::testing::RunUntilKilled(
            [&] {
                ScriptedDialogs dialogs;
                dialogs.expectMessage("Grocery List", Yes);
                GuardedFile guarded(file, FileRead::Damaged);
                if (guarded.MayReplace(dialogs, "Grocery List") == GuardedFile::Replace::Allowed)
                    static_cast<void>(basic::AtomicWriteFile(file, fresh));
            },
            stopAt);
        const std::string now = ReadBytes(file);
        const std::string aside = ReadBytes(folder / "LISTNAME.Fil.damaged");
        // At every stop, the damaged bytes are under one of the two names.
        EXPECT_TRUE(now == damaged || aside == damaged) << "after step " << stopAt;
        if (aside == damaged) {
            // Once the bytes are aside, the file's own name reads either empty or the complete new
            // list, never a part of it.
            EXPECT_TRUE(now.empty() || now == fresh) << "after step " << stopAt;
        }
        if (finished) {
            EXPECT_EQ(now, fresh);
            stops = stopAt - 1;
        }
    }
    // stops is 0 both when no run finished and when the run with stopAt 1 already finished. So
    // this also requires at least one kill point before the work ends.
    EXPECT_GT(stops, 0);
}

}  // namespace
}  // namespace shell
