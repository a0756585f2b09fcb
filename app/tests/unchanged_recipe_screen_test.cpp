// A recipe nobody changed is never written over, by what a user does with
// the mouse and the keys in the real window: declined amounts, the rename
// panel and the command row under it, view mode, and the side toolbar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>
#include <QToolButton>

#include <tuple>

#include "app/tests/message_boxes.h"
#include "app/tests/recipe_window_on_screen.h"
#include "platform/basic/text.h"
#include "platform/tests/qt/real_input.h"
#include "recipes/store/recipe_store.h"
#include "recipes/store/tests/cookbook_bytes.h"

namespace {

using platform::qt::testing::PickByMouse;
using recipes::testing::EntryText;
using recipes::testing::IndexFileBytes;
using recipes::testing::RecordBytes;

class UnchangedRecipeOnScreen : public app_testing::RecipeWindowOnScreen {
protected:
    // Beside Dinner Rolls, Desserts holds Apple Crumble (record 2).
    UnchangedRecipeOnScreen() {
        const std::string rolls = basic::testing::ReadBytes(folder / "Recipe2.db1");
        basic::testing::WriteBytes(
            folder / "Recipe2.db1",
            rolls + std::string(RecordBytes().line(1, "4", "cups", "apples").directions("Bake.")));
        basic::testing::WriteBytes(folder / "Dessnfil.db1", IndexFileBytes({EntryText("Apple Crumble", 2)}));
        for (const char* name : {"Recipe2.db1", "Breanfil.db1", "Dessnfil.db1"})
            original.push_back(basic::testing::ReadBytes(folder / name));
    }
    std::string bytes(const char* name) { return basic::testing::ReadBytes(folder / name); }
    void expectCookbookAsItWas() {
        int i = 0;
        for (const char* name : {"Recipe2.db1", "Breanfil.db1", "Dessnfil.db1"})
            EXPECT_EQ(bytes(name), original[static_cast<std::size_t>(i++)]) << name;
    }
    QWidget* at(const char* name) { return widget(*recipe, name); }
    void click(const char* name) {
        QTest::mouseClick(at(name), Qt::LeftButton);
        QApplication::processEvents();
    }
    // A key with Alt, as the user presses it in the window.
    void altKey(Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, key, Qt::AltModifier);
        QApplication::processEvents();
    }
    void pickType(const char* type) {
        ASSERT_TRUE(PickByMouse(*window->findChild<QComboBox*>("Combo1"), type));
        QApplication::processEvents();
    }
    // The first recipe of the open recipe list, clicked.
    void clickFirstRecipe() {
        auto* names = at("Combo2")->findChild<QListWidget*>();
        ASSERT_TRUE(names && names->isVisible());
        QTest::mouseClick(names->viewport(), Qt::LeftButton, Qt::NoModifier,
                          names->visualItemRect(names->item(0)).center());
        QApplication::processEvents();
    }
    // View, Breads, Dinner Rolls; its yield of 12 made 24 by the calculator, closed.
    void doubleTheRolls(bool smaller) {
        recipe = openOnBreads(smaller);
        ASSERT_NE(recipe, nullptr);
        window = windows.windowOf(*recipe);
        click("Command2");
        pickType("Breads");
        clickFirstRecipe();
        ASSERT_EQ(recipe->Text5[0]->Text(), "flour");
        click("Command8");
        QTest::keyClicks(at("Text9"), "24");
        click("Command9");
        click("Command10");
        ASSERT_EQ(recipe->Text1[0]->Text(), "3");
    }
    // Options > Change Recipe Name by the keys, the save question answered.
    void renameAnswering(QMessageBox::StandardButton answer) {
        const app_testing::MessageBoxAnswers answers({answer});
        altKey(Qt::Key_O);
        ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the Options menu opened";
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_N);
        QApplication::processEvents();
        ASSERT_EQ(answers.texts().size(), 1);
        EXPECT_EQ(answers.texts()[0], "Save Current Recipe before next action or exiting?");
    }
    // The command row's Save, by the mouse and by its access key.
    void pressSave() {
        click("Command6");
        altKey(Qt::Key_S);
    }
    std::string storedAmount() {
        return basic::RTrim(recipes::RecipeStore(basic::ProgramFolder(folder.path()), 1).ReadRecord(1).amounts[0]);
    }

    recipes::Form5* recipe = nullptr;
    QWidget* window = nullptr;
    std::vector<std::string> original;
};

// What the user answers and presses in the sequence below.
struct RenameSequence {
    const char* what;
    QMessageBox::StandardButton answer;  // to the save question the rename asks
    bool saveName;                       // "Save Changed Recipe Name" instead of "Cancel"
    const char* amount;                  // line 1's amount in record 1 at the end
    const char* breadsName;              // the name Breads' list gives record 1 at the end
};
const RenameSequence kSequences[] = {
    {"NoThenCancel", QMessageBox::No, false, "1.5", "Dinner Rolls"},
    {"NoThenTheNameSaved", QMessageBox::No, true, "1.5", "Rolls Deluxe"},
    {"YesThenCancel", QMessageBox::Yes, false, "3", "Dinner Rolls"},
    {"CancelThenSave", QMessageBox::Cancel, false, "3", "Dinner Rolls"},
};

class TheRenameSequence : public UnchangedRecipeOnScreen,
                          public ::testing::WithParamInterface<std::tuple<bool, int>> {};

