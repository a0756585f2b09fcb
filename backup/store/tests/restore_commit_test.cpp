// The replace step of a restore: killed at every durable step, or with a
// move that fails, the program folder ends with the whole old set or the
// whole new one, byte for byte, and no staging folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "backup/store/cookbook_backup.h"
#include "backup/store/restore_commit.h"
#include "backup/store/set_mark.h"
#include "backup/store/storage_backup.h"
#include "backup/store/target_folder.h"
#include "backup/store/tests/backup_test_disks.h"
#include "backup/store/year_backup.h"
#include "menu_planner/store/year_menu_file.h"
#include "platform/testing/kill_points.h"
#include "platform/testing/test_folder.h"
#include "recipes/store/recipe_index_entry.h"
#include "recipes/store/recipe_record.h"
#include "recipes/store/record_journal.h"

namespace backup {
namespace {

namespace fs = std::filesystem;
using basic::testing::ReadBytes;
using basic::testing::WriteBytes;
using testing::ScriptedUser;
using Files = std::map<std::string, std::string>;
using Backup = std::function<void(BackupUser& user)>;
using Restore = std::function<void(const basic::ProgramFolder& into, BackupUser& user)>;

// Every entry of the folder; a folder shows as "<folder>".
Files Snapshot(const fs::path& dir) {
    Files files;
    for (const auto& entry : fs::directory_iterator(dir))
        files[entry.path().filename().string()] = entry.is_directory() ? "<folder>" : ReadBytes(entry.path());
    return files;
}

// The names of the files in which two snapshots differ, for a failure's message.
std::string Differing(const Files& a, const Files& b) {
    std::string names;
    for (const auto& [name, bytes] : a)
        if (!b.contains(name) || b.at(name) != bytes) names += " '" + name + "'";
    for (const auto& [name, bytes] : b)
        if (!a.contains(name)) names += " '" + name + "'";
    return names;
}

void Reset(const fs::path& dir, const Files& files) {
    for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
    for (const auto& [name, bytes] : files) WriteBytes(dir / name, bytes);
}

// The program folder's file layer with renames that fail: the failAt-th
// alone, or it and every later one.
struct FailingRenames final : DiskFiles {
    int failAt = 0;
    bool failLater = false;
    int renames = 0;
    std::unique_ptr<DiskWriter> Open(const fs::path& file, bool empty) override { return RealDisk().Open(file, empty); }
    bool Remove(const fs::path& file) override { return RealDisk().Remove(file); }
    bool Rename(const fs::path& from, const fs::path& to) override {
        ++renames;
        if (renames == failAt || (failLater && renames > failAt)) return false;
        return RealDisk().Rename(from, to);
    }
};

// A year of 301,682 bytes whose days each hold their number and the mark.
std::string YearBytes(char mark) {
    std::string bytes;
    for (long k = 1; k <= menu_planner::LastDayKey; ++k) {
        std::string day = testing::DayBytes(k);
        if (day[0] != '\0') day[10] = mark;
        bytes += day;
    }
    bytes.resize(static_cast<std::size_t>(menu_planner::FullYearFileBytes));
    return bytes;
}

// Agrees to replace the program's files, and puts each disk asked for
// ("... Backup Disk #2") into the drive once; asked for it again, or for a
// blank disk, gives up.
struct DiskSwappingUser final : BackupUser {
    explicit DiskSwappingUser(testing::Drive& drive) : drive(drive) {}
    Answer Ask(const Prompt& prompt) override {
        if (prompt.buttons == Buttons::YesNoCancel) return Answer::Yes;
        if (prompt.buttons != Buttons::OkCancel) return Answer::Ok;
        const auto at = prompt.text.find("Disk #");
        if (at == std::string::npos) return Answer::Cancel;
        const int disk = std::atoi(prompt.text.c_str() + at + 6);
        if (disk < 2 || !inserted.insert(disk).second) return Answer::Cancel;
        drive.Insert(disk);
        return Answer::Ok;
    }
    testing::Drive& drive;
    std::set<int> inserted;
};

// Agrees to replace the program's files and cancels every prompt for a disk.
struct CancellingUser final : BackupUser {
    Answer Ask(const Prompt& prompt) override {
        if (prompt.buttons == Buttons::YesNoCancel) return Answer::Yes;
        return prompt.buttons == Buttons::OkCancel ? Answer::Cancel : Answer::Ok;
    }
};

class RestoreCommitTest : public testing::BackupFixture {
protected:
    // A cookbook 2 of 30 records on the drive, and an older one of 8 with a
    // journal of an unfinished change in the program folder. newSet is the
    // folder after a restore, oldSet before it.
    void MakeCookbookSets() {
        testing::MakeCookbook(program, 2, 30, 30);
        ScriptedUser backer(&drive, {});
        ASSERT_EQ(BackupCookbook(folder, 2, drive.path(), backer, disk).result, Result::Completed);
        testing::MakeCookbook(program, 2, 5, 8);
        WriteBytes(recipes::JournalPathFor(program / "Recipe2.db2"), "an unfinished change of the old file");
        WriteBytes(program / "GColor4.Fil", "not of the cookbook");
        oldSet = Snapshot(program);
        ScriptedUser user(&drive, {{Answer::Yes}});
        ASSERT_EQ(RestoreCookbook(folder, 2, drive.path(), user).result, Result::Completed);
        newSet = Snapshot(program);
        ASSERT_NE(newSet, oldSet);
        Reset(program, oldSet);
    }
    void MakeStorageSets() {
        for (const auto& file : StorageSet(food_storage::StorageKind::Basic)) {
            WriteBytes(drive.path() / file.copyName,
                       testing::StorageFileBytes(food_storage::StorageKind::Basic, file.programName, "new"));
            WriteBytes(program / file.programName, "old " + file.programName);
        }
        WriteBytes(program / "EmerE1.Fil", "another kind");
        oldSet = Snapshot(program);
        ScriptedUser user(&drive, {{Answer::Yes}});
        ASSERT_EQ(RestoreStorage(folder, food_storage::StorageKind::Basic, drive.path(), user).result,
                  Result::Completed);
        newSet = Snapshot(program);
        Reset(program, oldSet);
    }

