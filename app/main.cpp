// Pantrivo: the program starts with its start window and ends when the
// start window's Exit ends it or the last window closes.
#include <QApplication>
#include <QIcon>

#include "app/program.h"
#include "backup/store/restore_commit.h"
#include "platform/basic/write_claim.h"
#include "platform/data_folder_start.h"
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
    // Decoding the large icon is a good part of the start-up: the start
    // window shows first, and takes its icon a moment later.
    if (const auto icon = platform::ProgramIconFile(exe)) {
        platform::qt::RunAfterFirstPaint(
            qtApp, [file = QString::fromStdString(icon->string())] { QApplication::setWindowIcon(QIcon(file)); });
    }
    QApplication::setDesktopFileName("pantrivo");  // Wayland shows the desktop entry's icon
    platform::qt::QtServices services;
    auto start = platform::StartOnDataFolder(services.dialogs, exe, platform::UserDataFolder(),
                                             platform::InstalledDataFolder(exe));
    if (start.exitCode) return *start.exitCode;
    const auto& folder = start.folder;
    // From here on every write into the folder first makes sure that this
    // copy holds the folder its path names now, should it be replaced.
    const basic::write_claim::Holding holding(folder, std::move(*start.lock));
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
