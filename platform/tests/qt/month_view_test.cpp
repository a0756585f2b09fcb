// A month calendar on the screen: one calendar widget a month, side by
// side; the model's settings show on each; paging by the mouse shows other
// months and chooses nothing; the keys choose the day they move to; a click
// on a day, or Enter or Space on the keyboard's day, reaches the model as
// its events; Tab enters and leaves it, and a screen reader hears its name,
// the day and the parts of its title bar.
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QKeySequence>
#include <QMenu>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTextCharFormat>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <functional>

#include "platform/qt/qt_text.h"
#include "reported_focus.h"
#include "sample_window.h"

// Dates in a failure message as people read them.
inline void PrintTo(const QDate& date, std::ostream* out) { *out << date.toString(Qt::ISODate).toStdString(); }

namespace platform::qt::testing {
namespace {

using basic::CalendarDate;
using Log = std::vector<std::string>;

std::string Text(const CalendarDate& d) {
    return std::to_string(d.month) + "/" + std::to_string(d.day) + "/" + std::to_string(d.year);
}
CalendarDate FromQDate(QDate d) { return {d.year(), d.month(), d.day()}; }

class MonthViewViewTest : public QtFormTest {
protected:
    MonthViewViewTest() {
        // Nothing under the calendar, which a covered control would leave the keyboard's reach.
        form->panel->setVisible(false);
        form->kinds->setVisible(false);
        form->shelf->setTop(3300);
        calendar = &form->add<ui::MonthView>("MonthView1");
        calendar->Move(240, 600, 0, 2600);
        calendar->setValue({2004, 4, 12});
        calendar->setAccessibleName("Shopping date");
        calendar->onGotFocus = [this] { form->log.push_back("GotFocus"); };
        calendar->onDateClick = [this](const CalendarDate& d) { form->log.push_back("DateClick " + Text(d)); };
        calendar->onSelChange = [this](const CalendarDate&, const CalendarDate& end, bool&) {
            form->log.push_back("SelChange " + Text(end));
        };
    }

    QCalendarWidget* month(int n) const {
        return window()->findChild<QCalendarWidget*>(QStringLiteral("month%1").arg(n));
    }
    QTableView* days(int n) const { return month(n)->findChild<QTableView*>(); }
    QToolButton* titleButton(int n, const char* part) const {
        return month(n)->findChild<QToolButton*>(QStringLiteral("qt_calendar_%1").arg(part));
    }
    // The first day of the month a calendar shows.
    QDate shown(int n) const { return QDate(month(n)->yearShown(), month(n)->monthShown(), 1); }
    // The day the keys move from, in the calendar that has the focus.
    QDate keyboardDay() const {
        auto* days = qobject_cast<QTableView*>(QApplication::focusWidget());
        if (!days) return {};
        auto* calendar = qobject_cast<QCalendarWidget*>(days->parentWidget());
        return calendar ? QDate(calendar->yearShown(), calendar->monthShown(), days->currentIndex().data().toInt())
                        : QDate();
    }
    void key(Qt::Key k) {
        QTest::keyClick(QApplication::focusWidget(), k);
        QCoreApplication::processEvents();
    }
    // Picks an entry of the menu a title bar button opens, as the mouse does.
    static void chooseFromMenu(QToolButton& button, const QString& entry) {
        QTimer::singleShot(0, [entry] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* action : menu->actions())
                if (action->text() == entry)
                    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
        });
        QTest::mouseClick(&button, Qt::LeftButton);
        // The window the menu lay over is active again (the offscreen desktop does not hand it back itself).
        button.window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == button.window(); }));
    }
    // Where a day of the month the calendar shows lies (the 20th shows once
    // in any month's page); the last such number is a day of the next month, shown greyed.
    QPoint dayAt(int n, int day, bool last = false) const {
        QAbstractItemModel& cells = *days(n)->model();
        QPoint at;
        for (int row = 0; row < cells.rowCount(); ++row)
            for (int col = 0; col < cells.columnCount(); ++col)
                if (cells.index(row, col).data().toString() == QString::number(day)) {
                    at = days(n)->visualRect(cells.index(row, col)).center();
                    if (!last) return at;
                }
        return at;
    }

    ui::MonthView* calendar;
};

