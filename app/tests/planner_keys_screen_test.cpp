// The menu planner by keys alone, in both display modes: Tab and Shift+Tab
// among the day boxes never stop on a meal's pick list, which lies under
// the box it fills with only its button showing, and what is typed shows in
// the box the keys reached and is saved from there; the calendar's arrow
// loads the day it moves to, after the save question where the day's
// entries were changed, and stays where they could not be saved.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QTest>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/tests/keyboard_in_sight.h"
#include "app/tests/message_boxes.h"
#include "app/tests/program_on_screen.h"
#include "menu_planner/day_text.h"
#include "menu_planner/menu_planner_window.h"
#include "menu_planner/store/year_menu_file.h"
#include "platform/testing/test_folder.h"
#include "platform/tests/qt/reported_focus.h"
#include "shell/settings_files.h"

namespace {

// The planner in the full screen display, or the smaller one.
class PlannerOnScreen : public app_testing::ProgramOnScreen {
protected:
    explicit PlannerOnScreen(bool smaller) {
        std::filesystem::copy(std::filesystem::path(PANTRIVO_PICTURE_DIR) / "toolbar", folder / "toolbar");
        basic::testing::WriteBytes(folder / "Menu1.Fil", "\"Oatmeal\"\r\n\"Pancakes\"\r\n\"Toast\"\r\n");
        if (smaller) {
            EXPECT_TRUE(chooseSmallerDisplay());
        }
        menu_planner::RegisterMenuPlanner(app);
    }

    std::string focused() const {
        const ui::Control* c = runtime.focusedControl();
        if (!c) return "nothing";
        return c->index() < 0 ? c->name() : c->name() + "(" + std::to_string(c->index()) + ")";
    }
    void key(Qt::Key k, Qt::KeyboardModifiers keys = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), k, keys);
        QApplication::processEvents();
    }
    // Shift+Tab until the keyboard is in the control named, as the user goes back to it.
    void backTo(const std::string& control) {
        for (int press = 0; press < 40 && focused() != control; ++press) key(Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(focused(), control);
    }
    // The controls the keyboard goes to, one press each.
    std::vector<std::string> press(Qt::KeyboardModifiers keys, int times) {
        std::vector<std::string> stops;
        for (int i = 0; i < times; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, keys);
            QApplication::processEvents();
            stops.push_back(focused());
        }
        return stops;
    }
};

class PlannerByKeys : public PlannerOnScreen, public ::testing::WithParamInterface<bool> {
protected:
    PlannerByKeys() : PlannerOnScreen(GetParam()) {}
};

using Stops = std::vector<std::string>;

TEST_P(PlannerByKeys, TabAndShiftTabReachOnlyWhatShowsAndTheTypingShowsWhereTheyWent) {
    auto* planner = openFromStartMenu<menu_planner::Zcalandar>(&shell::Startfrm::mRMenu);
    ASSERT_NE(planner, nullptr);
    QWidget& window = *windows.windowOf(*planner);
    QApplication::processEvents();
    ASSERT_EQ(focused(), "Command2");
    EXPECT_EQ(app_testing::TabStopsOutOfSight(window).join(", ").toStdString(), "");

    // Into Breakfast line 1, which the breakfast list now lies behind, then
    // back over Exit and the calendar to Save, and on from Save.
    EXPECT_EQ(press(Qt::NoModifier, 1), Stops{"Text1(0)"});
    EXPECT_EQ(press(Qt::ShiftModifier, 3), (Stops{"Command2", "MonthView1", "Command1"}));
    EXPECT_EQ(press(Qt::NoModifier, 1), Stops{"MonthView1"});
    // Back into Dinner line 7, which the dinner list now lies behind, and on past Save.
    EXPECT_EQ(press(Qt::ShiftModifier, 4), (Stops{"Command1", "Command7", "Command4", "Text1(20)"}));
    EXPECT_EQ(press(Qt::NoModifier, 4), (Stops{"Command4", "Command7", "Command1", "MonthView1"}));
    EXPECT_EQ(press(Qt::ShiftModifier, 4), (Stops{"Command1", "Command7", "Command4", "Text1(20)"}));

    const app_testing::MessageBoxAnswers answers;
    QTest::keyClicks(QApplication::focusWidget(), "Pancakes");
    EXPECT_EQ(windows.windowOf(*planner)->findChild<QLineEdit*>("Text1(20)")->text(), "Pancakes");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !planner->state().EntriesChanged; }, 5000)) << "saved";
    EXPECT_EQ(answers.texts().join(" | ").toStdString(), "");
    const basic::CalendarDate today = runtime.today();
    EXPECT_EQ(menu_planner::ReadDayMenu(basic::ProgramFolder(folder.path()), today.year, menu_planner::DayKey(today))
                  .record.entries[20],
              "Pancakes");
}

