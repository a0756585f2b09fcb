// The menu planner as a person sees it: opened over the start window with
// three months on its calendar and a day's menu, on the offscreen screen.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <ostream>
#include <tuple>

#include "app/tests/backup_window_exits.h"
#include "app/tests/keyboard_in_sight.h"
#include "app/tests/message_boxes.h"
#include "app/tests/planner_panels.h"
#include "app/tests/program_on_screen.h"
#include "backup/backup1.h"
#include "menu_planner/day_text.h"
#include "menu_planner/menu_planner_window.h"
#include "menu_planner/store/year_menu_file.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_style.h"
#include "platform/qt/qt_window_system.h"
#include "platform/testing/file_size_limit.h"
#include "platform/testing/test_folder.h"
#include "platform/tests/qt/real_input.h"
#include "platform/tests/qt/shown_pixels.h"
#include "shell/application.h"
#include "shell/settings_files.h"
#include "shell/startfrm.h"

namespace {

class MenuPlannerOnScreen : public app_testing::ProgramOnScreen {
protected:
    MenuPlannerOnScreen() {
        std::filesystem::copy(std::filesystem::path(PANTRIVO_PICTURE_DIR) / "toolbar", folder / "toolbar");
        // Three months side by side, week numbers shown, today marked.
        std::string options(9 * 20, '\0');
        for (int value : {2, 0, 1, 1}) {
            std::string record{static_cast<char>(value), '\0'};
            record.resize(20, '\0');
            options += record;
        }
        basic::testing::WriteBytes(folder / "SWR2.BMP", options);
        basic::testing::WriteBytes(folder / "Menu1.Fil", "\"Oatmeal\"\r\n\"Pancakes\"\r\n\"Toast\"\r\n");
        menu_planner::RegisterMenuPlanner(app);
    }

    QLineEdit* box(menu_planner::Zcalandar& planner, int index) const {
        return windows.windowOf(planner)->findChild<QLineEdit*>(QStringLiteral("Text1(%1)").arg(index));
    }

    static std::vector<std::string> ItemsOf(const ui::ComboBox& list) {
        return {list.items().begin(), list.items().end()};
    }

    // The 15th of this month a year on, whose year file a folder stands in
    // for, chosen by the calendar's arrow and a click, as the user does; the
    // day chosen.
    basic::CalendarDate chooseADayThatCannotBeRead(menu_planner::Zcalandar& planner) {
        const basic::CalendarDate today = runtime.today();
        std::filesystem::create_directory(folder / menu_planner::YearMenuFileName(today.year + 1));
        auto* first = windows.windowOf(planner)->findChild<QCalendarWidget*>("month1");
        EXPECT_NE(first, nullptr);
        if (!first) return {};
        for (int month = 0; month < 12; ++month)
            QTest::mouseClick(first->findChild<QToolButton*>("qt_calendar_nextmonth"), Qt::LeftButton);
        QApplication::processEvents();
        auto* days = first->findChild<QTableView*>();
        QTest::mouseClick(days->viewport(), Qt::LeftButton, Qt::NoModifier, platform::qt::testing::DayCell(*days, 15));
        QApplication::processEvents();
        return {today.year + 1, today.month, 15};
    }
};

TEST_F(MenuPlannerOnScreen, ShowsThreeMonthsAndTheDaysMenu) {
    // Today's menu, saved before the window opens.
    const basic::CalendarDate today = runtime.today();
    menu_planner::DayMenuRecord day;
    day.entries[0] = "Pancakes";
    day.entries[1] = "Orange juice";
    day.entries[7] = "Tomato soup";
    day.entries[8] = "Cheese sandwich";
    day.entries[14] = "Roast chicken";
    day.entries[15] = "Mashed potatoes";
    day.entries[16] = "Green beans";
    ASSERT_TRUE(
        menu_planner::SaveDayMenu(basic::ProgramFolder(folder.path()), today.year, menu_planner::DayKey(today), day));

    app.Start();
    QWidget* start = windows.windowOf(app.window<shell::Startfrm>());
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(start));

