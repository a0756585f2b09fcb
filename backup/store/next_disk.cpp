#include "backup/store/next_disk.h"

#include "backup/store/disk_info.h"

namespace backup {

std::optional<std::string> OfferedDiskDamage(const std::optional<std::string>& fileProblem, bool familyTag,
                                             const std::string& number, long next, const std::string& infoName,
                                             long disk) {
    if (fileProblem) return fileProblem;
    if (!familyTag) return DiskInfoRecordDamagedText(infoName, disk, 1);
    if (!IsDiskNumber(number)) return DiskInfoRecordDamagedText(infoName, disk, 2);
    // A number and a next disk that do not go together: the number is the
    // wrong one when the next disk can follow the disk asked for.
    if (!IsNextDisk(DiskInfoNumber(number), next))
        return DiskInfoRecordDamagedText(infoName, disk, IsNextDisk(disk, next) ? 2 : 3);
    return std::nullopt;
}

std::optional<Outcome> AskForNextDisk(BackupUser& user, long expected, const SetMark& first,
                                      const std::string& markName,
                                      const std::function<std::optional<OfferedDisk>()>& read,
                                      const std::function<SetMark()>& mark,
                                      const std::function<Outcome(const std::string&)>& refuse) {
    const int wanted = static_cast<int>(expected);
    for (;;) {
        if (user.Ask(InsertRestoreDiskPrompt(wanted)) != Answer::Ok) {
            user.Progress(0, 0);
            return Outcome{Result::Cancelled, NothingRestored};
        }
        const auto offered = read();
        if (!offered) continue;  // no disk of a backup in the drive
        // A disk that says what no backup writes would be asked for in vain.
        if (offered->damaged) return refuse(*offered->damaged);
        if (offered->number != expected) continue;  // another disk
        if (first.kind == SetMark::Kind::Unreadable) return refuse(FirstSetMarkDamagedText(first, markName, expected));
        const auto why = WhyNotSameSet(first, mark(), markName, expected);
        if (!why) return std::nullopt;
        user.Ask(OtherBackupDiskPrompt(wanted, *why));
    }
}

}  // namespace backup
