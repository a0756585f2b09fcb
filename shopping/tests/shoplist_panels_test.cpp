// The panels that open over the shopping list window, seen through the
// window: the select screens, the grid background selector, the print
// preview with the list's print options, the copy and the list file dialog.
#include <algorithm>

#include "platform/basic/numbers.h"
#include "recipes/store/recipe_lists.h"
#include "recipes/store/recipe_store.h"
#include "shell/grid_colors.h"
#include "shell/settings_files.h"
#include "shopping/list_dialog/open1.h"
#include "shopping/select/list_cookbook.h"
#include "shopping/select/tests/select_fixture.h"
#include "shopping/shopping_help.h"
#include "shopping/tests/shoplist_fixture.h"

namespace shopping {
namespace {

using platform::answer::No;
using platform::answer::OK;
using platform::answer::Yes;

class ShoplistPanelsTest : public testing::ShoplistFixture {
protected:
    void click(ui::Control& control) { runtime().userClick(control); }
    // Finds the caption's position in QuickItemCaptions and clicks the check box at that same
    // index, so the boxes are taken to follow the captions' order. An unknown caption yields the
    // distance to the end, and the ASSERT_LT against QuickItemCount then ends the helper with a
    // failure before that index reaches SSCheck1.
    void tick(Shoplist& w, std::string_view caption) {
        const auto& captions = QuickItemCaptions;
        const auto at = std::find(captions.begin(), captions.end(), caption) - captions.begin();
        ASSERT_LT(at, QuickItemCount) << caption;
        click(*w.quickSelect().SSCheck1[static_cast<std::size_t>(at)]);
    }
    // The menus a select screen turns off, which must all come back.
    static std::vector<ui::Menu*> listMenus(Shoplist& w) {
        // mOS and mOCl are not in this list; a test that needs mOS checks it on its own.
        return {w.mON, w.mOP, w.mODeLst, w.mOPrt, w.mOBC, w.mOTC, w.mOC, w.mOR, w.mOSel};
    }
    // Flattens every text run of every page of the open preview into one vector, in page order, so
    // a caller can search the text without knowing which page or run holds it. Each call reads the
    // preview's current document, so a call made after a print option changes sees the new layout.
    std::vector<std::string> pageTexts(Shoplist& w) {
        std::vector<std::string> texts;
        for (const ui::Page& page : w.preview().document().pages())
            for (const ui::TextRun& run : page.runs) texts.push_back(run.text);
        return texts;
    }
};

TEST_F(ShoplistPanelsTest, QuickSelectAddsTheTickedItemsAfterTheListAndGivesTheMenusBack) {
    Shoplist& w = open();
    addItem(w, "Milk");
    // The Quick Select button opens the same screen as the mOSel menu item, and that item shows as
    // checked while the screen is up.
    click(*w.Command1[Shoplist::QuickSelectButton]);
    QuickSelectPanel& quick = w.quickSelect();
    ASSERT_TRUE(quick.isOpen());
    EXPECT_TRUE(quick.SSPanel1->Visible());
    EXPECT_TRUE(w.mOSel->Checked());
    for (ui::Menu* item : {w.mON, w.mOS, w.mOR}) EXPECT_FALSE(item->Enabled()) << item->name();

    tick(w, "Eggs");
    tick(w, "Butter");
    // Adding the ticked items also closes the screen and hides its panel.
    click(*quick.Command1[AddQuickSelectionsButton]);

    EXPECT_FALSE(quick.isOpen());
    EXPECT_FALSE(quick.SSPanel1->Visible());
    // In the screen's own order, after what the list held; the master list keeps only the typed item.
    EXPECT_EQ(items(w), (std::vector<std::string>{"  Milk", "  Butter", "  Eggs"}));
    // Only "Milk" went through the item box, so the master list still counts one; the ticked items
    // reach the grid alone.
    EXPECT_EQ(w.masterList().Count(), 1);
    EXPECT_TRUE(w.state().ListChanged);
    EXPECT_FALSE(w.mOSel->Checked());
    // Every list menu is enabled again once the screen closes; mOS is on as well because the grid
    // now holds items.
    for (ui::Menu* item : listMenus(w)) EXPECT_TRUE(item->Enabled()) << item->name();
    EXPECT_TRUE(w.mOS->Enabled());
    EXPECT_FALSE(quick.SSCheck1[2]->Value()) << "an added item is unticked";
}

TEST_F(ShoplistPanelsTest, BothScreensShowEveryCaptionWholeInTheWindowsPlace) {
    Shoplist& w = open();
    // CutCaptions gives the captions that do not fit whole. Both screens' panels are measured
    // without being opened, and an empty result means that no caption is cut.
    EXPECT_EQ(testing::CutCaptions(runtime(), w, *w.quickSelect().SSPanel1), std::vector<std::string>{});
    EXPECT_EQ(testing::CutCaptions(runtime(), w, *w.recipeSelect().SSPanel5), std::vector<std::string>{});
}

TEST_F(ShoplistPanelsTest, TheCookbookMenuChoosesTheCookbookRecipeSelectReads) {
    // Cookbook 3 gets a single Breads recipe with one ingredient and the title "Holidays", so once
    // that cookbook is chosen the recipe screen offers exactly one recipe.
    recipes::RecipeRecord bread;
    bread.ingredients[0] = "Cornmeal";
    bread.amounts[0] = "2";
    bread.units[0] = "cups";
    bread.marker = "Full1";
    // .value() fails the test here if "Breads" has no recipe type number, before anything is
    // saved.
    const int breads = recipes::RecipeTypeNumber("Breads").value();
    ASSERT_TRUE(recipes::RecipeStore(app().folder(), 3).SaveNew(breads, "Corn Bread", bread).ok());
    ASSERT_TRUE(shell::settings::WriteText(app().folder(), ListCookbookTitleRecord(3), "Holidays"));

    Shoplist& w = open();
    // mOCB is offered only while the recipe screen is open: it is off before it opens, on while it
    // is up, and off again after the add.
    EXPECT_FALSE(w.mOCB->Enabled());
    runtime().userMenu(*w.mOR);
    RecipeSelectPanel& recipe = w.recipeSelect();
    ASSERT_TRUE(recipe.isOpen());
    EXPECT_TRUE(w.mOCB->Enabled());
    EXPECT_FALSE(w.mOSel->Enabled());

    // mOCB1 counts from zero, so index 2 is cookbook #3. Choosing it sets ListCookbookNumber,
    // writes the number to its settings record and puts the number and title on the status bar.
    runtime().userMenu(*w.mOCB1[2]);
    EXPECT_EQ(ListCookbook(app()).ListCookbookNumber, 3);
    // A missing record reads as empty text here, so the comparison with 3 fails instead of
    // throwing.
    EXPECT_EQ(basic::Val(shell::settings::ReadText(app().folder(), ListCookbookRecord).value_or("")), 3);
    // Exactly one cookbook item is checked: the one at index 2.
    for (int k = 0; k < ListCookbookCount; ++k) EXPECT_EQ(w.mOCB1[static_cast<std::size_t>(k)]->Checked(), k == 2) << k;
    EXPECT_NE(w.StatusBar1->Panel(1).text.find("Cookbook #3 - Holidays"), std::string::npos);

    const auto& types = recipe.Combo2->items();
    // Picks "Breads" by its position in Combo2. Combo3 then lists only the one saved recipe, which
    // confirms that the chosen cookbook was read.
    recipe.Combo2->userChose(static_cast<int>(std::find(types.begin(), types.end(), "Breads") - types.begin()));
    ASSERT_EQ(recipe.Combo3->ListCount(), 1);
    recipe.Combo3->userChose(0);
    click(*recipe.SSCheck2[0]);
    // Only the ingredient's name reaches the grid, with the same two leading blanks that typed
    // items get; its amount "2" is not carried over.
    click(*recipe.Command1[AddIngredientNamesButton]);
    EXPECT_EQ(items(w), (std::vector<std::string>{"  Cornmeal"}));
    EXPECT_FALSE(w.mOCB->Enabled());
    EXPECT_EQ(w.StatusBar1->Panel(1).text, w.Caption());

    // The choice outlives the window.
    desktop.dialogs.expectMessage("Grocery List", No);
    // The added ingredient changed the list, so Exit asks "Grocery List"; answering No leaves
    // without saving, and the reopened window shows the stored cookbook choice.
    runtime().userClick(*w.Command1[Shoplist::ExitButton]);
    Shoplist& again = open();
    EXPECT_TRUE(again.mOCB1[2]->Checked());
    EXPECT_FALSE(again.mOCB1[0]->Checked());
}

TEST_F(ShoplistPanelsTest, EscLeavesAnOpenSelectScreenOrTheSelectorBeforeTheWindow) {
    Shoplist& w = open();
    for (ui::Menu* opener : {w.mOSel, w.mOR}) {
        runtime().userMenu(*opener);
        // One assertion serves both openers, so it accepts either screen being open.
        ASSERT_TRUE(w.quickSelect().isOpen() || w.recipeSelect().isOpen()) << opener->name();
        pressKey(w, ui::keys::Escape);
        EXPECT_FALSE(w.quickSelect().isOpen());
        EXPECT_FALSE(w.recipeSelect().isOpen());
        EXPECT_TRUE(w.isLoaded());
        for (ui::Menu* item : listMenus(w)) EXPECT_TRUE(item->Enabled()) << item->name();
    }
    // Ticks left behind by leaving without adding add nothing.
    runtime().userMenu(*w.mOSel);
    // A box ticked and then abandoned with Esc leaves the grid empty.
    tick(w, "Milk");
    pressKey(w, ui::keys::Escape);
    EXPECT_TRUE(items(w).empty());

    // With the selector up, the first Esc closes only the selector and the second Esc closes the
    // window.
    runtime().userMenu(*w.mOBC);
    ASSERT_TRUE(w.gridBackgroundSelector().isOpen());
    pressKey(w, ui::keys::Escape);
    EXPECT_FALSE(w.gridBackgroundSelector().isOpen());
    EXPECT_TRUE(w.isLoaded());
    pressKey(w, ui::keys::Escape);
    EXPECT_FALSE(w.isLoaded());
}

// A select screen closes the selector as it opens; the selector is not
// offered while a screen covers the list.
TEST_F(ShoplistPanelsTest, ASelectScreenTakesOverFromTheSelector) {
    Shoplist& w = open();
    runtime().userMenu(*w.mOSel);
    // Side button 4 opens the selector. While Quick Select is open the button is disabled and
    // pressing it opens nothing; choosing mOSel a second time closes the screen.
    EXPECT_FALSE(w.Toolbar2->Button(4).enabled);
    w.Toolbar2->userPressed(4);
    EXPECT_FALSE(w.gridBackgroundSelector().isOpen());
    runtime().userMenu(*w.mOSel);

    w.Toolbar2->userPressed(4);
    EXPECT_TRUE(w.gridBackgroundSelector().isOpen());
    // Unlike a select screen, the selector leaves every list menu enabled.
    for (ui::Menu* item : listMenus(w)) EXPECT_TRUE(item->Enabled()) << item->name();
    runtime().userMenu(*w.mOR);
    EXPECT_TRUE(w.recipeSelect().isOpen());
    EXPECT_FALSE(w.gridBackgroundSelector().isOpen());
}

TEST_F(ShoplistPanelsTest, APictureChosenInTheSelectorIsSavedWithThePanelColourOnYes) {
    // Writes WP1.jpg up to the selector's PictureCount, and stores "Default" first so that the
    // change to the saved record can be seen.
    for (int k = 1; k <= shell::GridBackgroundSelector::PictureCount; ++k)
        writePicture("WP" + std::to_string(k) + ".jpg");
    ASSERT_TRUE(shell::settings::WriteText(app().folder(), shell::settings::SharedGridBackgroundRecord, "Default"));
    Shoplist& w = open();
    shell::GridBackgroundSelector& selector = w.gridBackgroundSelector();
    // While the stored background is "Default", the grid's back colour matches Text2's.
    EXPECT_EQ(w.Grid1->BackColor(), w.Text2->BackColor());

    w.Toolbar2->userPressed(4);
    ASSERT_TRUE(selector.isOpen());
    // Image3 counts from zero, so index 2 is the picture that is saved as "WP3".
    click(*selector.Image3[2]);
    // UseAbove applies the picture, closes the selector and sets ColorsChanged, which is why Exit
    // then asks "Color Changes".
    click(*selector.Command16[shell::GridBackgroundSelector::UseAbove]);
    EXPECT_FALSE(selector.isOpen());
    EXPECT_TRUE(w.state().ColorsChanged);

    desktop.dialogs.expectMessage("Color Changes", Yes);
    click(*w.Command1[Shoplist::ExitButton]);
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(shell::settings::ReadText(app().folder(), shell::settings::SharedGridBackgroundRecord), "WP3");
    // The grid text colour record is written alongside the picture, as ColorText(0).
    EXPECT_EQ(shell::settings::ReadText(app().folder(), shell::settings::SharedGridTextColorRecord),
              shell::ColorText(0));
}

TEST_F(ShoplistPanelsTest, NoToTheColourQuestionKeepsTheStoredBackground) {
    writePicture("WP5.jpg");
    ASSERT_TRUE(shell::settings::WriteText(app().folder(), shell::settings::SharedGridBackgroundRecord, "Default"));
    Shoplist& w = open();
    runtime().userMenu(*w.mOBC);
    // Image3[4] picks WP5, but answering No at Exit leaves the stored record at "Default".
    click(*w.gridBackgroundSelector().Image3[4]);
    click(*w.gridBackgroundSelector().Command16[shell::GridBackgroundSelector::UseAbove]);
    desktop.dialogs.expectMessage("Color Changes", No);
    click(*w.Command1[Shoplist::ExitButton]);
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(shell::settings::ReadText(app().folder(), shell::settings::SharedGridBackgroundRecord), "Default");
}

TEST_F(ShoplistPanelsTest, F1OpensTheTopicOfTheOpenScreen) {
    Shoplist& w = open();
    auto f1 = [&] {
        // Sends only a key-down and returns the topic of the most recent help request.
        runtime().userKeyDown(w, ui::keys::F1, 0);
        return desktop.help.requests().back().topic;
    };
    runtime().userMenu(*w.mOSel);
    EXPECT_EQ(f1(), help::QuickSelect);
    pressKey(w, ui::keys::Escape);
    runtime().userMenu(*w.mOR);
    EXPECT_EQ(f1(), help::RecipeSelect);
    // Opening the Help menu while the recipe screen is up asks for the same RecipeSelect topic.
    runtime().userMenu(*w.mH);
    EXPECT_EQ(desktop.help.requests().back().topic, help::RecipeSelect);
    pressKey(w, ui::keys::Escape);
    // After Esc closes the screen, F1 gives the window's own topic again.
    EXPECT_EQ(f1(), help::ShoppingList);
}

TEST_F(ShoplistPanelsTest, ThePreviewShowsTheListAndItsOptionsLayItOutAgain) {
    Shoplist& w = open();
    app().vars.FamilyName = "Smith";
    for (const char* item : {"Milk", "Bread", "Eggs", "Flour", "Sugar", "Salt"}) addItem(w, item);
    // Row 0 holds the headings, so row 1 is the first item, "Milk".
    enterAmount(w, 1, "2 Gallon(s)");
    // Both print options start out ticked.
    ASSERT_TRUE(w.SSCheck80->Value());
    ASSERT_TRUE(w.SSCheck81->Value());

    click(*w.Command1[Shoplist::PrintButton]);
    ASSERT_TRUE(w.preview().isOpen());
    const auto texts = pageTexts(w);
    auto shows = [](const std::vector<std::string>& texts, std::string_view part) {
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != t.npos; });
    };
    // Searches for the first item with its amount, the last item, the date from the fixture's
    // clock and the family name.
    for (const char* expected : {"[   ]  Milk", "2 Gallon(s)", "[   ]  Salt", "Wednesday, December 08, 2004", "Smith"})
        EXPECT_TRUE(shows(texts, expected)) << expected;
    // The line count of the first page is kept so that a later layout can be compared with it.
    const std::size_t linesWithDividers = w.preview().document().pages().front().lines.size();

