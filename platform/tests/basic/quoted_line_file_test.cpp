// The quoted line files: what the program writes reads back whole, and a
// file that no writer of the program leaves is told apart, with what lies
// before its damage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/basic/quoted_line_file.h"
#include "platform/testing/test_folder.h"

namespace basic {
namespace {

using Items = std::vector<std::string>;

// One table row: the raw bytes given to the parser, the verdict expected, and the items expected
// to be read whole before any fault. what names the instance.
struct LinesCase {
    const char* what;
    std::string bytes;
    FileRead result;
    Items items;
};

// gtest calls PrintTo for a failing parameter, so a failure shows the case's name rather than its
// raw bytes.
void PrintTo(const LinesCase& c, std::ostream* out) { *out << c.what; }

class QuotedLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(QuotedLines, AreWholeOnlyAsTheProgramWritesThem) {
    const QuotedItems parsed = ParseQuotedLines(GetParam().bytes);
    EXPECT_EQ(parsed.result, GetParam().result);
    EXPECT_EQ(parsed.items, GetParam().items);
}

// Exactly MaxQuotedItemLength characters, the longest item accepted as it is. One more 'x' turns a
// case into an over-long item.
const std::string Longest = std::string(MaxQuotedItemLength, 'x');

// Items hold only the lines read before the first fault. unclosed_line stops at the unclosed line,
// so Eggs after it is lost. A BadLine after an over-long item outranks LongItem. CutShort marks
// bytes that end inside a line. Each instance name comes from what, which uses underscores because
// gtest names allow no spaces.
INSTANTIATE_TEST_SUITE_P(
    Files, QuotedLines,
    ::testing::Values(
        LinesCase{"empty", "", FileRead::Read, {}},
        LinesCase{"crlf", "\"Apples\"\r\n\"\"\r\n\"  2 lbs \"\r\n", FileRead::Read, {"Apples", "", "  2 lbs "}},
        LinesCase{"lf_and_no_last_end", "\"Apples\"\n\"Milk\"", FileRead::Read, {"Apples", "Milk"}},
        LinesCase{"windows_1252_and_commas",
                  "\"Caf\xE9, cr\xE8me \x80\xFF\"\r\n",
                  FileRead::Read,
                  {"Caf\xE9, cr\xE8me \x80\xFF"}},
        LinesCase{"longest_item", "\"" + Longest + "\"\r\n", FileRead::Read, {Longest}},
        LinesCase{"cut_mid_line", "\"Apples\"\r\n\"Mil", FileRead::CutShort, {"Apples"}},
        LinesCase{"cut_after_the_quote", "\"Apples\"\r\n\"", FileRead::CutShort, {"Apples"}},
        LinesCase{"unclosed_line", "\"Apples\"\r\n\"Mil\r\n\"Eggs\"\r\n", FileRead::BadLine, {"Apples"}},
        LinesCase{"unquoted_line", "\"Apples\"\r\nMilk\r\n", FileRead::BadLine, {"Apples"}},
        LinesCase{"unquoted_last_line", "\"Apples\"\r\nMilk", FileRead::BadLine, {"Apples"}},
        LinesCase{"blank_line", "\"Apples\"\r\n\r\n\"Milk\"\r\n", FileRead::BadLine, {"Apples"}},
        LinesCase{"two_items_a_line", "\"Apples\",\"Milk\"\r\n", FileRead::BadLine, {}},
        LinesCase{"control_character", "\"Apples\"\r\n\"Mi\tlk\"\r\n", FileRead::BadLine, {"Apples"}},
        // An over-long item is cut in its place and the items after it are read.
        LinesCase{"item_too_long", "\"" + Longest + "x\"\r\n\"Milk\"\r\n", FileRead::LongItem, {Longest, "Milk"}},
        LinesCase{"item_too_long_then_unquoted_line",
                  "\"" + Longest + "x\"\r\nMilk\r\n\"Eggs\"\r\n",
                  FileRead::BadLine,
                  {Longest}},
        LinesCase{"over_long_last_line_cut", "\"Apples\"\r\n\"" + Longest + "x", FileRead::CutShort, {"Apples"}},
        LinesCase{
            "random_bytes_without_zero", "\"Apples\"\r\n\x8F\x01\xC3\"\x7F\x1B\r\n", FileRead::BadLine, {"Apples"}},
        LinesCase{"zero_bytes", std::string("\"Apples\"\r\n\"Mi\0k\"\r\n", 18), FileRead::Damaged, {"Apples"}},
        LinesCase{"zero_tail", "\"Apples\"\r\n" + std::string(4096, '\0'), FileRead::Damaged, {"Apples"}}),
    [](const auto& info) { return std::string(info.param.what); });

// The items the program writes, whatever a box held, read back whole: the
// control characters a paste may bring are written as blanks.
TEST(QuotedLineFileTest, WhatTheProgramWritesReadsBackWhole) {
    const Items written{"", "  Milk", "Caf\xE9 \x80", Longest, "Tab\there", "Two\r\nlines"};
    // A round trip through the writer and the parser, so any text the writer emits must parse as
    // Read.
    const QuotedItems read = ParseQuotedLines(EncodeQuotedLines(written));
    EXPECT_EQ(read.result, FileRead::Read);
    // Blanks replace the control characters one for one: the tab with one space, the CR LF pair
    // with two.
    EXPECT_EQ(read.items, (Items{"", "  Milk", "Caf\xE9 \x80", Longest, "Tab here", "Two  lines"}));
}

TEST(QuotedLineFileTest, AFileOverItsSizeCapGivesItsWholeLinesWithinTheCap) {
    testing::TestFolder folder;
    testing::WriteBytes(folder / "Menu1.Fil", "\"Toast\"\r\n\"Jam\"\r\n\"Eggs\"\r\n");
    // The first 20 bytes hold the Toast line (9 bytes) and the Jam line (7 bytes), 16 in all, then
    // 4 bytes of the Eggs line, so only Toast and Jam are whole.
    const QuotedItems read = ReadQuotedLineFile(folder / "Menu1.Fil", 20);
    EXPECT_EQ(read.result, FileRead::TooLarge);
    EXPECT_EQ(read.items, (Items{"Toast", "Jam"}));
    // A file that is not there reports Missing rather than an empty Read.
    EXPECT_EQ(ReadQuotedLineFile(folder / "Menu2.Fil", 20).result, FileRead::Missing);
}

}  // namespace
}  // namespace basic
