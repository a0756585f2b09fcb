#pragma once
// The parts of a Qt calendar widget as the month view uses them, and the
// dates it turns between the model and Qt.
#include <QDate>
#include <Qt>

#include "platform/basic/calendar_date.h"

class QCalendarWidget;
class QTableView;

namespace platform::qt {

inline QDate ToQDate(const basic::CalendarDate& d) { return QDate(d.year, d.month, d.day); }
inline basic::CalendarDate FromQDate(QDate d) { return {d.year(), d.month(), d.day()}; }

// 1 Sunday to 7 Saturday, as the model counts.
inline Qt::DayOfWeek ToQtDay(int weekday) {
    return weekday == 1 ? Qt::Sunday : static_cast<Qt::DayOfWeek>(weekday - 1);
}

// Months counted from year 0, so that paging is plain arithmetic.
inline int MonthIndex(int year, int month) { return year * 12 + month - 1; }
inline int MonthIndex(QDate date) { return MonthIndex(date.year(), date.month()); }

// Where the keys that move the keyboard's day take it; an invalid date for other keys.
QDate KeyMove(int key, QDate from);

// The names a screen reader gives the parts of a month's title bar that show no words.
void NameTitleBar(QCalendarWidget& calendar);

// "Mon" where a column of the days has room for the widest short day name,
// "M" where it has not, rather than a row of cut-off names.
void FitDayNames(QCalendarWidget& calendar, const QTableView& days);

// Puts the days table's current cell, which the keys move from and a
// screen reader follows, on a day of the month it shows, without choosing it.
void PlaceCursor(QTableView& days, bool weekNumbers, QDate date);

}  // namespace platform::qt