    // A year backed up, then planned further: the restore brings back the
    // year as it was backed up.
    void MakeYearSets() {
        WriteBytes(program / " 2004.Mnu", YearBytes('b'));
        ScriptedUser backer(&drive, {});
        ASSERT_EQ(BackupYear(folder, 2004, drive.path(), backer, disk).result, Result::Completed);
        WriteBytes(program / " 2004.Mnu", YearBytes('c'));
        WriteBytes(program / " 2005.Mnu", "another year");
        oldSet = Snapshot(program);
        ScriptedUser user(&drive, {{Answer::Yes}});
        ASSERT_EQ(RestoreYear(folder, 2004, drive.path(), user).result, Result::Completed);
        newSet = Snapshot(program);
        ASSERT_NE(newSet, oldSet);
        Reset(program, oldSet);
    }

    // Runs the restore in a child killed at each durable step in turn, and
    // settles after each kill as the next start would.
    void KillAtEveryStep(const std::function<void()>& restore) {
        int oldAfterKill = 0;
        int finishedAfterKill = 0;
        bool finished = false;
        for (int stopAt = 1; stopAt < 1000 && !finished; ++stopAt) {
            Reset(program, oldSet);
            finished = basic::testing::RunUntilKilled(restore, stopAt);
            const Settled settled = FinishInterruptedRestore(folder);
            const Files now = Snapshot(program);
            EXPECT_TRUE(now == oldSet || now == newSet) << "after step " << stopAt;
            if (finished) break;
            oldAfterKill += now == oldSet;
            finishedAfterKill += settled == Settled::Finished && now == newSet;
        }
        EXPECT_TRUE(finished);
        EXPECT_GT(oldAfterKill, 0);
        EXPECT_GT(finishedAfterKill, 2);  // kills between the moves, finished at the next start
    }

