// The meal item lists: which entries join a list and in what order the file
// then holds them, deletion (the last entry too), quotes, and damaged files.
#include "menu_planner/store/meal_item_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/damaged_files.h"
#include "platform/testing/file_size_limit.h"
#include "platform/testing/other_user.h"
#include "platform/testing/test_folder.h"

namespace menu_planner {
namespace {

using basic::testing::ReadBytes;
using basic::testing::TestFolder;
using basic::testing::WriteBytes;
using Items = std::vector<std::string>;

// Breakfast, lunch and dinner map to Menu1, Menu2 and Menu3 with the .Fil ending.
TEST(MealItemListTest, EachMealHasItsFile) {
    EXPECT_EQ(MealListFileName(Meal::Breakfast), "Menu1.Fil");
    EXPECT_EQ(MealListFileName(Meal::Lunch), "Menu2.Fil");
    EXPECT_EQ(MealListFileName(Meal::Dinner), "Menu3.Fil");
}

// A missing list loads as Missing with no items and creates nothing. The first save then writes
// one quoted line ending in CR LF.
TEST(MealItemListTest, AMissingListIsEmptyAndTheFirstAdditionMakesTheFile) {
    TestFolder dir;
    const basic::ProgramFolder folder(dir.path());
    auto loaded = LoadMealList(folder, Meal::Lunch);
    EXPECT_EQ(loaded.result, ListRead::Missing);
    EXPECT_EQ(loaded.list.Count(), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "Menu2.Fil"));

