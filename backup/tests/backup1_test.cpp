// The backup window as its openers show it and the user goes through it:
// the texts of each family and direction, the drive and folder lists, a
// cookbook backed up to a folder and restored from it, and the endings.
#include "backup/backup1.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <random>

#include "backup/store/disk_info.h"
#include "backup/store/storage_backup.h"
#include "backup/store/tests/backup_test_disks.h"
#include "food_storage/store/storage_files.h"
#include "food_storage/store/storage_table.h"
#include "menu_planner/store/year_menu_file.h"
#include "platform/basic/path_text.h"
#include "platform/testing/file_size_limit.h"
#include "platform/testing/scripted_dialogs.h"
#include "platform/ui/keys.h"
#include "recipes/store/recipe_file_state.h"
#include "recipes/store/recipe_record.h"
#include "shell/backup_handover.h"
#include "shell/tests/program_fixture.h"

namespace backup {
namespace {

namespace fs = std::filesystem;
using platform::answer::Cancel;
using platform::answer::No;
using platform::answer::OK;
using platform::answer::Yes;

// Every window test runs in a started program with the backup window registered, a drive named
// STICK mapped to a folder under drives, and an empty backups folder on it, all set up before
// startProgram.
class BackupWindowTest : public shell::testing::ProgramTest {
protected:
    BackupWindowTest() {
        RegisterBackup(app());
        fs::create_directories(stick / "backups");
        desktop.volumes.addDrive("STICK", stick);
        startProgram();
    }

    // The opener's hand-over, then the window shown modally; `inside` is
    // what the user does while it is open.
    void open(int code, int restoreMode, const std::function<void(Backup1&)>& inside, int year = 0) {
        // The hand-over goes through the program's variables as an opener sets them; year matters
        // only to the menu year families.
        app().vars.BackupFamily = static_cast<std::int16_t>(code);
        app().vars.RestoreMode = static_cast<std::int16_t>(restoreMode);
        app().vars.BackupYear = year;
        // shown proves the modal handler ran, and so that inside ran inside the open window.
        bool shown = false;
        desktop.windows.onModal("Backup1", [&](ui::Form& form) {
            shown = true;
            inside(static_cast<Backup1&>(form));
        });
        ASSERT_TRUE(app().showBackupWindow());
        EXPECT_TRUE(shown);
    }

    // Picks the entry whose text matches exactly, as a click of the user's would, and fails the
    // test when none does.
    template <class Box>
    void choose(Box& box, const std::string& text) {
        for (int i = 0; i < box.ListCount(); ++i)
            if (box.List(i) == text) return box.userChose(i);
        ADD_FAILURE() << "not listed: " << text;
    }
    // Opens a folder by its full path as the folder list shows it.
    void openFolder(Backup1& w, const fs::path& path) {
        for (int i = 0; i < w.Dir1->ListCount(); ++i)
            if (w.Dir1->List(i) == path.string()) return w.Dir1->userOpenedFolder(i);
        ADD_FAILURE() << "not listed: " << path;
    }
    // The stick's backup folder, chosen through both lists.
    void chooseBackupFolder(Backup1& w) {
        choose(*w.Drive1, "STICK");
        openFolder(w, stick / "backups");
    }
    // All of the cookbook's files in the program folder, each name with its bytes, as one string,
    // so a whole set can be compared at once.
    std::string cookbookFiles(int cookbook) const {
        std::string all;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename().string();
            if (name.ends_with(".db" + std::to_string(cookbook))) all += name + "=" + bytesOf(name) + "|";
        }
        return all;
    }
    const platform::MessageBoxRequest& lastMessage() const { return desktop.dialogs.lastMessage(); }