    // Disks 1 and 2, whichever is in the drive: a child that swapped them
    // leaves the drive object of this process as it was.
    std::vector<Files> Disks() const {
        if (fs::exists(drive.DiskFolder(1))) return {Snapshot(drive.DiskFolder(1)), Snapshot(drive.path())};
        return {Snapshot(drive.path()), fs::exists(drive.DiskFolder(2)) ? Snapshot(drive.DiskFolder(2)) : Files{}};
    }
    // Puts them back with disk 1 in the drive.
    void ResetDisks(const std::vector<Files>& disks) {
        drive.Insert(1);
        for (const fs::path& dir : {drive.path(), drive.DiskFolder(1), drive.DiskFolder(2)}) fs::remove_all(dir);
        fs::create_directories(drive.path());
        fs::create_directories(drive.DiskFolder(2));
        Reset(drive.path(), disks[0]);
        Reset(drive.DiskFolder(2), disks[1]);
    }
    Files RestoreInto(const basic::ProgramFolder& into, const Restore& restore) {
        Reset(into.dir(), oldSet);
        DiskSwappingUser user(drive);
        restore(into, user);
        return Snapshot(into.dir());
    }

    // Runs a backup from the program folder onto the disks in a child killed
    // at each durable step in turn, over disks holding a complete earlier
    // backup of other content. After each kill the program folder is as it
    // was, and a restore from the disks into another folder either gives
    // exactly the set the backup was writing or refuses and changes nothing:
    // a set is restorable only once its last record was written and read back.
    void KillBackupAtEveryStep(const Backup& backup, const Restore& restore) {
        const Files source = Snapshot(program);
        const std::vector<Files> earlier = Disks();
        ASSERT_NE(earlier[0], Files{});
        fs::create_directories(root / "other");
        const basic::ProgramFolder into(root / "other");
        {
            DiskSwappingUser user(drive);
            backup(user);
        }
        ResetDisks(Disks());
        const Files restored = RestoreInto(into, restore);
        ASSERT_NE(restored, oldSet);

        int firstRestorable = 0;
        int refused = 0;
        int stopAt = 1;
        bool finished = false;
        for (; stopAt < 2000 && !finished; ++stopAt) {
            ResetDisks(earlier);
            finished = basic::testing::RunUntilKilled(
                [&] {
                    DiskSwappingUser user(drive);
                    backup(user);
                },
                stopAt);
            EXPECT_TRUE(Snapshot(program) == source) << "after step " << stopAt;
            ResetDisks(Disks());
            const Files now = RestoreInto(into, restore);
            if (now == restored) {
                if (firstRestorable == 0) firstRestorable = stopAt;
            } else {
                EXPECT_TRUE(now == oldSet) << "after step " << stopAt << ":" << Differing(now, oldSet)
                                           << "; from the whole set:" << Differing(now, restored);
                EXPECT_EQ(firstRestorable, 0)
                    << "refused after step " << stopAt << " though whole after " << firstRestorable;
                ++refused;
            }
        }
        const int steps = stopAt - 1;
        EXPECT_TRUE(finished);
        EXPECT_GT(refused, 3);
        ASSERT_GT(firstRestorable, 0);
        // Only the last disk information file's counts and the syncs after them.
        EXPECT_GE(firstRestorable, steps - 3) << steps << " steps";
    }

    // A backup killed over an earlier set on the same disks.
    struct KilledBackup {
        const char* name;
        std::uintmax_t firstDisk;  // what disk 1 takes (0: all)
        std::function<void()> makeEarlier;
        std::function<void()> makeSource;
        const Backup& backup;
        const Restore& restore;
    };

    // Each case's earlier set backed up, then its source killed at every step of its backup.
    void KillEachBackupOverEarlierSet(std::initializer_list<KilledBackup> cases) {
        for (const KilledBackup& c : cases) {
            SCOPED_TRACE(c.name);
            KillBackupOverEarlierSet(c);
        }
    }

    void KillBackupOverEarlierSet(const KilledBackup& c) {
        MakeEarlierSetAndSource(c);
        KillBackupAtEveryStep(c.backup, c.restore);
    }

    // The case's earlier set on the disks, its source in the program folder.
    void MakeEarlierSetAndSource(const KilledBackup& c) {
        fs::remove_all(root / "other");
        Reset(program, {});
        // The earlier set fills disk 1 as the new one will: a year's backup
        // writes its information file before it removes the old copy.
        drive.Limit(1, c.firstDisk == 0 ? UINTMAX_MAX : c.firstDisk);
        ResetDisks({{}, {}});
        c.makeEarlier();
        {
            DiskSwappingUser user(drive);
            c.backup(user);
        }
        drive.Insert(1);
        // The folder a restore goes into: its own older content.
        oldSet = {{"Recipe2.db2", "a data file of before"}, {" 2004.Mnu", "a year of before"}, {"GColor4.Fil", "kept"}};
        c.makeSource();
    }

