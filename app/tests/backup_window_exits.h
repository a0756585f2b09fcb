#pragma once
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "backup/backup1.h"
#include "platform/qt/qt_window_system.h"
#include "shell/application.h"

namespace app_testing {

// While it lives, each backup window that shows, modal, is left at once by
// a click on its Exit button, as a user who changed their mind does; how
// many were left is counted.
class BackupWindowExits {
public:
    BackupWindowExits(shell::Application& app, platform::qt::QtWindowSystem& windows) {
        QObject::connect(&poll_, &QTimer::timeout, [this, &app, &windows] {
            auto* backupWindow = app.loadedWindow<backup::Backup1>();
            QWidget* shown = backupWindow ? windows.windowOf(*backupWindow) : nullptr;
            if (!shown || !shown->isVisible() || QApplication::activeModalWidget() != shown) return;
            ++left_;
            QTest::mouseClick(shown->findChild<QWidget*>("SSCommand1"), Qt::LeftButton);
        });
        poll_.start(10);
    }

    int left() const { return left_; }
    // No window is left from here on.
    void stop() { poll_.stop(); }

private:
    QTimer poll_;
    int left_ = 0;
};

}  // namespace app_testing