    basic::testing::TestFolder drives;  // where the other volumes lie
    // Declared after drives so drives exists when this path is made from it.
    fs::path stick = drives.path() / "stick";
};

TEST_F(BackupWindowTest, CaptionTextsAndMenuFollowTheFamilyAndDirection) {
    // Cookbook 3, so every cookbook caption must name #3.
    app().state<recipes::RecipeFileState>().CookbookNumber = 3;
    struct Case {
        int code;
        int restoreMode;
        int year;
        const char* caption;
        const char* action;
    };
    // Each family's backup and restore code with the caption and action text the window must show
    // for it.
    const Case cases[] = {
        {0, 0, 0, "Backup Recipes from Cookbook #3", "&Make Backup"},
        {1, 99, 0, "Restore Recipes from Cookbook #3 from Backup Media", "&Restore Recipes from Cookbook #3"},
        {16, 0, 0, "Backup Emergency Files", "&Make Backup"},
        {19, 99, 0, "Restore Additional Files from Backup Media", "&Restore Additional Files"},
        {34, 0, 2004, "Backup 2004 Menu Planner File", "&Make Backup"},
        {35, 99, 2004, "Restore 2004 Menu Planner File from Backup Media", "&Restore 2004 Menu Planner File"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        open(
            c.code, c.restoreMode,
            [&](Backup1& w) {
                // A restore mode of 99 is what the hand-over sets for a restore.
                const bool restoring = c.restoreMode == 99;
                EXPECT_EQ(w.Caption(), c.caption);
                EXPECT_EQ(w.SSCommand2->Caption(), c.action);
                EXPECT_EQ(w.Label1->Caption(), InstructionText(w.state().family, restoring));
                // The restore's three paragraphs begin higher (the window grew to full screen size).
                if (restoring) {
                    // The restore's instructions start high in the window, the backup's lower
                    // down.
                    EXPECT_LT(w.Label1->Top(), 100);
                }
                else EXPECT_GT(w.Label1->Top(), 233);
                // Only the menu item of the window's own direction is shown.
                EXPECT_EQ(w.mOM->Visible(), !restoring);
                EXPECT_EQ(w.mOR->Visible(), restoring);
                // Before any choice, the folder label shows only the program's drive.
                EXPECT_EQ(w.Label5->Caption(), "C:");
                EXPECT_FALSE(w.SSCommand2->Enabled()) << "nothing chosen yet";
                EXPECT_FALSE(w.SSPanel2->Visible());
                EXPECT_FALSE(w.ProgressBar1->Visible());
                // Leaves the window so the next case opens it afresh.
                runtime().userClick(*w.SSCommand1);
            },
            c.year);
    }
}

TEST_F(BackupWindowTest, OnlyAFolderOtherThanTheProgramFolderOffersTheAction) {
    fs::create_directories(folder / "sub");
    // A link on the stick that leads to the program folder, to test that the window resolves links
    // before comparing.
    fs::create_directory_symlink(folder.path(), stick / "program");
    open(0, 0, [&](Backup1& w) {
        chooseBackupFolder(w);
        EXPECT_EQ(w.Label5->Caption(), (stick / "backups").string());
        // The folder label sits 30 to the right of the end of the label before it.
        EXPECT_EQ(w.Label5->Left(), w.Label4->Left() + w.Label4->Width() + 30);
        EXPECT_TRUE(w.SSCommand2->Enabled());
        EXPECT_TRUE(w.mOM->Enabled());
        // Back on the program's drive, whose current folder is the program folder.
        choose(*w.Drive1, "C:");
        EXPECT_EQ(w.Label5->Caption(), folder.path().string());
        EXPECT_FALSE(w.SSCommand2->Enabled());
        EXPECT_FALSE(w.mOM->Enabled());
        openFolder(w, folder / "sub");
        EXPECT_TRUE(w.SSCommand2->Enabled()) << "a folder below the program folder is another folder";
        openFolder(w, folder.path());
        EXPECT_FALSE(w.SSCommand2->Enabled());
        // A link to the program folder is the program folder.
        choose(*w.Drive1, "STICK");
        openFolder(w, stick);
        openFolder(w, stick / "program");
        EXPECT_EQ(w.Label5->Caption(), (stick / "program").string());
        EXPECT_FALSE(w.SSCommand2->Enabled());
        runtime().userClick(*w.SSCommand1);
    });
}

// The path of drive A: is never made, so the window cannot read it.
TEST_F(BackupWindowTest, ADriveThatCannotBeReadIsReportedAndTheListsReturnToTheProgramDrive) {
    desktop.volumes.addDrive("A:", drives.path() / "no disk");
    open(1, 99, [&](Backup1& w) {
        chooseBackupFolder(w);
        ASSERT_TRUE(w.mOR->Enabled());
        // The message is expected by title only, with its default answer.
        desktop.dialogs.expectMessage("Device/Drive Error");
        choose(*w.Drive1, "A:");
        EXPECT_EQ(lastMessage().text, "Device/Drive is Unavailable!");
        EXPECT_EQ(lastMessage().icon, platform::MsgIcon::Critical);
        // The drive list goes back to the program's drive after the error.
        EXPECT_EQ(w.Drive1->Drive(), "C:");
        EXPECT_EQ(w.Dir1->Path(), folder.path().string()) << "the folders follow the drive back";
        EXPECT_EQ(w.Label5->Caption(), folder.path().string());
        EXPECT_FALSE(w.SSCommand2->Enabled());
        EXPECT_FALSE(w.mOR->Enabled());
        runtime().userClick(*w.SSCommand1);
    });
}

TEST_F(BackupWindowTest, ACookbookBacksUpToTheChosenFolderOnceTheUserAgrees) {
    testing::MakeCookbook(folder.path(), 1, 5, 5);
    // An older backup in the folder, which the new one must replace.
    basic::testing::WriteBytes(stick / "backups" / "Recipe2.bk1", "an older backup");
    open(0, 0, [&](Backup1& w) {
        chooseBackupFolder(w);
        desktop.dialogs.expectMessage("Delete Files", Yes);
        runtime().userClick(*w.SSCommand2);
        // The first message shown is the delete question.
        const auto& question = desktop.dialogs.message(0);
        EXPECT_EQ(question.text, "This utility will first Delete all existing Recipe files\rlocated in Path: " +
                                     (stick / "backups").string() + "\r\rProceed?");
        EXPECT_EQ(question.buttons, platform::MsgButtons::YesNoCancel);
        // Button 2 of Yes, No, Cancel is the default.
        EXPECT_EQ(question.defaultButton, 2) << "No preselected";
        // The chosen path is kept with a trailing slash.
        EXPECT_EQ(w.state().BackupPath, (stick / "backups").string() + "/");
        EXPECT_TRUE(w.SSPanel2->Visible());
        EXPECT_EQ(w.SSPanel2->Caption(), "Backup Complete");
        EXPECT_FALSE(w.ProgressBar1->Visible());
        EXPECT_FALSE(w.SSCommand2->Enabled()) << "another backup needs a new choice";
        EXPECT_FALSE(w.mOM->Enabled());
        EXPECT_FALSE(desktop.display.busy());
        runtime().userClick(*w.SSCommand1);
    });
    // A backup that completes shows no message beyond the question.
    EXPECT_EQ(desktop.dialogs.messages().size(), 1u);
    EXPECT_TRUE(fs::exists(stick / "backups" / "DiskInfo.bk1"));
    EXPECT_TRUE(fs::exists(stick / "backups" / "Appenfil.db1"));
    // The older backup was replaced by a copy of the program's data file.
    EXPECT_EQ(fs::file_size(stick / "backups" / "Recipe2.bk1"), fs::file_size(folder / "Recipe2.db1"));
}

TEST_F(BackupWindowTest, EachFamilyBacksUpItsOwnFilesOnly) {
    // Every storage family's program files; each family must copy only its own.
    for (const char* name : {"FdsB1.Fil", "FdsB2.Fil", "FdsB3.Fil", "FdsB4.Fil", "EmerE1.Fil", "EmerE3.Fil",
                             "EmerE4.Fil", "AddA1.Fil", "AddA3.Fil", "AddA4.Fil"})
        writeFile(name, std::string("\"") + name + "\"\r\n");
    // A year file of 431 zeroed day records, so the year family has a file to back up.
    writeFile(" 2004.Mnu", std::string(431 * menu_planner::DayRecordLength, '\0'));
    const struct {
        int code;
        std::vector<std::string> copies;
    } cases[] = {
        {14, {"FdsB1.Fds", "FdsB2.Fds", "FdsB3.Fds", "FdsB4.Fds"}},
        {16, {"EmerE1.EmE", "EmerE3.EmE", "EmerE4.EmE"}},
        {18, {"AddA1.AdA", "AddA3.AdA", "AddA4.AdA"}},
        {34, {" 2004.Mb1", "Disk2004.Mbk", "DiskSet2004.Mbk"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Each case starts with an empty folder, so the listing holds only what that case wrote.
        fs::remove_all(stick / "backups");
        fs::create_directories(stick / "backups");
        open(
            c.code, 0,
            [&](Backup1& w) {
                chooseBackupFolder(w);
                desktop.dialogs.expectMessage("Delete Files", Yes);
                runtime().userClick(*w.SSCommand2);
                EXPECT_EQ(w.SSPanel2->Caption(), "Backup Complete");
                EXPECT_TRUE(w.SSCommand2->Enabled()) << "only a cookbook backup turns the action off";
                EXPECT_TRUE(w.mOM->Enabled());
                runtime().userClick(*w.SSCommand1);
            },
            2004);
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(stick / "backups")) found.push_back(entry.path().filename());
        std::sort(found.begin(), found.end());
        // Sorted, since directory order is not fixed.
        EXPECT_EQ(found, c.copies);
    }
}

TEST_F(BackupWindowTest, NoOrCancelAtTheQuestionDeletesNothing) {
    testing::MakeCookbook(folder.path(), 1, 5, 5);
    basic::testing::WriteBytes(stick / "backups" / "Recipe2.bk1", "an older backup");
    // Both answers other than Yes must leave the older backup alone.
    for (const int answer : {No, Cancel}) {
        open(0, 0, [&](Backup1& w) {
            chooseBackupFolder(w);
            desktop.dialogs.expectMessage("Delete Files", answer);
            // The menu item runs the same action as the button.
            runtime().userMenu(*w.mOM);
            EXPECT_FALSE(w.SSPanel2->Visible());
            EXPECT_FALSE(w.ProgressBar1->Visible());
            EXPECT_TRUE(w.SSCommand2->Enabled()) << "the user may still agree";
            runtime().userClick(*w.SSCommand1);
        });
    }
    EXPECT_EQ(basic::testing::ReadBytes(stick / "backups" / "Recipe2.bk1"), "an older backup");
    EXPECT_FALSE(fs::exists(stick / "backups" / "DiskInfo.bk1"));
}

TEST_F(BackupWindowTest, ARestoreBringsBackTheCookbookAsItWasBackedUp) {
    app().state<recipes::RecipeFileState>().CookbookNumber = 2;
    testing::MakeCookbook(folder.path(), 2, 12, 12);
    // The cookbook as it was backed up.
    const std::string backedUp = cookbookFiles(2);
    open(0, 0, [&](Backup1& w) {
        chooseBackupFolder(w);
        desktop.dialogs.expectMessage("Delete Files", Yes);
        runtime().userClick(*w.SSCommand2);
        runtime().userClick(*w.SSCommand1);
    });
    // The cookbook rebuilt differently, so a restore shows in its bytes.
    testing::MakeCookbook(folder.path(), 2, 3, 3);
    ASSERT_NE(cookbookFiles(2), backedUp);

    open(1, 99, [&](Backup1& w) {
        EXPECT_EQ(w.SSCommand2->Caption(), "&Restore Recipes from Cookbook #2");
        chooseBackupFolder(w);
        desktop.dialogs.expectMessage("Delete Files", Yes);
        // The restore is run from the menu item.
        runtime().userMenu(*w.mOR);
        EXPECT_EQ(w.SSPanel2->Caption(), "Restoration Completed");
        EXPECT_FALSE(w.SSCommand2->Enabled());
        EXPECT_FALSE(w.mOR->Enabled());
        EXPECT_FALSE(w.ProgressBar1->Visible());
        runtime().userClick(*w.SSCommand1);
    });
    // The restore brings back every file byte for byte.
    EXPECT_EQ(cookbookFiles(2), backedUp);
}

TEST_F(BackupWindowTest, DecliningAYearsRestoreTurnsTheActionOffACookbooksLeavesItOn) {
    testing::MakeCookbook(folder.path(), 1, 4, 4);
    writeFile(" 2004.Mnu", std::string(431 * menu_planner::DayRecordLength, '\0'));
    // A backup of each family first, so each restore finds its set and reaches the question.
    for (const int code : {0, 34}) {
        open(
            code, 0,
            [&](Backup1& w) {
                chooseBackupFolder(w);
                desktop.dialogs.expectMessage("Delete Files", Yes);
                runtime().userClick(*w.SSCommand2);
                runtime().userClick(*w.SSCommand1);
            },
            2004);
    }
    const struct {
        int code;
        bool offered;
    } cases[] = {{1, true}, {35, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        open(
            c.code, 99,
            [&](Backup1& w) {
                chooseBackupFolder(w);
                desktop.dialogs.expectMessage("Delete Files", No);
                runtime().userClick(*w.SSCommand2);
                EXPECT_EQ(w.SSPanel2->Caption(), "Nothing Restored");
                EXPECT_EQ(w.SSCommand2->Enabled(), c.offered);
                EXPECT_EQ(w.mOR->Enabled(), c.offered);
                runtime().userClick(*w.SSCommand1);
            },
            2004);
    }
}

// The opener reads its files again only when a restore replaced them:
// leaving, declining or closing the question, a set not found and a backup
// leave the opener's unsaved work on screen.
TEST_F(BackupWindowTest, TheOpenerHearsOfARestoreOnlyWhenFilesWereReplaced) {
    // Cookbook 1 exists so each case has a cookbook to back up or restore.
    testing::MakeCookbook(folder.path(), 1, 5, 5);
    using Closed = shell::BackupWindowClosed;
    // The stick's folder, the action, and this reply to its question.
    const auto answered = [this](int reply) {
        return [this, reply](Backup1& w) {
            chooseBackupFolder(w);
            desktop.dialogs.expectMessage("Delete Files", reply);
            runtime().userClick(*w.SSCommand2);
        };
    };
    // Family 1 is the cookbook restore, family 0 the cookbook backup.
    const struct {
        const char* what;
        std::int16_t family;
        std::function<void(Backup1&)> inside;
        Closed expected;
    } cases[] = {
        {"no backup there", 1,
         [&](Backup1& w) {
             chooseBackupFolder(w);
             desktop.dialogs.expectMessage("Disk Error");
             runtime().userClick(*w.SSCommand2);
         },
         Closed::NothingRestored},
        {"backed up", 0, answered(Yes), Closed::NothingRestored},
        {"left at once", 1, [](Backup1&) {}, Closed::NothingRestored},
        {"declined", 1, answered(No), Closed::NothingRestored},
        {"question closed", 1, answered(platform::testing::ClosedUnanswered), Closed::NothingRestored},
        {"restored", 1, answered(Yes), Closed::Restored},
    };
    for (const auto& c : cases) {
        // Each case installs its own handler, then leaves through the exit button.
        desktop.windows.onModal("Backup1", [&](ui::Form& form) {
            auto& w = static_cast<Backup1&>(form);
            c.inside(w);
            runtime().userClick(*w.SSCommand1);
        });
        // The value the opener gets tells it whether to read its files again.
        EXPECT_EQ(shell::ShowBackupWindow(app(), c.family), c.expected) << c.what;
    }
}

TEST_F(BackupWindowTest, ARestoreWithoutABackupAtThePathNamesItAndChangesNothing) {
    // A cookbook in the program folder, whose files must stay as they are.
    testing::MakeCookbook(folder.path(), 1, 4, 4);
    const std::string before = cookbookFiles(1);
    open(1, 99, [&](Backup1& w) {
        chooseBackupFolder(w);
        desktop.dialogs.expectMessage("Disk Error");
        runtime().userClick(*w.SSCommand2);
        EXPECT_NE(w.SSPanel2->Caption(), "Restoration Completed");
        // The choice of folder stands after the error.
        EXPECT_TRUE(w.SSCommand2->Enabled()) << "another disk may be tried at once";
        runtime().userClick(*w.SSCommand1);
    });
    EXPECT_EQ(cookbookFiles(1), before);
}

// A backup on the stick spoilt one way, restored through the window: a whole
// copy restores byte for byte; any other is refused with its cause, naming
// the file on the disk and the disk, and every file of the program folder
// stays as it was. A backup may span two disks: the one in the drive stands
// at the stick's backups folder, the other beside it.
class DamagedBackupRestoreTest : public BackupWindowTest {
protected:
    struct Spoilt {
        const char* what;
        std::function<void()> spoil;  // what happened to the backup; nothing: it is whole
        std::string said;             // the refusal's first line
        bool asked = true;            // refused only once the question was answered
        int disks = 1;                // the backup restored: of one disk, or more (each given when asked for)
        bool askedAgain = false;      // disk 2 refused with a word of why and asked for again, then Cancel
        int asksFor = 0;              // the later disks asked for before the end; 0: each of the set's (once asked)
        int offeredFirst = 0;         // a disk put in at the first request for disk 2, which is asked for again
    };

    // As asksFor: none, the set that spans disks refused on disk 1 after the question.
    static constexpr int NoLaterDisk = -1;

    // The folder that stands for the drive: it holds whichever disk is inserted.
    fs::path backups = stick / "backups";
    // The number of the disk now at backups.
    int inserted = 1;
    // The inserted disk lies at backups; the others wait beside it as disk followed by their
    // number.
    fs::path diskFolder(int disk) const { return disk == inserted ? backups : stick / ("disk" + std::to_string(disk)); }
    // Swaps disks: the one in the drive is moved out first so backups is free, then the asked
    // disk, made empty if it never existed, is moved in.
    void insert(int disk) {
        if (disk == inserted) return;
        fs::rename(backups, stick / ("disk" + std::to_string(inserted)));
        fs::create_directories(diskFolder(disk));
        fs::rename(diskFolder(disk), backups);
        inserted = disk;
    }
    // Writes into the named disk wherever it lies, in the drive or not.
    void spoil(const std::string& name, const std::string& bytes, int disk = 1) {
        basic::testing::WriteBytes(diskFolder(disk) / name, bytes);
    }
    std::string onDisk(const std::string& name, int disk = 1) const {
        return basic::testing::ReadBytes(diskFolder(disk) / name);
    }
    // A folder where the file was: no one, root neither, reads it as a file.
    void folderInPlace(const std::string& name, int disk = 1) {
        fs::remove(diskFolder(disk) / name);
        fs::create_directory(diskFolder(disk) / name);
    }
    // A disk's copy whose length and its information file's count disagree: either may be the damaged one.
    static std::string Disagreeing(const std::string& copy, int disk, long holds, const std::string& info, long says) {
        return copy + " on Backup Disk #" + std::to_string(disk) + " holds " + std::to_string(holds) +
               " whole records, but its information file " + info + " says it holds " + std::to_string(says) +
               ": the two disagree, so one of them is damaged!";
    }
    // Bytes of the seed's own, as a disk that rotted or was written by something else holds them.
    static std::string RandomBytes(std::size_t size, unsigned seed) {
        std::mt19937 random(seed);
        std::string bytes(size, '\0');
        for (char& c : bytes) c = static_cast<char>(random());
        return bytes;
    }
    // Every entry of the program folder by name, a folder marked as such, so one comparison shows
    // whether anything changed.
    std::map<std::string, std::string> programFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(folder.path()))
            files[entry.path().filename().string()] =
                entry.is_directory() ? "<folder>" : bytesOf(entry.path().filename());
        return files;
    }
    // The stick's disks as a backup of one disk or of two left them, kept
    // aside, and put back with disk 1 in the drive.
    fs::path keptSet(int disks) const { return drives.path() / ("set of " + std::to_string(disks)); }
    void keep(int disks) { fs::copy(stick, keptSet(disks), fs::copy_options::recursive); }
    // Replaces everything on the stick with the kept set; inserted goes back to 1 because backUp
    // put disk 1 in the drive before keeping.
    void putDisksBack(int disks) {
        for (const auto& entry : fs::directory_iterator(stick)) fs::remove_all(entry.path());
        fs::copy(keptSet(disks), stick, fs::copy_options::recursive);
        inserted = 1;
    }

    // Backs up onto empty disks and keeps them; firstDisk, when given, is
    // the most a file on a disk takes, so the backup goes on to disk 2 (and
    // on up to disks).
    void backUp(int code, int year, std::optional<std::uintmax_t> firstDisk = std::nullopt, int disks = 2) {
        for (const auto& entry : fs::directory_iterator(stick)) fs::remove_all(entry.path());
        fs::create_directories(backups);
        inserted = 1;
        open(
            code, 0,
            [&](Backup1& w) {
                chooseBackupFolder(w);
                desktop.dialogs.expectMessage("Delete Files", Yes);
                if (firstDisk)
                    for (int next = 2; next <= disks; ++next)
                        desktop.dialogs.expectMessage("Backup Disk", OK, [this, next] { insert(next); });
                {
                    // The limit holds only while the action runs, so the checks and copies after
                    // it are not limited.
                    std::optional<basic::testing::FileSizeLimit> full;
                    if (firstDisk) full.emplace(*firstDisk);
                    runtime().userClick(*w.SSCommand2);
                }
                ASSERT_EQ(w.SSPanel2->Caption(), "Backup Complete");
                runtime().userClick(*w.SSCommand1);
            },
            year);
        // Disk 1 is put back in the drive before the set is kept.
        insert(1);
        if (firstDisk) {
            ASSERT_TRUE(fs::exists(diskFolder(disks)) && !fs::is_empty(diskFolder(disks)))
                << "the backup spans " << disks << " disks";
        }
        // A backup of one disk is kept as the set of 1, a spanning one under its disk count, so
        // each kept set has its own folder.
        keep(firstDisk ? disks : 1);
    }

    // The rows of a spanning family's information file, info, that every
    // such family holds alike, after rows: whole sets of two and three disks,
    // a disk without one offered for disk 2, the file cut after its fifth
    // record on disk 1, and records changed on disk 2 of two.
    std::vector<Spoilt> withInformationFileRows(const std::string& info, std::vector<Spoilt> rows) {
        // The first part of the refusal text each information file case shares.
        const std::string named = "The information file " + info + " on Backup Disk #";
        const std::string holds = " record holds what a backup never writes there!";
        // Record 2, "2", at byte 32; record 3, the next disk, at byte 62.
        const auto changed = [this, info](std::size_t at, const char* to) {
            return [this, info, at, to] { spoil(info, onDisk(info, 2).replace(at, 1, to), 2); };
        };
        rows.insert(
            rows.end(),
            {
                {"whole on two disks", {}, "", true, 2},
                {"whole on three disks", {}, "", true, 3},
                {"a disk without an information file offered for disk 2", {}, "", true, 2, false, 0, 5},
                {"its information file cut after its fifth record",
                 [this, info] { spoil(info, onDisk(info).substr(0, 150)); },
                 named + "1 is cut short: it ends part way through the records a backup writes in it, so it is "
                         "damaged!",
                 false},
                {"disk 2's number changed to 7", changed(32, "7"), named + "2 is damaged: its second" + holds, true, 2},
                {"disk 2's number changed to 0", changed(32, "0"), named + "2 is damaged: its second" + holds, true, 2},
                {"disk 2 saying a disk 4 follows", changed(62, "4"), named + "2 is damaged: its third" + holds, true,
                 2},
            });
        return rows;
    }

    // With the backups of the program folder's files kept, runs each case on
    // a fresh copy of its backup into the program folder as changed since:
    // what the restore leaves is the backed-up files (whole) or the changed ones.
    void restoreEach(int code, int year, const std::function<void()>& changeSince, const std::string& unchanged,
                     const std::vector<Spoilt>& cases) {
        // The program folder as it was backed up, before any case changes it.
        const auto backedUp = programFiles();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            // A fresh copy of the kept set of the case's disk count, so one case's damage never
            // reaches the next.
            putDisksBack(c.disks);
            changeSince();
            const auto before = programFiles();
            // The change must show, or a restore could pass by doing nothing.
            ASSERT_NE(before, backedUp);
            // The backup is spoilt only after it was put back.
            if (c.spoil) c.spoil();
            open(
                code, 99,
                [&](Backup1& w) {
                    chooseBackupFolder(w);
                    // The expected messages follow the order the restore shows them: the question,
                    // a disk offered first, each later disk asked for, then the refusal.
                    if (c.asked) desktop.dialogs.expectMessage("Delete Files", Yes);
                    if (c.offeredFirst)
                        desktop.dialogs.expectMessage("Restore Function", OK, [&] { insert(c.offeredFirst); });
                    // A disk refused before the question is the only one read.
                    const int requests = !c.asked || c.asksFor == NoLaterDisk ? 0 : c.asksFor ? c.asksFor : c.disks - 1;
                    for (int next = 2; next <= 1 + requests; ++next)
                        desktop.dialogs.expectMessage("Restore Function", OK, [this, next] { insert(next); });
                    // Disk 2 refused with its cause and asked for again; the second request is
                    // cancelled.
                    if (c.askedAgain) {
                        desktop.dialogs.expectMessage("Restore Function");
                        desktop.dialogs.expectMessage("Restore Function", Cancel);
                    } else if (c.spoil) {
                        desktop.dialogs.expectMessage("Disk Error");
                    }
                    runtime().userClick(*w.SSCommand2);
                    EXPECT_EQ(w.SSPanel2->Caption(), c.spoil ? "Nothing Restored" : "Restoration Completed");
                    runtime().userClick(*w.SSCommand1);
                },
                year);
            if (c.askedAgain) {
                const auto& shown = desktop.dialogs.messages();
                ASSERT_GE(shown.size(), 2u);
                // The message before last is the cause followed by the request for disk 2 again.
                EXPECT_EQ(shown[shown.size() - 2].text, c.said + "\rPlease insert Backup Disk #2 of the same backup.");
                EXPECT_EQ(programFiles(), before);
            } else if (c.spoil) {
                // A refusal names its cause, then the fixed line of what was left unchanged.
                EXPECT_EQ(lastMessage().text, c.said + "\rNothing was restored: " + unchanged);
                EXPECT_EQ(lastMessage().icon, platform::MsgIcon::Critical);
                EXPECT_EQ(programFiles(), before);
            } else {
                // A whole backup restores exactly the files that were backed up.
                EXPECT_EQ(programFiles(), backedUp);
            }
        }
    }
};

TEST_F(DamagedBackupRestoreTest, ACookbookCopyTheRecordOrIndexReaderWouldCallDamagedIsRefused) {
    app().state<recipes::RecipeFileState>().CookbookNumber = 2;
    testing::MakeCookbook(folder.path(), 2, 12, 12);
    // An index file of the test's own content is written before the backups, so it is among the
    // files backed up.
    writeFile("Breanfil.db2", testing::IndexBytes(3));
    const std::string damagedRecord =
        " cannot be restored: a record of it holds what Pantrivo never writes there, so it is damaged!";
    // Three backups of the same cookbook, kept as sets of one, two and three disks.
    backUp(0, 0);
    // Disk 1 takes 6 records and part of the 7th, disk 2 the other 6.
    backUp(0, 0, 6 * recipes::RecipeRecordLength + 50);
    // Three disks of 4 records each.
    backUp(0, 0, 4 * recipes::RecipeRecordLength + 50, 3);
    const std::string unreadable = " cannot be read: a folder, not a file, is in its place!";
    // Code 1 restores the cookbook; between backup and restore it is rebuilt smaller.
    restoreEach(
        1, 0, [&] { testing::MakeCookbook(folder.path(), 2, 3, 3); },
        "the Recipe files in Pantrivo Program are unchanged.",
        withInformationFileRows(
            "DiskInfo.bk2",
            {
                {"whole", {}, ""},
                {"random bytes of its length",
                 [&] { spoil("Recipe2.bk2", RandomBytes(onDisk("Recipe2.bk2").size(), 1)); },
                 "Recipe2.bk2 on Backup Disk #1" + damagedRecord},
                {"a random index file", [&] { spoil("Breanfil.db2", RandomBytes(onDisk("Breanfil.db2").size(), 2)); },
                 "Breanfil.db2 on Backup Disk #1" + damagedRecord},
                {"longer", [&] { spoil("Recipe2.bk2", onDisk("Recipe2.bk2") + testing::RecipeBytes(13)); },
                 Disagreeing("Recipe2.bk2", 1, 13, "DiskInfo.bk2", 12)},
                {"cut", [&] { spoil("Recipe2.bk2", onDisk("Recipe2.bk2").substr(0, 5000)); },
                 Disagreeing("Recipe2.bk2", 1, 2, "DiskInfo.bk2", 12)},
                // Record 4, the count "6" of two disks, at byte 92: the copies are whole.
                {"disk 1's count made larger",
                 [&] { spoil("DiskInfo.bk2", onDisk("DiskInfo.bk2").replace(92, 1, "9")); },
                 Disagreeing("Recipe2.bk2", 1, 6, "DiskInfo.bk2", 9), true, 2, false, NoLaterDisk},
                {"disk 1's count made smaller",
                 [&] { spoil("DiskInfo.bk2", onDisk("DiskInfo.bk2").replace(92, 1, "5")); },
                 Disagreeing("Recipe2.bk2", 1, 6, "DiskInfo.bk2", 5), true, 2, false, NoLaterDisk},
                {"disk 2's count made larger",
                 [&] { spoil("DiskInfo.bk2", onDisk("DiskInfo.bk2", 2).replace(92, 1, "9"), 2); },
                 Disagreeing("Recipe2.bk2", 2, 6, "DiskInfo.bk2", 9), true, 2},
                {"its information file cut", [&] { spoil("DiskInfo.bk2", onDisk("DiskInfo.bk2").substr(0, 91)); },
                 "The information file DiskInfo.bk2 on Backup Disk #1 is cut short: it ends part way through the "
                 "records a backup writes in it, so it is damaged!",
                 false},
                {"its information file longer, its first record impossible",
                 [&] { spoil("DiskInfo.bk2", "\xff\xff" + RandomBytes(198, 6)); },
                 "The information file DiskInfo.bk2 on Backup Disk #1 is damaged: it is longer than the records a "
                 "backup "
                 "writes in it!",
                 false},
                {"its next disk impossible", [&] { spoil("DiskInfo.bk2", onDisk("DiskInfo.bk2").replace(62, 1, "7")); },
                 "The information file DiskInfo.bk2 on Backup Disk #1 is damaged: its third record holds what a backup "
                 "never writes there!",
                 false},
                {"its information file a folder", [&] { folderInPlace("DiskInfo.bk2"); },
                 "The information file DiskInfo.bk2 on Backup Disk #1" + unreadable, false},
                {"an index file missing", [&] { fs::remove(diskFolder(1) / "Breanfil.db2"); },
                 "Breanfil.db2 is missing from Backup Disk #1!"},
                {"an index file a folder", [&] { folderInPlace("Breanfil.db2"); },
                 "Unable to read Breanfil.db2 on Backup Disk #1: a folder, not a file, is in its place!"},
                {"the first index file missing", [&] { fs::remove(diskFolder(1) / "Appenfil.db2"); },
                 "Appenfil.db2 is missing from Backup Disk #1!"},
                // Record 6 of 6 on disk 1: the last byte of its part of the data file.
                {"random bytes in the last record of disk 1's copy",
                 [&] {
                     // The sixth record on disk 1 starts at five record lengths.
                     const long L = recipes::RecipeRecordLength;
                     spoil("Recipe2.bk2", onDisk("Recipe2.bk2").replace(5 * L, L, RandomBytes(L, 9)));
                 },
                 "Recipe2.bk2 on Backup Disk #1" + damagedRecord, true, 2},
                // Record 5, the total "12", at byte 122.
                {"its total one short", [&] { spoil("DiskInfo.bk2", onDisk("DiskInfo.bk2").replace(123, 1, "1")); },
                 "The information file DiskInfo.bk2 on Backup Disk #1 is damaged: its fifth record says the backup was "
                 "made with 11 records, but the Backup Disks hold 12 records!"},
                {"its total one more", [&] { spoil("DiskInfo.bk2", onDisk("DiskInfo.bk2").replace(123, 1, "3")); },
                 "The information file DiskInfo.bk2 on Backup Disk #1 is damaged: its third record says it is the last "
                 "disk, but the Backup Disks up to it hold 12 records, not the 13 the backup was made with!"},
                // The last disk may have said so too early, or the total be wrong: both are named.
                {"its total one more, over two disks",
                 [&] { spoil("DiskInfo.bk2", onDisk("DiskInfo.bk2").replace(123, 1, "3")); },
                 "The information files DiskInfo.bk2 on Backup Disk #1 and Backup Disk #2 disagree: the fifth record "
                 "on Backup Disk #1 says the backup was made with 13 records, but the third on Backup Disk #2 says it "
                 "is the last disk, and the Backup Disks up to it hold 12 records, so one of the two is damaged!",
                 true, 2},
                {"disk 1 saying a disk 3 follows",
                 [&] { spoil("DiskInfo.bk2", onDisk("DiskInfo.bk2").replace(62, 1, "3")); },
                 "The information file DiskInfo.bk2 on Backup Disk #1 is damaged: its third record holds what a backup "
                 "never writes there!",
                 false, 2},
                {"disk 2's information file a folder", [&] { folderInPlace("DiskInfo.bk2", 2); },
                 "The information file DiskInfo.bk2 on Backup Disk #2" + unreadable, true, 2},
                {"disk 2's copy missing", [&] { fs::remove(diskFolder(2) / "Recipe2.bk2"); },
                 "Recipe2.bk2 is missing from Backup Disk #2!", true, 2},
                {"disk 2's set mark a folder", [&] { folderInPlace("DiskSet.bk2", 2); },
                 "The set mark DiskSet.bk2 on this Backup Disk #2 cannot be read: a folder, not a file, is in its "
                 "place, so it cannot be told to be of the same backup as Backup Disk #1!",
                 true, 2, true},
                {"disk 2 of three saying it is the last",
                 [&] { spoil("DiskInfo.bk2", onDisk("DiskInfo.bk2", 2).replace(62, 1, "2"), 2); },
                 "The information files DiskInfo.bk2 on Backup Disk #1 and Backup Disk #2 disagree: the fifth record "
                 "on Backup Disk #1 says the backup was made with 12 records, but the third on Backup Disk #2 says it "
                 "is the last disk, and the Backup Disks up to it hold 8 records, so one of the two is damaged!",
                 true, 3, false, 1},
                {"random bytes in disk 2's copy",
                 [&] { spoil("Recipe2.bk2", RandomBytes(onDisk("Recipe2.bk2", 2).size(), 7), 2); },
                 "Recipe2.bk2 on Backup Disk #2" + damagedRecord, true, 2},
                {"a byte of disk 2's information file changed",
                 [&] { spoil("DiskInfo.bk2", onDisk("DiskInfo.bk2", 2).replace(2, 1, "X"), 2); },
                 "The information file DiskInfo.bk2 on Backup Disk #2 is damaged: its first record holds what a backup "
                 "never writes there!",
                 true, 2},
                {"the last byte of disk 2's information file missing",
                 [&] { spoil("DiskInfo.bk2", onDisk("DiskInfo.bk2", 2).substr(0, 179), 2); },
                 "The information file DiskInfo.bk2 on Backup Disk #2 is cut short: it ends part way through the "
                 "records a backup writes in it, so it is damaged!",
                 true, 2},
                // Record 3, the next disk, at byte 62.
                {"disk 2 saying a disk 9 follows",
                 [&] { spoil("DiskInfo.bk2", onDisk("DiskInfo.bk2", 2).replace(62, 1, "9"), 2); },
                 "The information file DiskInfo.bk2 on Backup Disk #2 is damaged: its third record holds what a backup "
                 "never writes there!",
                 true, 2},
                // Not one disk's fault: the records end on the last.
                {"its lists naming a record past the last disk's",
                 [&] { spoil("Appenfil.db2", testing::IndexBytes(13)); },
                 "Recipe2.bk2 on Backup Disk #2 cannot be restored: it ends before the last record that its lists "
                 "name, "
                 "so it is damaged!",
                 true, 2},
            }));
}

TEST_F(DamagedBackupRestoreTest, AnOlderFormatCookbookCopyTheReaderWouldCallDamagedIsRefused) {
    // Cookbook 1's set as the older backups wrote it: no format mark,
    // 15-byte information records, the copy named after its disk.
    testing::MakeCookbook(folder.path(), 1, 8, 8);
    // The set is built by hand: the program's data and index files copied to the disk, the data
    // file under the disk's copy name.
    for (const auto& entry : fs::directory_iterator(folder.path()))
        if (entry.path().extension() == ".db1") fs::copy(entry.path(), backups);
    fs::rename(backups / "Recipe2.db1", backups / "Recipe2.bk1");
    // The old information file keeps its first five records only.
    spoil("DiskInfo.bk1", EncodeDiskInfo({"Recipe", "1", "1", "8", "", ""}, OldDiskInfoRecordLength)
                              .substr(0, 5 * OldDiskInfoRecordLength));
    // Kept as a set of one disk.
    keep(1);
    restoreEach(
        1, 0, [&] { testing::MakeCookbook(folder.path(), 1, 3, 3); },
        "the Recipe files in Pantrivo Program are unchanged.",
        {
            {"whole", {}, ""},
            {"random bytes of its length", [&] { spoil("Recipe2.bk1", RandomBytes(onDisk("Recipe2.bk1").size(), 3)); },
             "Recipe2.bk1 on Backup Disk #1 cannot be restored: a record of it holds what Pantrivo never writes "
             "there, so it is damaged!"},
            {"longer", [&] { spoil("Recipe2.bk1", onDisk("Recipe2.bk1") + testing::RecipeBytes(9)); },
             Disagreeing("Recipe2.bk1", 1, 9, "DiskInfo.bk1", 8)},
            {"cut", [&] { spoil("Recipe2.bk1", onDisk("Recipe2.bk1").substr(0, 3 * 2045 + 7)); },
             Disagreeing("Recipe2.bk1", 1, 3, "DiskInfo.bk1", 8)},
            // Record 4, the count "8", at byte 47: the copy is whole.
            {"its count made larger", [&] { spoil("DiskInfo.bk1", onDisk("DiskInfo.bk1").replace(47, 1, "9")); },
             Disagreeing("Recipe2.bk1", 1, 8, "DiskInfo.bk1", 9)},
            // Longer than an older one can be: a current one, cut before its format mark.
            {"a current information file cut",
             [&] {
                 // A current information file cut at 91 bytes, longer than an old one can be.
                 spoil("DiskInfo.bk1", EncodeDiskInfo({"Recipe", "1", "1", "8", "8", "T1"}).substr(0, 91));
             },
             "The information file DiskInfo.bk1 on Backup Disk #1 is cut short: it ends part way through the "
             "records a backup writes in it, so it is damaged!",
             false},
            {"its information file cut inside its fifth record",
             [&] { spoil("DiskInfo.bk1", onDisk("DiskInfo.bk1").substr(0, 4 * OldDiskInfoRecordLength + 10)); },
             "The information file DiskInfo.bk1 on Backup Disk #1 is cut short: it ends part way through the "
             "records a backup writes in it, so it is damaged!",
             false},
            {"an index file missing", [&] { fs::remove(diskFolder(1) / "Dessnfil.db1"); },
             "Dessnfil.db1 is missing from Backup Disk #1!"},
            {"an index file a folder", [&] { folderInPlace("Dessnfil.db1"); },
             "Unable to read Dessnfil.db1 on Backup Disk #1: a folder, not a file, is in its place!"},
        });
}

TEST_F(DamagedBackupRestoreTest, AYearCopyTheYearReaderWouldCallDamagedIsRefused) {
    // A year of a day record for each key, padded to the full file size as the planner keeps it.
    std::string year;
    for (long k = 1; k <= menu_planner::LastDayKey; ++k) year += testing::DayBytes(k);
    year.resize(menu_planner::FullYearFileBytes);
    writeFile(" 2004.Mnu", year);
    const std::string damagedRecord =
        " cannot be restored: a record of it holds what Pantrivo never writes there, so it is damaged!";
    // Three backups of the year, kept as sets of one, two and three disks.
    backUp(34, 2004);
    // Disk 1 takes 216 days and part of the 217th, disk 2 the other 215.
    backUp(34, 2004, 216 * menu_planner::DayRecordLength + 50);
    // Three disks of 150, 150 and 131 days.
    backUp(34, 2004, 150 * menu_planner::DayRecordLength + 50, 3);
    restoreEach(
        35, 2004, [&] { writeFile(" 2004.Mnu", year.substr(0, 40 * menu_planner::DayRecordLength)); },
        "the Menu Planner file is unchanged.",
        withInformationFileRows(
            "Disk2004.Mbk",
            {
                {"whole", {}, ""},
                {"random bytes of its length", [&] { spoil(" 2004.Mb1", RandomBytes(onDisk(" 2004.Mb1").size(), 4)); },
                 " 2004.Mb1 on Backup Disk #1" + damagedRecord},
                {"a long line in front",
                 [&] { spoil(" 2004.Mb1", std::string(300000, 'x') + "\r\n" + onDisk(" 2004.Mb1")); },
                 Disagreeing(" 2004.Mb1", 1, 859, "Disk2004.Mbk", 431)},
                {"cut", [&] { spoil(" 2004.Mb1", onDisk(" 2004.Mb1").substr(0, 100000)); },
                 Disagreeing(" 2004.Mb1", 1, 142, "Disk2004.Mbk", 431)},
                // Record 4, the first day not on the disk, " 217" of two disks at byte 92, " 301"
                // on disk 2 of three: the copies are whole.
                {"disk 1's first day not on it made later",
                 [&] { spoil("Disk2004.Mbk", onDisk("Disk2004.Mbk").replace(94, 1, "9")); },
                 Disagreeing(" 2004.Mb1", 1, 216, "Disk2004.Mbk", 296), true, 2, false, NoLaterDisk},
                {"disk 2 of three saying the year ends on it",
                 [&] { spoil("Disk2004.Mbk", onDisk("Disk2004.Mbk", 2).replace(93, 3, "432"), 2); },
                 Disagreeing(" 2004.Mb1", 2, 150, "Disk2004.Mbk", 281), true, 3, false, 1},
                {"its information file cut", [&] { spoil("Disk2004.Mbk", onDisk("Disk2004.Mbk").substr(0, 91)); },
                 "The information file Disk2004.Mbk on Backup Disk #1 is cut short: it ends part way through the "
                 "records a backup writes in it, so it is damaged!",
                 false},
                {"its next disk impossible", [&] { spoil("Disk2004.Mbk", onDisk("Disk2004.Mbk").replace(62, 1, "7")); },
                 "The information file Disk2004.Mbk on Backup Disk #1 is damaged: its third record holds what a backup "
                 "never writes there!",
                 false},
                {"random bytes in disk 2's copy",
                 [&] { spoil(" 2004.Mb1", RandomBytes(onDisk(" 2004.Mb1", 2).size(), 8), 2); },
                 " 2004.Mb1 on Backup Disk #2" + damagedRecord, true, 2},
                // Record 216 of 216 on disk 1: the last of its part of the year.
                {"random bytes in the last record of disk 1's copy",
                 [&] {
                     const long L = menu_planner::DayRecordLength;
                     // The 216th record starts at 215 record lengths.
                     spoil(" 2004.Mb1", onDisk(" 2004.Mb1").replace(215 * L, L, RandomBytes(L, 10)));
                 },
                 " 2004.Mb1 on Backup Disk #1" + damagedRecord, true, 2},
                {"disk 2's copy missing", [&] { fs::remove(diskFolder(2) / " 2004.Mb1"); },
                 " 2004.Mb1 is missing from Backup Disk #2!", true, 2},
                {"disk 2 of three saying it is the last",
                 [&] { spoil("Disk2004.Mbk", onDisk("Disk2004.Mbk", 2).replace(62, 1, "2"), 2); },
                 "The information file Disk2004.Mbk on Backup Disk #2 is damaged: its third record says it is the last "
                 "disk, but its fourth says the year goes on past it!",
                 true, 3, false, 1},
                {"disk 3's information file a folder", [&] { folderInPlace("Disk2004.Mbk", 3); },
                 "The information file Disk2004.Mbk on Backup Disk #3 cannot be read: a folder, not a file, is in its "
                 "place!",
                 true, 3},
                // Record 2, "2", at byte 32.
                {"disk 2's number changed",
                 [&] { spoil("Disk2004.Mbk", onDisk("Disk2004.Mbk", 2).replace(32, 1, "x"), 2); },
                 "The information file Disk2004.Mbk on Backup Disk #2 is damaged: its second record holds what a "
                 "backup "
                 "never writes there!",
                 true, 2},
                {"disk 2's information file cut",
                 [&] { spoil("Disk2004.Mbk", onDisk("Disk2004.Mbk", 2).substr(0, 179), 2); },
                 "The information file Disk2004.Mbk on Backup Disk #2 is cut short: it ends part way through the "
                 "records a backup writes in it, so it is damaged!",
                 true, 2},
                {"disk 2 without its set mark", [&] { fs::remove(diskFolder(2) / "DiskSet2004.Mbk"); },
                 "The set mark DiskSet2004.Mbk is missing from this Backup Disk #2, so it cannot be told to be of the "
                 "same backup as Backup Disk #1!",
                 true, 2, true},
                {"disk 2's set mark a folder", [&] { folderInPlace("DiskSet2004.Mbk", 2); },
                 "The set mark DiskSet2004.Mbk on this Backup Disk #2 cannot be read: a folder, not a file, is in its "
                 "place, so it cannot be told to be of the same backup as Backup Disk #1!",
                 true, 2, true},
            }));
}

// Each kind's set as the program keeps it: the table as the window saves
// it, the default files as they come with the program, which hold a title
// for each row and an amount for each amount row; one without its last
// line has lost it. A copy that cannot be read, or a later one missing, is
// named with why (one without the first copy is no set: asked again).
TEST_F(DamagedBackupRestoreTest, AStorageCopyTheTableReaderWouldCallDamagedIsRefused) {
    using food_storage::StorageKind;
    // The folder of the default files that come with the program, given by the build.
    const fs::path shipped = PANTRIVO_STORAGE_DEFAULTS;
    // Cuts the file at the opening quote of its last line: the search starts before the closing
    // quote and line end, so the whole last line goes.
    const auto lastLineGone = [this](const std::string& name) {
        return [this, name] {
            const std::string all = onDisk(name);
            spoil(name, all.substr(0, all.rfind('"', all.size() - 4)));
        };
    };
    const std::string fewer =
        " on the Backup Disk cannot be restored: it has fewer lines than such a file holds, so "
        "it is damaged!";
    const struct {
        StorageKind kind;
        int code;
    } kinds[] = {{StorageKind::Basic, 14}, {StorageKind::Emergency, 16}, {StorageKind::Additional, 18}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.code);
        // The kind's files, each with its name in the program folder and on the disk.
        const auto set = StorageSet(kind.kind);
        const auto names = food_storage::FileNamesOf(kind.kind);
        for (const auto& file : set) {
            // The default files are written as they come with the program, the others with content
            // of the test's own.
            if (file.programName == names.defaultTitles || file.programName == names.defaultAmounts)
                writeFile(file.programName, basic::testing::ReadBytes(shipped / file.programName));
            else writeFile(file.programName, testing::StorageFileBytes(kind.kind, file.programName, "backed up"));
        }
        // The disk's copy name of a program file of the set.
        const auto copyOf = [&set](std::string_view programName) {
            return std::find_if(set.begin(), set.end(), [&](const auto& f) { return f.programName == programName; })
                ->copyName;
        };
        const std::string table = copyOf(names.table);
        const std::string titles = copyOf(names.defaultTitles);
        const std::string amounts = copyOf(names.defaultAmounts);
        const std::string aFolder = " on the Backup Disk: a folder, not a file, is in its place!";
        // Cases every kind shares.
        std::vector<Spoilt> cases{
            {"whole", {}, ""},
            {"the default titles without their last line", lastLineGone(titles), titles + fewer},
            {"the default amounts without their last line", lastLineGone(amounts), amounts + fewer},
            {"the table a folder", [&] { folderInPlace(table); }, "Unable to read " + table + aFolder},
            {"the default titles a folder", [&] { folderInPlace(titles); }, "Unable to read " + titles + aFolder},
            {"the default amounts a folder", [&] { folderInPlace(amounts); }, "Unable to read " + amounts + aFolder},
            {"the default amounts missing", [&] { fs::remove(diskFolder(1) / amounts); },
             amounts + " is missing from the Backup Disk!"},
        };
        // Cases only the basic kind has.
        if (kind.kind == StorageKind::Basic) {
            const std::string refused = table + " on the Backup Disk cannot be restored: ";
            cases.insert(
                cases.end(),
                {
                    {"random bytes of its length", [&] { spoil(table, RandomBytes(onDisk(table).size(), 5)); },
                     refused + "part of it is null bytes, which no such file holds, so it is damaged!"},
                    {"longer", [&] { spoil(table, onDisk(table) + "\"one more\"\r\n"); },
                     refused + "it is larger than any such file can be, so it is damaged!"},
                    {"cut", [&] { spoil(table, onDisk(table).substr(0, 1000)); },
                     refused + "its last line is cut off, so it is damaged!"},
                    {"its last line gone, 479 left", lastLineGone(table), table + fewer},
                    {"the number in family of two lines",
                     [&] { spoil("FdsB2.Fds", onDisk("FdsB2.Fds") + "\"3\"\r\n"); },
                     "FdsB2.Fds on the Backup Disk cannot be restored: it is larger than any such file can be, so it "
                     "is damaged!"},
                    {"an over-long item",
                     [&] { spoil("FdsB3.Fds", "\"" + std::string(300, 'w') + "\"\r\n" + onDisk("FdsB3.Fds")); },
                     "FdsB3.Fds on the Backup Disk cannot be restored: an item of it is longer than any Pantrivo "
                     "writes, so it is damaged!"},
                });
        }
        backUp(kind.code, 0);
        // Each kind's restore code is one above its backup code.
        restoreEach(
            kind.code + 1, 0,
            [&] { writeFile(set[0].programName, testing::StorageFileBytes(kind.kind, set[0].programName, "since")); },
            "the Food Storage files are unchanged.", cases);
    }
}