    // Runs a backup that the user cancels at the prompt for its second disk
    // in a child killed at each durable step in turn, over disks holding an
    // earlier set. After each kill, and after the cancel, the program folder
    // is as it was and a restore from the disks refuses and changes nothing;
    // once cancelled, disk 1 holds nothing of either set and disk 2 was never
    // touched.
    void KillCancelledBackupAtEveryStep(const KilledBackup& c) {
        MakeEarlierSetAndSource(c);
        const Files source = Snapshot(program);
        const std::vector<Files> earlier = Disks();
        ASSERT_NE(earlier[1], Files{}) << "the earlier set spans two disks";
        fs::create_directories(root / "other");
        const basic::ProgramFolder into(root / "other");
        bool finished = false;
        for (int stopAt = 1; stopAt < 2000 && !finished; ++stopAt) {
            ResetDisks(earlier);
            finished = basic::testing::RunUntilKilled(
                [&] {
                    CancellingUser user;
                    c.backup(user);
                },
                stopAt);
            EXPECT_TRUE(Snapshot(program) == source) << "after step " << stopAt;
            const std::vector<Files> left = Disks();
            if (finished) {
                EXPECT_TRUE(left[0].empty()) << "disk 1 keeps" << Differing(left[0], Files{});
                EXPECT_TRUE(left[1] == earlier[1]) << "disk 2 changed:" << Differing(left[1], earlier[1]);
            }
            ResetDisks(left);
            const Files now = RestoreInto(into, c.restore);
            EXPECT_TRUE(now == oldSet) << "after step " << stopAt << ":" << Differing(now, oldSet);
        }
        EXPECT_TRUE(finished);
    }

    void NewCookbook() { testing::MakeCookbook(program, 2, 40, 40); }
    // Disk 1 of a two-disk set: the information file, the mark, the index
    // files of the new cookbook and 20 records; half a year.
    static constexpr std::uintmax_t CookbookFirstDisk =
        180 + SetMarkBytes + 41 * recipes::IndexRecordLength + 20 * recipes::RecipeRecordLength;
    static constexpr std::uintmax_t YearFirstDisk = 180 + SetMarkBytes + 215 * menu_planner::DayRecordLength + 9;

    const Backup cookbookBackup = [this](BackupUser& user) {
        static_cast<void>(BackupCookbook(folder, 2, drive.path(), user, disk));
    };
    const Restore cookbookRestore = [this](const basic::ProgramFolder& into, BackupUser& user) {
        static_cast<void>(RestoreCookbook(into, 2, drive.path(), user));
    };
    const Backup yearBackup = [this](BackupUser& user) {
        static_cast<void>(BackupYear(folder, 2004, drive.path(), user, disk));
    };
    const Restore yearRestore = [this](const basic::ProgramFolder& into, BackupUser& user) {
        static_cast<void>(RestoreYear(into, 2004, drive.path(), user));
    };

