/*
 * Tests whole-file replacement. The new bytes land under the target name and the old permissions
 * carry over. A failed or refused write leaves the old content and no temporary file. Leftover
 * temporaries are swept only for the named files or the pattern given. A copy kept aside survives
 * a kill at any step. Each test gets its own TestFolder, so EntryCount sees only what the test and
 * the code under test made.
 */
#include "platform/basic/atomic_write.h"

#include <gtest/gtest.h>
#include <cerrno>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/basic/file_read.h"
#include "platform/testing/file_size_limit.h"
#include "platform/testing/kill_points.h"
#include "platform/testing/other_user.h"
#include "platform/testing/test_folder.h"

namespace basic {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

class AtomicWriteTest : public ::testing::Test {
protected:
    // An entry count equal to the number of files the test made shows that no temporary file was
    // left beside them.
    long EntryCount() const {
        return std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator());
    }

    testing::TestFolder folder;
    // folder is declared before file, so it is constructed first and file can be built from its
    // path.
    std::filesystem::path file = folder / "Menu2000.yr";
};

TEST_F(AtomicWriteTest, ReplacesTheWholeFile) {
    WriteBytes(file, "a long old content");
    EXPECT_TRUE(AtomicWriteFile(file, "new"));
    EXPECT_EQ(ReadBytes(file), "new");
    // The length form of the constructor is needed because of the embedded zero byte. A bare
    // literal would stop at that byte and give an empty string.
    EXPECT_TRUE(AtomicWriteFile(folder / "fresh", std::string("\0\r\n", 3)));
    EXPECT_EQ(ReadBytes(folder / "fresh"), std::string("\0\r\n", 3));
    // Two entries: the replaced file and the fresh one, with no temporary left.
    EXPECT_EQ(EntryCount(), 2);
}

TEST_F(AtomicWriteTest, KeepsThePermissionsOfTheOldFile) {
    WriteBytes(file, "old");
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ASSERT_TRUE(AtomicWriteFile(file, "new"));
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(AtomicWriteTest, AFailedWriteLeavesTheOldContent) {
    WriteBytes(file, "old content");
    {
        testing::FileSizeLimit limit(4096);
        // 1 << 20 is 1,048,576 bytes, far over the 4096 held by this block. The braces end the
        // limit before the read-back below.
        EXPECT_FALSE(AtomicWriteFile(file, std::string(1 << 20, 'x')));
    }
    EXPECT_EQ(ReadBytes(file), "old content");
    EXPECT_EQ(EntryCount(), 1);  // the temporary file is gone
}

TEST_F(AtomicWriteTest, AReadOnlyFolderLeavesTheOldContentAndSaysWhy) {
    WriteBytes(file, "old content");
    const testing::RestWithFolderReadOnly readOnly(folder.path());
    if (readOnly.ranElsewhere()) return;
    // The Saying form hands back the errno in .error, so the cause of the refusal can be checked
    // and not just the failure.
    EXPECT_EQ(AtomicWriteFileSaying(file, "new").error, EACCES);
    EXPECT_EQ(ReadBytes(file), "old content");
}

TEST_F(AtomicWriteTest, AMissingFolderFails) {
    EXPECT_FALSE(AtomicWriteFile(folder / "no/such/file", "x"));
    // Appending an empty name gives the folder's path with a trailing separator. That names no
    // file, so the write must fail.
    EXPECT_FALSE(AtomicWriteFile(folder.path() / "", "x"));
}

// A rewrite the program was stopped in leaves ".<name>.pantrivo-tmp-..."
// beside its file; each window sweeps those of its own files at opening.
TEST_F(AtomicWriteTest, LeftoverTemporariesGoForTheirFilesOnly) {
    // Near misses are mixed in on purpose: case variants, another file's leftovers, a bare dot
    // file, real files, and a temporary-like name without the leading dot.
    for (const char* name :
         {".Menu1.Fil.pantrivo-tmp-1-0", ".MENU2.FIL.pantrivo-tmp-1-1", ".08Dec04.Lst.pantrivo-tmp-2-0",
          ".12jan05.lst.pantrivo-tmp-2-1", ". 2004.Mnu.pantrivo-tmp-3-0", ".notes", "Menu1.Fil", "08Dec04.Lst",
          "Notes.Lst.pantrivo-tmp-9-9"})
        WriteBytes(folder / name, "x");
    const auto left = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };

    // By name, case ignored, whether the file is there or not.
    RemoveLeftoverTemporaries(std::vector<std::filesystem::path>{folder / "Menu1.Fil", folder / "Menu2.Fil"});
    // By pattern: every list, saved before or not.
    RemoveLeftoverTemporariesMatching(folder.path(), "*.Lst");
    // The Menu1 and MENU2 temporaries go by name, whatever their case. Both list temporaries go by
    // the pattern, the lower-case one too. The .Mnu temporary matches neither, and the real files,
    // .notes and the undotted name stay.
    EXPECT_EQ(left(), (std::vector<std::string>{". 2004.Mnu.pantrivo-tmp-3-0", ".notes", "08Dec04.Lst", "Menu1.Fil",
                                                "Notes.Lst.pantrivo-tmp-9-9"}));
}

// Kept aside by a copy and replaced, killed at every step: what the file held
// is always on the disk, under its own name or the one aside.
TEST_F(AtomicWriteTest, KeepingACopyAsideAndReplacingNeverLosesTheFileToAKill) {
    const std::string damaged = "old records" + std::string(100, '\0');
    const std::string mended = "old records";
    const auto aside = folder / "Menu2000.yr.damaged";
    int steps = 0;
    // If the operation has 3 steps, kills at stopAt 1 to 3 interrupt it and stopAt 4 finishes,
    // which sets steps to 3 and ends the loop. It gives up after 39 tries.
    for (int stopAt = 1; stopAt < 40 && steps == 0; ++stopAt) {
        // Each pass starts from the damaged file with nothing aside, so a copy left by an earlier
        // killed pass cannot satisfy the check.
        std::filesystem::remove(aside);
        WriteBytes(file, damaged);
        const bool finished =
            testing::RunUntilKilled([&] { static_cast<void>(CopyAsideAndReplace(file, aside, mended)); }, stopAt);
        const std::string now = ReadBytes(file);
        EXPECT_TRUE(now == damaged || (now == mended && ReadBytes(aside) == damaged)) << "after step " << stopAt;
        if (finished) steps = stopAt - 1;
    }
    // steps is still 0 only if no run finished, which fails here.
    EXPECT_GT(steps, 0);
    EXPECT_EQ(ReadBytes(file), mended);
    EXPECT_EQ(ReadBytes(aside), damaged);
}

}  // namespace
}  // namespace basic