// The day left cannot be saved (its year's file is a folder): after Yes and
// the word of the failure the arrow has moved nowhere, and the day left
// shows on with what was typed, still to be saved.
TEST_P(PlannerByKeys, TheCalendarsArrowStaysOnADayLeftThatCouldNotBeSavedWithItsEntries) {
    const basic::CalendarDate today = runtime.today();
    auto* planner = openFromStartMenu<menu_planner::Zcalandar>(&shell::Startfrm::mRMenu);
    ASSERT_NE(planner, nullptr);
    QWidget& window = *windows.windowOf(*planner);
    key(Qt::Key_Tab);
    ASSERT_EQ(focused(), "Text1(0)");
    QTest::keyClicks(QApplication::focusWidget(), "Waffles");
    const std::filesystem::path year = folder / menu_planner::YearMenuFileName(today.year);
    std::filesystem::remove(year);
    std::filesystem::create_directory(year);
    backTo("MonthView1");

    {
        const app_testing::MessageBoxAnswers answers({QMessageBox::Yes});
        key(Qt::Key_Right);
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        ASSERT_EQ(answers.texts().size(), 2) << answers.texts().join(" | ").toStdString();
        EXPECT_EQ(answers.texts()[0].toStdString(), "Save changes/entries before next action?");
        EXPECT_TRUE(answers.texts()[1].contains("could not be read")) << answers.texts()[1].toStdString();
    }
    EXPECT_EQ(planner->MonthView1->Value(), today);
    EXPECT_EQ(planner->state().LoadedDate, today);
    EXPECT_EQ(planner->SSPanel4->Caption(), menu_planner::DateCaption(today));
    EXPECT_EQ(window.findChild<QLineEdit*>("Text1(0)")->text(), "Waffles");
    EXPECT_TRUE(planner->state().EntriesChanged);
    EXPECT_EQ(focused(), "MonthView1");
    EXPECT_EQ(QApplication::focusWidget()->accessibleDescription().toStdString(),
              QLocale().toString(QDate(today.year, today.month, today.day), QLocale::LongFormat).toStdString())
        << "the calendar shows the day left";
}

INSTANTIATE_TEST_SUITE_P(DisplayModes, PlannerByKeys, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Smaller" : "FullScreen"; });

// Breakfast line 1 of the day shown retyped, then the calendar's Right
// arrow: what the user did with the typing, and what comes of it.
struct DayLeft {
    const char* name;
    bool saved;                                         // the typing saved before the move
    std::optional<QMessageBox::StandardButton> answer;  // to the save question, where it comes
    const char* keptOnDisk;                             // the day left's first entry on disk then
};
const DayLeft DaysLeft[] = {
    {"Saved", true, std::nullopt, "Waffles"},
    {"ChangedSavedByYes", false, QMessageBox::Yes, "Waffles"},
    {"ChangedDroppedByNo", false, QMessageBox::No, "Pancakes"},
};

class PlannerCalendarByKeys : public PlannerOnScreen, public ::testing::WithParamInterface<std::tuple<bool, DayLeft>> {
protected:
    PlannerCalendarByKeys() : PlannerOnScreen(std::get<0>(GetParam())) {}

    menu_planner::DayMenuRecord dayOnDisk(const basic::CalendarDate& date) const {
        return menu_planner::ReadDayMenu(basic::ProgramFolder(folder.path()), date.year, menu_planner::DayKey(date))
            .record;
    }
    // Alt+S, "&Save", and the save done.
    void save(menu_planner::Zcalandar& planner) {
        key(Qt::Key_S, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !planner.state().EntriesChanged; }, 5000)) << "saved";
    }
};

