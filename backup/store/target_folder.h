#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backup/store/disk_files.h"
#include "backup/store/restore_commit.h"
#include "platform/basic/file_commands.h"

namespace backup {

// Whether chosen is the program folder itself, by their canonical paths:
// links, "." and "..", a trailing separator and letter case make no
// difference. A folder below it is another folder.
bool IsProgramFolder(const std::filesystem::path& chosen, const std::filesystem::path& programFolder);

// How the window that opens a restored file reads it, asked of the file's
// staged copy: nothing when it reads it whole, otherwise why not, in the
// reader's words ("it ends part way through a record, so it is damaged").
using StagedReader = std::function<std::optional<std::string>(const std::filesystem::path& staged)>;

// A file of the backup a staged file's bytes came from, and its disk (0 for
// the one disk of a set whose disks have no numbers), holding the staged
// bytes up to end.
struct DiskPart {
    std::string name;
    long disk = 0;
    std::uintmax_t end = 0;
};

// A file of a restore in the staging folder, the program's file it
// replaces, the backup's files it was made of in their order, and its
// window's reader.
struct StagedFile {
    std::string staged;
    std::string programName;
    std::vector<DiskPart> from;
    StagedReader read;
};

// How a commit ended: refused, when a staged file is not one its window
// reads whole (nothing was replaced, settled is Discarded), naming the
// backup's file that holds what the reader refused, its disk, and why.
struct Committed {
    Settled settled = Settled::Discarded;
    std::optional<std::string> refused;
};

// The files of a restore, gathered in a folder of their own inside the
// program folder and moved over the program's files only when all of them
// are complete, so a missing disk or a failed copy leaves the old data whole.
class RestoreStaging {
public:
    // Settles what an interrupted restore left (restore_commit.h), then
    // starts an empty staging folder; check ok() before use.
    explicit RestoreStaging(std::filesystem::path programFolder, DiskFiles& disk = RealDisk());
    // Removes the folder, unless a replace step left it unsettled.
    ~RestoreStaging();
    RestoreStaging(const RestoreStaging&) = delete;
    RestoreStaging& operator=(const RestoreStaging&) = delete;

    bool ok() const { return ok_; }
    // Why the folder could not be made: the system's error number, 0 when it gave none.
    int error() const { return error_; }
    std::filesystem::path operator/(const std::string& name) const { return folder_ / name; }

    // Copies a file of the backup into the staging folder and reads it
    // back; the name is found without regard to letter case. Which side
    // failed, when one did: reading the backup, or writing the copy (0 as
    // the error when it did not read back the backup's bytes).
    [[nodiscard]] basic::CopyOutcome CopyIn(const std::filesystem::path& backupFolder, const std::string& name);

    // Reads each staged file with its reader, in order, and refuses the set
    // at the first that is not whole (which may then be cut short in
    // finding the disk that holds what was refused). Otherwise moves each over the program
    // folder's file of its name (found without regard to letter case) and
    // removes the program's files named in removals, all of them or none:
    // Finished, RolledBack, or Unsettled until FinishInterruptedRestore next runs.
    [[nodiscard]] Committed Commit(const std::vector<StagedFile>& files, const std::vector<std::string>& removals = {});

private:
    std::filesystem::path programFolder_;
    std::filesystem::path folder_;
    DiskFiles& disk_;
    bool ok_ = false;
    int error_ = 0;
    bool unsettled_ = false;
};

inline constexpr const char* StagingFolderName = ".pantrivo-restore";

}  // namespace backup
