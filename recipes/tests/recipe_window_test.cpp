/*
 * Tests of the recipe window, each driving the program through the fixture's scripted desktop. A
 * test opens the window from the start window's menu, acts as the user by clicks, key presses,
 * menu choices and edits, then checks controls, dialog messages, help requests and the bytes of
 * files in the test folder. An answer to a dialog must be queued with expectMessage before the
 * action that raises it. writeBreads lays down the one small cookbook that several tests view.
 */
#include "recipes/recipe_window.h"

#include "platform/help_file.h"
#include "platform/ui/keys.h"
#include "recipes/recipe_help.h"
#include "recipes/recipe_settings.h"
#include "recipes/store/tests/cookbook_bytes.h"
#include "recipes/tests/recipe_window_fixture.h"

namespace recipes {
namespace {

using platform::answer::Cancel;
using platform::answer::No;
using platform::answer::Yes;
using testing::EntryText;
using testing::IndexFileBytes;
using testing::RecordBytes;

class RecipeWindowTest : public testing::RecipeWindowFixture {
protected:
    // Cookbook 1 with two breads: Rolls (record 1) and Rye (record 2).
    void writeBreads() {
        // The data file is two records back to back: record 1 with two ingredient lines,
        // directions and two values put at set offsets, record 2 with a single line.
        writeFile("Recipe2.db1", std::string(RecordBytes()
                                                 .line(1, ".34", "cup", "sugar")
                                                 .line(2, "1.5", "cups", "flour")
                                                 .directions("Knead.")
                                                 .put(2004, 5, "12")
                                                 .put(2029, 11, "Dozen")) +
                                     std::string(RecordBytes().line(1, "2", "cups", "rye flour")));
        // The index lists Rye before Rolls so the tests can see the window sort them: Combo2 then
        // shows Rolls first.
        writeFile("Breanfil.db1", IndexFileBytes({EntryText("Rye", 2), EntryText("Rolls", 1)}));
    }
};

// Registering the recipe window must refuse none of its settings records or help topics, and each
// settings record must be held under its own key.
TEST_F(RecipeWindowTest, RegisteringClaimsItsOwnSettingsAndHelpTopicsWhichTheHelpFileHolds) {
    EXPECT_TRUE(app().settingsRecords.refused().empty());
    EXPECT_TRUE(app().helpTopics.refused().empty());
    for (const auto& [ref, setting] : RecipeSettingsRecords)
        EXPECT_EQ(*app().settingsRecords.holder(shell::settings::KeyOf(ref)), setting);

    // The help file built with the program is read back, so each topic number the window claims is
    // checked to exist there under the same title.
    const auto reading = platform::help::ReadHelpFile(PANTRIVO_HELP_FILE);
    ASSERT_EQ(reading.status, platform::help::ReadStatus::Read) << PANTRIVO_HELP_FILE;
    for (const auto& [number, title] : help::Topics) {
        EXPECT_EQ(*app().helpTopics.holder(number), title);
        // An ASSERT, so a missing topic stops the test before the next line dereferences the
        // lookup.
        ASSERT_NE(reading.file.find(number), nullptr) << number;
        EXPECT_EQ(reading.file.find(number)->title, title);
    }
}

// The recipe window takes the start window's place and size on opening.
TEST_F(RecipeWindowTest, OpensOverTheStartWindowAndHandsBackAtItsPlace) {
    Form5& w = open();
    shell::Startfrm& start = this->start();
    EXPECT_EQ(w.Top(), start.Top());
    EXPECT_EQ(w.Left(), start.Left());
    EXPECT_EQ(w.Width(), start.Width());
    EXPECT_EQ(w.Height(), start.Height());
    EXPECT_TRUE(w.Panel3D1->Visible());
    EXPECT_EQ(w.StatusBar1->Panel(1).text, w.Caption());
    EXPECT_FALSE(desktop.display.busy());

    // Once "mOPS" allows the window to move, a move to 1500, 900 followed by Exit leaves the start
    // window at that spot and visible again.
    chooseMenu(start, "mOPS");  // smaller screen display: the window can move
    runtime().userMoved(w, 1500, 900);
    chooseMenu(w, "mOe");
    EXPECT_EQ(app().loadedWindow<Form5>(), nullptr);
    EXPECT_EQ(start.Left(), 1500);
    EXPECT_EQ(start.Top(), 900);
    EXPECT_TRUE(start.Visible());
}

TEST_F(RecipeWindowTest, TheCookbookAndItsTitleNameTheWindow) {
    Form5& fresh = open();
    // With no GColor4.Fil the first cookbook is chosen and its title is empty, so the caption ends
    // in "- ".
    EXPECT_EQ(fresh.Caption(), "Pantrivo - Recipe File - Cookbook #1 - ");
    EXPECT_TRUE(fresh.mOCB1[0]->Checked());
    EXPECT_EQ(fresh.mOCB1[0]->Caption(), "Cookbook #1 - ");
    chooseMenu(fresh, "mOe");

    // GColor4.Fil is read as 40-byte text records: record 1 holds the chosen cookbook number and
    // record n+1 holds cookbook n's title, so "  Family " in record 4 is the title of cookbook 3.
    writeFile("GColor4.Fil",
              textRecord(" 1", 40) + textRecord("", 40) + textRecord("", 40) + textRecord("  Family ", 40));
    Form5& w = app().window<Form5>();
    w.Show();
    runtime().userMenu(*w.mOCB1[2]);
    // Choosing cookbook 3 rewrites record 1 as " 3". The caption shows the title trimmed, while
    // the menu item keeps its blanks.
    EXPECT_EQ(record("GColor4.Fil", 40, 1), textRecord(" 3", 40));
    EXPECT_EQ(w.Caption(), "Pantrivo - Recipe File - Cookbook #3 - Family");
    EXPECT_EQ(w.mOCB1[2]->Caption(), "Cookbook #3 -   Family ");
    EXPECT_TRUE(w.mOCB1[2]->Checked());
    EXPECT_FALSE(w.mOCB1[0]->Checked());
    EXPECT_EQ(w.StatusBar1->Panel(1).text, w.Caption());

    // A family name set before a reload prefixes the caption with "Miller ".
    app().vars.FamilyName = "Miller";
    w.Form_Load();
    EXPECT_EQ(w.Caption(), "Miller Pantrivo - Recipe File - Cookbook #3 - Family");
}

// A stored number above 8 becomes 8, and one below 1 or one that is not a number becomes 1: "12"
// gives 8 and "-4" gives 1.
TEST_F(RecipeWindowTest, AStoredCookbookOutsideOneToEightIsTheNearestOne) {
    for (const auto& [stored, expected] :
         std::vector<std::pair<std::string, int>>{{"12", 8}, {"-4", 1}, {"", 1}, {"x", 1}}) {
        writeFile("GColor4.Fil", textRecord(stored, 40));
        Form5& w = app().window<Form5>();
        w.Show();
        EXPECT_EQ(app().state<RecipeFileState>().CookbookNumber, expected) << stored;
        w.Unload();
    }
}

TEST_F(RecipeWindowTest, AReloadFillsEveryListOnce) {
    Form5& w = open();
    // Two more loads must not append their entries again, so each list keeps exactly its own
    // count.
    w.Form_Load();
    w.Form_Load();
    EXPECT_EQ(w.Combo1->ListCount(), 22);
    EXPECT_EQ(w.Combo7->ListCount(), 22);
    for (auto* box : w.Combo8) EXPECT_EQ(box->ListCount(), 22);
    EXPECT_EQ(w.Combo5->ListCount(), 17);
    EXPECT_EQ(w.Combo6->ListCount(), 17);
    EXPECT_EQ(w.Combo3->ListCount(), 14);
    EXPECT_EQ(w.Combo4->ListCount(), 8);
    EXPECT_EQ(w.Combo1->List(0), "Appetizers and beverages");
    EXPECT_EQ(w.Combo4->List(0), "Cake(s)");
    // Index 22 holds the last of the 22 types, so the names are held from index 1.
    EXPECT_EQ(w.state().RecipeTypeNames[22], "Vegetables");
}

TEST_F(RecipeWindowTest, ViewingATypeListsItsRecipesSortedAndShowsOneWithFractions) {
    writeBreads();
    Form5& w = open();
    view(w);
    EXPECT_EQ(w.SSPanel4->Caption(), "View Recipe");
    chooseType(w, "Breads");
    ASSERT_EQ(w.Combo2->ListCount(), 2);
    EXPECT_EQ(w.Combo2->List(0), EntryText("Rolls", 1));
    EXPECT_EQ(w.Combo2->List(1), EntryText("Rye", 2));
    EXPECT_EQ(w.List1->ListCount(), 2);

    // Entry 0 is Rolls, so record 1 is read. Its stored ".34" is shown as "1/3" while the state
    // keeps the text as stored, and "1.5" is shown as "1 1/2".
    w.Combo2->userChose(0);
    EXPECT_EQ(w.state().CurrentRecordNumber, 1);
    EXPECT_EQ(w.Text1[0]->Text(), "1/3");
    EXPECT_EQ(w.state().AmountText[0], ".34");
    EXPECT_EQ(w.Text1[1]->Text(), "1 1/2");
    EXPECT_EQ(w.Text4[1]->Text(), "cups");
    EXPECT_EQ(w.Text5[1]->Text(), "flour");
    EXPECT_EQ(w.Text2->Text(), "Knead.");
    EXPECT_EQ(w.Text6->Text(), "12");
    EXPECT_EQ(w.Combo4->Text(), "Dozen");
    EXPECT_EQ(w.Label13->Caption(), "6");
    // With a recipe shown, its commands, the mOCo1 item and side button 3 become available.
    EXPECT_TRUE(w.Command5->Enabled());
    EXPECT_TRUE(w.Command4->Enabled());
    EXPECT_TRUE(w.mOCo1->Enabled());
    EXPECT_TRUE(w.Toolbar2->Button(3).enabled);
}

TEST_F(RecipeWindowTest, ATypeWithoutRecipesSaysSo) {
    Form5& w = open();
    view(w);
    // The message for the empty type must be queued before the type is chosen.
    desktop.dialogs.expectMessage("Recipe Files");
    chooseType(w, "Breads");
    EXPECT_EQ(desktop.dialogs.lastMessage().text, "No Recipes for Breads were found!");
    EXPECT_EQ(w.Combo2->ListCount(), 0);
}

TEST_F(RecipeWindowTest, ArrowKeysStepThroughTheTypesPastOnesWithoutRecipes) {
    writeBreads();
    Form5& w = open();
    // Focus must be in Combo1 for the window's key handling to step through the types.
    view(w);  // Appetizers and beverages, which has no recipes
    ASSERT_EQ(runtime().focusedControl(), w.Combo1);
    // Down, as the box steps to the next entry between the key's press and its release.
    auto down = [&] {
        runtime().userKeyDown(w, ui::keys::Down, 0);
        w.Combo1->userChose(w.Combo1->ListIndex() + 1);
        runtime().userKeyUp(w, ui::keys::Down, 0);
    };
    desktop.dialogs.expectMessage("Recipe Files");
    down();
    EXPECT_EQ(desktop.dialogs.lastMessage().text, "No Recipes for Barbecues were found!");
    // One step raises the message once, so the dialog log holds two: one from view and one from
    // the step.
    EXPECT_EQ(desktop.dialogs.messageCount("Recipe Files"), 2) << "said once for the step";
    EXPECT_EQ(w.Combo1->Text(), "Barbecues");
    EXPECT_EQ(w.Combo1->ListIndex(), 1) << "the box stays on the type, for the next step";
    EXPECT_EQ(runtime().focusedControl(), w.Combo1);
    // The box stayed on Barbecues, so the next step lands on Breads, which has its two recipes.
    down();
    EXPECT_EQ(w.Combo1->Text(), "Breads");
    EXPECT_EQ(w.Combo2->ListCount(), 2);
}

TEST_F(RecipeWindowTest, CreatingInATypeWithoutRecipesTheNameBoxTakesTheTyping) {
    Form5& w = open();
    desktop.dialogs.expectMessage("Recipe Files");
    // Create on a type without recipes moves the focus to the new recipe's name box, Text8.
    runtime().userClick(*w.Command1);  // Create, on Appetizers and beverages
    EXPECT_EQ(runtime().focusedControl(), w.Text8);
    desktop.dialogs.expectMessage("Recipe Files");
    chooseType(w, "Breads");
    EXPECT_EQ(desktop.dialogs.lastMessage().text, "No Recipes for Breads were found!");
    // Choosing another empty type must leave the focus and the yellow highlight on Text8, not on
    // Combo1.
    EXPECT_EQ(runtime().focusedControl(), w.Text8) << "the box shown as current has the focus";
    EXPECT_EQ(w.Text8->BackColor(), ui::colors::Yellow);
    EXPECT_NE(w.Combo1->BackColor(), ui::colors::Yellow);
}

TEST_F(RecipeWindowTest, ADamagedRecordShowsNoGarbage) {
    // The record is all zero bytes while the index still names record 1, so showing it must leave
    // the ingredient boxes, the directions and Combo4 blank.
    writeFile("Recipe2.db1", std::string(2045, '\0'));
    writeFile("Breanfil.db1", IndexFileBytes({EntryText("Lost", 1)}));
    Form5& w = open();
    view(w);
    chooseType(w, "Breads");
    w.Combo2->userChose(0);
    for (auto* box : w.Text1) EXPECT_EQ(box->Text(), "");
    EXPECT_EQ(w.Text2->Text(), "");
    EXPECT_EQ(w.Combo4->Text(), "");
}

TEST_F(RecipeWindowTest, F1OpensTheTopicOfWhatIsShown) {
    Form5& w = open();
    // The first F1 reports the key as handled. The topic asked for depends on what is showing: the
    // window alone, then with SSPanel8 visible, then with the preview shown.
    EXPECT_TRUE(runtime().userKeyDown(w, ui::keys::F1, 0));
    w.SSPanel8->setVisible(true);
    runtime().userKeyDown(w, ui::keys::F1, 0);
    w.preview().Show();
    runtime().userKeyDown(w, ui::keys::F1, 0);
    const auto& shown = desktop.help.requests();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].topic, 3030);
    EXPECT_EQ(shown[1].topic, 3050);
    EXPECT_EQ(shown[2].topic, 1014);
}

