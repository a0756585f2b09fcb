// What a user once did in the real recipe window that deleted, wrote or
// showed what they did not see: with a panel up nothing it covers acts, the
// keyboard stays where the user sees it, and the title over the editor
// names the mode. Each row by the mouse and the keys as a user works, in
// both display modes; no row changes a byte the user did not choose to.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "app/tests/message_boxes.h"
#include "app/tests/recipe_window_on_screen.h"
#include "platform/tests/qt/real_input.h"
#include "recipes/store/tests/cookbook_bytes.h"

namespace {

namespace fs = std::filesystem;
using platform::qt::testing::PickByMouse;
using recipes::testing::EntryText;
using recipes::testing::IndexFileBytes;
using recipes::testing::RecordBytes;

class RecipeRowsOnScreen : public app_testing::RecipeWindowOnScreen,
                           public ::testing::WithParamInterface<std::tuple<int, bool>> {
protected:
    // Breads: Banana Bread (record 1) and Corn Bread (2); Desserts: Rice Pudding (3), made with milk.
    RecipeRowsOnScreen() {
        basic::testing::WriteBytes(
            folder / "Recipe2.db1",
            std::string(RecordBytes()
                            .line(1, "3", "", "bananas")
                            .line(2, "2", "cups", "flour")
                            .directions("Mash and bake.")
                            .put(2004, 5, "1")
                            .put(2009, 20, "1 hour")
                            .put(2029, 11, "Loaf(s)")) +
                std::string(RecordBytes().line(1, "1", "cup", "cornmeal").put(2004, 5, "8")) +
                std::string(RecordBytes().line(1, ".5", "cup", "rice").line(2, "4", "cups", "milk").put(2004, 5, "6")));
        basic::testing::WriteBytes(folder / "Breanfil.db1",
                                   IndexFileBytes({EntryText("Banana Bread", 1), EntryText("Corn Bread", 2)}));
        basic::testing::WriteBytes(folder / "Dessnfil.db1", IndexFileBytes({EntryText("Rice Pudding", 3)}));
    }

    // The program's files as they are now, but the pictures.
    std::map<fs::path, std::string> files() const {
        std::map<fs::path, std::string> bytes;
        for (const auto& entry : fs::directory_iterator(folder.path()))
            if (entry.is_regular_file() && entry.path().extension() != ".jpg")
                bytes[entry.path().filename()] = basic::testing::ReadBytes(entry.path());
        return bytes;
    }

    QWidget* at(const char* name) { return widget(*recipe, name); }
    void settle() { QApplication::processEvents(); }
    void click(const char* name) {
        QTest::mouseClick(at(name), Qt::LeftButton);
        settle();
    }
    // A click on the part of a control a panel leaves in sight, near its left or right end.
    void clickEdge(const char* name, bool right) {
        QWidget* control = at(name);
        const int x = right ? control->width() - 3 : 3;
        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, {x, control->height() / 2});
        settle();
    }
    QWidget* keyboard() { return QApplication::focusWidget() ? QApplication::focusWidget() : window; }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(keyboard(), k, modifiers);
        settle();
    }
    // An access key: its button clicks itself a moment later, as on the desktop.
    void alt(Qt::Key k) {
        key(k, Qt::AltModifier);
        for (int wait = 0; wait < 50; ++wait) {
            const auto buttons = window->findChildren<QAbstractButton*>();
            if (std::none_of(buttons.begin(), buttons.end(), [](QAbstractButton* b) { return b->isDown(); })) break;
            QTest::qWait(10);
        }
        settle();
    }
    void type(const char* text) {
        QTest::keyClicks(keyboard(), text);
        settle();
    }
    // The control the keyboard is in is the named one or lies within it.
    bool keyboardWithin(const char* name) {
        QWidget* focused = QApplication::focusWidget();
        QWidget* control = at(name);
        return focused && control && (focused == control || control->isAncestorOf(focused));
    }
    void pickType(const char* type) {
        ASSERT_TRUE(PickByMouse(*window->findChild<QComboBox*>("Combo1"), type));
        settle();
    }
    void clickRecipe(const char* name) {
        auto* names = at("Combo2")->findChild<QListWidget*>();
        ASSERT_TRUE(names && names->isVisible());
        const auto found = names->findItems(name, Qt::MatchStartsWith);
        ASSERT_FALSE(found.isEmpty()) << name;
        QTest::mouseClick(names->viewport(), Qt::LeftButton, Qt::NoModifier, names->visualItemRect(found[0]).center());
        settle();
    }
    // A menu of the menu bar opened by a click on its title; nullptr when none opened.
    QMenu* openMenu(const QString& title) {
        auto* bar = window->findChild<QMenuBar*>();
        for (QAction* item : bar ? bar->actions() : QList<QAction*>())
            if (item->text() == title)
                QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(item).center());
        settle();
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    void chooseFrom(QMenu& menu, const QString& caption) {
        for (QAction* item : menu.actions())
            if (item->text() == caption)
                return QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, menu.actionGeometry(item).center());
        ADD_FAILURE() << caption.toStdString();
    }
    // A result row of a search's grid, clicked.
    void clickResult(const char* grid, const char* name) {
        auto* table = window->findChild<QTableView*>(grid);
        ASSERT_NE(table, nullptr);
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            const QModelIndex cell = table->model()->index(row, 1);
            if (cell.data().toString().startsWith(name)) {
                QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualRect(cell).center());
                settle();
                return;
            }
        }
        ADD_FAILURE() << name;
    }
    // View, Breads, Banana Bread, by the mouse.
    void viewBananaBread() {
        click("Command2");
        pickType("Breads");
        clickRecipe("Banana Bread");
        ASSERT_EQ(recipe->Text5[0]->Text(), "bananas");
    }
    void expectSideButtons(std::initializer_list<int> buttons, bool enabled) {
        for (int button : buttons) {
            const std::string name = "Toolbar2:" + std::to_string(button);
            EXPECT_EQ(at(name.c_str())->isEnabled(), enabled) << name;
        }
    }

