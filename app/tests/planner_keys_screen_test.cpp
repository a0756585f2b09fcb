// The menu planner by keys alone, in both display modes: Tab and Shift+Tab
// among the day boxes never stop on a meal's pick list, which lies under
// the box it fills with only its button showing, and what is typed shows in
// the box the keys reached and is saved from there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "app/tests/keyboard_in_sight.h"
#include "app/tests/message_boxes.h"
#include "app/tests/program_on_screen.h"
#include "menu_planner/menu_planner_window.h"
#include "menu_planner/store/year_menu_file.h"
#include "platform/testing/test_folder.h"
#include "shell/settings_files.h"

namespace {

class PlannerByKeys : public app_testing::ProgramOnScreen, public ::testing::WithParamInterface<bool> {
protected:
    PlannerByKeys() {
        std::filesystem::copy(std::filesystem::path(PANTRIVO_PICTURE_DIR) / "toolbar", folder / "toolbar");
        basic::testing::WriteBytes(folder / "Menu1.Fil", "\"Oatmeal\"\r\n\"Pancakes\"\r\n\"Toast\"\r\n");
        if (GetParam()) {
            EXPECT_TRUE(chooseSmallerDisplay());
        }
        menu_planner::RegisterMenuPlanner(app);
    }

    std::string focused() const {
        const ui::Control* c = runtime.focusedControl();
        if (!c) return "nothing";
        return c->index() < 0 ? c->name() : c->name() + "(" + std::to_string(c->index()) + ")";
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

INSTANTIATE_TEST_SUITE_P(DisplayModes, PlannerByKeys, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Smaller" : "FullScreen"; });

}  // namespace
