// A cell of a grid that takes its entries through a box beside it, opened
// by a double click or reached by the arrow keys, takes every key typed
// after it, the first included: the typing lands in that cell alone, in both
// display modes, and the file saved holds it there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTableView>
#include <QTest>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "app/tests/grid_cells_on_screen.h"
#include "app/tests/message_boxes.h"
#include "app/tests/program_on_screen.h"
#include "app/tests/visible_part.h"
#include "food_storage/storage_window.h"
#include "food_storage/store/storage_files.h"
#include "platform/basic/quoted_line_file.h"
#include "platform/testing/test_folder.h"
#include "shell/startfrm.h"
#include "shopping/shoplist.h"
#include "shopping/store/list_file_name.h"

namespace {

using app_testing::PressWhereTheKeyboardIs;
using app_testing::TypeWhereTheKeyboardIs;

enum class Window { ShoppingList, EmergencyStorage };
enum class Way { DoubleClick, Keys };

struct TypedCell {
    const char* name;
    Window window;
    int row;  // the grid's row, 1 the first under the headings
    int col;
    const char* typed;
    const char* shown;  // the cell's text after Enter
};

void PrintTo(const TypedCell& cell, std::ostream* out) { *out << cell.name; }

// The shopping list holds Eggs, Milk and Bread; the emergency table three
// titled rows under its first heading.
const char* const ShoppingItems[] = {"Eggs", "Milk", "Bread"};
const char* const StorageTitles[] = {"Wheat", "Rice", "Salt"};

// clang-format off
const TypedCell Cells[] = {
    {"ShoppingAmount", Window::ShoppingList, 2, 1, "2 gals", "2 gals"},
    {"ShoppingItem", Window::ShoppingList, 1, 0, "Brown eggs", "  Brown eggs"},
    {"StorageTitleOfTwoWords", Window::EmergencyStorage, 3, 0, "Canned beans", "Canned beans"},
    {"StorageTitleOfOneWord", Window::EmergencyStorage, 5, 0, "Flour", "Flour"},
    {"StorageAmountPerPerson", Window::EmergencyStorage, 2, 2, "3 cases", "3 cases"},
    {"StorageAmountAdded", Window::EmergencyStorage, 4, 6, "12", "12"},
};
// clang-format on

// Makes a window active again, and waits for it, as the message box over it
// goes, before the program goes on.
class ActiveAgainAsTheBoxCloses {
public:
    explicit ActiveAgainAsTheBoxCloses(QWidget& window) : window_(window) {}
    void watchOpenBox() {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) return;
        QObject::connect(box, &QObject::destroyed, [this] {
            window_.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
        });
    }

private:
    QWidget& window_;
};

class GridTypingOnScreen : public app_testing::ProgramOnScreen {
protected:
    GridTypingOnScreen() {
        basic::testing::WriteBytes(folder / "LISTNAME.Fil", "\"Milk\"\r\n\"Eggs\"\r\n");
        food_storage::StorageTable table;
        for (int row = 2; row <= 4; ++row) table.Cell(row, 0) = StorageTitles[row - 2];
        basic::testing::WriteBytes(folder / std::string(food_storage::FileNamesOf(kind).table),
                                   food_storage::EncodeStorageTable(kind, table));
        shopping::RegisterShoppingList(app);
        food_storage::RegisterFoodStorage(app);
    }

    // The cell opened as the row says: by a double click where it shows, or
    // by Tab into the grid and the arrows to it.
    void openCell(QWidget& window, QTableView& grid, const TypedCell& cell, Way way) {
        if (way == Way::DoubleClick) {
            app_testing::DoubleClickCell(grid, cell.row, cell.col);
            EXPECT_NE(QApplication::focusWidget(), &grid) << "the keyboard stays in the box the first click gave it to";
            QApplication::processEvents();
            return;
        }
        app_testing::ReachCellByKeys(window, grid, cell.row, cell.col);
    }

