/*
 * Gives each storage kind its fixed row layout and shows the grid's view of a cell. RoleOf sorts a
 * row into one of five roles by the row numbers listed for each kind. IsLayoutMarked turns a role
 * into the columns that row leaves unused, and RebuildAllRows writes the mark into exactly those
 * cells. ShownTitle and ShownCell only read the table: they trim leading blanks and indent item
 * titles.
 */
#include "food_storage/store/storage_table.h"

#include <cassert>
#include <cstddef>

#include "food_storage/store/storage_file_read.h"
#include "platform/basic/text.h"

namespace food_storage {

namespace {

// Each role stands for a set of columns its row leaves unused. IsLayoutMarked maps the role to
// those columns.
enum class RowRole {
    Total,         // a category's need and the sum of its items: no last action
    Item,          // under a total row: no need of its own
    Heading,       // names its category only
    NoLastAction,  // everything but the last-action columns
    Plain,         // every column
};

bool InRange(int row, int first, int last) { return row >= first && row <= last; }

// Rows not listed for a kind are Plain and use every column. For example, Basic row 5 falls in 2
// to 12, so it is an Item and its need columns are marked.
RowRole RoleOf(StorageKind kind, int row) {
    switch (kind) {
        case StorageKind::Basic:
            if (row == 1 || row == 13 || row == 22 || row == 35 || row == 40) return RowRole::Total;
            if (InRange(row, 2, 12) || InRange(row, 14, 21) || InRange(row, 23, 33) || InRange(row, 36, 39) ||
                InRange(row, 41, 53))
                return RowRole::Item;
            return RowRole::Plain;
        case StorageKind::Emergency:
            if (row == 1 || row == 12 || row == 25 || row == 33 || row == 39 || row == 46) return RowRole::Heading;
            return RowRole::Plain;
        case StorageKind::Additional:
            if (row == 1 || row == 17) return RowRole::Total;
            if (InRange(row, 2, 16) || InRange(row, 18, 32)) return RowRole::Item;
            if (row == 33 || row == 47) return RowRole::Heading;
            if (row == 42) return RowRole::NoLastAction;
            return RowRole::Plain;
    }
    // Reached only for a kind outside the enum, which is then taken as Plain.
    return RowRole::Plain;
}

// Columns 5 to 7: the date, the amount added and the amount used.
bool IsLastActionColumn(int column) { return column >= LastActionDateColumn && column <= AmountUsedColumn; }

// Columns 1 to 3: the number in family, the amount per person and the total needed.
bool IsNeedColumn(int column) { return column >= NumberInFamilyColumn && column <= TotalNeededColumn; }

}  // namespace

std::string& StorageTable::Cell(int row, int column) {
    // Rows are counted from 1 and columns from 0, so only the row is shifted to index the array.
    assert(row >= 1 && row <= StorageRows && column >= 0 && column < StorageColumns);
    return cells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column)];
}

const std::string& StorageTable::Cell(int row, int column) const {
    assert(row >= 1 && row <= StorageRows && column >= 0 && column < StorageColumns);
    return cells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column)];
}

bool IsLayoutMarked(StorageKind kind, int row, int column) {
    switch (RoleOf(kind, row)) {
        case RowRole::Total:
        case RowRole::NoLastAction: return IsLastActionColumn(column);
        case RowRole::Item: return IsNeedColumn(column);
        case RowRole::Heading: return column != TitleColumn;
        case RowRole::Plain: return false;
    }
    return false;
}

// Only writes marks. A cell outside the layout keeps whatever it holds, including a stray mark.
void RebuildAllRows(StorageKind kind, StorageTable& table) {
    for (int r = 1; r <= StorageRows; ++r) {
        for (int c = 0; c < StorageColumns; ++c) {
            if (IsLayoutMarked(kind, r, c)) table.Cell(r, c) = StorageRowMark;
        }
    }
}

// Blanks around the mark are ignored, so " * " counts as a mark.
bool IsMark(std::string_view cell) { return basic::Trim(cell) == StorageRowMark; }

std::string IndentTitle(std::string_view title) { return "    " + basic::LTrim(title); }

std::string ShownTitle(StorageKind kind, const StorageTable& table, int row) {
    const std::string& stored = table.Cell(row, TitleColumn);
    // Emergency titles come back untrimmed, leading blanks and all.
    if (kind == StorageKind::Emergency) return stored;
    std::string title = basic::LTrim(stored);
    if (title.empty()) return title;
    // A row counts as an item when the layout marked its number-in-family cell, as RebuildAllRows
    // does for Item rows.
    bool indented = IsMark(table.Cell(row, NumberInFamilyColumn));
    // From row 33 of the additional kind, the mark no longer decides. Every row but 33, 42 and 47
    // is indented, so row 43 is indented even though its number cell is open.
    if (kind == StorageKind::Additional && row >= 33) indented = row != 33 && row != 42 && row != 47;
    // A title too long to take the four blanks within a line the file keeps
    // is shown without them: indented, it would be saved as a line that the
    // reader takes for damage.
    if (title.size() + IndentTitle("").size() > MaxStorageCellLength) indented = false;
    return indented ? IndentTitle(title) : title;
}

std::string ShownCell(StorageKind kind, const StorageTable& table, int row, int column) {
    if (column == TitleColumn) return ShownTitle(kind, table, row);
    // Only leading blanks are dropped; trailing ones stay.
    return basic::LTrim(table.Cell(row, column));
}

}  // namespace food_storage
