// Entry into the storage grid: amounts per person and totals, bookings of
// amounts added and used, dates, and what the input box refuses.
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "food_storage/tests/storage_fixture.h"

namespace food_storage {
namespace {

class StorageEntryTest : public testing::StorageFixture {
protected:
    // Emergency row 2 titled, 4 in family, 12 cans a person.
    Form24& beansFor4() {
        Form24& w = open();
        enterCell(w, 2, 0, "Beans");
        enterFamily(w, "4");
        enterCell(w, 2, 2, "12 cans");
        // The click after an amount per person only clears its guard.
        w.Grid1->userChoseCell(2, 6);
        EXPECT_FALSE(w.state().InputArmed);
        return w;
    }
};

TEST_F(StorageEntryTest, TheTotalNeededFollowsTheFamilyAndTheBookingsTheAmountOnHand) {
    Form24& w = beansFor4();
    EXPECT_EQ(w.Grid1->TextMatrix(2, 1), "4");
    EXPECT_EQ(w.Grid1->TextMatrix(2, 3), "48 cans");
    EXPECT_EQ(w.table().Cell(2, 3), " 48 cans");

    enterCell(w, 2, 6, "12");
    EXPECT_EQ(w.Grid1->TextMatrix(2, 4), "12 cans");
    EXPECT_EQ(w.Grid1->TextMatrix(2, 6), "12");
    EXPECT_EQ(runtime().focusedControl(), w.Command6);

    enterCell(w, 2, 7, "12");
    EXPECT_EQ(w.Grid1->TextMatrix(2, 4), "");
    EXPECT_EQ(w.Grid1->TextMatrix(2, 6), "");
    EXPECT_EQ(w.Grid1->TextMatrix(2, 7), "12");
    EXPECT_TRUE(w.state().document.changed);

    // A larger family changes the total at once; the amount on hand stays.
    enterFamily(w, "5");
    EXPECT_EQ(w.Grid1->TextMatrix(2, 3), "60 cans");
}

// A number typed into the family box without Enter is taken by whatever
// reads the number next, so the grid, the printout, the copy and the files
// never pair it with the totals of another; a box left without a number
// takes 1, as the window reads such a file back.
TEST_F(StorageEntryTest, ATypedNumberInFamilyIsTakenBeforeAnythingReadsIt) {
    const struct {
        const char* name;
        std::function<void(Form24&)> run;
        bool saves;
    } actions[] = {
        {"Save", [this](Form24& w) { runtime().userClick(*w.Command6); }, true},
        {"Options > Save", [this](Form24& w) { runtime().userMenu(*w.mOS); }, true},
        {"Exit, Yes",
         [this](Form24& w) {
             desktop.dialogs.expectMessage("Food Storage", platform::answer::Yes);
             runtime().userClick(*w.Command2);
         },
         true},
        {"Print", [this](Form24& w) { runtime().userClick(*w.Command1); }, false},
        {"Copy",
         [this](Form24& w) {
             desktop.dialogs.expectMessage("Copy Option");
             runtime().userMenu(*w.mOCopy);
         },
         false},
        {"an amount per person", [this](Form24& w) { enterCell(w, 3, 2, "2 cans"); }, false},
        {"Approx. Amts.",
         [this](Form24& w) {
             desktop.dialogs.expectMessage("Default Setting", platform::answer::Yes);
             runtime().userClick(*w.Command5);
         },
         false},
    };
    const struct {
        const char* typed;
        const char* taken;
    } numbers[] = {{"6", "6"}, {"", "1"}, {"0", "1"}, {"007", "7"}};
    for (const auto& action : actions) {
        for (const auto& number : numbers) {
            SCOPED_TRACE(std::string(action.name) + ", typed \"" + number.typed + "\"");
            restart();
            runtime().setBundledFolder(testing::BuildProgramFolder());
            RegisterFoodStorage(app());
            for (const char* file : {"EmerE1.Fil", "FdsB2.Fil"}) std::filesystem::remove(folder / file);
            Form24& w = beansFor4();
            enterCell(w, 3, 0, "Rice");
            runtime().userClick(*w.Command6);
            typeInto(*w.Text2, number.typed);

            action.run(w);

            const int people = std::stoi(number.taken);
            const std::string beans = std::to_string(12 * people) + " cans";
            if (action.saves) {
                EXPECT_EQ(bytesOf("FdsB2.Fil"), "\"" + std::string(number.taken) + "\"\r\n");
                const std::vector<std::string> lines = linesOf("EmerE1.Fil");
                ASSERT_EQ(lines.size(), 480u);
                EXPECT_EQ(lines[8 + 1], "\" " + std::string(number.taken) + "\"");
                EXPECT_EQ(lines[8 + 3], "\" " + beans + "\"");
            } else {
                EXPECT_EQ(bytesOf("FdsB2.Fil"), "\"4\"\r\n") << "nothing saved";
            }
            if (!w.isLoaded()) continue;
            EXPECT_EQ(w.Text2->Text(), number.taken);
            EXPECT_EQ(w.state().document.numberInFamily, number.taken);
            EXPECT_EQ(w.Grid1->TextMatrix(2, 1), number.taken);
            const std::string name = action.name;
            if (name != "Approx. Amts.") {
                EXPECT_EQ(w.Grid1->TextMatrix(2, 3), beans);
            }
            if (name == "Copy" && people > 1) {
                EXPECT_NE(desktop.clipboard.text.find(beans), std::string::npos);
            }
            EXPECT_EQ(w.state().document.changed, !action.saves);
            EXPECT_TRUE(desktop.dialogs.scriptDone());
        }
    }
}

TEST_F(StorageEntryTest, UsingFromARowWithNothingOnHandIsRefused) {
    Form24& w = open();
    enterCell(w, 3, 0, "Rice");
    desktop.dialogs.expectMessage("Food Storage Entry");
    w.Grid1->userChoseCell(3, 7);
    EXPECT_EQ(desktop.dialogs.lastMessage().text,
              "There is No Amount On Hand Total for this Storage Item\rfrom which to Remove Amount Used!");
    EXPECT_FALSE(w.state().InputArmed);
    EXPECT_EQ(w.Grid1->TextMatrix(3, 7), "");
    EXPECT_EQ(runtime().focusedControl(), w.Command2);
}

// The input box with no cell chosen writes nowhere and says so, whether it
// is clicked or reached by the keys and Enter pressed in it.
TEST_F(StorageEntryTest, TheInputBoxWithNoCellChosenAsksForOne) {
    Form24& w = open();
    const std::vector<std::pair<const char*, std::function<void()>>> ways{
        {"clicked", [&] { runtime().userClick(*w.Text1); }},
        {"Enter",
         [&] {
             typeInto(*w.Text1, "Rice");
             pressKey(w, ui::keys::Return);
         }},
    };
    for (const auto& [how, use] : ways) {
        desktop.dialogs.expectMessage("Grid Entry Routine");
        use();
        EXPECT_EQ(desktop.dialogs.lastMessage().text, "Please first select Grid location for input.") << how;
        EXPECT_EQ(runtime().focusedControl(), w.Command2) << how;
        EXPECT_EQ(w.Text1->Text(), "") << how;
        EXPECT_FALSE(w.state().document.changed) << how;
    }
}

TEST_F(StorageEntryTest, ACellOfAnUnnamedRowAsksForTheNameAndArmsTheTitle) {
    Form24& w = open();
    for (int col : {2, 5, 6}) {
        desktop.dialogs.expectMessage("Food Storage Entry");
        w.Grid1->userChoseCell(4, col);
        EXPECT_EQ(desktop.dialogs.lastMessage().text, "Please enter Storage Item Name First!");
        EXPECT_TRUE(w.state().InputArmed);
        EXPECT_EQ(w.Grid1->Col(), 0) << col;
        w.Grid1->userChoseCell(4, 0);  // clears the guard the title's arming left
    }
}

TEST_F(StorageEntryTest, AMarkedCellTakesNoEntry) {
    Form24& w = open();
    runtime().userClick(*w.Command6);  // the save sets the layout's marks
    w.Grid1->userChoseCell(1, 3);
    EXPECT_FALSE(w.state().InputArmed);
    EXPECT_EQ(w.Grid1->Col(), 0);
}

// Before the first save has marked them, the cells a row does not use look
// empty; an entry there is refused at once, not dropped by the save.
TEST_F(StorageEntryTest, ACellTheRowDoesNotUseIsRefusedBeforeItIsMarked) {
    const struct {
        StorageKind kind;
        int row, col;
    } cases[] = {
        {StorageKind::Emergency, 1, 2},    // the Food heading's amount per person
        {StorageKind::Emergency, 1, 3},    // its total needed, which arms the amount per person
        {StorageKind::Emergency, 12, 6},   // the Equip. heading's amount added
        {StorageKind::Basic, 2, 2},        // a Grains item's need, kept on the total row
        {StorageKind::Basic, 1, 5},        // the Grains total's last action date
        {StorageKind::Basic, 1, 7},        // its amount used
        {StorageKind::Additional, 42, 6},  // the Water row keeps no last action
    };
    for (const auto& c : cases) {
        Form24& w = open(c.kind);
        enterCell(w, c.row, 0, "Named");
        w.Grid1->userChoseCell(c.row, 0);  // clears the guard the title left
        desktop.dialogs.expectMessage("Food Storage Entry");
        w.Grid1->userChoseCell(c.row, c.col);
        EXPECT_EQ(desktop.dialogs.lastMessage().text,
                  "This row does not use this column, so it takes no entry here.\rSave marks such cells with *.")
            << c.row << ", " << c.col;
        EXPECT_FALSE(w.state().InputArmed) << c.row << ", " << c.col;
        EXPECT_FALSE(w.state().DatePickerShown);
        EXPECT_EQ(w.Grid1->Col(), 0);
        EXPECT_EQ(runtime().focusedControl(), w.Command2);
        // The next click is taken as usual.
        w.Grid1->userChoseCell(c.row, 0);
        EXPECT_TRUE(w.state().InputArmed);
        desktop.dialogs.expectMessage("Food Storage", platform::answer::No);
        runtime().userClick(*w.Command2);
        ASSERT_FALSE(w.isLoaded());
    }
}

TEST_F(StorageEntryTest, TheUnitOfATotalRowIsCarriedAsAWholeWord) {
    // Basic row 1 is the Grains total row once saved.
    Form24& w = open(StorageKind::Basic);
    runtime().userClick(*w.Command6);
    enterCell(w, 1, 0, "Grains");
    const struct {
        const char* before;
        const char* typed;
        const char* after;
    } cases[] = {{"25", "30", "30"}, {"25 lbs.", "30", "30 lbs."}, {"2 gals", "3", "3 gals"}, {"2 oz", "4 lb", "4 lb"}};
    for (const auto& c : cases) {
        enterCell(w, 1, 2, c.before);
        w.Grid1->userChoseCell(1, 0);  // the guard
        enterCell(w, 1, 2, c.typed);
        w.Grid1->userChoseCell(1, 0);
        EXPECT_EQ(w.table().Cell(1, 2), c.after) << c.before << " then " << c.typed;
    }
}

TEST_F(StorageEntryTest, AnAmountPerPersonOfNothingClearsTheRowsNeed) {
    Form24& w = beansFor4();
    w.Grid1->userChoseCell(2, 0);
    w.Grid1->userChoseCell(2, 2);
    ASSERT_TRUE(w.state().InputArmed);
    w.Text1->userEdited("0");
    pressKey(w, ui::keys::Return);
    for (int col : {1, 2, 3}) EXPECT_EQ(w.Grid1->TextMatrix(2, col), "") << col;
    EXPECT_TRUE(w.state().InputArmed) << "the box stays armed for another amount";
}

TEST_F(StorageEntryTest, KitchenAmountsCountAsTheyRead) {
    Form24& w = open();
    enterCell(w, 2, 0, "Flour");
    enterFamily(w, "3");
    enterCell(w, 2, 2, "2 1/2 lbs");
    EXPECT_EQ(w.Grid1->TextMatrix(2, 3), "7.5 lbs");
}

TEST_F(StorageEntryTest, TypedAmountsOfAnyTextNeitherCrashNorGoNegative) {
    Form24& w = beansFor4();
    enterCell(w, 2, 6, "10");
    const struct {
        int col;
        const char* typed;
        const char* kept;    // what the box keeps
        const char* onHand;  // afterwards
    } cases[] = {
        {6, "12a", "12", "22 cans"},
        {6, "abc", "", "22 cans"},
        {6, "-5", "5", "27 cans"},
        // A fraction of nothing reads as the whole number before it.
        {6, "1/0", "1/0", "28 cans"},
        {6, "/", "/", "28 cans"},
        {6, ".", ".", "28 cans"},
        {7, "99999999", "99999999", ""},
    };
    for (const auto& c : cases) {
        w.Grid1->userChoseCell(2, c.col);
        ASSERT_TRUE(w.state().InputArmed) << c.typed;
        w.Text1->userEdited(c.typed);
        EXPECT_EQ(w.Text1->Text(), c.kept) << c.typed;
        pressKey(w, ui::keys::Return);
        EXPECT_EQ(w.Grid1->TextMatrix(2, 4), c.onHand) << c.typed;
        EXPECT_EQ(w.Grid1->TextMatrix(2, 4).find('-'), std::string::npos);
    }
}

TEST_F(StorageEntryTest, DatesArePickedOrTypedAndCheckedAlike) {
    Form24& w = beansFor4();
    w.Grid1->userChoseCell(2, 5);
    ASSERT_TRUE(w.state().DatePickerShown);
    w.MonthView1->userClickedDate({2004, 4, 12});
    EXPECT_EQ(w.Grid1->TextMatrix(2, 5), "04/12/04");
    EXPECT_FALSE(w.MonthView1->Visible());

    // The calendar opens at the cell's date.
    w.Grid1->userChoseCell(2, 5);
    EXPECT_EQ(w.MonthView1->Value(), (basic::CalendarDate{2004, 4, 12}));

    // A text that names no day is refused with how a date is typed; the
    // cell stays chosen, with the text, for another try.
    const struct {
        const char* typed;
        const char* cell;
        bool refused;
    } cases[] = {{"5/3/05", "05/03/05", false},     {"9", "05/03/05", true},   {"13/1/05", "05/03/05", true},
                 {"2/30/05", "05/03/05", true},     {"1/2", "05/03/05", true}, {"4.12.05", "05/03/05", true},
                 {"12/31/1999", "12/31/99", false}, {"//", "12/31/99", true}};
    for (const auto& c : cases) {
        w.Grid1->userChoseCell(2, 5);
        ASSERT_TRUE(w.state().InputArmed) << c.typed;
        w.Text1->userEdited(c.typed);
        const bool changed = w.state().document.changed;
        if (c.refused) desktop.dialogs.expectMessage("Food Storage Entry");
        pressKey(w, ui::keys::Return);
        EXPECT_EQ(w.Grid1->TextMatrix(2, 5), c.cell) << c.typed;
        EXPECT_EQ(w.state().InputArmed, c.refused) << c.typed;
        EXPECT_EQ(w.state().DatePickerShown, c.refused) << c.typed;
        if (c.refused) {
            EXPECT_EQ(desktop.dialogs.lastMessage().text,
                      "The date of the last action is typed as month/day/year, such as 04/12/04,\r"
                      "or picked in the calendar.")
                << c.typed;
            EXPECT_EQ(w.Text1->Text(), c.typed);
            EXPECT_EQ(runtime().focusedControl(), w.Text1) << c.typed;
            EXPECT_EQ(w.Grid1->Col(), 5) << c.typed;
            EXPECT_EQ(w.state().document.changed, changed) << c.typed;
        }
        w.Grid1->userChoseCell(2, 0);
    }
    EXPECT_TRUE(desktop.dialogs.scriptDone());
}

TEST_F(StorageEntryTest, ClearingTheLastActionColumnsLeavesTheMarks) {
    Form24& w = beansFor4();
    runtime().userClick(*w.Command6);
    enterCell(w, 2, 6, "5");
    desktop.dialogs.expectMessage("Delete Data", platform::answer::Yes);
    runtime().userMenu(*w.mOClr);
    EXPECT_EQ(desktop.dialogs.lastMessage().text, "Delete All Last Action Data,\r(Last 3 Columns of Data)?");
    EXPECT_EQ(desktop.dialogs.lastMessage().icon, platform::MsgIcon::None);
    EXPECT_EQ(w.Grid1->TextMatrix(2, 6), "");
    EXPECT_EQ(w.Grid1->TextMatrix(2, 4), "5 cans");
    EXPECT_EQ(w.Grid1->TextMatrix(1, 5), "*");
}

}  // namespace
}  // namespace food_storage