TEST_F(BackupWindowTest, AStorageRestoreIntoAFullProgramDiskSaysSoOnceAndRestoresNothing) {
    for (const char* name : {"EmerE1", "EmerE3", "EmerE4"}) {
        // The program's file and a backup copy on the stick for each of the three emergency files.
        writeFile(std::string(name) + ".Fil", "\"as it is\"\r\n");
        basic::testing::WriteBytes(stick / "backups" / (std::string(name) + ".EmE"), std::string(200, 'n'));
    }
    open(17, 99, [&](Backup1& w) {
        chooseBackupFolder(w);
        desktop.dialogs.expectMessage("Delete Files", Yes);
        desktop.dialogs.expectMessage("Disk Error");
        {
            // A limit of 64 bytes while the action runs, so writing the first file in the program
            // folder fails.
            const basic::testing::FileSizeLimit full(64);
            runtime().userClick(*w.SSCommand2);
        }
        EXPECT_EQ(lastMessage().text,
                  "Unable to write EmerE1.Fil in Pantrivo Program: the disk is full!\r"
                  "Make room on the disk, then try again.\r"
                  "Nothing was restored: the Food Storage files are unchanged.");
        EXPECT_EQ(w.SSPanel2->Caption(), "Nothing Restored");
        runtime().userClick(*w.SSCommand1);
    });
    // The program's file is left as it was.
    EXPECT_EQ(bytesOf("EmerE1.Fil"), "\"as it is\"\r\n");
}

