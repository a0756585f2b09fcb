/*
 * Writes the damaged files that readers of the user's files are tried with, and checks afterwards
 * that the reader left them as they were. The bytes of every damage come from DamagedBytes alone:
 * PutDamagedFile writes them, and LeftAsItWas builds them again from the same sound bytes and
 * maxBytes to compare. EveryDamage lists the cases for tests to loop over, and QuotedFileReadOf
 * gives the result a quoted line reader must report for each.
 */
#include "platform/testing/damaged_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/testing/test_folder.h"

namespace basic::testing {

// Built once, on the first call; the reference stays valid for the rest of the run.
const std::vector<DamageCase>& EveryDamage() {
    static const std::vector<DamageCase> all{
        {Damage::Empty, "empty"},
        {Damage::Truncated, "truncated"},
        {Damage::Binary, "binary"},
        {Damage::Garbled, "garbled"},
        {Damage::LongLine, "long_line"},
        {Damage::OverLongItem, "over_long_item"},
        {Damage::OverSizeCap, "over_size_cap"},
        {Damage::NulTail, "nul_tail"},
        {Damage::FolderInPlace, "folder_in_place"},
        {Damage::NoPermission, "no_permission"},
    };
    return all;
}

basic::FileRead QuotedFileReadOf(Damage damage) {
    switch (damage) {
        case Damage::Empty: return FileRead::Read;
        case Damage::Truncated: return FileRead::CutShort;
        case Damage::Garbled:
        case Damage::LongLine: return FileRead::BadLine;
        case Damage::OverLongItem: return FileRead::LongItem;
        case Damage::Binary:
        case Damage::NulTail: return FileRead::Damaged;
        case Damage::OverSizeCap: return FileRead::TooLarge;
        case Damage::FolderInPlace: return FileRead::NotAFile;
        // NoPermission leaves the switch and takes the return below it.
        case Damage::NoPermission: break;
    }
    return FileRead::NoPermission;
}

namespace {

// The bytes of the damaged file, for the damages that are a file the user may read.
std::string DamagedBytes(Damage damage, std::string_view sound, std::uintmax_t maxBytes) {
    std::string bytes;
    switch (damage) {
        // Drops the last three bytes: for sound bytes ending "AB\r\n" that is the line break and
        // the B, so the file stops inside its last line.
        case Damage::Truncated: bytes = sound.substr(0, sound.size() - 3); break;
        case Damage::Binary:
            for (int i = 0; i < 512; ++i) bytes += static_cast<char>(i * 37 % 256);
            break;
        case Damage::Garbled:
            // The +1 moves the remainders 0 to 254 up to 1 to 255, so no byte is zero; i = 0 gives
            // 1.
            for (int i = 0; i < 512; ++i) bytes += static_cast<char>(i * 37 % 255 + 1);
            break;
        case Damage::LongLine:
            bytes.assign(100000, 'z');
            bytes += "\r\n";
            break;
        case Damage::OverLongItem: {
            // Without a line break the sound bytes are dropped whole, and the file is the quoted
            // item line alone.
            const std::size_t firstEnd = sound.find('\n');
            bytes = "\"" + std::string(300000, 'z') + "\"\r\n" +
                    std::string(firstEnd == std::string_view::npos ? "" : sound.substr(firstEnd + 1));
            break;
        }
        case Damage::OverSizeCap:
            // One zero byte more than the cap, so the file is over the cap even when sound is
            // empty: 50 sound bytes with maxBytes 1000 make 1051 bytes.
            bytes = std::string(sound) + std::string(static_cast<std::size_t>(maxBytes) + 1, '\0');
            break;
        case Damage::NulTail: bytes = std::string(sound) + std::string(4096, '\0'); break;
        case Damage::NoPermission: bytes = sound; break;
        case Damage::Empty:
        case Damage::FolderInPlace: break;
    }
    return bytes;
}

}  // namespace

void PutDamagedFile(const std::filesystem::path& path, Damage damage, std::string_view sound, std::uintmax_t maxBytes) {
    if (damage == Damage::FolderInPlace) {
        std::filesystem::create_directories(path);
        return;
    }
    WriteBytes(path, DamagedBytes(damage, sound, maxBytes));
    // Permissions are taken away only after the write, which would otherwise be refused to a user
    // who is not root.
    if (damage == Damage::NoPermission) std::filesystem::permissions(path, std::filesystem::perms::none);
}

::testing::AssertionResult LeftAsItWas(const std::filesystem::path& path, Damage damage, std::string_view sound,
                                       std::uintmax_t maxBytes) {
    std::error_code error;
    if (damage == Damage::FolderInPlace) {
        if (std::filesystem::is_directory(path, error)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << path << " is no longer a folder";
    }
    if (damage == Damage::NoPermission) {
        // Adding owner read lets ReadBytes below compare the bytes; on a file this user does not
        // own it fails and sets error.
        std::filesystem::permissions(path, std::filesystem::perms::owner_read, std::filesystem::perm_options::add, error);
        // Another user's file, which a check run as this user can neither
        // read nor change: only that user could have written it, and a file
        // put in its place would be this user's.
        struct stat status {};
        // The mode must keep no permission bits at all, and only the size can be compared, as the
        // bytes cannot be read.
        if (error && ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_uid != ::geteuid() &&
            (status.st_mode & 07777) == 0 && static_cast<std::size_t>(status.st_size) == sound.size())
            return ::testing::AssertionSuccess();
    }
    if (ReadBytes(path) == DamagedBytes(damage, sound, maxBytes)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << path << " changed";
}

bool RunsAsRoot() { return ::geteuid() == 0; }

}  // namespace basic::testing
