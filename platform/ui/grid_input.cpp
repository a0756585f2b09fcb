// The user's side of a grid: presses, keys and header clicks, each raising
// the grid's events through its form's host.
#include "platform/ui/grid.h"
#include "platform/ui/keys.h"

namespace ui {

// Nothing happens for a cell bodyCell rejects, or when focusByUser returns false. Otherwise the
// events follow in a fixed order: MouseDown, then SelectCell, then Click.
void Grid::userChoseCell(int row, int col) {
    if (!bodyCell(row, col) || !focusByUser()) return;
    moveTo(row, col);
    // Where in the cell the press was is not known here.
    if (onMouseDown) raise("MouseDown", [&] { onMouseDown(mouse::Left, 0, 0.0, 0.0); });
    // A handler may have hidden or disabled the grid. usable() is checked again so that no later
    // event is raised then.
    if (!usable()) return;
    if (onSelectCell) raise("SelectCell", [&] { onSelectCell(row, col); });
    if (!usable()) return;
    raise("Click", onClick);
}

// Unlike a press, the key path takes no focus step and raises no MouseDown. It checks usable()
// before anything moves.
void Grid::userChoseCellByKey(int row, int col) {
    if (!usable() || !bodyCell(row, col)) return;
    moveTo(row, col);
    if (onSelectCell) raise("SelectCell", [&] { onSelectCell(row, col); });
    if (!usable()) return;
    raise("Click", onClick);
}

void Grid::userTypedOnCell(int row, int col) {
    // When TakesEntriesThroughBoxes is false, typing on a cell chooses nothing. typedPick_ is true
    // only while the key path runs.
    if (!TakesEntriesThroughBoxes()) return;
    typedPick_ = true;
    userChoseCellByKey(row, col);
    typedPick_ = false;
}

void Grid::userDoubleClickedCell(int row, int col) {
    if (!usable() || !bodyCell(row, col)) return;
    moveTo(row, col);
    raise("DblClick", onDblClick);
}

void Grid::userMovedCell(int row, int col) {
    if (!usable() || !bodyCell(row, col)) return;
    moveTo(row, col);
    raise("Click", onClick);
}

void Grid::userSortedColumn(int col) {
    if (!usable() || !sortable_ || col < 0 || col >= Cols()) return;
    // Clicking the column already sorted ascending sorts it descending. Any other column, or a
    // descending one, sorts ascending.
    const bool ascending = !(SortedCol() == col && SortedAscending());
    if (onBeforeSort) raise("BeforeSort", [&] { onBeforeSort(col); });
    Sort(col, ascending);
    if (onAfterSort) raise("AfterSort", [&] { onAfterSort(col); });
}

std::string Grid::scrollTipFor(int row) {
    std::string tip;
    // Without a handler, the tip stays empty.
    if (onScrollTip) raise("ScrollTip", [&] { tip = onScrollTip(row); });
    return tip;
}

}  // namespace ui
