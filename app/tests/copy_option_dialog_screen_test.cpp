// The ingredient copy option dialog as a person sees it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFontMetrics>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/tests/recipe_window_on_screen.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_window_system.h"
#include "platform/testing/test_folder.h"
#include "recipes/printing/copy_hand_over.h"
#include "recipes/printing/copyfrm1.h"
#include "shell/application.h"
#include "shell/startfrm.h"

namespace {

TEST(CopyOptionDialogOnScreen, ShowsBothOptionsAndHandsBackTheChosenOne) {
    basic::testing::TestFolder folder;
    platform::qt::QtServices services;
    platform::qt::QtWindowSystem windows;
    platform::Runtime runtime{services.services(), windows, basic::ProgramFolder(folder.path())};
    shell::Application app{runtime};
    app.Start();

    auto& dialog = app.window<printing::Copyfrm1>();
    QImage shot;
    // Queued before ShowModal, which blocks until the dialog closes, so this runs once the
    // dialog's own event loop is turning.
    QTimer::singleShot(0, [&] {
        QWidget* window = windows.windowOf(dialog);
        if (!window || !QTest::qWaitForWindowExposed(window)) {
            ADD_FAILURE() << "the dialog was not shown";
        } else {
            // A title bar shows the caption in a bold font between the
            // window's icon and its close button, each some 30 pixels.
            QFont title = QApplication::font();
            title.setBold(true);
            // The caption's bold width plus two 30-pixel parts must fit the window: a 180-pixel
            // caption needs a window at least 240 pixels wide.
            EXPECT_LE(QFontMetrics(title).horizontalAdvance(window->windowTitle()) + 2 * 30, window->width())
                << "the desktop shows the whole caption";
            // One Column is picked before the grab, so the screenshot shows the chosen option; the
            // hand-over checked after ShowModal returns must hold it too.
            runtime.userClick(*dialog.SSOption1[printing::Copyfrm1::OneColumn]);
            QApplication::processEvents();
            shot = windows.grab(dialog);
        }
        // Outside the else, so the dialog closes and ShowModal returns even when the dialog never
        // showed.
        runtime.userClick(*dialog.SSCommand1);
    });
    dialog.ShowModal();

    EXPECT_EQ(app.state<printing::CopyHandOver>().IngredientCopyLayout, printing::CopyHandOver::OneColumn);
    ASSERT_FALSE(shot.isNull());
    QDir().mkpath(PANTRIVO_SCREENSHOT_DIR);
    EXPECT_TRUE(shot.save(QString(PANTRIVO_SCREENSHOT_DIR) + "/copy-option-dialog.png"));
    runtime.end();
    // Widgets closed with deleteLater are deleted here, while the window system and services on
    // the stack still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Over a recipe shown: OK copies it, by mouse or by key, and says so; Esc
// and the close box back out, leaving the clipboard as it was, unspoken.
class CopyOptionOverARecipe : public app_testing::RecipeWindowOnScreen {};

TEST_F(CopyOptionOverARecipe, OnlyOkCopiesTheRecipeAndEscOrTheCloseBoxBackOut) {
    recipes::Form5* recipe = openOnBreads();
    ASSERT_NE(recipe, nullptr);
    runtime.userMenu(*recipe->mOV);
    // The recipe list holds exactly one entry, and choosing it gives the copy command a recipe to
    // act on.
    ASSERT_EQ(recipe->Combo2->ListCount(), 1);
    recipe->Combo2->userChose(0);
    using Close = std::function<void(QWidget & window, QWidget & ok)>;
    const struct {
        const char* how;
        Close close;
        bool copies;
    } cases[] = {
        {"Esc", [](QWidget& window, QWidget&) { QTest::keyClick(window.focusWidget(), Qt::Key_Escape); }, false},
        {"Esc on OK",
         [](QWidget&, QWidget& ok) {
             ok.setFocus();
             QTest::keyClick(&ok, Qt::Key_Escape);
         },
         false},
        {"close box", [](QWidget& window, QWidget&) { window.windowHandle()->close(); }, false},
        {"OK clicked", [](QWidget&, QWidget& ok) { QTest::mouseClick(&ok, Qt::LeftButton); }, true},
        {"OK by Alt+O", [](QWidget& window, QWidget&) { QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // A known text on the clipboard shows whether a case copied: any other text afterwards
        // means a copy happened.
        QApplication::clipboard()->setText("a letter");
        app_testing::MessageBoxAnswers answers;
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto& dialog = app.window<printing::Copyfrm1>();
            QWidget* window = windows.windowOf(dialog);
            QWidget* ok = window ? window->findChild<QWidget*>("SSCommand1") : nullptr;
            // Keys go to the active window, so the dialog must be active, not just exposed, before
            // a case sends Esc or Alt+O.
            if (!ok || !QTest::qWaitForWindowActive(window)) {
                ADD_FAILURE() << "the dialog was not shown";
                // Clicking OK still closes the modal dialog, so the menu call returns and the
                // remaining cases run.
                runtime.userClick(*dialog.SSCommand1);
                return;
            }
            shown = true;
            c.close(*window, *ok);
        });
        // Opens the dialog modally; the queued lambda closes it the way this case names.
        runtime.userMenu(*recipe->mOCo1);
        // Gives the close, and any copy and message that follow it, time to finish before the
        // checks.
        QTest::qWait(50);
        EXPECT_TRUE(shown);
        // Every way of closing, backing out included, must unload the dialog.
        EXPECT_EQ(app.loadedWindow<printing::Copyfrm1>(), nullptr);
        EXPECT_EQ(QApplication::clipboard()->text() != "a letter", c.copies)
            << QApplication::clipboard()->text().toStdString();
        // The copy message appears only for the cases that copy; backing out shows no message.
        EXPECT_EQ(answers.texts(), c.copies ? QStringList{"Recipe has been copied to the clipboard."} : QStringList{});
    }
}

}  // namespace