    runtime.userMenu(*app.window<shell::Startfrm>().mRMenu);
    menu_planner::Zcalandar* planner = app.loadedWindow<menu_planner::Zcalandar>();
    ASSERT_NE(planner, nullptr);
    QWidget* window = windows.windowOf(*planner);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->windowTitle(), "Pantrivo - Menu Planner");
    EXPECT_EQ(planner->Text1[14]->Text(), "Roast chicken");

    int months = 0;
    for (auto* calendar : window->findChildren<QCalendarWidget*>())
        if (calendar->isVisible()) ++months;
    EXPECT_EQ(months, 3);
    int pictures = 0;
    for (auto* button : window->findChildren<QToolButton*>())
        if (!button->icon().isNull()) ++pictures;
    EXPECT_GE(pictures, 49 + 9) << "the toolbars' buttons show their pictures";

    // The breakfast list beside the first box.
    runtime.userFocused(*planner->Text1[2]);
    QApplication::processEvents();
    QDir().mkpath(PANTRIVO_SCREENSHOT_DIR);
    EXPECT_TRUE(windows.grab(*planner).save(QString(PANTRIVO_SCREENSHOT_DIR) + "/menu-planner-window.png"));

    auto shoot = [&](const char* name) {
        QApplication::processEvents();
        EXPECT_TRUE(windows.grab(*planner).save(QString(PANTRIVO_SCREENSHOT_DIR) + "/" + name)) << name;
    };
    runtime.userMenu(*planner->mOCal);
    ASSERT_TRUE(planner->SSPanel6->Visible());
    shoot("menu-planner-calendar-options.png");
    runtime.userClick(*planner->Command14);
    runtime.userClick(*planner->Command4);
    ASSERT_TRUE(planner->Panel3D3->Visible());
    shoot("menu-planner-edit-lists.png");
    runtime.userClick(*planner->Command11);

    // A week's range in the Print/View panel's grid.
    runtime.userClick(*planner->Command7);
    menu_planner::PrintViewPanel& view = planner->printView();
    ASSERT_TRUE(view.isOpen());
    runtime.userClick(*view.SSOption1[1]);
    view.Combo5->userEdited("6");
    runtime.userClick(*view.Command5);
    ASSERT_TRUE(view.Grid1->Visible());
    EXPECT_EQ(view.Grid1->Rows(), 8);
    shoot("menu-planner-range-view.png");
    // Every entry shows whole: each day's lines fit its row, and the meals
    // fit the grid's width with nothing to scroll sideways.
    auto* table = window->findChild<QTableView*>(QStringLiteral("Grid1"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->model()->index(0, 3).data().toString(), "Roast chicken\nMashed potatoes\nGreen beans");
    EXPECT_FALSE(table->horizontalScrollBar()->isVisible());
    QStyleOptionViewItem option;
    option.initFrom(table);
    option.widget = table;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        for (int col = 0; col < 4; ++col) {
            const QSize needs = table->itemDelegate()->sizeHint(option, table->model()->index(row, col));
            EXPECT_GE(table->rowHeight(row), needs.height()) << "row " << row << ", column " << col;
            EXPECT_GE(table->columnWidth(col), needs.width()) << "row " << row << ", column " << col;
        }
    }
    runtime.userClick(*view.Command6);
    ASSERT_TRUE(planner->preview().isOpen());
    shoot("menu-planner-print-preview.png");
}

// The keyboard reaches only what the user sees: with each of the planner's
// panels open, Tab and the access keys pass over what the panel covers.
class PlannerPanels : public MenuPlannerOnScreen, public ::testing::WithParamInterface<app_testing::PlannerPanel> {};

