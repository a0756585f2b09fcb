#pragma once
#include <filesystem>
#include <optional>

#include "platform/basic/folder_lock.h"
#include "platform/services/dialogs.h"

namespace platform {

// How the start-up stands with the data folder: claimed, so the program
// goes on, or why it ends.
struct DataFolderStart {
    std::filesystem::path folder;
    std::optional<basic::FolderLock> lock;  // the claim, when the program goes on
    std::optional<int> exitCode;            // when it ends: 0 another copy uses the folder, 1 it cannot be used
};

// The start-up's decision on its data folder. Two copies on one folder would
// each rewrite the files from what they had read and so undo each other's
// saves, so the folder is claimed before anything is written into it: a
// missing folder is made first (no other copy can hold it), and only once
// it is claimed is it checked for writing, given the pictures it lacks
// (ChooseProgramFolder) and rid of the temporary files that writes stopped
// midway left. A copy that cannot claim the folder, or write there, tells
// the user why and ends, having written nothing.
DataFolderStart StartOnDataFolder(Dialogs& dialogs, const std::filesystem::path& executableFolder,
                                  const std::filesystem::path& userFolder,
                                  const std::optional<std::filesystem::path>& installedDataFolder);

}  // namespace platform
