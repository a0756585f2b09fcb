// The menu planner's Utilities menu: the year it hands the backup window,
// the save question before it, and today's menu read again after a restore.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "menu_planner/store/year_menu_file.h"
#include "menu_planner/tests/menu_planner_fixture.h"
#include "platform/testing/file_size_limit.h"
#include "shell/backup_handover.h"
#include "shell/tests/fake_backup_window.h"

namespace menu_planner {
namespace {

using platform::answer::No;
using platform::answer::Yes;
using Showing = shell::testing::FakeBackupWindow::Showing;

// The backup window's family values for a year backup and a year restore, as each Showing records
// them.
constexpr std::int16_t YearBackup = shell::backup_family::MenuYearBackup;
constexpr std::int16_t YearRestore = shell::backup_family::MenuYearRestore;

// The captions of a menu bar or of a menu's items, in order.
template <class Items>
std::vector<std::string> Captions(const Items& items) {
    // Works for any range of pointer-like items with Caption(), such as the menus() and items()
    // lists compared below.
    std::vector<std::string> captions;
    for (const auto& item : items) captions.push_back(item->Caption());
    return captions;
}

class PlannerBackupTest : public testing::MenuPlannerFixture {
protected:
    // The user opens the menu before mUB is checked, so its enabled state is read as the user
    // would find it.
    bool backupOffered(Zcalandar& w) {
        runtime().userMenu(*w.mU);
        return w.mUB->Enabled();
    }
    void chooseDay(Zcalandar& w, const basic::CalendarDate& date) { w.MonthView1->userClickedDate(date); }
    // A day's menu as the restore writes it, its first entry given.
    void writeDay(const basic::CalendarDate& date, const std::string& first) {
        DayMenuRecord record;
        record.entries[0] = first;
        record.inUse = true;
        // Writes straight to the year's file, as a restore would, and stops the test at once if
        // the write fails.
        ASSERT_TRUE(SaveDayMenu(basic::ProgramFolder(folder.path()), date.year, DayKey(date), record));
    }
    // Reads the file, not the window; a day never saved gives an empty entry, since ReadDayMenu
    // returns an empty record for it.
    std::string entryOnDisk(const basic::CalendarDate& date, int index) {
        return ReadDayMenu(basic::ProgramFolder(folder.path()), date.year, DayKey(date))
            .record.entries[static_cast<std::size_t>(index)];
    }