    ASSERT_EQ(loaded.list.AddTyped("Soup"), ListAdd::Added);
    ASSERT_TRUE(SaveMealList(folder, Meal::Lunch, loaded.list));
    EXPECT_EQ(ReadBytes(dir / "Menu2.Fil"), "\"Soup\"\r\n");
    // Saving lunch leaves the breakfast file unwritten, so it reads as no bytes.
    EXPECT_EQ(ReadBytes(dir / "Menu1.Fil"), "");
}

// Add sorts with a comparison that ignores case. apple comes before Banana here, although a byte
// order would put capital B (66) before a (97).
TEST(MealItemListTest, AnAdditionSortsTheListWithoutRegardToCase) {
    TestFolder dir;
    const basic::ProgramFolder folder(dir.path());
    WriteBytes(dir / "Menu1.Fil", "\"Banana\"\r\n\"Cherry\"\r\n");
    auto list = LoadMealList(folder, Meal::Breakfast).list;
    ASSERT_EQ(list.AddTyped("apple"), ListAdd::Added);
    ASSERT_TRUE(SaveMealList(folder, Meal::Breakfast, list));
    EXPECT_EQ(ReadBytes(dir / "Menu1.Fil"), "\"apple\"\r\n\"Banana\"\r\n\"Cherry\"\r\n");

    // A file written in another order is read in its own order.
    WriteBytes(dir / "Menu1.Fil", "\"Cherry\"\r\n\"Banana\"\r\n\"apple\"\r\n");
    // Loading does not sort: the constructor keeps the file's order, and only an addition sorts
    // again.
    EXPECT_EQ(LoadMealList(folder, Meal::Breakfast).list.Items(), (Items{"Cherry", "Banana", "apple"}));
}

TEST(MealItemListTest, TypedEntriesAreDuplicatesOnlyWhenEqualButForCase) {
    struct Case {
        const char* typed;
        ListAdd result;
    };
    // Each case starts from pancakes and Toast. AddTyped neither trims nor ignores blanks, so a
    // leading or trailing blank makes a new item. Quotes are dropped before the check: a quoted
    // Pancakes is a duplicate, and a pair of quotes alone is empty, so it is TooShort. A single
    // character is enough for a typed entry.
    const Case cases[] = {
        {"Pancakes", ListAdd::Duplicate},     {"PANCAKES", ListAdd::Duplicate}, {" Pancakes", ListAdd::Added},
        {"pancakes ", ListAdd::Added},        {"Waffles", ListAdd::Added},      {"", ListAdd::TooShort},
        {"\"Pancakes\"", ListAdd::Duplicate}, {"\"\"", ListAdd::TooShort},      {"W", ListAdd::Added},
    };
    // A fresh list for each case, so the count is 3 exactly when the entry was added.
    for (const auto& c : cases) {
        MealItemList list(Items{"pancakes", "Toast"});
        EXPECT_EQ(list.AddTyped(c.typed), c.result) << c.typed;
        EXPECT_EQ(list.Count(), c.result == ListAdd::Added ? 3 : 2) << c.typed;
    }
}

TEST(MealItemListTest, RememberedEntriesIgnoreTrailingBlanksAndCaseAndNeedTwoCharacters) {
    struct Case {
        Items list;
        const char* box;
        ListAdd result;
        Items after;
    };
    // Trailing blanks are trimmed only for the comparison. Toast with two blanks matches TOAST,
    // yet it is stored with its blanks. A leading blank counts, and blank Toast sorts ahead of
    // Toast. Length is checked after quotes go, so a quoted T is one character and TooShort.
    // Zucchini, apple shows the whole list sorted again once Muffin joins.
    const Case cases[] = {
        {{"TOAST"}, "Toast  ", ListAdd::Duplicate, {"TOAST"}},
        {{"Toast  "}, "toast", ListAdd::Duplicate, {"Toast  "}},
        {{"Jam"}, "Toast  ", ListAdd::Added, {"Jam", "Toast  "}},
        {{"Toast"}, " Toast", ListAdd::Added, {" Toast", "Toast"}},
        {{"Toast"}, "T", ListAdd::TooShort, {"Toast"}},
        {{"Toast"}, "\"T\"", ListAdd::TooShort, {"Toast"}},
        {{}, "Eggs", ListAdd::Added, {"Eggs"}},
        {{"Zucchini", "apple"}, "Muffin", ListAdd::Added, {"apple", "Muffin", "Zucchini"}},
        {{}, "\"Big\" Breakfast", ListAdd::Added, {"Big Breakfast"}},
    };
    for (const auto& c : cases) {
        MealItemList list(c.list);
        EXPECT_EQ(list.Remember(c.box), c.result) << c.box;
        EXPECT_EQ(list.Items(), c.after) << c.box;
    }
}

// Delete erases in place without sorting, so Cherry and apple keep their file order in the
// rewritten file.
TEST(MealItemListTest, ADeletionKeepsTheStoredOrderOfTheRest) {
    TestFolder dir;
    const basic::ProgramFolder folder(dir.path());
    WriteBytes(dir / "Menu3.Fil", "\"Cherry\"\r\n\"Banana\"\r\n\"apple\"\r\n");
    auto list = LoadMealList(folder, Meal::Dinner).list;
    EXPECT_TRUE(list.Delete("BANANA"));
    ASSERT_TRUE(SaveMealList(folder, Meal::Dinner, list));
    EXPECT_EQ(ReadBytes(dir / "Menu3.Fil"), "\"Cherry\"\r\n\"apple\"\r\n");
}

TEST(MealItemListTest, DeletionFindsOnlyTheEntryEqualButForCase) {
    struct Case {
        const char* text;
        bool deleted;
        Items after;
    };
    // Cases run on Toast, toast, Jam. Only the first match ignoring case goes, so toast removes
    // Toast. Nothing is trimmed, so Toast with a blank matches nothing. An empty text is refused
    // before any search. Quotes are stripped, so a quoted Jam removes Jam.
    const Case cases[] = {
        {"toast", true, {"toast", "Jam"}},  // the first of the two
        {"Toast ", false, {"Toast", "toast", "Jam"}},
        {"Bread", false, {"Toast", "toast", "Jam"}},
        {"", false, {"Toast", "toast", "Jam"}},
        {"\"Jam\"", true, {"Toast", "toast"}},
    };
    for (const auto& c : cases) {
        MealItemList list(Items{"Toast", "toast", "Jam"});
        EXPECT_EQ(list.Delete(c.text), c.deleted) << c.text;
        EXPECT_EQ(list.Items(), c.after) << c.text;
    }
    MealItemList empty;
    EXPECT_FALSE(empty.Delete("Toast"));
}

// Deleting the only entry leaves a file of zero bytes. Loading it reports Read, not Missing, so an
// empty list file is told apart from none.
TEST(MealItemListTest, TheLastEntryCanBeDeleted) {
    TestFolder dir;
    const basic::ProgramFolder folder(dir.path());
    WriteBytes(dir / "Menu1.Fil", "\"Oatmeal\"\r\n");
    auto list = LoadMealList(folder, Meal::Breakfast).list;
    EXPECT_TRUE(list.Delete("oatmeal"));
    EXPECT_EQ(list.Count(), 0);
    ASSERT_TRUE(SaveMealList(folder, Meal::Breakfast, list));
    EXPECT_EQ(ReadBytes(dir / "Menu1.Fil"), "");
    const auto again = LoadMealList(folder, Meal::Breakfast);
    EXPECT_EQ(again.result, ListRead::Read);
    EXPECT_EQ(again.list.Count(), 0);
}

// Quotes inside typed text vanish with nothing in their place, and the apostrophe stays. Remember
// strips a lone leading quote. The file then loads back as the same two items.
TEST(MealItemListTest, QuotesNeverReachTheFile) {
    TestFolder dir;
    const basic::ProgramFolder folder(dir.path());
    MealItemList list;
    ASSERT_EQ(list.AddTyped("Mom's \"famous\" chili"), ListAdd::Added);
    ASSERT_EQ(list.Remember("\"Tacos"), ListAdd::Added);
    ASSERT_TRUE(SaveMealList(folder, Meal::Dinner, list));
    EXPECT_EQ(ReadBytes(dir / "Menu3.Fil"), "\"Mom's famous chili\"\r\n\"Tacos\"\r\n");
    EXPECT_EQ(LoadMealList(folder, Meal::Dinner).list.Items(), (Items{"Mom's famous chili", "Tacos"}));
}

TEST(MealItemListTest, AListHoldsAtMostAThousandEntries) {
    TestFolder dir;
    const basic::ProgramFolder folder(dir.path());
    std::string bytes;
    // 1005 lines, Item 10000 to Item 11004. The constructor keeps the first 1000 in file order, so
    // the last one kept is Item 10999 and leftOut is 1005 - 1000 = 5.
    for (int i = 0; i < 1005; ++i) bytes += "\"Item " + std::to_string(10000 + i) + "\"\r\n";
    WriteBytes(dir / "Menu2.Fil", bytes);
    auto loaded = LoadMealList(folder, Meal::Lunch);
    EXPECT_EQ(loaded.list.Count(), MealListCapacity);
    EXPECT_EQ(loaded.leftOut, 5);
    EXPECT_EQ(loaded.list.Items().back(), "Item 10999");
    // Soup is not held, so the duplicate test passes, and Add then refuses it as Full for both
    // ways in.
    EXPECT_EQ(loaded.list.AddTyped("Soup"), ListAdd::Full);
    EXPECT_EQ(loaded.list.Remember("Soup"), ListAdd::Full);
    EXPECT_EQ(loaded.list.Count(), MealListCapacity);
    // Once one is deleted there is room again.
    EXPECT_TRUE(loaded.list.Delete("Item 10000"));
    EXPECT_EQ(loaded.list.AddTyped("Soup"), ListAdd::Added);
}

// what names the case. PrintTo prints it in place of the bytes, which run up to 500000 long.
struct DamagedList {
    const char* what;
    std::string bytes;
    Items items;
    ListRead result;
};

void PrintTo(const DamagedList& damaged, std::ostream* out) { *out << damaged.what; }

class DamagedMealList : public ::testing::TestWithParam<DamagedList> {};

// A file that is no list the program writes loads what lies before the
// damage and says why; what it gives is written back whole.
TEST_P(DamagedMealList, LoadsWhatLiesBeforeTheDamageAndWritesItBackWhole) {
    TestFolder dir;
    const basic::ProgramFolder folder(dir.path());
    WriteBytes(dir / "Menu1.Fil", GetParam().bytes);
    const auto loaded = LoadMealList(folder, Meal::Breakfast);
    EXPECT_EQ(loaded.result, GetParam().result);
    EXPECT_EQ(loaded.list.Items(), GetParam().items);
    // Whatever was loaded is saved and loaded again. The second read must be whole and must give
    // the same items.
    ASSERT_TRUE(SaveMealList(folder, Meal::Breakfast, loaded.list));
    const auto again = LoadMealList(folder, Meal::Breakfast);
    EXPECT_EQ(again.result, ListRead::Read);
    EXPECT_EQ(again.list.Items(), loaded.list.Items());
}

// An unclosed quote spoils the first line, so nothing is kept. A line cut mid item keeps the two
// whole lines before it. The 500000-byte line is under the cap of 2 << 20 = 2097152 bytes, so it
// fails as a bad line, not as too large. A quote inside an item keeps only the line before it.
// Cases are named by index.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedMealList,
    ::testing::Values(DamagedList{"unclosed quote", "\"Toast\r\n\"Jam\"\r\n\"Eggs", {}, ListRead::BadLine},
                      DamagedList{"cut mid line", "\"Toast\"\r\n\"Jam\"\r\n\"Eg", {"Toast", "Jam"}, ListRead::CutShort},
                      DamagedList{"endless line", std::string(500000, 'x'), {}, ListRead::BadLine},
                      DamagedList{"unquoted with commas", "Toast, Jam,,Eggs\r\n", {}, ListRead::BadLine},
                      DamagedList{"quote inside", "\"Toast\"\r\n\"Eg\"gs\"\r\n", {"Toast"}, ListRead::BadLine},
                      DamagedList{"no line ends", "\"a\"\"b\"\"c\"", {}, ListRead::BadLine}),
    [](const auto& info) { return std::to_string(info.index); });

