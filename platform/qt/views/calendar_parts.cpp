/*
 * Helpers the month view applies to a QCalendarWidget and its days table: where a navigation key
 * takes the keyboard's day, screen-reader names for the title bar's wordless buttons, a day-name
 * header that fits its columns, and the days table's current cell. They keep no state of their
 * own; each works only on the widget it is given.
 */
#include "platform/qt/views/calendar_parts.h"

#include <QAbstractItemModel>
#include <QCalendarWidget>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QLocale>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <algorithm>

namespace platform::qt {

// From the 10th of a month, Up gives the 3rd and End gives the month's last day; any other key
// gives an invalid date.
QDate KeyMove(int key, QDate from) {
    switch (key) {
        case Qt::Key_Left: return from.addDays(-1);
        case Qt::Key_Right: return from.addDays(1);
        case Qt::Key_Up: return from.addDays(-7);
        case Qt::Key_Down: return from.addDays(7);
        case Qt::Key_Home: return QDate(from.year(), from.month(), 1);
        case Qt::Key_End: return QDate(from.year(), from.month(), from.daysInMonth());
        default: return {};
    }
}

// Each part is found by Qt's internal object name; a part not found is left unnamed.
void NameTitleBar(QCalendarWidget& calendar) {
    if (auto* back = calendar.findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth")))
        back->setAccessibleName(QStringLiteral("Previous month"));
    if (auto* on = calendar.findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth")))
        on->setAccessibleName(QStringLiteral("Next month"));
    if (auto* year = calendar.findChild<QSpinBox*>(QStringLiteral("qt_calendar_yearedit")))
        year->setAccessibleName(QStringLiteral("Year"));
}

void FitDayNames(QCalendarWidget& calendar, const QTableView& days) {
    // The week-number column, when shown, takes a share of the table's width.
    const int columns = calendar.verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 7 : 8;
    const QFontMetrics metrics(days.font());
    int widest = 0;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        widest = std::max(widest, metrics.horizontalAdvance(QLocale().dayName(day, QLocale::ShortFormat)));
    // A 280-pixel table with 7 columns gives 40 per column; a widest name of 30 plus an average
    // character of 6 fits, so short names show.
    const bool roomy = widest + metrics.averageCharWidth() <= days.contentsRect().width() / columns;
    const auto format = roomy ? QCalendarWidget::ShortDayNames : QCalendarWidget::SingleLetterDayNames;
    if (calendar.horizontalHeaderFormat() != format) calendar.setHorizontalHeaderFormat(format);
}

void PlaceCursor(QTableView& days, bool weekNumbers, QDate date) {
    const QAbstractItemModel& cells = *days.model();
    // Below the day names and right of the week numbers; the first "1" is the
    // first of the month shown, as the last month's days shown end past the 15th.
    const int top = 1;
    const int left = weekNumbers ? 1 : 0;
    // Scans the 42 cells of six weeks for the first "1"; with none the cursor stays where it was.
    for (int cell = 0; cell < 6 * 7; ++cell) {
        if (cells.index(top + cell / 7, left + cell % 7).data().toInt() != 1) continue;
        // With the 1st in cell 3, the 15th lands in cell 17: row top + 2, column left + 3.
        const int at = cell + date.day() - 1;
        days.selectionModel()->setCurrentIndex(cells.index(top + at / 7, left + at % 7), QItemSelectionModel::NoUpdate);
        return;
    }
}

}  // namespace platform::qt