    // Unticking SSCheck80 clears PrintDividerLines and lays the pages out again at once, so the
    // first page ends up with fewer lines.
    click(*w.SSCheck80);
    EXPECT_FALSE(w.state().PrintDividerLines);
    EXPECT_LT(w.preview().document().pages().front().lines.size(), linesWithDividers);
    // SSCheck81 governs the date on each page; after unticking it the date is gone but the items
    // are still printed.
    click(*w.SSCheck81);
    EXPECT_FALSE(w.state().PrintDateOnEachPage);
    EXPECT_FALSE(shows(pageTexts(w), "Wednesday, December 08, 2004"));
    EXPECT_TRUE(shows(pageTexts(w), "[   ]  Salt"));

    // The next opening starts with both options ticked again, without laying anything out.
    w.preview().Cancel();
    // The added items changed the list, so Exit asks "Grocery List"; No leaves without saving.
    desktop.dialogs.expectMessage("Grocery List", No);
    click(*w.Command1[Shoplist::ExitButton]);
    Shoplist& again = open();
    EXPECT_TRUE(again.SSCheck80->Value());
    EXPECT_TRUE(again.state().PrintDividerLines);
    EXPECT_TRUE(again.state().PrintDateOnEachPage);
}

TEST_F(ShoplistPanelsTest, TheWorksheetIsItsOwnPage) {
    Shoplist& w = open();
    // The worksheet opens even though the list is empty, and lays out a single page that holds its
    // title.
    runtime().userMenu(*w.mOW);
    const auto texts = pageTexts(w);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Shopping List Worksheet"), texts.end());
    EXPECT_EQ(w.preview().document().PageCount(), 1);
}

