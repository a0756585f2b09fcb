/*
 * Reads, writes and applies the calendar's four display settings, each kept as an integer record
 * in the program folder. ReadCalendarOptions brings every stored value into its option's range, so
 * what it returns always passes ApplyCalendarOptions' range check; WriteCalendarOptions writes the
 * four records as 16-bit integers.
 */
#include "menu_planner/calendar_options.h"

#include <utility>

#include "menu_planner/menu_planner_settings.h"
#include "platform/ui/month_view.h"

namespace menu_planner {

namespace {

// A missing record reads as 0, and any value outside low to high reads as the fallback: a first
// weekday of 9 gives 1, and a months shown of 3 gives 0.
int Read(const basic::ProgramFolder& folder, shell::settings::RecordRef record, int low, int high, int fallback) {
    const int value = shell::settings::ReadInteger(folder, record).value_or(0);
    return value < low || value > high ? fallback : value;
}

}  // namespace

CalendarOptions ReadCalendarOptions(const basic::ProgramFolder& folder) {
    CalendarOptions options;
    options.MonthsShown = Read(folder, MonthsShownRecord, 0, 2, 0);
    options.WeekNumbersOption = Read(folder, WeekNumbersOptionRecord, 0, 1, 0);
    // 0 is a record never written: Sunday, as any other value out of range.
    options.FirstWeekday = Read(folder, FirstWeekdayRecord, 1, 7, 1);
    options.ShowTodayOption = Read(folder, ShowTodayOptionRecord, 0, 1, 0);
    return options;
}

basic::WriteResult WriteCalendarOptions(const basic::ProgramFolder& folder, const CalendarOptions& options) {
    using shell::settings::WriteInteger;
    // Each record is tried; the first that failed says why.
    basic::WriteResult failed;
    for (const auto& [record, value] : {std::pair{MonthsShownRecord, options.MonthsShown},
                                        std::pair{WeekNumbersOptionRecord, options.WeekNumbersOption},
                                        std::pair{FirstWeekdayRecord, options.FirstWeekday},
                                        std::pair{ShowTodayOptionRecord, options.ShowTodayOption}}) {
        // Each value is narrowed to 16 bits, and every pass writes its record, so one failed
        // record does not stop the rest.
        const basic::WriteResult written = WriteInteger(folder, record, static_cast<std::int16_t>(value));
        if (!written && failed) failed = written;
    }
    return failed;
}

void ApplyCalendarOptions(const CalendarOptions& options, ui::MonthView& calendar) {
    // Months and week numbers are set only together, and only when both are in range; otherwise
    // the calendar keeps what it already shows.
    if (options.MonthsShown >= 0 && options.MonthsShown <= 2 &&
        (options.WeekNumbersOption == 0 || options.WeekNumbersOption == 1)) {
        // MonthsShown 0 to 2 becomes one to three month columns.
        calendar.setMonthColumns(options.MonthsShown + 1);
        calendar.setShowWeekNumbers(options.WeekNumbersOption == 0);
    }
    calendar.setStartOfWeek(options.FirstWeekday);
    calendar.setShowToday(options.ShowTodayOption != 0);
}

}  // namespace menu_planner