// The new amounts, the rename panel with a name typed, Save under it, the
// panel cancelled (or the name saved), Save again: only what the user chose
// to save is written, in either display mode.
TEST_P(TheRenameSequence, WritesOnlyWhatTheUserSaved) {
    const auto [smaller, which] = GetParam();
    const RenameSequence& row = kSequences[which];
    doubleTheRolls(smaller);
    renameAnswering(row.answer);
    if (row.answer != QMessageBox::Cancel) {
        ASSERT_TRUE(recipe->SSPanel10->Visible());
        EXPECT_EQ(recipe->Text1[0]->Text(), row.answer == QMessageBox::No ? "1 1/2" : "3");
        QTest::keyClicks(at("Text16"), "Rolls Deluxe");
        EXPECT_FALSE(at("Command6")->isEnabled()) << "nothing under the panel acts";
        pressSave();
        EXPECT_TRUE(recipe->SSPanel10->Visible());
        EXPECT_EQ(bytes("Breanfil.db1"), original[1]);
        click(row.saveName ? "Command23" : "Command24");
        EXPECT_FALSE(at("Command6")->isEnabled()) << "nothing is left to save";
    } else {
        EXPECT_FALSE(recipe->SSPanel10->Visible());
    }
    pressSave();
    EXPECT_EQ(storedAmount(), row.amount);
    EXPECT_EQ(bytes("Breanfil.db1"), IndexFileBytes({EntryText(row.breadsName, 1)}));
    EXPECT_EQ(bytes("Recipe2.db1").substr(2045), original[0].substr(2045)) << "Apple Crumble";
    if (row.answer == QMessageBox::No) {
        EXPECT_EQ(bytes("Recipe2.db1"), original[0]);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, TheRenameSequence, ::testing::Combine(::testing::Bool(), ::testing::Range(0, 4)),
                         [](const ::testing::TestParamInfo<std::tuple<bool, int>>& info) {
                             return std::string(kSequences[std::get<1>(info.param)].what) +
                                    (std::get<0>(info.param) ? "Smaller" : "Full");
                         });

// While the rename panel is up the side toolbar waits and looks so, and the
// top toolbar asks about the typed name; after it, a box entered in view
// mode takes no typing; the calculator closed by a type choice leaves the
// mode's title; a search hit offers copy and print from the side toolbar.
TEST_F(UnchangedRecipeOnScreen, ThePanelsOwnTheWindowAndViewModeTakesNoTyping) {
    doubleTheRolls(false);
    renameAnswering(QMessageBox::No);
    QTest::keyClicks(at("Text16"), "Rolls Deluxe");
    for (const char* side : {"Toolbar2:2", "Toolbar2:3", "Toolbar2:5", "Toolbar2:8"}) {
        EXPECT_FALSE(at(side)->isEnabled()) << side;
        click(side);
    }
    EXPECT_TRUE(recipe->isLoaded());
    {
        const app_testing::MessageBoxAnswers answers({QMessageBox::Cancel});
        click("Toolbar1:1");  // Main Menu
        ASSERT_EQ(answers.texts().size(), 1);
        EXPECT_EQ(answers.texts()[0], "Save Changed Recipe Name before exiting?");
    }
    EXPECT_TRUE(recipe->isLoaded());
    EXPECT_TRUE(recipe->SSPanel10->Visible());
    click("Command24");
    EXPECT_TRUE(at("Toolbar2:2")->isEnabled());

    pickType("Desserts");
    clickFirstRecipe();
    ASSERT_EQ(recipe->Text5[0]->Text(), "apples");
    {
        const app_testing::MessageBoxAnswers answers;
        click("Text2");
        ASSERT_EQ(answers.texts().size(), 1);
        EXPECT_EQ(answers.texts()[0], "Please Select Command Button for action desired.");
    }
    QTest::keyClicks(at("Text2"), " ZZ");
    QTest::keyClicks(at("Text1(0)"), "9");
    QApplication::processEvents();
    EXPECT_EQ(recipe->Text2->Text(), "Bake.");
    EXPECT_EQ(recipe->Text1[0]->Text(), "4");
    expectCookbookAsItWas();

    pickType("Breads");
    clickFirstRecipe();
    click("Command8");  // Calculate
    ASSERT_EQ(recipe->SSPanel4->Caption(), "Calculate Amts.");
    pickType("Desserts");
    EXPECT_FALSE(recipe->SSPanel5->Visible());
    EXPECT_EQ(recipe->SSPanel4->Caption(), "View Recipe");

    click("Command16");  // Search
    click("Command11");  // by name
    QTest::keyClicks(at("Text10"), "Apple");
    click("Command14");
    recipe->Grid1->SetFocus();
    QTest::keyClick(at("Grid1"), Qt::Key_Down);
    QTest::keyClick(at("Grid1"), Qt::Key_Return);  // View Selected Recipe
    QApplication::processEvents();
    ASSERT_EQ(recipe->Text5[0]->Text(), "apples");
    EXPECT_TRUE(at("Command7")->isEnabled()) << "Print";
    for (const char* side : {"Toolbar2:3", "Toolbar2:4", "Toolbar2:5"}) EXPECT_TRUE(at(side)->isEnabled()) << side;
    expectCookbookAsItWas();
}

}  // namespace