    Files oldSet;
    Files newSet;
};

TEST_F(RestoreCommitTest, ACookbookRestoreKilledAtAnyStepIsSettledToTheWholeOldOrNewCookbook) {
    MakeCookbookSets();
    KillAtEveryStep([&] {
        ScriptedUser user(&drive, {{Answer::Yes}});
        static_cast<void>(RestoreCookbook(folder, 2, drive.path(), user));
    });
}

TEST_F(RestoreCommitTest, AStorageRestoreKilledAtAnyStepIsSettledToTheWholeOldOrNewTable) {
    MakeStorageSets();
    KillAtEveryStep([&] {
        ScriptedUser user(&drive, {{Answer::Yes}});
        static_cast<void>(RestoreStorage(folder, food_storage::StorageKind::Basic, drive.path(), user));
    });
}

TEST_F(RestoreCommitTest, AYearRestoreKilledAtAnyStepIsSettledToTheWholeOldOrNewYear) {
    MakeYearSets();
    KillAtEveryStep([&] {
        ScriptedUser user(&drive, {{Answer::Yes}});
        static_cast<void>(RestoreYear(folder, 2004, drive.path(), user));
    });
}

TEST_F(RestoreCommitTest, ABackupKilledAtAnyStepLeavesTheProgramAloneAndNoDiskThatPassesForWhole) {
    KillEachBackupOverEarlierSet({
        {"cookbook on one disk", 0, [&] { testing::MakeCookbook(program, 2, 6, 6); }, [&] { NewCookbook(); },
         cookbookBackup, cookbookRestore},
        {"cookbook on two disks over one", CookbookFirstDisk, [&] { testing::MakeCookbook(program, 2, 6, 6); },
         [&] { NewCookbook(); }, cookbookBackup, cookbookRestore},
        {"cookbook on two disks over a set of fewer records", CookbookFirstDisk,
         [&] { testing::MakeCookbook(program, 2, 38, 38); }, [&] { NewCookbook(); }, cookbookBackup, cookbookRestore},
        {"year on one disk", 0, [&] { WriteBytes(program / " 2004.Mnu", YearBytes('e')); },
         [&] { WriteBytes(program / " 2004.Mnu", YearBytes('n')); }, yearBackup, yearRestore},
    });
}

// Disk 1 of a new set finished, disk 2 not yet begun: the earlier set's disk 2
// of the same length would pass for its second disk by the information files
// alone (the total and the split line up); its set mark tells it apart, and
// no mix of the two sets is restored.
TEST_F(RestoreCommitTest, AKilledTwoDiskBackupIsNotContinuedByTheEarlierSetsSecondDisk) {
    KillEachBackupOverEarlierSet({
        {"cookbook", CookbookFirstDisk,
         [&] {
             NewCookbook();
             WriteBytes(program / "Recipe2.db2", std::string(40 * recipes::RecipeRecordLength, 'e'));
         },
         [&] { NewCookbook(); }, cookbookBackup, cookbookRestore},
        {"year", YearFirstDisk, [&] { WriteBytes(program / " 2004.Mnu", YearBytes('e')); },
         [&] { WriteBytes(program / " 2004.Mnu", YearBytes('n')); }, yearBackup, yearRestore},
    });
}

TEST_F(RestoreCommitTest, ACancelledBackupKilledAtAnyStepLeavesTheProgramAloneAndItsFirstDiskEmpty) {
    const KilledBackup cases[] = {
        {"cookbook", CookbookFirstDisk, [&] { NewCookbook(); }, [&] { testing::MakeCookbook(program, 2, 38, 38); },
         cookbookBackup, cookbookRestore},
        {"year", YearFirstDisk, [&] { WriteBytes(program / " 2004.Mnu", YearBytes('e')); },
         [&] { WriteBytes(program / " 2004.Mnu", YearBytes('n')); }, yearBackup, yearRestore},
    };
    for (const KilledBackup& c : cases) {
        SCOPED_TRACE(c.name);
        KillCancelledBackupAtEveryStep(c);
    }
}

TEST_F(RestoreCommitTest, ARestoreKilledWhileAFailedMoveIsUndoneIsSettledToAWholeCookbook) {
    MakeCookbookSets();
    KillAtEveryStep([&] {
        FailingRenames renames;
        renames.failAt = 30;
        ScriptedUser user(&drive, {{Answer::Yes}, {Answer::Ok}});
        static_cast<void>(RestoreCookbook(folder, 2, drive.path(), user, renames));
    });
}

TEST_F(RestoreCommitTest, AMoveThatFailsPutsTheWholeOldCookbookBackWithItsJournal) {
    MakeCookbookSets();
    // 23 files each moved aside and in, then the journal aside.
    const struct {
        int failAt;
        bool failLater;
        Outcome outcome;
    } cases[] = {
        {1, false, {Result::Failed, NothingRestored}},  {2, false, {Result::Failed, NothingRestored}},
        {30, false, {Result::Failed, NothingRestored}}, {47, false, {Result::Failed, NothingRestored}},
        {30, true, {Result::Failed, "Restore Failed"}},  // the way back fails too: settled later
    };
    for (const auto& c : cases) {
        Reset(program, oldSet);
        FailingRenames renames;
        renames.failAt = c.failAt;
        renames.failLater = c.failLater;
        ScriptedUser user(&drive, {{Answer::Yes}, {Answer::Ok}});
        EXPECT_EQ(RestoreCookbook(folder, 2, drive.path(), user, renames), c.outcome) << c.failAt;
        ASSERT_FALSE(user.prompts.empty()) << c.failAt;
        EXPECT_EQ(user.prompts.back().title, "Disk Error");
        EXPECT_EQ(user.prompts.back().text.rfind("Unable to replace the Recipe files in Pantrivo Program!", 0), 0u);
        if (c.failLater) {
            EXPECT_TRUE(fs::exists(program / StagingFolderName));
            EXPECT_EQ(FinishInterruptedRestore(folder), Settled::RolledBack);
        }
        EXPECT_EQ(Snapshot(program), oldSet) << c.failAt;
    }
}

TEST_F(RestoreCommitTest, EveryStepFirstRemovesAStagingFolderThatNeverReachedItsReplaceStep) {
    testing::MakeCookbook(program, 1, 3, 3);
    WriteBytes(program / " 2004.Mnu", std::string(700, ' '));
    const std::function<Outcome(ScriptedUser&)> steps[] = {
        [&](ScriptedUser& user) { return BackupCookbook(folder, 1, drive.path(), user, disk); },
        [&](ScriptedUser& user) { return BackupYear(folder, 2004, drive.path(), user, disk); },
        [&](ScriptedUser& user) { return RestoreYear(folder, 2004, root / "nowhere", user); },
        [&](ScriptedUser& user) { return RestoreCookbook(folder, 1, root / "nowhere", user); },
        [&](ScriptedUser& user) {
            return RestoreStorage(folder, food_storage::StorageKind::Basic, root / "nowhere", user);
        },
        [&](ScriptedUser& user) {
            return BackupStorage(folder, food_storage::StorageKind::Basic, drive.path(), user, disk);
        },
    };
    for (const auto& step : steps) {
        fs::create_directories(program / StagingFolderName);
        WriteBytes(program / StagingFolderName / "Recipe2.db2", "half a restore");
        ScriptedUser user(&drive, {{Answer::Ok}});
        static_cast<void>(step(user));
        EXPECT_FALSE(fs::exists(program / StagingFolderName));
    }
    EXPECT_EQ(FinishInterruptedRestore(folder), Settled::Nothing);
    fs::create_directories(program / StagingFolderName);
    EXPECT_EQ(FinishInterruptedRestore(folder), Settled::Discarded);
}

// A list naming a file outside the folder, one longer than the disk takes
// (each character past ASCII is two bytes there), or the staging folder
// itself, whose moves could be neither made nor undone, is refused before
// any move.
TEST_F(RestoreCommitTest, AListThisProgramDidNotWriteIsLeftAloneAndStopsTheNextStep) {
    const std::string tooLong(200, '\xFF');
    const std::string staging = StagingFolderName;
    const std::string lists[] = {
        "Pantrivo restore commit list\nforward\n../x\tRecipe2.db1\nend\n",
        "Pantrivo restore commit list\nforward\n" + tooLong + "\tRecipe2.db1\nRecipe2.db2\t" + tooLong + "\nend\n",
        "Pantrivo restore commit list\nforward\nRecipe2.db1\t" + staging + "\n\t" + staging + "\nend\n",
    };
    for (const std::string& list : lists) {
        Reset(program, {});
        testing::MakeCookbook(program, 1, 3, 3);
        fs::create_directories(program / StagingFolderName);
        WriteBytes(program / StagingFolderName / "commit.lst", list);
        WriteBytes(program / StagingFolderName / "Recipe2.db2", "staged");
        const Files before = Snapshot(program);
        EXPECT_EQ(FinishInterruptedRestore(folder), Settled::Unsettled);
        ScriptedUser user(&drive, {{Answer::Ok}});
        EXPECT_EQ(BackupCookbook(folder, 1, drive.path(), user, disk), (Outcome{Result::Failed, BackupFailed}));
        EXPECT_EQ(user.prompts.at(0).title, "Disk Error");
        EXPECT_EQ(Snapshot(program), before);
        EXPECT_EQ(ReadBytes(program / StagingFolderName / "commit.lst"), list);
        EXPECT_EQ(ReadBytes(program / StagingFolderName / "Recipe2.db2"), "staged");
    }
}

}  // namespace
}  // namespace backup
