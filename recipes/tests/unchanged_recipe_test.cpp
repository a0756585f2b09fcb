// A recipe nobody changed is never written over: declined edits are dropped,
// a panel owns the window while it is up, view mode takes no typing, and the
// commands and the title follow the state the window is in.
#include <functional>
#include <string>
#include <vector>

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

class UnchangedRecipeTest : public testing::RecipeWindowFixture {
protected:
    // Breads: Banana Bread (record 1, a yield of 1 loaf). Desserts: Apple
    // Crumble (record 2).
    UnchangedRecipeTest() {
        writeFile("Recipe2.db1",
                  std::string(RecordBytes()
                                  .line(1, "3", "", "bananas")
                                  .line(2, "2", "cups", "flour")
                                  .put(2004, 5, "1")
                                  .put(2029, 11, "Loaf(s)")) +
                      std::string(RecordBytes().line(1, "4", "cups", "apples").directions("Bake.").put(2004, 5, "6")));
        writeFile("Breanfil.db1", IndexFileBytes({EntryText("Banana Bread", 1)}));
        writeFile("Dessnfil.db1", IndexFileBytes({EntryText("Apple Crumble", 2)}));
        for (const char* name : {"Recipe2.db1", "Breanfil.db1", "Dessnfil.db1"}) original.push_back(bytesOf(name));
    }
    void expectCookbookAsItWas() {
        int i = 0;
        for (const char* name : {"Recipe2.db1", "Breanfil.db1", "Dessnfil.db1"})
            EXPECT_EQ(bytesOf(name), original[static_cast<std::size_t>(i++)]) << name;
    }
    // View, Breads, Banana Bread, its amounts doubled by the calculator and the panel closed.
    Form5& doubleBananaBread() {
        Form5& w = open();
        view(w);
        chooseType(w, "Breads");
        choose(*w.Combo2, EntryText("Banana Bread", 1));
        runtime().userClick(*w.Command8);
        w.Text9->userEdited("2");
        runtime().userClick(*w.Command9);
        runtime().userClick(*w.Command10);
        EXPECT_EQ(w.Text1[0]->Text(), "6");
        EXPECT_TRUE(w.Command6->Enabled()) << "the new amounts may be saved";
        return w;
    }

    std::vector<std::string> original;
};

// The sequence that once wrote a blank recipe over Banana Bread: the new
// amounts declined, a name typed in the rename panel, the command row's Save
// pressed under it, the panel cancelled, Save pressed again.
TEST_F(UnchangedRecipeTest, TheCancelledRenameAfterADeclinedCalculationWritesNothing) {
    for (const bool saveNameFirst : {false, true}) {
        SCOPED_TRACE(saveNameFirst ? "Save Changed Recipe Name pressed after the first Save" : "Cancel");
        Form5& w = doubleBananaBread();
        desktop.dialogs.expectMessage("Recipe File", No);
        chooseMenu(w, "mOChange");
        ASSERT_TRUE(w.SSPanel10->Visible());
        EXPECT_EQ(w.Text1[0]->Text(), "3") << "No drops the new amounts";
        EXPECT_EQ(w.Text6->Text(), "1");
        w.Text16->userEdited("Banana Loaf");
        runtime().userClick(*w.Command6);
        runtime().userMenu(*w.mOSa);
        EXPECT_TRUE(w.SSPanel10->Visible()) << "nothing under the panel acts";
        expectCookbookAsItWas();
        if (saveNameFirst) {
            runtime().userClick(*w.Command23);
            EXPECT_EQ(bytesOf("Breanfil.db1"), IndexFileBytes({EntryText("Banana Loaf", 1)}));
            EXPECT_EQ(bytesOf("Recipe2.db1"), original[0]);
            writeFile("Breanfil.db1", original[1]);
        } else {
            runtime().userClick(*w.Command24);
        }
        EXPECT_FALSE(w.Command6->Enabled()) << "nothing changed is left to save";
        runtime().userClick(*w.Command6);
        runtime().userMenu(*w.mOSa);
        expectCookbookAsItWas();
        chooseMenu(w, "mOe");
    }
    // Banana Bread opens whole.
    Form5& w = open();
    view(w);
    chooseType(w, "Breads");
    choose(*w.Combo2, EntryText("Banana Bread", 1));
    EXPECT_EQ(w.Text5[0]->Text(), "bananas");
}

