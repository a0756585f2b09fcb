#pragma once
#include <QAbstractItemModel>
#include <QPoint>
#include <QTableView>
#include <QTest>
#include <QWidget>

namespace platform::qt::testing {

// A double click as the desktop delivers it: press, release, press, double
// click, release.
inline void DoubleClick(QWidget* widget, QPoint at) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
}

// In the middle of the widget.
inline void DoubleClick(QWidget* widget) { DoubleClick(widget, widget->rect().center()); }

// Where a calendar's table of days shows a day of the month it shows (past
// the row of day names, a day number stands once for its own month).
inline QPoint DayCell(QTableView& days, int day) {
    QAbstractItemModel& cells = *days.model();
    for (int row = 1; row < cells.rowCount(); ++row)
        for (int col = 0; col < cells.columnCount(); ++col)
            if (cells.index(row, col).data().toString() == QString::number(day))
                return days.visualRect(cells.index(row, col)).center();
    return {};
}

}  // namespace platform::qt::testing
