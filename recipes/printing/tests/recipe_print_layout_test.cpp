/*
 * Checks how LayoutRecipe places one recipe draft on the print document and how PrintedAmount
 * turns an amount box into printed text. The fixture fills a RecipeDraft, with Row writing one
 * ingredient row by its number from 1. Layout then runs LayoutRecipe with a layout code and an
 * amount format. Results are read back from the fixture's document through Find, Column, Texts and
 * Runs. Positions are given as fractions of the page width W() and in steps of kLine and
 * kTitleLine. TableTop derives the table's first line from the "Ingredients:" heading, so table
 * checks stay relative to it.
 */
#include "recipes/printing/recipe_print_layout.h"

#include <gtest/gtest.h>

#include "printing/tests/print_layout_fixture.h"

namespace printing {
namespace {

using Cells = std::vector<std::pair<double, std::string>>;

class RecipeLayoutTest : public testing::PrintLayoutTest {
protected:
    // The name carries trailing blanks and a record number, so tests can check that the title and
    // the printout leave both out.
    RecipeLayoutTest() {
        recipe.type = "Desserts";
        recipe.name = "Apple Crisp" + std::string(41, ' ') + "591";
        recipe.yieldUnit = "Serving(s)";
    }
    void Row(int n, std::string amount, std::string unit, std::string ingredient) {
        // Rows are numbered from 1 as on the recipe form, and n becomes a zero-based index. So n
        // must be at least 1 and within the draft's arrays.
        const auto i = static_cast<std::size_t>(n - 1);
        recipe.shownAmounts[i] = std::move(amount);
        recipe.units[i] = std::move(unit);
        recipe.ingredients[i] = std::move(ingredient);
    }
    void Layout(int code, int amountFormat = AmountsAsFractions) {
        // The fixed date string only reaches the footer's "Printed on" line.
        LayoutRecipe(doc, font, recipe, {code, amountFormat}, "03-07-2024");
    }
    // The top of the ingredient table: below "Ingredients:" and, on a full
    // page, a blank line.
    double TableTop(int code) const { return Find("Ingredients:").y + kLine * (IsFullPageLayout(code) ? 2 : 1); }