    static constexpr auto kind = food_storage::StorageKind::Emergency;
};

class TypingOnAGridCell : public GridTypingOnScreen,
                          public ::testing::WithParamInterface<std::tuple<TypedCell, Way, bool>> {};

TEST_P(TypingOnAGridCell, TakesEveryKeyTypedIntoThatCellAlone) {
    const auto& [cell, way, smaller] = GetParam();
    if (smaller) {
        ASSERT_TRUE(chooseSmallerDisplay());
    }
    ui::Form* form = nullptr;
    ui::Grid* model = nullptr;
    std::function<std::string(int, int)> saved;
    if (cell.window == Window::ShoppingList) {
        auto* list = openFromStartMenu<shopping::Shoplist>(&shell::Startfrm::mRS);
        ASSERT_NE(list, nullptr);
        list->AddSelections({{"Eggs", ""}, {"Milk", ""}, {"Bread", ""}}, false);
        form = list;
        model = list->Grid1;
        saved = [this, list](int row, int col) {
            const auto date = shopping::ParseDateBoxText(list->Text1[shopping::Shoplist::DateBox]->Text());
            // Item and amount as items of their own, row after row.
            const auto items = basic::DecodeQuotedItems(
                basic::testing::ReadBytes(folder / shopping::ListFileName(date.value()).value_or("")));
            const auto at = static_cast<std::size_t>((row - 1) * 2 + col);
            return at < items.size() ? items[at] : std::string("(not saved)");
        };
    } else {
        auto* storage = openFromStartMenu<food_storage::Form24>(&shell::Startfrm::mREmerg);
        ASSERT_NE(storage, nullptr);
        form = storage;
        model = storage->Grid1;
        saved = [this](int row, int col) {
            return food_storage::LoadStorage(basic::ProgramFolder(folder.path()), kind).table.Cell(row, col);
        };
    }
    QWidget& window = *windows.windowOf(*form);
    auto* grid = window.findChild<QTableView*>(QString::fromStdString(model->name()));
    ASSERT_NE(grid, nullptr);
    std::vector<std::vector<std::string>> before;
    for (int row = 1; row <= 6; ++row) {
        before.emplace_back();
        for (int col = 0; col < model->Cols(); ++col) before.back().push_back(model->TextMatrix(row, col));
    }

    openCell(window, *grid, cell, way);
    TypeWhereTheKeyboardIs(window, cell.typed);
    PressWhereTheKeyboardIs(window, Qt::Key_Return);

    EXPECT_EQ(model->TextMatrix(cell.row, cell.col), cell.shown);
    for (int row = 1; row <= 6; ++row) {
        if (row == cell.row) continue;
        for (int col = 0; col < model->Cols(); ++col)
            EXPECT_EQ(model->TextMatrix(row, col),
                      before[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col)])
                << "row " << row << " column " << col << " stays as it was";
    }
    const char* save = cell.window == Window::ShoppingList ? "Command1(5)" : "Command6";
    ASSERT_TRUE(app_testing::ClickWhereItShows(window, *window.findChild<QWidget*>(save)));
    EXPECT_EQ(saved(cell.row, cell.col), cell.window == Window::ShoppingList ? cell.shown : cell.typed)
        << "the file saved holds the cell as it shows";
}