TEST_F(ShoplistPanelsTest, CopyPutsTheListOnTheClipboardAndSaysSo) {
    Shoplist& w = open();
    addItem(w, "Milk");
    addItem(w, "Bread");
    enterAmount(w, 1, "2 Gallon(s)");
    desktop.dialogs.expectMessage("Copy Option", OK);
    // The Edit menu has to be opened first, because opening it is what decides whether Copy is
    // offered.
    runtime().userMenu(*w.mE);
    runtime().userMenu(*w.mECopy);
    const std::string& text = desktop.clipboard.text;
    // The clipboard text begins with a title line, the date, a blank line and an indented heading,
    // with each line ending in CR LF.
    EXPECT_TRUE(text.starts_with("Shopping List\r\nWednesday, December 08, 2004\r\n\r\n          Grocery Items"))
        << text;
    // Each row holds the item padded with blanks, then a tab and the amount.
    EXPECT_NE(text.find("  Milk "), std::string::npos) << "filled with blanks";
    EXPECT_NE(text.find("\t2 Gallon(s)\r"), std::string::npos);
    // The last row, Bread, has no amount, so the text ends with a bare tab and CR.
    EXPECT_TRUE(text.ends_with("\t\r")) << "Bread has no amount";
    EXPECT_EQ(desktop.dialogs.lastMessage().text, "Data has been copied to the clipboard.");
}