public:
    // --- the rows, each the steps of one and what they must not do on the way
    // Search by Recipe over Banana Bread; the Corn Bread hit clicked; the side toolbar's Delete File.
    void deleteUnderTheNameSearch() {
        viewBananaBread();
        click("Command16");  // Search
        EXPECT_FALSE(at("Command4")->isEnabled()) << "Delete, under the search options";
        click("Command4");
        click("Command11");  // by Recipe
        type("Corn");
        click("Command14");
        clickResult("Grid1", "Corn Bread");
        expectSideButtons({3, 4, 5}, false);
        click("Toolbar2:3");  // Delete File: no question comes
        alt(Qt::Key_D);       // "&Delete", under the search
        EXPECT_TRUE(recipe->SSPanel2->Visible());
        // Nor is the recipe under the search renamed.
        QMenu* options = openMenu("&Options");
        ASSERT_NE(options, nullptr);
        for (QAction* item : options->actions()) {
            if (item->text() == "Change Recipe &Name") {
                EXPECT_FALSE(item->isEnabled());
            }
        }
        QTest::keyClick(options, Qt::Key_Escape);
        settle();
        clickResult("Grid1", "Corn Bread");
    }
    // The same through Search by Ingredient, the search by the keys.
    void deleteUnderTheIngredientSearch() {
        viewBananaBread();
        click("Command16");  // Search
        alt(Qt::Key_I);      // "Search by &Ingredient"
        ASSERT_TRUE(keyboardWithin("Text12"));
        type("milk");
        alt(Qt::Key_A);  // "Search &All Recipes"
        clickResult("Grid2", "Rice Pudding");
        expectSideButtons({3, 4, 5}, false);
        click("Toolbar2:3");
        alt(Qt::Key_D);
        EXPECT_TRUE(recipe->SSPanel8->Visible());
    }
    // Cookbook Titles up; Modify, the visible part of Directions, typing and Save under it.
    void editUnderTheTitles() {
        viewBananaBread();
        QMenu* options = openMenu("&Options");
        ASSERT_NE(options, nullptr);
        chooseFrom(*options, "Cookbook &Titles");
        settle();
        ASSERT_TRUE(recipe->SSPanel12->Visible());
        EXPECT_FALSE(at("Command5")->isEnabled()) << "Modify";
        click("Command5");
        alt(Qt::Key_M);
        clickEdge("Text2", false);  // Directions, left of the panel
        type(" Add pecans.");
        click("Command6");  // Save; its key is the panel's own "&Save Changes and Close"
        EXPECT_EQ(recipe->Text2->Text(), "Mash and bake.");
        EXPECT_EQ(recipe->Text7->Text(), "1 hour");
        EXPECT_EQ(recipe->Text17[0]->Text(), " Add pecans.") << "the typing shows where the keyboard is";
    }
    // Modify; an ingredient line typed in; Calculate; Desserts chosen with the mouse; No.
    void typeChoiceUnderTheCalculator() {
        viewBananaBread();
        click("Command5");  // Modify
        QTest::mouseClick(at("Text5(1)"), Qt::LeftButton);
        type(", sifted");
        click("Command8");  // Calculate
        ASSERT_TRUE(recipe->SSPanel5->Visible());
        const app_testing::MessageBoxAnswers answers({QMessageBox::No});
        pickType("Desserts");
        ASSERT_EQ(answers.texts(), QStringList{"Save Current Recipe before next action or exiting?"});
        EXPECT_FALSE(at("Command5")->isEnabled()) << "Modify";
        EXPECT_FALSE(at("Command6")->isEnabled()) << "Save";
    }
    // Modify without an edit, then another type: no question.
    void typeChoiceWhileModifying() {
        viewBananaBread();
        click("Command5");
        pickType("Desserts");
        EXPECT_EQ(recipe->Text5[0]->Text(), "");
    }
    // Modify, an edit, a click on the recipe list's text line; No.
    void listLineWhileModifying() {
        viewBananaBread();
        click("Command5");
        type("2");  // into the first amount
        const app_testing::MessageBoxAnswers answers({QMessageBox::No});
        QTest::mouseClick(at("Combo2")->findChild<QLineEdit*>(), Qt::LeftButton);
        settle();
        ASSERT_EQ(answers.texts(), QStringList{"Save Current Recipe before next action or exiting?"});
        EXPECT_EQ(recipe->Text5[0]->Text(), "");
    }
    // View, then Options > Select Cookbook > #2, by the keys.
    void anotherCookbook() {
        alt(Qt::Key_V);
        ASSERT_EQ(recipe->SSPanel4->Caption(), "View Recipe");
        alt(Qt::Key_O);
        QWidget* options = QApplication::activePopupWidget();
        ASSERT_NE(options, nullptr);
        QTest::keyClick(options, Qt::Key_B);
        QWidget* cookbooks = QApplication::activePopupWidget();
        ASSERT_TRUE(cookbooks && cookbooks != options);
        QTest::keyClick(cookbooks, Qt::Key_Down);
        QTest::keyClick(cookbooks, Qt::Key_Return);
        settle();
        ASSERT_TRUE(recipe->mOCB1[1]->Checked());
        EXPECT_TRUE(at("Command1")->isEnabled());
        EXPECT_TRUE(at("Command2")->isEnabled());
    }
    // The preview up: the visible edge of Create, then, with Select
    // Additional Recipes over the preview, the visible edge of Exit.
    void underThePreview() {
        viewBananaBread();
        click("Command7");  // Print
        ASSERT_TRUE(recipe->preview().isOpen());
        expectSideButtons({1, 2, 3, 4, 5, 6, 7, 8}, false);
        clickEdge("Command1", false);
        alt(Qt::Key_X);  // "E&xit", under the preview
        EXPECT_EQ(recipe->state().mode, recipes::RecipeMode::View) << "Create did nothing";
        EXPECT_EQ(recipe->Text5[0]->Text(), "bananas") << "the preview's recipe stays under it";
        click("SSOption83(2)");   // Top Half of Page Printout
        click("SSCommand80(4)");  // Select Additional Recipes
        ASSERT_TRUE(recipe->SSPanel13->Visible());
        expectSideButtons({1, 2, 3, 4, 5, 6, 7, 8}, false);
        EXPECT_FALSE(at("SSCommand80(5)")->isEnabled()) << "the preview's Print, under the picks";
        clickEdge("Command3", true);  // Exit
        alt(Qt::Key_X);
        EXPECT_TRUE(recipe->isLoaded());
        EXPECT_TRUE(recipe->preview().isOpen());
    }
    // Modify, an edit, Print; Utilities under the preview, by the keys and the mouse.
    void utilitiesUnderThePreview() {
        viewBananaBread();
        alt(Qt::Key_M);
        type("2");
        click("Command7");  // Print
        ASSERT_TRUE(recipe->preview().isOpen());
        alt(Qt::Key_U);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the Utilities menu waits";
        key(Qt::Key_Escape);  // out of the menu bar, back to the preview
        EXPECT_EQ(openMenu("&Utilities"), nullptr);
        EXPECT_TRUE(recipe->preview().isOpen());
        EXPECT_TRUE(recipe->state().RecipeChanged) << "the edit the preview shows is still the editor's";
    }
    // The recipe list has the keyboard; Options > Cookbook Titles by the keys.
    void titlesByTheKeys() {
        alt(Qt::Key_V);
        ASSERT_TRUE(keyboardWithin("Combo2"));
        alt(Qt::Key_O);
        ASSERT_NE(QApplication::activePopupWidget(), nullptr);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_T);
        settle();
        ASSERT_TRUE(recipe->SSPanel12->Visible());
        EXPECT_TRUE(keyboardWithin("Text17(0)"));
        key(Qt::Key_Tab);
        EXPECT_TRUE(keyboardWithin("SSPanel12")) << "Tab stays in the panel";
        key(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_TRUE(keyboardWithin("Text17(0)"));
        // Closed, it gives the keyboard back to the window, with no prompt either.
        key(Qt::Key_Escape);
        EXPECT_FALSE(recipe->SSPanel12->Visible());
    }