// A key typed on a cell whose choice asks something first (an amount for a
// row without an item) was typed before the question: it answers nothing
// and lands in no box.
TEST_F(GridTypingOnScreen, AKeyTypedBeforeAQuestionLandsNowhere) {
    auto* list = openFromStartMenu<shopping::Shoplist>(&shell::Startfrm::mRS);
    ASSERT_NE(list, nullptr);
    list->AddSelections({{"Eggs", ""}}, false);
    QWidget& window = *windows.windowOf(*list);
    auto* grid = window.findChild<QTableView*>("Grid1");
    openCell(window, *grid, {"EmptyRowAmount", Window::ShoppingList, 3, 1, "2", ""}, Way::Keys);
    // The desktop makes the window active again as the box goes, before the
    // program goes on to give the item box the keyboard: the box takes it at
    // once, as the key still waits to go somewhere.
    ActiveAgainAsTheBoxCloses activation(window);
    const app_testing::MessageBoxAnswers answers({{QMessageBox::Ok, false, [&] { activation.watchOpenBox(); }}});
    TypeWhereTheKeyboardIs(window, "2");
    EXPECT_EQ(answers.texts(), QStringList{"Please, enter an Item before any Amounts."});
    EXPECT_EQ(runtime.focusedControl(), list->Text1[shopping::Shoplist::ItemBox]);
    EXPECT_EQ(list->Text1[shopping::Shoplist::ItemBox]->Text(), "");
    EXPECT_EQ(list->Text1[shopping::Shoplist::AmountBox]->Text(), "");
}

// An item typed in the item box waits for the row a click or Space picks
// for it; a character typed on an item cell is no such pick: the item keeps
// waiting, the row its own, and the character goes nowhere, with a beep.
TEST_F(GridTypingOnScreen, AKeyTypedOnAnItemCellLeavesTheItemWaitingInItsBox) {
    auto* list = openFromStartMenu<shopping::Shoplist>(&shell::Startfrm::mRS);
    ASSERT_NE(list, nullptr);
    list->AddSelections({{"Eggs", ""}, {"Milk", ""}}, false);
    QWidget& window = *windows.windowOf(*list);
    auto* grid = window.findChild<QTableView*>("Grid1");
    ui::TextBox& itemBox = *list->Text1[shopping::Shoplist::ItemBox];
    itemBox.SetFocus();
    QApplication::processEvents();
    TypeWhereTheKeyboardIs(window, "Bread");
    const std::string waiting = itemBox.Text();
    const std::string eggs = list->Grid1->TextMatrix(1, 0);
    openCell(window, *grid, {"EggsItem", Window::ShoppingList, 1, 0, "", ""}, Way::Keys);
    ASSERT_FALSE(HasFatalFailure());
    const int beeps = display.beeps();
    TypeWhereTheKeyboardIs(window, "x");
    EXPECT_EQ(list->Grid1->TextMatrix(1, 0), eggs);
    EXPECT_EQ(itemBox.Text(), waiting);
    EXPECT_EQ(display.beeps(), beeps + 1);
}

// With the amount keypad showing (an amount entered before), the keys typed
// on another amount cell go into its box, not to the keypad's buttons.
TEST_F(GridTypingOnScreen, KeysTypedOnAnAmountCellBesideTheKeypadGoIntoItsBox) {
    ASSERT_TRUE(chooseSmallerDisplay());
    auto* list = openFromStartMenu<shopping::Shoplist>(&shell::Startfrm::mRS);
    ASSERT_NE(list, nullptr);
    list->AddSelections({{"Eggs", ""}, {"Milk", ""}, {"Bread", ""}}, false);
    QWidget& window = *windows.windowOf(*list);
    auto* grid = window.findChild<QTableView*>("Grid1");
    openCell(window, *grid, {"EggsAmount", Window::ShoppingList, 1, 1, "", ""}, Way::DoubleClick);
    TypeWhereTheKeyboardIs(window, "1 dozen");
    PressWhereTheKeyboardIs(window, Qt::Key_Return);
    openCell(window, *grid, {"BreadAmount", Window::ShoppingList, 3, 1, "", ""}, Way::Keys);
    TypeWhereTheKeyboardIs(window, "3 bags");
    PressWhereTheKeyboardIs(window, Qt::Key_Return);
    EXPECT_EQ(list->Grid1->TextMatrix(1, 1), "1 dozen");
    EXPECT_EQ(list->Grid1->TextMatrix(2, 1), "");
    EXPECT_EQ(list->Grid1->TextMatrix(3, 1), "3 bags");
}

