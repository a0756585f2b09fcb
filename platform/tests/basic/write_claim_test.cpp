#include "platform/basic/write_claim.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "platform/basic/atomic_write.h"
#include "platform/basic/file_commands.h"
#include "platform/basic/random_access_file.h"
#include "platform/basic/sequential_writer.h"
#include "platform/testing/other_copy.h"
#include "platform/testing/test_folder.h"

namespace basic {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::Snapshot;
using testing::WriteBytes;

// A running copy holding its data folder, which is then replaced.
class WriteClaimTest : public ::testing::Test {
protected:
    WriteClaimTest() {
        fs::create_directory(data);
        std::optional<FolderLock> lock;
        static_cast<void>(FolderLock::Take(data, lock));
        holding.emplace(data, std::move(*lock));
    }
    ~WriteClaimTest() override { holding.reset(); }

    testing::TestFolder base;
    const fs::path data = base / "data";
    std::optional<write_claim::Holding> holding;
};

TEST_F(WriteClaimTest, AReplacedFolderIsClaimedBeforeTheFirstWriteIntoIt) {
    fs::rename(data, base / "old");
    fs::create_directory(data);
    EXPECT_FALSE(write_claim::TakeRefusal());

    ASSERT_TRUE(AtomicWriteFile(data / "GColor1.Fil", "ours"));
    EXPECT_EQ(ReadBytes(data / "GColor1.Fil"), "ours");
    EXPECT_FALSE(write_claim::TakeRefusal());
    // A copy reaching the new folder by another name is refused.
    fs::rename(data, base / "renamed");
    std::optional<FolderLock> second;
    EXPECT_EQ(FolderLock::Take(base / "renamed", second).result, FolderLock::Result::HeldByAnother);
}

// Another copy claimed the new folder first: no write of any kind reaches
// it, the refusal is told once, and writes elsewhere go on. Once that copy
// ends, the folder is claimed and written into.
TEST_F(WriteClaimTest, NothingIsWrittenIntoAReplacedFolderAnotherCopyClaimedFirst) {
    testing::ReplacedByOtherCopy replaced(data);
    ASSERT_TRUE(replaced.took());
    WriteBytes(data / "GColor1.Fil", "theirs");
    WriteBytes(data / ".GColor1.Fil.pantrivo-tmp-1-0", "their save under way");
    WriteBytes(base / "elsewhere.Fil", "to copy");
    const auto before = Snapshot(data);

    const struct {
        const char* what;
        std::function<bool()> write;  // true when it wrote
    } writes[] = {
        {"a whole file replaced", [&] { return AtomicWriteFile(data / "GColor1.Fil", "ours"); }},
        {"a record put",
         [&] {
             auto file = RandomAccessFile::Open(data / "GColor1.Fil", 4);
             return file && file->Put(1, "ours");
         }},
        {"a record file made", [&] { return RandomAccessFile::Open(data / "Recipe2.db1", 4).has_value(); }},
        {"a list written", [&] { return SequentialWriter::Create(data / "Week.Lst").has_value(); }},
        {"a file copied in", [&] { return FileCopy(base / "elsewhere.Fil", data / "Copy.Fil"); }},
        {"a journal written", [&] { return WriteSyncedFile(data / "Recipe2.jn1", "ours"); }},
        {"a file removed", [&] { return RemoveSyncedFile(data / "GColor1.Fil"); }},
        {"files deleted by pattern", [&] { return Kill(ProgramFolder(data), "*.Fil") > 0; }},
        {"a file renamed", [&] { return Name(data / "GColor1.Fil", data / "GColor1.Fil.damaged"); }},
        {"a folder made", [&] { return MkDir(data / "Sub"); }},
        {"leftover temporary files removed",
         [&] {
             RemoveLeftoverTemporaries(data / "GColor1.Fil");
             return !fs::exists(data / ".GColor1.Fil.pantrivo-tmp-1-0");
         }},
    };
    for (const auto& w : writes) EXPECT_FALSE(w.write()) << w.what;
    EXPECT_EQ(Snapshot(data), before);

    const auto refusal = write_claim::TakeRefusal();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->folder, data);
    EXPECT_EQ(refusal->claim.result, FolderLock::Result::HeldByAnother);
    EXPECT_FALSE(write_claim::TakeRefusal()) << "told once";
    EXPECT_TRUE(AtomicWriteFile(base / "elsewhere.Fil", "outside the folder"));

    replaced.Kill();
    EXPECT_TRUE(AtomicWriteFile(data / "GColor1.Fil", "ours"));
    EXPECT_EQ(ReadBytes(data / "GColor1.Fil"), "ours");
}

// Told once for each takeover: a folder claimed again after a good write,
// then taken over again by another copy, is told again.
TEST_F(WriteClaimTest, ASecondTakeoverInOneRunIsToldToo) {
    for (int takeover = 1; takeover <= 2; ++takeover) {
        SCOPED_TRACE(takeover);
        testing::ReplacedByOtherCopy replaced(data);
        ASSERT_TRUE(replaced.took());
        EXPECT_FALSE(AtomicWriteFile(data / "GColor1.Fil", "ours"));
        EXPECT_FALSE(AtomicWriteFile(data / "GColor2.Fil", "ours"));
        EXPECT_TRUE(write_claim::TakeRefusal());
        EXPECT_FALSE(write_claim::TakeRefusal()) << "told once";
        replaced.Kill();
        EXPECT_TRUE(AtomicWriteFile(data / "GColor1.Fil", "ours"));
    }
}

}  // namespace
}  // namespace basic
