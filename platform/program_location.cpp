/*
 * Finds where the program runs from and where it keeps the user's files, prepares that folder, and
 * words the messages shown when it cannot. ChooseProgramFolder makes the per-user folder and
 * checks that it can be written. It then copies the bundled pictures the folder lacks, from the
 * installed data folder or from beside the executable. InstalledDataFolder decides which of the
 * two, by whether the build's install path holds any bundled picture. BundledFile and
 * ProgramIconFile look beside the executable first, then in the installed data folder.
 */
#include "platform/program_location.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "platform/basic/atomic_write.h"
#include "platform/basic/file_commands.h"
#include "platform/basic/file_write.h"

#ifndef PANTRIVO_DATA_FROM_BIN
#error "PANTRIVO_DATA_FROM_BIN (the data folder relative to the installed program) is set by the top CMakeLists.txt"
#endif

namespace platform {

namespace fs = std::filesystem;

fs::path ExecutableFolder() {
    std::error_code error;
    // /proc/self/exe links to the running executable. When it cannot be read, the working folder
    // stands in, and an empty path comes back if that fails too.
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (error) return fs::current_path(error);
    return exe.parent_path();
}

fs::path UserDataFolder() {
    // A relative XDG_DATA_HOME is not one, by the desktop's rules: it is ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "Pantrivo";
    // An unset or empty HOME falls back to /tmp, giving /tmp/.local/share followed by the
    // program's folder.
    const char* home = std::getenv("HOME");
    const fs::path folder = fs::path(home && *home ? home : "/tmp") / ".local" / "share" / "Pantrivo";
    // The start makes the data folder the working folder: a relative path
    // would then name another folder for every later file.
    std::error_code error;
    const fs::path absolute = fs::absolute(folder, error);
    // When the working folder cannot be read, the relative path comes back as it is.
    // lexically_normal drops "." and "x/.." parts without touching the disk.
    return error ? folder : absolute.lexically_normal();
}

bool IsBundledPicture(const fs::path& file) {
    const std::string name = file.filename().string();
    // The check is case-sensitive: WP3.jpg counts, but wp3.jpg, WP3.JPG and WP3.png do not.
    return file.extension() == ".jpg" && (name.rfind("WP", 0) == 0 || name == "StartEmblem.jpg");
}

namespace {

bool HoldsBundledPictures(const fs::path& folder) {
    std::error_code error;
    // Any listing error, a missing folder included, counts as holding none.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error) && IsBundledPicture(it->path())) return true;
    return false;
}

std::string WhyNot(int error) {
    // create_directories reports EEXIST when a file sits where the folder should be, and ENOTDIR
    // when such a file lies on the path above it.
    if (error == EEXIST || error == ENOTDIR)
        return "a file, not a folder, is in its place or in the place of a folder that holds it";
    return basic::WriteProblemText(error);
}

// Creates the folder; why it cannot be written, when it cannot.
std::optional<std::string> MakeWritable(const fs::path& folder) {
    if (auto problem = MakeProgramFolder(folder)) return problem;
    // An existing folder may still refuse writes. Creating files there needs both write and search
    // permission, which access checks for the real user, setting errno when either is missing.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return WhyNot(errno);
    return std::nullopt;
}

// Copies the pictures the folder lacks, each through a temporary file, so a
// disk that fills midway leaves no picture cut short that later starts keep.
void CopyMissingPictures(const fs::path& pictureFolder, const fs::path& userFolder) {
    // A copy the program was stopped in leaves its temporary file.
    basic::RemoveLeftoverTemporariesMatching(userFolder, "*.jpg");
    std::error_code error;
    for (fs::directory_iterator it(pictureFolder, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error) || !IsBundledPicture(it->path())) continue;
        const fs::path target = userFolder / it->path().filename();
        // A picture that cannot be copied is left out; the rest go on.
        if (!fs::exists(target, error)) static_cast<void>(basic::FileCopy(it->path(), target));
        // The loop's condition tests this same error, so a failed exists check must not end the
        // listing.
        error.clear();
    }
}

}  // namespace

std::optional<std::string> MakeProgramFolder(const fs::path& userFolder) {
    std::error_code error;
    // Succeeds without error when the folder already exists; a file in its place either errors
    // here or fails the next check.
    fs::create_directories(userFolder, error);
    if (error) return WhyNot(error.value());
    if (!fs::is_directory(userFolder, error)) return WhyNot(ENOTDIR);
    return std::nullopt;
}

