// The Recipe Select screen over a cookbook written by the recipe store.
#include <algorithm>
#include <filesystem>

#include "recipes/store/recipe_lists.h"
#include "recipes/store/recipe_store.h"
#include "select_fixture.h"
#include "shopping/select/list_cookbook.h"

namespace shopping::testing {
namespace {

using platform::answer::OK;

// The names must match entries of RecipeTypeList; .value() throws otherwise, so the tests fail at
// start.
const int Breads = recipes::RecipeTypeNumber("Breads").value();
const int Soups = recipes::RecipeTypeNumber("Soups and sauces").value();

recipes::RecipeRecord Biscuits() {
    recipes::RecipeRecord record;
    record.ingredients[0] = "Flour (sifted)";
    record.amounts[0] = "2.5";
    record.units[0] = "cups";
    record.ingredients[2] = "baking powder";  // line 2 is empty: this box moves up
    record.amounts[2] = "1.34";
    record.units[2] = "Tbsp";
    record.ingredients[3] = "Salt";
    record.units[3] = "pinch";
    record.marker = "Full1";
    return record;
}

class RecipeSelectTest : public SelectTest {
protected:
    // Cookbook 1 gets two Breads recipes and cookbook 3 gets one, so the recipe names show which
    // cookbook was read.
    RecipeSelectTest() {
        save(1, Breads, "Biscuits", Biscuits());
        recipes::RecipeRecord soup;
        soup.ingredients[0] = "Leeks";
        soup.amounts[0] = "3";
        soup.marker = "Full1";
        save(1, Breads, "Anadama Bread", soup);
        save(3, Breads, "Corn Bread", soup);
    }

