#pragma once
#include <filesystem>
#include <functional>
#include <optional>

namespace basic::testing {

// Runs check in a child process as a user who is not root ("nobody" when
// the tests run as root), so that file permissions apply to what it does.
// Its result, or nothing when the child could not become that user. The
// folders check reaches must be open to that user.
std::optional<bool> RunAsOtherUser(const std::function<bool()>& check);

// The rest of the scope it is made in, run in a child process that first
// changes what it runs as (enter). The child ends with the scope, and its
// failures, which it prints, fail the test; the caller skips the rest of
// the scope where ranElsewhere() says so. A child that could not enter
// fails the test, or skips it where the system may lack what it needs.
class RestInChild {
public:
    ~RestInChild();
    RestInChild(const RestInChild&) = delete;
    RestInChild& operator=(const RestInChild&) = delete;

    bool ranElsewhere() const { return ranElsewhere_; }

protected:
    enum class Unable { Fails, Skips };
    RestInChild() = default;
    void run(const std::function<bool()>& enter, const char* what, Unable unable);

private:
    bool child_ = false;
    bool ranElsewhere_ = false;
};

// When asked, the rest of the scope runs in a child process as a user who
// is not root, as above, with folder opened to that user (who may write
// there too, so that only the program's own care keeps a file that user may
// not read; opened gives other permissions):
//     const RestAsOtherUser rest(damage == Damage::NoPermission, folder);
//     if (rest.ranElsewhere()) continue;
class RestAsOtherUser : public RestInChild {
public:
    RestAsOtherUser(bool asked, const std::filesystem::path& folder,
                    std::filesystem::perms opened = std::filesystem::perms::all);
};

// The rest of the scope with folder on a disk that can only be read, as one
// remounted read-only: in a child process whose own view of the folder is
// mounted so (every write there fails as on such a disk, for root too).
// Skips the test where the system gives a test no mounts of its own.
//     const RestOnReadOnlyDisk disk(folder);
//     if (disk.ranElsewhere()) return;
class RestOnReadOnlyDisk : public RestInChild {
public:
    explicit RestOnReadOnlyDisk(const std::filesystem::path& folder);
};

// The rest of the scope with folder open to reading but not to writing, for
// whoever runs the tests: here, without the write permission, or, when the
// tests run as root (who writes anywhere), as another user as above. The
// folder's permissions come back with the end of the scope:
//     const RestWithFolderReadOnly readOnly(folder);
//     if (readOnly.ranElsewhere()) return;
class RestWithFolderReadOnly {
public:
    explicit RestWithFolderReadOnly(const std::filesystem::path& folder);
    ~RestWithFolderReadOnly();
    RestWithFolderReadOnly(const RestWithFolderReadOnly&) = delete;
    RestWithFolderReadOnly& operator=(const RestWithFolderReadOnly&) = delete;

    bool ranElsewhere() const { return rest_->ranElsewhere(); }

private:
    std::filesystem::path folder_;
    std::filesystem::perms before_;
    std::optional<RestAsOtherUser> rest_;
};

}  // namespace basic::testing
