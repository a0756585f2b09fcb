// The menu planner with files it cannot read whole, and the leftovers of
// saves it was stopped in: it says which file and why, and never writes over
// one unasked.
#include <filesystem>
#include <string>
#include <vector>

#include "menu_planner/store/year_menu_file.h"
#include "menu_planner/tests/menu_planner_fixture.h"
#include "platform/basic/quoted_line_file.h"
#include "platform/testing/damaged_files.h"
#include "platform/testing/other_user.h"

namespace menu_planner {
namespace {

namespace fs = std::filesystem;
using basic::testing::Damage;
using platform::answer::No;
using platform::answer::Yes;

class UnreadFilesTest : public testing::MenuPlannerFixture {
protected:
    static std::string breakfasts(int count) {
        std::vector<std::string> items;
        for (int i = 1; i <= count; ++i) items.push_back("Breakfast " + std::to_string(100 + i));
        return quotedLines(items);
    }
    // An entry typed into a box clicked into, and the box left: the meal's list remembers it.
    void rememberEntry(Zcalandar& w, int index, const std::string& text) {
        runtime().userClick(box(w, index));
        box(w, index).userEdited(text);
        runtime().userClick(box(w, index + 1));
    }
    void addInEditLists(Zcalandar& w, const std::string& text) {
        type(*w.Text2, text);
        pressKey(w, ui::keys::Return);
    }
    const std::string& lastMessage() const { return desktop.dialogs.lastMessage().text; }
};

// Menu1.Fil of 50 items and a zero tail: the items are offered, the file is
// named with why, and nothing is added to it until the user has it kept aside.
TEST_F(UnreadFilesTest, AMealListWithAZeroTailKeepsItsBytesUntilTheUserKeepsItAside) {
    const std::string damaged = breakfasts(50) + std::string(8192, '\0');
    writeFile("Menu1.Fil", damaged);
    desktop.dialogs.expectMessage("Menu Planner");
    Zcalandar& w = open();
    EXPECT_TRUE(lastMessage().starts_with("\"Menu1.Fil\" could not be read whole: part of it is null bytes"))
        << lastMessage();
    EXPECT_NE(lastMessage().find("The 50 items read before the damage are shown"), std::string::npos);
    EXPECT_EQ(w.Combo1->ListCount(), 50);

    desktop.dialogs.expectMessage("Edit Routine", No);
    rememberEntry(w, 0, "Pancakes");
    EXPECT_EQ(bytesOf("Menu1.Fil"), damaged);
    EXPECT_EQ(w.Combo1->ListCount(), 51) << "the entry is offered all the same";

    runtime().userClick(*w.Command4);
    desktop.dialogs.expectMessage("Edit Routine", Yes);
    addInEditLists(w, "Waffles");
    EXPECT_NE(desktop.dialogs.lastMessage().text.find("\"Menu1.Fil.damaged\""), std::string::npos);
    EXPECT_EQ(bytesOf("Menu1.Fil.damaged"), damaged);
    EXPECT_EQ(LoadMealList(app().folder(), Meal::Breakfast).list.Count(), 52);
    // The other lists were read whole and were never asked about.
    EXPECT_EQ(desktop.dialogs.messageCount("Menu Planner"), 1);
}

// Menu1.Fil whose first item is 300,000 letters long, as nothing of the
// program writes one, before good items: the message calls the item
// over-long and says the rest was read; every item is offered, that one cut;
// the file stays as it is until the user has it kept aside.
TEST_F(UnreadFilesTest, AMealListWithAnOverLongItemSaysSoAndOffersAllItsItems) {
    const std::string damaged = quotedLines({std::string(300000, 'z')}) + breakfasts(3);
    writeFile("Menu1.Fil", damaged);
    desktop.dialogs.expectMessage("Menu Planner");
    Zcalandar& w = open();
    EXPECT_EQ(lastMessage(),
              "\"Menu1.Fil\" could not be read whole: an item of it is longer than any Pantrivo writes, so it is "
              "damaged.\rThe 4 items read are shown, with what is over-long cut off.\rThe file is kept as it is: "
              "before anything is saved in its place, you will be asked to keep it under another name.");
    const std::string cut(basic::MaxQuotedItemLength, 'z');
    EXPECT_EQ(w.Combo1->items(), (std::vector<std::string>{"Breakfast 101", "Breakfast 102", "Breakfast 103", cut}));

    desktop.dialogs.expectMessage("Edit Routine", No);
    rememberEntry(w, 0, "Pancakes");
    EXPECT_EQ(bytesOf("Menu1.Fil"), damaged);

    runtime().userClick(*w.Command4);
    desktop.dialogs.expectMessage("Edit Routine", Yes);
    addInEditLists(w, "Waffles");
    EXPECT_EQ(bytesOf("Menu1.Fil.damaged"), damaged);
    const auto saved = LoadMealList(app().folder(), Meal::Breakfast);
    EXPECT_EQ(saved.result, ListRead::Read);
    EXPECT_EQ(saved.list.Count(), 6);
    EXPECT_TRUE(desktop.dialogs.scriptDone());
}

TEST_F(UnreadFilesTest, EveryMealListNotReadWholeIsNamedAndLeftAsItIs) {
    for (const auto& c : basic::testing::EveryDamage()) {
        const Damage damage = c.damage;
        const basic::testing::RestAsOtherUser rest(damage == Damage::NoPermission, folder.path());
        if (rest.ranElsewhere()) continue;
        restart();
        RegisterMenuPlanner(app());
        fs::remove_all(folder / "Menu2.Fil");
        const std::string sound = quotedLines({"Soup", "Salad"});
        basic::testing::PutDamagedFile(folder / "Menu2.Fil", damage, sound, MaxMealListFileBytes);
        const bool whole = basic::ReadWhole(basic::testing::QuotedFileReadOf(damage));
        if (!whole) desktop.dialogs.expectMessage("Menu Planner");
        Zcalandar& w = open();
        if (!whole) {
            EXPECT_TRUE(lastMessage().starts_with("\"Menu2.Fil\" could not be read whole: " +
                                                  basic::ReadProblemText(basic::testing::QuotedFileReadOf(damage))))
                << c.name << ": " << lastMessage();
            desktop.dialogs.expectMessage("Edit Routine", No);
        }
        rememberEntry(w, 7, "Sandwich");
        if (whole) {
            EXPECT_NE(bytesOf("Menu2.Fil").find("\"Sandwich\"\r\n"), std::string::npos) << c.name;
        } else {
            EXPECT_TRUE(basic::testing::LeftAsItWas(folder / "Menu2.Fil", damage, sound, MaxMealListFileBytes))
                << c.name;
        }
        EXPECT_TRUE(desktop.dialogs.scriptDone()) << c.name;
        runtime().userClick(*w.Command2);
    }
}

// A year's file that cannot be read is named with why, once: its days show
// nothing and cannot be saved; the days of another year go on as usual.
TEST_F(UnreadFilesTest, AYearFileThatCannotBeReadIsNamedOnceAndNotSavedOver) {
    for (const Damage damage : {Damage::FolderInPlace, Damage::NoPermission}) {
        const basic::testing::RestAsOtherUser rest(damage == Damage::NoPermission, folder.path());
        if (rest.ranElsewhere()) continue;
        restart();
        RegisterMenuPlanner(app());
        fs::remove_all(folder / " 2004.Mnu");
        const std::string sound = std::string(52 * 700, '\0') + EncodeDayRecord(DayMenuRecord{{"Eggs"}, true});
        basic::testing::PutDamagedFile(folder / " 2004.Mnu", damage, sound, 0);
        const int said = desktop.dialogs.messageCount("Menu Planner");
        desktop.dialogs.expectMessage("Menu Planner");
        Zcalandar& w = open();
        EXPECT_TRUE(lastMessage().starts_with("The menus of 2004 are kept in \" 2004.Mnu\", which could not be read: "))
            << lastMessage();
        EXPECT_NE(lastMessage().find(damage == Damage::FolderInPlace ? "a folder, not a file, is in its place"
                                                                     : "no permission to read it"),
                  std::string::npos);
        EXPECT_FALSE(w.state().DayLoaded);
        EXPECT_FALSE(w.Command1->Enabled()) << "Save is off";
        EXPECT_FALSE(box(w, 0).Enabled()) << "so are the boxes, from the opening on";

        w.MonthView1->userClickedDate({2004, 3, 6});
        EXPECT_EQ(desktop.dialogs.messageCount("Menu Planner"), said + 1) << "said once";
        w.MonthView1->userClickedDate({2005, 1, 1});
        EXPECT_TRUE(w.state().DayLoaded);
        EXPECT_TRUE(basic::testing::LeftAsItWas(folder / " 2004.Mnu", damage, sound, 0));
        runtime().userClick(*w.Command2);
    }
}

// A day of a year that cannot be read takes nothing: its boxes and pick lists
// are off and Save stays off, so going back to the day shown before asks
// nothing and that day's saved entries stay as they were.
TEST_F(UnreadFilesTest, ADayThatCannotBeReadTakesNoTypingAndTheDayBeforeKeepsItsEntries) {
    ASSERT_TRUE(
        SaveDayMenu(basic::ProgramFolder(folder.path()), 2004, DayKey({2004, 3, 5}), DayMenuRecord{{"Toast"}, true}));
    fs::create_directory(folder / " 2005.Mnu");
    const std::string kept = bytesOf(" 2004.Mnu");
    Zcalandar& w = open();
    ASSERT_EQ(box(w, 0).Text(), "Toast");

    desktop.dialogs.expectMessage("Menu Planner");
    w.MonthView1->userClickedDate({2005, 1, 10});
    EXPECT_EQ(w.SSPanel4->Caption(), "January 10, 2005") << "the caption names the day chosen";
    for (const ui::Control* off :
         std::initializer_list<const ui::Control*>{&box(w, 0), &box(w, 20), w.Combo1, w.Combo3, w.Command1, w.Command3})
        EXPECT_FALSE(off->Enabled()) << off->name() << off->index();
    runtime().userClick(box(w, 0));
    box(w, 0).userEdited("Omelet");
    w.Combo1->userEdited("Omelet");
    EXPECT_EQ(box(w, 0).Text(), "");
    EXPECT_FALSE(w.state().EntriesChanged);
    EXPECT_FALSE(w.Command1->Enabled()) << "Save stays off";

    w.MonthView1->userClickedDate({2004, 3, 5});  // no save question: nothing was typed
    EXPECT_EQ(box(w, 0).Text(), "Toast");
    EXPECT_TRUE(box(w, 0).Enabled());
    EXPECT_TRUE(w.Combo1->Enabled());
    EXPECT_EQ(bytesOf(" 2004.Mnu"), kept);
    EXPECT_TRUE(desktop.dialogs.scriptDone());
}

// 5 March 2004 (today) and 5 April saved, as the program writes them.
std::string SoundYear() {
    return std::string(52 * 700, '\0') + EncodeDayRecord(DayMenuRecord{{"Eggs"}, true}) + std::string(18, '\0') +
           EncodeDayRecord(DayMenuRecord{{"Toast"}, true});
}

// A year's file that was read but is not whole: it is named with why, once,
// and its readable days show. A save asks to keep it aside first: No leaves
// every byte; Yes keeps it beside the new file, which holds every day that
// could be read and the one saved.
TEST_F(UnreadFilesTest, AYearFileNotWholeIsNamedAndNotSavedOverUnasked) {
    const std::string sound = SoundYear();
    constexpr std::uintmax_t YearBytes = 431 * 700;
    for (const Damage damage : {Damage::Truncated, Damage::Garbled, Damage::OverSizeCap, Damage::NulTail}) {
        SCOPED_TRACE(static_cast<int>(damage));
        restart();
        RegisterMenuPlanner(app());
        fs::remove_all(folder / " 2004.Mnu");
        fs::remove_all(folder / " 2004.Mnu.damaged");
        basic::testing::PutDamagedFile(folder / " 2004.Mnu", damage, sound, YearBytes);
        const std::string damaged = bytesOf(" 2004.Mnu");
        const bool daysRead = damage != Damage::Garbled;
        const bool allDaysRead = damage == Damage::OverSizeCap || damage == Damage::NulTail;

        desktop.dialogs.expectMessage("Menu Planner");
        Zcalandar& w = open();
        EXPECT_TRUE(lastMessage().starts_with("\" 2004.Mnu\" could not be read whole: ")) << lastMessage();
        EXPECT_NE(lastMessage().find("so it is damaged"), std::string::npos) << lastMessage();
        EXPECT_EQ(box(w, 0).Text(), daysRead ? "Eggs" : "");
        const int said = desktop.dialogs.messageCount("Menu Planner");
        w.MonthView1->userClickedDate({2004, 3, 6});
        w.MonthView1->userClickedDate({2004, 3, 5});
        EXPECT_EQ(desktop.dialogs.messageCount("Menu Planner"), said) << "said once";

        type(box(w, 1), "Jam");
        desktop.dialogs.expectMessage("Menu Planner", No);
        runtime().userClick(*w.Command1);
        EXPECT_NE(lastMessage().find("\" 2004.Mnu.damaged\""), std::string::npos) << lastMessage();
        EXPECT_EQ(bytesOf(" 2004.Mnu"), damaged);
        EXPECT_TRUE(w.state().EntriesChanged);

        desktop.dialogs.expectMessage("Menu Planner", Yes);
        runtime().userClick(*w.Command1);
        EXPECT_EQ(bytesOf(" 2004.Mnu.damaged"), damaged);
        EXPECT_EQ(CheckYearMenuFile(app().folder(), 2004), basic::FileRead::Read);
        EXPECT_EQ(ReadDayMenu(app().folder(), 2004, 53).record.entries[1], "Jam");
        EXPECT_EQ(ReadDayMenu(app().folder(), 2004, 54).record.entries[0], allDaysRead ? "Toast" : "");
        EXPECT_FALSE(w.state().EntriesChanged);
        EXPECT_TRUE(desktop.dialogs.scriptDone());
        runtime().userClick(*w.Command2);
    }
}

// A day whose saved entries hold zero bytes, left for another day with Yes
// to saving: the year's file is first offered to be kept aside, then the day
// is saved with blanks for the zero bytes, so the new file reads whole, the
// calendar goes on to the day chosen, and coming back asks nothing.
TEST_F(UnreadFilesTest, LeavingADayOfADamagedYearKeepsTheFileAsideAndSavesTheDayWhole) {
    const std::string entries = entryBytes(std::string("Eggs\0ham", 8)) + std::string(20 * 32, ' ');
    const std::string damaged = std::string(52 * 700, '\0') + entries + "Full      ";
    writeFile(" 2004.Mnu", damaged);
    desktop.dialogs.expectMessage("Menu Planner");
    Zcalandar& w = open();
    EXPECT_TRUE(lastMessage().starts_with("\" 2004.Mnu\" could not be read whole: part of it is null bytes"))
        << lastMessage();
    type(box(w, 1), "Jam");

    desktop.dialogs.expectMessage("Menu Planner", Yes);  // save the entries?
    desktop.dialogs.expectMessage("Menu Planner", Yes);  // keep the file aside?
    w.MonthView1->userClickedDate({2004, 3, 6});
    EXPECT_NE(lastMessage().find("\" 2004.Mnu.damaged\""), std::string::npos) << lastMessage();
    EXPECT_TRUE(bytesOf(" 2004.Mnu.damaged") == damaged) << "kept aside as it was";
    EXPECT_EQ(CheckYearMenuFile(app().folder(), 2004), basic::FileRead::Read);
    const DayMenuRecord saved = ReadDayMenu(app().folder(), 2004, DayKey({2004, 3, 5})).record;
    EXPECT_EQ(saved.entries[0], "Eggs ham");
    EXPECT_EQ(saved.entries[1], "Jam");
    EXPECT_EQ(w.SSPanel4->Caption(), "March 6, 2004") << "on to the day chosen";
    EXPECT_FALSE(w.state().EntriesChanged);

    w.MonthView1->userClickedDate({2004, 3, 5});
    EXPECT_EQ(box(w, 0).Text(), "Eggs ham");
    EXPECT_TRUE(desktop.dialogs.scriptDone());
}

// 200 MB, as a disk may leave a file: its days show, and the first save no
// longer cuts it to a year's records without a word.
TEST_F(UnreadFilesTest, AYearFileOfTwoHundredMegabytesIsNamedAndNotCutUnasked) {
    writeFile(" 2004.Mnu", SoundYear());
    fs::resize_file(folder / " 2004.Mnu", 200u << 20);
    desktop.dialogs.expectMessage("Menu Planner");
    Zcalandar& w = open();
    EXPECT_NE(lastMessage().find("larger than any such file can be"), std::string::npos) << lastMessage();
    EXPECT_EQ(box(w, 0).Text(), "Eggs");
    type(box(w, 1), "Jam");
    desktop.dialogs.expectMessage("Menu Planner", No);
    runtime().userClick(*w.Command1);
    EXPECT_EQ(fs::file_size(folder / " 2004.Mnu"), 200u << 20);
    EXPECT_EQ(ReadDayMenu(app().folder(), 2004, 53).record.entries[1], "");
}

// A data folder that cannot be written: the year's file cannot be made, the
// day opens empty all the same, and its save says it failed, and why.
TEST_F(UnreadFilesTest, AYearFileThatCannotBeMadeLeavesTheDayOpenAndItsSaveSaysSo) {
    startProgram();
    const basic::testing::RestWithFolderReadOnly readOnly(folder.path());
    if (readOnly.ranElsewhere()) return;
    Zcalandar& w = open();
    EXPECT_TRUE(w.state().DayLoaded);
    type(box(w, 0), "Eggs");
    desktop.dialogs.expectMessage("Menu Planner");
    runtime().userClick(*w.Command1);
    EXPECT_NE(lastMessage().find("could not be saved: you have no permission to write there."), std::string::npos)
        << lastMessage();
    EXPECT_FALSE(exists(" 2004.Mnu"));
    EXPECT_TRUE(w.state().EntriesChanged);
}

TEST_F(UnreadFilesTest, ALeftoverOfASaveTheProgramWasStoppedInGoesWhenTheWindowOpens) {
    const char* const ours[] = {".Menu1.Fil.pantrivo-tmp-41-0", ".MENU3.FIL.pantrivo-tmp-7-3",
                                ". 2004.Mnu.pantrivo-tmp-41-1", ". 1999.Mnu.pantrivo-tmp-41-2"};
    const char* const others[] = {".08Dec04.Lst.pantrivo-tmp-41-3", ".notes"};
    for (const char* name : ours) writeFile(name, "cut short");
    for (const char* name : others) writeFile(name, "kept");
    open();
    for (const char* name : ours) EXPECT_FALSE(exists(name)) << name;
    for (const char* name : others) EXPECT_TRUE(exists(name)) << name;
}

}  // namespace
}  // namespace menu_planner