TEST_P(PlannerCalendarByKeys, TheArrowLoadsTheDayItMovesToAndTheKeysStayToGoOn) {
    const DayLeft& left = std::get<1>(GetParam());
    const basic::CalendarDate today = runtime.today();
    const QDate nextDay = QDate(today.year, today.month, today.day).addDays(1);
    const basic::CalendarDate next{nextDay.year(), nextDay.month(), nextDay.day()};
    const basic::ProgramFolder data(folder.path());
    menu_planner::DayMenuRecord todays;
    todays.entries[0] = "Pancakes";
    menu_planner::DayMenuRecord nexts;
    nexts.entries[0] = "Omelette";
    nexts.entries[14] = "Stew";
    ASSERT_TRUE(menu_planner::SaveDayMenu(data, today.year, menu_planner::DayKey(today), todays));
    ASSERT_TRUE(menu_planner::SaveDayMenu(data, next.year, menu_planner::DayKey(next), nexts));

    auto* planner = openFromStartMenu<menu_planner::Zcalandar>(&shell::Startfrm::mRMenu);
    ASSERT_NE(planner, nullptr);
    QWidget& window = *windows.windowOf(*planner);
    const auto box = [&](int index) { return window.findChild<QLineEdit*>(QStringLiteral("Text1(%1)").arg(index)); };
    ASSERT_EQ(focused(), "Command2");
    key(Qt::Key_Tab);
    ASSERT_EQ(focused(), "Text1(0)");
    QTest::keyClicks(QApplication::focusWidget(), "Waffles");  // Tab chose "Pancakes": the typing replaces it
    ASSERT_EQ(box(0)->text(), "Waffles");
    if (left.saved) save(*planner);
    backTo("MonthView1");

    // The question comes while the day left still shows.
    std::vector<app_testing::MessageBoxAnswers::Answer> replies;
    if (left.answer)
        replies.emplace_back(*left.answer, false, [&] {
            EXPECT_EQ(box(0)->text(), "Waffles");
            EXPECT_EQ(planner->SSPanel4->Caption(), menu_planner::DateCaption(today));
        });
    const app_testing::MessageBoxAnswers answers(replies);
    platform::qt::testing::FocusEventsHeard heard;
    key(Qt::Key_Right);
    // The window the question lay over is active again (the offscreen desktop does not hand it back itself).
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(answers.texts().join(" | ").toStdString(), left.answer ? "Save changes/entries before next action?" : "");
    EXPECT_EQ(dayOnDisk(today).entries[0], left.keptOnDisk);

    // The day the keys reached is the one loaded, captioned and heard, and the keys stay to go on.
    EXPECT_EQ(focused(), "MonthView1");
    EXPECT_EQ(planner->MonthView1->Value(), next);
    EXPECT_EQ(planner->SSPanel4->Caption(), menu_planner::DateCaption(next));
    EXPECT_EQ(box(0)->text(), "Omelette");
    EXPECT_EQ(box(14)->text(), "Stew");
    // Every day a screen reader was told of is the day reached; the question's buttons between.
    const QString reached = QStringLiteral("'%1' in qt_calendar_calendarview").arg(next.day);
    const QString told = QString::fromStdString(heard.take());
    const QStringList daysTold = told.split(", ").filter("' in qt_calendar_calendarview");
    EXPECT_TRUE(!daysTold.isEmpty() && daysTold.count(reached) == daysTold.size()) << told.toStdString();
    EXPECT_EQ(platform::qt::testing::HeardFocused(window), "qt_calendar_calendarview, " + reached.toStdString());
    EXPECT_EQ(QApplication::focusWidget()->accessibleDescription(), QLocale().toString(nextDay, QLocale::LongFormat));

    // What is typed next goes into the day shown, not over the day left.
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    ASSERT_EQ(focused(), "Text1(0)");
    QTest::keyClicks(QApplication::focusWidget(), "Toast");
    save(*planner);
    EXPECT_EQ(dayOnDisk(next).entries[0], "Toast");
    EXPECT_EQ(dayOnDisk(next).entries[14], "Stew");
    EXPECT_EQ(dayOnDisk(today).entries[0], left.keptOnDisk);
}

INSTANTIATE_TEST_SUITE_P(DisplayModes, PlannerCalendarByKeys,
                         ::testing::Combine(::testing::Values(false, true), ::testing::ValuesIn(DaysLeft)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "Smaller" : "FullScreen") +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
