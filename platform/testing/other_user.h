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

// When asked, the rest of the scope it is made in runs in a child process as
// a user who is not root, as above, with folder opened to that user (who may
// write there too, so that only the program's own care keeps a file that
// user may not read; opened gives other permissions). The child ends with
// the scope, and its failures, which it prints, fail the test; the caller
// skips the rest of the scope where ranElsewhere() says so:
//     const RestAsOtherUser rest(damage == Damage::NoPermission, folder);
//     if (rest.ranElsewhere()) continue;
class RestAsOtherUser {
public:
    RestAsOtherUser(bool asked, const std::filesystem::path& folder,
                    std::filesystem::perms opened = std::filesystem::perms::all);
    ~RestAsOtherUser();
    RestAsOtherUser(const RestAsOtherUser&) = delete;
    RestAsOtherUser& operator=(const RestAsOtherUser&) = delete;

    bool ranElsewhere() const { return ranElsewhere_; }

private:
    bool child_ = false;
    bool ranElsewhere_ = false;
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
