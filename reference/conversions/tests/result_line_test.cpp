// Where the single entry's result box stands between its two units and the
// Exit button.
#include <gtest/gtest.h>

#include "reference/conversions/result_line.h"

namespace conversions {
namespace {

TEST(ResultLineTest, TheBoxKeepsClearOfBothUnitsAndTheUnitOfTheExitButton) {
    constexpr int Exit = 8530;
    constexpr int Gap = 70;
    const struct {
        const char* line;
        int fromRight;
        int unitWidth;
        ResultLinePlace place;
    } cases[] = {
        // Short units: where the design puts it, free to widen up to the unit's room.
        {"Cups = [16] Tablespoons", 3300, 1100, {4815, 1400, 2475}},
        // A long from-unit pushes the box right.
        {"lb(s). Walnuts (In Shells) = [1.5] Shelled Cups", 5580, 1125, {5650, 1400, 1615}},
        // A long to-unit pulls it back left, short of the from-unit.
        {"Bread Slice = [.25] Cup(s) Fine Dry Bread Crumbs", 4155, 2625, {4365, 1400, 1400}},
        {"Bread Slices = [2] Cup(s) Fine Dry Bread Crumbs", 4330, 2625, {4400, 1365, 1365}},
        // Both long: the box narrows between them.
        {"Tablespoon(s) Cornstarch = [2] Tablespoon(s) Flour", 5280, 1800, {5350, 1240, 1240}},
        // Never so narrow that its number could not be read.
        {"no room at all", 8000, 3000, {8070, 700, 700}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const ResultLinePlace place = PlaceResultLine({.fromRight = c.fromRight,
                                                       .boxLeft = DesignedBoxLeft,
                                                       .boxWidth = DesignedBoxWidth,
                                                       .unitWidth = c.unitWidth,
                                                       .limit = Exit,
                                                       .gap = Gap});
        EXPECT_EQ(place.boxLeft, c.place.boxLeft);
        EXPECT_EQ(place.boxWidth, c.place.boxWidth);
        EXPECT_EQ(place.widest, c.place.widest);
        if (c.place.boxWidth > DesignedBoxWidth / 2) {
            EXPECT_GE(place.boxLeft, c.fromRight + Gap);
            EXPECT_LE(place.boxLeft + place.widest + Gap + c.unitWidth + Gap, Exit);
        }
    }
}

}  // namespace
}  // namespace conversions
