#pragma once
#include <functional>
#include <optional>

namespace basic::testing {

// Runs check in a child process as a user who is not root ("nobody" when
// the tests run as root), so that file permissions apply to what it does.
// Its result, or nothing when the child could not become that user. The
// folders check reaches must be open to that user.
std::optional<bool> RunAsOtherUser(const std::function<bool()>& check);

}  // namespace basic::testing