TEST_F(BackupWindowTest, FilesThatCannotBeBackedUpAreNamedBeforeTheQuestionAndNeverCalledComplete) {
    // A menu planner year without its file; basic food storage never saved.
    for (const int code : {34, 14}) {
        SCOPED_TRACE(code);
        open(
            code, 0,
            [&](Backup1& w) {
                chooseBackupFolder(w);
                desktop.dialogs.expectMessage("Disk Error");
                runtime().userClick(*w.SSCommand2);
                EXPECT_EQ(lastMessage().icon, platform::MsgIcon::Critical);
                EXPECT_EQ(w.SSPanel2->Caption(), "Backup Failed");
                runtime().userClick(*w.SSCommand1);
            },
            2004);
    }
    // The delete question was never asked.
    EXPECT_EQ(desktop.dialogs.messageCount("Delete Files"), 0);
    // Nothing was written at the target.
    EXPECT_TRUE(fs::is_empty(stick / "backups"));
}

TEST_F(BackupWindowTest, ATargetGoneAfterItWasChosenAsksAgainOrTerminates) {
    testing::MakeCookbook(folder.path(), 1, 5, 5);
    // Cancel and OK at the error end differently.
    for (const int answer : {Cancel, OK}) {
        fs::create_directories(stick / "backups");
        open(0, 0, [&](Backup1& w) {
            chooseBackupFolder(w);
            fs::remove_all(stick / "backups");  // the disk taken out
            desktop.dialogs.expectMessage("Delete Files", Yes);
            desktop.dialogs.expectMessage("Disk Error", answer);
            runtime().userClick(*w.SSCommand2);
            EXPECT_EQ(lastMessage().text,
                      "Unable to access Disk or Disk is Full!\rMake sure Disk is in Drive and Not Write Protected!");
            if (answer == Cancel) {
                // Cancel ends the backup and keeps the choice.
                EXPECT_EQ(w.SSPanel2->Caption(), "Backup Terminated by User");
                EXPECT_TRUE(w.SSCommand2->Enabled()) << "the choice stands: the disk may be put back";
                EXPECT_TRUE(w.mOM->Enabled());
            } else {
                EXPECT_FALSE(w.SSPanel2->Visible()) << "no outcome: the user chooses again";
                // OK takes the window back to the program's drive, so the user chooses a folder
                // again.
                EXPECT_EQ(w.Drive1->Drive(), "C:");
                EXPECT_FALSE(w.SSCommand2->Enabled()) << "the program's folder is chosen";
                EXPECT_FALSE(w.mOM->Enabled());
            }
            runtime().userClick(*w.SSCommand1);
        });
    }
}

