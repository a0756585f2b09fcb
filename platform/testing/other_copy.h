#pragma once
#include <sys/types.h>

#include <filesystem>

namespace basic::testing {

// A second running copy of the program, in a process of its own: it claims
// the data folder by the path given and holds it until it is killed, as a
// copy started on that path would.
class OtherCopy {
public:
    explicit OtherCopy(const std::filesystem::path& folder);
    ~OtherCopy();
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;

    // Whether it claimed the folder.
    bool took() const { return taken_ == 'y'; }
    // Ends it as a kill does; the system lets its claim go.
    void Kill();

private:
    pid_t pid_ = -1;
    char taken_ = 0;
};

// A data folder replaced while the program runs by a new folder that
// another copy claimed first, under another name before it was moved into
// place; the old folder is kept beside it as "<name>.old" while this lives.
class ReplacedByOtherCopy {
public:
    explicit ReplacedByOtherCopy(const std::filesystem::path& folder);
    ~ReplacedByOtherCopy();
    ReplacedByOtherCopy(const ReplacedByOtherCopy&) = delete;
    ReplacedByOtherCopy& operator=(const ReplacedByOtherCopy&) = delete;

    // Whether the other copy claimed the new folder, which is then in place.
    bool took() const { return other_.took(); }
    void Kill() { other_.Kill(); }

private:
    std::filesystem::path old_;
    OtherCopy other_;
};

}  // namespace basic::testing