    // Tests may change this draft and call Layout again on it within one test. Each layout must
    // then replace the last.
    recipes::RecipeDraft recipe;
};

// Viewed fractions become decimals: "10 1/8" gives 10.125, "2 1/3" rounds to 2.33 and "1/16" to
// .06. Below one, the leading zero is dropped. In modify mode, stored decimals become fractions or
// whole numbers: 2.9 gives 3, and 0.05 gives an empty text.
TEST(AmountTextTest, ByEditorStateAndAmountFormat) {
    struct Case {
        const char* box;
        bool modifyMode;
        int format;
        const char* printed;
    };
    const Case cases[] = {
        // Kitchen fractions on view, printed as decimals.
        {"10 1/8", false, AmountsAsDecimals, "10.125"},
        {"2 1/3", false, AmountsAsDecimals, "2.33"},
        {"3/4", false, AmountsAsDecimals, ".75"},
        {"1 1/2", false, AmountsAsDecimals, "1.5"},
        {"1/8", false, AmountsAsDecimals, ".125"},
        {"2/3", false, AmountsAsDecimals, ".67"},
        {"1/16", false, AmountsAsDecimals, ".06"},
        {"7/8", false, AmountsAsDecimals, ".875"},
        {"2", false, AmountsAsDecimals, "2"},
        {"2 ", false, AmountsAsDecimals, "2"},
        {"", false, AmountsAsDecimals, ""},
        {"1 3/5", false, AmountsAsDecimals, "1 3/5"},  // no such kitchen fraction: kept
        // Stored decimals while modifying, printed as fractions.
        {"1.5", true, AmountsAsFractions, "1 1/2"},
        {"0.05", true, AmountsAsFractions, ""},
        {"2.9", true, AmountsAsFractions, "3"},
        {".333", true, AmountsAsFractions, "1/3"},
        // Each kind printed as it is.
        {"1.5", true, AmountsAsDecimals, "1.5"},
        {"1 1/2", false, AmountsAsFractions, "1 1/2"},
    };
    // The message carries the box, mode and format so that a failing case can be found among the
    // rest.
    for (const Case& c : cases)
        EXPECT_EQ(PrintedAmount(c.box, c.modifyMode, c.format), c.printed)
            << '"' << c.box << "\" modify " << c.modifyMode << " format " << c.format;
}

TEST_F(RecipeLayoutTest, TypeAndNameAreCentredAndTheRecordNumberNeverPrints) {
    // The blanks around the type are trimmed before centring, since its position is checked
    // against "Desserts" alone.
    recipe.type = "  Desserts ";
    Layout(FullPageTwoColumns);
    EXPECT_EQ(doc.Title(), "Apple Crisp") << "the name a printed file is offered";

    const ui::TextRun type = Find("Desserts");
    // Both title lines are centred on the middle of the page in the larger title font.
    EXPECT_EQ(type.x, CentredOn(W() / 2, "Desserts", 140));
    EXPECT_EQ(type.y, kLine);  // under the leading blank line
    EXPECT_EQ(type.font.size, 14);
    const ui::TextRun name = Find("Apple Crisp");
    EXPECT_EQ(name.x, CentredOn(W() / 2, "Apple Crisp", 140));
    EXPECT_EQ(name.y, kLine + 2 * kTitleLine);  // a blank line between them on a full page
    // Neither the record number trailing the name nor any part of the name's fill may reach a run
    // on the page.
    for (const ui::TextRun& run : doc.pages()[0].runs) EXPECT_EQ(run.text.find("591"), std::string::npos) << run.text;
}

TEST_F(RecipeLayoutTest, YieldCookingTimeAndOvenTemperatureShareTwoLines) {
    const std::string yieldLine = "Recipe Yields: 6 Serving(s)";
    const std::string cookingLine = "Cooking Time: 45 min.";
    const std::string ovenLine = "Oven Temperature: 350\xB0";
    struct Case {
        const char* yield;
        const char* cookingTime;
        const char* oven;
        int yieldLineAt, cookingLineAt, ovenLineAt;  // line below the name, -1 when not printed
        int ingredientsAt;
    };
    // The cooking time takes the right side of the first line and always keeps the second line for
    // the oven temperature. Without a cooking time, the oven temperature moves up beside the
    // yield, and "Ingredients:" follows after one line instead of two.
    const Case cases[] = {
        {"6", "45 min.", "350", 0, 0, 1, 2}, {"", "", "", -1, -1, -1, 1},  // a blank line for all three
        {"", "45 min.", "", -1, 0, -1, 2},                                 // the blank line under the cooking time
        {"", "", "350", -1, -1, 0, 1},       {"6", "", "350", 0, -1, 0, 1}, {"6", "", "", 0, -1, -1, 1},
    };
    // This is the type at kLine, the name one title line below, and then the first detail line.
    const double firstLine = kLine + 2 * kTitleLine;  // the top half: no blank separators
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.yield) + "|" + c.cookingTime + "|" + c.oven);
        recipe.yield = c.yield;
        recipe.cookingTime = c.cookingTime;
        recipe.ovenTemperature = c.oven;
        Layout(TopHalfOfPage);
        // A line of -1 means the text must not appear at all; otherwise both its x and its line
        // are checked.
        const auto expect = [&](const std::string& text, int line, double x) {
            const auto texts = Texts();
            if (line < 0) {
                EXPECT_EQ(std::count(texts.begin(), texts.end(), text), 0) << text;
                return;
            }
            const ui::TextRun run = Find(text);
            EXPECT_EQ(run.x, x) << text;
            EXPECT_EQ(run.y, firstLine + line * kLine) << text;
        };
        expect(yieldLine, c.yieldLineAt, W() / 30);
        expect(cookingLine, c.cookingLineAt, W() / 1.448);
        expect(ovenLine, c.ovenLineAt, W() / 1.448);
        expect("Ingredients:", c.ingredientsAt, W() / 30);
    }

    // A box holding blanks is not empty.
    recipe.yield = " ";
    recipe.cookingTime = recipe.ovenTemperature = "";
    Layout(TopHalfOfPage);
    // A yield of one blank still prints, giving three blanks between "Yields:" and "Serving(s)",
    // and it takes the first line.
    EXPECT_EQ(Find("Recipe Yields:   Serving(s)").y, firstLine);
    EXPECT_EQ(Find("Ingredients:").y, firstLine + kLine);
}

TEST_F(RecipeLayoutTest, TheOvenTemperatureEndsWithTheDegreeSign) {
    recipe.ovenTemperature = "350";
    Layout(FullPageTwoColumns);
    const ui::TextRun oven = Find("Oven Temperature: 350\xB0");
    // The degree sign is appended after the stored digits.
    EXPECT_EQ(oven.text.back(), '\xB0');
    for (const ui::TextRun& run : doc.pages()[0].runs) EXPECT_EQ(run.text.find('\xBA'), std::string::npos);
}