TEST_F(MonthViewViewTest, MonthsShowSideBySideWithTheModelsSettings) {
    calendar->setMonthColumns(3);
    calendar->setShowWeekNumbers(true);
    calendar->setStartOfWeek(2);
    showWithFocusIn(*form->shelf);
    QCoreApplication::processEvents();
    ASSERT_NE(month(1), nullptr);
    EXPECT_EQ(widget("MonthView1")->width(), ToPixels(calendar->Width()));
    for (int n = 1; n <= 3; ++n) {
        EXPECT_TRUE(month(n)->isVisible());
        EXPECT_EQ(month(n)->monthShown(), 3 + n) << "April, May, June";
        EXPECT_EQ(month(n)->firstDayOfWeek(), Qt::Monday);
        EXPECT_EQ(month(n)->verticalHeaderFormat(), QCalendarWidget::ISOWeekNumbers);
    }
    EXPECT_EQ(month(1)->selectedDate(), QDate(2004, 4, 12));

    calendar->setMonthColumns(1);
    calendar->setShowWeekNumbers(false);
    calendar->setStartOfWeek(1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(month(2)->isVisible());
    EXPECT_EQ(month(1)->firstDayOfWeek(), Qt::Sunday);
    EXPECT_EQ(month(1)->verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);
    const QDate today(calendar->Today().year, calendar->Today().month, calendar->Today().day);
    EXPECT_TRUE(month(1)->dateTextFormat(today).font().bold()) << "today is marked";
    calendar->setShowToday(false);
    EXPECT_FALSE(month(1)->dateTextFormat(today).font().bold());
}

TEST_F(MonthViewViewTest, DayNamesShortenToOneLetterWhereTheirColumnsHaveNoRoom) {
    calendar->Move(240, 600, 7000, 2600);
    showWithFocusIn(*form->shelf);
    QCoreApplication::processEvents();
    EXPECT_EQ(month(1)->horizontalHeaderFormat(), QCalendarWidget::ShortDayNames) << "one wide month";

    calendar->setFont({.name = "Arial", .size = 14, .bold = true});
    calendar->setMonthColumns(3);
    calendar->setShowWeekNumbers(true);
    QCoreApplication::processEvents();
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(month(n)->horizontalHeaderFormat(), QCalendarWidget::SingleLetterDayNames) << "large type, narrow";

    calendar->setFont({});
    calendar->setMonthColumns(1);
    calendar->setShowWeekNumbers(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(month(1)->horizontalHeaderFormat(), QCalendarWidget::ShortDayNames) << "room again";
}

TEST_F(MonthViewViewTest, AClickOnADayChoosesItAndRaisesDateClick) {
    calendar->setMonthColumns(2);
    showWithFocusIn(*form->shelf);
    QCoreApplication::processEvents();
    QTest::mouseClick(days(2)->viewport(), Qt::LeftButton, Qt::NoModifier, dayAt(2, 20));
    EXPECT_EQ(form->log, (Log{"GotFocus", "SelChange 5/20/2004", "DateClick 5/20/2004"}));
    EXPECT_EQ(calendar->Value(), (CalendarDate{2004, 5, 20}));
    QCoreApplication::processEvents();
    EXPECT_EQ(month(1)->monthShown(), 4) << "the months stay where they were";

    // The 2nd of May, shown greyed in April's page, is chosen there; both months were shown, and stay.
    form->log.clear();
    QTest::mouseClick(days(1)->viewport(), Qt::LeftButton, Qt::NoModifier, dayAt(1, 2, true));
    QCoreApplication::processEvents();
    EXPECT_EQ(form->log, (Log{"SelChange 5/2/2004", "DateClick 5/2/2004"}));
    EXPECT_EQ(month(1)->monthShown(), 4);
    EXPECT_EQ(month(2)->selectedDate(), QDate(2004, 5, 2));

    // A move the program cancels puts the old day back, and is no click.
    form->log.clear();
    calendar->onSelChange = [](const CalendarDate&, const CalendarDate&, bool& cancel) { cancel = true; };
    QTest::mouseClick(days(1)->viewport(), Qt::LeftButton, Qt::NoModifier, dayAt(1, 20));
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->log.empty());
    EXPECT_EQ(calendar->Value(), (CalendarDate{2004, 5, 2}));
    EXPECT_EQ(month(2)->selectedDate(), QDate(2004, 5, 2));
}

// Paged by the wheel while the keyboard is elsewhere, the calendar stays on
// the page shown as the click brings the keyboard in: the day under the pointer is chosen.
TEST_F(MonthViewViewTest, AClickAfterTheWheelPagedChoosesTheDayUnderThePointer) {
    showWithFocusIn(*form->shelf);
    QCoreApplication::processEvents();
    TurnWheel(days(1)->viewport(), dayAt(1, 12), -2);
    QCoreApplication::processEvents();
    ASSERT_EQ(shown(1), QDate(2004, 6, 1));
    QTest::mouseClick(days(1)->viewport(), Qt::LeftButton, Qt::NoModifier, dayAt(1, 20));
    QCoreApplication::processEvents();
    EXPECT_EQ(calendar->Value(), (CalendarDate{2004, 6, 20}));
    EXPECT_EQ(shown(1), QDate(2004, 6, 1));
}

TEST_F(MonthViewViewTest, PagingByTheMouseShowsOtherMonthsAndChoosesNothing) {
    calendar->setMonthColumns(2);
    showWithFocusIn(*calendar);
    QCoreApplication::processEvents();
    const QDate april(2004, 4, 1);
    struct Case {
        const char* input;
        std::function<void()> page;
        QDate first;  // the first month shown after it
    };
    const Case cases[] = {
        {"next month button, first month", [&] { QTest::mouseClick(titleButton(1, "nextmonth"), Qt::LeftButton); },
         april.addMonths(1)},
        {"next month button, second month", [&] { QTest::mouseClick(titleButton(2, "nextmonth"), Qt::LeftButton); },
         april.addMonths(1)},
        {"previous month button", [&] { QTest::mouseClick(titleButton(1, "prevmonth"), Qt::LeftButton); },
         april.addMonths(-1)},
        {"month menu", [&] { chooseFromMenu(*titleButton(1, "monthbutton"), QLocale().monthName(9)); },
         QDate(2004, 9, 1)},
        {"year box",
         [&] {
             QTest::mouseClick(titleButton(1, "yearbutton"), Qt::LeftButton);
             auto* year = month(1)->findChild<QSpinBox*>("qt_calendar_yearedit");
             ASSERT_TRUE(year && year->hasFocus());
             QTest::keyClicks(year, "2006");
             QCoreApplication::processEvents();  // the user looks at what was typed
             QTest::keyClick(year, Qt::Key_Return);
         },
         QDate(2006, 4, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        // April first again, the keyboard on the chosen day (the months shown
        // move the least that shows a day the program sets).
        calendar->setValue({2010, 1, 1});
        calendar->setValue({2004, 4, 12});
        calendar->SetFocus();
        QCoreApplication::processEvents();
        form->log.clear();

        ASSERT_TRUE(days(1)->hasFocus());
        c.page();
        QCoreApplication::processEvents();
        EXPECT_EQ(shown(1), c.first);
        EXPECT_EQ(shown(2), c.first.addMonths(1));
        EXPECT_TRUE(form->log.empty()) << "no event";
        EXPECT_EQ(calendar->Value(), (CalendarDate{2004, 4, 12}));
        EXPECT_EQ(month(1)->selectedDate(), QDate(2004, 4, 12)) << "nothing chosen on screen either";
        EXPECT_EQ(runtime.focusedControl(), calendar);
        EXPECT_EQ(keyboardDay(), c.first.addDays(11)) << "the keyboard's day pages along";
        // Showing what the model says again keeps the months the user paged to.
        calendar->setShowToday(false);
        calendar->setShowToday(true);
        EXPECT_EQ(shown(1), c.first);
    }

    // A calendar shown again, as a date picker reopened, starts at the chosen day.
    calendar->setVisible(false);
    calendar->setVisible(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(1), april);
}

// The keys choose each day they reach, as the desktop's calendar does, so
// that the day the keyboard is on, and a screen reader hears of, is the
// chosen one: SelChange, and no click until Enter or Space.
TEST_F(MonthViewViewTest, TheKeysChooseEachDayTheyReachAndEnterOrSpaceClicksIt) {
    // The form's OK is its default button: Enter on a day clicks the day all the same.
    for (const auto& control : form->controls()) control->setTabIndex(50);
    form->shelf->setTabIndex(0);
    calendar->setTabIndex(1);
    form->ok->setTabIndex(2);
    showWithFocusIn(*form->shelf);
    QCoreApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(runtime.focusedControl(), calendar);
    EXPECT_EQ(keyboardDay(), QDate(2004, 4, 12)) << "the keyboard starts at the chosen day";
    form->log.clear();

    FocusEventsHeard heard;
    struct Step {
        Qt::Key key;
        QDate day;  // the day chosen after it, in the month shown
    };
    const Step steps[] = {
        {Qt::Key_End, {2004, 4, 30}},    {Qt::Key_Right, {2004, 5, 1}},     {Qt::Key_Down, {2004, 5, 8}},
        {Qt::Key_End, {2004, 5, 31}},    {Qt::Key_PageDown, {2004, 6, 30}}, {Qt::Key_PageDown, {2004, 7, 30}},
        {Qt::Key_Left, {2004, 7, 29}},   {Qt::Key_Home, {2004, 7, 1}},      {Qt::Key_Up, {2004, 6, 24}},
        {Qt::Key_PageUp, {2004, 5, 24}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(QKeySequence(step.key).toString().toStdString());
        form->log.clear();
        key(step.key);
        EXPECT_EQ(form->log, Log{"SelChange " + Text(FromQDate(step.day))});
        EXPECT_EQ(calendar->Value(), FromQDate(step.day));
        EXPECT_EQ(keyboardDay(), step.day);
        EXPECT_EQ(month(1)->selectedDate(), step.day);
        EXPECT_EQ(shown(1), QDate(step.day.year(), step.day.month(), 1));
        // A screen reader is told the day the keys reached, which is the one chosen.
        EXPECT_EQ(heard.take(), "'" + std::to_string(step.day.day()) + "' in qt_calendar_calendarview");
        EXPECT_EQ(QApplication::focusWidget()->accessibleDescription(),
                  QLocale().toString(step.day, QLocale::LongFormat));
    }

    form->log.clear();
    key(Qt::Key_Return);
    key(Qt::Key_Space);
    EXPECT_EQ(form->log, (Log{"DateClick 5/24/2004", "DateClick 5/24/2004"}));
    EXPECT_EQ(QApplication::focusWidget()->accessibleName(), "Shopping date");

    // A move the program cancels leaves the keyboard on the day it keeps.
    calendar->onSelChange = [](const CalendarDate&, const CalendarDate&, bool& cancel) { cancel = true; };
    key(Qt::Key_Right);
    key(Qt::Key_PageDown);
    EXPECT_EQ(calendar->Value(), (CalendarDate{2004, 5, 24}));
    EXPECT_EQ(keyboardDay(), QDate(2004, 5, 24));
    EXPECT_EQ(shown(1), QDate(2004, 5, 1));
    EXPECT_EQ(QApplication::focusWidget()->accessibleDescription(),
              QLocale().toString(QDate(2004, 5, 24), QLocale::LongFormat));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(runtime.focusedControl(), form->ok) << "Tab leaves the calendar";
}

TEST_F(MonthViewViewTest, WithMonthsSideBySideTheKeysWalkIntoTheNextMonthShownBeforePaging) {
    calendar->setMonthColumns(2);
    calendar->setValue({2004, 4, 30});
    showWithFocusIn(*calendar);
    QCoreApplication::processEvents();
    key(Qt::Key_Right);
    EXPECT_EQ(keyboardDay(), QDate(2004, 5, 1));
    EXPECT_EQ(QApplication::focusWidget(), days(2)) << "the keyboard in the second month";
    EXPECT_EQ(shown(1), QDate(2004, 4, 1)) << "both months were shown already";
    key(Qt::Key_End);
    key(Qt::Key_Right);
    EXPECT_EQ(keyboardDay(), QDate(2004, 6, 1));
    EXPECT_EQ(shown(1), QDate(2004, 5, 1)) << "paged by one month, the day in the second";
    EXPECT_EQ(form->log, (Log{"SelChange 5/1/2004", "SelChange 5/31/2004", "SelChange 6/1/2004"}));
    EXPECT_EQ(calendar->Value(), (CalendarDate{2004, 6, 1}));
}

TEST_F(MonthViewViewTest, EveryPartOfTheTitleBarHasAName) {
    calendar->setMonthColumns(2);
    showWithFocusIn(*calendar);
    QCoreApplication::processEvents();
    QTest::mouseClick(titleButton(2, "yearbutton"), Qt::LeftButton);
    int parts = 0;
    for (int n = 1; n <= 2; ++n)
        for (QWidget* part : month(n)->findChildren<QWidget*>()) {
            if (!part->isVisible() || (!qobject_cast<QToolButton*>(part) && !qobject_cast<QSpinBox*>(part))) continue;
            ++parts;
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(part);
            ASSERT_NE(spoken, nullptr);
            EXPECT_FALSE(spoken->text(QAccessible::Name).trimmed().isEmpty()) << part->objectName().toStdString();
        }
    EXPECT_EQ(parts, 2 * 4) << "previous, month, year and next in each";
}

// The wheel over the days pages the calendar while the keyboard is in
// another control. The widget pages from the day the keys move from, kept
// aside then: without it the page went blank, in no month at all. The page
// turns, nothing is chosen, no event is raised, and entering the calendar
// the keyboard's day has paged along.
TEST_F(MonthViewViewTest, TheWheelOverTheDaysPagesWithTheKeyboardElsewhere) {
    const struct {
        const char* way;
        int delta;  // a notch of the wheel, away from the user or towards
        QDate first;
    } cases[] = {{"towards the user", -120, QDate(2004, 5, 1)}, {"away from the user", 120, QDate(2004, 3, 1)}};
    showWithFocusIn(*form->shelf);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        calendar->setValue({2010, 1, 1});
        calendar->setValue({2004, 4, 12});
        form->shelf->SetFocus();
        QCoreApplication::processEvents();
        ASSERT_EQ(shown(1), QDate(2004, 4, 1));
        form->log.clear();

        QWidget* over = days(1)->viewport();
        const QPoint at = dayAt(1, 20);
        QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), QPoint(0, c.delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &wheel);
        QCoreApplication::processEvents();
        EXPECT_EQ(shown(1), c.first) << "shown: " << shown(1).toString(Qt::ISODate).toStdString();
        EXPECT_EQ(month(1)->selectedDate(), QDate(2004, 4, 12)) << "nothing chosen on screen";
        EXPECT_EQ(calendar->Value(), (CalendarDate{2004, 4, 12}));
        EXPECT_EQ(runtime.focusedControl(), form->shelf);
        EXPECT_TRUE(form->log.empty()) << "no event";

        calendar->SetFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(keyboardDay(), c.first.addDays(11)) << "the keyboard's day pages along";
    }
}

}  // namespace
}  // namespace platform::qt::testing