TEST_F(BackupWindowTest, ExitItsMenuItemAndTheCloseBoxAllEndTheHandOver) {
    // Every way out of the window, one per case.
    const std::function<void(Backup1&)> endings[] = {
        [&](Backup1& w) { runtime().userClick(*w.SSCommand1); },
        [&](Backup1& w) { runtime().userMenu(*w.mOE); },
        [&](Backup1& w) { EXPECT_TRUE(runtime().userClose(w)); },
        [&](Backup1& w) { EXPECT_TRUE(runtime().userKeyDown(w, ui::keys::Escape, 0)); },
        [&](Backup1& w) {
            // The right button over the strip pops up the Options menu.
            desktop.windows.expectPopupChoice("mOE");
            // The right button released over the strip pops up the menu, where the exit item is
            // chosen.
            runtime().userMouseUp(w, w.Label3, ui::mouse::Right, 0, 10, 10);
        },
    };
    for (const auto& end : endings) {
        open(17, 99, [&](Backup1& w) {
            // The keyboard starts on the drive list.
            EXPECT_EQ(runtime().focusedControl(), w.Drive1) << "the keyboard starts on the drives";
            chooseBackupFolder(w);
            end(w);
            // The window is unloaded, not hidden.
            EXPECT_FALSE(w.isLoaded());
        });
        // Every way out clears the hand-over.
        EXPECT_EQ(app().vars.BackupFamily, 0);
        EXPECT_EQ(app().vars.RestoreMode, 0);
    }
    // Each opening starts afresh from the hand-over.
    open(0, 0, [&](Backup1& w) {
        // Cookbook 1, since this test never sets the cookbook number.
        EXPECT_EQ(w.Caption(), "Backup Recipes from Cookbook #1");
        EXPECT_FALSE(w.SSCommand2->Enabled());
        runtime().userClick(*w.SSCommand1);
    });
}

