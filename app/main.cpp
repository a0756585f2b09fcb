// Pantrivo: the program starts with its start window and ends when the
// start window's Exit ends it or the last window closes.
#include <QApplication>
#include <QIcon>
#include <optional>

#include "app/program.h"
#include "backup/store/restore_commit.h"
#include "platform/basic/folder_lock.h"
#include "platform/data_move.h"
#include "platform/program_location.h"
#include "platform/qt/first_paint.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_window_system.h"

int main(int argc, char* argv[]) {
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName("Pantrivo");
    QApplication::setQuitOnLastWindowClosed(false);  // the program decides when it ends

    const auto exe = platform::ExecutableFolder();
    const auto choice =
        platform::ChooseProgramFolder(exe, platform::UserDataFolder(), platform::InstalledDataFolder(exe));
    // Decoding the large icon is a good part of the start-up: the start
    // window shows first, and takes its icon a moment later.
    if (const auto icon = platform::ProgramIconFile(exe)) {
        platform::qt::RunAfterFirstPaint(
            qtApp, [file = QString::fromStdString(icon->string())] { QApplication::setWindowIcon(QIcon(file)); });
    }
    QApplication::setDesktopFileName("pantrivo");  // Wayland shows the desktop entry's icon
    platform::qt::QtServices services;
    // Nowhere else may take the user's files: beside the program they would
    // be written into an installed tree, or lost with a build folder.
    if (choice.problem) {
        services.dialogs.MessageBox({"Pantrivo", platform::UnwritableFolderMessage(choice), platform::MsgIcon::Critical,
                                     platform::MsgButtons::OK, 1});
        return 1;
    }
    const auto& folder = choice.folder;
    // Two copies on one data folder would each rewrite the lists from what
    // they had read and so undo each other's saves: a copy that cannot claim
    // the folder for itself alone ends.
    std::optional<basic::FolderLock> folderLock;
    if (const auto claim = basic::FolderLock::Take(folder, folderLock); !folderLock) {
        const bool held = claim.result == basic::FolderLock::Result::HeldByAnother;
        services.dialogs.MessageBox({"Pantrivo", platform::FolderNotClaimedMessage(folder, claim),
                                     held ? platform::MsgIcon::Information : platform::MsgIcon::Critical,
                                     platform::MsgButtons::OK, 1});
        return held ? 0 : 1;
    }
    // A restore cut off while it replaced the data files is run to its end
    // (or back) before anything reads them, so no window sees a mix.
    backup::FinishInterruptedRestore(basic::ProgramFolder(folder));
    // Files an earlier version kept beside the program come along before the
    // start-up makes its settings files; the user learns once where they are now.
    const auto earlier = platform::TakeOverEarlierData(exe, folder);
    platform::qt::QtWindowSystem windows;
    program::Program program(services.services(), windows, folder, exe);
    platform::qt::ExitWhenFirstShownIfAsked(qtApp);
    program.app.Start();
    if (program.runtime.ended()) return 0;
    if (earlier) platform::TellWhereDataLives(services.services().dialogs, *earlier);
    return QApplication::exec();
}