// A separate suite name for the list dialog tests, sharing the same helpers.
class ListDialogThroughTheWindowTest : public ShoplistPanelsTest {};

TEST_F(ListDialogThroughTheWindowTest, AListSavedOpensAndIsDeletedThroughTheDialog) {
    Shoplist& w = open();
    addItem(w, "Milk");
    addItem(w, "Eggs");
    // Save names the file after the list's date: 12/8/04 becomes "08Dec04.Lst".
    click(*w.Command1[Shoplist::SaveButton]);
    ASSERT_TRUE(exists("08Dec04.Lst"));
    runtime().userMenu(*w.mON);  // saved: no question
    ASSERT_TRUE(items(w).empty());

    // The handler is set up before mOP opens the dialog; when the dialog shows, it chooses the
    // file and presses OK.
    pickInDialog("08Dec04.Lst");
    runtime().userMenu(*w.mOP);
    EXPECT_EQ(items(w), (std::vector<std::string>{"  Milk", "  Eggs"}));
    // An opened list sets the date box to the file's date, written "12/08/04" with a two-digit
    // day.
    EXPECT_EQ(w.Text1[Shoplist::DateBox]->Text(), "12/08/04");
    // A list just read from its file counts as unchanged.
    EXPECT_FALSE(w.state().ListChanged);

    pickInDialog("08Dec04.Lst");
    desktop.dialogs.expectMessage("Delete File", Yes);
    // Side button 3 opens the same dialog for deleting; after Yes to "Delete File" the file is
    // gone and the dialog is no longer loaded.
    w.Toolbar2->userPressed(3);
    EXPECT_FALSE(exists("08Dec04.Lst"));
    EXPECT_EQ(app().loadedWindow<Open1>(), nullptr);

    // With no list files left the window says so and no dialog shows.
    desktop.windows.onModal("Open1", [](ui::Form&) { ADD_FAILURE() << "no dialog without list files"; });
    // With no .Lst file left, mODeLst shows only this message.
    desktop.dialogs.expectMessage("Open/Delete List Action", OK);
    runtime().userMenu(*w.mODeLst);
    EXPECT_EQ(desktop.dialogs.lastMessage().text, "Currently, there are No Saved Lists");
}

}  // namespace
}  // namespace shopping
