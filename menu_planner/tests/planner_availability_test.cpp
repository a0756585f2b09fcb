// What the menu planner offers in its menus and on its side toolbar while
// each of its panels is up, and that all of it comes back once the panel
// closes: a panel over the day holds back every command that would change,
// keep, copy or replace the day it hides, or open another panel over it.
#include <functional>
#include <string>

#include "menu_planner/tests/menu_planner_fixture.h"
#include "shell/tests/offered_commands.h"

namespace menu_planner {
namespace {

struct PanelCase {
    const char* name;
    std::function<void(platform::Runtime&, Zcalandar&)> open;
    const char* offered;  // the menu items enabled, then the side buttons enabled
};

void PrintTo(const PanelCase& c, std::ostream* out) { *out << c.name; }

std::string Offered(const Zcalandar& w) {
    return shell::testing::Offered(
        {w.mO, w.mOC, w.mOTC, w.mOV, w.mOClr, w.mOCopy, w.mOP, w.mOS, w.mOCal, w.mECopy, w.mU}, *w.Toolbar2);
}

constexpr const char* Everything = "mO mOC mOTC mOV mOClr mOCopy mOP mOS mOCal mECopy mU | 1 2 3 4 5 6 7 8 9";

class PlannerAvailabilityTest : public testing::MenuPlannerFixture, public ::testing::WithParamInterface<PanelCase> {
protected:
    // A day with a saved entry, so that every day command and view has something.
    Zcalandar& openOnASavedDay() {
        Zcalandar& w = open();
        type(box(w, 0), "Pancakes");
        runtime().userClick(*w.Command1);
        return w;
    }
    bool anyPanel(Zcalandar& w) {
        return w.state().OptionsOpen || w.state().EditListOpen != EditList::None || w.printView().isOpen() ||
               w.preview().isOpen();
    }
};

TEST_P(PlannerAvailabilityTest, APanelHoldsBackWhatWouldActOnTheDayAndGivesItBackWhenItCloses) {
    Zcalandar& w = openOnASavedDay();
    ASSERT_EQ(Offered(w), Everything);

    GetParam().open(runtime(), w);
    EXPECT_EQ(Offered(w), GetParam().offered);

    // Esc, the panels' own way out, as often as panels are up.
    for (int panels = 0; panels < 3 && anyPanel(w); ++panels) pressKey(w, ui::keys::Escape);
    ASSERT_TRUE(w.isLoaded());
    EXPECT_EQ(Offered(w), Everything);
    EXPECT_EQ(box(w, 0).Text(), "Pancakes");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(EachPanel, PlannerAvailabilityTest, ::testing::Values(
    PanelCase{"CalendarOptions", [](auto& r, Zcalandar& w) { r.userMenu(*w.mOCal); }, "| 7 8 9"},
    PanelCase{"EditLists", [](auto& r, Zcalandar& w) { r.userClick(*w.Command4); }, "mO mOC mOTC | 1 2 8 9"},
    PanelCase{"PrintView", [](auto& r, Zcalandar& w) { r.userClick(*w.Command7); }, "mO mOC mOTC mOP | 1 2 6 8 9"},
    PanelCase{"DayView", [](auto& r, Zcalandar& w) {
        r.userClick(*w.Command7);
        r.userClick(*w.printView().Command5);
    }, "mO mOC mOTC mOP | 1 2 6 8 9"},
    PanelCase{"PrintPreview", [](auto& r, Zcalandar& w) {
        r.userClick(*w.Command7);
        r.userClick(*w.printView().Command6);
    }, "|"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// While the Print/View panel is open the menu's Print and the side button
// print its choice, as its own Print does.
TEST_F(PlannerAvailabilityTest, PrintWhileThePrintViewPanelIsOpenPrintsItsChoice) {
    Zcalandar& w = openOnASavedDay();
    for (const std::function<void()>& print : std::initializer_list<std::function<void()>>{
             [&] { runtime().userMenu(*w.mOP); }, [&] { w.Toolbar2->userPressed(6); }}) {
        runtime().userClick(*w.Command7);
        ASSERT_TRUE(w.printView().isOpen());
        print();
        EXPECT_TRUE(w.preview().isOpen());
        pressKey(w, ui::keys::Escape);
        pressKey(w, ui::keys::Escape);
        EXPECT_FALSE(w.printView().isOpen());
    }
}

}  // namespace
}  // namespace menu_planner
