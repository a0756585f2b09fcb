/*
 * A month calendar control. setValue changes its chosen day quietly, while user clicks and key
 * moves go through choose, which raises SelChange and rolls the day back on a cancel. Style
 * setters report the change and refit the width, and today's date comes from the form's host.
 */
#include "platform/ui/month_view.h"

#include <utility>

#include "platform/ui/form.h"

namespace ui {

MonthView::MonthView(Form& f, std::string name, int index, Control* container)
    : Control(f, ControlKind::MonthView, std::move(name), index, container), value_(f.host().today()) {
    setBackColor(colors::WindowBackground);
    setForeColor(colors::WindowText);
    // Brings the width to one month column from the start.
    refit();
}

basic::CalendarDate MonthView::Today() const { return form().host().today(); }

void MonthView::setValue(const basic::CalendarDate& date) {
    // An invalid or unchanged date reports no change.
    if (!date.valid() || date == value_) return;
    value_ = date;
    changed(Property::Value);
}

void MonthView::setMonthColumns(int columns) {
    // For example, 4 or 0 columns are ignored.
    if (columns < 1 || columns > 3 || columns == monthColumns_) return;
    monthColumns_ = columns;
    changed(Property::Style);
    refit();
}

void MonthView::setShowWeekNumbers(bool on) {
    if (on == showWeekNumbers_) return;
    showWeekNumbers_ = on;
    changed(Property::Style);
    refit();
}

void MonthView::setStartOfWeek(int weekday) {
    if (weekday < 1 || weekday > 7 || weekday == startOfWeek_) return;
    startOfWeek_ = weekday;
    changed(Property::Style);
}

void MonthView::setShowToday(bool on) {
    if (on == showToday_) return;
    showToday_ = on;
    changed(Property::Style);
}

void MonthView::adjustSize(int& width, int& /*height*/) const {
    // For example, 2 columns with week numbers give 2 × (3300 + 330) = 7260 twips. The height is
    // left as given.
    width = monthColumns_ * (MonthWidth + (showWeekNumbers_ ? WeekNumbersWidth : 0));
}

// Moving to the current bounds sends them through adjustSize again.
void MonthView::refit() { Move(Left(), Top(), Width(), Height()); }

bool MonthView::choose(const basic::CalendarDate& date, bool byKeys) {
    const basic::CalendarDate before = value_;
    // Choosing the day already chosen counts as taken, with no SelChange.
    if (date == before) return true;
    setValue(date);
    bool cancel = false;
    // The outer flag is saved and put back, so a choose nested inside a handler leaves
    // MovingByKeys right for the outer one.
    const bool outer = std::exchange(movingByKeys_, byKeys);
    if (onSelChange) raise("SelChange", [&] { onSelChange(date, date, cancel); });
    movingByKeys_ = outer;
    // setValue raises no event, so the rollback is silent.
    if (cancel) setValue(before);
    return !cancel;
}

void MonthView::userClickedDate(const basic::CalendarDate& date) {
    // A focus handler may have hidden or disabled the calendar: no click then.
    if (!date.valid() || !focusByUser()) return;
    // DateClick follows only when SelChange was not cancelled. Clicking the current day still
    // raises it.
    if (choose(date, false) && onDateClick) raise("DateClick", [&] { onDateClick(date); });
}

void MonthView::userMovedToDate(const basic::CalendarDate& date) {
    if (!date.valid() || !usable()) return;
    choose(date, true);
}

}  // namespace ui
