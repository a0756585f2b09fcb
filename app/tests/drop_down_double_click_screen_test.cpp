// An entry of an open drop-down list double-clicked, as a person who
// double-clicks everything does, in every window whose list opens over other
// controls and in both display modes: the entry is chosen as by one click,
// the keyboard ends where one click leaves it, what is typed next goes
// there, and nothing that lay under the list hears of the second click.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QTest>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/tests/recipe_window_on_screen.h"
#include "app/tests/visible_part.h"
#include "menu_planner/menu_planner_window.h"
#include "platform/basic/quoted_line_file.h"
#include "platform/testing/test_folder.h"
#include "platform/tests/qt/real_input.h"
#include "recipes/store/tests/cookbook_bytes.h"
#include "shell/startfrm.h"
#include "shopping/shoplist.h"

namespace {

using app_testing::TypeWhereTheKeyboardIs;
using platform::qt::testing::ClickDropDownButton;
using platform::qt::testing::DoubleClickOpenEntry;
using platform::qt::testing::MultiClickOpenEntry;

class DropDownWindows;

struct DropDownRow {
    const char* name;
    // The window as the user has it on the way to the list.
    QWidget* (DropDownWindows::*window)(bool smaller);
    // The box clicked first, beside which the list shows; null for none.
    const char* boxFirst;
    const char* list;
    const char* entry;
    const char* typed;
    // The control that holds the keyboard after the entry and the typing.
    const char* keyboard;
    // What changes, and what it holds then ("" for the entry chosen); everything else stays.
    std::vector<std::pair<std::string, std::string>> changed;
    // Clicks on the entry, and the control that lies under it (any when null).
    // With no entry named, the first that lies over that control is chosen,
    // whichever it is in each display.
    int clicks = 2;
    const char* lyingUnder = nullptr;
};

void PrintTo(const DropDownRow& row, std::ostream* out) { *out << row.name; }

std::string NameOf(const ui::Control* control) {
    if (!control) return "nothing";
    return control->name() + (control->index() >= 0 ? "(" + std::to_string(control->index()) + ")" : "");
}

// The control a widget is part of: its parts (a box's viewport) are Qt's own.
std::string ControlName(const QWidget* widget) {
    while (widget && widget->objectName().startsWith("qt_")) widget = widget->parentWidget();
    return widget ? widget->objectName().toStdString() : "nothing";
}

// The first entry the open list shows over the named control of the window; -1 for none.
int EntryOver(QComboBox& box, const QWidget& window, const std::string& control) {
    const QAbstractItemView& list = *box.view();
    for (int entry = 0; entry < box.count(); ++entry) {
        const QRect shown = list.visualRect(list.model()->index(entry, box.modelColumn()));
        if (!list.viewport()->rect().contains(shown.center())) continue;
        const QPoint spot = platform::qt::testing::OpenEntrySpot(box, entry);
        if (ControlName(window.childAt(window.mapFromGlobal(spot))) == control) return entry;
    }
    return -1;
}

// What the window shows that a click could change: every line of text, the
// entries of each drop-down and each grid's current cell, by the names of
// the widgets down to it.
std::map<std::string, std::string> Contents(const QWidget& window) {
    const auto path = [&](const QWidget* w) {
        std::string named;
        for (; w && w != &window; w = w->parentWidget())
            named = (w->objectName().isEmpty() ? std::string(w->metaObject()->className())
                                               : w->objectName().toStdString()) +
                    (named.empty() ? "" : "/" + named);
        return named;
    };
    std::map<std::string, std::string> shown;
    for (const QLineEdit* line : window.findChildren<QLineEdit*>()) shown[path(line)] = line->text().toStdString();
    for (const QComboBox* box : window.findChildren<QComboBox*>()) {
        std::string entries;
        for (int i = 0; i < box->count(); ++i) entries += box->itemText(i).toStdString() + "|";
        shown[path(box) + " entries"] = entries;
    }
    for (const QTableView* grid : window.findChildren<QTableView*>())
        shown[path(grid) + " cell"] =
            std::to_string(grid->currentIndex().row()) + "," + std::to_string(grid->currentIndex().column());
    return shown;
}

// The recipe window, the shopping list and the menu planner, each with
// entries in its lists.
class DropDownWindows : public app_testing::RecipeWindowOnScreen {
public:
    DropDownWindows() {
        // Oat Cookies in record 2, after the Dinner Rolls.
        const std::string cookies(recipes::testing::RecordBytes().line(1, "2", "cups", "oats"));
        basic::testing::WriteBytes(folder / "Recipe2.db1", basic::testing::ReadBytes(folder / "Recipe2.db1") + cookies);
        basic::testing::WriteBytes(folder / "Cooknfil.db1",
                                   recipes::testing::IndexFileBytes({recipes::testing::EntryText("Oat Cookies", 2)}));
        basic::testing::WriteBytes(folder / "LISTNAME.Fil",
                                   basic::EncodeQuotedLines({"Apples", "Bananas", "Bread", "Butter", "Cheese", "Eggs",
                                                             "Milk", "Rice", "Sugar"}));
        basic::testing::WriteBytes(
            folder / "Menu1.Fil",
            basic::EncodeQuotedLines({"Bagels", "Cereal", "Eggs", "Oatmeal", "Pancakes", "Toast", "Waffles"}));
        shopping::RegisterShoppingList(app);
        menu_planner::RegisterMenuPlanner(app);
    }

