// List files and master lists damaged or made by hand: each opens without a
// crash and gives what can be read of it; files far too large are refused.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/testing/damaged_files.h"
#include "platform/testing/other_user.h"
#include "platform/testing/test_folder.h"
#include "shopping/store/item_master_list.h"
#include "shopping/store/list_file.h"

namespace shopping {
namespace {

using basic::testing::TestFolder;
using basic::testing::WriteBytes;
using Lines = std::vector<std::string>;

std::string Binary() {
    std::string bytes;
    for (int i = 0; i < 512; ++i) bytes += static_cast<char>(i * 37 % 256);
    return bytes;
}

struct DamagedList {
    const char* what;
    std::string bytes;
    Lines lines;  // what opening it puts in the list
    basic::FileRead result = basic::FileRead::Read;
};

void PrintTo(const DamagedList& damaged, std::ostream* out) { *out << damaged.what; }

class DamagedListFile : public ::testing::TestWithParam<DamagedList> {};

TEST_P(DamagedListFile, OpensWithWhatLiesBeforeTheDamage) {
    TestFolder folder;
    const auto path = folder / "08Dec04.Lst";
    WriteBytes(path, GetParam().bytes);
    ShoppingList list;
    EXPECT_EQ(OpenListFile(path, list).result, GetParam().result);
    EXPECT_EQ(list.EntryLines(), GetParam().lines);
    EXPECT_EQ(list.Rows(), std::max(16, list.LineCount() + 1));

    // What it gives is saved and opened again unchanged, and whole.
    ASSERT_TRUE(SaveListFile(path, list));
    ShoppingList again;
    EXPECT_EQ(OpenListFile(path, again).result, basic::FileRead::Read);
    EXPECT_EQ(again.EntryLines(), list.EntryLines());
}

std::string Padded(std::string item) {
    item.resize(30, ' ');
    return item;
}

using basic::FileRead;

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedListFile,
    ::testing::Values(
        DamagedList{"empty", "", Lines{}},
        DamagedList{"whole_with_line_feeds_only", "\"  Milk\"\n\"2 Gallon(s)\"\n\"  Bread\"\n\"\"",
                    Lines{Padded("Milk") + "2 Gallon(s)", "Bread"}},
        DamagedList{"line_breaks_only", "\r\n\r\n\n", Lines{}, FileRead::BadLine},
        // A list's rows are pairs: an item without the line of its amount was cut off.
        DamagedList{"odd_item_count", "\"  Milk\"\r\n\"2 Gallon(s)\"\r\n\"  Bread\"\r\n",
                    Lines{Padded("Milk") + "2 Gallon(s)", "Bread"}, FileRead::CutShort},
        DamagedList{"cut_mid_line", "\"  Apples\"\r\n\"\"\r\n\"  Mil", Lines{"Apples"}, FileRead::CutShort},
        DamagedList{"unclosed_quote", "\"  Milk\"\r\n\"2 Gal\r\n\"  Bread\"\r\n\"\"\r\n", Lines{"Milk"},
                    FileRead::BadLine},
        // An item far longer than any written is cut, and keeps its amount.
        DamagedList{"long_item", "\"  " + std::string(300, 'a') + "\"\r\n\"1\"\r\n",
                    Lines{MakeListLine(std::string(253, 'a'), "1")}, FileRead::LongItem},
        DamagedList{"unquoted_with_commas", "  Milk, 2 Gallon(s)\r\nBread,\r\n", Lines{}, FileRead::BadLine},
        DamagedList{"control_character", "\"  Milk\"\r\n\"2\tcans\"\r\n", Lines{"Milk"}, FileRead::BadLine},
        // No program writes a zero byte into a list: the lines before one are all that is read.
        DamagedList{"zero_bytes", std::string("\"  Milk\"\r\n\"1\"\r\n\"  Mi\0lk\"\r\n\"\0\"\r\n", 31),
                    Lines{Padded("Milk") + "1"}, FileRead::Damaged},
        DamagedList{"binary", Binary(), Lines{}, FileRead::Damaged}),
    [](const auto& info) { return std::string(info.param.what); });

// The items a reader gives for a damaged file in the place of a sound one:
// those before the damage, or all of them with the first one cut.
Lines ExpectedLines(basic::testing::Damage damage, const Lines& sound, const Lines& beforeCut, const Lines& firstCut) {
    using basic::testing::Damage;
    switch (damage) {
        case Damage::Truncated: return beforeCut;
        case Damage::OverLongItem: return firstCut;
        case Damage::OverSizeCap:
        case Damage::NulTail: return sound;
        default: return {};
    }
}

// A file the user may not read is read as a user other than root.
class EveryDamage : public ::testing::TestWithParam<basic::testing::DamageCase> {
protected:
    bool unreadable() const { return GetParam().damage == basic::testing::Damage::NoPermission; }
    TestFolder folder;
};

std::string CaseName(const ::testing::TestParamInfo<basic::testing::DamageCase>& info) { return info.param.name; }

// A damaged list gives what lies before the damage and says why the rest was not read.
TEST_P(EveryDamage, AListFileGivesWhatLiesBeforeTheDamage) {
    const std::string sound = "\"  Milk\"\r\n\"2 Gallon(s)\"\r\n\"  Bread\"\r\n\"\"\r\n";
    const Lines lines{Padded("Milk") + "2 Gallon(s)", "Bread"};
    const auto path = folder / "08Dec04.Lst";
    basic::testing::PutDamagedFile(path, GetParam().damage, sound, MaxListFileBytes);
    const basic::testing::RestAsOtherUser rest(unreadable(), folder.path());
    if (rest.ranElsewhere()) return;
    ShoppingList list;
    ASSERT_EQ(list.AppendItem("Eggs"), ListEdit::Done);
    EXPECT_EQ(OpenListFile(path, list).result, basic::testing::QuotedFileReadOf(GetParam().damage));
    EXPECT_EQ(list.EntryLines(), ExpectedLines(GetParam().damage, lines, lines,
                                               {MakeListLine(std::string(255, 'z'), "2 Gallon(s)"), "Bread"}));
    EXPECT_FALSE(list.ListChanged());
}

TEST_P(EveryDamage, AMasterListGivesWhatLiesBeforeTheDamage) {
    const std::string sound = "\"Milk\"\r\n\"Bread\"\r\n\"Eggs\"\r\n";
    const Lines items{"Milk", "Bread", "Eggs"};
    basic::testing::PutDamagedFile(folder / "LISTNAME.Fil", GetParam().damage, sound, MaxItemMasterFileBytes);
    const basic::testing::RestAsOtherUser rest(unreadable(), folder.path());
    if (rest.ranElsewhere()) return;
    const auto loaded = LoadMasterItems(basic::ProgramFolder(folder.path()));
    EXPECT_EQ(loaded.result, basic::testing::QuotedFileReadOf(GetParam().damage));
    EXPECT_EQ(loaded.list.Items(),
              ExpectedLines(GetParam().damage, items, {"Milk", "Bread"}, {std::string(255, 'z'), "Bread", "Eggs"}));
}

INSTANTIATE_TEST_SUITE_P(Files, EveryDamage, ::testing::ValuesIn(basic::testing::EveryDamage()), CaseName);

TEST(DamagedListFile, AFileFarLargerThanAnyListIsNotRead) {
    TestFolder folder;
    const auto path = folder / "08Dec04.Lst";
    WriteBytes(path, std::string(MaxListFileBytes + 1, 'x'));
    ShoppingList list;
    ASSERT_EQ(list.AppendItem("Milk"), ListEdit::Done);
    EXPECT_EQ(OpenListFile(path, list).result, basic::FileRead::TooLarge);
    EXPECT_EQ(list.LineCount(), 0);
}

struct DamagedMasterList {
    const char* what;
    std::string bytes;
    Lines items;
    basic::FileRead result = basic::FileRead::Read;
};

void PrintTo(const DamagedMasterList& damaged, std::ostream* out) { *out << damaged.what; }

class DamagedMasterListFile : public ::testing::TestWithParam<DamagedMasterList> {};

TEST_P(DamagedMasterListFile, LoadsWhatLiesBeforeTheDamage) {
    TestFolder folder;
    WriteBytes(folder / "LISTNAME.Fil", GetParam().bytes);
    const auto loaded = LoadMasterItems(basic::ProgramFolder(folder.path()));
    EXPECT_EQ(loaded.result, GetParam().result);
    EXPECT_EQ(loaded.list.Items(), GetParam().items);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedMasterListFile,
    ::testing::Values(DamagedMasterList{"empty", "", {}},
                      DamagedMasterList{"no_line_end", "\"Milk\"\r\n\"Bread\"", {"Milk", "Bread"}},
                      DamagedMasterList{"blanks_trimmed", "\"  Milk  \"\r\n\"  \"\r\n", {"Milk", ""}},
                      DamagedMasterList{"cut_mid_line", "\"Milk\"\r\n\"Bre", {"Milk"}, FileRead::CutShort},
                      DamagedMasterList{"unquoted", "\"Milk\"\r\nBread,Jam\r\n", {"Milk"}, FileRead::BadLine},
                      DamagedMasterList{"quotes_inside", "Ice \"cream\"\r\n", {}, FileRead::BadLine},
                      DamagedMasterList{"long_line", std::string(100000, 'z'), {}, FileRead::BadLine}),
    [](const auto& info) { return std::string(info.param.what); });

// Whatever the user can put into an item, the list the program writes reads
// back whole: a 300-character text typed into the drop-down is kept to the
// 255 characters a line holds, a pasted tab is written as a blank.
TEST(DamagedMasterListFile, EveryListTheProgramWritesReadsBackWhole) {
    TestFolder folder;
    const basic::ProgramFolder program(folder.path());
    ItemMasterList list;
    for (const std::string& typed :
         Lines{"Caf\xE9 cr\xE8me \x80", std::string(300, 'k'), "Pop\tcorn", "Ice \"cream\"", " "})
        ASSERT_EQ(list.AppendMasterItem(typed), MasterCheck::Added);
    ASSERT_TRUE(WriteMasterItems(program, list));
    const auto loaded = LoadMasterItems(program);
    EXPECT_EQ(loaded.result, basic::FileRead::Read);
    EXPECT_EQ(loaded.list.Items(),
              (Lines{"Caf\xE9 cr\xE8me \x80", std::string(255, 'k'), "Pop corn", "Ice cream", ""}));
}

TEST(DamagedMasterListFile, ItemsPastTheCapacityAreLeftOutAndCounted) {
    TestFolder folder;
    std::string bytes;
    for (int i = 0; i < MasterListCapacity + 4; ++i) bytes += "\"Item " + std::to_string(i) + "\"\r\n";
    WriteBytes(folder / "LISTNAME.Fil", bytes);
    const auto loaded = LoadMasterItems(basic::ProgramFolder(folder.path()));
    EXPECT_EQ(loaded.list.Count(), MasterListCapacity);
    EXPECT_EQ(loaded.leftOut, 4);
    EXPECT_EQ(loaded.list.Items().back(), "Item 8999");
}

TEST(DamagedMasterListFile, AFileFarLargerThanAnyMasterListIsNotRead) {
    TestFolder folder;
    WriteBytes(folder / "LISTNAME.Fil", std::string(MaxItemMasterFileBytes + 1, 'x'));
    const auto loaded = LoadMasterItems(basic::ProgramFolder(folder.path()));
    EXPECT_EQ(loaded.result, basic::FileRead::TooLarge);
    EXPECT_EQ(loaded.list.Count(), 0);
}

}  // namespace
}  // namespace shopping
