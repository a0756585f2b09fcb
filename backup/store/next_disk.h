#pragma once
#include <functional>
#include <optional>
#include <string>

#include "backup/store/backup_user.h"
#include "backup/store/outcome.h"
#include "backup/store/set_mark.h"

// The request for the next disk of a set that spans disks, as the cookbook
// and the year restores make it.
namespace backup {

// The disk in the drive, as its information file tells it.
struct OfferedDisk {
    // Why the file is none a backup writes, naming the disk asked for.
    std::optional<std::string> damaged;
    long number = 0;  // the disk it says it is
};

// Why a later disk's information file, read as the family reads it, is
// none a backup writes: the file's own problem (DiskInfoProblem), else a
// tag that is not the family's, a disk number that is none, or a number and
// a next disk that do not go together. Named as the disk asked for.
std::optional<std::string> OfferedDiskDamage(const std::optional<std::string>& fileProblem, bool familyTag,
                                             const std::string& number, long next, const std::string& infoName,
                                             long disk);

// Asks for disk expected until the drive holds it: a disk saying it is that
// one, of the set whose first disk carries first. A disk of another number,
// or none, is asked for again; one of another backup too, saying why. A
// damaged information file, or a first disk's mark that continues no set,
// ends the restore through refuse, which names why. read reads the drive's
// disk (nothing: no information file), mark its set mark (markName).
// Nothing once the disk is in; otherwise how the restore ends.
std::optional<Outcome> AskForNextDisk(BackupUser& user, long expected, const SetMark& first,
                                      const std::string& markName,
                                      const std::function<std::optional<OfferedDisk>()>& read,
                                      const std::function<SetMark()>& mark,
                                      const std::function<Outcome(const std::string&)>& refuse);

}  // namespace backup