// Space is the keyboard's press: it picks the cell and arms its box, and
// puts no blank there. A key held with Alt is no typing: on the cell it
// picks nothing, and no box takes it, not even the box armed.
struct KeyOnACell {
    const char* name;
    Window window;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // As the desktop sends it: a key held with Alt still carries its character.
    const char* text;
    // Space picked the cell first: the key goes to the box it armed.
    bool inArmedBox;
};

void PrintTo(const KeyOnACell& key, std::ostream* out) { *out << key.name; }

const KeyOnACell KeysThatTypeNothing[] = {
    {"SpaceOnAShoppingItem", Window::ShoppingList, Qt::Key_Space, Qt::NoModifier, " ", false},
    {"SpaceOnAStorageTitle", Window::EmergencyStorage, Qt::Key_Space, Qt::NoModifier, " ", false},
    {"AltJOnAShoppingItem", Window::ShoppingList, Qt::Key_J, Qt::AltModifier, "j", false},
    {"AltJOnAStorageTitle", Window::EmergencyStorage, Qt::Key_J, Qt::AltModifier, "j", false},
    {"AltJInTheShoppingItemBox", Window::ShoppingList, Qt::Key_J, Qt::AltModifier, "j", true},
    {"AltJInTheStorageInputBox", Window::EmergencyStorage, Qt::Key_J, Qt::AltModifier, "j", true},
};

class KeyThatTypesNothing : public GridTypingOnScreen, public ::testing::WithParamInterface<KeyOnACell> {};

TEST_P(KeyThatTypesNothing, PutsNothingInAnyBox) {
    const KeyOnACell& key = GetParam();
    ui::Form* form = nullptr;
    ui::Grid* model = nullptr;
    ui::TextBox* box = nullptr;
    if (key.window == Window::ShoppingList) {
        auto* list = openFromStartMenu<shopping::Shoplist>(&shell::Startfrm::mRS);
        ASSERT_NE(list, nullptr);
        list->AddSelections({{"Eggs", ""}, {"Milk", ""}}, false);
        form = list;
        model = list->Grid1;
        box = list->Text1[shopping::Shoplist::ItemBox];
    } else {
        auto* storage = openFromStartMenu<food_storage::Form24>(&shell::Startfrm::mREmerg);
        ASSERT_NE(storage, nullptr);
        form = storage;
        model = storage->Grid1;
        box = storage->Text1;
    }
    QWidget& window = *windows.windowOf(*form);
    auto* grid = window.findChild<QTableView*>("Grid1");
    app_testing::ReachCellByKeys(window, *grid, 2, 0);
    ASSERT_FALSE(HasFatalFailure());
    const std::string title = model->TextMatrix(2, 0);

    if (key.inArmedBox) {
        PressWhereTheKeyboardIs(window, Qt::Key_Space);
        ASSERT_EQ(runtime.focusedControl(), box);
    }

    QWidget* target = QApplication::focusWidget();
    ASSERT_TRUE(target && target->window() == &window);
    QTest::sendKeyEvent(QTest::Click, target, key.key, QString::fromLatin1(key.text), key.modifiers);
    QApplication::processEvents();

    EXPECT_EQ(box->Text(), "");
    if (key.key == Qt::Key_Space || key.inArmedBox) EXPECT_EQ(runtime.focusedControl(), box) << "Space picked the cell";
    else EXPECT_EQ(QApplication::focusWidget(), grid) << "a key held with Alt picked nothing";
    EXPECT_EQ(model->TextMatrix(2, 0), title);
}

INSTANTIATE_TEST_SUITE_P(EachKey, KeyThatTypesNothing, ::testing::ValuesIn(KeysThatTypeNothing),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(EachGridCell, TypingOnAGridCell,
                         ::testing::Combine(::testing::ValuesIn(Cells), ::testing::Values(Way::DoubleClick, Way::Keys),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Way::DoubleClick ? "DoubleClicked" : "ByKeys") +
                                    (std::get<2>(info.param) ? "Smaller" : "FullScreen");
                         });

}  // namespace