// An entry box filled from a damaged day record may hold zero bytes: they
// never reach the file, which would then read as damaged.
TEST(MealItemListTest, AnEntryWithZeroBytesIsKeptWithoutThemAndItsFileReadsWhole) {
    TestFolder dir;
    const basic::ProgramFolder folder(dir.path());
    MealItemList list;
    // Nine bytes holding two zero bytes. Storable erases them and leaves Oatmeal, seven
    // characters, enough for Remember.
    ASSERT_EQ(list.Remember(std::string("Oat\0meal\0", 9)), ListAdd::Added);
    EXPECT_EQ(list.Items(), Items{"Oatmeal"});
    ASSERT_TRUE(SaveMealList(folder, Meal::Breakfast, list));
    const auto loaded = LoadMealList(folder, Meal::Breakfast);
    EXPECT_EQ(loaded.result, ListRead::Read);
    EXPECT_EQ(loaded.list.Items(), Items{"Oatmeal"});
}

class EveryDamage : public ::testing::TestWithParam<basic::testing::DamageCase> {};

// A list damaged in any way loads what lies before the damage and says why the rest was not read.
TEST_P(EveryDamage, AMealListGivesWhatLiesBeforeTheDamage) {
    using basic::testing::Damage;
    const Damage damage = GetParam().damage;
    TestFolder dir;
    basic::testing::PutDamagedFile(dir / "Menu1.Fil", damage, "\"Eggs\"\r\n\"Jam\"\r\n\"Toast\"\r\n",
                                   MaxMealListFileBytes);
    // For NoPermission the rest of the test runs as another user. When rest reports that it ran
    // elsewhere, this run stops here.
    const basic::testing::RestAsOtherUser rest(damage == Damage::NoPermission, dir.path());
    if (rest.ranElsewhere()) return;
    const auto loaded = LoadMealList(basic::ProgramFolder(dir.path()), Meal::Breakfast);
    EXPECT_EQ(loaded.result, basic::testing::QuotedFileReadOf(damage));
    // A truncated file keeps the lines before the cut. Over-size and a zero-byte tail still give
    // all three lines. An over-long first item comes back as 255 z characters. Every other damage
    // gives no items.
    const Items expected = damage == Damage::Truncated                                  ? Items{"Eggs", "Jam"}
                           : damage == Damage::OverSizeCap || damage == Damage::NulTail ? Items{"Eggs", "Jam", "Toast"}
                           : damage == Damage::OverLongItem ? Items{std::string(255, 'z'), "Jam", "Toast"}
                                                            : Items{};
    EXPECT_EQ(loaded.list.Items(), expected);
}