TEST_P(PlannerPanels, TabAndTheAccessKeysPassOverWhatThePanelCovers) {
    menu_planner::DayMenuRecord day;
    day.entries[0] = "Pancakes";
    const basic::CalendarDate today = runtime.today();
    ASSERT_TRUE(
        menu_planner::SaveDayMenu(basic::ProgramFolder(folder.path()), today.year, menu_planner::DayKey(today), day));
    app.Start();
    runtime.userMenu(*app.window<shell::Startfrm>().mRMenu);
    menu_planner::Zcalandar* planner = app.loadedWindow<menu_planner::Zcalandar>();
    ASSERT_NE(planner, nullptr);
    QWidget* window = windows.windowOf(*planner);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    GetParam().open(runtime, *planner);
    QApplication::processEvents();
    const QWidget* panel = window->findChild<QWidget*>(GetParam().panel);
    ASSERT_TRUE(panel && panel->isVisible()) << GetParam().panel;
    EXPECT_EQ(app_testing::TabStopsOutOfSight(*window).join(", ").toStdString(), "");
    ASSERT_TRUE(planner->isLoaded());
    EXPECT_EQ(app_testing::CoveredAccessKeysThatAct(runtime, *planner, *window).join(", ").toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(EachPanel, PlannerPanels, ::testing::ValuesIn(app_testing::PlannerPanels()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuPlannerOnScreen, TheMouseShowsOtherMonthsWithoutLeavingTheDayAndTheKeysChooseEachDayTheyReach) {
    auto* planner = openFromStartMenu<menu_planner::Zcalandar>(&shell::Startfrm::mRMenu);
    ASSERT_NE(planner, nullptr);
    QWidget* window = windows.windowOf(*planner);
    const basic::CalendarDate today = runtime.today();
    const QDate shownFirst(today.year, today.month, 1);
    auto* first = window->findChild<QCalendarWidget*>("month1");
    ASSERT_NE(first, nullptr);
    const std::string caption = planner->SSPanel4->Caption();
    EXPECT_EQ(caption, menu_planner::DateCaption(today));

    // The arrow buttons page the three months; the day planned stays.
    QTest::mouseClick(first->findChild<QToolButton*>("qt_calendar_nextmonth"), Qt::LeftButton);
    QTest::mouseClick(first->findChild<QToolButton*>("qt_calendar_nextmonth"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(QDate(first->yearShown(), first->monthShown(), 1), shownFirst.addMonths(2));
    EXPECT_EQ(planner->SSPanel4->Caption(), caption);
    EXPECT_EQ(planner->state().LoadedDate, today);

    // The keyboard's day paged along: a month on by PageDown, a week on by
    // Down, each chosen and loaded as the keys reach it; the keyboard stays.
    planner->MonthView1->SetFocus();
    QApplication::processEvents();
    ASSERT_EQ(runtime.focusedControl(), planner->MonthView1);
    const auto dayOf = [](QDate d) { return basic::CalendarDate{d.year(), d.month(), d.day()}; };
    const QDate paged = QDate(today.year, today.month, today.day).addMonths(3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    EXPECT_EQ(planner->state().LoadedDate, dayOf(paged));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QApplication::processEvents();
    const basic::CalendarDate chosen = dayOf(paged.addDays(7));
    EXPECT_EQ(planner->MonthView1->Value(), chosen);
    EXPECT_EQ(planner->state().LoadedDate, chosen);
    EXPECT_EQ(planner->SSPanel4->Caption(), menu_planner::DateCaption(chosen));
    EXPECT_EQ(runtime.focusedControl(), planner->MonthView1) << "the keys go on from the calendar";
    QDir().mkpath(PANTRIVO_SCREENSHOT_DIR);
    EXPECT_TRUE(windows.grab(*planner).save(QString(PANTRIVO_SCREENSHOT_DIR) + "/menu-planner-calendar-keyboard.png"));

    // A click on another day loads it and moves on to Print/View.
    auto* days = first->findChild<QTableView*>();
    QTest::mouseClick(days->viewport(), Qt::LeftButton, Qt::NoModifier, platform::qt::testing::DayCell(*days, 1));
    QApplication::processEvents();
    const basic::CalendarDate clicked{first->yearShown(), first->monthShown(), 1};
    EXPECT_EQ(planner->state().LoadedDate, clicked);
    EXPECT_EQ(planner->SSPanel4->Caption(), menu_planner::DateCaption(clicked));
    EXPECT_EQ(runtime.focusedControl(), planner->Command7) << "on to Print/View after a click";
}

TEST_F(MenuPlannerOnScreen, AltDownOpensTheMealPickListBesideTheBox) {
    auto* planner = openFromStartMenu<menu_planner::Zcalandar>(&shell::Startfrm::mRMenu);
    ASSERT_NE(planner, nullptr);
    QWidget* window = windows.windowOf(*planner);
    planner->Text1[2]->SetFocus();
    QApplication::processEvents();
    auto* list = window->findChild<QComboBox*>("Combo1");
    ASSERT_TRUE(list && list->isVisible());
    ASSERT_FALSE(list->view()->isVisible());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
    QApplication::processEvents();
    ASSERT_TRUE(list->view()->isVisible()) << "the breakfast list dropped down";
    EXPECT_TRUE(planner->Text1[2]->Text().empty()) << "no key reached the box";

    // A pick there fills the box and moves on, as a pick by the mouse does.
    const int toast = list->findText("Toast");
    ASSERT_GE(toast, 0);
    QAbstractItemView& entries = *list->view();
    QTest::mouseClick(entries.viewport(), Qt::LeftButton, Qt::NoModifier,
                      entries.visualRect(entries.model()->index(toast, 0)).center());
    QApplication::processEvents();
    EXPECT_EQ(planner->Text1[2]->Text(), "Toast");
    EXPECT_EQ(runtime.focusedControl(), planner->Text1[3]);
}

// A meal picked by mouse from the list beside a box fills the box and sends
// the keyboard on to the next box; the list closed with Escape leaves the
// keyboard in the box it serves, where typing shows.
TEST_F(MenuPlannerOnScreen, APickByMouseMovesTheKeyboardOnAndEscapeLeavesItInTheBox) {
    auto* planner = openFromStartMenu<menu_planner::Zcalandar>(&shell::Startfrm::mRMenu);
    ASSERT_NE(planner, nullptr);
    auto* list = windows.windowOf(*planner)->findChild<QComboBox*>("Combo1");
    ASSERT_NE(list, nullptr);
    QTest::mouseClick(box(*planner, 2), Qt::LeftButton);
    ASSERT_TRUE(platform::qt::testing::PickByMouse(*list, "Pancakes"));
    EXPECT_EQ(planner->Text1[2]->Text(), "Pancakes");
    EXPECT_EQ(runtime.focusedControl(), planner->Text1[3]);
    EXPECT_EQ(QApplication::focusWidget(), box(*planner, 3));

    platform::qt::testing::ClickDropDownButton(*list);
    ASSERT_TRUE(list->view()->isVisible()) << "the list beside box 3";
    QTest::keyClick(list->view(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(runtime.focusedControl(), planner->Text1[3]);
    ASSERT_EQ(QApplication::focusWidget(), box(*planner, 3));
    QTest::keyClicks(box(*planner, 3), "Eggs");
    EXPECT_EQ(planner->Text1[3]->Text(), "Eggs");
    QDir().mkpath(PANTRIVO_SCREENSHOT_DIR);
    EXPECT_TRUE(windows.grab(*planner).save(QString(PANTRIVO_SCREENSHOT_DIR) + "/menu-planner-after-pick.png"));
}

// A breakfast list with a zero tail: the message as the window opens, then
// an entry typed into Edit Lists and Enter, and Return (No) to keeping the
// file aside: the file keeps every byte, the pick list offers the entry.
TEST_F(MenuPlannerOnScreen, AnEntryAddedToADamagedListLeavesTheFileAsItWas) {
    const std::string damaged = std::string("\"Oatmeal\"\r\n\"Toast\"\r\n") + std::string(4096, '\0');
    basic::testing::WriteBytes(folder / "Menu1.Fil", damaged);
    app.Start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(windows.windowOf(app.window<shell::Startfrm>())));
    const app_testing::MessageBoxAnswers answers;  // each by Return
    const QStringList& shown = answers.texts();
    runtime.userMenu(*app.window<shell::Startfrm>().mRMenu);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("\"Menu1.Fil\" could not be read whole")) << shown[0].toStdString();
    menu_planner::Zcalandar* planner = app.loadedWindow<menu_planner::Zcalandar>();
    ASSERT_NE(planner, nullptr);
    QWidget* window = windows.windowOf(*planner);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    QTest::mouseClick(window->findChild<QWidget*>("Command4"), Qt::LeftButton);
    ASSERT_TRUE(planner->Panel3D3->Visible());
    QWidget* entry = window->findChild<QWidget*>("Text2");
    ASSERT_NE(entry, nullptr);
    QTest::mouseClick(entry, Qt::LeftButton);
    QTest::keyClicks(entry, "Waffles");
    QTest::keyClick(entry, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[1].contains("\"Menu1.Fil.damaged\"")) << shown[1].toStdString();
    EXPECT_EQ(basic::testing::ReadBytes(folder / "Menu1.Fil"), damaged);
    EXPECT_EQ(planner->Combo1->items(), (std::vector<std::string>{"Oatmeal", "Toast", "Waffles"}));
}

// Today's year file cut part way through a record: the message as the
// window opens; an entry typed and Save clicked, Return (No) to keeping the
// file aside leaves every byte; Alt+S and a click on Yes keep it aside and
// save the day into a whole file in its place.
TEST_F(MenuPlannerOnScreen, ADayIsNotSavedIntoACutYearFileUntilTheUserKeepsItAside) {
    const basic::CalendarDate today = runtime.today();
    const basic::ProgramFolder program(folder.path());
    menu_planner::DayMenuRecord day;
    day.entries[0] = "Pancakes";
    ASSERT_TRUE(menu_planner::SaveDayMenu(program, today.year, menu_planner::DayKey(today), day));
    const std::string name = menu_planner::YearMenuFileName(today.year);
    const std::string cut = basic::testing::ReadBytes(folder / name) + std::string(300, 'x');
    basic::testing::WriteBytes(folder / name, cut);

    app.Start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(windows.windowOf(app.window<shell::Startfrm>())));
    const app_testing::MessageBoxAnswers answers({QMessageBox::Ok, QMessageBox::NoButton, QMessageBox::Yes});
    const QStringList& shown = answers.texts();
    runtime.userMenu(*app.window<shell::Startfrm>().mRMenu);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(
        shown[0].startsWith(QString::fromStdString("\"" + name + "\" could not be read whole: it ends part way")))
        << shown[0].toStdString();
    menu_planner::Zcalandar* planner = app.loadedWindow<menu_planner::Zcalandar>();
    ASSERT_NE(planner, nullptr);
    QWidget* window = windows.windowOf(*planner);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(planner->Text1[0]->Text(), "Pancakes");

    QTest::mouseClick(box(*planner, 1), Qt::LeftButton);
    QTest::keyClicks(box(*planner, 1), "Juice");
    QTest::mouseClick(window->findChild<QWidget*>("Command1"), Qt::LeftButton);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[1].contains(QString::fromStdString("\"" + name + ".damaged\""))) << shown[1].toStdString();
    EXPECT_EQ(basic::testing::ReadBytes(folder / name), cut);
    QDir().mkpath(PANTRIVO_SCREENSHOT_DIR);
    EXPECT_TRUE(answers.pictures()[0].save(QString(PANTRIVO_SCREENSHOT_DIR) + "/menu-planner-damaged-year.png"));
    EXPECT_TRUE(
        answers.pictures()[1].save(QString(PANTRIVO_SCREENSHOT_DIR) + "/menu-planner-keep-damaged-year-aside.png"));

    // Back in the window, Save by its access key.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_S, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.size() == 3 && !planner->state().EntriesChanged; }));
    EXPECT_EQ(basic::testing::ReadBytes(folder / (name + ".damaged")), cut);
    EXPECT_EQ(menu_planner::CheckYearMenuFile(program, today.year), basic::FileRead::Read);
    EXPECT_EQ(menu_planner::ReadDayMenu(program, today.year, menu_planner::DayKey(today)).record.entries[1], "Juice");
}

// The day's Save on a full disk, by the mouse and by its access key: the
// message says why and asks for room, and the entries stay, still to be saved.
TEST_F(MenuPlannerOnScreen, ADaySavedOnAFullDiskSaysWhyAndKeepsTheEntries) {
    app.Start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(windows.windowOf(app.window<shell::Startfrm>())));
    runtime.userMenu(*app.window<shell::Startfrm>().mRMenu);
    menu_planner::Zcalandar* planner = app.loadedWindow<menu_planner::Zcalandar>();
    ASSERT_NE(planner, nullptr);
    QWidget* window = windows.windowOf(*planner);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::mouseClick(box(*planner, 1), Qt::LeftButton);
    QTest::keyClicks(box(*planner, 1), "Juice");
    const std::string name = menu_planner::YearMenuFileName(runtime.today().year);
    const std::function<void()> ways[] = {
        [&] { QTest::mouseClick(window->findChild<QWidget*>("Command1"), Qt::LeftButton); },
        [&] { QTest::keyClick(window, Qt::Key_S, Qt::AltModifier); },
    };
    for (const auto& way : ways) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        const app_testing::MessageBoxAnswers answers;
        {
            const basic::testing::FileSizeLimit full(0);
            way();
            // An access key reaches the button once the window's events run.
            static_cast<void>(QTest::qWaitFor([&] { return !answers.texts().isEmpty(); }, 2000));
        }
        ASSERT_EQ(answers.texts().size(), 1);
        EXPECT_TRUE(
            answers.texts()[0].contains("could not be saved: the disk is full.\nThe entries stay as they "
                                        "are, so that nothing is lost.\nMake room on the disk, then try again."))
            << answers.texts()[0].toStdString();
        EXPECT_FALSE(std::filesystem::exists(folder / name) && std::filesystem::file_size(folder / name) > 0);
        EXPECT_EQ(planner->Text1[1]->Text(), "Juice");
        EXPECT_TRUE(planner->state().EntriesChanged);
    }
}

// An entry box the user clicked into has its entry remembered in the meal's
// list when the user moves on to the next box; one reached by Tab has not.
TEST_F(MenuPlannerOnScreen, AnEntryClickedIntoIsRememberedAsTheUserMovesOn) {
    auto* planner = openFromStartMenu<menu_planner::Zcalandar>(&shell::Startfrm::mRMenu);
    ASSERT_NE(planner, nullptr);
    app_testing::MessageBoxAnswers answers;

    planner->Text1[0]->SetFocus();
    QTest::keyClicks(box(*planner, 0), "Eggs");
    QTest::keyClick(box(*planner, 0), Qt::Key_Tab);
    EXPECT_EQ(ItemsOf(*planner->Combo1), (std::vector<std::string>{"Oatmeal", "Pancakes", "Toast"}));

    QTest::mouseClick(box(*planner, 1), Qt::LeftButton);
    QTest::keyClicks(box(*planner, 1), "Waffles");
    QTest::keyClick(box(*planner, 1), Qt::Key_Tab);
    EXPECT_TRUE(box(*planner, 2)->hasFocus());
    EXPECT_EQ(ItemsOf(*planner->Combo1), (std::vector<std::string>{"Oatmeal", "Pancakes", "Toast", "Waffles"}));
    EXPECT_TRUE(answers.texts().isEmpty());
}

// Tab and the arrows type nothing: moving through the boxes leaves the day
// unchanged, so another day is chosen without a question.
TEST_F(MenuPlannerOnScreen, KeysThatTypeNothingLeaveTheDayUnchanged) {
    auto* planner = openFromStartMenu<menu_planner::Zcalandar>(&shell::Startfrm::mRMenu);
    ASSERT_NE(planner, nullptr);
    app_testing::MessageBoxAnswers answers;
    QTest::mouseClick(box(*planner, 0), Qt::LeftButton);
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_End, Qt::Key_F5, Qt::Key_Tab, Qt::Key_Tab})
        QTest::keyClick(QApplication::focusWidget(), key);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(box(*planner, 1)->hasFocus());
    EXPECT_FALSE(planner->state().EntriesChanged);

    auto* month = windows.windowOf(*planner)->findChild<QCalendarWidget*>();
    ASSERT_NE(month, nullptr);
    auto* days = month->findChild<QTableView*>();
    ASSERT_NE(days, nullptr);
    const int other = planner->MonthView1->Value().day == 20 ? 21 : 20;
    QTest::mouseClick(days->viewport(), Qt::LeftButton, Qt::NoModifier, platform::qt::testing::DayCell(*days, other));
    EXPECT_EQ(planner->MonthView1->Value().day, other);
    EXPECT_TRUE(answers.texts().isEmpty()) << "no save question";

    // A key that types marks the day changed.
    QTest::mouseClick(box(*planner, 3), Qt::LeftButton);
    QTest::keyClick(box(*planner, 3), Qt::Key_Backspace);
    EXPECT_TRUE(planner->state().EntriesChanged);
}

