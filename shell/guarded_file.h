#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "platform/basic/file_read.h"
#include "platform/services/dialogs.h"

namespace shell {

// A file that holds more items than the window keeps: a message titled
// title that says how many are kept and that the rest go at the next save.
void ReportItemsLeftOut(platform::Dialogs& dialogs, const std::string& title, const std::filesystem::path& file,
                        int kept, int leftOut);

// One of the user's files as a window read it, kept for the window's saves
// of it. A file that could not be read whole is never written over: before a
// save would replace it, the user is asked to keep it under another name
// beside the new one; No saves nothing, and the next save asks again.
class GuardedFile {
public:
    GuardedFile() = default;
    GuardedFile(std::filesystem::path path, basic::FileRead read) : path_(std::move(path)), read_(read) {}

    const std::filesystem::path& path() const { return path_; }
    basic::FileRead read() const { return read_; }
    bool readWhole() const { return basic::ReadWhole(read_); }

    // When the file was there but not read whole: a message titled title
    // that names it, says why, and how many of its items the window shows.
    void ReportRead(platform::Dialogs& dialogs, const std::string& title, int itemsShown) const;
    // The same with the sentence that says what the window shows of it.
    void ReportRead(platform::Dialogs& dialogs, const std::string& title, const std::string& shown) const;

    // Before a save replaces the file: whether it may. A file not read whole
    // is first kept aside, when the user agrees: moved there, or by keep
    // (which leaves in the file's place what the window may save into; false
    // leaves errno saying why); a keeping that failed is said, with why.
    enum class Replace { Allowed, Declined, Failed };
    using KeepAside = std::function<bool(const std::filesystem::path& file, const std::filesystem::path& aside)>;
    [[nodiscard]] Replace MayReplace(platform::Dialogs& dialogs, const std::string& title, const KeepAside& keep = {});

private:
    std::filesystem::path path_;
    basic::FileRead read_ = basic::FileRead::Missing;
};

}  // namespace shell
