// A key typed on a cell of the storage table, reached by the arrow keys,
// lands whole in that cell, or nowhere with a beep: never in the box of
// another cell, whatever a click on the same cell would arm, and the first
// key right after an amount per person was entered (whose next click only
// clears the guard) arrives as well as the rest. In both display modes; the
// file saved holds what the window shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTableView>
#include <cstring>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/tests/grid_cells_on_screen.h"
#include "app/tests/program_on_screen.h"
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
// of them on hand since 12 were added on the first of December.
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

class KeyTypedOnAStorageCell : public app_testing::ProgramOnScreen,
                               public ::testing::WithParamInterface<std::tuple<KeyedCell, bool, bool>> {
protected:
    KeyTypedOnAStorageCell() {
        food_storage::StorageTable table;
        table.Cell(2, 0) = "Wheat";
        table.Cell(2, 2) = "25 lbs";
        table.Cell(3, 0) = "Canned beans";
        table.Cell(3, 2) = "5 cans";
        table.Cell(3, 4) = "12 cans";
        table.Cell(3, 5) = "12/01/26";
        table.Cell(3, 6) = "12";
        table.Cell(4, 0) = "Rice";
        basic::testing::WriteBytes(folder / std::string(food_storage::FileNamesOf(kind).table),
                                   food_storage::EncodeStorageTable(kind, table));
        basic::testing::WriteBytes(folder / std::string(food_storage::NumberInFamilyFileName),
                                   food_storage::EncodeNumberInFamily("6"));
        food_storage::RegisterFoodStorage(app);
    }

    using Cells = std::vector<std::vector<std::string>>;
    static Cells Shown(const ui::Grid& grid) {
        Cells cells;
        for (int row = 1; row <= 6; ++row) {
            cells.emplace_back();
            for (int col = 0; col < grid.Cols(); ++col) cells.back().push_back(grid.TextMatrix(row, col));
        }
        return cells;
    }
};

TEST_P(KeyTypedOnAStorageCell, LandsWholeInThatCellOrNowhereWithABeep) {
    const auto& [cell, amountJustBefore, smaller] = GetParam();
    if (smaller) {
        ASSERT_TRUE(chooseSmallerDisplay());
    }
    auto* storage = openFromStartMenu<food_storage::Form24>(&shell::Startfrm::mREmerg);
    ASSERT_NE(storage, nullptr);
    QWidget& window = *windows.windowOf(*storage);
    auto* grid = window.findChild<QTableView*>("Grid1");
    ASSERT_NE(grid, nullptr);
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

}  // namespace