// New amounts on screen while the list no longer holds the recipe they
// were worked out for (as a list changed under the editor leaves it): Save
// writes them nowhere, and says why.
TEST_F(UnchangedRecipeTest, EditsOfARecipeNoLongerChosenAreNeverWrittenIntoARecord) {
    Form5& w = doubleBananaBread();
    w.Combo2->Clear();
    w.Combo2->AddItem(EntryText("Banana Bread", 2));
    for (const auto& save : std::vector<std::function<void()>>{[&] { runtime().userClick(*w.Command6); },
                                                               [&] { runtime().userMenu(*w.mOSa); }}) {
        desktop.dialogs.expectMessage("Save");
        save();
        EXPECT_EQ(desktop.dialogs.lastMessage().text,
                  "The recipe on screen is not the one chosen from the recipe list, so nothing was saved.\r"
                  "Choose the recipe again from the list of its own type.");
        expectCookbookAsItWas();
    }
    desktop.dialogs.expectMessage("Save");
    EXPECT_FALSE(w.PutCurrentRecipe()) << "nor through the question's in-place Yes";
    expectCookbookAsItWas();
    EXPECT_TRUE(w.state().AmountsRecalculated) << "the amounts stay on screen, still unsaved";
}

// After a rename panel and a type change, a box entered in view mode takes
// no typing: the prompt comes, as after any other View, and the record stays.
TEST_F(UnchangedRecipeTest, ViewModeTakesNoTypingAfterTheRenamePanel) {
    Form5& w = doubleBananaBread();
    desktop.dialogs.expectMessage("Recipe File", No);
    chooseMenu(w, "mOChange");
    w.Text16->userEdited("Banana Loaf");
    runtime().userClick(*w.Command24);
    chooseType(w, "Desserts");  // nothing unsaved: no question
    choose(*w.Combo2, EntryText("Apple Crumble", 2));
    desktop.dialogs.expectMessage("Recipe File Function");
    runtime().userClick(*w.Text2);
    EXPECT_EQ(desktop.dialogs.lastMessage().text, "Please Select Command Button for action desired.");
    EXPECT_NE(runtime().focusedControl(), w.Text2);
    for (ui::TextBox* box : {w.Text2, w.Text1[0], w.Text5[3], w.Text6}) {
        box->userEdited(box->Text() + " ZZ");
        EXPECT_EQ(box->Text().find("ZZ"), std::string::npos) << box->name();
    }
    w.Combo4->userEdited("ZZ");
    EXPECT_EQ(w.Combo4->Text(), "") << "the yield unit shown stays";

    runtime().userClick(*w.Command5);
    runtime().userFocused(*w.Text3);
    w.Text3->userEdited("350");
    runtime().userClick(*w.Command6);
    EXPECT_EQ(bytesOf("Recipe2.db1").find("ZZ"), std::string::npos);
    EXPECT_NE(bytesOf("Recipe2.db1").find("350"), std::string::npos) << "the edit made in Modify is saved";
}

// Each way out while the calculator is open leaves a title that names the mode.
TEST_F(UnchangedRecipeTest, TheTitleNamesTheModeOnceTheCalculatorIsClosedByAnotherChoice) {
    const std::vector<std::pair<const char*, std::function<void(Form5&)>>> ways{
        {"another type", [&](Form5& w) { chooseType(w, "Desserts"); }},
        {"the same type again", [&](Form5& w) { chooseType(w, "Breads"); }},
        {"Create", [&](Form5& w) { runtime().userClick(*w.Command1); }},
    };
    for (const auto& [way, choice] : ways) {
        SCOPED_TRACE(way);
        Form5& w = open();
        view(w);
        chooseType(w, "Breads");
        choose(*w.Combo2, EntryText("Banana Bread", 1));
        runtime().userClick(*w.Command8);
        ASSERT_EQ(w.SSPanel4->Caption(), "Calculate Amts.");
        choice(w);
        EXPECT_FALSE(w.SSPanel5->Visible());
        EXPECT_EQ(w.SSPanel4->Caption(), w.state().creating() ? "Create Recipe" : "View Recipe");
        chooseMenu(w, "mOe");
    }
}

// A recipe opened from the search results offers copy and print the same
// way from the side toolbar, the buttons and the menus.
TEST_F(UnchangedRecipeTest, ASearchHitOffersTheSameCommandsEverywhere) {
    Form5& w = open();
    view(w);
    viewFirstNameSearchHit(w, "Banana");
    ASSERT_EQ(w.Text5[0]->Text(), "bananas");
    EXPECT_TRUE(w.Command7->Enabled());
    EXPECT_TRUE(w.mOP->Enabled());
    EXPECT_TRUE(w.Toolbar2->Button(5).enabled) << "Print";
    EXPECT_TRUE(w.mOCo1->Enabled());
    EXPECT_TRUE(w.Toolbar2->Button(4).enabled) << "Copy";
    EXPECT_TRUE(w.Toolbar2->Button(3).enabled) << "Delete File";
}

}  // namespace
}  // namespace recipes