protected:
    recipes::Form5* recipe = nullptr;
    QWidget* window = nullptr;
};

struct Row {
    const char* name;
    void (RecipeRowsOnScreen::*steps)();
    const char* title;             // the title over the editor at the end
    const char* keyboard;          // the control that has the keyboard at the end, or holds it
    const char* chosen = nullptr;  // the one file the user chose to change
};

const Row kRows[] = {
    {"DeleteUnderTheNameSearch", &RecipeRowsOnScreen::deleteUnderTheNameSearch, "View Recipe", "Grid1"},
    {"DeleteUnderTheIngredientSearch", &RecipeRowsOnScreen::deleteUnderTheIngredientSearch, "View Recipe", "Grid2"},
    {"EditUnderTheTitles", &RecipeRowsOnScreen::editUnderTheTitles, "View Recipe", "Text17(0)"},
    {"TypeChoiceUnderTheCalculator", &RecipeRowsOnScreen::typeChoiceUnderTheCalculator, "View Recipe", "Combo2"},
    {"TypeChoiceWhileModifying", &RecipeRowsOnScreen::typeChoiceWhileModifying, "View Recipe", "Combo2"},
    {"ListLineWhileModifying", &RecipeRowsOnScreen::listLineWhileModifying, "View Recipe", "Combo2"},
    {"AnotherCookbook", &RecipeRowsOnScreen::anotherCookbook, "Recipe Files", "Command2", "GColor4.Fil"},
    {"UnderThePreview", &RecipeRowsOnScreen::underThePreview, "View Recipe", "SSPanel13"},
    {"UtilitiesUnderThePreview", &RecipeRowsOnScreen::utilitiesUnderThePreview, "Modify Recipe", "SSPanel80"},
    {"TitlesByTheKeys", &RecipeRowsOnScreen::titlesByTheKeys, "View Recipe", "Panel3D1"},
};

