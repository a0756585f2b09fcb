#include "backup/store/target_folder.h"

#include <algorithm>
#include <cctype>
#include <cerrno>

#include "backup/store/disk_files.h"
#include "platform/basic/file_commands.h"
#include "platform/basic/path_text.h"
#include "platform/basic/program_folder.h"
#include "platform/basic/write_claim.h"

namespace backup {
namespace {

std::string Comparable(const std::filesystem::path& folder) {
    std::error_code error;
    auto canonical = std::filesystem::weakly_canonical(std::filesystem::absolute(folder, error), error);
    if (error) canonical = folder.lexically_normal();
    std::string text = canonical.generic_string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// "Recipe2.bk1 on Backup Disk #2", or "FdsB1.Fds on the Backup Disk".
std::string Where(const DiskPart& part) {
    return part.name + (part.disk ? " on Backup Disk #" + std::to_string(part.disk) : " on the Backup Disk");
}

bool CutTo(const std::filesystem::path& file, std::uintmax_t size) {
    if (!basic::write_claim::MayWrite(file)) return false;
    std::error_code error;
    std::filesystem::resize_file(file, size, error);
    return !error;
}

// The part of a staged file made of several disks' that holds what its
// reader refused: the first whose bytes, read with those before it, are
// refused alike. A refusal the file draws without any of them (its lists
// name records past its end) is the last disk's, where the file ends. Cuts
// the file from its end in finding it.
const DiskPart& PartRefused(const std::filesystem::path& staged, const StagedFile& file, const std::string& why) {
    const auto& from = file.from;
    std::size_t holder = from.size() - 1;  // the file holds parts up to holder, and is refused
    for (; holder > 0; --holder) {
        // A cut that fails leaves the search where it stands.
        if (!CutTo(staged, from[holder - 1].end)) return from[holder];
        if (file.read(staged) != why) return from[holder];
    }
    if (CutTo(staged, 0) && file.read(staged) == why) return from.back();
    return from.front();
}

}  // namespace

bool IsProgramFolder(const std::filesystem::path& chosen, const std::filesystem::path& programFolder) {
    return Comparable(chosen) == Comparable(programFolder);
}

RestoreStaging::RestoreStaging(std::filesystem::path programFolder, DiskFiles& disk)
    : programFolder_(std::move(programFolder)), folder_(programFolder_ / StagingFolderName), disk_(disk) {
    if (FinishInterruptedRestore(basic::ProgramFolder(programFolder_), disk_) == Settled::Unsettled) {
        unsettled_ = true;  // its list and old files stay for the next try
        return;
    }
    if (!basic::write_claim::MayWrite(folder_)) {
        error_ = errno;
        return;
    }
    std::error_code error;
    ok_ = std::filesystem::create_directory(folder_, error);
    error_ = error.value();
}

RestoreStaging::~RestoreStaging() {
    if (unsettled_ || !basic::write_claim::MayWrite(folder_)) return;
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
}

basic::CopyOutcome RestoreStaging::CopyIn(const std::filesystem::path& backupFolder, const std::string& name) {
    using Side = basic::CopyOutcome::Side;
    const auto from = basic::ProgramFolder(backupFolder).Resolve(name);
    const auto to = folder_ / basic::PathFromText(name);
    if (const auto copied = basic::CopyTelling(from, to); !copied.ok()) return copied;
    // Read back: the copy holds the backup's bytes, all of them.
    const auto size = basic::FileLen(from);
    const auto bytes = size ? basic::ReadWholeFile(from, *size) : std::nullopt;
    if (!bytes) return {Side::From, 0};
    if (basic::FileLen(to) != size || !StartsWith(to, *bytes)) return {Side::To, 0};
    return {};
}

Committed RestoreStaging::Commit(const std::vector<StagedFile>& files, const std::vector<std::string>& removals) {
    for (const auto& file : files) {
        if (!file.read) continue;
        const auto staged = folder_ / basic::PathFromText(file.staged);
        const auto why = file.read(staged);
        if (!why) continue;
        const std::string where = file.from.empty()       ? file.staged + " on the Backup Disk"
                                  : file.from.size() == 1 ? Where(file.from.front())
                                                          : Where(PartRefused(staged, file, *why));
        return {Settled::Discarded, where + " cannot be restored: " + *why + "!"};
    }
    const basic::ProgramFolder folder(programFolder_);
    auto spelt = [&](const std::string& name) { return basic::TextFromPath(folder.Resolve(name).filename()); };
    std::vector<ReplaceEntry> entries;
    for (const auto& file : files) entries.push_back({file.staged, spelt(file.programName)});
    for (const auto& name : removals) entries.push_back({"", spelt(name)});
    const Settled settled = ReplaceFromStaging(programFolder_, entries, disk_);
    unsettled_ = settled == Settled::Unsettled;
    return {settled, std::nullopt};
}

}  // namespace backup