    // An ASSERT in a helper only returns from the helper; the test goes on but is marked failed.
    void save(int cookbook, int type, const char* name, const recipes::RecipeRecord& record) {
        recipes::RecipeStore store(app().folder(), cookbook);
        ASSERT_TRUE(store.SaveNew(type, name, record).ok());
    }
    // The window's loading, then the screen opened.
    void open() {
        LoadListCookbook(app());
        recipe.mOR_Click();
    }
    // Picks a type by its position, as a user would, so Combo2_Click runs. Combo2 is sorted, so
    // the position is found by name rather than by type number.
    void chooseType(int type) {
        const auto& types = recipe.Combo2->items();
        const auto at = std::find(types.begin(), types.end(), recipes::RecipeTypeName(type)) - types.begin();
        recipe.Combo2->userChose(static_cast<int>(at));
    }
    // Keeps only each entry's name, dropping the record number the entry carries.
    std::vector<std::string> recipeNames() const {
        std::vector<std::string> names;
        for (const std::string& entry : recipe.Combo3->items()) names.push_back(recipes::EntryName(entry));
        return names;
    }
    void chooseRecipe(const std::string& name) {
        const auto names = recipeNames();
        recipe.Combo3->userChose(static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin()));
    }
    ui::CheckBox& box(int b) { return *recipe.SSCheck2[static_cast<std::size_t>(b)]; }
    ui::CommandButton& button(int index) { return *recipe.Command1[static_cast<std::size_t>(index)]; }
    // Only visible boxes count, so a reset screen gives an empty list even though every box still
    // exists.
    std::vector<std::string> shownCaptions() {
        std::vector<std::string> captions;
        for (ui::CheckBox* b : recipe.SSCheck2)
            if (b->Visible()) captions.push_back(b->Caption());
        return captions;
    }
    void showBiscuits() {
        open();
        chooseType(Breads);
        chooseRecipe("Biscuits");
    }
};

TEST_F(RecipeSelectTest, OpeningListsTheTypesAndNamesTheCookbookInTheStatusBar) {
    // The written records give the title " Everyday ", which the status shows trimmed.
    writeFile("GColor4.Fil", textRecord(" 1", 40) + textRecord(" Everyday ", 40));
    open();
    EXPECT_TRUE(recipe.isOpen());
    EXPECT_TRUE(recipe.SSPanel5->Visible());
    EXPECT_EQ(window.screens, std::vector<std::string>{"Recipe Select shown"});
    // Indices 0 and 21 spot-check the sorted order of the types.
    ASSERT_EQ(recipe.Combo2->ListCount(), recipes::RecipeTypeCount);
    EXPECT_EQ(recipe.Combo2->List(0), "Appetizers and beverages");
    EXPECT_EQ(recipe.Combo2->List(21), "Vegetables");
    EXPECT_EQ(window.status, WindowCaption + "     Recipe Select from Cookbook #1 - Everyday");
    // Opening focuses the leave button, and both add buttons stay disabled until a box is ticked.
    EXPECT_EQ(runtime().focusedControl(), &button(LeaveRecipeSelectButton));
    EXPECT_FALSE(button(AddIngredientNamesButton).Enabled());
    EXPECT_FALSE(button(AddWithAmountsButton).Enabled());

    // A second mOR_Click closes the screen and restores the plain caption.
    recipe.mOR_Click();
    EXPECT_FALSE(recipe.SSPanel5->Visible());
    EXPECT_EQ(window.screens.back(), "Recipe Select hidden");
    EXPECT_EQ(window.status, WindowCaption);
}

TEST_F(RecipeSelectTest, ARecipesIngredientsShowAsBoxesWithTheirAmounts) {
    showBiscuits();
    EXPECT_EQ(recipeNames(), (std::vector<std::string>{"Anadama Bread", "Biscuits"}));
    EXPECT_EQ(shownCaptions(), (std::vector<std::string>{"Flour  => 2 1/2 cups      ",
                                                         "Baking powder => 1 1/3 Tbsp      ", "Salt  pinch     "}));
    EXPECT_TRUE(recipe.Label8->Visible());
    EXPECT_EQ(recipe.Label8->Caption(), "Ingredients => Amount Needed:");
    EXPECT_EQ(runtime().focusedControl(), &button(LeaveRecipeSelectButton));

    // Ticking enables both add buttons, and unticking the only ticked box disables them again.
    click(box(0));
    EXPECT_TRUE(button(AddIngredientNamesButton).Enabled());
    EXPECT_TRUE(button(AddWithAmountsButton).Enabled());
    click(box(0));
    EXPECT_FALSE(button(AddWithAmountsButton).Enabled());
}

TEST_F(RecipeSelectTest, AddingWithAmountsPutsTheAmountBesideTheItem) {
    showBiscuits();
    // Boxes 0 and 2 are Flour and Salt, because the empty line takes no box. Flour's entry pads
    // its name to 30 characters before the amount; Salt, with no amount, gets only its name.
    click(box(0));
    click(box(2));
    click(button(AddWithAmountsButton));
    EXPECT_EQ(window.list.EntryLines(),
              (std::vector<std::string>{"Flour" + std::string(25, ' ') + "2 1/2 cups", "Salt"}));
    // After adding, the screen is closed and fully reset: no boxes, an empty recipe list and a
    // hidden label.
    EXPECT_FALSE(recipe.isOpen());
    EXPECT_FALSE(recipe.SSPanel5->Visible());
    EXPECT_EQ(shownCaptions(), std::vector<std::string>{});
    EXPECT_EQ(recipe.Combo3->ListCount(), 0);
    EXPECT_FALSE(recipe.Label8->Visible());
    EXPECT_EQ(window.status, WindowCaption);
}

TEST_F(RecipeSelectTest, AddingNamesOnlyLeavesTheAmountsOut) {
    showBiscuits();
    click(box(0));
    // Box 1 is baking powder, added capitalised as its caption shows.
    click(box(1));
    click(button(AddIngredientNamesButton));
    EXPECT_EQ(window.list.EntryLines(), (std::vector<std::string>{"Flour", "Baking powder"}));
    EXPECT_FALSE(recipe.isOpen());
}

TEST_F(RecipeSelectTest, LeavingWithoutAddingAddsNothingAndStartsAfreshNextTime) {
    showBiscuits();
    click(box(1));
    click(button(LeaveRecipeSelectButton));
    // Leaving also resets the screen, so reopening shows neither the old boxes nor the old recipe
    // list.
    EXPECT_EQ(window.adds, 0);
    EXPECT_FALSE(recipe.isOpen());
    recipe.mOR_Click();
    EXPECT_EQ(shownCaptions(), std::vector<std::string>{});
    EXPECT_EQ(recipe.Combo3->ListCount(), 0);
}

TEST_F(RecipeSelectTest, TheRecipeListBeforeATypeAsksForTheTypeFirst) {
    open();
    // The OK answer is queued before the click that makes Combo3_GotFocus show the message.
    desktop.dialogs.expectMessage("Recipe Select", OK);
    click(*recipe.Combo3);
    ASSERT_EQ(desktop.dialogs.messages().size(), 1u);
    EXPECT_EQ(desktop.dialogs.message(0).text, "First Select Recipe Type!");
    EXPECT_EQ(desktop.dialogs.message(0).icon, platform::MsgIcon::Information);
    EXPECT_EQ(runtime().focusedControl(), recipe.Combo2);
}

TEST_F(RecipeSelectTest, ATypeWithoutRecipesGivesAnEmptyListAndChoosingAnotherTypeEmptiesTheBoxes) {
    showBiscuits();
    // Soups has no recipes in cookbook 1; switching to it clears the Biscuits boxes and turns the
    // add buttons off.
    chooseType(Soups);
    EXPECT_EQ(recipe.Combo3->ListCount(), 0);
    EXPECT_EQ(shownCaptions(), std::vector<std::string>{});
    EXPECT_FALSE(button(AddWithAmountsButton).Enabled());
}

// A type whose recipe list cannot be opened says so, naming the file, rather
// than offering an empty list as if the type had no recipes.
TEST_F(RecipeSelectTest, ATypeWhoseListCannotBeOpenedSaysSo) {
    // A directory under the index file's name makes that file unreadable without touching
    // permissions.
    std::filesystem::create_directory(folder / recipes::RecipeIndexFileName(Soups, 1));
    open();
    // The message is expected before the type is chosen, because it comes from the click handler.
    desktop.dialogs.expectMessage("Recipe Select");
    chooseType(Soups);
    EXPECT_EQ(recipe.Combo3->ListCount(), 0);
    // Only the start of the text is checked; the streamed message prints the full text on failure.
    EXPECT_TRUE(
        desktop.dialogs.lastMessage().text.starts_with("The recipe list \"Soupnfil.db1\" of Soups and sauces could "
                                                       "not be read: a folder, not a file, is in its place."))
        << desktop.dialogs.lastMessage().text;
}

TEST_F(RecipeSelectTest, AMissingCookbookRecordReadsCookbookOne) {
    // With no settings file at all, the loader falls back to cookbook 1, whose Breads list holds
    // both saved recipes.
    ASSERT_FALSE(exists("GColor4.Fil"));
    open();
    chooseType(Breads);
    EXPECT_EQ(recipeNames(), (std::vector<std::string>{"Anadama Bread", "Biscuits"}));
}

TEST_F(RecipeSelectTest, ChoosingACookbookStoresItAndStartsTheScreenAfresh) {
    writeFile("GColor4.Fil",
              textRecord(" 1", 40) + textRecord("Everyday", 40) + textRecord("Spare", 40) + textRecord("Holidays", 40));
    showBiscuits();
    click(box(0));
    // Cookbook 3 is chosen while a box is ticked. The test expects the choice written to record 11
    // and the screen reset, with the types refilled and none chosen.
    recipe.mOCB1_Click(3);
    EXPECT_EQ(record("GColor4.Fil", 40, 11), textRecord(" 3", 40));
    EXPECT_EQ(ListCookbook(app()).ListCookbookNumber, 3);
    EXPECT_EQ(shownCaptions(), std::vector<std::string>{});
    EXPECT_FALSE(recipe.Label8->Visible());
    EXPECT_EQ(recipe.Combo2->ListIndex(), -1);
    EXPECT_EQ(recipe.Combo2->ListCount(), recipes::RecipeTypeCount);
    EXPECT_EQ(recipe.Combo3->ListCount(), 0);
    EXPECT_EQ(runtime().focusedControl(), recipe.Combo2);
    EXPECT_EQ(window.status, WindowCaption + "     Recipe Select from Cookbook #3 - Holidays");

    // Only Corn Bread was saved to cookbook 3, so it is the only recipe now.
    chooseType(Breads);
    EXPECT_EQ(recipeNames(), std::vector<std::string>{"Corn Bread"});
}

TEST_F(RecipeSelectTest, AnEntryThatNamesNoRecordIsNotOffered) {
    // An index entry pointing at record 0, then a sound one.
    writeFile(recipes::RecipeIndexFileName(Soups, 1), textRecord(recipes::MakeIndexEntry("Ghost Soup", 0), 60) +
                                                          textRecord(recipes::MakeIndexEntry("Anadama Bread", 2), 60));
    // Ghost Soup points at record 0, so Combo2_Click leaves it out.
    open();
    chooseType(Soups);
    EXPECT_EQ(recipeNames(), std::vector<std::string>{"Anadama Bread"});
}

TEST_F(RecipeSelectTest, CaptionsAndTheLongestIngredientShowWhole) {
    // Every ingredient line is at its widest, with a long amount and unit. The test expects 20
    // boxes, and no caption on the panel may be cut.
    recipes::RecipeRecord record;
    for (std::size_t k = 0; k < recipes::IngredientLineCount; ++k) {
        record.ingredients[k] = std::string(recipes::field::IngredientWidth, 'W');
        record.amounts[k] = "12.75";
        record.units[k] = "Package(s)";
    }
    record.marker = "Full1";
    save(1, Soups, "Long Lines", record);
    open();
    chooseType(Soups);
    chooseRecipe("Long Lines");
    EXPECT_EQ(shownCaptions().size(), 20u);
    EXPECT_EQ(cutCaptions(*recipe.SSPanel5), std::vector<std::string>{});
    for (const std::string_view type : recipes::RecipeTypeList)
        EXPECT_LE(runtime().measureText(recipe.Combo2->font(), type).width + 300, recipe.Combo2->Width()) << type;
}

TEST_F(RecipeSelectTest, TheListsKeepTheirWidthsOverRepeatedActivations) {
    // In full-screen display, repeated activations and open/close cycles must leave the lists'
    // widths unchanged.
    app().vars.DisplayMode = shell::FullScreenDisplay;
    open();
    const int typeWidth = recipe.Combo2->Width(), recipeWidth = recipe.Combo3->Width();
    for (int i = 0; i < 4; ++i) {
        runtime().userActivated(window);
        recipe.mOR_Click();
        recipe.mOR_Click();
    }
    EXPECT_EQ(recipe.Combo2->Width(), typeWidth);
    EXPECT_EQ(recipe.Combo3->Width(), recipeWidth);
    // Laid out to hold the longest type and a recipe name whole.
    EXPECT_GE(typeWidth, 3000);
    EXPECT_GE(recipeWidth, 4000);
}

}  // namespace
}  // namespace shopping::testing