TEST_F(BackupWindowTest, FullScreenSizeAndPlaceFollowTheStartWindow) {
    const shell::Startfrm& s = start();
    open(14, 0, [&](Backup1& w) {
        // Height and width are fixed fractions of the start window's.
        EXPECT_EQ(w.Height(), static_cast<int>(std::lround(s.Height() * 0.712)));
        EXPECT_EQ(w.Width(), static_cast<int>(std::lround(s.Width() * 0.6)));
        // Centred on the start window's remembered size, then moved 415 lower.
        EXPECT_EQ(w.Left(), static_cast<int>(std::lround(s.Left() + app().vars.StartWidth / 2.0 - w.Width() / 2.0)));
        EXPECT_EQ(w.Top(),
                  static_cast<int>(std::lround(s.Top() + app().vars.StartHeight / 2.0 - w.Height() / 2.0 + 415)));
        // The picture keeps fixed margins inside the window.
        EXPECT_EQ(w.Image1->Left(), 60);
        EXPECT_EQ(w.Image1->Width(), w.Width() - 215);
        EXPECT_EQ(w.Image1->Height(), w.Height() - 815);
        // The window resizes with the screen.
        EXPECT_TRUE(w.elasticResize());
        runtime().userClick(*w.SSCommand1);
    });
}

