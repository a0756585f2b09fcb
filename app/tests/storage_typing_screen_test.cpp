// A key typed on a cell of the storage table, reached by the arrow keys,
// lands whole in that cell, or nowhere with a beep: never in the box of
// another cell, whatever a click on the same cell would arm, and the first
// key right after an amount per person was entered (whose next click only
// clears the guard) arrives as well as the rest. In both display modes; the
// file saved holds what the window shows. A date cell's text that names no
// day is refused with a word on how a date is typed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <cstring>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/tests/grid_cells_on_screen.h"
#include "app/tests/message_boxes.h"
#include "app/tests/program_on_screen.h"
#include "app/tests/storage_samples.h"
#include "app/tests/visible_part.h"
#include "food_storage/storage_window.h"
#include "food_storage/store/storage_files.h"
#include "platform/testing/test_folder.h"
#include "shell/startfrm.h"

namespace {

using app_testing::PressWhereTheKeyboardIs;
using app_testing::TypeWhereTheKeyboardIs;
using food_storage::StorageKind;

constexpr auto kind = StorageKind::Emergency;

struct ChangedCell {
    int row;
    int col;
    const char* shown;
};

struct KeyedCell {
    const char* name;
    int row;  // 1 the first under the headings
    int col;
    const char* typed;
    // What the grid shows after Enter where it changed; none where every key went nowhere.
    std::vector<ChangedCell> changed;
};

void PrintTo(const KeyedCell& cell, std::ostream* out) { *out << cell.name; }

// Six in the family; Wheat needs 25 lbs each, Canned beans 5 cans each, 12
// of them on hand since 12 were added on the first of December; Rice's row
// has nothing more, and the rows after it nothing at all.
const KeyedCell Cells[] = {
    {"Title", 5, 0, "Salt", {{5, 0, "Salt"}}},
    {"NumberInFamily", 3, 1, "7", {}},
    {"AmountPerPerson", 3, 2, "7 cans", {{3, 2, "7 cans"}, {3, 3, "42 cans"}}},
    {"TotalNeeded", 3, 3, "7", {}},
    {"OnHand", 3, 4, "30", {}},
    {"LastActionDate", 3, 5, "04/12/26", {{3, 5, "04/12/26"}}},
    {"AmountAdded", 3, 6, "4", {{3, 6, "4"}, {3, 4, "16 cans"}}},
    {"AmountUsed", 3, 7, "4", {{3, 7, "4"}, {3, 4, "8 cans"}, {3, 6, ""}}},
};

class StorageTypingOnScreen : public app_testing::ProgramOnScreen {
protected:
    StorageTypingOnScreen() {
        app_testing::WriteSampleStorage(folder);
        food_storage::RegisterFoodStorage(app);
    }

    // The emergency storage window by the start window's menu, and its grid; null when either failed.
    food_storage::Form24* open(bool smaller) {
        if (smaller && !chooseSmallerDisplay()) return nullptr;
        auto* storage = openFromStartMenu<food_storage::Form24>(&shell::Startfrm::mREmerg);
        if (!storage) return nullptr;
        window = windows.windowOf(*storage);
        grid = window->findChild<QTableView*>("Grid1");
        return grid ? storage : nullptr;
    }

    using Cells = std::vector<std::vector<std::string>>;
    static Cells Shown(const ui::Grid& model) {
        Cells cells;
        for (int row = 1; row <= 6; ++row) {
            cells.emplace_back();
            for (int col = 0; col < model.Cols(); ++col) cells.back().push_back(model.TextMatrix(row, col));
        }
        return cells;
    }

    QWidget* window = nullptr;
    QTableView* grid = nullptr;
};

class KeyTypedOnAStorageCell : public StorageTypingOnScreen,
                               public ::testing::WithParamInterface<std::tuple<KeyedCell, bool, bool>> {};

TEST_P(KeyTypedOnAStorageCell, LandsWholeInThatCellOrNowhereWithABeep) {
    const auto& [cell, amountJustBefore, smaller] = GetParam();
    food_storage::Form24* storage = open(smaller);
    ASSERT_NE(storage, nullptr);
    QWidget& window = *this->window;
    ASSERT_EQ(storage->Grid1->TextMatrix(3, 3), "30 cans");
    if (amountJustBefore) {
        app_testing::ClickCell(*grid, 2, 2);
        TypeWhereTheKeyboardIs(window, "30 lbs");
        PressWhereTheKeyboardIs(window, Qt::Key_Return);
        ASSERT_EQ(storage->Grid1->TextMatrix(2, 3), "180 lbs") << "Wheat's amount per person entered";
    }
    Cells expected = Shown(*storage->Grid1);
    for (const ChangedCell& to : cell.changed)
        expected[static_cast<std::size_t>(to.row - 1)][static_cast<std::size_t>(to.col)] = to.shown;
    const int beepsBefore = display.beeps();

    app_testing::ReachCellByKeys(window, *grid, cell.row, cell.col);
    ASSERT_FALSE(HasFatalFailure());
    TypeWhereTheKeyboardIs(window, cell.typed);
    PressWhereTheKeyboardIs(window, Qt::Key_Return);

    EXPECT_EQ(Shown(*storage->Grid1), expected);
    if (cell.changed.empty())
        EXPECT_EQ(display.beeps() - beepsBefore, static_cast<int>(std::strlen(cell.typed)))
            << "each key went nowhere, with a beep";
    else EXPECT_EQ(display.beeps(), beepsBefore);
    ASSERT_TRUE(app_testing::ClickWhereItShows(window, *window.findChild<QWidget*>("Command6")));
    const auto saved = food_storage::LoadStorage(basic::ProgramFolder(folder.path()), kind);
    for (int row = 1; row <= 6; ++row)
        for (int col = 0; col < food_storage::StorageColumns; ++col)
            EXPECT_EQ(saved.table.Cell(row, col), storage->table().Cell(row, col))
                << "the file saved holds row " << row << " column " << col << " as the window has it";
}

INSTANTIATE_TEST_SUITE_P(EachStorageColumn, KeyTypedOnAStorageCell,
                         ::testing::Combine(::testing::ValuesIn(Cells), ::testing::Bool(), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "AfterAnAmount" : "") +
                                    (std::get<2>(info.param) ? "Smaller" : "FullScreen");
                         });

