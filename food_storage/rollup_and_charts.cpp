// The basic kind's rollup of how much of each category's need is on hand,
// its bar chart, and the chart of a category view.
#include <algorithm>
#include <cmath>

#include "food_storage/rollup_values.h"
#include "food_storage/storage_categories.h"
#include "food_storage/storage_window.h"
#include "food_storage/store/storage_amounts.h"

namespace food_storage {

namespace {

// Rounds to the nearest whole number, halves away from zero, before the cast, so 0.16 of a grid
// 5003 wide (800.48) gives 800 rather than a truncated value.
int Twips(double value) { return static_cast<int>(std::lround(value)); }

// The category chart's height and top, as parts of the main panel's height.
struct ChartPlace {
    double height;
    double top;
};
// Indexed by ChartCategory minus one, so these seven places serve categories 1 to 7. For example,
// category 4 takes {0.6, 0.2}: on a main panel 6000 high the chart's top is 1200 and its height at
// most 3600.
constexpr ChartPlace ChartPlaces[] = {{0.275, 0.526}, {0.35, 0.428}, {0.275, 0.525}, {0.6, 0.2},
                                      {0.5, 0.3},     {0.215, 0.59}, {0.6, 0.2}};

}  // namespace

// A toggle: a second call closes the rollup through Command3_Click. On opening, the rollup first
// switches to the All view, which may ask to save. It then takes the typed number in family, so
// the caption and the summed totals use the same number.
void Form24::mR_Click() {
    if (state_.RollupShown) {
        Command3_Click();
        return;
    }
    if (!state_.allView()) Command3D1_Click(0);
    ApplyNumberInFamily();
    ShowRollupGrid();
    // Tab stops go off under the rollup so the keyboard stays in its panel; Command3_Click turns
    // them back on.
    setRollupTabStops(false);
    Panel3D2->setCaption("Percent of Basic Food Storage You Have For " + state_.document.numberInFamily);
    Panel3D2->setVisible(true);
    state_.RollupShown = true;
    // RollupShown is set before applyAvailability, so the commands that wait while the rollup
    // shows are worked out from the new state.
    applyAvailability();
    Command3->SetFocus();
}

void Form24::Command3_Click() {
    Panel3D2->setVisible(false);
    state_.RollupShown = false;
    applyAvailability();
    setRollupTabStops(true);
    focusExit();
}

void Form24::setRollupTabStops(bool on) {
    for (ui::Control* control : Command3D1) control->setTabStop(on);
    for (ui::Control* control :
         std::initializer_list<ui::Control*>{Command1, Command2, Command4, Command5, Command6, Text1, Text2, Grid1})
        control->setTabStop(on);
}

// The caption names the orientation the next click switches to, not the current one.
void Form24::Command7_Click() {
    const bool horizontal = !state_.RollupHorizontal;
    state_.RollupHorizontal = horizontal;
    Command7->setCaption(horizontal ? "&Vertical" : "Hori&zontal");
    chart2_->setHorizontal(horizontal);
}

void Form24::ShowRollupGrid() {
    // Each of the four columns gets 16% of the storage grid's width; a grid 10000 wide gives
    // columns 1600 wide.
    const int width = Twips(Grid1->Width() * 0.16);
    Grid2->setCols(4);
    // Resetting to the heading row alone keeps a reopened rollup from stacking its lines under the
    // old ones, since AddRow appends.
    Grid2->setRows(1);
    static constexpr const char* headings[] = {"Item", "Need", "On Hand", "% of Need"};
    static constexpr ui::CellAlignment alignments[] = {ui::CellAlignment::Left, ui::CellAlignment::Center,
                                                       ui::CellAlignment::Center, ui::CellAlignment::Right};
    for (int c = 0; c < 4; ++c) {
        Grid2->setColWidth(c, width);
        Grid2->setTextMatrix(0, c, headings[c]);
        Grid2->setHeaderAlignment(c, ui::CellAlignment::Center);
        Grid2->setColAlignment(c, alignments[c]);
    }
    // Each rollup row adds one grid line and one bar labelled with the same item, so the chart and
    // the grid list the same items in the same order.
    std::vector<ChartBar> bars;
    for (int row : RollupRows) {
        const RollupLine line = RollupLineOf(state_.document.table, row);
        Grid2->AddRow({line.item, line.need, line.onHand, line.percent});
        bars.push_back({line.percentValue, line.item});
    }
    chart2_->Draw(bars, 100);
    chart2_->panel().setVisible(true);
}

void Form24::ShowCategoryChart() {
    // The eighth category (the basic kind's "&Misc.") has no need to chart.
    if (!Command3D1[8]->Enabled()) return;
    // Only categories 1 to 7 have a place; any other value leaves the chart where it was.
    if (state_.ChartCategory >= 1 && state_.ChartCategory <= 7) {
        const ChartPlace place = ChartPlaces[state_.ChartCategory - 1];
        BarChart& chart = *chart1_;
        const int top = Twips(Panel3D1->Height() * place.top);
        // Within the grid's area, so the boxes below stay in view.
        const int room = Panel3D4->Top() + Panel3D4->Height() - top;
        chart.panel().setTop(top);
        // The panel's share is capped by the room left, but std::max comes last, so 600 wins even
        // when less room is left. On a panel 4000 high with place height 0.6, the share is 2400:
        // with 1500 of room the height is 1500, and with 300 it is 600.
        chart.panel().setHeight(std::max(std::min(Twips(Panel3D1->Height() * place.height), room), 600));
    }
    const StorageTable& table = state_.document.table;
    const int first = state_.CategoryFirstRow;
    // Need and on hand come from the first row of the category's range only, each taken as its
    // parsed value.
    const double need = ReadKitchenAmount(table.Cell(first, TotalNeededColumn)).value;
    const double onHand = ReadKitchenAmount(table.Cell(first, OnHandColumn)).value;
    const CategoryChartValues values = CategoryChartOf(need, onHand);
    chart1_->Draw({{values.onHand, values.onHandLabel}, {values.stillNeeded, values.needLabel}}, 0);
}

}  // namespace food_storage
