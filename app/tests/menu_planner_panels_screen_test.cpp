// The menu planner's panels own the window while they are up: what a
// person does by the mouse and by the keys with what shows beside a panel
// (the day's boxes left and right of Edit Lists, the calendar above every
// panel) changes no entry, no day, no file and no view or page, and the
// keyboard stays within the panel; in both display modes, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <ostream>
#include <tuple>

#include "app/tests/program_on_screen.h"
#include "app/tests/visible_part.h"
#include "menu_planner/menu_planner_window.h"
#include "menu_planner/store/year_menu_file.h"
#include "platform/testing/test_folder.h"
#include "platform/tests/qt/real_input.h"
#include "shell/settings_files.h"
#include "shell/startfrm.h"

namespace {

using menu_planner::Zcalandar;

// Declared ahead because PanelRow's act takes the fixture, which is defined after it.
class MenuPlannerPanelsOnScreen;

// What the user does while a panel is up: opens it, then acts beside it.
struct PanelRow {
    const char* name;
    std::function<void(Zcalandar&, QWidget&)> open;
    std::function<void(MenuPlannerPanelsOnScreen&, Zcalandar&, QWidget&)> act;
};

// Lets gtest print a row by its name in failure messages instead of its bytes.
void PrintTo(const PanelRow& row, std::ostream* out) { *out << row.name; }

void Click(QWidget& window, const char* name) {
    QTest::mouseClick(window.findChild<QWidget*>(name), Qt::LeftButton);
    // Runs the events the click posted, so the panel is up before the next step.
    QApplication::processEvents();
}

class MenuPlannerPanelsOnScreen : public app_testing::ProgramOnScreen,
                                  public ::testing::WithParamInterface<std::tuple<PanelRow, bool>> {
public:
    // Menu1 and Menu3 are written and Menu2 is left out, so the test's file snapshot holds a list,
    // a one-line list and a missing file.
    MenuPlannerPanelsOnScreen() {
        std::filesystem::copy(std::filesystem::path(PANTRIVO_PICTURE_DIR) / "toolbar", folder / "toolbar");
        basic::testing::WriteBytes(folder / "Menu1.Fil", "\"Oatmeal\"\r\n\"Pancakes\"\r\n");
        basic::testing::WriteBytes(folder / "Menu3.Fil", "\"Roast\"\r\n");
        menu_planner::RegisterMenuPlanner(app);
    }

    // A click on another day of the calendar's first month, as the user picks one.
    void clickAnotherDay(QWidget& window) {
        auto* days = window.findChild<QCalendarWidget*>("month1")->findChild<QTableView*>();
        // Always a day other than today: the 20th, or the 21st when today is the 20th.
        const int other = runtime.today().day == 20 ? 21 : 20;
        QTest::mouseClick(days->viewport(), Qt::LeftButton, Qt::NoModifier,
                          platform::qt::testing::DayCell(*days, other));
        QApplication::processEvents();
    }
    // Every cell, row by row, each followed by a newline; a 2 by 2 grid gives four lines, so any
    // changed cell changes the text.
    static std::string ViewTexts(Zcalandar& planner) {
        const ui::Grid& grid = *planner.printView().Grid1;
        std::string texts;
        for (int r = 0; r < grid.Rows(); ++r)
            for (int c = 0; c < grid.Cols(); ++c) texts += grid.TextMatrix(r, c) + "\n";
        return texts;
    }
    std::string fileBytes(const std::string& name) const {
        // A missing file reads as "(none)", so a file that appears during the act differs from its
        // snapshot.
        return std::filesystem::exists(folder / name) ? basic::testing::ReadBytes(folder / name) : "(none)";
    }
};

// The boxes the Edit Lists panel leaves in sight: left and right of it.
void ClickBoxAndType(QWidget& window, const char* box) {
    // Only the part of the box that shows is clicked, so the click lands beside the panel as a
    // person's would.
    EXPECT_TRUE(app_testing::ClickWhereItShows(window, *window.findChild<QWidget*>(box))) << box << " shows";
    // The panel keeps the keyboard, and it shows where it is.
    EXPECT_EQ(app_testing::KeyboardPlaceUnmarked(window).toStdString(), "") << "shows no focus mark";
    // Typed where the keyboard is, not into the box, so the text goes to the panel; the test later
    // expects boxes 2 and 16 to stay empty.
    app_testing::TypeWhereTheKeyboardIs(window, "Oatmeal");
}

void OpenEditLists(Zcalandar&, QWidget& window) { Click(window, "Command4"); }
void OpenDayView(Zcalandar&, QWidget& window) {
    // Print/View, then its View button, so the day's view is up.
    Click(window, "Command7");
    Click(window, "Command5");
}

// clang-format off
const PanelRow Rows[] = {
    {"EditListsBreakfastLine3", OpenEditLists, [](auto&, Zcalandar&, QWidget& window) { ClickBoxAndType(window, "Text1(2)"); }},
    {"EditListsDinnerLine3", OpenEditLists, [](auto&, Zcalandar&, QWidget& window) { ClickBoxAndType(window, "Text1(16)"); }},
    {"EditListsAnotherDay", OpenEditLists, [](auto& t, Zcalandar&, QWidget& window) { t.clickAnotherDay(window); }},
    {"DayViewAnotherDay", OpenDayView, [](auto& t, Zcalandar&, QWidget& window) { t.clickAnotherDay(window); }},
    // Opened by the keys: Alt+O, then its access key.
    {"CalendarOptionsAnotherDay", [](Zcalandar&, QWidget& window) {
         // Opened by the keys: Alt+O pops up the Options menu, and D, its access key, opens the
         // panel.
         app_testing::PressWhereTheKeyboardIs(window, Qt::Key_O, Qt::AltModifier);
         QWidget* menu = QApplication::activePopupWidget();
         ASSERT_NE(menu, nullptr) << "the Options menu opened";
         QTest::keyClick(menu, Qt::Key_D);
         QApplication::processEvents();
     }, [](auto& t, Zcalandar&, QWidget& window) { t.clickAnotherDay(window); }},
    {"DayViewAccessKeysAndTab", OpenDayView, [](auto&, Zcalandar&, QWidget& window) {
         // Alt+S, then Alt+X, then six Tabs, all pressed where the keyboard is; none of them may
         // change anything or leave the panel.
         for (const Qt::Key key : {Qt::Key_S, Qt::Key_X})
             app_testing::PressWhereTheKeyboardIs(window, key, Qt::AltModifier);
         for (int tab = 0; tab < 6; ++tab) app_testing::PressWhereTheKeyboardIs(window, Qt::Key_Tab);
     }},
    {"PreviewSideButtonsAndUtilities", [](Zcalandar&, QWidget& window) {
         // Print/View, then its preview button, so the print preview is up.
         Click(window, "Command7");
         Click(window, "Command6");
     }, [](auto&, Zcalandar&, QWidget& window) {
         for (QToolButton* button : window.findChild<QWidget*>("Toolbar2")->findChildren<QToolButton*>()) {
             // Each side button is expected off under the preview, and is clicked anyway to prove
             // a click changes nothing.
             EXPECT_FALSE(button->isEnabled()) << button->toolTip().toStdString();
             QTest::mouseClick(button, Qt::LeftButton);
         }
         app_testing::PressWhereTheKeyboardIs(window, Qt::Key_U, Qt::AltModifier);
         EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no backup or restore under the preview";
     }},
};
// clang-format on

TEST_P(MenuPlannerPanelsOnScreen, WhatShowsBesideAPanelChangesNothingAndTheKeyboardStaysInIt) {
    const auto& [row, smaller] = GetParam();
    const basic::ProgramFolder program(folder.path());
    // The smaller display is chosen by its settings record before the planner opens.
    if (smaller) {
        ASSERT_TRUE(shell::settings::WriteText(program, shell::settings::DisplayModeRecord, "Yes"));
    }
    const basic::CalendarDate today = runtime.today();
    menu_planner::DayMenuRecord day;
    // Today's first box holds Pancakes, so any step that replaced or cleared it shows below.
    day.entries[0] = "Pancakes";
    ASSERT_TRUE(menu_planner::SaveDayMenu(program, today.year, menu_planner::DayKey(today), day));
    Zcalandar* planner = openFromStartMenu<Zcalandar>(&shell::Startfrm::mRMenu);
    ASSERT_NE(planner, nullptr);
    QWidget& window = *windows.windowOf(*planner);
    const std::string yearFile = menu_planner::YearMenuFileName(today.year);
    const std::vector<std::string> names{yearFile, "Menu1.Fil", "Menu2.Fil", "Menu3.Fil", "SWR2.BMP"};
    std::vector<std::string> before;
    // Each file's bytes are kept before the panel opens, to compare once the act is done.
    for (const std::string& name : names) before.push_back(fileBytes(name));

    row.open(*planner, window);
    // The panel that owns the window after opening; it must be the same one after the act.
    const ui::Control* owner = planner->owningPanel();
    ASSERT_NE(owner, nullptr) << "a panel owns the window";
    const QWidget* ownerWidget = window.findChild<QWidget*>(QString::fromStdString(owner->name()));
    // The view's and the preview's texts are kept only if they are up, and are empty otherwise.
    const std::string view = planner->printView().isOpen() ? ViewTexts(*planner) : "";
    const std::string pages = planner->preview().isOpen() ? app_testing::PageTexts(planner->preview().document()) : "";
    row.act(*this, *planner, window);

    ASSERT_TRUE(planner->isLoaded());
    EXPECT_EQ(planner->MonthView1->Value(), today) << "the day stays the one the panel was opened on";
    EXPECT_EQ(planner->state().LoadedDate, today);
    EXPECT_EQ(planner->Text1[0]->Text(), "Pancakes");
    // Boxes 2 and 16 are the ones the Edit Lists rows click into and type at.
    for (const int box : {2, 16}) EXPECT_EQ(planner->Text1[static_cast<std::size_t>(box)]->Text(), "") << box;
    EXPECT_FALSE(planner->state().EntriesChanged);
    // The pick lists beside the boxes must not have been brought up by a click or a key.
    for (const char* list : {"Combo1", "Combo3"}) EXPECT_FALSE(window.findChild<QWidget*>(list)->isVisible()) << list;
    if (planner->printView().isOpen()) {
        EXPECT_EQ(ViewTexts(*planner), view) << "the view shows the day it was opened on";
    }
    if (planner->preview().isOpen()) {
        EXPECT_EQ(app_testing::PageTexts(planner->preview().document()), pages) << "what will print";
    }
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(fileBytes(names[i]), before[i]) << names[i];
    EXPECT_EQ(planner->owningPanel(), owner) << "the panel is still up";
    // The keyboard must be on a control within the owning panel's widget and in sight.
    EXPECT_EQ(app_testing::KeyboardOutOfSight(window, ownerWidget).toStdString(), "");
}

// Each row runs in both display modes; the bool selects the smaller one.
INSTANTIATE_TEST_SUITE_P(EachPanel, MenuPlannerPanelsOnScreen,
                         ::testing::Combine(::testing::ValuesIn(Rows), ::testing::Bool()),
                         app_testing::RowInDisplayMode);

}  // namespace
