// Which recipe the window's commands act on: only one chosen from the list
// shown, of the type and cookbook shown. Whatever empties the list leaves
// none chosen, and a cookbook whose lists name one recipe twice is said.
#include <functional>
#include <string>
#include <vector>

#include "recipes/store/tests/cookbook_bytes.h"
#include "recipes/tests/recipe_window_fixture.h"

namespace recipes {
namespace {

using platform::answer::Yes;
using testing::EntryText;
using testing::IndexFileBytes;
using testing::RecordBytes;

class ChosenRecipeTest : public testing::RecipeWindowFixture {
protected:
    // Cookbook 1: Banana Bread (Breads, record 1) and Apple Crisp (Desserts,
    // record 3, baked at 375); record 2 deleted. Cookbook 2 holds nothing.
    ChosenRecipeTest() {
        writeFile("Recipe2.db1", std::string(RecordBytes().line(1, "3", "", "bananas")) + std::string(RecordBytes("**** ")) +
                                     std::string(RecordBytes().line(1, "4", "cups", "apples").put(1100, 4, "375")));
        writeFile("Breanfil.db1", IndexFileBytes({EntryText("Banana Bread", 1)}));
        writeFile("Dessnfil.db1", IndexFileBytes({EntryText("Apple Crisp", 3)}));
        snapshot();
        original = files;
    }
    void snapshot() {
        files.clear();
        for (const char* name : {"Recipe2.db1", "Breanfil.db1", "Dessnfil.db1"}) files.push_back(bytesOf(name));
    }
    void expectFilesAsTheyWere() {
        int i = 0;
        for (const char* name : {"Recipe2.db1", "Breanfil.db1", "Dessnfil.db1"}) EXPECT_EQ(bytesOf(name), files[i++]) << name;
    }
    // View, Desserts, Apple Crisp.
    Form5& showAppleCrisp() {
        Form5& w = open();
        view(w);
        chooseType(w, "Desserts");
        choose(*w.Combo2, EntryText("Apple Crisp", 3));
        EXPECT_EQ(w.Text3->Text(), "375");
        return w;
    }
    bool renameOffered(Form5& w) {
        chooseMenu(w, "mO");
        return w.mOChange->Enabled();
    }
    // Nothing is chosen: the text line is empty and no command on the chosen record is offered.
    void expectNoneChosen(Form5& w) {
        EXPECT_EQ(w.Combo2->Text(), "");
        EXPECT_FALSE(renameOffered(w));
        for (ui::Control* c : std::initializer_list<ui::Control*>{w.Command4, w.Command5, w.Command7, w.Command8})
            EXPECT_FALSE(c->Enabled()) << c->name();
        for (ui::Menu* m : {w.mODel, w.mOMo, w.mOP, w.mOCal, w.mOCo1}) EXPECT_FALSE(m->Enabled()) << m->name();
        for (int button : {3, 4, 5}) EXPECT_FALSE(w.Toolbar2->Button(button).enabled) << "side button " << button;
    }

