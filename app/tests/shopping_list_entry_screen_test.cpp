// Items and amounts entered in the shopping list as a person enters them, by
// the mouse and by the keys alone, in both display modes: each amount lands
// on the item the panel names, an entered amount ends its row's edit, and a
// screen reader hears the same names the screen shows.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/tests/program_on_screen.h"
#include "app/tests/visible_part.h"
#include "platform/basic/text.h"
#include "platform/testing/test_folder.h"
#include "shell/settings_files.h"
#include "shell/startfrm.h"
#include "shopping/shoplist.h"
#include "shopping/store/list_file_name.h"

namespace {

using app_testing::PressWhereTheKeyboardIs;
using app_testing::TypeWhereTheKeyboardIs;
using shopping::Shoplist;

class ShoppingListEntryOnScreen;

struct EntryRow {
    const char* name;
    std::function<void(ShoppingListEntryOnScreen&, Shoplist&, QWidget&)> act;
    std::vector<std::pair<std::string, std::string>> grid;  // item and amount of rows 1 on
    const char* panelTitle;                                 // which the amount box is named by, too
    const char* keyboard;                                   // the control that has it at the end
};

void PrintTo(const EntryRow& row, std::ostream* out) { *out << row.name; }

class ShoppingListEntryOnScreen : public app_testing::ProgramOnScreen,
                                  public ::testing::WithParamInterface<std::tuple<EntryRow, bool>> {
public:
    ShoppingListEntryOnScreen() {
        basic::testing::WriteBytes(folder / "LISTNAME.Fil", "\"Milk\"\r\n\"Eggs\"\r\n");
        shopping::RegisterShoppingList(app);
    }

    QWidget* widget(QWidget& window, const char* name) const { return window.findChild<QWidget*>(name); }

    // A grid cell clicked, apart from the click before by more than a double click's time.
    void clickCell(QWidget& window, int row, int col) {
        auto* grid = window.findChild<QTableView*>("Grid1");
        const QModelIndex cell = grid->model()->index(row - 1, col);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(cell).center(),
                          QApplication::doubleClickInterval());
        QApplication::processEvents();
    }
    void click(QWidget& window, const char* name) {
        EXPECT_TRUE(app_testing::ClickWhereItShows(window, *widget(window, name))) << name;
    }
    // Tab pressed until the keyboard reaches the control.
    void tabTo(QWidget& window, const char* name) {
        for (int press = 0; press < 60 && QApplication::focusWidget() != widget(window, name); ++press)
            PressWhereTheKeyboardIs(window, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), widget(window, name)) << name;
    }
    // A grid cell chosen by the keys: Tab into the grid, arrows to the cell, Space.
    void chooseCellByKeys(QWidget& window, int row, int col) {
        tabTo(window, "Grid1");
        PressWhereTheKeyboardIs(window, Qt::Key_Home, Qt::ControlModifier);
        for (int r = 1; r < row; ++r) PressWhereTheKeyboardIs(window, Qt::Key_Down);
        for (int c = 0; c < col; ++c) PressWhereTheKeyboardIs(window, Qt::Key_Right);
        PressWhereTheKeyboardIs(window, Qt::Key_Space);
    }
    void enterItem(QWidget& window, const char* item) {
        TypeWhereTheKeyboardIs(window, item);
        PressWhereTheKeyboardIs(window, Qt::Key_Return);
    }
};

