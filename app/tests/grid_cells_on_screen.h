#pragma once
// A grid's cell reached as a person reaches it: by the Tab key into the grid
// and the arrows to the cell, or by a double click where it shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTableView>

#include "app/tests/visible_part.h"
#include "platform/tests/qt/real_input.h"

namespace app_testing {

// Tab into the grid, Ctrl+Home, then the arrows to the cell (row 1 the
// first under the headings). Check with HasFatalFailure.
inline void ReachCellByKeys(QWidget& window, QTableView& grid, int row, int col) {
    for (int press = 0; press < 80 && QApplication::focusWidget() != &grid; ++press)
        PressWhereTheKeyboardIs(window, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &grid);
    PressWhereTheKeyboardIs(window, Qt::Key_Home, Qt::ControlModifier);
    for (int r = 1; r < row; ++r) PressWhereTheKeyboardIs(window, Qt::Key_Down);
    for (int c = 0; c < col; ++c) PressWhereTheKeyboardIs(window, Qt::Key_Right);
    ASSERT_EQ(grid.currentIndex(), grid.model()->index(row - 1, col)) << "the arrows reached the cell";
}

// One click on the cell where it shows, scrolled into sight first.
inline void ClickCell(QTableView& grid, int row, int col) {
    const QModelIndex at = grid.model()->index(row - 1, col);
    grid.scrollTo(at);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, grid.visualRect(at).center());
    QApplication::processEvents();
}

inline void DoubleClickCell(QTableView& grid, int row, int col) {
    const QModelIndex at = grid.model()->index(row - 1, col);
    grid.scrollTo(at);
    platform::qt::testing::DoubleClick(grid.viewport(), grid.visualRect(at).center());
    QApplication::processEvents();
}

}  // namespace app_testing