// A question before an action, closed with Esc or its close box without an
// answer: one of Yes and No (another day, the colours on leaving) stays up
// until the user answers it, one with Cancel (Print/View) cancels. Print/View
// answered No and closed again shows the unsaved entries still.
TEST_F(MenuPlannerOnScreen, AQuestionClosedUnansweredDropsNothing) {
    auto* planner = openFromStartMenu<menu_planner::Zcalandar>(&shell::Startfrm::mRMenu);
    ASSERT_NE(planner, nullptr);
    QWidget* window = windows.windowOf(*planner);
    const basic::CalendarDate today = runtime.today();
    QTest::mouseClick(box(*planner, 0), Qt::LeftButton);
    QTest::keyClicks(box(*planner, 0), "Eggs");

    using Answer = app_testing::MessageBoxAnswers::Answer;
    const app_testing::MessageBoxAnswers answers({
        Answer(QMessageBox::Yes, true),  // another day: tried closing, then Yes
        Answer(QMessageBox::No, true),   // Print/View: Esc cancels
        QMessageBox::No,                 // Print/View again: No
        QMessageBox::No,                 // Exit: the entries
        Answer(QMessageBox::No, true),   // Exit: the colours, tried closing, then No
    });
    auto* days = window->findChild<QCalendarWidget*>()->findChild<QTableView*>();
    ASSERT_NE(days, nullptr);
    const int other = today.day == 20 ? 21 : 20;
    QTest::mouseClick(days->viewport(), Qt::LeftButton, Qt::NoModifier, platform::qt::testing::DayCell(*days, other));
    ASSERT_EQ(answers.texts(), QStringList{"Save changes/entries before next action?"});
    EXPECT_FALSE(answers.closedUnanswered()[0]) << "Esc and the close box left the question up";
    EXPECT_EQ(planner->state().LoadedDate.day, other) << "then Yes went on to the day";
    EXPECT_EQ(menu_planner::ReadDayMenu(basic::ProgramFolder(folder.path()), today.year, menu_planner::DayKey(today))
                  .record.entries[0],
              "Eggs");

    QTest::mouseClick(box(*planner, 0), Qt::LeftButton);
    QTest::keyClicks(box(*planner, 0), "Soup");
    QWidget* printView = window->findChild<QWidget*>("Command7");
    QTest::mouseClick(printView, Qt::LeftButton);
    ASSERT_EQ(answers.texts().size(), 2);
    EXPECT_TRUE(answers.closedUnanswered()[1]) << "Esc is the question's Cancel";
    EXPECT_FALSE(planner->printView().isOpen());
    QTest::mouseClick(printView, Qt::LeftButton);
    ASSERT_TRUE(planner->printView().isOpen());
    QTest::mouseClick(window->findChild<QWidget*>("Command13"), Qt::LeftButton);
    EXPECT_EQ(box(*planner, 0)->text(), "Soup") << "the panel replaced nothing";
    EXPECT_TRUE(planner->state().EntriesChanged);

    planner->colors().ColorsChanged = true;
    QTest::mouseClick(window->findChild<QWidget*>("Command2"), Qt::LeftButton);
    ASSERT_EQ(answers.texts().size(), 5);
    EXPECT_EQ(answers.texts()[4], "Save changes made to Panel and or Text Color?");
    EXPECT_FALSE(answers.closedUnanswered()[4]);
    EXPECT_FALSE(planner->isLoaded()) << "No to both, and the window went";
}