INSTANTIATE_TEST_SUITE_P(Files, EveryDamage, ::testing::ValuesIn(basic::testing::EveryDamage()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MealItemListTest, AFileFarTooLargeIsNotRead) {
    TestFolder dir;
    const basic::ProgramFolder folder(dir.path());
    // One byte over the cap, 2097153 bytes, is refused as TooLarge with no items.
    WriteBytes(dir / "Menu1.Fil", std::string(MaxMealListFileBytes + 1, 'x'));
    const auto loaded = LoadMealList(folder, Meal::Breakfast);
    EXPECT_EQ(loaded.result, ListRead::TooLarge);
    EXPECT_EQ(loaded.list.Count(), 0);
}

TEST(MealItemListTest, ASaveThatFailsLeavesTheOldFileWholeAndSaysSo) {
    TestFolder dir;
    const basic::ProgramFolder folder(dir.path());
    WriteBytes(dir / "Menu2.Fil", "\"Soup\"\r\n\"Salad\"\r\n");
    MealItemList big;
    // 1000 distinct items of 17 to 19 characters come to about 22 bytes a line once quoted and
    // ended with CR LF. That is far beyond the 4096-byte limit below. Each AddTyped sorts the list
    // again.
    for (int i = 0; i < 1000; ++i) static_cast<void>(big.AddTyped("Sandwich number " + std::to_string(i)));
    {
        // The size limit holds only inside this block.
        basic::testing::FileSizeLimit limit(4096);
        EXPECT_FALSE(SaveMealList(folder, Meal::Lunch, big));
    }
    // The old bytes stay, and the failed save's temporary is gone, so the folder holds only
    // Menu2.Fil.
    EXPECT_EQ(ReadBytes(dir / "Menu2.Fil"), "\"Soup\"\r\n\"Salad\"\r\n");
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename(), "Menu2.Fil");
}

}  // namespace
}  // namespace menu_planner