    // Built on the application; each showing it records goes into shown, and whileOpen runs while
    // it is open.
    shell::testing::FakeBackupWindow backup{app()};
};

TEST_F(PlannerBackupTest, TheUtilitiesMenuStandsBeforeHelp) {
    Zcalandar& w = open();
    EXPECT_EQ(Captions(w.menus()), (std::vector<std::string>{"&Options", "&Edit", "&Utilities", "&Help"}));
    EXPECT_EQ(Captions(w.mU->items()), (std::vector<std::string>{"&Backup Selected Year File to Disk",
                                                                 "&Restore Selected Year File from Disk"}));
}

TEST_F(PlannerBackupTest, BackupIsOfferedOnceTheLoadedYearsFileHoldsADay) {
    // Written to 2003's file before the window opens, so only the loaded year's file is judged.
    writeDay({2003, 7, 4}, "Picnic");  // another year's file does not count
    Zcalandar& w = open();
    EXPECT_FALSE(backupOffered(w)) << "the year's file was just made, empty";
    EXPECT_TRUE(w.mUR->Enabled()) << "a restore is always offered";
    type(box(w, 0), "Eggs");
    // Clicking Command1 stores the typed entry, after which backup is offered.
    runtime().userClick(*w.Command1);
    EXPECT_TRUE(backupOffered(w));

    chooseMenu(w, "mUB");
    // One showing: a year backup, mode 0, for the loaded year 2004.
    EXPECT_EQ(backup.shown, (std::vector<Showing>{{YearBackup, 0, 2004}}));
    EXPECT_FALSE(desktop.display.busy());
}

TEST_F(PlannerBackupTest, TheYearHandedOverIsTheCalendarDaysYear) {
    writeDay({2005, 1, 1}, "Brunch");
    Zcalandar& w = open();
    // Choosing a 2005 day switches the loaded year; box 0 shows the day read from 2005's file.
    chooseDay(w, {2005, 1, 1});
    ASSERT_EQ(box(w, 0).Text(), "Brunch");
    chooseMenu(w, "mUB");
    chooseMenu(w, "mUR");
    EXPECT_EQ(backup.shown, (std::vector<Showing>{{YearBackup, 0, 2005}, {YearRestore, shell::RestoreModeOn, 2005}}));
    // BackupFamily is back at 0 once both windows have closed.
    EXPECT_EQ(app().vars.BackupFamily, 0);
}

TEST_F(PlannerBackupTest, ChangedEntriesAreAskedAboutAndStayOnScreenThroughTheBackup) {
    const basic::CalendarDate today{2004, 3, 5};
    writeDay(today, "Eggs");
    Zcalandar& w = open();
    std::optional<std::string> savedWhileOpen;
    // Reads entry 1 from disk while the window is open, showing whether the save came before it.
    backup.whileOpen = [&] { savedWhileOpen = entryOnDisk(today, 1); };

    type(box(w, 1), "Toast");
    // The Yes answer is queued before the menu is chosen, so the question is answered as it
    // appears.
    desktop.dialogs.expectMessage("Menu Planner", Yes);
    chooseMenu(w, "mUB");
    EXPECT_EQ(desktop.dialogs.lastMessage().text, "Save changes/entries before next action?");
    EXPECT_EQ(savedWhileOpen, "Toast") << "saved before the backup window opens";
    EXPECT_FALSE(w.state().EntriesChanged);

    type(box(w, 2), "Jam");
    // No still lets the backup open, but writes nothing.
    desktop.dialogs.expectMessage("Menu Planner", No);
    chooseMenu(w, "mUB");
    EXPECT_EQ(entryOnDisk(today, 2), "") << "No saves nothing";
    // Two showings in all: answering No did not stop the second backup.
    ASSERT_EQ(backup.shown.size(), 2u);
    // The backup replaced nothing: the entry not saved stays, still to be asked about.
    EXPECT_EQ(box(w, 0).Text(), "Eggs");
    EXPECT_EQ(box(w, 1).Text(), "Toast");
    EXPECT_EQ(box(w, 2).Text(), "Jam");
    EXPECT_TRUE(w.state().EntriesChanged);
}

TEST_F(PlannerBackupTest, ARestoreShowsTodaysMenuFromTheRestoredFile) {
    const basic::CalendarDate today{2004, 3, 5};
    Zcalandar& w = open();
    chooseDay(w, {2004, 3, 20});
    backup.whileOpen = [&] {
        // Writes the restored day while the window is open, as the restore would.
        writeDay(today, "Pancakes");
        EXPECT_EQ(w.SSPanel4->Caption(), "March 20, 2004") << "the window waits while the backup window is open";
    };
    chooseMenu(w, "mUR");

    EXPECT_EQ(backup.shown, (std::vector<Showing>{{YearRestore, shell::RestoreModeOn, 2004}}));
    // Afterwards the calendar returns to today and reloads it from the file, whichever day was
    // chosen before.
    EXPECT_EQ(w.MonthView1->Value(), today) << "the calendar back on today";
    EXPECT_EQ(w.SSPanel4->Caption(), "March 5, 2004");
    EXPECT_EQ(box(w, 0).Text(), "Pancakes");
    EXPECT_TRUE(w.Command3->Enabled()) << "a saved day can be cleared";
    EXPECT_TRUE(w.Command2->Enabled());
    EXPECT_FALSE(desktop.display.busy());
}

TEST_F(PlannerBackupTest, ChangedEntriesAreAskedAboutBeforeARestore) {
    const basic::CalendarDate today{2004, 3, 5};
    Zcalandar& w = open();
    type(box(w, 0), "Eggs");
    desktop.dialogs.expectMessage("Menu Planner", Yes);
    desktop.dialogs.expectMessage("Menu Planner");  // the entries could not be saved
    {
        // A size limit of 0 makes the save fail, and it holds only to the end of this block, so
        // the later save succeeds.
        basic::testing::FileSizeLimit diskFull(0);
        chooseMenu(w, "mUR");
    }
    EXPECT_TRUE(backup.shown.empty()) << "the entries the message keeps are not restored over";
    EXPECT_EQ(box(w, 0).Text(), "Eggs");
    EXPECT_TRUE(w.state().EntriesChanged);

    std::optional<std::string> savedWhileOpen;
    // With the limit gone, Yes saves before the restore window opens, so entry 0 is on disk while
    // it is open.
    backup.whileOpen = [&] { savedWhileOpen = entryOnDisk(today, 0); };
    desktop.dialogs.expectMessage("Menu Planner", Yes);
    chooseMenu(w, "mUR");
    EXPECT_EQ(savedWhileOpen, "Eggs");
    EXPECT_EQ(box(w, 0).Text(), "Eggs") << "read again from the file";
}

// The same fixture without a FakeBackupWindow member, so the Utilities items have no backup window
// to open.
class PlannerWithoutBackupTest : public testing::MenuPlannerFixture {};

TEST_F(PlannerWithoutBackupTest, WithoutABackupWindowTheItemsChangeNothing) {
    Zcalandar& w = open();
    type(box(w, 0), "Eggs");
    // Saves Eggs on today, so the year's file holds a day before the items are tried.
    runtime().userClick(*w.Command1);
    w.MonthView1->userClickedDate({2004, 3, 20});
    type(box(w, 0), "Soup");
    desktop.dialogs.expectMessage("Menu Planner", No);
    chooseMenu(w, "mUB");
    // Answering No left Soup unsaved, so EntriesChanged is still set and the restore item asks
    // again.
    desktop.dialogs.expectMessage("Menu Planner", No);  // still changed: asked again
    chooseMenu(w, "mUR");
    EXPECT_EQ(w.SSPanel4->Caption(), "March 20, 2004") << "nothing was restored: the day stays";
    EXPECT_EQ(box(w, 0).Text(), "Soup");
    // Neither item leaves the backup family or restore mode set.
    EXPECT_EQ(app().vars.BackupFamily, 0);
    EXPECT_EQ(app().vars.RestoreMode, 0);
    EXPECT_FALSE(desktop.display.busy());
}

}  // namespace
}  // namespace menu_planner
