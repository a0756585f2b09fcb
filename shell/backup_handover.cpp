/*
 * Hands a file family, and the direction its code names, to the backup window through the shared
 * vars, shows it, and turns the FilesRestored flag it leaves into the opener's result.
 */
#include "shell/backup_handover.h"

#include "shell/application.h"

namespace shell {

BackupWindowClosed ShowBackupWindow(Application& app, std::int16_t family) {
    auto& vars = app.vars;
    // Odd codes restore: family 15 sets RestoreMode to 99, family 14 sets it to 0.
    vars.RestoreMode = backup_family::Restores(family) ? RestoreModeOn : 0;
    vars.BackupFamily = family;
    vars.FilesRestored = false;
    if (!app.showBackupWindow()) {
        // The window would have set them back as it closed.
        vars.RestoreMode = vars.BackupFamily = 0;
        return BackupWindowClosed::NotShown;
    }
    const bool restored = vars.FilesRestored;
    vars.FilesRestored = false;
    return restored ? BackupWindowClosed::Restored : BackupWindowClosed::NothingRestored;
}

}  // namespace shell