TEST_P(RecipeRowsOnScreen, NothingActsOnWhatTheUserCannotSee) {
    const auto [which, smaller] = GetParam();
    const Row& row = kRows[which];
    recipe = openOnBreads(smaller);
    ASSERT_NE(recipe, nullptr);
    window = windows.windowOf(*recipe);
    const auto before = files();

    (this->*row.steps)();

    EXPECT_EQ(recipe->SSPanel4->Caption(), row.title);
    // After a message box the offscreen desktop does not make the window
    // active again by itself, as a real one does.
    if (!window->isActiveWindow()) window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_TRUE(keyboardWithin(row.keyboard))
        << "the keyboard is in "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() + " " +
                                              QApplication::focusWidget()->metaObject()->className()
                                        : "nothing");
    const auto after = files();
    for (const auto& [name, bytes] : before) {
        if (row.chosen && name == row.chosen) continue;
        const auto found = after.find(name);
        ASSERT_NE(found, after.end()) << name;
        EXPECT_EQ(found->second, bytes) << name;
    }
    // A search leaves an empty index behind for each type it read; nothing else is new.
    for (const auto& [name, bytes] : after) {
        if (!before.contains(name)) {
            EXPECT_EQ(bytes, "") << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, RecipeRowsOnScreen,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kRows))), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<int, bool>>& info) {
                             return std::string(kRows[std::get<0>(info.param)].name) +
                                    (std::get<1>(info.param) ? "Smaller" : "Full");
                         });

}  // namespace
