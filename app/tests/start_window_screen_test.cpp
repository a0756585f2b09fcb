// The start window and the About box as a person sees them: real Qt windows on the offscreen screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "platform/qt/qt_services.h"
#include "platform/qt/qt_window_system.h"
#include "platform/testing/test_folder.h"
#include "shell/about1.h"
#include "shell/application.h"
#include "shell/settings_files.h"
#include "shell/startfrm.h"

namespace {

// Members are built in declaration order, so the folder, services and window system exist before
// the runtime that takes them, and the runtime exists before the application that uses it; the
// destructor runs before any of them is torn down.
class StartWindowOnScreen : public ::testing::Test {
protected:
    StartWindowOnScreen() {
        // The constructor body runs after the members are built, so the folder exists to receive
        // the two pictures, and they are in place before any test calls Start.
        for (const char* picture : {"StartEmblem.jpg", "WP10.jpg"})
            std::filesystem::copy_file(std::filesystem::path(PANTRIVO_PICTURE_DIR) / picture, folder / picture);
    }
    ~StartWindowOnScreen() override {
        // One test ends the runtime itself and then checks that no form is left loaded, so the
        // runtime is only ended here when that has not happened yet.
        if (!runtime.ended()) runtime.end();
        // Widgets handed to deleteLater are destroyed now, while the window system and services
        // they may use still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Started and on the screen, where the window learns the desktop's frame.
    QWidget* startOnScreen() {
        app.Start();
        // EXPECT rather than ASSERT, since gtest's ASSERT cannot return a value from a non-void
        // function; callers assert on the null themselves.
        QWidget* window = windows.windowOf(app.window<shell::Startfrm>());
        EXPECT_NE(window, nullptr);
        if (window) {
            // Waiting for activation lets the frame geometry and keyboard focus settle before a
            // test reads them.
            EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        }
        return window;
    }
    void save(const QImage& shot, const char* name) {
        QDir().mkpath(PANTRIVO_SCREENSHOT_DIR);
        // A failed ASSERT here only leaves save, not the calling test.
        ASSERT_FALSE(shot.isNull());
        EXPECT_TRUE(shot.save(QString(PANTRIVO_SCREENSHOT_DIR) + "/" + name));
    }

    basic::testing::TestFolder folder;
    platform::qt::QtServices services;
    platform::qt::QtWindowSystem windows;
    platform::Runtime runtime{services.services(), windows, basic::ProgramFolder(folder.path())};
    shell::Application app{runtime};
};

TEST_F(StartWindowOnScreen, ShowsCaptionButtonsAndMenus) {
    QWidget* window = startOnScreen();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Pantrivo");

    QSet<QString> buttons;
    // Hidden buttons are skipped. The captions keep the ampersand that marks each access letter.
    for (auto* button : window->findChildren<QPushButton*>())
        if (button->isVisible()) buttons.insert(button->text());
    for (const char* caption : {"&Recipe File", "&Food Guide", "Food &Meas. Guide", "Menu &Planner",
                                "&Shopping List Maker", "&Emergency Storage", "&Help", "&Web Site", "E&xit"})
        EXPECT_TRUE(buttons.contains(caption)) << caption;

    auto* mainWindow = qobject_cast<QMainWindow*>(window);
    ASSERT_NE(mainWindow, nullptr);
    QStringList menus;
    for (QAction* action : mainWindow->menuBar()->actions()) menus << action->text();
    // QStringList equality checks the order too, so the menu bar must list exactly these three
    // menus in this sequence.
    EXPECT_EQ(menus, (QStringList{"&Options", "&Recipe Files", "&Help"}));

    // Full screen display: the whole window, frame and all, fills the screen's free area.
    EXPECT_EQ(window->frameGeometry(), window->screen()->availableGeometry());
    save(windows.grab(app.window<shell::Startfrm>()), "start-window.png");

    // Ending the runtime by hand lets the test see that every loaded form was let go.
    runtime.end();
    EXPECT_TRUE(runtime.loadedForms().empty());
}

TEST_F(StartWindowOnScreen, SmallerScreenDisplayIsEightHundredBySixHundredPixelsOutside) {
    // The display mode record is written before Start, so the window reads it as it comes up.
    ASSERT_TRUE(
        shell::settings::WriteText(basic::ProgramFolder(folder.path()), shell::settings::DisplayModeRecord, "Yes"));
    QWidget* window = startOnScreen();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isMaximized());
    // At 15 twips a pixel, 12000 by 9000 twips comes to 800 by 600 pixels.
    EXPECT_EQ(window->frameGeometry().size(), QSize(800, 600)) << "12000 by 9000 twips, frame included";
    EXPECT_EQ(app.window<shell::Startfrm>().Width(), 12000);
    EXPECT_EQ(app.window<shell::Startfrm>().Height(), 9000);
    save(windows.grab(app.window<shell::Startfrm>()), "start-window-smaller.png");
}

// The keyboard starts on the first button, and the user sees it there: the
// button looks otherwise than without the focus.
TEST_F(StartWindowOnScreen, TheKeyboardStartsOnRecipeFileAndShowsThere) {
    QWidget* window = startOnScreen();
    ASSERT_NE(window, nullptr);
    // Pending events are run so the focus given at start is in place before it is compared.
    QApplication::processEvents();
    auto* recipeFile = window->findChild<QPushButton*>("SSCommand1(0)");
    ASSERT_NE(recipeFile, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), recipeFile);
    const QImage focused = recipeFile->grab().toImage();
    // Moving the focus to Exit changes only that, so a difference between the two grabs shows the
    // focus drawing.
    app.window<shell::Startfrm>().SSCommand1[shell::Startfrm::ExitButton]->SetFocus();
    EXPECT_NE(recipeFile->grab().toImage(), focused) << "nothing shows where the keyboard is";
}