TEST_F(RecipeWindowTest, TopToolbarButtons) {
    Form5& w = open();
    // Button 47 makes exactly one shell call and leaves the status bar on the caption. Button 48
    // asks for the window's help topic.
    w.Toolbar1->userPressed(47);
    ASSERT_EQ(desktop.shell.calls().size(), 1u);
    EXPECT_EQ(w.StatusBar1->Panel(1).text, w.Caption());
    w.Toolbar1->userPressed(48);
    ASSERT_EQ(desktop.help.requests().size(), 1u);
    EXPECT_EQ(desktop.help.requests()[0].topic, 3030);
    w.Toolbar1->userPressed(28);  // the recipe file's own button closes it like Exit
    EXPECT_EQ(app().loadedWindow<Form5>(), nullptr);
}

TEST_F(RecipeWindowTest, UnsavedEditsAreAskedAboutOnEveryWayOut) {
    Form5& w = open();
    // RecipeChanged is set directly so that each way out finds unsaved edits.
    w.state().RecipeChanged = true;
    desktop.dialogs.expectMessage("Recipe File", Cancel);
    // Cancel keeps the window open, and the close request reports false.
    EXPECT_FALSE(runtime().userClose(w)) << "the close box asks as Exit does";
    EXPECT_NE(app().loadedWindow<Form5>(), nullptr);

    desktop.dialogs.expectMessage("Recipe File", Cancel);
    runtime().userKeyPress(w, ui::keys::Escape);
    EXPECT_NE(app().loadedWindow<Form5>(), nullptr);

    desktop.dialogs.expectMessage("Recipe File", Cancel);
    // Exit on the start window asks through the recipe window. Cancel there keeps the program
    // running.
    chooseMenu(start(), "mOe");
    EXPECT_FALSE(runtime().ended()) << "the start window's Exit asks the open window first";

    desktop.dialogs.expectMessage("Recipe File", No);
    // No discards the edits, so the close goes through and the start window shows again.
    EXPECT_TRUE(runtime().userClose(w));
    EXPECT_EQ(app().loadedWindow<Form5>(), nullptr);
    EXPECT_TRUE(start().Visible());
}

