// The category views of each kind, the rollup and the charts.
#include "food_storage/tests/storage_fixture.h"

namespace food_storage {
namespace {

using platform::answer::Cancel;
using platform::answer::No;
using platform::answer::Yes;

class StorageViewsTest : public testing::StorageFixture {};

TEST_F(StorageViewsTest, EachKindShowsItsCategoriesAndTheirRows) {
    // Each case names a kind, a category button's index and caption, the table row the category
    // starts at, and how many rows it holds; the grid shows these under one heading row, hence
    // rows + 1.
    const struct {
        StorageKind kind;
        int category;
        const char* caption;
        int firstRow;
        int rows;
    } cases[] = {
        {StorageKind::Basic, 4, "Sal&t", 34, 1},        {StorageKind::Basic, 7, "&Water", 54, 1},
        {StorageKind::Basic, 8, "&Misc.", 55, 6},       {StorageKind::Emergency, 2, "&Water", 11, 1},
        {StorageKind::Emergency, 3, "&Equip.", 12, 13}, {StorageKind::Additional, 6, "Othe&r", 55, 6},
        {StorageKind::Additional, 1, "&Meats", 1, 16},
    };
    for (const auto& c : cases) {
        Form24& w = open(c.kind);
        const auto index = static_cast<std::size_t>(c.category);
        EXPECT_EQ(w.Command3D1[index]->Caption(), c.caption);
        // Button 7 is visible unless the kind is Additional.
        EXPECT_EQ(w.Command3D1[7]->Visible(), c.kind != StorageKind::Additional);
        runtime().userClick(*w.Command3D1[index]);
        EXPECT_EQ(w.Grid1->Rows(), c.rows + 1) << c.caption;
        EXPECT_EQ(w.state().CategoryFirstRow, c.firstRow) << c.caption;
        // The chosen category's button is disabled, while button 0 stays enabled to go back.
        EXPECT_FALSE(w.Command3D1[index]->Enabled());
        EXPECT_TRUE(w.Command3D1[0]->Enabled());
        // In a category view the save, print and both defaults buttons, the family box and the
        // clear menu item are all off.
        for (ui::Control* off :
             std::initializer_list<ui::Control*>{w.Command6, w.Command1, w.Command4, w.Command5, w.Text2})
            EXPECT_FALSE(off->Enabled()) << off->name();
        EXPECT_FALSE(w.mOClr->Enabled());
        // Nothing was changed, so Command2 closes the window without a question, and the next case
        // opens it afresh.
        runtime().userClick(*w.Command2);
        ASSERT_FALSE(w.isLoaded());
    }
}

TEST_F(StorageViewsTest, ACategoryViewIsForReviewOnly) {
    Form24& w = open();
    runtime().userClick(*w.Command3D1[1]);
    desktop.dialogs.expectMessage("Grid Entry");
    w.Grid1->userChoseCell(2, 0);
    EXPECT_EQ(desktop.dialogs.lastMessage().text,
              "These entries can only be entered or changed when All data is selected!");
    EXPECT_FALSE(w.state().InputArmed);
    // Button 0 brings back the full table of 60 rows under the heading, and the save button with
    // it.
    runtime().userClick(*w.Command3D1[0]);
    EXPECT_EQ(w.Grid1->Rows(), 61);
    EXPECT_TRUE(w.Command6->Enabled());
}

TEST_F(StorageViewsTest, SwitchingWithChangesAsksAndNoDropsThem) {
    Form24& w = open();
    enterCell(w, 2, 0, "Beans");
    // Cancel on the save question keeps category 0, with the unsaved Beans still in row 2.
    desktop.dialogs.expectMessage("Food Storage", Cancel);
    runtime().userClick(*w.Command3D1[1]);
    EXPECT_EQ(desktop.dialogs.lastMessage().text,
              "These button are for review only!\rSave changes made to Food Storage data before this action?");
    EXPECT_EQ(w.state().CurrentCategory, 0);
    EXPECT_EQ(w.Grid1->TextMatrix(2, 0), "Beans");

    // No drops the change: category 1 shows without the entered title, and the document is
    // unchanged.
    desktop.dialogs.expectMessage("Food Storage", No);
    runtime().userClick(*w.Command3D1[1]);
    EXPECT_EQ(w.state().CurrentCategory, 1);
    EXPECT_EQ(w.Grid1->TextMatrix(2, 0), "");
    EXPECT_FALSE(w.state().document.changed);
}

TEST_F(StorageViewsTest, SwitchingWithChangesAndYesSavesThem) {
    Form24& w = open();
    enterCell(w, 2, 0, "Beans");
    desktop.dialogs.expectMessage("Food Storage", Yes);
    runtime().userClick(*w.Command3D1[1]);
    EXPECT_EQ(w.state().CurrentCategory, 1);
    EXPECT_EQ(linesOf("EmerE1.Fil")[8], "\"Beans\"");
}

// The basic kind: Grains total row 1 needs 100 lbs for 4; its items hold 20 and 30.
class BasicRollupTest : public StorageViewsTest {
protected:
    Form24& grains() {
        Form24& w = open(StorageKind::Basic);
        // The save first marks the layout, so row 1 acts as the Grains total row.
        runtime().userClick(*w.Command6);
        enterCell(w, 1, 0, "Grains");
        enterCell(w, 2, 0, "Wheat");
        enterCell(w, 3, 0, "Rice");
        enterFamily(w, "4");
        enterCell(w, 1, 2, "25 lbs");
        // A click on the title column clears the guard left after an amount per person, so the
        // next booking is taken.
        w.Grid1->userChoseCell(1, 0);
        enterCell(w, 2, 6, "20");
        enterCell(w, 3, 6, "30");
        return w;
    }
};

TEST_F(BasicRollupTest, ItemBookingsAddUpOnTheTotalRow) {
    Form24& w = grains();
    EXPECT_EQ(w.Grid1->TextMatrix(1, 3), "100 lbs");
    // Adding 5 to Wheat's 20 gives 25, and the total row sums 25 and Rice's 30 to 55.
    enterCell(w, 2, 6, "5");
    EXPECT_EQ(w.Grid1->TextMatrix(2, 4), "25 lbs");
    EXPECT_EQ(w.Grid1->TextMatrix(3, 4), "30 lbs");
    EXPECT_EQ(w.Grid1->TextMatrix(1, 4), "55 lbs");
    // The item rows keep the total row's unit in the table too, so a save keeps it.
    EXPECT_EQ(w.table().Cell(3, 4), "30 lbs");
}

TEST_F(BasicRollupTest, TheRollupShowsEachCategorysShareOfItsNeed) {
    Form24& w = grains();
    enterCell(w, 2, 6, "5");
    runtime().userMenu(*w.mR);
    ASSERT_TRUE(w.Panel3D2->Visible());
    EXPECT_EQ(w.Panel3D2->Caption(), "Percent of Basic Food Storage You Have For 4");
    // Grid2 has a heading row and one row per category, 7 in all, the same count as the chart's
    // bars.
    ASSERT_EQ(w.Grid2->Rows(), 8);
    EXPECT_EQ(w.Grid2->TextMatrix(0, 3), "% of Need");
    EXPECT_EQ(w.Grid2->TextMatrix(1, 0), "Grains");
    EXPECT_EQ(w.Grid2->TextMatrix(1, 1), "100 lbs");
    EXPECT_EQ(w.Grid2->TextMatrix(1, 2), "55");
    // 55 on hand against a need of 100 lbs shows as 55%, padded on the left, and a category with
    // no need shows 0%.
    EXPECT_EQ(w.Grid2->TextMatrix(1, 3), "        55%");
    EXPECT_EQ(w.Grid2->TextMatrix(2, 1), "0");
    EXPECT_EQ(w.Grid2->TextMatrix(2, 3), "        0%");
    ASSERT_EQ(w.rollupChart().bars().size(), 7u);
    EXPECT_EQ(w.rollupChart().bars()[0].value, 55);
    EXPECT_EQ(w.rollupChart().bars()[0].label, "Grains");

    // Command7 turns the chart's direction, and its caption names the direction the next click
    // gives.
    runtime().userClick(*w.Command7);
    EXPECT_EQ(w.Command7->Caption(), "&Vertical");
    EXPECT_TRUE(w.rollupChart().horizontal());
    runtime().userClick(*w.Command7);
    EXPECT_EQ(w.Command7->Caption(), "Hori&zontal");

    runtime().userMenu(*w.mR);
    EXPECT_FALSE(w.Panel3D2->Visible());
}

// A number typed into the family box without Enter is the one the rollup
// works the need out with and names in its title.
TEST_F(BasicRollupTest, TheRollupTakesANumberInFamilyTypedWithoutEnter) {
    Form24& w = grains();
    typeInto(*w.Text2, "5");
    runtime().userMenu(*w.mR);
    ASSERT_TRUE(w.Panel3D2->Visible());
    EXPECT_EQ(w.Panel3D2->Caption(), "Percent of Basic Food Storage You Have For 5");
    // The typed 5 makes the need 25 × 5 = 125 lbs, so the 50 on hand are 40% of it; the main grid
    // and the document take 5 as well.
    EXPECT_EQ(w.Grid2->TextMatrix(1, 1), "125 lbs");
    EXPECT_EQ(w.Grid2->TextMatrix(1, 3), "        40%");
    EXPECT_EQ(w.Grid1->TextMatrix(1, 3), "125 lbs");
    EXPECT_EQ(w.state().document.numberInFamily, "5");
}

TEST_F(BasicRollupTest, TheGrainsViewChartsOnHandAgainstNeed) {
    Form24& w = grains();
    // Switching category with changes asks to save first, and Yes saves and then switches.
    desktop.dialogs.expectMessage("Food Storage", Yes);
    runtime().userClick(*w.Command3D1[1]);
    ASSERT_TRUE(w.categoryChart().panel().Visible());
    const auto& bars = w.categoryChart().bars();
    ASSERT_EQ(bars.size(), 2u);
    // On hand 50 of a need of 100 lbs splits the chart into two halves of 50.0%.
    EXPECT_EQ(bars[0].value, 50);
    EXPECT_EQ(bars[0].label, "On Hand (50.0%)");
    EXPECT_EQ(bars[1].value, 50);
    EXPECT_EQ(bars[1].label, "Need (50.0%)");
    // The chart panel's top sits at 52.6% of Panel3D1's height, rounded.
    EXPECT_EQ(w.categoryChart().panel().Top(), static_cast<int>(std::lround(w.Panel3D1->Height() * 0.526)));

    // Switching to category 8 hides the chart.
    runtime().userClick(*w.Command3D1[8]);
    EXPECT_FALSE(w.categoryChart().panel().Visible());
}

TEST_F(StorageViewsTest, OtherKindsShowNoCategoryChart) {
    // The Emergency kind's category 1 view shows no category chart.
    Form24& w = open();
    runtime().userClick(*w.Command3D1[1]);
    EXPECT_FALSE(w.categoryChart().panel().Visible());
}

}  // namespace
}  // namespace food_storage
