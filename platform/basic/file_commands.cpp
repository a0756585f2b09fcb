/*
 * Carries out the Basic language's file commands over POSIX calls and std::filesystem, reporting
 * every failure through a result value instead of an exception. Kill and Dir share MatchingFiles,
 * which keeps the regular-file entries of a folder listing whose names match a pattern.
 * CopyTelling and FileExists share OpenRegularFile, which turns away anything that is not a
 * regular file. Kill, Name and MkDir ask write_claim::MayWrite before touching the disk, and
 * CopyTelling writes its target through a detail::ReplacementFile that is committed only when the
 * whole copy went through. FileLen bounds both readers: ReadWholeFile refuses a file over the
 * limit, and ReadLeadingBytes cuts it short.
 */
#include "platform/basic/file_commands.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "platform/basic/folder_entries.h"
#include "platform/basic/path_text.h"
#include "platform/basic/replacement_file.h"
#include "platform/basic/text.h"
#include "platform/basic/wildcard.h"
#include "platform/basic/write_claim.h"

namespace basic {

namespace {

std::vector<detail::FolderEntry> MatchingFiles(const std::filesystem::path& folder, std::string_view pattern) {
    std::vector<detail::FolderEntry> files;
    // Each matching entry is moved out of the listing, since the listing is not used afterwards.
    for (auto& entry : detail::ListFolder(folder)) {
        if (entry.isFile && detail::MatchesPattern(entry.name, pattern)) files.push_back(std::move(entry));
    }
    return files;
}

// Opens a file for reading; -1 when it is not a readable regular file.
int OpenRegularFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat info {};
    // A folder can also be opened for reading, so fstat rejects anything that is not a regular
    // file, and the descriptor is closed before returning.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

int Kill(const ProgramFolder& folder, std::string_view pattern) {
    const auto slash = pattern.rfind('/');
    std::filesystem::path dir = folder.dir();
    if (slash != std::string_view::npos) {
        dir = folder.Resolve(pattern.substr(0, slash + 1));
        pattern.remove_prefix(slash + 1);
    }
    int deleted = 0;
    // A folder that may not be written gives 0 without any attempt.
    if (!write_claim::MayWrite(dir)) return deleted;
    for (const auto& file : MatchingFiles(dir, pattern)) {
        std::error_code error;
        // A file that fails to be removed is skipped and not counted.
        if (std::filesystem::remove(file.path, error)) ++deleted;
    }
    return deleted;
}

bool Name(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (!write_claim::MayWrite(from) || !write_claim::MayWrite(to)) return false;
    std::error_code error;
    // The existence checks make sure that rename is never asked to replace a target that is
    // already there.
    if (!std::filesystem::exists(from, error) || std::filesystem::exists(to, error)) return false;
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool FileCopy(const std::filesystem::path& from, const std::filesystem::path& to) { return CopyTelling(from, to).ok(); }

CopyOutcome CopyTelling(const std::filesystem::path& from, const std::filesystem::path& to) {
    using Side = CopyOutcome::Side;
    const int fd = OpenRegularFile(from);
    if (fd < 0) return {Side::From, errno};
    auto target = detail::ReplacementFile::Create(to);
    if (!target) {
        // errno is taken before close, which could change it.
        const CopyOutcome outcome{Side::To, errno};
        ::close(fd);
        return outcome;
    }
    CopyOutcome outcome;
    // The file is copied in 64 KiB chunks through a buffer on the stack.
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // A read error is recorded and ends the loop; a read of 0 is the end of the file.
        if (n < 0) outcome = {Side::From, errno};
        if (n <= 0) break;
        if (!target->Write(std::string_view(buffer, static_cast<std::size_t>(n)))) {
            outcome = {Side::To, target->error()};
            break;
        }
    }
    ::close(fd);
    // The replacement is committed only when every byte was read and written, so after any earlier
    // failure to keeps its old content.
    if (outcome.ok() && !target->Commit()) outcome = {Side::To, target->error()};
    return outcome;
}

std::optional<std::uintmax_t> FileLen(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    return size;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    const auto size = FileLen(path);
    // A file over maxBytes gives nullopt rather than a cut-short copy.
    if (!size || *size > maxBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(*size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file that shrank meanwhile gives what was there.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    // The stream's bad bit is checked only after the resize, so a failed read still returns
    // nullopt.
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::optional<std::string> ReadLeadingBytes(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    const auto size = FileLen(path);
    if (!size) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // The buffer takes whichever is smaller: a 10-byte file with maxBytes 4 gives 4 bytes.
    std::string bytes(static_cast<std::size_t>(std::min(*size, maxBytes)), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

std::vector<std::string> Dir(const std::filesystem::path& folder, std::string_view pattern) {
    std::vector<std::string> names;
    for (auto& file : MatchingFiles(folder, pattern)) names.push_back(std::move(file.name));
    // The sort keys are upper-cased, so names that differ only in case keep the order in which
    // they were listed.
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return UCase(a) < UCase(b); });
    return names;
}

bool MkDir(const std::filesystem::path& path) {
    if (!write_claim::MayWrite(path)) return false;
    std::error_code error;
    // create_directory gives false when the folder exists already, and the error_code catches
    // other failures, such as a missing parent, without throwing.
    return std::filesystem::create_directory(path, error);
}

bool FileExists(const std::filesystem::path& path) {
    // A path that cannot be opened, or that is not a regular file, counts as absent.
    const int fd = OpenRegularFile(path);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

}  // namespace basic
