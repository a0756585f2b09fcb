// What the shopping list window offers in its menus and on its side toolbar
// while each of its panels is up, and that all of it comes back once the
// panel closes: a panel over the list holds back every command that would
// act on the list, replace it, or print or copy it.
#include <functional>
#include <string>
#include <vector>

#include "shell/tests/offered_commands.h"
#include "shopping/tests/shoplist_fixture.h"

namespace shopping {
namespace {

struct PanelCase {
    const char* name;
    std::function<void(platform::Runtime&, Shoplist&)> open;
    const char* offered;  // the menu items enabled, then the side buttons enabled
};

void PrintTo(const PanelCase& c, std::ostream* out) { *out << c.name; }

std::string Offered(const Shoplist& w) {
    return shell::testing::Offered({w.mO, w.mOCB, w.mON, w.mOP, w.mODeLst, w.mOBC, w.mOTC, w.mOC, w.mOSel, w.mOR,
                                    w.mODel, w.mOCl, w.mOS, w.mOW, w.mOPrt, w.mOCopy, w.mECopy},
                                   *w.Toolbar2);
}

constexpr const char* Everything =
    "mO mON mOP mODeLst mOBC mOTC mOC mOSel mOR mODel mOCl mOS mOW mOPrt mOCopy mECopy "
    "| 1 2 3 4 5 6 7 8 9 10 11";

class ShoplistAvailabilityTest : public testing::ShoplistFixture, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(ShoplistAvailabilityTest, APanelHoldsBackWhatWouldActOnTheListAndGivesItBackWhenItCloses) {
    Shoplist& w = open();
    addItem(w, "Eggs");
    addItem(w, "Bread");
    w.Grid1->userChoseCell(1, 0);  // a row chosen: it can be deleted
    runtime().userMenu(*w.mE);     // the Edit menu found an item to copy
    ASSERT_EQ(Offered(w), Everything);

    GetParam().open(runtime(), w);
    EXPECT_EQ(Offered(w), GetParam().offered);

    // Esc, the panels' own way out, as often as panels are up.
    for (int panels = 0; panels < 3 && (w.preview().isOpen() || w.state().OpenScreen != SelectScreen::None); ++panels)
        pressKey(w, ui::keys::Escape);
    // A select screen's exit took the row's deletion back, as a button's focus does.
    w.Grid1->userChoseCell(1, 0);
    runtime().userMenu(*w.mE);
    EXPECT_EQ(Offered(w), Everything);
    EXPECT_EQ(items(w), (std::vector<std::string>{"  Eggs", "  Bread"}));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(EachPanel, ShoplistAvailabilityTest, ::testing::Values(
    PanelCase{"QuickSelect", [](auto& r, Shoplist& w) { r.userMenu(*w.mOSel); }, "mO mOSel mOW | 8 10 11"},
    PanelCase{"RecipeSelect", [](auto& r, Shoplist& w) { r.userMenu(*w.mOR); }, "mO mOCB mOR mOW | 8 10 11"},
    PanelCase{"ListPreview", [](auto& r, Shoplist& w) { r.userClick(*w.Command1[Shoplist::PrintButton]); }, "|"},
    PanelCase{"WorksheetPreview", [](auto& r, Shoplist& w) { r.userMenu(*w.mOW); }, "|"},
    // The worksheet's preview opened from Quick Select: it owns the window over the screen.
    PanelCase{"WorksheetOverQuickSelect", [](auto& r, Shoplist& w) { r.userMenu(*w.mOSel); r.userMenu(*w.mOW); }, "|"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace shopping
