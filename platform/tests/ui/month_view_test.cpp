// The month calendar: its day, its settings and the width that follows
// them, today by the program's clock, and the events a user's clicks and
// keys raise.
#include <gtest/gtest.h>

#include "platform/tests/ui/sample_form.h"
#include "platform/ui/design.h"

namespace ui::testing {
namespace {

using basic::CalendarDate;
using Log = std::vector<std::string>;

// Month/day/year without leading zeros, so {2004, 4, 20} reads "4/20/2004", as in the logs.
std::string Text(const CalendarDate& d) {
    return std::to_string(d.month) + "/" + std::to_string(d.day) + "/" + std::to_string(d.year);
}

// Midday of the date's serial day, so a test can add up to 11 hours and stay on that date, as the
// first test does to reach 23:00.
platform::LocalTime NoonOf(const CalendarDate& d) {
    return std::chrono::duration_cast<platform::LocalTime>(std::chrono::days(d.serial()) + std::chrono::hours(12));
}

class MonthViewTest : public ::testing::Test {
protected:
    Desk desk;
    platform::Runtime& rt = desk.runtime;
    SampleForm form{rt};
    MonthView* calendar = nullptr;

    MonthViewTest() {
        // Set before the calendar is added, because a new calendar takes today as its Value.
        desk.desktop.clock.setNow(NoonOf({2004, 4, 12}));
        calendar = &form.add<MonthView>("MonthView1");
        calendar->onGotFocus = [this] { form.log.push_back("GotFocus"); };
        calendar->onDateClick = [this](const CalendarDate& d) { form.log.push_back("DateClick " + Text(d)); };
        // Logs Value as read inside the handler; the logs show it already holding the new day.
        calendar->onSelChange = [this](const CalendarDate& start, const CalendarDate& end, bool&) {
            form.log.push_back("SelChange " + Text(start) + "-" + Text(end) + " value " + Text(calendar->Value()));
        };
        form.Show();
        // OK holds the focus, so a click on the calendar logs OK.LostFocus then GotFocus.
        form.ok->SetFocus();
        form.log.clear();
    }
};

TEST_F(MonthViewTest, ANewCalendarShowsTodayByTheProgramsClock) {
    EXPECT_EQ(calendar->Value(), (CalendarDate{2004, 4, 12}));
    EXPECT_EQ(calendar->Today(), (CalendarDate{2004, 4, 12}));
    desk.desktop.clock.setNow(NoonOf({2004, 12, 31}) + std::chrono::hours(11));  // an hour before midnight
    EXPECT_EQ(calendar->Today(), (CalendarDate{2004, 12, 31}));
    desk.desktop.clock.setNow(NoonOf({1969, 12, 31}));  // before 1970 the days count down
    EXPECT_EQ(calendar->Today(), (CalendarDate{1969, 12, 31}));
}

// Rejected: 0 and 4 columns, weekday 0 and 8, February 30, and February 29 of 2005, which is no
// leap year. 3, 7 and February 29, 2004 are kept.
TEST_F(MonthViewTest, SettingsOutsideTheirRangeAreIgnored) {
    calendar->setMonthColumns(3);
    calendar->setMonthColumns(0);
    calendar->setMonthColumns(4);
    EXPECT_EQ(calendar->MonthColumns(), 3);
    calendar->setStartOfWeek(7);
    calendar->setStartOfWeek(0);
    calendar->setStartOfWeek(8);
    EXPECT_EQ(calendar->StartOfWeek(), 7) << "Saturday";
    calendar->setValue({2004, 2, 30});
    calendar->setValue({2005, 2, 29});
    EXPECT_EQ(calendar->Value(), (CalendarDate{2004, 4, 12}));
    calendar->setValue({2004, 2, 29});
    EXPECT_EQ(calendar->Value(), (CalendarDate{2004, 2, 29}));
    EXPECT_TRUE(form.log.empty()) << "the program's settings raise nothing";
}

TEST_F(MonthViewTest, TheWidthFollowsTheMonthsAndWeekNumbersShownSoAWindowCanCentreIt) {
    // The width asked for, 100, is replaced by one month's width; the height is kept.
    calendar->Move(500, 200, 100, 2600);
    EXPECT_EQ(calendar->Width(), MonthView::MonthWidth);
    EXPECT_EQ(calendar->Height(), 2600);
    calendar->setMonthColumns(3);
    EXPECT_EQ(calendar->Width(), 3 * MonthView::MonthWidth);
    calendar->setShowWeekNumbers(true);
    // Week numbers add their width to every column: 3 * (MonthWidth + WeekNumbersWidth).
    EXPECT_EQ(calendar->Width(), 3 * (MonthView::MonthWidth + MonthView::WeekNumbersWidth));
    calendar->setMonthColumns(1);
    EXPECT_EQ(calendar->Width(), MonthView::MonthWidth + MonthView::WeekNumbersWidth);
    // The left edge stays at 500 while the width changes.
    EXPECT_EQ(calendar->Left(), 500);
}

// Order: focus first, then SelChange, then DateClick.
TEST_F(MonthViewTest, AClickFocusesChoosesTheDayThenRaisesDateClick) {
    calendar->userClickedDate({2004, 4, 20});
    EXPECT_EQ(form.log, (Log{"OK.LostFocus", "GotFocus", "SelChange 4/20/2004-4/20/2004 value 4/20/2004",
                             "DateClick 4/20/2004"}));
    // A click on the day already chosen moves nothing.
    form.log.clear();
    calendar->userClickedDate({2004, 4, 20});
    EXPECT_EQ(form.log, (Log{"DateClick 4/20/2004"}));
}

TEST_F(MonthViewTest, ACancelledSelChangeKeepsTheOldDayAndNoClickFollows) {
    calendar->onSelChange = [this](const CalendarDate&, const CalendarDate& end, bool& cancel) {
        form.log.push_back("SelChange " + Text(end));
        cancel = true;
    };
    calendar->userClickedDate({2004, 4, 20});
    EXPECT_EQ(calendar->Value(), (CalendarDate{2004, 4, 12}));
    // Once cancelled, the log stops at SelChange with no DateClick.
    EXPECT_EQ(form.log, (Log{"OK.LostFocus", "GotFocus", "SelChange 4/20/2004"}));
}

// The keys choose the day they move to, as the desktop's calendar does:
// SelChange alone, told it comes from the keys; nothing is clicked.
TEST_F(MonthViewTest, AMoveByTheKeysChoosesTheDayWithoutAClick) {
    calendar->SetFocus();
    form.log.clear();
    calendar->onSelChange = [this](const CalendarDate&, const CalendarDate& end, bool& cancel) {
        form.log.push_back("SelChange " + Text(end) + (calendar->MovingByKeys() ? " by keys" : ""));
        // Cancels only the move to the 14th.
        cancel = end.day == 14;
    };
    calendar->userMovedToDate({2004, 4, 13});
    EXPECT_EQ(calendar->Value(), (CalendarDate{2004, 4, 13}));
    calendar->userMovedToDate({2004, 4, 14});
    EXPECT_EQ(calendar->Value(), (CalendarDate{2004, 4, 13})) << "cancelled: the old day stays";
    // This goes back to the 13th, the day already chosen, and the log shows no SelChange for it.
    calendar->userMovedToDate({2004, 4, 13});
    calendar->userClickedDate({2004, 4, 20});
    EXPECT_EQ(form.log, (Log{"SelChange 4/13/2004 by keys", "SelChange 4/14/2004 by keys", "SelChange 4/20/2004",
                             "DateClick 4/20/2004"}));
    // The handler saw MovingByKeys true for the key moves and false for the click, and afterwards
    // it reads false.
    EXPECT_FALSE(calendar->MovingByKeys());

    calendar->setVisible(false);
    form.log.clear();
    calendar->userMovedToDate({2004, 4, 21});
    EXPECT_TRUE(form.log.empty()) << "a hidden calendar takes no keys";
    EXPECT_EQ(calendar->Value(), (CalendarDate{2004, 4, 20}));
}

TEST_F(MonthViewTest, AFocusHandlerThatHidesTheCalendarCancelsTheClick) {
    calendar->onGotFocus = [this] { calendar->setVisible(false); };
    calendar->userClickedDate({2004, 4, 20});
    EXPECT_EQ(calendar->Value(), (CalendarDate{2004, 4, 12}));
    // Hidden by its own focus handler, the calendar gives the focus back to OK and the day is not
    // chosen.
    EXPECT_EQ(form.log, (Log{"OK.LostFocus", "OK.GotFocus"}));
}

TEST_F(MonthViewTest, AHiddenOrDisabledCalendarTakesNoClicks) {
    calendar->setEnabled(false);
    calendar->userClickedDate({2004, 4, 20});
    calendar->setEnabled(true);
    calendar->setVisible(false);
    calendar->userClickedDate({2004, 4, 20});
    calendar->setVisible(true);
    // Month 13 is no date, so this click is ignored like the hidden and disabled ones.
    calendar->userClickedDate({2004, 13, 1});
    EXPECT_TRUE(form.log.empty());
    EXPECT_EQ(calendar->Value(), (CalendarDate{2004, 4, 12}));
}

TEST_F(MonthViewTest, ADesignRowMakesACalendar) {
    const design::ControlRow rows[] = {
        {.kind = ControlKind::MonthView, .name = "MonthView2", .rect = {120, 60, 10, 2400}}};
    design::Build(form, rows);
    auto& built = form.control<MonthView>("MonthView2");
    EXPECT_EQ(built.Width(), MonthView::MonthWidth);
    EXPECT_EQ(built.Height(), 2400);
}

}  // namespace
}  // namespace ui::testing