// Backup and Restore after No to the entries' question, the backup window
// left without acting: the entries stay, and leaving asks about them again.
TEST_F(MenuPlannerOnScreen, TheBackupWindowLeftWithoutActingKeepsTheEntries) {
    backup::RegisterBackup(app);
    auto* planner = openFromStartMenu<menu_planner::Zcalandar>(&shell::Startfrm::mRMenu);
    ASSERT_NE(planner, nullptr);
    QWidget* window = windows.windowOf(*planner);
    QTest::mouseClick(box(*planner, 0), Qt::LeftButton);
    QTest::keyClicks(box(*planner, 0), "Toast");
    QTest::mouseClick(window->findChild<QWidget*>("Command1"), Qt::LeftButton);  // Save: there is a year to back up
    QTest::mouseClick(box(*planner, 1), Qt::LeftButton);
    QTest::keyClicks(box(*planner, 1), "Eggs");

    const app_testing::MessageBoxAnswers answers({QMessageBox::No, QMessageBox::No});
    const app_testing::BackupWindowExits leave(app, windows);
    for (ui::Menu* item : {planner->mUB, planner->mUR}) {
        runtime.userMenu(*planner->mU);
        runtime.userMenu(*item);
        EXPECT_EQ(box(*planner, 1)->text(), "Eggs") << item->Caption();
        EXPECT_TRUE(planner->state().EntriesChanged) << item->Caption();
    }
    EXPECT_EQ(leave.left(), 2);
    EXPECT_EQ(answers.texts(),
              QStringList({"Save changes/entries before next action?", "Save changes/entries before next action?"}));
}