TEST_F(RecipeLayoutTest, TwoColumnTableLeavesOutLinesEmptyOnBothSides) {
    // Rows 11 and up fill the right side, with row 11 beside row 1. Rows 4 to 10 and 13 to 20 are
    // empty on both sides, so they take no line.
    Row(1, "1", "cup", "flour");
    Row(2, "1/2", "tsp", "salt");
    Row(3, "2", "lb", "apples");
    Row(11, "3", "qt", "milk");
    Row(12, "1 1/4", "pt", "cream");
    Layout(FullPageTwoColumns);

    const double top = TableTop(FullPageTwoColumns);
    const auto line = [&](int n) { return top + n * kLine; };
    EXPECT_EQ(Column(W() / 10), (Cells{{line(0), "Type"}, {line(1), "cup"}, {line(2), "tsp"}, {line(3), "lb"}}));
    EXPECT_EQ(Column(W() / 4.5),
              (Cells{{line(0), "Ingredient"}, {line(1), "flour"}, {line(2), "salt"}, {line(3), "apples"}}));
    // Rows 11 and 12 beside rows 1 and 2; line 3 has blank cells on the right.
    EXPECT_EQ(Column(W() / 1.75), (Cells{{line(0), "Type"}, {line(1), "qt"}, {line(2), "pt"}}));
    // On the right half, the unit is at W() / 1.75 and the ingredient at W() / 1.448.
    EXPECT_EQ(Column(W() / 1.448), (Cells{{line(0), "Ingredient"}, {line(1), "milk"}, {line(2), "cream"}}));
    // Amounts centred on their columns.
    EXPECT_EQ(Find("1/2").x, CentredOn(W() / 20, "1/2"));
    EXPECT_EQ(Find("1/2").y, line(2));
    EXPECT_EQ(Find("1 1/4").x, CentredOn(W() / 1.9, "1 1/4"));
    EXPECT_EQ(Find("1 1/4").y, line(2));
    EXPECT_EQ(Find("Amt.").x, CentredOn(W() / 20, "Amt."));
    // A blank line after the table's four lines.
    EXPECT_EQ(Find("Directions:").y, line(5));
}

TEST_F(RecipeLayoutTest, ALongIngredientOnTheRightWrapsWithinItsColumn) {
    Row(1, "1", "cup", "flour");
    Row(2, "1/2", "tsp", "salt");
    Row(11, "1", "cup", "finely chopped fresh flat-leaf pars");  // 35 characters, 31 fit
    Row(12, "2", "tsp", "thyme");
    Layout(FullPageTwoColumns);

    const double top = TableTop(FullPageTwoColumns);
    const auto line = [&](int n) { return top + n * kLine; };
    EXPECT_EQ(Column(W() / 1.448), (Cells{{line(0), "Ingredient"},
                                          {line(1), "finely chopped fresh flat-leaf"},
                                          {line(2), "pars"},
                                          {line(3), "thyme"}}));
    // Only the later lines of its own column move down.
    EXPECT_EQ(Column(W() / 1.75), (Cells{{line(0), "Type"}, {line(1), "cup"}, {line(2), "tsp"}}));
    // The left side keeps its own lines even though the right side grew by one.
    EXPECT_EQ(Column(W() / 4.5), (Cells{{line(0), "Ingredient"}, {line(1), "flour"}, {line(2), "salt"}}));
    // No cell is placed at the page's left edge.
    EXPECT_TRUE(Column(0).empty());
}

// Rows 1, 5 and 17 print on consecutive lines under the single heading. Nothing is placed at the
// right-hand positions.
TEST_F(RecipeLayoutTest, OneColumnTableLeavesOutEmptyRowsWithoutGaps) {
    Row(1, "1", "cup", "flour");
    Row(5, "2", "tbsp", "butter");
    Row(17, "1/4", "tsp", "nutmeg");
    Layout(FullPageOneColumn);

    const double top = TableTop(FullPageOneColumn);
    EXPECT_EQ(Column(W() / 10),
              (Cells{{top, "Type"}, {top + kLine, "cup"}, {top + 2 * kLine, "tbsp"}, {top + 3 * kLine, "tsp"}}));
    EXPECT_EQ(Find("1/4").y, top + 3 * kLine);
    EXPECT_TRUE(Column(W() / 1.75).empty());
    EXPECT_TRUE(Column(W() / 1.448).empty());
}