// The windows that open the backup window name its families by the shell's
// codes; each must be the family, and the direction, this window takes it for.
TEST(BackupHandOverTest, TheOpenersCodesAreTheFamiliesTheWindowWorksOn) {
    namespace code = shell::backup_family;
    const struct {
        std::int16_t code;
        FamilyKind kind;
        bool restores;
    } cases[] = {
        {code::CookbookBackup, FamilyKind::Cookbook, false},
        {code::CookbookRestore, FamilyKind::Cookbook, true},
        {code::BasicStorageBackup, FamilyKind::BasicStorage, false},
        {code::BasicStorageRestore, FamilyKind::BasicStorage, true},
        {code::EmergencyStorageBackup, FamilyKind::EmergencyStorage, false},
        {code::EmergencyStorageRestore, FamilyKind::EmergencyStorage, true},
        {code::AdditionalStorageBackup, FamilyKind::AdditionalStorage, false},
        {code::AdditionalStorageRestore, FamilyKind::AdditionalStorage, true},
        {code::MenuYearBackup, FamilyKind::MenuYear, false},
        {code::MenuYearRestore, FamilyKind::MenuYear, true},
    };
    for (const auto& c : cases) {
        // Cookbook 3 and year 2004 stand in for the opener's cookbook and year.
        const Family family = FamilyOf(c.code, 3, 2004);
        EXPECT_EQ(family.kind, c.kind) << c.code;
        EXPECT_EQ(family.restores, c.restores) << c.code;
        // The shell's own test of a code's direction agrees with the window's family.
        EXPECT_EQ(code::Restores(c.code), c.restores) << c.code;
    }
}

}  // namespace
}  // namespace backup
