// The backup window as a person sees it, for a backup and for a restore
// (the longer text): every caption whole, the lists and buttons in reach.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "app/tests/cut_off_captions.h"
#include "app/tests/program_on_screen.h"
#include "backup/backup1.h"
#include "backup/window_user.h"
#include "platform/testing/test_folder.h"
#include "platform/tests/qt/real_input.h"
#include "shell/startfrm.h"

namespace {

using app_testing::CutOffCaptions;

// The program on screen with the backup window its openers show.
class BackupWindowOnScreen : public app_testing::ProgramOnScreen {
protected:
    explicit BackupWindowOnScreen(bool smaller = false) {
        if (smaller) {
            EXPECT_TRUE(chooseSmallerDisplay());
        }
        backup::RegisterBackup(app);
        app.Start();
    }
};

TEST_F(BackupWindowOnScreen, BothDirectionsShowEveryCaptionWhole) {
    for (const bool restoring : {false, true}) {
        SCOPED_TRACE(restoring ? "restore" : "backup");
        app.vars.BackupFamily = restoring ? 1 : 0;
        app.vars.RestoreMode = restoring ? 99 : 0;
        auto& window = app.window<backup::Backup1>();
        QImage shot;
        // Once the modal window is up: its captions, its picture, then Exit.
        QTimer::singleShot(0, [&] {
            QWidget* shown = windows.windowOf(window);
            if (!shown || !QTest::qWaitForWindowExposed(shown)) {
                ADD_FAILURE() << "the window was not shown";
            } else {
                QApplication::processEvents();
                EXPECT_EQ(CutOffCaptions(*shown), QStringList{});
                shot = windows.grab(window);
                // The longest outcome and a step half way, as a step shows them.
                backup::WindowUser user(app, window);
                user.Status("Backup Terminated by User");
                user.Progress(50, 100);
                QApplication::processEvents();
                EXPECT_EQ(CutOffCaptions(*shown), QStringList{});
                // A screen reader hears the outcome itself, not a name over it.
                const auto* status = shown->findChild<QWidget*>(QStringLiteral("SSPanel2"));
                EXPECT_EQ(status ? status->accessibleName() : QString(), QStringLiteral("Backup Terminated by User"));
                // The folders, indented on screen, are heard by their names alone.
                QAccessibleInterface* folders =
                    QAccessible::queryAccessibleInterface(shown->findChild<QWidget*>(QStringLiteral("Dir1")));
                EXPECT_GT(folders ? folders->childCount() : 0, 1);
                for (int i = 0; folders && i < folders->childCount(); ++i) {
                    const QString heard = folders->child(i)->text(QAccessible::Name);
                    EXPECT_EQ(heard, heard.trimmed()) << "'" << heard.toStdString() << "'";
                }
                QDir().mkpath(PANTRIVO_SCREENSHOT_DIR);
                if (!restoring)
                    windows.grab(window).save(QString(PANTRIVO_SCREENSHOT_DIR) + "/backup-window-status.png");
            }
            runtime.userClick(*window.SSCommand1);
        });
        ASSERT_TRUE(app.showBackupWindow());
        ASSERT_FALSE(shot.isNull());
        QDir().mkpath(PANTRIVO_SCREENSHOT_DIR);
        const QString name = restoring ? "/backup-window-restore.png" : "/backup-window.png";
        EXPECT_TRUE(shot.save(QString(PANTRIVO_SCREENSHOT_DIR) + name));
    }
}

// By keyboard alone: Tab goes drives, folders, the action once it is
// offered, Exit; the arrow keys and Enter open a folder; Esc closes. Each
// stop is named for a screen reader.
TEST_F(BackupWindowOnScreen, WorksByKeyboardAlone) {
    app.vars.BackupFamily = 14;
    app.vars.RestoreMode = 0;
    auto& window = app.window<backup::Backup1>();

    QTimer::singleShot(0, [&] {
        QWidget* shown = windows.windowOf(window);
        if (!shown || !QTest::qWaitForWindowActive(shown)) {
            ADD_FAILURE() << "the window was not shown";
            runtime.userClick(*window.SSCommand1);
            return;
        }
        QApplication::processEvents();
        auto key = [](Qt::Key k) {
            QTest::keyClick(QApplication::focusWidget(), k);
            QApplication::processEvents();
        };
        auto heard = [] {
            return QApplication::focusWidget() ? QApplication::focusWidget()->accessibleName() : QString();
        };
        EXPECT_EQ(runtime.focusedControl(), window.Drive1);
        EXPECT_EQ(heard(), "Drives");
        key(Qt::Key_Tab);
        EXPECT_EQ(runtime.focusedControl(), window.Dir1);
        EXPECT_EQ(heard(), "Folders");
        // The program folder is marked: the arrow marks the folder above, Enter opens it.
        key(Qt::Key_Up);
        key(Qt::Key_Return);
        EXPECT_EQ(window.Dir1->Path(), folder.path().parent_path().string());
        EXPECT_TRUE(window.SSCommand2->Enabled());
        key(Qt::Key_Tab);
        EXPECT_EQ(runtime.focusedControl(), window.SSCommand2);
        EXPECT_EQ(heard(), "Make Backup");
        key(Qt::Key_Tab);
        EXPECT_EQ(runtime.focusedControl(), window.SSCommand1);
        EXPECT_EQ(heard(), "Exit");
        key(Qt::Key_Tab);
        EXPECT_EQ(runtime.focusedControl(), window.Drive1) << "round again to the drives";
        key(Qt::Key_Escape);
        if (window.isLoaded()) {
            ADD_FAILURE() << "Esc left the window open";
            runtime.userClick(*window.SSCommand1);
        }
    });
    ASSERT_TRUE(app.showBackupWindow());
    EXPECT_EQ(app.vars.BackupFamily, 0);
}

// A program folder holding 40 folders, the folder list scrolled by the wheel
// away from the one marked, in each display mode: the folder double-clicked
// is the one opened, where the backup would go.
class BackupFoldersInEachDisplayMode : public BackupWindowOnScreen, public ::testing::WithParamInterface<bool> {
protected:
    BackupFoldersInEachDisplayMode() : BackupWindowOnScreen(GetParam()) {}
};

TEST_P(BackupFoldersInEachDisplayMode, TheFolderDoubleClickedAfterTheWheelIsOpened) {
    for (int i = 1; i <= 40; ++i)
        std::filesystem::create_directory(folder /
                                          QStringLiteral("Folder%1").arg(i, 2, 10, QLatin1Char('0')).toStdString());
    app.vars.BackupFamily = 0;
    app.vars.RestoreMode = 0;
    auto& window = app.window<backup::Backup1>();
    QTimer::singleShot(0, [&] {
        QWidget* shown = windows.windowOf(window);
        auto* folders = shown ? shown->findChild<QListWidget*>(QStringLiteral("Dir1")) : nullptr;
        if (!folders || !QTest::qWaitForWindowActive(shown)) {
            ADD_FAILURE() << "the window was not shown";
            runtime.userClick(*window.SSCommand1);
            return;
        }
        QApplication::processEvents();
        QWidget& cells = *folders->viewport();
        const QList<QListWidgetItem*> found = folders->findItems(QStringLiteral("Folder20"), Qt::MatchEndsWith);
        ASSERT_EQ(found.size(), 1);
        const auto inSight = [&](int row) {
            return cells.rect().contains(folders->visualItemRect(folders->item(row)));
        };
        const int marked = window.Dir1->ListIndex();
        const int wanted = folders->row(found[0]);
        for (int notch = 0; notch < 40 && (inSight(marked) || !inSight(wanted)); ++notch)
            platform::qt::testing::TurnWheel(&cells, cells.rect().center(), -1);
        EXPECT_FALSE(inSight(marked));
        EXPECT_TRUE(inSight(wanted));
        platform::qt::testing::DoubleClick(&cells, folders->visualItemRect(found[0]).center());
        QApplication::processEvents();
        EXPECT_EQ(window.Dir1->Path(), (folder / "Folder20").string());
        runtime.userClick(*window.SSCommand1);
    });
    ASSERT_TRUE(app.showBackupWindow());
}

INSTANTIATE_TEST_SUITE_P(DisplayModes, BackupFoldersInEachDisplayMode, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Smaller" : "FullScreen"; });

// The press a screen reader sends to a button or a menu item: the mouse and
// the keys cannot reach a window under a question, this can.
void PressAsAScreenReader(QObject* target) {
    QAccessibleInterface* reader = target ? QAccessible::queryAccessibleInterface(target) : nullptr;
    if (!reader || !reader->actionInterface()) {
        ADD_FAILURE() << "nothing to press";
        return;
    }
    reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// The menu item of this text within the window's menu of that title, as a
// screen reader finds it.
QAccessibleInterface* MenuItemOf(QWidget& window, const QString& menuTitle, const QString& itemText) {
    for (QMenu* menu : window.findChildren<QMenu*>()) {
        if (menu->title() != menuTitle) continue;
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(menu);
        for (int i = 0; reader && i < reader->childCount(); ++i)
            if (reader->child(i)->text(QAccessible::Name) == itemText) return reader->child(i);
    }
    return nullptr;
}

// While the window asks whether to delete the old files, nothing else runs:
// a screen reader's press on its Exit, its Options > Exit or the start
// window's Exit neither closes a window nor ends the program under the
// question, which once ended it with a freed window still on the stack.
TEST_F(BackupWindowOnScreen, NoWindowClosesUnderTheQuestionWhateverPressesItsExit) {
    for (const char* name : {"FdsB1.Fil", "FdsB2.Fil", "FdsB3.Fil", "FdsB4.Fil"})
        basic::testing::WriteBytes(folder / name, "\"4\"\r\n");
    const basic::testing::TestFolder target;

    enum class Press { ExitButton, ExitMenuItem, StartWindowsExit };
    for (const Press press : {Press::ExitButton, Press::ExitMenuItem, Press::StartWindowsExit}) {
        SCOPED_TRACE(static_cast<int>(press));
        app.vars.BackupFamily = 14;
        app.vars.RestoreMode = 0;
        auto& window = app.window<backup::Backup1>();
        bool asked = false;
        // Once the window runs modally (loading it may let this timer run early).
        std::function<void()> inside = [&] {
            if (!window.isModal()) {
                QTimer::singleShot(10, inside);
                return;
            }
            QWidget* shown = windows.windowOf(window);
            if (!shown || !QTest::qWaitForWindowActive(shown)) {
                ADD_FAILURE() << "the window was not shown";
                runtime.userClick(*window.SSCommand1);
                return;
            }
            static_cast<void>(window.Dir1->setPath(target.path().string()));
            ASSERT_TRUE(window.SSCommand2->Enabled());
            // Once the question is up: the press, time for its click, then No.
            QTimer::singleShot(0, [&] {
                auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!question || question->windowTitle() != "Delete Files") {
                    ADD_FAILURE() << "the question is not up";
                    return;
                }
                asked = true;
                switch (press) {
                    case Press::ExitButton: PressAsAScreenReader(shown->findChild<QWidget*>("SSCommand1")); break;
                    case Press::ExitMenuItem: {
                        QAccessibleInterface* item = MenuItemOf(*shown, "&Options", "Exit");
                        ASSERT_NE(item, nullptr);
                        item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                        break;
                    }
                    case Press::StartWindowsExit:
                        PressAsAScreenReader(
                            windows.windowOf(app.window<shell::Startfrm>())->findChild<QWidget*>("SSCommand1(7)"));
                        break;
                }
                QTest::qWait(300);
                EXPECT_TRUE(window.isLoaded());
                EXPECT_FALSE(runtime.ended());
                question->button(QMessageBox::No)->click();
            });
            runtime.userClick(*window.SSCommand2);
            if (!window.isLoaded() || runtime.ended()) return;
            EXPECT_FALSE(window.SSPanel2->Visible()) << "No was the answer";
            runtime.userClick(*window.SSCommand1);
        };
        QTimer::singleShot(0, inside);
        if (!app.showBackupWindow()) ADD_FAILURE() << "the backup window did not open";
        EXPECT_TRUE(asked);
        ASSERT_FALSE(runtime.ended());
    }
}

}  // namespace
