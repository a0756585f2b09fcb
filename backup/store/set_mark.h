#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "backup/store/disk_files.h"
#include "platform/basic/file_read.h"

// The set mark: a small file of its own that a spanning backup writes on each
// of its disks, beside the disk information file (whose layout stays as it
// was). It is the same on every disk of one backup and differs from one backup
// to the next, so a restore never takes a disk of another backup for the next
// disk of the set it began with. Sets written before the mark have none on any
// disk and restore as they always did.
namespace backup {

struct SetMark {
    enum class Kind {
        None,        // no mark file on the disk
        Unreadable,  // a file there, but not a mark this program wrote
        Marked,
    };
    Kind kind = Kind::None;
    std::string id;  // Marked only: 32 lower-case hexadecimal digits
    // Unreadable only: why the file could not be read; Read when its bytes
    // are no mark.
    basic::FileRead read = basic::FileRead::Read;

    bool operator==(const SetMark&) const = default;
};

// "Pantrivo backup set " + the id + CR LF.
inline constexpr std::size_t SetMarkBytes = 54;

// A mark of 128 random bits: no other backup has it.
SetMark NewSetMark();

std::string EncodeSetMark(const SetMark& mark);
// Marked only for exactly the bytes EncodeSetMark gives; Unreadable otherwise.
SetMark DecodeSetMark(std::string_view bytes);

// The mark of the file at the backup path (found without regard to letter
// case): None when there is no such file, Unreadable when it cannot be read
// (saying why) or holds no mark.
SetMark ReadSetMark(const std::filesystem::path& folder, const std::string& name);

// Whether a later disk continues the set whose first disk carries first:
// both without a mark, or the same mark. An unreadable mark continues nothing.
bool SameSet(const SetMark& first, const SetMark& later);

// Why a later disk, the disk-th, does not continue the set whose first disk
// carries first, in the words of the request that asks for it again: its
// mark (markName) is missing, cannot be read (and why) or is damaged, or is
// of another backup, or the first disk has none. Nothing when it continues
// it. first is never Unreadable: such a set is refused whole
// (FirstSetMarkDamagedText).
std::optional<std::string> WhyNotSameSet(const SetMark& first, const SetMark& later, const std::string& markName,
                                         long disk);

// The refusal of a set whose first disk's mark, first, is damaged or cannot
// be read (and why) once a later disk is needed: no disk can be told to be
// of its backup.
std::string FirstSetMarkDamagedText(const SetMark& first, const std::string& markName, long disk);

// Replaces the mark at the backup path (in any letter case) with this one,
// and reads it back.
[[nodiscard]] bool WriteSetMark(DiskFiles& disk, const std::filesystem::path& folder, const std::string& name,
                                const SetMark& mark);

}  // namespace backup
