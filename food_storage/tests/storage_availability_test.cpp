// What the food storage window offers in its menus and on its side toolbar
// in each view and under each of its panels, and that all of it comes back
// once the panel closes: a panel over the table holds back every command
// that would change, keep, copy, print or reload the table it hides.
#include <functional>
#include <string>

#include "food_storage/tests/storage_fixture.h"
#include "shell/tests/offered_commands.h"

namespace food_storage {
namespace {

struct ViewCase {
    const char* name;
    std::function<void(platform::Runtime&, Form24&)> open;
    const char* offered;  // the menu items enabled, then the side buttons enabled
    std::function<void(platform::Runtime&, Form24&)> close;
};

void PrintTo(const ViewCase& c, std::ostream* out) { *out << c.name; }

std::string Offered(const Form24& w) {
    return shell::testing::Offered(
        {w.mO, w.mOGB, w.mOGF, w.mOCol, w.mOAA, w.mOClr, w.mOID, w.mOCop, w.mOCopy, w.mOPrt, w.mOS, w.mR, w.mU},
        *w.Toolbar2);
}

constexpr const char* Everything = "mO mOGB mOGF mOCol mOAA mOClr mOID mOCop mOCopy mOPrt mOS mR mU | 1 2 3 4 5 6 7 8";

class StorageAvailabilityTest : public testing::StorageFixture, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(StorageAvailabilityTest, APanelHoldsBackWhatWouldActOnTheTableAndGivesItBackWhenItCloses) {
    Form24& w = open(StorageKind::Basic);
    ASSERT_EQ(Offered(w), Everything);

    GetParam().open(runtime(), w);
    EXPECT_EQ(Offered(w), GetParam().offered);

    GetParam().close(runtime(), w);
    ASSERT_TRUE(w.isLoaded());
    EXPECT_EQ(Offered(w), Everything);
}

const auto Esc = [](platform::Runtime& r, Form24& w) {
    if (!r.userKeyDown(w, ui::keys::Escape, 0)) r.userKeyPress(w, ui::keys::Escape);
};

// clang-format off
INSTANTIATE_TEST_SUITE_P(EachViewAndPanel, StorageAvailabilityTest, ::testing::Values(
    // A category's rows are for review only: its side buttons follow the menu items.
    ViewCase{"CategoryView", [](auto& r, Form24& w) { r.userClick(*w.Command3D1[1]); },
             "mO mOGB mOGF mOCol mOCop mOCopy mR mU | 1 2 3 5 7 8",
             [](auto& r, Form24& w) { r.userClick(*w.Command3D1[0]); }},
    ViewCase{"Rollup", [](auto& r, Form24& w) { r.userMenu(*w.mR); }, "mO mOGB mOGF mOCol mR | 1 2 3 7 8", Esc},
    ViewCase{"PrintPreview", [](auto& r, Form24& w) { r.userClick(*w.Command1); }, "|", Esc}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace food_storage
