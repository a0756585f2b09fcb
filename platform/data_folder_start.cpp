#include "platform/data_folder_start.h"

#include <string>

#include "platform/basic/atomic_write.h"
#include "platform/program_location.h"

namespace platform {

namespace {

DataFolderStart Ends(Dialogs& dialogs, DataFolderStart start, const std::string& why, MsgIcon icon, int exitCode) {
    dialogs.MessageBox({"Pantrivo", why, icon, MsgButtons::OK, 1});
    start.lock.reset();
    start.exitCode = exitCode;
    return start;
}

}  // namespace

DataFolderStart StartOnDataFolder(Dialogs& dialogs, const std::filesystem::path& executableFolder,
                                  const std::filesystem::path& userFolder,
                                  const std::optional<std::filesystem::path>& installedDataFolder) {
    DataFolderStart start{userFolder, std::nullopt, std::nullopt};
    // Nowhere else may take the user's files: beside the program they would
    // be written into an installed tree, or lost with a build folder.
    if (auto problem = MakeProgramFolder(userFolder))
        return Ends(dialogs, std::move(start), UnwritableFolderMessage({userFolder, std::move(problem)}),
                    MsgIcon::Critical, 1);
    const auto claim = basic::FolderLock::Take(userFolder, start.lock);
    if (!start.lock) {
        const bool held = claim.result == basic::FolderLock::Result::HeldByAnother;
        return Ends(dialogs, std::move(start), FolderNotClaimedMessage(userFolder, claim),
                    held ? MsgIcon::Information : MsgIcon::Critical, held ? 0 : 1);
    }
    const auto choice = ChooseProgramFolder(executableFolder, userFolder, installedDataFolder);
    if (choice.problem) return Ends(dialogs, std::move(start), UnwritableFolderMessage(choice), MsgIcon::Critical, 1);
    // Claimed, the folder is written by this copy alone, so every temporary
    // file in it was left by a save stopped midway; a window's own sweep
    // would leave it there until that window next opens.
    basic::RemoveLeftoverTemporariesMatching(userFolder, "*");
    return start;
}

}  // namespace platform
