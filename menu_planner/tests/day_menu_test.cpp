// The day in the boxes: loading, saving, clearing and moving to another day,
// byte for byte in the year files.
#include <functional>
#include <utility>

#include "menu_planner/store/year_menu_file.h"
#include "menu_planner/tests/menu_planner_fixture.h"

namespace menu_planner {
namespace {

using platform::answer::Cancel;
using platform::answer::No;
using platform::answer::Yes;

// Fixture for day loading and saving; every test opens the window on March 5, 2004 (see the
// caption check below) with the year files in the fixture's folder.
class DayMenuTest : public testing::MenuPlannerFixture {
protected:
    // Gives the name the store uses for a year's file, so a test can put a directory there before
    // the window reaches that year and make the read fail.
    std::string yearFile(int year) { return YearMenuFileName(year); }
    // Goes through the calendar's click path, which hands focus to Command7 afterwards, unlike
    // userMovedToDate.
    void chooseDay(Zcalandar& w, const basic::CalendarDate& date) { w.MonthView1->userClickedDate(date); }
};

TEST_F(DayMenuTest, SavingADayWritesItsRecordAtItsKey) {
    Zcalandar& w = open();
    EXPECT_EQ(w.SSPanel4->Caption(), "March 5, 2004");
    // Loading a day creates its year's file empty; nothing is written until a save.
    ASSERT_TRUE(exists(" 2004.Mnu")) << "loading a day makes its year's file";
    EXPECT_EQ(bytesOf(" 2004.Mnu"), "");
    // Command3 clears a saved record, so it stays off while the day has none.
    EXPECT_FALSE(w.Command3->Enabled()) << "nothing saved to clear";

    type(box(w, 0), "Eggs");
    type(box(w, 14), "Roast");
    EXPECT_TRUE(w.state().EntriesChanged);
    runtime().userClick(*w.Command1);
    EXPECT_FALSE(w.state().EntriesChanged);

    // The offsets follow from 700-byte day records with 32-byte box slots. March 5 starts at
    // 52*700 = 36400. Box 14 is at 36400 + 14*32 = 36848. The 21 slots end at 36400 + 672 = 37072,
    // where the 10-byte "Full      " marker sits, so the file ends at 37082.
    const std::string bytes = bytesOf(" 2004.Mnu");
    ASSERT_EQ(bytes.size(), 37082u);
    EXPECT_EQ(bytes.substr(36400, 32), entryBytes("Eggs"));
    EXPECT_EQ(bytes.substr(36400 + 32, 32), entryBytes(""));
    EXPECT_EQ(bytes.substr(36848, 32), entryBytes("Roast"));
    EXPECT_EQ(bytes.substr(37072, 10), "Full      ");
    // Writing a record past the end of the file leaves every earlier byte zero; no earlier day is
    // filled in.
    EXPECT_EQ(bytes.substr(0, 36400), std::string(36400, '\0')) << "the days before stay unwritten";
}

TEST_F(DayMenuTest, SavingEmptyBoxesAsksAndNoWritesNothing) {
    Zcalandar& w = open();
    // The empty-boxes question has only Yes and No. No returns without touching the file. Yes
    // writes a record marked Full even though every box is blank.
    desktop.dialogs.expectMessage("Save", No);
    runtime().userClick(*w.Command1);
    EXPECT_EQ(desktop.dialogs.lastMessage().text, "There are currently No Entries to Save!\rSave anyway?");
    EXPECT_EQ(bytesOf(" 2004.Mnu"), "");

    desktop.dialogs.expectMessage("Save", Yes);
    runtime().userClick(*w.Command1);
    EXPECT_EQ(bytesOf(" 2004.Mnu").substr(37072, 10), "Full      ");
}

// The keys walk the calendar's days, each loaded as they reach it, and stay
// there; a click on a day hands the keyboard on to Print/View.
TEST_F(DayMenuTest, TheKeysLoadEachDayTheyReachAndStayInTheCalendar) {
    Zcalandar& w = open();
    type(box(w, 0), "Eggs");
    runtime().userFocused(*w.MonthView1);
    // Typing marked the day changed, so the move asks first; Yes writes March 5 before March 6
    // loads, which the direct read below confirms.
    desktop.dialogs.expectMessage("Menu Planner", Yes);
    w.MonthView1->userMovedToDate({2004, 3, 6});
    EXPECT_EQ(w.state().LoadedDate, (basic::CalendarDate{2004, 3, 6}));
    EXPECT_EQ(w.SSPanel4->Caption(), "March 6, 2004");
    EXPECT_EQ(runtime().focusedControl(), w.MonthView1);
    // A year whose file cannot be read keeps the keys in the calendar too.
    std::filesystem::create_directory(folder / yearFile(2005));
    // Only one message is scripted, with no answer; it is the error from the move into 2005, and
    // the next move back into 2004 must still load.
    desktop.dialogs.expectMessage("Menu Planner");
    w.MonthView1->userMovedToDate({2005, 3, 6});
    w.MonthView1->userMovedToDate({2004, 3, 7});
    EXPECT_EQ(w.state().LoadedDate, (basic::CalendarDate{2004, 3, 7}));
    EXPECT_EQ(runtime().focusedControl(), w.MonthView1);

    // A click, unlike the key moves above, loads the day and then sends focus to Command7.
    w.MonthView1->userClickedDate({2004, 3, 8});
    EXPECT_EQ(w.state().LoadedDate, (basic::CalendarDate{2004, 3, 8}));
    EXPECT_EQ(runtime().focusedControl(), w.Command7);
    EXPECT_EQ(ReadDayMenu(basic::ProgramFolder(folder.path()), 2004, DayKey({2004, 3, 5})).record.entries[0], "Eggs");
}

TEST_F(DayMenuTest, MovingFromTheYearsLastDayToTheNextYearSavesTheOldDay) {
    // The window opens on the year's last day, so the next move crosses into another year's file.
    setToday({2004, 12, 31});
    Zcalandar& w = open();
    type(box(w, 7), "Soup");
    desktop.dialogs.expectMessage("Menu Planner", Yes);
    chooseDay(w, {2005, 1, 1});
    EXPECT_EQ(desktop.dialogs.lastMessage().text, "Save changes/entries before next action?");

    const std::string old = bytesOf(" 2004.Mnu");
    // Dec 31 is the last record, so saving it grows 2004's file to FullYearFileBytes; box 7 sits
    // at 430*700 + 7*32.
    ASSERT_EQ(old.size(), FullYearFileBytes);
    EXPECT_EQ(old.substr(430 * 700 + 7 * 32, 32), entryBytes("Soup"));
    ASSERT_TRUE(exists(" 2005.Mnu"));
    EXPECT_EQ(bytesOf(" 2005.Mnu"), "");
    EXPECT_EQ(w.SSPanel4->Caption(), "January 1, 2005");
    EXPECT_EQ(w.state().LoadedYear, 2005);
    // The loaded key changes with the year; January 1 is key 11 in 2005's file.
    EXPECT_EQ(w.state().LoadedDayKey, 11);
    EXPECT_FALSE(w.state().EntriesChanged);
    EXPECT_EQ(box(w, 7).Text(), "");

    // Back to the saved day: its entries again.
    chooseDay(w, {2004, 12, 31});
    EXPECT_EQ(box(w, 7).Text(), "Soup");
    // Command3 is on again because the reloaded day has a saved record.
    EXPECT_TRUE(w.Command3->Enabled());
}

TEST_F(DayMenuTest, AnsweringNoOnAMoveDiscardsTheChanges) {
    Zcalandar& w = open();
    type(box(w, 0), "Eggs");
    // No drops the typed text: nothing is written, so March 5 reloads with empty boxes.
    desktop.dialogs.expectMessage("Menu Planner", No);
    chooseDay(w, {2004, 3, 6});
    EXPECT_EQ(bytesOf(" 2004.Mnu"), "");
    chooseDay(w, {2004, 3, 5});
    EXPECT_EQ(box(w, 0).Text(), "");
}

TEST_F(DayMenuTest, AFailedSaveIsToldAndTheEntriesStayChanged) {
    Zcalandar& w = open();
    type(box(w, 0), "Eggs");
    // The year's file turned into something that cannot be written.
    std::filesystem::remove(folder / " 2004.Mnu");
    // A directory with the file's name makes the save's write fail.
    std::filesystem::create_directory(folder / " 2004.Mnu");

    desktop.dialogs.expectMessage("Menu Planner");
    runtime().userClick(*w.Command1);
    EXPECT_EQ(desktop.dialogs.lastMessage().icon, platform::MsgIcon::Exclamation);
    // A failed save keeps EntriesChanged set, so the user is asked again at the next move.
    EXPECT_TRUE(w.state().EntriesChanged);
    EXPECT_EQ(box(w, 0).Text(), "Eggs");

    // Moving on, by a click or by the calendar's keys: the old day stays, with its entries.
    const std::pair<const char*, std::function<void()>> moves[] = {
        {"click",
         [&] {
             chooseDay(w, {2004, 3, 6});
         }},
        {"keys",
         [&] {
             runtime().userFocused(*w.MonthView1);
             w.MonthView1->userMovedToDate({2004, 3, 6});
         }},
    };
    for (const auto& [how, move] : moves) {
        // Yes to save, then the unanswered save-failed message. The move must be abandoned, and
        // the calendar's own selection is put back on March 5 too.
        desktop.dialogs.expectMessage("Menu Planner", Yes);
        desktop.dialogs.expectMessage("Menu Planner");
        move();
        EXPECT_EQ(w.MonthView1->Value(), (basic::CalendarDate{2004, 3, 5})) << how;
        EXPECT_EQ(w.state().LoadedDate, (basic::CalendarDate{2004, 3, 5})) << how;
        EXPECT_EQ(w.SSPanel4->Caption(), "March 5, 2004") << how;
        EXPECT_EQ(box(w, 0).Text(), "Eggs") << how;
        EXPECT_TRUE(w.state().EntriesChanged) << how;
    }

    // Leaving: the window stays open.
    desktop.dialogs.expectMessage("Menu Planner", Yes);
    // The same failure on Exit keeps the window open with the unsaved entries.
    desktop.dialogs.expectMessage("Menu Planner");
    runtime().userClick(*w.Command2);
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(box(w, 0).Text(), "Eggs");
}

TEST_F(DayMenuTest, ClearingEmptiesTheBoxesOnlyUntilSaved) {
    Zcalandar& w = open();
    type(box(w, 0), "Eggs");
    // Saving first puts Eggs in the record. Clearing only empties the boxes and marks the day
    // changed, so answering No at exit leaves Eggs on disk.
    runtime().userClick(*w.Command1);
    desktop.dialogs.expectMessage("Clear Entries", Yes);
    runtime().userClick(*w.Command3);
    EXPECT_EQ(desktop.dialogs.lastMessage().text, "Clear all Entries for March 5, 2004?");
    EXPECT_EQ(box(w, 0).Text(), "");
    EXPECT_TRUE(w.state().EntriesChanged);

    desktop.dialogs.expectMessage("Menu Planner", No);
    runtime().userClick(*w.Command2);
    ASSERT_FALSE(w.isLoaded());
    EXPECT_EQ(bytesOf(" 2004.Mnu").substr(36400, 32), entryBytes("Eggs")) << "the record keeps its entries";

    Zcalandar& again = open();
    EXPECT_EQ(box(again, 0).Text(), "Eggs");
    desktop.dialogs.expectMessage("Clear Entries", Yes);
    runtime().userClick(*again.Command3);
    // After the reload's clear, the boxes are empty. The second clear only reports, through a
    // message with no Yes/No answer.
    desktop.dialogs.expectMessage("Clear Entries");
    runtime().userClick(*again.Command3);
    EXPECT_EQ(desktop.dialogs.lastMessage().text, "There are currently No Entries to Clear!");
}

TEST_F(DayMenuTest, ExitWithChangesAsksAndCancelStays) {
    Zcalandar& w = open();
    type(box(w, 0), "Eggs");
    // Cancel at the exit question keeps the window open; the second attempt's Yes saves and
    // closes.
    desktop.dialogs.expectMessage("Menu Planner", Cancel);
    runtime().userClick(*w.Command2);
    EXPECT_EQ(desktop.dialogs.lastMessage().text, "Save changes/entries before next action or exiting?");
    EXPECT_TRUE(w.isLoaded());
    desktop.dialogs.expectMessage("Menu Planner", Yes);
    runtime().userClick(*w.Command2);
    EXPECT_FALSE(app().loadedWindow<Zcalandar>());
    EXPECT_EQ(bytesOf(" 2004.Mnu").substr(36400, 32), entryBytes("Eggs"));
}

TEST_F(DayMenuTest, DamagedYearFilesOpenWithoutACrash) {
    const struct {
        const char* what;
        std::string bytes;
        // Damaged cases must raise one message; "full but blank" is a well-formed record (672
        // blanks, then the marker at its offset), so it raises none.
        bool damaged;  // named as such
    } cases[] = {
        {"short", std::string(100, 'x'), true},
        {"binary bytes", std::string(36400, '\xFF') + std::string(682, '\0'), true},
        {"full but blank", std::string(36400, '\0') + std::string(672, ' ') + "Full      ", false},
    };
    for (const auto& c : cases) {
        writeFile(" 2004.Mnu", c.bytes);
        if (c.damaged) desktop.dialogs.expectMessage("Menu Planner");
        Zcalandar& w = open();
        EXPECT_EQ(w.SSPanel4->Caption(), "March 5, 2004") << c.what;
        for (int i = 0; i < Zcalandar::BoxCount; ++i) EXPECT_EQ(box(w, i).Text(), "") << c.what;
        // Nothing was typed, so Command2 closes without a question.
        runtime().userClick(*w.Command2);
        ASSERT_FALSE(w.isLoaded()) << c.what;
    }
}

}  // namespace
}  // namespace menu_planner