TEST_F(StartWindowOnScreen, AltAndAMenuTitlesLetterOpenTheMenuNotTheButtonOfThatLetter) {
    QWidget* window = startOnScreen();
    ASSERT_NE(window, nullptr);
    auto* recipeFile = window->findChild<QPushButton*>("SSCommand1(0)");
    ASSERT_NE(recipeFile, nullptr);
    const QSignalSpy pressed(recipeFile, &QPushButton::pressed);
    const auto loaded = runtime.loadedForms().size();
    auto* bar = static_cast<QMainWindow*>(window)->menuBar();
    // Alt+R matches both the Recipe Files menu and the Recipe File button. The menu must win.
    QTest::keyClick(window, Qt::Key_R, Qt::AltModifier);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    // Index 1 is "&Recipe Files", by the menu order checked in the first test.
    EXPECT_EQ(QApplication::activePopupWidget(), bar->actions()[1]->menu());
    QApplication::activePopupWidget()->close();
    QTest::qWait(200);  // a button's shortcut would click it a moment later
    EXPECT_EQ(runtime.loadedForms().size(), loaded) << "the Recipe File button opened nothing";
    EXPECT_EQ(pressed.count(), 0) << "the Recipe File button was not pressed";
}

TEST_F(StartWindowOnScreen, TheAboutBoxIsADialogThatShowsItsWholeText) {
    ASSERT_NE(startOnScreen(), nullptr);
    shell::About1& about = app.window<shell::About1>();
    bool checked = false;
    // ShowModal runs its own event loop and does not return until the box is unloaded. The checks
    // therefore run from a zero-delay timer inside that loop, and they end it with Unload.
    QTimer::singleShot(0, [&] {
        QWidget* box = windows.windowOf(about);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(box));
        EXPECT_EQ(box->windowType(), Qt::Dialog);
        EXPECT_FALSE(box->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        auto* text = box->findChild<QLabel*>("Label1");
        ASSERT_NE(text, nullptr);
        // The label's rectangle holds its size hint, so none of the text is cut off.
        EXPECT_TRUE(QRect(QPoint(), text->size()).contains(QRect(QPoint(), text->sizeHint())))
            << "needs " << text->sizeHint().width() << "x" << text->sizeHint().height() << ", has " << text->width()
            << "x" << text->height();
        save(windows.grab(about), "about-box.png");
        checked = true;
        about.Unload();
    });
    about.ShowModal();
    // This shows the timer ran inside the modal loop, not after it.
    EXPECT_TRUE(checked);
}

// Options > Family Name: the box takes no more than the fifteen characters
// kept, typed or pasted, and the file holds what the box showed.
TEST_F(StartWindowOnScreen, TheFamilyNameBoxTakesNoMoreThanItKeeps) {
    ASSERT_NE(startOnScreen(), nullptr);
    // 23 characters. Only the first fifteen, "Abcdefghijklmno", may remain.
    const QString typed = "Abcdefghijklmnopqrstuvw";  // 23 characters
    const struct {
        const char* how;
        bool pasted;
    } cases[] = {{"typed", false}, {"pasted", true}};
    for (const auto& c : cases) {
        // Failures are labelled with the case, typed or pasted.
        SCOPED_TRACE(c.how);
        QString shown;
        // The timer is set before the menu call, because that call blocks in the family name box
        // until it closes.
        QTimer::singleShot(0, [&] {
            auto* edit = QApplication::activeModalWidget() ? QApplication::activeModalWidget()->findChild<QLineEdit*>()
                                                           : nullptr;
            if (!edit) {
                // Closed, so that the test fails here rather than wait on the box.
                ADD_FAILURE() << "the family name box did not come up";
                if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
                return;
            }
            QTest::keyClick(edit, Qt::Key_Delete);
            if (c.pasted) {
                QApplication::clipboard()->setText(typed);
                QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            } else {
                QTest::keyClicks(edit, typed);
            }
            shown = edit->text();
            // Return accepts the box, which lets the menu call below return.
            QTest::keyClick(edit, Qt::Key_Return);
        });
        // This runs the Options menu item that opens the family name box.
        runtime.userMenu(*app.window<shell::Startfrm>().mON);
        EXPECT_EQ(shown, "Abcdefghijklmno");
        EXPECT_EQ(app.vars.FamilyName, "Abcdefghijklmno");
        // Byte for byte as the fifteen characters are stored.
        basic::testing::TestFolder expected;
        ASSERT_TRUE(shell::settings::WriteText(basic::ProgramFolder(expected.path()), shell::settings::FamilyNameRecord,
                                               "Abcdefghijklmno"));
        EXPECT_EQ(basic::testing::ReadBytes(folder / "HINVNAME.FIL"),
                  basic::testing::ReadBytes(expected / "HINVNAME.FIL"));
    }
}

}  // namespace
