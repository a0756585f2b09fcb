#include "platform/basic/folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <utility>

#include "platform/testing/other_user.h"
#include "platform/testing/test_folder.h"

namespace basic {
namespace {

namespace fs = std::filesystem;
using Result = FolderLock::Result;

// A second process that claims the folder and holds it until it is killed.
class OtherCopy {
public:
    explicit OtherCopy(const fs::path& folder) {
        int ready[2];
        if (::pipe(ready) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            std::optional<FolderLock> lock;
            const char taken = FolderLock::Take(folder, lock).result == Result::Taken ? 'y' : 'n';
            static_cast<void>(::write(ready[1], &taken, 1));
            ::pause();
            ::_exit(0);
        }
        ::close(ready[1]);
        static_cast<void>(::read(ready[0], &taken_, 1));
        ::close(ready[0]);
    }
    ~OtherCopy() { Kill(); }
    bool took() const { return taken_ == 'y'; }
    void Kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    char taken_ = 0;
};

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
