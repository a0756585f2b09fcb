// A day and a meal list saved in a child process killed at each durable
// step: after every kill each day of the year file and the list read as
// before or as saved, and nothing but a temporary file of ours is left.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "menu_planner/store/meal_item_list.h"
#include "menu_planner/store/year_menu_file.h"
#include "platform/basic/atomic_write.h"
#include "platform/testing/kill_points.h"
#include "platform/testing/test_folder.h"

namespace menu_planner {
namespace {

using basic::testing::ReadBytes;
using basic::testing::RunUntilKilled;
using basic::testing::TestFolder;
using basic::testing::WriteBytes;

// Fills box 0 only and sets the in-use mark. A record read back is then compared on its first box
// and its mark, with every other box left at its default.
DayMenuRecord Menu(std::string first) {
    DayMenuRecord record;
    record.entries[0] = std::move(first);
    record.inUse = true;
    return record;
}

// Every entry in the target's folder other than the target itself must begin with the
// temporary-name prefix for that target. A killed save may leave its own half-written temporary,
// but no other file. stopAt only labels a failure.
void ExpectOnlyOurTemporariesBeside(const std::filesystem::path& target, int stopAt) {
    for (const auto& entry : std::filesystem::directory_iterator(target.parent_path())) {
        if (entry.path() == target) continue;
        EXPECT_TRUE(entry.path().filename().string().starts_with(basic::TemporaryNamePrefix(target)))
            << entry.path().filename() << " after step " << stopAt;
    }
}

TEST(MenuPlannerCrashTest, ADaySaveLosesNoOtherDayAtAnyStopPoint) {
    TestFolder dir;
    const basic::ProgramFolder folder(dir.path());
    const auto target = dir / " 2004.Mnu";
    ASSERT_TRUE(SaveDayMenu(folder, 2004, 11, Menu("Toast")));
    ASSERT_TRUE(SaveDayMenu(folder, 2004, 431, Menu("Ham")));
    const std::string before = ReadBytes(target);
    int stops = 0;
    // Each pass kills the child at step stopAt. The first pass whose run finishes at stopAt 2 or
    // later sets stops to stopAt - 1, which ends the loop. The bound of 49 keeps a save that never
    // finishes from looping forever.
    for (int stopAt = 1; stopAt < 50 && stops == 0; ++stopAt) {
        // Empties the folder, including temporaries left by the last kill, and restores the year
        // file, so every pass starts from the same bytes.
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove(entry.path());
        WriteBytes(target, before);
        const bool finished = RunUntilKilled([&] { EXPECT_TRUE(SaveDayMenu(folder, 2004, 53, Menu("Eggs"))); }, stopAt);
        // Keys 11 and 431 are 1 January and 31 December. Saving key 53 (5 March) must leave both
        // of them as they were at every kill.
        EXPECT_EQ(ReadDayMenu(folder, 2004, 11).record, Menu("Toast")) << "after step " << stopAt;
        EXPECT_EQ(ReadDayMenu(folder, 2004, 431).record, Menu("Ham")) << "after step " << stopAt;
        const auto day = ReadDayMenu(folder, 2004, 53);
        // The day being saved reads either as before (not in use) or as the new record.
        EXPECT_TRUE(day.result == DayRead::NotInUse || day.record == Menu("Eggs")) << "after step " << stopAt;
        ExpectOnlyOurTemporariesBeside(target, stopAt);
        if (finished) stops = stopAt - 1;
    }
    // Fails when no pass up to step 49 let the save finish.
    EXPECT_GT(stops, 0);
}

// A year file cut part way through a record, kept aside before a save: at
// every kill its bytes stay on the disk, as the year file or beside it, and
// every day it held reads as before.
TEST(MenuPlannerCrashTest, KeepingADamagedYearAsideLosesNoDayAtAnyStopPoint) {
    TestFolder dir;
    const basic::ProgramFolder folder(dir.path());
    const auto target = dir / " 2004.Mnu";
    const auto aside = dir / " 2004.Mnu.damaged";
    ASSERT_TRUE(SaveDayMenu(folder, 2004, 11, Menu("Toast")));
    ASSERT_TRUE(SaveDayMenu(folder, 2004, 53, Menu("Eggs")));
    // The three extra bytes leave the file ending inside a slot. Until the file is kept aside, the
    // check below expects it to read as PartRecord.
    const std::string damaged = ReadBytes(target) + "cut";
    int stops = 0;
    for (int stopAt = 1; stopAt < 50 && stops == 0; ++stopAt) {
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove(entry.path());
        WriteBytes(target, damaged);
        const bool finished =
            RunUntilKilled([&] { EXPECT_TRUE(KeepDamagedYearAside(folder, 2004, aside)); }, stopAt);
        // Once the year file no longer holds the damaged bytes, the keep-aside got far enough to
        // replace it. From then on the aside copy must hold those bytes whole.
        const bool kept = ReadBytes(target) != damaged;
        if (kept) {
            EXPECT_EQ(ReadBytes(aside), damaged) << "after step " << stopAt;
        }
        EXPECT_EQ(CheckYearMenuFile(folder, 2004), kept ? basic::FileRead::Read : basic::FileRead::PartRecord)
            << "after step " << stopAt;
        EXPECT_EQ(ReadDayMenu(folder, 2004, 11).record, Menu("Toast")) << "after step " << stopAt;
        EXPECT_EQ(ReadDayMenu(folder, 2004, 53).record, Menu("Eggs")) << "after step " << stopAt;
        if (finished) stops = stopAt - 1;
    }
    EXPECT_GT(stops, 0);
}

TEST(MenuPlannerCrashTest, AMealListSaveLeavesTheOldListOrTheNewAtEveryStopPoint) {
    TestFolder dir;
    const basic::ProgramFolder folder(dir.path());
    const auto target = dir / "Menu1.Fil";
    // The constructor keeps the given order. Adding Bagel sorts the list to Bagel, Oatmeal, Toast,
    // so the new encoding differs from the old bytes written below.
    MealItemList list(std::vector<std::string>{"Oatmeal", "Toast"});
    ASSERT_EQ(list.AddTyped("Bagel"), ListAdd::Added);
    int stops = 0;
    for (int stopAt = 1; stopAt < 50 && stops == 0; ++stopAt) {
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove(entry.path());
        WriteBytes(target, "\"Oatmeal\"\r\n\"Toast\"\r\n");
        const bool finished = RunUntilKilled([&] { EXPECT_TRUE(SaveMealList(folder, Meal::Breakfast, list)); }, stopAt);
        const std::string now = ReadBytes(target);
        // Either whole encoding may be found after a kill; nothing else may.
        EXPECT_TRUE(now == EncodeMealList(list) || now == "\"Oatmeal\"\r\n\"Toast\"\r\n") << "after step " << stopAt;
        ExpectOnlyOurTemporariesBeside(target, stopAt);
        if (finished) stops = stopAt - 1;
    }
    EXPECT_GT(stops, 0);
}

}  // namespace
}  // namespace menu_planner