// A day of a year whose file cannot be read, chosen by a click: after the
// message its boxes and their lists take nothing and Save stays off; back on
// the day shown before, chosen by the keys, nothing is asked and its saved
// entries keep every byte.
TEST_F(MenuPlannerOnScreen, ADayThatCannotBeReadTakesNoTypingAndTheDayBeforeKeepsItsEntries) {
    const basic::CalendarDate today = runtime.today();
    const basic::ProgramFolder data(folder.path());
    menu_planner::DayMenuRecord saved;
    saved.entries[0] = "Toast";
    ASSERT_TRUE(menu_planner::SaveDayMenu(data, today.year, menu_planner::DayKey(today), saved));
    const std::filesystem::path kept = folder / menu_planner::YearMenuFileName(today.year);
    const std::string bytes = basic::testing::ReadBytes(kept);
    auto* planner = openFromStartMenu<menu_planner::Zcalandar>(&shell::Startfrm::mRMenu);
    ASSERT_NE(planner, nullptr);
    QWidget* window = windows.windowOf(*planner);
    ASSERT_EQ(box(*planner, 0)->text(), "Toast");
    app_testing::MessageBoxAnswers answers;

    const basic::CalendarDate unread = chooseADayThatCannotBeRead(*planner);
    ASSERT_EQ(planner->MonthView1->Value(), unread);
    ASSERT_EQ(answers.texts().size(), 1);
    EXPECT_TRUE(answers.texts()[0].startsWith(QString("The menus of %1").arg(unread.year)));
    EXPECT_EQ(planner->SSPanel4->Caption(), menu_planner::DateCaption(unread));

    for (const char* off : {"Text1(0)", "Text1(20)", "Combo1", "Combo3", "Command1", "Command3"})
        EXPECT_FALSE(window->findChild<QWidget*>(off)->isEnabled()) << off;
    QTest::mouseClick(box(*planner, 0), Qt::LeftButton);
    QTest::keyClicks(box(*planner, 0), "Omelet");
    QTest::keyClick(box(*planner, 0), Qt::Key_Delete);
    EXPECT_FALSE(box(*planner, 0)->hasFocus());
    EXPECT_EQ(box(*planner, 0)->text(), "");
    EXPECT_FALSE(planner->state().EntriesChanged);
    EXPECT_FALSE(window->findChild<QWidget*>("Command1")->isEnabled()) << "Save stays off";

    // Back a year by the keys, through days of the year that cannot be read, on
    // to today's day: the keyboard stays in the calendar, and each day it reaches is chosen.
    // The offscreen desktop gives no window back its activation after a message, as a window manager does.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    planner->MonthView1->SetFocus();
    QApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    for (int month = 0; month < 12; ++month) QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
    for (int day = 15; day != today.day; day += today.day > 15 ? 1 : -1)
        QTest::keyClick(QApplication::focusWidget(), today.day > 15 ? Qt::Key_Right : Qt::Key_Left);
    QApplication::processEvents();
    ASSERT_EQ(planner->MonthView1->Value(), today);
    EXPECT_EQ(runtime.focusedControl(), planner->MonthView1);
    EXPECT_EQ(answers.texts().size(), 1) << "no save question";
    EXPECT_EQ(box(*planner, 0)->text(), "Toast");
    EXPECT_TRUE(box(*planner, 0)->isEnabled());
    EXPECT_EQ(basic::testing::ReadBytes(kept), bytes);
}

