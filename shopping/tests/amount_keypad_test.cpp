// The amount keypad composes amounts with unit words that follow the number.
#include <functional>

#include "shopping/tests/shoplist_fixture.h"

namespace shopping {
namespace {

class AmountKeypadTest : public testing::ShoplistFixture {
protected:
    // The window with Milk on row 1, its amount cell chosen.
    Shoplist& openOnMilkAmount() {
        Shoplist& w = open();
        addItem(w, "Milk");
        w.Grid1->userChoseCell(1, 1);
        return w;
    }
};

// Keys as a user presses them: digits as "0" to "9", units by their captions.
struct KeyCase {
    std::vector<const char*> keys;
    const char* amount;
};

TEST_F(AmountKeypadTest, KeysComposeTheAmountWithSingularOrPluralUnits) {
    Shoplist& w = openOnMilkAmount();
    ASSERT_FALSE(w.state().KeypadCovered);
    EXPECT_EQ(w.Label1->Caption(), "Amount of Milk");
    const KeyCase cases[] = {
        {{"2", "Dozen"}, "2 Dozen"},
        {{"1", "Dozen"}, "1 Dozen"},
        {{"1", "Box(es)"}, "1 Box"},
        {{"3", "Box(es)"}, "3 Boxes"},
        {{"2", "Loaf(es)"}, "2 Loafes"},
        {{"1", "Package(s)"}, "1 Package"},
        {{"1", "2", "Pound(s)"}, "12 Pounds"},
        {{"0", "5"}, "5"},
        {{"1", "2", "3", "4", "5"}, "12345"},
        {{"1", "2", "3", "4", "5", "6"}, "6"},
        {{"Can(s)"}, " Can"},
        {{"2", "Bag(s)", "Can(s)"}, " Can"},
        {{"2", "Bag(s)", "7"}, "7"},
    };
    for (const KeyCase& c : cases) {
        w.Text1[Shoplist::AmountBox]->setText("");
        for (const char* key : c.keys) {
            ui::CommandButton* button = nullptr;
            for (ui::CommandButton* digit : w.SSCommand2)
                if (digit->Caption() == std::string("&") + key) button = digit;
            for (ui::CommandButton* unit : w.SSCommand3)
                if (unit->Caption() == key) button = unit;
            ASSERT_NE(button, nullptr) << key;
            runtime().userClick(*button);
        }
        EXPECT_EQ(w.Text1[Shoplist::AmountBox]->Text(), c.amount) << c.amount;
    }
}

TEST_F(AmountKeypadTest, ATypedDecimalBelowTwoTakesTheSingular) {
    Shoplist& w = openOnMilkAmount();
    type(*w.Text1[Shoplist::AmountBox], "1.5");
    runtime().userClick(*w.SSCommand3[11]);  // Pint(s)
    EXPECT_EQ(w.Text1[Shoplist::AmountBox]->Text(), "1.5 Pint");
}

TEST_F(AmountKeypadTest, EnterPutsTheAmountOnTheChosenRowAndAnEmptyOneTakesItAway) {
    Shoplist& w = open();
    addItem(w, "Milk");
    addItem(w, "Bread");
    w.Grid1->userChoseCell(2, 1);
    runtime().userClick(*w.SSCommand2[2]);
    runtime().userClick(*w.SSCommand3[7]);  // Loaf(es)
    runtime().userClick(*w.SSCommand1[Shoplist::EnterAmountKey]);
    EXPECT_EQ(w.Grid1->TextMatrix(2, 1), "2 Loafes");
    EXPECT_EQ(w.list().EntryLines()[1], "Bread                         2 Loafes");
    EXPECT_EQ(w.Text1[Shoplist::AmountBox]->Text(), "");
    EXPECT_TRUE(w.state().ListChanged);

    w.Grid1->userChoseCell(2, 1);
    EXPECT_EQ(w.Text1[Shoplist::AmountBox]->Text(), "2 Loafes");
    type(*w.Text1[Shoplist::AmountBox], "");
    runtime().userClick(*w.SSCommand1[Shoplist::EnterAmountKey]);
    EXPECT_EQ(w.Grid1->TextMatrix(2, 1), "");
    EXPECT_EQ(w.list().EntryLines()[1], "Bread");
}

// Once its amount is entered, by Enter in the box or by the keypad's own
// key, a row's edit is over: the next item typed is a new one. Choosing a
// row's item cell still makes the next item replace that row's.
TEST_F(AmountKeypadTest, AnEnteredAmountEndsTheRowsEditAndTheNextItemIsANewOne) {
    for (const bool byKeypad : {false, true}) {
        restart();
        RegisterShoppingList(app());
        Shoplist& w = open();
        addItem(w, "Milk");
        w.Grid1->userChoseCell(1, 1);
        type(*w.Text1[Shoplist::AmountBox], "2 Gallons");
        if (byKeypad) runtime().userClick(*w.SSCommand1[Shoplist::EnterAmountKey]);
        else pressKey(w, ui::keys::Return);
        EXPECT_FALSE(w.state().RowEditMark) << byKeypad;
        EXPECT_FALSE(w.Grid1->Highlight()) << "no row shows chosen";
        type(*w.Text1[Shoplist::ItemBox], "Eggs");
        pressKey(w, ui::keys::Return);
        EXPECT_EQ(w.list().EntryLines(), (std::vector<std::string>{"Milk                          2 Gallons", "Eggs"}))
            << byKeypad;

        w.Grid1->userChoseCell(2, 0);
        type(*w.Text1[Shoplist::ItemBox], "Bread");
        pressKey(w, ui::keys::Return);
        EXPECT_EQ(w.list().EntryLines(), (std::vector<std::string>{"Milk                          2 Gallons", "Bread"}))
            << byKeypad;
    }
}

// An amount composed for Eggs and not entered never reaches another item:
// however the row the box works on comes to show another line, the amount
// is dropped, and the panel's title (and the box's name, which a screen
// reader hears) names the item Enter would write to.
TEST_F(AmountKeypadTest, AnAmountNotEnteredNeverGoesToAnotherItem) {
    struct Away {
        const char* name;
        std::function<void(Shoplist&)> act;
        const char* title;
    };
    const Away ways[] = {
        {"MilksItemCell", [](Shoplist& w) { w.Grid1->userChoseCell(1, 0); }, "Amount of Milk"},
        {"MilksAmountCell", [](Shoplist& w) { w.Grid1->userChoseCell(1, 1); }, "Amount of Milk"},
        // The amount box clicked then asks for an item first.
        {"AnEmptyRowsItemCell",
         [this](Shoplist& w) {
             w.Grid1->userChoseCell(5, 0);
             desktop.dialogs.expectMessage("Item Grid");
         },
         "Amount Entry Panel"},
        // Alphabetical order, then Apples added: Eggs' row shows Butter now.
        {"RowsMoved",
         [this](Shoplist& w) {
             runtime().userClick(*w.SSOption1[1]);
             w.AddSelections({{"Apples", ""}}, false);
         },
         "Amount of Butter"},
        {"EggsItemCellThenDeleted",
         [this](Shoplist& w) {
             w.Grid1->userChoseCell(2, 0);
             desktop.dialogs.expectMessage("Delete Row", platform::answer::Yes);
             runtime().userClick(*w.Command1[Shoplist::DeleteRowButton]);
         },
         "Amount of Butter"},
        // Another list whose second line is Ham comes under the chosen row.
        {"AnotherListOpened",
         [this](Shoplist& w) {
             writeFile("05Jan05.Lst", quotedLines({"  Milk", "", "  Ham", ""}));
             w.OpenChosenList("05Jan05.Lst");
         },
         "Amount of Ham"},
    };
    for (const Away& away : ways) {
        restart();
        RegisterShoppingList(app());
        Shoplist& w = open();
        for (const char* item : {"Milk", "Eggs", "Butter"}) addItem(w, item);
        w.Grid1->userChoseCell(2, 1);
        ASSERT_EQ(w.Label1->Caption(), "Amount of Eggs");
        runtime().userClick(*w.SSCommand2[2]);
        runtime().userClick(*w.SSCommand3[5]);  // Dozen
        ASSERT_EQ(w.Text1[Shoplist::AmountBox]->Text(), "2 Dozen");

        away.act(w);
        EXPECT_EQ(w.Label1->Caption(), away.title) << away.name;
        runtime().userClick(*w.Text1[Shoplist::AmountBox]);
        EXPECT_EQ(w.Label1->Caption(), away.title) << away.name;
        const std::string& title = w.Label1->Caption();
        EXPECT_EQ(w.Text1[Shoplist::AmountBox]->AccessibleName(),
                  title == "Amount Entry Panel" ? "The Amount Desired" : title)
            << away.name;
        pressKey(w, ui::keys::Return);
        for (const std::string& line : w.list().EntryLines())
            EXPECT_EQ(line.find("Dozen"), std::string::npos) << away.name << ": " << line;
    }
}

// Two rows of Milk, 2 Dozen composed for the first and not entered, the
// first deleted: the Milk left comes under the same line number and item,
// and still gets no amount of the deleted row's.
TEST_F(AmountKeypadTest, AnAmountNotEnteredGoesWithItsDeletedRowNotToItsTwin) {
    Shoplist& w = open();
    for (const char* item : {"Milk", "Milk"}) addItem(w, item);
    w.Grid1->userChoseCell(1, 1);
    runtime().userClick(*w.SSCommand2[2]);
    runtime().userClick(*w.SSCommand3[5]);  // Dozen
    ASSERT_EQ(w.Text1[Shoplist::AmountBox]->Text(), "2 Dozen");
    w.Grid1->userChoseCell(1, 0);
    desktop.dialogs.expectMessage("Delete Row", platform::answer::Yes);
    runtime().userClick(*w.Command1[Shoplist::DeleteRowButton]);
    ASSERT_EQ(w.list().EntryLines(), std::vector<std::string>{"Milk"});
    EXPECT_EQ(w.Text1[Shoplist::AmountBox]->Text(), "");
    runtime().userClick(*w.Text1[Shoplist::AmountBox]);
    pressKey(w, ui::keys::Return);
    EXPECT_EQ(w.list().EntryLines(), std::vector<std::string>{"Milk"});
}

TEST_F(AmountKeypadTest, TheKeysWaitUnderTheirCoverUntilARowWithAnItemIsChosen) {
    Shoplist& w = open();
    EXPECT_TRUE(w.SSPanel4->Visible());
    runtime().userClick(*w.SSCommand2[5]);
    EXPECT_EQ(w.Text1[Shoplist::AmountBox]->Text(), "");

    // An empty row's amount cell asks for the item first.
    desktop.dialogs.expectMessage("Item Grid");
    w.Grid1->userChoseCell(3, 1);
    EXPECT_EQ(desktop.dialogs.lastMessage().text, "Please, enter an Item before any Amounts.");
    EXPECT_TRUE(w.SSPanel4->Visible());
    EXPECT_EQ(w.Grid1->Row(), 1) << "the first empty row is chosen";
}

}  // namespace
}  // namespace shopping