fs::path InstalledDataPath() { return PANTRIVO_DATA_FROM_BIN; }

std::optional<fs::path> InstalledDataFolder(const fs::path& executableFolder) {
    // For example, /usr/bin with ../share/app gives /usr/share/app.
    const fs::path folder = (executableFolder / InstalledDataPath()).lexically_normal();
    if (!HoldsBundledPictures(folder)) return std::nullopt;
    return folder;
}

fs::path BundledDataFolder(const fs::path& executableFolder) {
    // Not the program folder: a per-user copy would outlive an update of the program.
    return InstalledDataFolder(executableFolder).value_or(executableFolder);
}

ProgramFolderChoice ChooseProgramFolder(const fs::path& executableFolder, const fs::path& userFolder,
                                        const std::optional<fs::path>& installedDataFolder) {
    // When the folder cannot be made or written, nothing is copied.
    if (auto problem = MakeWritable(userFolder)) return {userFolder, std::move(problem)};
    CopyMissingPictures(installedDataFolder ? *installedDataFolder : executableFolder, userFolder);
    return {userFolder, std::nullopt};
}

std::string UnwritableFolderMessage(const ProgramFolderChoice& choice) {
    // An unset problem leaves the text after "there:" empty.
    return "Pantrivo keeps your recipes, lists and settings in the folder\r\"" + choice.folder.string() +
           "\",\rbut it cannot write there: " + choice.problem.value_or("") +
           ".\rPantrivo ends now without changing anything. Make that folder one you may write to, then start "
           "Pantrivo again.";
}

std::string FolderReplacedMessage(const fs::path& folder, const basic::FolderLock::Claim& claim) {
    const std::string quoted = "\"" + folder.string() + "\"";
    // Only HeldByAnother gets its own wording; every other result quotes claim.why.
    const std::string what = claim.result == basic::FolderLock::Result::HeldByAnother
                                 ? "was replaced while Pantrivo ran, and another copy of Pantrivo uses the new one"
                                 : "was removed or replaced while Pantrivo ran, and this copy cannot claim the one "
                                   "there now: " +
                                       claim.why;
    return "Pantrivo's data folder\r" + quoted + "\r" + what +
           ".\rThis copy writes nothing into it, so that two copies cannot write over each other's files: what "
           "you change here cannot be saved. Please close this copy.";
}

std::string FolderNotClaimedMessage(const fs::path& folder, const basic::FolderLock::Claim& claim) {
    const std::string quoted = "\"" + folder.string() + "\"";
    if (claim.result == basic::FolderLock::Result::HeldByAnother) {
        return "Pantrivo is already running with the data folder\r" + quoted +
               ".\rPlease use the copy that is open. This copy ends now, so that the two cannot write over each "
               "other's files.";
    }
    return "Pantrivo keeps your recipes, lists and settings in the folder\r" + quoted +
           ",\rbut it cannot make sure that no other copy of it uses that folder: " + claim.why +
           ".\rThis copy ends now, so that two copies cannot write over each other's files.";
}

std::optional<fs::path> ProgramIconFile(const fs::path& executableFolder) {
    // The icon beside the executable wins. The installed one lies in the hicolor icon theme under
    // the data folder's parent.
    std::vector<fs::path> candidates{executableFolder / "pantrivo.png"};
    if (const auto data = InstalledDataFolder(executableFolder))
        candidates.push_back(data->parent_path() / "icons" / "hicolor" / "256x256" / "apps" / "pantrivo.png");
    std::error_code error;
    for (const fs::path& file : candidates)
        if (fs::is_regular_file(file, error)) return file;
    return std::nullopt;
}

std::optional<fs::path> BundledFile(const fs::path& executableFolder, const fs::path& relative) {
    std::error_code error;
    // A file beside the executable wins, even when the program runs installed.
    if (fs::is_regular_file(executableFolder / relative, error)) return executableFolder / relative;
    if (const auto data = InstalledDataFolder(executableFolder); data && fs::is_regular_file(*data / relative, error))
        return *data / relative;
    return std::nullopt;
}

}  // namespace platform