TEST_F(RecipeWindowTest, EscWithOnlyAColourChangeClosesWithoutAsking) {
    Form5& w = open();
    // "Panel Color" answered No leaves ColorsChanged set, yet Esc closes without a question.
    desktop.dialogs.expectMessage("Panel Color", No);
    chooseMenu(w, "mOC");
    EXPECT_TRUE(w.colors().ColorsChanged);
    runtime().userKeyPress(w, ui::keys::Escape);
    EXPECT_EQ(app().loadedWindow<Form5>(), nullptr);
}

TEST_F(RecipeWindowTest, ExitAsksAboutAChangedColour) {
    Form5& w = open();
    desktop.dialogs.expectMessage("Panel Color", Yes);
    // The colour dialog is scripted to return teal, which the panel takes on at once.
    desktop.dialogs.expectColor(ui::Rgb(0, 128, 128));
    chooseMenu(w, "mOC");
    EXPECT_EQ(w.Panel3D1->BackColor(), ui::Rgb(0, 128, 128));
    desktop.dialogs.expectMessage("Color Changes", Yes);
    runtime().userClick(*w.Command3);
    EXPECT_EQ(app().loadedWindow<Form5>(), nullptr);
    // A Yes to "Color Changes" saves the colour into record 25 of GColor2.Fil (20-byte records) as
    // a number with red in the low byte: 0 + 128*256 + 128*65536 = 8421376.
    EXPECT_EQ(record("GColor2.Fil", 20, 25), textRecord("8421376", 20));
}