// A key typed on a cell of a row without a title that takes no entry of its
// own (the number in family, the total needed, the amount on hand) goes
// nowhere, with a beep, and asks for no name: only a press there (a click,
// Space, Enter) picks the cell.
class KeyTypedOnAnUntitledRow : public StorageTypingOnScreen,
                                public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(KeyTypedOnAnUntitledRow, GoesNowhereAndAsksForNoName) {
    const auto& [col, smaller] = GetParam();
    food_storage::Form24* storage = open(smaller);
    ASSERT_NE(storage, nullptr);
    ASSERT_EQ(storage->Grid1->TextMatrix(5, 0), "");
    app_testing::ReachCellByKeys(*window, *grid, 5, col);
    ASSERT_FALSE(HasFatalFailure());
    const Cells before = Shown(*storage->Grid1);
    const int beepsBefore = display.beeps();

    const app_testing::MessageBoxAnswers answers;
    TypeWhereTheKeyboardIs(*window, "7");

    EXPECT_EQ(answers.texts().join(" | ").toStdString(), "");
    EXPECT_EQ(display.beeps() - beepsBefore, 1);
    EXPECT_FALSE(storage->state().InputArmed);
    EXPECT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(Shown(*storage->Grid1), before);
}

INSTANTIATE_TEST_SUITE_P(EachColumnWithoutAnEntry, KeyTypedOnAnUntitledRow,
                         ::testing::Combine(::testing::Values(1, 3, 4), ::testing::Bool()), [](const auto& info) {
                             return std::string(std::get<0>(info.param) == 1   ? "NumberInFamily"
                                                : std::get<0>(info.param) == 3 ? "TotalNeeded"
                                                                               : "OnHand") +
                                    (std::get<1>(info.param) ? "Smaller" : "FullScreen");
                         });

// A text typed into a date cell's box that names no day, and Enter: the
// user is told how a date is typed, and the cell stays chosen with the text,
// the keyboard in its box; the date put right is taken. The cell chosen by a
// click, or by the keys with the first character typed on it.
class DateTypedOnAStorageCell : public StorageTypingOnScreen,
                                public ::testing::WithParamInterface<std::tuple<bool, bool>> {};

TEST_P(DateTypedOnAStorageCell, ThatNamesNoDayIsRefusedWithHowADateIsTyped) {
    const auto& [byKeys, smaller] = GetParam();
    food_storage::Form24* storage = open(smaller);
    ASSERT_NE(storage, nullptr);
    auto* box = window->findChild<QLineEdit*>("Text1");
    ASSERT_NE(box, nullptr);
    if (byKeys) {
        app_testing::ReachCellByKeys(*window, *grid, 3, 5);
        ASSERT_FALSE(HasFatalFailure());
    } else {
        app_testing::ClickCell(*grid, 3, 5);
        ASSERT_EQ(QApplication::focusWidget(), box);
    }
    {
        const app_testing::MessageBoxAnswers answers;
        TypeWhereTheKeyboardIs(*window, "9");
        PressWhereTheKeyboardIs(*window, Qt::Key_Return);
        EXPECT_EQ(answers.texts().join(" | ").toStdString(),
                  "The date of the last action is typed as month/day/year, such as 04/12/04,\n"
                  "or picked in the calendar.");
    }
    // The offscreen desktop does not hand the window back as the box goes.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QApplication::processEvents();
    EXPECT_EQ(storage->Grid1->TextMatrix(3, 5), "12/01/26");
    EXPECT_FALSE(storage->state().document.changed);
    EXPECT_TRUE(storage->state().InputArmed);
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(box->text(), "9");
    EXPECT_TRUE(storage->MonthView1->Visible());
    EXPECT_EQ(grid->selectionModel()->selectedIndexes(), QModelIndexList{grid->model()->index(2, 5)});

    // The text typed was left selected: the date typed now replaces it.
    TypeWhereTheKeyboardIs(*window, "4/2/27");
    PressWhereTheKeyboardIs(*window, Qt::Key_Return);
    EXPECT_EQ(storage->Grid1->TextMatrix(3, 5), "04/02/27");
    EXPECT_FALSE(storage->MonthView1->Visible());
    EXPECT_EQ(runtime.focusedControl(), storage->Command6);
}

INSTANTIATE_TEST_SUITE_P(ByClickAndByKeys, DateTypedOnAStorageCell,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool()), [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "ByKeys" : "ByClick") +
                                    (std::get<1>(info.param) ? "Smaller" : "FullScreen");
                         });

}  // namespace