class MenuPlannerInEachDisplayMode : public MenuPlannerOnScreen, public ::testing::WithParamInterface<bool> {};

// The boxes of a day that cannot be read look disabled, as they are, in
// either display mode; those of a day read take the program's colours again.
TEST_P(MenuPlannerInEachDisplayMode, TheBoxesOfADayThatCannotBeReadLookDisabled) {
    const bool smaller = GetParam();
    if (smaller) {
        ASSERT_TRUE(chooseSmallerDisplay());
    }
    auto* planner = openFromStartMenu<menu_planner::Zcalandar>(&shell::Startfrm::mRMenu);
    ASSERT_NE(planner, nullptr);
    using platform::qt::testing::ColorShown;
    using platform::qt::testing::NameOf;
    QLineEdit* last = box(*planner, 20);
    const std::string entryBack = ColorShown(*last, last->rect().center());
    ASSERT_EQ(entryBack, NameOf(platform::qt::ToQColor(planner->Text1[20]->BackColor())));
    const app_testing::MessageBoxAnswers answers;
    chooseADayThatCannotBeRead(*planner);
    ASSERT_EQ(answers.texts().size(), 1);
    ASSERT_FALSE(last->isEnabled());

    const std::string disabled = NameOf(QApplication::palette().color(QPalette::Disabled, QPalette::Base));
    ASSERT_NE(disabled, entryBack);
    for (int index : {0, 6, 7, 14, 20}) {
        QLineEdit* shown = box(*planner, index);
        EXPECT_EQ(ColorShown(*shown, shown->rect().center()), disabled) << index;
    }
    QDir().mkpath(PANTRIVO_SCREENSHOT_DIR);
    EXPECT_TRUE(windows.grab(*planner).save(QString(PANTRIVO_SCREENSHOT_DIR) + "/disabled-day-boxes" +
                                            (smaller ? "-smaller.png" : ".png")));

    // Today again, by the calendar's other arrow: read, its boxes take typing and look it.
    auto* first = windows.windowOf(*planner)->findChild<QCalendarWidget*>("month1");
    for (int month = 0; month < 12; ++month)
        QTest::mouseClick(first->findChild<QToolButton*>("qt_calendar_prevmonth"), Qt::LeftButton);
    auto* days = first->findChild<QTableView*>();
    QTest::mouseClick(days->viewport(), Qt::LeftButton, Qt::NoModifier,
                      platform::qt::testing::DayCell(*days, runtime.today().day));
    QApplication::processEvents();
    ASSERT_TRUE(last->isEnabled());
    EXPECT_EQ(ColorShown(*last, last->rect().center()), entryBack);
}