// Row 11 alone gives the heading plus one line, whose left cells are blank. "Directions:" follows
// after that line and one blank line.
TEST_F(RecipeLayoutTest, OnlyRowElevenFilledGivesOneLineWithBlankCellsOnTheLeft) {
    Row(11, "3", "qt", "milk");
    Layout(FullPageTwoColumns);

    const double top = TableTop(FullPageTwoColumns);
    EXPECT_EQ(Column(W() / 10), (Cells{{top, "Type"}}));
    EXPECT_EQ(Column(W() / 1.75), (Cells{{top, "Type"}, {top + kLine, "qt"}}));
    EXPECT_EQ(Find("3").y, top + kLine);
    EXPECT_EQ(Find("Directions:").y, top + 3 * kLine);
}

// With no row filled, the table is just its heading, printed once per side. "Directions:" comes
// two lines below the table's top.
TEST_F(RecipeLayoutTest, TheTableHeadingPrintsInEveryLayoutWithNoRowFilled) {
    for (int code : {FullPageTwoColumns, FullPageOneColumn, TopHalfOfPage, BottomHalfOfPage}) {
        SCOPED_TRACE(code);
        Layout(code);
        const auto texts = Texts();
        const long sides = code == FullPageOneColumn ? 1 : 2;
        for (const char* heading : {"Amt.", "Type", "Ingredient"})
            EXPECT_EQ(std::count(texts.begin(), texts.end(), heading), sides) << heading;
        EXPECT_EQ(Find("Directions:").y, TableTop(code) + 2 * kLine);
    }
}

TEST_F(RecipeLayoutTest, HalfPageLayoutsHaveNoSeparatorsAndNoFooter) {
    Row(1, "1", "cup", "flour");
    recipe.directions = "Bake.";
    recipe.yield = "6";

    Layout(BottomHalfOfPage);
    ASSERT_EQ(doc.PageCount(), 1);
    // The bottom half starts 100 below the page's middle. There is no leading blank line there,
    // and no blank line between type and name.
    const double middle = H() / 2 + 100;
    const auto runs = Runs();
    ASSERT_FALSE(runs.empty());
    for (const ui::TextRun& run : runs) EXPECT_GE(run.y, middle) << run.text;
    EXPECT_EQ(runs.front().text, "Desserts");
    EXPECT_EQ(runs.front().y, middle);
    EXPECT_EQ(Find("Apple Crisp").y, middle + kTitleLine);
    EXPECT_EQ(Find("Recipe Yields: 6 Serving(s)").y, middle + 2 * kTitleLine);
    // On a half page the directions text follows its heading directly.
    EXPECT_EQ(Find("Bake.").y, Find("Directions:").y + kLine);
    EXPECT_EQ(runs.back().text, "Bake.");

    Layout(TopHalfOfPage);
    // The top half starts under one blank line, just as a full page does.
    EXPECT_EQ(Find("Desserts").y, kLine);
    EXPECT_EQ(Find("Apple Crisp").y, kLine + kTitleLine);
    EXPECT_EQ(Runs().back().text, "Bake.");
}

TEST_F(RecipeLayoutTest, FullPageEndsWithDirectionsBetweenIndentsAndTheFooter) {
    recipe.directions = "Mix.\r\nBake.";
    Layout(FullPageOneColumn);

    const ui::TextRun directions = Find("Directions:");
    // The directions text is indented to 700, not to the W() / 30 label column. On a full page it
    // begins two lines under its heading.
    EXPECT_EQ(Find("Mix.").x, 700);
    EXPECT_EQ(Find("Mix.").y, directions.y + 2 * kLine);
    EXPECT_EQ(Find("Bake.").x, 700);
    const ui::TextRun program = Find("Pantrivo");
    const ui::TextRun date = Find("Printed on 03-07-2024");
    EXPECT_EQ(program.x, W() / 30);
    // The footer comes two lines after the directions, in size 6, at the label column.
    EXPECT_EQ(program.y, Find("Bake.").y + 2 * kLine);
    EXPECT_EQ(program.font.size, 6);
    EXPECT_EQ(date.x, W() / 30);
    EXPECT_EQ(date.y, program.y + 144);
    EXPECT_EQ(date.font.size, 6);
}