    // The recipe window in Create, a name typed, the keyboard in the amount of line 1.
    QWidget* createScones(bool smaller) {
        QWidget* window = recipeWindow(smaller);
        if (!window) return nullptr;
        click(*window, "Command1");  // Create
        TypeWhereTheKeyboardIs(*window, "Scones");
        app_testing::PressWhereTheKeyboardIs(*window, Qt::Key_Return);
        return window;
    }
    // The recipe window on Breads, in View.
    QWidget* recipeInView(bool smaller) {
        QWidget* window = recipeWindow(smaller);
        if (window) click(*window, "Command2");  // View
        return window;
    }
    // Dinner Rolls in the print preview, top half, with Select Additional Recipes over it.
    QWidget* additionalRecipes(bool smaller) {
        QWidget* window = recipeInView(smaller);
        if (!window) return nullptr;
        auto* names = named(*window, "Combo2")->findChild<QListWidget*>();
        const auto rolls = names ? names->findItems("Dinner Rolls", Qt::MatchStartsWith) : QList<QListWidgetItem*>();
        if (rolls.isEmpty()) return nullptr;
        QTest::mouseClick(names->viewport(), Qt::LeftButton, Qt::NoModifier, names->visualItemRect(rolls[0]).center());
        click(*window, "Command7");        // Print
        click(*window, "SSOption83(2)");   // Top Half of Page Printout
        click(*window, "SSCommand80(4)");  // Select Additional Recipes
        return window;
    }
    QWidget* shoppingList(bool smaller) { return byStartMenu<shopping::Shoplist>(&shell::Startfrm::mRS, smaller); }
    QWidget* menuPlanner(bool smaller) {
        return byStartMenu<menu_planner::Zcalandar>(&shell::Startfrm::mRMenu, smaller);
    }

