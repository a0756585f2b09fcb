// The keyboard reaches only what the user sees: with a panel laid over part
// of a window, Tab, Shift+Tab and the access keys pass over the controls it
// covers whole and reach those that show in part (where what is typed
// shows), in every window and with each of its panels, on the offscreen
// screen; a screen reader hears of one focus only.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <functional>
#include <ostream>

#include "app/tests/every_screen.h"
#include "app/tests/keyboard_in_sight.h"
#include "platform/tests/qt/reported_focus.h"
#include "recipes/recipe_window.h"
#include "shell/startfrm.h"
#include "shopping/shoplist.h"

namespace {

using app_testing::ScreenCase;
using shopping::Shoplist;

using KeyboardInSight = app_testing::ProgramWithSamples;

bool IsWithin(const ui::Control& control, const ui::Control& container) {
    for (const ui::Control* up = control.container(); up; up = up->container())
        if (up == &container) return true;
    return false;
}

std::string NameOf(const ui::Control* control) {
    if (!control) return "nothing";
    return control->index() < 0 ? control->name() : control->name() + "(" + std::to_string(control->index()) + ")";
}

// --- every window with each of its panels open

class EachPanel : public KeyboardInSight, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(EachPanel, TabAndTheAccessKeysPassOverWhatThePanelCovers) {
    ui::Form* form = GetParam().open(*this);
    ASSERT_NE(form, nullptr) << "the panel did not open";
    settle();
    QWidget& window = windowOf(*form);
    const QWidget* panel = GetParam().panel ? window.findChild<QWidget*>(GetParam().panel) : nullptr;
    ASSERT_TRUE(!GetParam().panel || (panel && panel->isVisible())) << GetParam().panel;
    EXPECT_EQ(app_testing::TabStopsOutOfSight(window).join(", ").toStdString(), "");
    ASSERT_TRUE(form->isLoaded());
    EXPECT_EQ(app_testing::CoveredAccessKeysThatAct(runtime, *form, window).join(", ").toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, EachPanel, ::testing::ValuesIn(app_testing::EveryPanel()),
                         [](const auto& info) { return std::string(info.param.name); });

// --- every window with no panel open

class EachWindow : public KeyboardInSight, public ::testing::WithParamInterface<ScreenCase> {};

// Put off the window's top or left edge by its design, never to be seen.
bool OffTheWindow(const ui::Control& control) {
    return !control.container() && (control.Left() + control.Width() <= 0 || control.Top() + control.Height() <= 0);
}

// Nothing lies over the window's own controls: each shows and Tab stops at
// each that takes the focus, as the window designs it.
TEST_P(EachWindow, KeepsEveryControlInReachWhileNoPanelIsOpen) {
    ui::Form* form = GetParam().open(*this);
    ASSERT_NE(form, nullptr);
    settle();
    QWidget& window = windowOf(*form);
    std::vector<std::string> outOfReach;
    for (const auto& control : form->controls()) {
        QWidget* widget = window.findChild<QWidget*>(QString::fromStdString(NameOf(control.get())));
        if (!widget || !control->effectivelyVisible() || OffTheWindow(*control)) continue;
        const bool tabStop = control->canHoldFocus() && control->TabStop();
        if (!widget->isVisibleTo(&window) || (tabStop && !(widget->focusPolicy() & Qt::TabFocus)))
            outOfReach.push_back(NameOf(control.get()));
    }
    EXPECT_EQ(::testing::PrintToString(outOfReach), "{}");
}

// As the window opens the keyboard sits on a control the user sees, and
// Tab and Shift+Tab round the window keep it on one.
TEST_P(EachWindow, TheKeyboardSitsOnAControlInSight) {
    ui::Form* form = GetParam().open(*this);
    ASSERT_NE(form, nullptr);
    QWidget& window = windowOf(*form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    settle();
    EXPECT_EQ(app_testing::TabStopsOutOfSight(window).join(", ").toStdString(), "");
}

// A screen reader hears of one focus only: the control that holds the
// keyboard (and its current cell or entry), as the window opens and at
// each stop of Tab round it; no hidden calendar day, closed list's entry or
// grid cell elsewhere says it has the focus.
TEST_P(EachWindow, ReportsOnlyTheControlThatHoldsTheKeyboardFocused) {
    ui::Form* form = GetParam().open(*this);
    ASSERT_NE(form, nullptr);
    QWidget& window = windowOf(*form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    settle();
    const app_testing::ModalWindowsClosed notices(&window);
    QStringList wrong = platform::qt::testing::FocusedWithoutTheKeyboard(window);
    QWidget* start = QApplication::focusWidget();
    for (int stop = 0; start && stop < 60; ++stop) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
        QWidget* now = QApplication::focusWidget();
        if (!now || now->window() != &window) break;
        for (const QString& part : platform::qt::testing::FocusedWithoutTheKeyboard(window))
            if (!wrong.contains(part)) wrong << part + " (at " + now->objectName() + ")";
        if (now == start) break;
    }
    EXPECT_EQ(wrong.join(", ").toStdString(), "");
}

// A screen reader names each control the keyboard reaches: by its own name,
// its caption, the label beside it or its tooltip.
TEST_P(EachWindow, NamesEveryControlTheKeyboardReaches) {
    ui::Form* form = GetParam().open(*this);
    ASSERT_NE(form, nullptr);
    settle();
    QWidget& window = windowOf(*form);
    std::vector<std::string> unnamed;
    for (const auto& control : form->controls()) {
        QWidget* widget = window.findChild<QWidget*>(QString::fromStdString(NameOf(control.get())));
        if (!widget || !widget->isVisibleTo(&window) || !(widget->focusPolicy() & Qt::TabFocus)) continue;
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget);
        if (!reader || reader->text(QAccessible::Name).trimmed().isEmpty()) unnamed.push_back(NameOf(control.get()));
    }
    EXPECT_EQ(::testing::PrintToString(unnamed), "{}");
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, EachWindow, ::testing::ValuesIn(app_testing::EveryWindow()),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Tab round a panel

struct RoundCase {
    const char* name;
    std::function<ui::Form*(KeyboardInSight&)> open;
    std::function<ui::Control*(ui::Form&)> panel;
};

void PrintTo(const RoundCase& roundCase, std::ostream* out) { *out << roundCase.name; }

class TabRound : public KeyboardInSight, public ::testing::WithParamInterface<RoundCase> {};

// From the control the panel opens with, Tab goes round the panel's own
// controls and back: never to a control under it (the recipe's Delete,
// where Space would ask to delete the recipe; the list's Save and Clear Grid).
TEST_P(TabRound, GoesRoundThePanelsOwnControlsOnly) {
    ui::Form* form = GetParam().open(*this);
    ASSERT_NE(form, nullptr);
    settle();
    ui::Control& panel = *GetParam().panel(*form);
    ui::Control* first = runtime.focusedControl();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(IsWithin(*first, panel)) << NameOf(first);
    std::vector<std::string> outside;
    int stops = 0;
    do {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
        const ui::Control* at = runtime.focusedControl();
        if (!at || !IsWithin(*at, panel)) outside.push_back(NameOf(at));
    } while (runtime.focusedControl() != first && ++stops < 200);
    EXPECT_EQ(runtime.focusedControl(), first) << "round the panel and back";
    EXPECT_EQ(::testing::PrintToString(outside), "{}");
}

// clang-format off
const RoundCase Rounds[] = {
    {"RecipePrintPreview",
     [](auto& t) -> ui::Form* {
         recipes::Form5* recipe = t.recipeOnScreen();
         if (recipe) QTest::mouseClick(t.windowOf(*recipe).template findChild<QWidget*>("Command7"), Qt::LeftButton);
         return recipe;
     },
     [](ui::Form& form) -> ui::Control* { return static_cast<recipes::Form5&>(form).SSPanel80; }},
    {"QuickSelect",
     [](auto& t) -> ui::Form* {
         Shoplist* list = t.template open<Shoplist>(&shell::Startfrm::mRS);
         if (list) QTest::mouseClick(t.windowOf(*list).template findChild<QWidget*>("Command1(7)"), Qt::LeftButton);
         return list;
     },
     [](ui::Form& form) -> ui::Control* { return static_cast<Shoplist&>(form).quickSelect().SSPanel1; }},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Panels, TabRound, ::testing::ValuesIn(Rounds),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the recipe's print preview after printing

// Printing hands the focus back to the window, on the preview: Alt+C is the
// preview's Cancel, never the Create that shows at the preview's edge.
TEST_F(KeyboardInSight, AfterPrintingAltCIsThePreviewsCancel) {
    recipes::Form5* recipe = recipeOnScreen();
    ASSERT_NE(recipe, nullptr);
    QWidget& window = windowOf(*recipe);
    QTest::mouseClick(window.findChild<QWidget*>("Command7"), Qt::LeftButton);
    settle();
    ASSERT_TRUE(recipe->preview().isOpen());
    {
        const app_testing::ModalWindowsClosed printDialog;
        QTest::mouseClick(window.findChild<QWidget*>("SSCommand80(5)"), Qt::LeftButton);
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        settle();
    }
    ASSERT_NE(runtime.focusedControl(), nullptr);
    EXPECT_TRUE(IsWithin(*runtime.focusedControl(), *recipe->SSPanel80)) << NameOf(runtime.focusedControl());

    bool created = false;
    auto create = std::exchange(recipe->Command1->onClick, [&] { created = true; });
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : &window, Qt::Key_C, Qt::AltModifier);
    // A button pressed by its access key clicks a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !recipe->preview().isOpen(); }, 1000)) << "Alt+C is the preview's Cancel";
    recipe->Command1->onClick = std::move(create);
    EXPECT_FALSE(created) << "Alt+C ran Create under the preview";
}

// The program's focus on a control under a panel moves on, as Tab would, to
// the next one in sight.
TEST_F(KeyboardInSight, FocusGivenToACoveredControlMovesOnToTheNextInSight) {
    recipes::Form5* recipe = recipeOnScreen();
    ASSERT_NE(recipe, nullptr);
    runtime.userClick(*recipe->Command7);
    settle();
    ASSERT_TRUE(recipe->preview().isOpen());
    recipe->Command4->SetFocus();  // Delete, under the preview
    settle();
    ASSERT_NE(runtime.focusedControl(), nullptr);
    EXPECT_TRUE(IsWithin(*runtime.focusedControl(), *recipe->SSPanel80)) << NameOf(runtime.focusedControl());
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->objectName().toStdString(), NameOf(runtime.focusedControl()));
}

// --- the shopping list's item entry

// "Add to Item Grid" is enabled exactly while the item box holds an item,
// so Tab always stops at it when it shows enabled; Space there adds the item.
TEST_F(KeyboardInSight, AddToItemGridIsATabStopWheneverItShowsEnabled) {
    Shoplist* list = open<Shoplist>(&shell::Startfrm::mRS);
    ASSERT_NE(list, nullptr);
    QWidget& window = windowOf(*list);
    QWidget* itemBox = window.findChild<QWidget*>("Text1(0)");
    ui::CommandButton& add = *list->Command1[Shoplist::AddItemButton];
    QTest::mouseClick(itemBox, Qt::LeftButton);
    QTest::keyClicks(itemBox, "Eg");
    EXPECT_TRUE(add.Enabled());
    QTest::keyClick(itemBox, Qt::Key_Backspace);
    QTest::keyClick(itemBox, Qt::Key_Backspace);
    EXPECT_FALSE(add.Enabled()) << "nothing left to add";

    QTest::keyClicks(itemBox, "Eggs");
    ASSERT_TRUE(add.Enabled());
    std::vector<std::string> stops;
    for (int i = 0; i < 2; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
        stops.push_back(NameOf(runtime.focusedControl()));
    }
    EXPECT_EQ(::testing::PrintToString(stops), R"x({ "Combo1", "Command1(2)" })x");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    settle();
    EXPECT_EQ(list->Grid1->TextMatrix(1, 0), "  Eggs");
}

}  // namespace
