/*
 * Moves the user's files, once, from a folder an earlier start used into the current data folder.
 * TakeOverEarlierData does nothing in three cases: both paths name one folder, the earlier folder
 * holds no user files, or the note file in the new folder already names the earlier one. Otherwise
 * it copies only into a new folder that has no user files of its own. TellWhereDataLives then
 * shows the outcome and adds the earlier folder to that note, so a later start takes nothing from
 * it. The earlier files are never removed.
 */
#include "platform/data_move.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "platform/basic/atomic_write.h"
#include "platform/basic/path_text.h"
#include "platform/basic/write_claim.h"
#include "platform/program_location.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Any execute bit counts, for owner, group or others; a file that stat cannot read counts as not
// executable.
bool IsExecutable(const fs::path& file) {
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 && (info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
}

// Gives file names, not full paths, sorted and without subfolders. A listing error ends the list
// with what was read so far, so a missing folder gives an empty list.
std::vector<fs::path> UserDataFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error) && IsUserDataFile(it->path())) files.push_back(it->path().filename());
    std::sort(files.begin(), files.end());
    return files;
}

// One folder path per line, as TellWhereDataLives writes them. A missing note reads as no lines,
// and empty lines are skipped.
std::vector<std::string> ToldAbout(const fs::path& folder) {
    std::vector<std::string> folders;
    std::ifstream in(folder / ToldAboutFile);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) folders.push_back(line);
    return folders;
}

// Copies every file or none: each goes under a temporary name first, and
// only when all are there do they take their names, never one the new
// folder already has. A failure takes back what this copy put there.
bool CopyAll(const fs::path& from, const fs::path& to, const std::vector<fs::path>& files) {
    // When MayWrite refuses the target folder, nothing is touched and the copy counts as failed.
    if (!basic::write_claim::MayWrite(to)) return false;
    std::vector<fs::path> copies, placed;
    std::error_code error;
    bool ok = true;
    for (const fs::path& name : files) {
        fs::path copy = to / name;
        // For example, recipes.db is copied as recipes.db.copying; a leftover of that name is
        // overwritten.
        copy += ".copying";
        copies.push_back(copy);
        // The first file that fails stops the copying, and ok set to false skips the renaming
        // loop.
        if (!fs::copy_file(from / name, copy, fs::copy_options::overwrite_existing, error)) {
            ok = false;
            break;
        }
    }
    for (std::size_t i = 0; ok && i < files.size(); ++i) {
        const fs::path target = to / files[i];
        // rename would replace a file of the target name, so a name that exists now, or whose
        // existence cannot be checked, stops everything first.
        if (fs::exists(target, error) || error) {
            ok = false;
            break;
        }
        fs::rename(copies[i], target, error);
        if (error) ok = false;
        else placed.push_back(target);
    }
    // Removes every temporary and every file already renamed, so the new folder ends up with none
    // of the earlier files. Removing a temporary that was already renamed simply fails, and that
    // error is ignored.
    if (!ok) {
        for (const fs::path& file : copies) fs::remove(file, error);
        for (const fs::path& file : placed) fs::remove(file, error);
    }
    return ok;
}

}  // namespace

// An empty name and hidden names (a leading dot) are never user data.
bool IsUserDataFile(const fs::path& file) {
    const std::string name = file.filename().string();
    if (name.empty() || name[0] == '.') return false;
    const std::string extension = file.extension().string();
    if (IsBundledPicture(file) || extension == ".png" || extension == ".hlp" || extension == ".dic")
        return false;  // what the build placed beside the program
    return !IsExecutable(file);
}

std::optional<EarlierData> TakeOverEarlierData(const fs::path& earlier, const fs::path& folder) {
    std::error_code error;
    // With an error code, equivalent returns false when a path cannot be examined, so the check
    // goes on; a missing earlier folder then lists no files and returns nothing.
    if (fs::equivalent(earlier, folder, error)) return std::nullopt;
    EarlierData data{earlier, folder, UserDataFiles(earlier)};
    if (data.files.empty()) return std::nullopt;
    const auto told = ToldAbout(folder);
    // The paths are matched by the exact text that TellWhereDataLives wrote.
    if (std::find(told.begin(), told.end(), earlier.string()) != told.end()) return std::nullopt;
    // A new folder that holds user files is never written into; the result only reports that
    // nothing was copied.
    if (!UserDataFiles(folder).empty()) data.copy = EarlierData::Copy::NewFolderHasFiles;
    else data.copy = CopyAll(earlier, folder, data.files) ? EarlierData::Copy::Done : EarlierData::Copy::Failed;
    return data;
}

void TellWhereDataLives(Dialogs& dialogs, const EarlierData& data) {
    std::string text = "Pantrivo now keeps your recipes and settings in the folder\r" + basic::TextFromPath(data.to) +
                       "\r\rThe files it kept before in\r" + basic::TextFromPath(data.from) + "\r";
    switch (data.copy) {
        case EarlierData::Copy::Done: text += "have been copied there."; break;
        case EarlierData::Copy::NewFolderHasFiles:
            text += "were not copied, as the folder above already holds files of Pantrivo.";
            break;
        case EarlierData::Copy::Failed: text += "could not be copied there."; break;
    }
    text += " They are left where they were, but Pantrivo no longer uses them.";
    dialogs.MessageBox({"Pantrivo Data Folder", text, MsgIcon::Information, MsgButtons::OK, 1});

    // The note is rewritten whole: first the folders it already named, then this one.
    std::ostringstream note;
    for (const std::string& folder : ToldAbout(data.to)) note << folder << '\n';
    note << data.from.string() << '\n';
    // Without the note the user is told again at the next start: no harm done.
    static_cast<void>(basic::AtomicWriteFile(data.to / ToldAboutFile, note.str()));
}

}  // namespace platform