    QWidget* named(QWidget& window, const char* name) {
        QWidget* found = window.findChild<QWidget*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void click(QWidget& window, const char* name) {
        EXPECT_TRUE(app_testing::ClickWhereItShows(window, *named(window, name))) << name;
    }
    // The drop-down's list opened by a click on its button; null when it did not open.
    QComboBox* openList(QWidget& window, const char* name) {
        auto* list = qobject_cast<QComboBox*>(named(window, name));
        if (!list) return nullptr;
        ClickDropDownButton(*list);
        return list->view()->isVisible() ? list : nullptr;
    }

private:
    QWidget* recipeWindow(bool smaller) {
        recipes::Form5* recipe = openOnBreads(smaller);
        return recipe ? windows.windowOf(*recipe) : nullptr;
    }
    template <class Window>
    QWidget* byStartMenu(ui::Menu* shell::Startfrm::*item, bool smaller) {
        if (smaller && !chooseSmallerDisplay()) return nullptr;
        Window* opened = openFromStartMenu<Window>(item);
        return opened ? windows.windowOf(*opened) : nullptr;
    }
};

class DropDownsOnScreen : public DropDownWindows,
                          public ::testing::WithParamInterface<std::tuple<DropDownRow, bool>> {};

using W = DropDownWindows;

// What lay under each entry, in the full and the smaller display: an
// amount box of line 3 or 4 (the fraction list, and the type list in View,
// whose click there asks for a command button); the unit of line 10 or the
// directions (the unit list); "Delete Item fm File", which deleted the item
// just chosen from the master list (the shopping list's items); the fourth or
// fifth breakfast box (the planner). Under the entries triple-clicked: the
// directions (line 10's fraction and unit lists) and Print Preview, which ran
// and closed the panel (the type list of Select Additional Recipes).
// clang-format off
const DropDownRow Rows[] = {
    {"RecipeFractionList", &W::createScones, nullptr, "Combo3", "1/2", "cup", "Text4(0)",
     {{"Text1(0)", "0.5"}, {"Text4(0)", "cup"}}},
    {"RecipeUnitList", &W::createScones, "Text4(0)", "Combo5", "Tbsp.", "sugar", "Text5(0)",
     {{"Text4(0)", "Tbsp."}, {"Text5(0)", "sugar"}}},
    {"RecipeTypeListInView", &W::recipeInView, nullptr, "Combo1", "Cookies", "x", "Combo2",
     {{"Combo1/QLineEdit", "Cookies"}}},
    {"ShoppingItems", &W::shoppingList, nullptr, "Combo1", "Bananas", "Eggs", "Combo1",
     {{"Text1(0)", "Bananas"}, {"Combo1/QLineEdit", "Eggs"}}},
    {"PlannerBreakfastList", &W::menuPlanner, "Text1(0)", "Combo1", "Waffles", "Juice", "Text1(1)",
     {{"Text1(0)", "Waffles"}, {"Text1(1)", "Juice"}, {"Combo1/QLineEdit", "Juice"}}},
    // Triple clicks: Qt makes a new press of the third.
    {"RecipeFractionListLine10_TripleClick", &W::createScones, "Text1(9)", "Combo3", "3/4", "9", "Text4(9)",
     {{"Text1(9)", "0.75"}, {"Text4(9)", "9"}}, 3, "Text2"},
    {"RecipeUnitListLine10_TripleClick", &W::createScones, "Text4(9)", "Combo5", "oz.", "sugar", "Text5(9)",
     {{"Text4(9)", "oz."}, {"Text5(9)", "sugar"}}, 3, "Text2"},
    {"RecipeTypeListInView_TripleClick", &W::recipeInView, nullptr, "Combo1", "Cookies", "x", "Combo2",
     {{"Combo1/QLineEdit", "Cookies"}}, 3},
    {"AdditionalRecipesTypeList_TripleClick", &W::additionalRecipes, nullptr, "Combo8(8)", nullptr, "", "Combo9(8)",
     {{"Combo8(8)/QLineEdit", ""}}, 3, "SSCommand5"},
};
// clang-format on

TEST_P(DropDownsOnScreen, AnEntryDoubleClickedIsChosenAsByOneClickAndNothingUnderTheListHearsOfIt) {
    const auto& [row, smaller] = GetParam();
    QWidget* window = (this->*row.window)(smaller);
    ASSERT_NE(window, nullptr);
    if (row.boxFirst) click(*window, row.boxFirst);
    QComboBox* list = openList(*window, row.list);
    ASSERT_NE(list, nullptr);
    const std::map<std::string, std::string> before = Contents(*window);

    const int entry = row.entry ? list->findText(row.entry) : EntryOver(*list, *window, row.lyingUnder);
    ASSERT_GE(entry, 0);
    const std::string entryText = list->itemText(entry).toStdString();
    QWidget* under = MultiClickOpenEntry(*list, entry, row.clicks);
    ASSERT_NE(under, nullptr);
    const std::string underName = ControlName(under);
    if (row.lyingUnder) {
        EXPECT_EQ(underName, row.lyingUnder);
    }
    TypeWhereTheKeyboardIs(*window, row.typed);

    EXPECT_EQ(NameOf(runtime.focusedControl()), row.keyboard) << "the later clicks fell on " << underName;
    QWidget* holder = named(*window, row.keyboard);
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(holder && focus && (holder == focus || holder->isAncestorOf(focus)))
        << (focus ? focus->objectName().toStdString() : "no widget") << " has the keyboard";
    std::map<std::string, std::string> expected = before;
    for (const auto& [box, text] : row.changed) {
        int found = 0;
        for (auto& [part, shown] : expected)
            if (part == box || (part.size() > box.size() && part.ends_with("/" + box))) {
                shown = text.empty() ? entryText : text;
                ++found;
            }
        EXPECT_EQ(found, 1) << box;
    }
    std::map<std::string, std::string> after = Contents(*window);
    for (const auto& [part, text] : expected)
        EXPECT_EQ(after[part], text) << part << "; the later clicks fell on " << underName;
}

INSTANTIATE_TEST_SUITE_P(EachListOverOtherControls, DropDownsOnScreen,
                         ::testing::Combine(::testing::ValuesIn(Rows), ::testing::Bool()), [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_Smaller" : "_FullScreen");
                         });

// The entry chosen by one click, and a click of the user's own at the same
// spot once the double-click time has passed: the box that lay under the
// list takes that click, and the keyboard with it.
TEST_F(DropDownWindows, AClickAfterTheDoubleClickTimeReachesWhatLayUnderTheList) {
    QWidget* window = createScones(false);
    ASSERT_NE(window, nullptr);
    QComboBox* list = openList(*window, "Combo3");
    ASSERT_NE(list, nullptr);
    QWidget* under = DoubleClickOpenEntry(*list, list->findText("1/2"), QApplication::doubleClickInterval());
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(app.loadedWindow<recipes::Form5>()->Text1[0]->Text(), "0.5");
    ASSERT_TRUE(under->objectName().startsWith("Text1(")) << under->objectName().toStdString();
    EXPECT_EQ(NameOf(runtime.focusedControl()), under->objectName().toStdString());
    EXPECT_EQ(QApplication::focusWidget(), under);
}

// The fraction list's button double-clicked while the list is closed: the
// list opens as for one click (the second click goes to the list the first
// opened, which takes no choice so soon after opening), and nothing is
// chosen; an entry double-clicked from it then is chosen alone.
TEST_F(DropDownWindows, ADoubleClickOnAClosedListsButtonOpensItAsOneClickDoes) {
    QWidget* window = createScones(false);
    ASSERT_NE(window, nullptr);
    auto* list = qobject_cast<QComboBox*>(named(*window, "Combo3"));
    ASSERT_TRUE(list && list->isVisible());
    const std::map<std::string, std::string> before = Contents(*window);
    platform::qt::testing::DoubleClickThroughWindow(*list, QPoint(list->width() - 4, list->height() / 2));
    EXPECT_TRUE(list->view()->isVisible());
    EXPECT_EQ(Contents(*window), before);

    ASSERT_NE(DoubleClickOpenEntry(*list, list->findText("1/2")), nullptr);
    EXPECT_EQ(app.loadedWindow<recipes::Form5>()->Text1[0]->Text(), "0.5");
    EXPECT_EQ(NameOf(runtime.focusedControl()), "Text4(0)");
}

}  // namespace