    std::vector<std::string> files;     // as the test expects them now
    std::vector<std::string> original;  // as the fixture wrote them
};

TEST_F(ChosenRecipeTest, WhateverEmptiesTheListLeavesNoRecipeChosenAndNothingToRename) {
    const std::vector<std::pair<const char*, std::function<void(Form5&)>>> actions{
        {"another type", [&](Form5& w) { chooseType(w, "Breads"); }},
        {"the same type again", [&](Form5& w) { chooseType(w, "Desserts"); }},
        {"Create, then View",
         [&](Form5& w) {
             runtime().userClick(*w.Command1);
             runtime().userClick(*w.Command2);
         }},
        {"Create", [&](Form5& w) { runtime().userClick(*w.Command1); }},
        {"another cookbook",
         [&](Form5& w) {
             runtime().userMenu(*w.mOCB1[1]);
             EXPECT_EQ(w.Combo1->Text(), "") << "no type chosen either";
         }},
        {"the cookbook titles saved",
         [&](Form5& w) {
             chooseMenu(w, "mOCBTle");
             runtime().userClick(*w.SSCommand4);
         }},
        {"the recipe deleted",
         [&](Form5& w) {
             desktop.dialogs.expectMessage("Delete Recipe", Yes);
             desktop.dialogs.expectMessage("Recipe Files");  // Desserts holds no recipe now
             runtime().userClick(*w.Command4);
             snapshot();
         }},
    };
    for (const auto& [what, action] : actions) {
        SCOPED_TRACE(what);
        Form5& w = showAppleCrisp();
        ASSERT_TRUE(renameOffered(w));
        action(w);
        expectNoneChosen(w);
        expectFilesAsTheyWere();
        chooseMenu(w, "mOe");
        // The next row starts from the same cookbook 1.
        writeFile("Recipe2.db1", original[0]);
        writeFile("Dessnfil.db1", original[2]);
        writeFile("GColor4.Fil", "");
        files = original;
    }
}

// Apple Crisp viewed, then Create and View: a name typed into the list's
// text line chooses no recipe, so nothing is offered to rename.
TEST_F(ChosenRecipeTest, ANameTypedIntoTheListAfterCreateAndViewChoosesNoRecipe) {
    Form5& w = showAppleCrisp();
    runtime().userClick(*w.Command1);
    runtime().userClick(*w.Command2);
    ASSERT_EQ(w.Combo2->ListCount(), 1);
    w.Combo2->userEdited(EntryText("Apple Crisp", 3));
    EXPECT_FALSE(renameOffered(w));
    runtime().userMenu(*w.mOChange);
    EXPECT_FALSE(w.SSPanel10->Visible());
    expectFilesAsTheyWere();
}

// The window loaded afresh has no type chosen: entering the empty recipe
// list asks for what is missing, never "No Recipes for  were found!".
TEST_F(ChosenRecipeTest, AnEmptyListWithNoTypeAsksForTheTypeOrTheCommand) {
    const struct {
        const char* after;
        std::function<void(Form5&)> reload;
        const char* title;
        const char* text;
    } cases[] = {
        {"the cookbook titles saved, in view mode",
         [&](Form5& w) {
             chooseMenu(w, "mOCBTle");
             runtime().userClick(*w.SSCommand4);
         },
         "Select Type", "Please select Type first."},
        {"another cookbook, no command chosen", [&](Form5& w) { runtime().userMenu(*w.mOCB1[1]); },
         "Recipe File Function", "Please Select Command Button for action desired."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        Form5& w = showAppleCrisp();
        c.reload(w);
        ASSERT_EQ(w.Combo1->Text(), "");
        desktop.dialogs.expectMessage(c.title);
        runtime().userFocused(*w.Combo2);
        EXPECT_EQ(desktop.dialogs.lastMessage().text, c.text);
        chooseMenu(w, "mOe");
        writeFile("GColor4.Fil", "");
    }
}

// The panel opened on Apple Crisp, then the list shown out of step with it
// (as a type change under it would leave it): the name is not saved, the
// message says why, and no list is written.
TEST_F(ChosenRecipeTest, TheRenameRefusesARecipeTheListShownDoesNotHold) {
    Form5& w = showAppleCrisp();
    chooseMenu(w, "mOChange");
    ASSERT_TRUE(w.SSPanel10->Visible());
    w.Text16->userEdited("Zucchini Bread");
    w.Combo2->Clear();
    w.Combo2->AddItem(EntryText("Banana Bread", 1));
    desktop.dialogs.expectMessage("Recipe Name Change");
    runtime().userClick(*w.Command23);
    EXPECT_EQ(desktop.dialogs.lastMessage().text,
              "The recipe list \"Dessnfil.db1\" does not hold the recipe chosen, so nothing was changed.\r"
              "Choose the recipe again from the list of its own type.");
    expectFilesAsTheyWere();
    EXPECT_TRUE(w.SSPanel10->Visible()) << "the panel stays, to cancel";
}

// A cookbook whose lists give one recipe two names, as the fault of an
// earlier version left some: said when it opens. A rename or delete through
// one name, in another list or in the same one, changes that name alone,
// and the recipe stays for the names left.
TEST_F(ChosenRecipeTest, ARecipeNamedTwiceIsSaidAndChangesThroughOneNameKeepItForTheOthers) {
    writeFile("Breanfil.db1", IndexFileBytes({EntryText("Banana Bread", 1), EntryText("Zucchini Bread", 3)}));
    writeFile("Dessnfil.db1",
              IndexFileBytes({EntryText("Apple Crisp", 3), EntryText("Crisp", 1), EntryText("Apple Crumble", 3)}));
    desktop.dialogs.expectMessage("Recipe Files");
    Form5& w = open();
    EXPECT_EQ(desktop.dialogs.lastMessage().text,
              "The recipe lists of this cookbook give one recipe more than one name, which this program never "
              "does: a list was changed outside it or damaged."
              "\rRecord 1: \"Banana Bread\" in Breads, \"Crisp\" in Desserts"
              "\rRecord 3: \"Zucchini Bread\" in Breads, \"Apple Crisp\" in Desserts, \"Apple Crumble\" in Desserts"
              "\rEach of these names shows the same recipe, and a change saved through one shows under the others. "
              "Deleting the recipe through one name removes that name only: the recipe stays under the others.");

    view(w);
    chooseType(w, "Breads");
    choose(*w.Combo2, EntryText("Zucchini Bread", 3));
    desktop.dialogs.expectMessage("Delete Recipe", Yes);
    runtime().userClick(*w.Command4);
    EXPECT_EQ(bytesOf("Breanfil.db1"), IndexFileBytes({EntryText("Banana Bread", 1)}));
    EXPECT_EQ(bytesOf("Recipe2.db1"), original[0]) << "Apple Crisp keeps its record";

    chooseType(w, "Desserts");
    choose(*w.Combo2, EntryText("Apple Crumble", 3));
    chooseMenu(w, "mOChange");
    w.Text16->userEdited("Apple Betty");
    runtime().userClick(*w.Command23);
    EXPECT_EQ(bytesOf("Dessnfil.db1"),
              IndexFileBytes({EntryText("Apple Betty", 3), EntryText("Apple Crisp", 3), EntryText("Crisp", 1)}));
    choose(*w.Combo2, EntryText("Apple Betty", 3));
    desktop.dialogs.expectMessage("Delete Recipe", Yes);
    runtime().userClick(*w.Command4);
    EXPECT_EQ(bytesOf("Dessnfil.db1"), IndexFileBytes({EntryText("Apple Crisp", 3), EntryText("Crisp", 1)}));
    EXPECT_EQ(bytesOf("Recipe2.db1"), original[0]) << "Apple Crisp still names the record";
    choose(*w.Combo2, EntryText("Apple Crisp", 3));
    EXPECT_EQ(w.Text5[0]->Text(), "apples");
}

// A search hit opens its own entry: deleting "Apple Crumble" found by a name
// search removes that name, not "Apple Crisp" of the same record.
TEST_F(ChosenRecipeTest, ASearchHitOfARecipeNamedTwiceActsOnItsOwnName) {
    writeFile("Dessnfil.db1", IndexFileBytes({EntryText("Apple Crisp", 3), EntryText("Apple Crumble", 3)}));
    desktop.dialogs.expectMessage("Recipe Files");  // one recipe, two names
    Form5& w = open();
    view(w);
    viewFirstNameSearchHit(w, "Crumble");
    ASSERT_EQ(w.Text5[0]->Text(), "apples");
    desktop.dialogs.expectMessage("Delete Recipe", Yes);
    runtime().userClick(*w.Command4);
    EXPECT_EQ(bytesOf("Dessnfil.db1"), IndexFileBytes({EntryText("Apple Crisp", 3)}));
    EXPECT_EQ(bytesOf("Recipe2.db1"), original[0]);
}

// The message names ten records at most: with ten named twice all of them,
// with eleven the first ten and how many more.
TEST_F(ChosenRecipeTest, TheNamedTwiceMessageNamesTenRecordsThenCountsTheRest) {
    const struct {
        int records;
        const char* ending;
    } rows[] = {
        {10, "\rRecord 10: \"A 10\" in Breads, \"B 10\" in Breads\rEach of these names"},
        {11, "\rRecord 10: \"A 10\" in Breads, \"B 10\" in Breads\rand 1 more.\rEach of these names"},
    };
    writeFile("Dessnfil.db1", "");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.records);
        std::string data;
        std::vector<std::string> entries;
        for (int k = 1; k <= row.records; ++k) {
            data += RecordBytes().line(1, "1", "cup", "flour");
            entries.push_back(EntryText("A " + std::to_string(k), k));
            entries.push_back(EntryText("B " + std::to_string(k), k));
        }
        writeFile("Recipe2.db1", data);
        writeFile("Breanfil.db1", IndexFileBytes(entries));
        desktop.dialogs.expectMessage("Recipe Files");
        Form5& w = open();
        const std::string& said = desktop.dialogs.lastMessage().text;
        EXPECT_NE(said.find(row.ending), std::string::npos) << said;
        chooseMenu(w, "mOe");
        writeFile("GColor4.Fil", "");
    }
}

}  // namespace
}  // namespace recipes
