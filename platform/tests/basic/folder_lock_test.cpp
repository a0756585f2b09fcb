#include "platform/basic/folder_lock.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "platform/testing/other_copy.h"
#include "platform/testing/other_user.h"
#include "platform/testing/test_folder.h"

namespace basic {
namespace {

namespace fs = std::filesystem;
using Result = FolderLock::Result;
using testing::OtherCopy;

Result TakeOnce(const fs::path& folder) {
    std::optional<FolderLock> lock;
    const auto claim = FolderLock::Take(folder, lock);
    return claim.result;
}

TEST(FolderLockTest, ASecondCopyOnTheFolderIsRefusedUntilTheFirstEndsEvenByAKill) {
    testing::TestFolder folder;
    OtherCopy first(folder.path());
    ASSERT_TRUE(first.took());
    std::optional<FolderLock> lock;
    const auto claim = FolderLock::Take(folder.path(), lock);
    EXPECT_EQ(claim.result, Result::HeldByAnother);
    EXPECT_EQ(claim.why, "another copy of Pantrivo uses it");
    EXPECT_FALSE(lock);

    first.Kill();  // the system lets its claim go: nothing stale is left
    EXPECT_EQ(FolderLock::Take(folder.path(), lock).result, Result::Taken);
    EXPECT_TRUE(lock);

    testing::TestFolder otherFolder;  // another data folder is another claim
    EXPECT_EQ(TakeOnce(otherFolder.path()), Result::Taken);
}

// Nothing in the folder holds the claim, so nothing done to the folder's
// files lets a second copy in: not a folder or a file the user may not open
// where an earlier version kept its lock file, not emptying the folder, nor
// removing it and making it anew, nor reaching it by a link or by the name
// it was renamed to while the first copy ran. Run as a user other than root,
// to whom the permissions apply.
TEST(FolderLockTest, NothingDoneToTheFolderLetsASecondCopyIn) {
    const struct {
        const char* what;
        std::function<void(const fs::path& data)> before;     // before the first copy starts
        std::function<void(const fs::path& data)> meanwhile;  // while it runs
        const char* reached;                                 // where the second copy looks for it
    } cases[] = {
        {"nothing", {}, {}, "data"},
        {"a folder by the lock file's name",
         [](const fs::path& data) { fs::create_directory(data / ".pantrivo.lock"); },
         {},
         "data"},
        {"a lock file the user may not open",
         [](const fs::path& data) {
             testing::WriteBytes(data / ".pantrivo.lock", "");
             fs::permissions(data / ".pantrivo.lock", fs::perms::none);
         },
         {},
         "data"},
        {"everything in the folder deleted",
         [](const fs::path& data) { testing::WriteBytes(data / ".pantrivo.lock", ""); },
         [](const fs::path& data) {
             for (const auto& entry : fs::directory_iterator(data)) fs::remove_all(entry.path());
         },
         "data"},
        {"the folder removed and made anew",
         {},
         [](const fs::path& data) {
             fs::remove_all(data);
             fs::create_directory(data);
         },
         "data"},
        {"the folder reached by a link", {}, {}, "link"},
        // Only the lock on the folder itself follows it to its new name.
        {"the folder renamed", {}, [](const fs::path& data) { fs::rename(data, data.parent_path() / "moved"); },
         "moved"},
    };
    for (const auto& c : cases) {
        testing::TestFolder base;
        const fs::path data = base / "data";
        fs::create_directory(data);
        fs::create_directory_symlink(data, base / "link");
        for (const fs::path& open : {base.path(), data}) fs::permissions(open, fs::perms::all);
        if (c.before) c.before(data);
        const auto refused = testing::RunAsOtherUser([&] {
            OtherCopy first(data);
            if (!first.took()) return false;
            if (c.meanwhile) c.meanwhile(data);
            if (TakeOnce(base / c.reached) != Result::HeldByAnother) return false;
            first.Kill();
            return TakeOnce(base / c.reached) == Result::Taken;
        });
        ASSERT_TRUE(refused.has_value()) << "could not run as another user";
        EXPECT_TRUE(*refused) << c.what;
    }
}

// The data folder replaced while the copy runs (renamed away or removed,
// and made anew by its path): following it claims the new folder too, so
// that no copy reaching it by any other name gets in, and the old one stays
// claimed.
TEST(FolderLockTest, FollowingAReplacedFolderClaimsTheNewOneUnderEveryName) {
    const struct {
        const char* what;
        bool keepsOld;
    } cases[] = {{"renamed away and made anew", true}, {"removed and made anew", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TestFolder base;
        const fs::path data = base / "data";
        fs::create_directory(data);
        std::optional<FolderLock> lock;
        ASSERT_EQ(FolderLock::Take(data, lock).result, Result::Taken);
        if (c.keepsOld) fs::rename(data, base / "old");
        else fs::remove_all(data);
        fs::create_directory(data);

        const auto followed = lock->Follow(data);
        EXPECT_EQ(followed.result, Result::Taken);
        EXPECT_EQ(lock->Follow(data).result, Result::Taken) << "held already";
        fs::rename(data, base / "renamed");  // the new folder, by a name no copy has claimed
        EXPECT_EQ(TakeOnce(base / "renamed"), Result::HeldByAnother);
        if (c.keepsOld) {
            EXPECT_EQ(TakeOnce(base / "old"), Result::HeldByAnother);
        }
    }
}

// A new folder another copy claimed first is not followed into; nor is a
// path where no folder is.
TEST(FolderLockTest, AReplacedFolderAnotherCopyClaimedFirstOrNoneAtAllIsNotFollowed) {
    testing::TestFolder base;
    const fs::path data = base / "data";
    fs::create_directories(data);
    fs::create_directories(base / "fresh");
    std::optional<FolderLock> lock;
    ASSERT_EQ(FolderLock::Take(data, lock).result, Result::Taken);
    OtherCopy other(base / "fresh");
    ASSERT_TRUE(other.took());
    fs::rename(data, base / "old");
    fs::rename(base / "fresh", data);

    const auto claim = lock->Follow(data);
    EXPECT_EQ(claim.result, Result::HeldByAnother);
    EXPECT_EQ(claim.why, "another copy of Pantrivo uses it");
    other.Kill();
    fs::remove_all(data);
    const auto none = lock->Follow(data);
    EXPECT_EQ(none.result, Result::Unavailable);
    EXPECT_EQ(none.why, "it is not there");
}

TEST(FolderLockTest, AFolderThatCannotBeOpenedIsNotClaimedAndSaysWhy) {
    testing::TestFolder folder;
    testing::WriteBytes(folder / "file", "");
    for (const auto& [path, why] :
         {std::pair{folder / "missing", "it is not there"}, std::pair{folder / "file", "it is not a folder"}}) {
        std::optional<FolderLock> lock;
        const auto claim = FolderLock::Take(path, lock);
        EXPECT_EQ(claim.result, Result::Unavailable) << why;
        EXPECT_EQ(claim.why, why);
        EXPECT_FALSE(lock);
    }
}

}  // namespace
}  // namespace basic