TEST_F(RecipeWindowTest, ChangingTheCookbookAsksAboutUnsavedEditsFirst) {
    Form5& w = open();
    w.state().RecipeChanged = true;
    // Cancel leaves cookbook 1 chosen and the edits still marked unsaved. A No then lets the
    // switch to cookbook 2 go through.
    desktop.dialogs.expectMessage("Recipe File", Cancel);
    runtime().userMenu(*w.mOCB1[1]);
    EXPECT_EQ(app().state<RecipeFileState>().CookbookNumber, 1);
    EXPECT_TRUE(w.state().RecipeChanged);
    desktop.dialogs.expectMessage("Recipe File", No);
    runtime().userMenu(*w.mOCB1[1]);
    EXPECT_EQ(app().state<RecipeFileState>().CookbookNumber, 2);
}

TEST_F(RecipeWindowTest, ThePopupOffersCopyOnlyWhileItIsOpen) {
    writeBreads();
    Form5& w = open();
    view(w);
    chooseType(w, "Breads");
    w.Combo2->userChose(1);
    // Mouse button 2 on the panel brings up the popup. Copy is hidden there, and side button 4 is
    // disabled while mOChange is offered.
    runtime().userMouseUp(w, w.Panel3D1, 2, 0, 5, 5);
    EXPECT_FALSE(w.mOCopy->Visible());
    EXPECT_FALSE(w.Toolbar2->Button(4).enabled);
    EXPECT_TRUE(w.mOChange->Enabled()) << "a recipe is viewed";

    // The popup's choice is scripted, so picking "mOe" from the popup over Command1 closes the
    // window.
    desktop.windows.expectPopupChoice("mOe");
    runtime().userMouseUp(w, w.Command1, 2, 0, 5, 5);
    EXPECT_EQ(app().loadedWindow<Form5>(), nullptr);
}

}  // namespace
}  // namespace recipes