// clang-format off
const EntryRow Rows[] = {
    // Milk and its amount entered, then Eggs typed: a new row, Milk keeps its own.
    {"AmountEnteredThenItemByMouse", [](auto& t, Shoplist&, QWidget& window) {
         t.click(window, "Text1(0)");
         t.enterItem(window, "Milk");
         t.clickCell(window, 1, 1);
         t.enterItem(window, "2 Gallons");
         t.click(window, "Text1(0)");
         t.enterItem(window, "Eggs");
     }, {{"Milk", "2 Gallons"}, {"Eggs", ""}}, "Amount of Milk", "Command1(0)"},
    {"AmountEnteredThenItemByKeys", [](auto& t, Shoplist&, QWidget& window) {
         t.tabTo(window, "Text1(0)");
         t.enterItem(window, "Milk");
         t.chooseCellByKeys(window, 1, 1);
         t.enterItem(window, "2 Gallons");
         t.tabTo(window, "Text1(0)");
         t.enterItem(window, "Eggs");
     }, {{"Milk", "2 Gallons"}, {"Eggs", ""}}, "Amount of Milk", "Command1(0)"},
    // Choosing a row's item cell still makes the next item replace that row's.
    {"ItemCellChosenThenItemByMouse", [](auto& t, Shoplist& w, QWidget& window) {
         w.AddSelections({{"Milk", "2 Gallons"}, {"Eggs", ""}}, false);
         t.clickCell(window, 1, 0);
         t.enterItem(window, "Cream");
     }, {{"Cream", "2 Gallons"}, {"Eggs", ""}}, "Amount of Cream", "Text1(0)"},
    // 2 Dozen composed for Eggs on the keypad, not entered; then Milk chosen
    // and Enter in the amount box: Milk gets no amount of Eggs'.
    {"AmountNotEnteredThenAnotherRowByMouse", [](auto& t, Shoplist& w, QWidget& window) {
         w.AddSelections({{"Milk", ""}, {"Eggs", ""}}, false);
         t.clickCell(window, 2, 1);
         t.click(window, "SSCommand2(2)");
         t.click(window, "SSCommand3(5)");
         EXPECT_EQ(w.Text1[Shoplist::AmountBox]->Text(), "2 Dozen");
         t.clickCell(window, 1, 0);
         t.click(window, "Text1(1)");
         PressWhereTheKeyboardIs(window, Qt::Key_Return);
     }, {{"Milk", ""}, {"Eggs", ""}}, "Amount of Milk", "Text1(1)"},
    {"AmountNotEnteredThenAnotherRowByKeys", [](auto& t, Shoplist& w, QWidget& window) {
         w.AddSelections({{"Milk", ""}, {"Eggs", ""}}, false);
         t.chooseCellByKeys(window, 2, 1);
         TypeWhereTheKeyboardIs(window, "2 Dozen");
         t.chooseCellByKeys(window, 1, 0);
         t.tabTo(window, "Text1(1)");
         PressWhereTheKeyboardIs(window, Qt::Key_Return);
     }, {{"Milk", ""}, {"Eggs", ""}}, "Amount of Milk", "Text1(1)"},
    // Options, B: the Grid Background Selector, though the greyed "Select
    // Cook&book" shares the key.
    {"OptionsBackgroundByItsKey", [](auto&, Shoplist& w, QWidget& window) {
         ASSERT_FALSE(w.mOCB->Enabled());
         PressWhereTheKeyboardIs(window, Qt::Key_O, Qt::AltModifier);
         ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the Options menu opened";
         QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_B);
         QApplication::processEvents();
         EXPECT_TRUE(w.gridBackgroundSelector().isOpen());
     }, {}, "Amount Entry Panel", nullptr},
};
// clang-format on

TEST_P(ShoppingListEntryOnScreen, EachAmountGoesToTheItemThePanelNames) {
    const auto& [row, smaller] = GetParam();
    if (smaller) {
        ASSERT_TRUE(chooseSmallerDisplay());
    }
    Shoplist* list = openFromStartMenu<Shoplist>(&shell::Startfrm::mRS);
    ASSERT_NE(list, nullptr);
    QWidget& window = *windows.windowOf(*list);
    row.act(*this, *list, window);
    QApplication::processEvents();

    std::string file;
    for (std::size_t r = 0; r < row.grid.size(); ++r) {
        const auto& [item, amount] = row.grid[r];
        const int at = static_cast<int>(r) + 1;
        EXPECT_EQ(list->Grid1->TextMatrix(at, 0), "  " + item) << at;
        EXPECT_EQ(list->Grid1->TextMatrix(at, 1), amount) << at;
        file += "\"  " + item + "\"\r\n\"" + amount + "\"\r\n";
    }
    EXPECT_EQ(list->Grid1->TextMatrix(static_cast<int>(row.grid.size()) + 1, 0), "");
    for (std::size_t r = row.grid.size(); r < 15; ++r) file += "\"\"\r\n\"\"\r\n";  // the grid's empty rows
    // A screen reader hears the first item by its words, the amount box by the item it writes to.
    auto* grid = window.findChild<QTableView*>("Grid1");
    if (!row.grid.empty()) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(grid)->tableInterface()->cellAt(0, 0)->text(QAccessible::Name),
                  QString::fromStdString(row.grid[0].first));
    }
    EXPECT_EQ(list->Label1->Caption(), row.panelTitle);
    const std::string title = row.panelTitle;
    EXPECT_EQ(QAccessible::queryAccessibleInterface(widget(window, "Text1(1)"))->text(QAccessible::Name),
              QString::fromStdString(title == "Amount Entry Panel" ? "The Amount Desired" : title));
    if (row.keyboard) {
        EXPECT_EQ(QApplication::focusWidget(), widget(window, row.keyboard))
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    }

    if (row.grid.empty()) return;
    QTest::mouseClick(widget(window, "Command1(5)"), Qt::LeftButton);
    const auto date = shopping::ParseDateBoxText(list->Text1[Shoplist::DateBox]->Text());
    ASSERT_TRUE(date);
    EXPECT_EQ(basic::testing::ReadBytes(folder / shopping::ListFileName(*date).value_or("")), file);
}

INSTANTIATE_TEST_SUITE_P(EachWay, ShoppingListEntryOnScreen,
                         ::testing::Combine(::testing::ValuesIn(Rows), ::testing::Bool()),
                         app_testing::RowInDisplayMode);

}  // namespace