TEST_F(RecipeLayoutTest, LongDirectionsWrapBetweenTheIndentsOntoTheNextPage) {
    std::string directions;
    // Its 1500 repeats of "stir " make 7500 characters, which is far more than the rest of the top
    // half holds. The text therefore wraps onto page two, where it starts at y 0.
    for (int i = 0; i < 1500; ++i) directions += "stir ";
    recipe.directions = directions;
    Layout(TopHalfOfPage);

    ASSERT_EQ(doc.PageCount(), 2);
    const double topOfDirections = Find("Directions:").y + kLine;
    std::size_t printed = 0;
    for (int page = 0; page < 2; ++page)
        for (const ui::TextRun& run : Runs(page)) {
            if (run.text.rfind("stir", 0) != 0) continue;
            // Each run adds its length plus one for the blank dropped at its break. The total then
            // matches the source, trailing blank included, only if no word was lost.
            printed += run.text.size() + 1;
            EXPECT_EQ(run.x, 700);
            // The right indent matches the left, so each run ends by W() - 700.
            EXPECT_LE(run.x + printer.TextWidth(run.font, run.text), W() - 700);
            if (page == 0) {
                EXPECT_GE(run.y, topOfDirections);
            }
        }
    EXPECT_EQ(Runs(1).front().y, 0);
    EXPECT_EQ(printed, directions.size());  // every word, the blanks at the breaks dropped
    // The 700 indents used for the directions are back at 0 once the layout ends.
    EXPECT_EQ(doc.IndentLeft, 0);
    EXPECT_EQ(doc.IndentRight, 0);
}

TEST_F(RecipeLayoutTest, AmountsPrintByTheAmountFormat) {
    Row(1, "10 1/8", "cup", "flour");
    Layout(FullPageTwoColumns, AmountsAsDecimals);
    // With decimals chosen, "10 1/8" prints as 10.125, centred on the left amount column.
    EXPECT_EQ(Find("10.125").x, CentredOn(W() / 20, "10.125"));

    recipe.modifyMode = true;
    Row(1, "2.9", "cup", "flour");
    Row(2, "0.05", "tsp", "salt");
    Layout(FullPageTwoColumns, AmountsAsFractions);
    // In modify mode 2.9 prints as "3".
    EXPECT_EQ(Find("3").x, CentredOn(W() / 20, "3"));
    // An amount that snaps to nothing leaves its cell blank; the row still prints.
    const double top = TableTop(FullPageTwoColumns);
    EXPECT_EQ(Find("salt").y, top + 2 * kLine);
    // No run on the salt line lies left of the unit column, so its amount cell printed nothing.
    for (const ui::TextRun& run : Runs()) EXPECT_FALSE(run.y == top + 2 * kLine && run.x < W() / 10) << run.text;
}

// The font, margins, indents and colours left in the document must not change the result. A second
// run, made over changed settings, reproduces the first run's page exactly. Only the print font's
// bold and underline choices carry over into the runs.
TEST_F(RecipeLayoutTest, EachRunBuildsTheWholeDocumentAnewInThePrintFont) {
    font.PrintFontBold = true;
    font.PrintFontUnderline = true;
    Row(1, "1", "cup", "flour");
    recipe.directions = "Bake.";
    Layout(FullPageTwoColumns);
    const auto fresh = doc.pages();

    // What another layout or the user may have left in the document.
    doc.font = {"Arial", 20, false, true, false, true};
    // These are changes that a later layout must undo.
    doc.MarginLeft = doc.MarginTop = doc.MarginRight = doc.MarginBottom = 500;
    doc.IndentLeft = 400;
    doc.IndentRight = 300;
    doc.TextColor = doc.LineColor = 0;
    Layout(FullPageTwoColumns);

    ASSERT_EQ(doc.PageCount(), 1);
    EXPECT_EQ(doc.pages()[0].runs, fresh[0].runs);
    for (const ui::TextRun& run : Runs()) {
        EXPECT_EQ(run.font.name, "Times New Roman");
        EXPECT_TRUE(run.font.bold);
        EXPECT_TRUE(run.font.underline);
        EXPECT_FALSE(run.font.italic);
        EXPECT_EQ(run.color, kNavy);
    }
    // The line colour is set to the same navy as the text.
    EXPECT_EQ(doc.LineColor, kNavy);
    EXPECT_EQ(doc.font, font.font());
    EXPECT_EQ(doc.MarginLeft + doc.MarginTop + doc.MarginRight + doc.MarginBottom, 0);
    // The layout closes the document it built.
    EXPECT_FALSE(doc.building());
}

}  // namespace
}  // namespace printing