// The Edit Lists panel's new entry, reached by the keys or by a click and
// typed with a double quote (Mom"s Waffles), or pasted: the box takes no double quote, as its lines
// cannot hold one, so what it shows is what Enter adds to the list and its file.
TEST_P(MenuPlannerInEachDisplayMode, TheNewEntryBoxTakesNoQuoteSoItKeepsWhatItShows) {
    if (GetParam()) {
        ASSERT_TRUE(chooseSmallerDisplay());
    }
    auto* planner = openFromStartMenu<menu_planner::Zcalandar>(&shell::Startfrm::mRMenu);
    ASSERT_NE(planner, nullptr);
    QWidget* window = windows.windowOf(*planner);
    QTest::mouseClick(window->findChild<QWidget*>("Command4"), Qt::LeftButton);  // Edit Lists, breakfast
    ASSERT_TRUE(planner->Panel3D3->Visible());
    auto* entry = window->findChild<QLineEdit*>("Text2");
    ASSERT_NE(entry, nullptr);
    const struct {
        const char* how;
        std::function<void()> type;
        const char* shown;
    } ways[] = {
        {"reached by Tab and typed",
         [&] {
             for (int press = 0; press < 20 && QApplication::focusWidget() != entry; ++press)
                 QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
             ASSERT_EQ(QApplication::focusWidget(), entry);
             QTest::keyClicks(entry, "Dad\"s Toast");
         },
         "Dads Toast"},
        {"clicked and typed",
         [&] {
             QTest::mouseClick(entry, Qt::LeftButton);
             QTest::keyClicks(entry, "Mom\"s Waffles");
         },
         "Moms Waffles"},
        {"pasted",
         [&] {
             QApplication::clipboard()->setText("\"Oat\" Bran");
             QTest::mouseClick(entry, Qt::LeftButton);
             QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
         },
         "Oat Bran"},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        way.type();
        QApplication::processEvents();
        EXPECT_EQ(entry->text().toStdString(), way.shown);
        QTest::keyClick(entry, Qt::Key_Return);
        QApplication::processEvents();
        const std::vector<std::string> items = ItemsOf(*planner->Combo1);
        EXPECT_NE(std::find(items.begin(), items.end(), way.shown), items.end());
        EXPECT_NE(basic::testing::ReadBytes(folder / "Menu1.Fil").find("\"" + std::string(way.shown) + "\"\r\n"),
                  std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(DisplayModes, MenuPlannerInEachDisplayMode, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Smaller" : "FullScreen"; });

// A quote typed into a box stays there and in the day's record as typed;
// only the meal list, whose lines cannot hold one, remembers the entry
// without it. On the Print/View panel the keyboard stays on the choice of
// days that is set, or on the command just used, by the mouse and by the
// keys: Space there never switches the range back.
TEST_F(MenuPlannerOnScreen, AQuoteIsKeptAsTypedAndTheViewsLeaveTheKeyboardOnTheChoiceMade) {
    auto* planner = openFromStartMenu<menu_planner::Zcalandar>(&shell::Startfrm::mRMenu);
    ASSERT_NE(planner, nullptr);
    QWidget* window = windows.windowOf(*planner);
    const app_testing::MessageBoxAnswers answers;
    QTest::mouseClick(box(*planner, 7), Qt::LeftButton);
    QTest::keyClicks(box(*planner, 7), "Soup \"hot\"");
    EXPECT_EQ(box(*planner, 7)->text(), "Soup \"hot\"");
    QTest::mouseClick(box(*planner, 8), Qt::LeftButton);
    EXPECT_EQ(basic::testing::ReadBytes(folder / "Menu2.Fil"), "\"Soup hot\"\r\n");
    QTest::mouseClick(window->findChild<QWidget*>("Command1"), Qt::LeftButton);
    const basic::CalendarDate today = runtime.today();
    const std::string year = basic::testing::ReadBytes(folder / menu_planner::YearMenuFileName(today.year));
    EXPECT_EQ(year.substr(std::size_t(menu_planner::DayKey(today) - 1) * 700 + 7 * 32, 32),
              "Soup \"hot\"" + std::string(22, ' '));
    EXPECT_EQ(box(*planner, 7)->text(), "Soup \"hot\"");

    menu_planner::PrintViewPanel& view = planner->printView();
    const auto clickOn = [window](const char* name) {
        QTest::mouseClick(window->findChild<QWidget*>(name), Qt::LeftButton);
        QApplication::processEvents();
    };
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QApplication::processEvents();
    };
    const struct {
        const char* how;
        std::function<void()> run;
        const char* keyboard;  // where it lands
        bool plusDays;         // "Current Date plus the next" set
    } steps[] = {
        {"Print/View clicked", [&] { clickOn("Command7"); }, "SSOption1(0)", false},
        {"the other choice and View clicked",
         [&] {
             clickOn("SSOption1(1)");
             clickOn("Command5");
         },
         "Command5", true},
        {"closed by Esc and opened again",
         [&] {
             press(Qt::Key_Escape);
             clickOn("Command7");
         },
         "SSOption1(1)", true},
        {"the arrows to the choice and Alt+V",
         [&] {
             press(Qt::Key_Up);
             press(Qt::Key_Down);
             press(Qt::Key_V, Qt::AltModifier);
         },
         "SSOption1(1)", true},
        {"the arrows while the view shows",
         [&] {
             press(Qt::Key_Up);
             press(Qt::Key_Down);
         },
         "SSOption1(1)", true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.how);
        step.run();
        const ui::Control* focused = runtime.focusedControl();
        ASSERT_NE(focused, nullptr);
        const std::string name =
            focused->index() < 0 ? focused->name() : focused->name() + "(" + std::to_string(focused->index()) + ")";
        EXPECT_EQ(name, step.keyboard);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), step.keyboard);
        press(Qt::Key_Space);
        EXPECT_EQ(view.SSOption1[1]->Value(), step.plusDays) << "Space left the range as it was";
        if (view.Grid1->Visible()) {
            EXPECT_EQ(view.Grid1->TextMatrix(1, 2), "Soup \"hot\"\r");
        }
    }
    EXPECT_EQ(view.Grid1->Rows(), 3) << "the day and the next";
    EXPECT_EQ(answers.texts().join(" | ").toStdString(), "");
}

// With no day named in the date caption, a click into a box locks the
// boxes with its message, once.
TEST_F(MenuPlannerOnScreen, AClickIntoABoxWithoutADayGivesTheLockMessage) {
    auto* planner = openFromStartMenu<menu_planner::Zcalandar>(&shell::Startfrm::mRMenu);
    ASSERT_NE(planner, nullptr);
    app_testing::MessageBoxAnswers answers;
    planner->SSPanel4->setCaption("");
    QTest::mouseClick(box(*planner, 5), Qt::LeftButton);
    EXPECT_EQ(answers.texts(), QStringList{"Please select a Day before entering data!"});
    EXPECT_FALSE(planner->Text1[5]->Enabled());
    EXPECT_FALSE(box(*planner, 5)->isEnabled());
    QTest::mouseClick(box(*planner, 6), Qt::LeftButton);
    EXPECT_EQ(answers.texts().size(), 1);
}

// A screen reader reads the day planned and the time under their names, as they show.
TEST_F(MenuPlannerOnScreen, TheDateCaptionAndTheClockReadAsTheyShow) {
    app.Start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(windows.windowOf(app.window<shell::Startfrm>())));
    runtime.userMenu(*app.window<shell::Startfrm>().mRMenu);
    menu_planner::Zcalandar* planner = app.loadedWindow<menu_planner::Zcalandar>();
    ASSERT_NE(planner, nullptr);
    QWidget* window = windows.windowOf(*planner);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QApplication::processEvents();
    const auto read = [window](const char* name) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(window->findChild<QWidget*>(name));
        QAccessibleTextInterface* text = reader->textInterface();
        return reader->text(QAccessible::Name) + " = " + (text ? text->text(0, text->characterCount()) : "(none)");
    };
    for (const auto& [name, panel, heard] : {std::tuple{"SSPanel4", planner->SSPanel4, "Day planned"},
                                             std::tuple{"SSPanel5", planner->SSPanel5, "Time"}}) {
        const QString shown = QString::fromStdString(panel->Caption()).trimmed();
        ASSERT_FALSE(shown.isEmpty()) << name;
        EXPECT_EQ(read(name), QString(heard) + " = " + shown);
    }
}

}  // namespace
