// The shopping list copied to the clipboard: the text byte for byte, and
// what the user is told.
#include "shopping/printing/list_copy_text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/testing/fake_printer.h"
#include "platform/testing/scripted_dialogs.h"

namespace shopping {
namespace {

// The four title lines for the default date: the title, date and blank lines end in CrLf, while
// the heading ends in a lone carriage return, with 10 blanks before "Grocery Items" and 16 after
// it.
const std::string Head =
    "Shopping List\r\nWednesday, December 08, 2004\r\n\r\n          Grocery Items                Amount to Purchase\r";

class ListCopyTest : public ::testing::Test {
protected:
    // The window's font on the fixed-metric printer: 12 points, 120 twips a
    // character, so items are filled to 20 characters.
    printing::TextMeasure WindowFont() const { return {&printer, ui::Font{"MS Sans Serif", 12}}; }
    // The default date matches the date line in Head, so tests can compare against Head directly.
    std::string Copy(const ShoppingList& list, std::string_view date = "12/8/04") const {
        return ShoppingListCopyText(list, date, WindowFont());
    }

    platform::testing::FakePrinter printer;
};

// With no rows holding an item, the row loop adds nothing after the heading.
TEST_F(ListCopyTest, AnEmptyListGivesTheFourTitleLinesOnly) { EXPECT_EQ(Copy(ShoppingList()), Head); }

// At 120 twips a character, "  Milk" is 6 characters or 720 twips; filling to 2400 twips adds 14
// blanks, making 20 characters before the tab.
TEST_F(ListCopyTest, ItemsFilledToTheColumnThenATabTheAmountAndACarriageReturn) {
    ShoppingList list;
    list.AppendItem("Milk", "2 Gallon(s)");
    list.AppendItem("Bread");
    list.AppendItem("Eggs", "1 Dozen");
    EXPECT_EQ(Copy(list), Head +
                              "  Milk              \t2 Gallon(s)\r"
                              "  Bread             \t\r"
                              "  Eggs              \t1 Dozen\r");
}

// 22 characters measure 2640 twips, already past 2400, so no blank is added and nothing is cut.
TEST_F(ListCopyTest, AnItemAsWideAsTheColumnGetsNoBlank) {
    ShoppingList list;
    list.AppendItem("Strawberry Preserves", "1 Jar(s)");  // 22 characters with the grid's two blanks
    list.AppendItem("Powdered Sugar 123", "1");           // 20: exactly 2400 twips
    EXPECT_EQ(Copy(list), Head +
                              "  Strawberry Preserves\t1 Jar(s)\r"
                              "  Powdered Sugar 123\t1\r");
}

// The copy skips any row whose trimmed item is empty, not only the rows at the end of the list.
TEST_F(ListCopyTest, RowsWithoutAnItemAreLeftOutWhereverTheyAre) {
    ShoppingList list;
    list.AppendItem("Apples");
    list.AppendItem("Bread", "1 Loaf");
    // Sorting on the amount column puts the rows without an item between the two items.
    list.SortRows(1, true, 1);  // the empty rows now stand between the two items
    ASSERT_TRUE(list.Row(2).item.empty());
    EXPECT_EQ(Copy(list), Head +
                              "  Apples            \t\r"
                              "  Bread             \t1 Loaf\r");
}

// Only the date line changes here; the heading and everything after it stay as in Head.
TEST_F(ListCopyTest, ADateBoxThatHoldsNoDateIsCopiedAsItStands) {
    EXPECT_EQ(Copy(ShoppingList(), ""), "Shopping List\r\n\r\n\r\n" + Head.substr(Head.find("          ")));
    // "Shopping List\r\n" is 15 characters and "2/30/04\r\n" is 9, so the first 24 characters show
    // an unreadable date passed through as typed.
    EXPECT_EQ(Copy(ShoppingList(), "2/30/04").substr(0, 24), "Shopping List\r\n2/30/04\r\n");
}

// Blanks that measure as nothing cannot fill the column: the fill still ends.
class BlanksWithoutWidth : public ui::PrintMetrics {
public:
    // Blanks count for nothing, so "  Milk" always measures 480 twips; the fill can never reach
    // 2400 twips this way.
    double TextWidth(const ui::Font&, std::string_view text) const override {
        return 120.0 * static_cast<double>(text.size() - std::count(text.begin(), text.end(), ' '));
    }
    double LineHeight(const ui::Font&) const override { return 288; }
};

TEST_F(ListCopyTest, TheFillEndsWhateverTheFontAndWithoutOneAddsNothing) {
    ShoppingList list;
    list.AppendItem("Milk", "2 Gallon(s)");
    const BlanksWithoutWidth metrics;
    const std::string text = ShoppingListCopyText(list, "12/8/04", {&metrics, ui::Font{"Odd", 12}});
    // The test checks only that the text ends with the amount line and starts with the item, not
    // how many blanks were added.
    EXPECT_TRUE(text.ends_with("\t2 Gallon(s)\r"));
    EXPECT_TRUE(text.starts_with(Head + "  Milk  "));

    // No printer to measure with: nothing is lined up.
    EXPECT_EQ(ShoppingListCopyText(list, "12/8/04", {}), Head + "  Milk\t2 Gallon(s)\r");
}

// The same request runs against a clipboard that accepts the text and one that refuses it, and
// each run must show exactly one OK message.
TEST(ListToClipboard, SaysWhenTheTextIsOnTheClipboardAndWhenNot) {
    for (const bool refuses : {false, true}) {
        platform::testing::FakeClipboard clipboard;
        clipboard.text = "before";
        clipboard.refuses = refuses;
        platform::testing::ScriptedDialogs dialogs;
        dialogs.expectMessage("Copy Option");

        EXPECT_EQ(PutListOnClipboard(clipboard, dialogs, Head), !refuses);
        ASSERT_EQ(dialogs.messages().size(), 1u);
        const platform::MessageBoxRequest& told = dialogs.message(0);
        if (refuses) {
            // A refused copy leaves the earlier clipboard text unchanged and is reported with the
            // critical icon.
            EXPECT_EQ(clipboard.text, "before");
            EXPECT_EQ(told.icon, platform::MsgIcon::Critical);
            EXPECT_EQ(told.text,
                      "The list could not be copied: the clipboard is in use or unavailable.\rPlease, try "
                      "again.");
        } else {
            EXPECT_EQ(clipboard.text, Head);
            EXPECT_EQ(told.icon, platform::MsgIcon::Information);
            EXPECT_EQ(told.text, "Data has been copied to the clipboard.");
        }
        EXPECT_EQ(told.buttons, platform::MsgButtons::OK);
    }
}

}  // namespace
}  // namespace shopping
