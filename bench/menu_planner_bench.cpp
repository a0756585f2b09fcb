// The menu planner with a full year file (every day saved, every box filled):
// moving to another day (reading its record) and the 31-day range view from
// 20 December into the next year's full file, each against one plain read of
// the year file in the same run. Both must feel instant (well under 50 ms).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/large_cookbook.h"
#include "menu_planner/store/year_menu_file.h"
#include "menu_planner/views/print_view_panel.h"
#include "platform/testing/scripted_desktop.h"
#include "platform/testing/test_folder.h"
#include "shell/application.h"

namespace {

using basic::CalendarDate;

// A year file with every day of the year saved, each box holding 30 characters.
void WriteFullYear(const basic::testing::TestFolder& folder, int year) {
    // The buffer is sized for a full year and zero-filled, so each day's record can be written at
    // its own offset.
    std::string bytes(static_cast<std::size_t>(menu_planner::FullYearFileBytes), '\0');
    // Steps one day at a time until addDays crosses into the next year, so a leap year such as
    // 2004 gets 366 records.
    for (auto day = CalendarDate{year, 1, 1}; day.year == year; day = day.addDays(1)) {
        menu_planner::DayMenuRecord record;
        for (int i = 0; i < menu_planner::DayEntryCount; ++i)
            record.entries[static_cast<std::size_t>(i)] = "Dish " + std::to_string(i) + " of the day, with sides";
        const std::string encoded = menu_planner::EncodeDayRecord(record);
        // DayKey counts from 1: key 1 lands at offset 0 and key 2 at DayRecordLength. Replacing
        // exactly encoded.size() characters keeps the buffer length unchanged.
        bytes.replace(static_cast<std::size_t>(menu_planner::DayKey(day) - 1) * menu_planner::DayRecordLength,
                      encoded.size(), encoded);
    }
    basic::testing::WriteBytes(folder / menu_planner::YearMenuFileName(year), bytes);
}

// Two consecutive years are written because a 31-day range starting 20 December 2004 runs into the
// 2005 file.
struct FullYears {
    FullYears() {
        WriteFullYear(folder, 2004);
        WriteFullYear(folder, 2005);
    }
    basic::testing::TestFolder folder;
    basic::ProgramFolder program{folder.path()};
};

// The function-local static writes both year files once, on first use, and both benchmarks share
// them.
FullYears& Years() {
    static FullYears years;
    return years;
}

void BM_MoveToAnotherDay(benchmark::State& state) {
    const auto& years = Years();
    auto day = CalendarDate{2004, 1, 1};
    // The baseline is one plain read of the 2004 file, so each move is measured against the cost
    // of the disk alone.
    bench::MeasureAgainstPlainRead(state, years.folder / " 2004.Mnu", "move_ms", "entries", [&] {
        day = day.addDays(1);
        // Wraps back to 1 January so every read stays inside the 2004 file.
        if (day.year != 2004) day = CalendarDate{2004, 1, 1};
        const auto loaded = menu_planner::ReadDayMenu(years.program, 2004, menu_planner::DayKey(day));
        // A day that does not read back as InUse reports 0 entries.
        return loaded.result == menu_planner::DayRead::InUse ? loaded.record.entries.size() : 0;
    });
}
BENCHMARK(BM_MoveToAnotherDay)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(101);

void BM_RangeViewOf31Days(benchmark::State& state) {
    const auto& years = Years();
    constexpr menu_planner::PrintViewDesign Design{nullptr, {0, 0, 9600, 6000}};
    platform::testing::ScriptedDesktop desktop;
    platform::Runtime runtime(desktop.services(), desktop.windows, years.program);
    shell::Application app(runtime);
    ui::Form window(runtime, "Zcalandar");
    window.Move(0, 0, 12000, 9000);
    std::vector<ui::design::ControlRow> rows;
    int tab = 0;
    menu_planner::AddPrintViewRows(rows, Design, tab);
    ui::design::Build(window, rows);
    // Only loadedDay matters here. It fixes the range start at 20 December 2004, and the other
    // callbacks do nothing.
    menu_planner::PrintViewPanel panel(app, window, Design,
                                       {.loadedDay =
                                            [] {
                                                return CalendarDate{2004, 12, 20};
                                            },
                                        .entryTexts = [] { return std::array<std::string, 21>{}; },
                                        .mainPanelHeight = [] { return 7000; },
                                        .viewShown = [] {},
                                        .print = [] {},
                                        .closed = [] {},
                                        .unreadYear = [](int, basic::FileRead) {}});
    window.Show();
    panel.Open();
    // Chooses SSOption1[1] and a length of 31 in Combo5 before timing, so each ViewDateRange call
    // covers the same 31 days.
    panel.SSOption1[1]->setValue(true);
    panel.Combo5->setText("31");

    bench::MeasureAgainstPlainRead(state, years.folder / " 2004.Mnu", "view_ms", "rows", [&] {
        panel.ViewDateRange();
        // The grid's first row is left out of the count.
        return static_cast<std::size_t>(panel.Grid1->Rows() - 1);
    });
}
BENCHMARK(BM_RangeViewOf31Days)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(41);

}  // namespace
