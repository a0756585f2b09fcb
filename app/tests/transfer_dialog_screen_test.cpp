// The transfer dialog as a person sees it, opened for an import on a folder
// that holds transfer files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "app/tests/program_on_screen.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_window_system.h"
#include "platform/testing/test_folder.h"
#include "recipe_search/transfer/importfrm.h"
#include "recipes/recipe_window.h"
#include "recipes/store/tests/cookbook_bytes.h"
#include "shell/application.h"
#include "shell/settings_files.h"
#include "shell/startfrm.h"

namespace {

// Builds its own services, window system and runtime over a temporary folder holding two transfer
// files with differently cased names, and one text file that must not be listed.
TEST(TransferDialogOnScreen, ListsTheFolderTransferFilesAndPreviewsOne) {
    basic::testing::TestFolder folder;
    basic::testing::WriteBytes(folder / "EggNog.rc1", "\"Appetizers and beverages\"\r\n\"Egg Nog\"\r\n");
    basic::testing::WriteBytes(folder / "APPLEPIE.RC1", "\"Pies\"\r\n\"Apple Pie\"\r\n");
    basic::testing::WriteBytes(folder / "notes.txt", "not a recipe");
    platform::qt::QtServices services;
    platform::qt::QtWindowSystem windows;
    platform::Runtime runtime{services.services(), windows, basic::ProgramFolder(folder.path())};
    shell::Application app{runtime};
    recipes::RegisterRecipeFile(app);
    app.Start();

    auto& dialog = app.window<recipe_search::Importfrm>();
    QImage shot;
    QStringList listed;
    // Queued with no delay, the lambda runs only once ShowModal below has started the dialog's
    // modal loop; it always ends by clicking Command2, even after a failure, so ShowModal returns
    // and the checks after it run.
    QTimer::singleShot(0, [&] {
        QWidget* window = windows.windowOf(dialog);
        if (!window || !QTest::qWaitForWindowExposed(window)) {
            ADD_FAILURE() << "the dialog was not shown";
        } else {
            for (int i = 0; i < dialog.File1->ListCount(); ++i) listed << QString::fromStdString(dialog.File1->List(i));
            // Index 1 of the list gathered above is EggNog.rc1, so the preview box Text3 is
            // expected to show Egg Nog.
            dialog.File1->userChose(1);
            QApplication::processEvents();
            shot = windows.grab(dialog);
        }
        runtime.userClick(*dialog.Command2);
    });
    // The hand-over state is set before ShowModal so the dialog opens in import mode.
    app.state<recipe_search::TransferHandOver>().TransferMode = recipe_search::TransferHandOver::Import;
    dialog.ShowModal();

    // notes.txt is absent: only the two .rc1 files are offered, the upper-case name first.
    EXPECT_EQ(listed, (QStringList{"APPLEPIE.RC1", "EggNog.rc1"}));
    EXPECT_EQ(dialog.Text3->Text(), "Egg Nog");
    ASSERT_FALSE(shot.isNull());
    QDir().mkpath(PANTRIVO_SCREENSHOT_DIR);
    EXPECT_TRUE(shot.save(QString(PANTRIVO_SCREENSHOT_DIR) + "/transfer-dialog.png"));
    runtime.end();
    // Ending the runtime may leave widgets scheduled for deferred deletion; delivering those
    // events destroys them before the test's locals go out of scope.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Exporting, the Recipe box shows the recipe's name as the recipe lists do:
// without the entry's record number, and from its first letter on.
class ExportOnScreen : public app_testing::ProgramOnScreen, public ::testing::WithParamInterface<const char*> {};

// The first name is 19 characters long and the second 41, so usualLength below is true only for
// the first, which alone must fit the box and is saved as a screenshot.
TEST_P(ExportOnScreen, TheRecipeBoxShowsTheNameFromItsFirstLetter) {
    const QString name = QString::fromLatin1(GetParam());
    // Record 1 holds one ingredient line, and the index file Breanfil.db1 lists a single entry,
    // named by the parameter, pointing at record 1.
    basic::testing::WriteBytes(folder / "Recipe2.db1",
                               std::string(recipes::testing::RecordBytes().line(1, "2", "cups", "buttermilk")));
    basic::testing::WriteBytes(folder / "Breanfil.db1",
                               recipes::testing::IndexFileBytes({recipes::testing::EntryText(GetParam(), 1)}));
    // The smaller screen display: the dialog at its designed size.
    ASSERT_TRUE(chooseSmallerDisplay());
    recipes::RegisterRecipeFile(app);
    app.Start();
    runtime.userMenu(*app.window<shell::Startfrm>().mRF);
    recipes::Form5* recipe = app.loadedWindow<recipes::Form5>();
    ASSERT_NE(recipe, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(windows.windowOf(*recipe)));
    // Choosing Breads and viewing fills Combo2 with the one entry, which is then chosen so the
    // export has a recipe to name.
    recipe->Combo1->setText("Breads");
    runtime.userMenu(*recipe->mOV);
    ASSERT_EQ(recipe->Combo2->ListCount(), 1);
    recipe->Combo2->userChose(0);

    auto& dialog = app.window<recipe_search::Importfrm>();
    const bool usualLength = name.size() < 30;
    QString shownName;
    int firstShown = -1;
    bool fits = false;
    QDir().mkpath(PANTRIVO_SCREENSHOT_DIR);
    QTimer::singleShot(0, [&] {
        QWidget* window = windows.windowOf(dialog);
        auto* box = window ? window->findChild<QLineEdit*>(QStringLiteral("Text3")) : nullptr;
        if (!box || !QTest::qWaitForWindowActive(window)) {
            ADD_FAILURE() << "the dialog was not shown";
        } else {
            QApplication::processEvents();
            shownName = box->text();
            // The character at the box's left edge, as the box has scrolled its text.
            firstShown = box->cursorPositionAt(QPoint(box->contentsRect().left() + 4, box->height() / 2));
            // True when the whole text's width is less than the inner width minus the same 4-pixel
            // margin.
            fits = box->fontMetrics().horizontalAdvance(box->text()) < box->contentsRect().width() - 4;
            if (usualLength)
                windows.grab(dialog).save(QString(PANTRIVO_SCREENSHOT_DIR) + "/transfer-dialog-export.png");
        }
        runtime.userClick(*dialog.Command2);
    });
    // The export menu opens the dialog modally, so this call returns only after the queued lambda
    // has read the box and clicked Command2.
    runtime.userMenu(*recipe->mOex);
    EXPECT_EQ(shownName, name);
    EXPECT_EQ(firstShown, 0) << "the name reads from its first letter";
    if (usualLength) {
        EXPECT_TRUE(fits) << "a name of usual length shows whole";
    }
}

// Closed by its close box (or Alt+F4, which the window system turns into
// the same close request), the dialog counts as cancelled: the export writes
// nothing, not even over the file an earlier export chose.
class TransferDialogClosedOnScreen : public app_testing::ProgramOnScreen {};

TEST_F(TransferDialogClosedOnScreen, AnExportWritesNothingOverTheFileChosenBefore) {
    basic::testing::WriteBytes(folder / "Recipe2.db1",
                               std::string(recipes::testing::RecordBytes().line(1, "2", "cups", "buttermilk")));
    basic::testing::WriteBytes(folder / "Breanfil.db1",
                               recipes::testing::IndexFileBytes({recipes::testing::EntryText("Pancakes", 1)}));
    const std::string earlier = "\"Pies\"\r\n\"Apple Pie\"\r\n";
    basic::testing::WriteBytes(folder / "earlier.rc1", earlier);
    recipes::RegisterRecipeFile(app);
    app.Start();
    runtime.userMenu(*app.window<shell::Startfrm>().mRF);
    recipes::Form5* recipe = app.loadedWindow<recipes::Form5>();
    ASSERT_NE(recipe, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(windows.windowOf(*recipe)));
    recipe->Combo1->setText("Breads");
    runtime.userMenu(*recipe->mOV);
    ASSERT_EQ(recipe->Combo2->ListCount(), 1);
    recipe->Combo2->userChose(0);
    auto& hand = app.state<recipe_search::TransferHandOver>();
    // Points the hand-over at an existing file, so the test can show that a cancelled export
    // leaves it byte for byte as it was.
    hand.TransferPath = (folder / "earlier.rc1").string();  // as the earlier export left it

    auto& dialog = app.window<recipe_search::Importfrm>();
    QTimer::singleShot(0, [&] {
        QWidget* window = windows.windowOf(dialog);
        if (!window || !QTest::qWaitForWindowActive(window)) {
            ADD_FAILURE() << "the dialog was not shown";
            runtime.userClick(*dialog.Command2);
            return;
        }
        // close() sends the window the same close request the close box does, with no button of
        // the dialog pressed.
        window->close();
    });
    runtime.userMenu(*recipe->mOex);
    EXPECT_FALSE(dialog.isLoaded());
    EXPECT_EQ(basic::testing::ReadBytes(folder / "earlier.rc1"), earlier);
    EXPECT_EQ(hand.TransferMode, recipe_search::TransferHandOver::Cancelled);
}

// One name shorter than 30 characters and one longer, to check that the box reads from the first
// letter in both cases.
INSTANTIATE_TEST_SUITE_P(Names, ExportOnScreen,
                         ::testing::Values("Buttermilk Pancakes", "Grandmother's Old Fashioned Buttermilk Pa"));

}  // namespace
