// The recipe window as a person sees it: opened over the start window, a
// type and a recipe chosen, on the offscreen screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionGroupBox>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "app/tests/cut_off_captions.h"
#include "app/tests/message_boxes.h"
#include "app/tests/program_on_screen.h"
#include "app/tests/recipe_window_on_screen.h"
#include "app/tests/visible_part.h"
#include "platform/basic/text.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_style.h"
#include "platform/qt/qt_window_system.h"
#include "platform/testing/test_folder.h"
#include "platform/tests/qt/real_input.h"
#include "platform/tests/qt/shown_pixels.h"
#include "recipes/recipe_window.h"
#include "recipes/store/recipe_store.h"
#include "recipes/store/tests/cookbook_bytes.h"
#include "shell/application.h"
#include "shell/settings_files.h"
#include "shell/startfrm.h"

namespace {

using recipes::testing::EntryText;
using recipes::testing::IndexFileBytes;
using recipes::testing::RecordBytes;

using app_testing::RecipeWindowOnScreen;

class RecipeWindowInEachDisplayMode : public RecipeWindowOnScreen, public ::testing::WithParamInterface<bool> {
protected:
    // Breads of 38 walnut loaves, "Walnut Loaf 1" to 38 in records 1 to 38:
    // more than a result grid shows at once.
    void writeManyLoaves() {
        std::string records;
        std::vector<std::string> breads;
        for (int number = 1; number <= 38; ++number) {
            records += std::string(RecordBytes().line(1, "1", "cup", "walnuts, chopped").put(2004, 5, "1"));
            breads.push_back(EntryText("Walnut Loaf " + std::to_string(number), number));
        }
        basic::testing::WriteBytes(folder / "Recipe2.db1", records);
        basic::testing::WriteBytes(folder / "Breanfil.db1", IndexFileBytes(breads));
    }
    // A name search over the many loaves: the result grid, or null when the
    // search did not list them all.
    QTableView* searchManyLoaves() {
        writeManyLoaves();
        recipes::Form5* recipe = openOnBreads(GetParam());
        if (!recipe) return nullptr;
        runtime.userMenu(*recipe->mOV);
        QTest::mouseClick(widget(*recipe, "Command16"), Qt::LeftButton);  // Search
        QTest::mouseClick(widget(*recipe, "Command11"), Qt::LeftButton);  // by name
        QWidget* word = widget(*recipe, "Text10");
        QTest::mouseClick(word, Qt::LeftButton);
        QTest::keyClicks(word, "walnut");
        QTest::mouseClick(widget(*recipe, "Command14"), Qt::LeftButton);  // Search
        QApplication::processEvents();
        if (recipe->Grid1->Rows() != 39) return nullptr;
        return qobject_cast<QTableView*>(widget(*recipe, "Grid1"));
    }
};

TEST_P(RecipeWindowInEachDisplayMode, OpensOverTheStartWindowAndShowsARecipe) {
    const bool smaller = GetParam();
    if (smaller) {
        ASSERT_TRUE(chooseSmallerDisplay());
    }
    app.Start();
    QWidget* start = windows.windowOf(app.window<shell::Startfrm>());
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(start));

    runtime.userMenu(*app.window<shell::Startfrm>().mRF);
    recipes::Form5* recipe = app.loadedWindow<recipes::Form5>();
    ASSERT_NE(recipe, nullptr);
    QWidget* window = windows.windowOf(*recipe);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->windowTitle(), "Pantrivo - Recipe File - Cookbook #1 - ");
    const shell::Startfrm& startForm = app.window<shell::Startfrm>();
    EXPECT_EQ(recipe->Width(), startForm.Width());
    EXPECT_EQ(recipe->Height(), startForm.Height());
    // Maximised or not, the start window's outer size is the recipe window's.
    EXPECT_EQ(window->frameGeometry(), start->frameGeometry()) << "it covers the start window exactly";
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(window->frameGeometry()))
        << "the window fits the screen: " << window->frameGeometry().width() << "x" << window->frameGeometry().height()
        << " in " << screen.width() << "x" << screen.height();

    // The type, View and the recipe, as a user would (the type first, so
    // that no message about a type without recipes waits for an answer).
    for (int i = 0; i < recipe->Combo1->ListCount(); ++i)
        if (recipe->Combo1->List(i) == "Breads") recipe->Combo1->setText("Breads");
    runtime.userMenu(*recipe->mOV);
    QApplication::processEvents();
    ASSERT_EQ(recipe->Combo2->ListCount(), 1);
    recipe->Combo2->userChose(0);
    QApplication::processEvents();
    EXPECT_EQ(recipe->Text1[0]->Text(), "1 1/2");
    EXPECT_EQ(recipe->Text1[1]->Text(), "1/3");

    int pictures = 0;
    for (auto* button : window->findChildren<QToolButton*>())
        if (!button->icon().isNull()) ++pictures;
    EXPECT_GE(pictures, 49 + 8) << "every toolbar button shows its picture";

    QDir().mkpath(PANTRIVO_SCREENSHOT_DIR);
    const QImage shot = windows.grab(*recipe);
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(
        shot.save(QString(PANTRIVO_SCREENSHOT_DIR) + (smaller ? "/recipe-window-smaller.png" : "/recipe-window.png")));
}

// The fraction and unit lists' buttons show just right of their boxes,
// clear of the next box, and take the click there.
TEST_P(RecipeWindowInEachDisplayMode, ThePickListsButtonsShowBesideTheirBoxesAndOpenOnAClick) {
    const bool smaller = GetParam();
    recipes::Form5* recipe = openOnBreads(smaller);
    ASSERT_NE(recipe, nullptr);
    QWidget* window = windows.windowOf(*recipe);
    const auto widget = [&](const char* name) { return window->findChild<QWidget*>(name); };
    QTest::mouseClick(widget("Command1"), Qt::LeftButton);  // Create
    QTest::keyClicks(widget("Text8"), "Scones");
    QTest::keyClick(widget("Text8"), Qt::Key_Return);
    QApplication::processEvents();

    // An entry picked by mouse fills the box and sends the keyboard on: "1 1/2"
    // to the unit box (which takes the plural units), a unit to the ingredient.
    const struct {
        const char* box;
        const char* list;
        int entry;
        const char* next;
        ui::Control* nextControl;
    } lines[] = {{"Text1(0)", "Combo3", 10, "Text4(0)", recipe->Text4[0]},
                 {"Text4(0)", "Combo6", 0, "Text5(0)", recipe->Text5[0]}};
    for (const auto& line : lines) {
        SCOPED_TRACE(line.list);
        QWidget* box = widget(line.box);
        auto* list = qobject_cast<QComboBox*>(widget(line.list));
        ASSERT_TRUE(box && list);
        ASSERT_TRUE(list->isVisible());
        // The strip of the list right of its box is the list, not the next box.
        const QRect strip(box->geometry().right() + 1, box->y(), list->geometry().right() - box->geometry().right(),
                          box->height());
        ASSERT_GT(strip.width(), 8) << "the button shows beside the box";
        QWidget* hit = box->parentWidget()->childAt(strip.center());
        EXPECT_TRUE(hit == list || list->isAncestorOf(hit)) << (hit ? hit->objectName().toStdString() : "nothing");
        EXPECT_EQ(box->parentWidget()->childAt(box->geometry().center()), box) << "the box stays in front of it";

        QTest::mouseClick(list, Qt::LeftButton, {}, list->mapFrom(box->parentWidget(), strip.center()));
        EXPECT_TRUE(list->view()->isVisible()) << "a click on the button opens the list";
        QDir().mkpath(PANTRIVO_SCREENSHOT_DIR);
        EXPECT_TRUE(windows.grab(*recipe).save(QString(PANTRIVO_SCREENSHOT_DIR) + "/recipe-" + line.list +
                                               (smaller ? "-smaller.png" : ".png")));
        ASSERT_TRUE(platform::qt::testing::PickOpenEntry(*list, line.entry));
        EXPECT_EQ(runtime.focusedControl(), line.nextControl) << "the keyboard went on, though the list hid";
        EXPECT_EQ(QApplication::focusWidget(), widget(line.next));
    }
    EXPECT_EQ(recipe->Text1[0]->Text(), "1.5");
    EXPECT_EQ(recipe->Text4[0]->Text(), recipe->Combo6->List(0));
}

// The amount calculator writes amounts wider than their boxes ("112 1/2"):
// each shows whole, whether the new yield went in by Enter or by the button.
TEST_F(RecipeWindowOnScreen, ScaledAmountsWiderThanTheirBoxesShowWhole) {
    recipes::Form5* recipe = openOnBreads();
    ASSERT_NE(recipe, nullptr);
    QWidget* window = windows.windowOf(*recipe);
    const auto widget = [&](const char* name) { return window->findChild<QWidget*>(name); };
    QTest::mouseClick(widget("Command2"), Qt::LeftButton);  // View
    recipe->Combo2->userChose(0);
    QTest::mouseClick(widget("Command8"), Qt::LeftButton);  // Calculate
    ASSERT_TRUE(recipe->SSPanel5->Visible());

    const struct {
        const char* yield;
        bool byEnter;
        const char* flour;
    } runs[] = {{"900", true, "112 1/2"}, {"990", false, "123 3/4"}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.yield);
        QWidget* yield = widget("Text9");
        QTest::mouseClick(yield, Qt::LeftButton);
        QTest::keyClick(yield, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(yield, run.yield);
        if (run.byEnter) QTest::keyClick(yield, Qt::Key_Return);
        else QTest::mouseClick(widget("Command9"), Qt::LeftButton);
        QApplication::processEvents();
        auto* flour = window->findChild<QLineEdit*>("Text1(0)");
        ASSERT_EQ(flour->text(), run.flour);
        EXPECT_TRUE(app_testing::ShowsWhole(*flour));
    }
}

// The calculator's current yield, its unit and the new yield's unit show as
// values in boxes: each sits in the middle of its box, as the new yield
// typed beside them does.
TEST_P(RecipeWindowInEachDisplayMode, TheCalculatorsYieldValuesSitInTheMiddleOfTheirBoxes) {
    const bool smaller = GetParam();
    recipes::Form5* recipe = openOnBreads(smaller);
    ASSERT_NE(recipe, nullptr);
    const auto widget = [&](const char* name) { return this->widget(*recipe, name); };
    QTest::mouseClick(widget("Command2"), Qt::LeftButton);  // View
    recipe->Combo2->userChose(0);
    QTest::mouseClick(widget("Command8"), Qt::LeftButton);  // Calculate
    QTest::keyClicks(widget("Text9"), "24");
    QTest::mouseClick(widget("Command9"), Qt::LeftButton);  // Calculate New Amounts
    QApplication::processEvents();
    ASSERT_EQ(recipe->Label20->Caption(), "24");
    ASSERT_FALSE(widget("Text9")->hasFocus()) << "no caret in the box measured";

    const int typed = platform::qt::testing::TextBelowMiddle(*widget("Text9"));
    for (const char* value : {"Label20", "Label21", "Label24"})
        EXPECT_NEAR(platform::qt::testing::TextBelowMiddle(*widget(value)), typed, 2) << value;
    QDir().mkpath(PANTRIVO_SCREENSHOT_DIR);
    EXPECT_TRUE(windows.grab(*recipe).save(QString(PANTRIVO_SCREENSHOT_DIR) +
                                           (smaller ? "/yield-calculator-smaller.png" : "/yield-calculator.png")));
}

// Alt+Down in an amount or unit box opens its list, as in a drop-down box;
// the menu bar takes no part in it.
TEST_F(RecipeWindowOnScreen, AltDownInAnAmountOrUnitBoxOpensItsPickList) {
    recipes::Form5* recipe = openOnBreads();
    ASSERT_NE(recipe, nullptr);
    QWidget* window = windows.windowOf(*recipe);
    const auto widget = [&](const char* name) { return window->findChild<QWidget*>(name); };
    QTest::mouseClick(widget("Command1"), Qt::LeftButton);  // Create
    QTest::keyClicks(widget("Text8"), "Scones");
    QTest::keyClick(widget("Text8"), Qt::Key_Return);
    QTest::keyClicks(widget("Text1(0)"), "2");
    QApplication::processEvents();

    const struct {
        const char* box;
        const char* list;
    } lines[] = {{"Text1(0)", "Combo3"}, {"Text4(0)", "Combo6"}};
    for (const auto& line : lines) {
        SCOPED_TRACE(line.list);
        QWidget* box = widget(line.box);
        auto* list = qobject_cast<QComboBox*>(widget(line.list));
        ASSERT_TRUE(box && list);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), box) << QApplication::focusWidget()->objectName().toStdString();
        ASSERT_TRUE(list->isVisible());
        QTest::keyClick(window->windowHandle(), Qt::Key_Down, Qt::AltModifier);
        QApplication::processEvents();
        EXPECT_TRUE(list->view()->isVisible()) << "Alt+Down opens the list";
        EXPECT_EQ(window->findChild<QMenuBar*>()->activeAction(), nullptr) << "the menu bar stays closed";
        list->hidePopup();
        QTest::keyClick(box, Qt::Key_Return);
        QApplication::processEvents();
    }
}

TEST_F(RecipeWindowOnScreen, ARecipeTypedWithTheKeyboardIsSaved) {
    recipes::Form5* recipe = openOnBreads();
    ASSERT_NE(recipe, nullptr);
    const auto widget = [&](const char* name) { return this->widget(*recipe, name); };
    QTest::mouseClick(widget("Command1"), Qt::LeftButton);  // Create
    QApplication::processEvents();
    QTest::keyClicks(widget("Text8"), "Soda \"Bread\"");
    QTest::keyClick(widget("Text8"), Qt::Key_Return);
    QTest::keyClicks(widget("Text1(0)"), "2.5");
    QTest::keyClick(widget("Text1(0)"), Qt::Key_Return);
    QTest::keyClicks(widget("Text4(0)"), "cups");
    QTest::keyClick(widget("Text4(0)"), Qt::Key_Return);
    QTest::keyClicks(widget("Text5(0)"), "buttermilk");
    QApplication::processEvents();
    QTest::mouseClick(widget("Command6"), Qt::LeftButton);  // Save
    QApplication::processEvents();

    const std::string bytes = basic::testing::ReadBytes(folder / "Recipe2.db1");
    ASSERT_EQ(bytes.size(), 2u * 2045);
    const std::string saved = bytes.substr(2045);
    EXPECT_EQ(saved.substr(0, 5), "2.5  ");
    EXPECT_EQ(saved.substr(1104, 10), "cups      ");
    EXPECT_EQ(saved.substr(1304, 10), "buttermilk");
    EXPECT_NE(basic::testing::ReadBytes(folder / "Breanfil.db1").find("Soda Bread"), std::string::npos);
}

// Calculate, then Change Recipe Name answered No: the new amounts are gone.
// With a new name typed, closing the window (its close box, or Alt+F4, both
// a close request of the window system) asks about the name, and about
// nothing else.
TEST_F(RecipeWindowOnScreen, ClosingWithTheRenamePanelOpenAsksAboutTheNewName) {
    recipes::Form5* recipe = openOnBreads();
    ASSERT_NE(recipe, nullptr);
    QWidget* window = windows.windowOf(*recipe);
    const auto widget = [&](const char* name) { return this->widget(*recipe, name); };
    runtime.userMenu(*recipe->mOV);
    QApplication::processEvents();
    ASSERT_EQ(recipe->Combo2->ListCount(), 1);
    recipe->Combo2->userChose(0);
    QApplication::processEvents();

    QTest::mouseClick(widget("Command8"), Qt::LeftButton);  // Calculate
    QTest::keyClicks(widget("Text9"), "24");
    QTest::keyClick(widget("Text9"), Qt::Key_Return);        // Calculate New Amounts
    QTest::mouseClick(widget("Command10"), Qt::LeftButton);  // Close
    QApplication::processEvents();
    ASSERT_EQ(recipe->Text1[0]->Text(), "3");
    {
        const app_testing::MessageBoxAnswers answers({QMessageBox::No});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
        ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the Options menu opened";
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_N);  // Change Recipe Name
        QApplication::processEvents();
        ASSERT_EQ(answers.texts().size(), 1);
    }
    ASSERT_TRUE(recipe->SSPanel10->Visible());
    EXPECT_EQ(recipe->Text1[0]->Text(), "1 1/2") << "No dropped the new amounts";
    QTest::keyClicks(widget("Text16"), "Buns");

    const std::string index = basic::testing::ReadBytes(folder / "Breanfil.db1");
    for (const QMessageBox::StandardButton answer : {QMessageBox::Cancel, QMessageBox::Yes}) {
        // The offscreen screen gives no window back its activation when a message box closes.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        const app_testing::MessageBoxAnswers answers({answer});
        window->close();
        QApplication::processEvents();
        ASSERT_EQ(answers.texts().size(), 1);
        EXPECT_EQ(answers.texts()[0], "Save Changed Recipe Name before exiting?");
        if (answer == QMessageBox::Cancel) {
            EXPECT_TRUE(recipe->isLoaded());
            EXPECT_TRUE(recipe->SSPanel10->Visible()) << "the panel stays as it was";
            EXPECT_EQ(basic::testing::ReadBytes(folder / "Breanfil.db1"), index);
        }
    }
    EXPECT_EQ(app.loadedWindow<recipes::Form5>(), nullptr);
    EXPECT_EQ(basic::testing::ReadBytes(folder / "Breanfil.db1"), IndexFileBytes({EntryText("Buns", 1)}));
    EXPECT_EQ(basic::RTrim(recipes::RecipeStore(basic::ProgramFolder(folder.path()), 1).ReadRecord(1).amounts[0]),
              "1.5")
        << "the record keeps its amounts";
}

// Index entries carry the record number past the name: it never shows, and
// a result chosen and opened with the keyboard shows the name from its start.
TEST_F(RecipeWindowOnScreen, NamesShowWithoutTheirRecordNumbersAndAResultOpensByKeyboard) {
    recipes::Form5* recipe = openOnBreads();
    ASSERT_NE(recipe, nullptr);
    QWidget* window = windows.windowOf(*recipe);
    runtime.userMenu(*recipe->mOV);
    recipe->Combo2->userChose(0);
    QApplication::processEvents();
    auto* nameLine = window->findChild<QWidget*>("Combo2")->findChild<QLineEdit*>();
    ASSERT_NE(nameLine, nullptr);
    EXPECT_EQ(nameLine->text(), "Dinner Rolls");
    EXPECT_EQ(window->findChild<QListWidget*>("List1")->item(0)->text(), "Dinner Rolls");
    EXPECT_EQ(recipe->Combo2->Text(), EntryText("Dinner Rolls", 1)) << "the window reads the record number";

    runtime.userClick(*recipe->Command16);  // Search
    runtime.userClick(*recipe->Command11);  // by name
    runtime.userClick(*recipe->Command17);  // all recipes
    QApplication::processEvents();
    auto* results = window->findChild<QTableView*>("Grid1");
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->model()->index(0, 1).data().toString(), "Dinner Rolls");
    recipe->Grid1->SetFocus();
    QTest::keyClick(results, Qt::Key_Down);
    EXPECT_TRUE(recipe->Command15->Enabled()) << "a row chosen by keyboard can be viewed";
    QTest::keyClick(results, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(recipe->SSPanel2->Visible());
    EXPECT_EQ(recipe->Text1[0]->Text(), "1 1/2");
    EXPECT_EQ(nameLine->text(), "Dinner Rolls");
    EXPECT_EQ(nameLine->cursorPosition(), 0);
}

// A recipe chosen from the open list by mouse: the list closes to its text
// line, which shows the chosen name at the box's full height, and no other
// name shows under it.
TEST_F(RecipeWindowOnScreen, TheRecipeChosenShowsAloneInTheClosedList) {
    const std::string rolls = basic::testing::ReadBytes(folder / "Recipe2.db1");
    basic::testing::WriteBytes(folder / "Recipe2.db1", rolls + rolls + rolls);
    basic::testing::WriteBytes(folder / "Breanfil.db1",
                               IndexFileBytes({EntryText("Dinner Rolls", 1), EntryText("Garlic Bread", 2),
                                               EntryText("Honey Wheat Bread", 3)}));
    recipes::Form5* recipe = openOnBreads();
    ASSERT_NE(recipe, nullptr);
    QWidget* window = windows.windowOf(*recipe);
    QTest::mouseClick(window->findChild<QWidget*>("Command2"), Qt::LeftButton);  // View
    QApplication::processEvents();
    QWidget* box = window->findChild<QWidget*>("Combo2");
    ASSERT_NE(box, nullptr);
    auto* names = box->findChild<QListWidget*>();
    auto* line = box->findChild<QLineEdit*>();
    ASSERT_TRUE(names && line);
    ASSERT_TRUE(names->isVisible()) << "the list is open to choose from";

    QTest::mouseClick(names->viewport(), Qt::LeftButton, Qt::NoModifier,
                      names->visualItemRect(names->item(2)).center());
    QApplication::processEvents();
    EXPECT_EQ(recipe->Combo2->Text(), EntryText("Honey Wheat Bread", 3));
    EXPECT_EQ(line->text(), "Honey Wheat Bread");
    EXPECT_EQ(line->geometry(), box->rect()) << "the name line fills the closed list";
    EXPECT_FALSE(names->isVisible()) << "no other name shows under it";
    EXPECT_EQ(runtime.focusedControl(), recipe->Command5) << "on to Modify";
    QDir().mkpath(PANTRIVO_SCREENSHOT_DIR);
    EXPECT_TRUE(windows.grab(*recipe).save(QString(PANTRIVO_SCREENSHOT_DIR) + "/recipe-chosen-from-list.png"));
}

// In the ingredient search's results, Enter on a row chosen with the keys
// opens it, though Enter in the panel's boxes searches.
TEST_F(RecipeWindowOnScreen, AnIngredientResultChosenByKeyboardOpensOnEnter) {
    recipes::Form5* recipe = openOnBreads();
    ASSERT_NE(recipe, nullptr);
    QWidget* window = windows.windowOf(*recipe);
    runtime.userClick(*recipe->Command16);  // Search
    runtime.userClick(*recipe->Command12);  // by ingredient
    QApplication::processEvents();
    recipe->Combo7->setText("Breads");
    QWidget* word = window->findChild<QWidget*>("Text12");
    ASSERT_NE(word, nullptr);
    QTest::mouseClick(word, Qt::LeftButton);
    QTest::keyClicks(word, "flour");
    QTest::keyClick(word, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(recipe->Grid2->Rows(), 2) << "Enter in the box searched the type";

    auto* results = window->findChild<QTableView*>("Grid2");
    ASSERT_NE(results, nullptr);
    recipe->Grid2->SetFocus();
    QApplication::processEvents();
    QTest::keyClick(results, Qt::Key_Down);
    ASSERT_TRUE(recipe->Command20->Enabled()) << "a row chosen by keyboard can be viewed";
    QTest::keyClick(results, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(recipe->SSPanel8->Visible());
    EXPECT_EQ(recipe->state().CurrentRecordNumber, 1);
    EXPECT_EQ(recipe->Text1[0]->Text(), "1 1/2");
}

TEST_F(RecipeWindowOnScreen, ThePrintPreviewShowsTheRecipeAndPrintsItToPdf) {
    recipes::Form5* recipe = openOnBreads();
    ASSERT_NE(recipe, nullptr);
    runtime.userMenu(*recipe->mOV);
    recipe->Combo2->userChose(0);
    // Directions long enough for a second page in the one-column layout.
    runtime.userClick(*recipe->Command5);  // Modify
    runtime.userFocused(*recipe->Text2);
    std::string directions;
    for (int i = 0; i < 60; ++i) directions += "Knead the dough.\r\n";
    recipe->Text2->userEdited(directions.substr(0, 1000));
    runtime.userClick(*recipe->Command7);  // Print
    runtime.userClick(*recipe->SSOption83[1]);
    QApplication::processEvents();

    const ui::PrintDocument& document = recipe->preview().document();
    ASSERT_EQ(document.PageCount(), 2);
    QDir().mkpath(PANTRIVO_SCREENSHOT_DIR);
    const QImage shot = windows.grab(*recipe);
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(QString(PANTRIVO_SCREENSHOT_DIR) + "/recipe-print-preview.png"));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = QString::fromStdString((folder / "recipe.pdf").string());
    printer.setOutputFileName(pdf);
    ASSERT_TRUE(platform::qt::PrintDocumentTo(printer, document));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    static const QRegularExpression page(R"(/Type\s*/Page[^s])");
    EXPECT_EQ(QString::fromLatin1(bytes).count(page), 2);
}

// The most contrast any pixel of a picture has against the colour back.
double MostContrastOn(const QImage& picture, const QColor& back) {
    double most = 1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            most = std::max(most, platform::qt::ContrastRatio(picture.pixelColor(x, y), back));
    return most;
}

// The ingredient search's "Multi-Ingredient Options" is disabled until a
// second word is typed; its caption must still read on the panel's colour,
// the designed one and a dark one the user may choose.
TEST_F(RecipeWindowOnScreen, ADisabledFrameCaptionReadsOnItsPanel) {
    recipes::Form5* recipe = openOnBreads();
    ASSERT_NE(recipe, nullptr);
    runtime.userClick(*recipe->Command16);
    runtime.userClick(*recipe->Command12);
    recipe->Text12->userEdited("flour");  // one word: nothing to combine yet
    ASSERT_FALSE(recipe->Frame1->Enabled());
    auto* frame = windows.windowOf(*recipe)->findChild<QGroupBox*>(QStringLiteral("Frame1"));
    ASSERT_NE(frame, nullptr);
    // Where the style writes the title: the frame's line is no part of it.
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.textAlignment = frame->alignment();
    const QRect titleRect =
        frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    ASSERT_FALSE(titleRect.isEmpty());
    const ui::OleColor designed = recipe->Frame1->BackColor();
    QDir().mkpath(PANTRIVO_SCREENSHOT_DIR);
    for (const ui::OleColor panel : {designed, ui::Rgb(0, 0, 128)}) {
        recipe->SSPanel8->setBackColor(panel);
        recipe->Frame1->setBackColor(panel);
        QApplication::processEvents();
        const QColor back = frame->palette().color(QPalette::Window);
        const QImage title = frame->grab(titleRect).toImage();
        EXPECT_GE(MostContrastOn(title, back), platform::qt::ReadableContrast) << back.name().toStdString();
        if (panel == designed)
            windows.grab(*recipe).save(QString(PANTRIVO_SCREENSHOT_DIR) + "/recipe-ingredient-search.png");
    }
}

// What a screen reader reads in the print preview: each display by the
// label beside it with what it shows, and the recipe the program put into
// the first slot of the picks.
TEST_F(RecipeWindowOnScreen, AScreenReaderReadsThePreviewsDisplaysAndTheRecipePutIntoTheFirstPick) {
    recipes::Form5* recipe = openOnBreads();
    ASSERT_NE(recipe, nullptr);
    runtime.userMenu(*recipe->mOV);
    recipe->Combo2->userChose(0);
    QWidget* window = windows.windowOf(*recipe);
    const auto widget = [&](const char* name) { return window->findChild<QWidget*>(name); };
    QTest::mouseClick(widget("Command7"), Qt::LeftButton);  // Print
    QApplication::processEvents();
    ASSERT_TRUE(widget("SSPanel80")->isVisible());

    const auto read = [](QWidget* shown) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(shown);
        QAccessibleTextInterface* text = reader->textInterface();
        return reader->text(QAccessible::Name) + " = " + (text ? text->text(0, text->characterCount()) : "(none)");
    };
    const QString font = QString::fromStdString(recipe->preview().Panel3D80[0]->Caption()).trimmed();
    ASSERT_FALSE(font.isEmpty());
    EXPECT_EQ(read(widget("Panel3D80(0)")), "Printer Font = " + font);
    EXPECT_EQ(read(widget("Panel3D80(1)")), "Font Size = 12");
    EXPECT_EQ(read(widget("Panel3D80(2)")), "Orientation = Portrait");
    EXPECT_EQ(read(widget("Panel3d82")), "Sample = AaBbYyZz");
    EXPECT_EQ(read(widget("SSPanel80")), "Print preview panel = (none)");
    EXPECT_EQ(read(widget("Frame2")), "Amount style = (none)");
    for (const char* display : {"Panel3D80(0)", "Panel3D80(1)", "Panel3D80(2)", "Panel3d82"})
        EXPECT_EQ(QAccessible::queryAccessibleInterface(widget(display))->role(), QAccessible::StaticText) << display;

    // A half page layout, then the picks: the recipe on screen is the first.
    QTest::mouseClick(widget("SSOption83(2)"), Qt::LeftButton);
    QTest::mouseClick(widget("SSCommand80(4)"), Qt::LeftButton);
    QApplication::processEvents();
    auto* first = qobject_cast<QComboBox*>(widget("Combo9(0)"));
    ASSERT_TRUE(first && first->isVisible());
    EXPECT_EQ(read(first), "Recipe, page 1, top = Dinner Rolls");
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(first)->child(0);
    ASSERT_NE(list, nullptr);
    QStringList marked;
    for (int i = 0; i < list->childCount(); ++i)
        if (list->child(i)->state().selected) marked << list->child(i)->text(QAccessible::Name);
    EXPECT_EQ(marked, QStringList{"Dinner Rolls"}) << "its list marks the entry chosen";
    EXPECT_EQ(read(widget("Combo9(1)")), "Recipe, page 1, bottom = ");
}

// Results of an ingredient search scrolled by the wheel away from the row
// the search chose: the row clicked is the one chosen, and the one opened.
TEST_P(RecipeWindowInEachDisplayMode, AResultClickedAfterTheWheelIsTheOneOpened) {
    writeManyLoaves();
    recipes::Form5* recipe = openOnBreads(GetParam());
    ASSERT_NE(recipe, nullptr);
    QWidget* window = windows.windowOf(*recipe);
    runtime.userMenu(*recipe->mOV);
    runtime.userClick(*recipe->Command16);  // Search
    runtime.userClick(*recipe->Command12);  // by ingredient
    QApplication::processEvents();
    QWidget* word = widget(*recipe, "Text12");
    QTest::mouseClick(word, Qt::LeftButton);
    QTest::keyClicks(word, "walnut");
    QTest::mouseClick(widget(*recipe, "Command22"), Qt::LeftButton);  // Search All Recipes
    QApplication::processEvents();
    ASSERT_EQ(recipe->Grid2->Rows(), 39);

    auto* results = window->findChild<QTableView*>("Grid2");
    ASSERT_NE(results, nullptr);
    QWidget& cells = *results->viewport();
    platform::qt::testing::TurnWheel(&cells, cells.rect().center(), -2);
    QApplication::processEvents();
    ASSERT_FALSE(cells.rect().intersects(results->visualRect(results->model()->index(0, 1))))
        << "the wheel scrolled the row the search chose out of sight";
    // The lowest row that shows whole.
    QModelIndex clicked = results->indexAt(QPoint(cells.width() / 2, cells.height() - 1));
    if (!cells.rect().contains(results->visualRect(clicked))) clicked = clicked.siblingAtRow(clicked.row() - 1);
    const QString name = clicked.siblingAtColumn(1).data().toString();
    ASSERT_TRUE(name.startsWith("Walnut Loaf ")) << name.toStdString();
    QTest::mouseClick(&cells, Qt::LeftButton, Qt::NoModifier, results->visualRect(clicked).center());
    QApplication::processEvents();
    EXPECT_EQ(recipe->Grid2->Row(), clicked.row() + 1);
    QTest::mouseClick(widget(*recipe, "Command20"), Qt::LeftButton);  // View Selected Recipe
    QApplication::processEvents();
    EXPECT_EQ(recipe->state().CurrentRecordNumber, name.mid(12).toInt()) << name.toStdString();
}

// A bread modified, then the type after Breads chosen in the type box with
// Down or with a click: Yes and No to the save question go on to that type,
// in the box and in the window alike, once; Cancel keeps Breads.
TEST_P(RecipeWindowInEachDisplayMode, TheTypeChosenOverAnEditStaysAfterYesOrNo) {
    const bool smaller = GetParam();
    const QString cakes = "Cakes, frostings, and fillings";
    const struct {
        bool byKey;
        QMessageBox::StandardButton answer;
        const char* what;
    } rows[] = {{true, QMessageBox::Yes, "key, Yes"},       {true, QMessageBox::No, "key, No"},
                {true, QMessageBox::Cancel, "key, Cancel"}, {false, QMessageBox::Yes, "mouse, Yes"},
                {false, QMessageBox::No, "mouse, No"},      {false, QMessageBox::Cancel, "mouse, Cancel"}};
    recipes::Form5* recipe = openOnBreads(smaller);
    ASSERT_NE(recipe, nullptr);
    QWidget* window = windows.windowOf(*recipe);
    auto* types = qobject_cast<QComboBox*>(widget(*recipe, "Combo1"));
    ASSERT_NE(types, nullptr);
    const int breads = types->findText("Breads");
    ASSERT_EQ(types->itemText(breads + 1), cakes);
    const std::string& windowType = app.state<recipes::RecipeFileState>().CurrentRecipeType;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        {
            // Breads by a click, so that its entry is chosen and Down steps on
            // from it; an edit a Cancel kept is dropped on the way.
            const app_testing::MessageBoxAnswers leaving(std::vector<app_testing::MessageBoxAnswers::Answer>(
                4, app_testing::MessageBoxAnswers::Answer(QMessageBox::No)));
            QTest::mouseClick(widget(*recipe, "Command2"), Qt::LeftButton);  // View
            ASSERT_TRUE(platform::qt::testing::PickByMouse(*types, "Breads"));
            QApplication::processEvents();
        }
        ASSERT_EQ(recipe->Combo1->ListIndex(), breads);
        ASSERT_GE(recipe->Combo2->ListCount(), 1);
        recipe->Combo2->userChose(0);
        QApplication::processEvents();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::mouseClick(widget(*recipe, "Command5"), Qt::LeftButton);  // Modify
        QWidget* ingredient = widget(*recipe, "Text5(0)");
        QTest::mouseClick(ingredient, Qt::LeftButton);
        QTest::keyClicks(ingredient, "s");
        QApplication::processEvents();

        // The question, then Return on the news that Cakes has no recipes yet.
        const app_testing::MessageBoxAnswers answers({row.answer});
        if (row.byKey) {
            // Into the box by a click: Shift+Tab passes the recipe list, whose
            // own question settles the edit before the type box is reached.
            QTest::mouseClick(types->lineEdit(), Qt::LeftButton);
            ASSERT_EQ(QApplication::focusWidget(), types);
            QTest::keyClick(window->windowHandle(), Qt::Key_Down);
        } else {
            ASSERT_TRUE(platform::qt::testing::PickByMouse(*types, cakes));
        }
        QApplication::processEvents();
        ASSERT_GE(answers.texts().size(), 1);
        EXPECT_EQ(answers.texts()[0], "Save Current Recipe before next action or exiting?");
        const QString kept = row.answer == QMessageBox::Cancel ? "Breads" : cakes;
        EXPECT_EQ(types->currentText(), kept);
        EXPECT_EQ(types->lineEdit()->text(), kept);
        EXPECT_EQ(QString::fromStdString(recipe->Combo1->Text()), kept);
        EXPECT_EQ(QString::fromStdString(windowType), kept);
        // Cakes has no recipes yet: said once on the way there, never after a Cancel.
        EXPECT_EQ(answers.texts().count("No Recipes for " + cakes + " were found!"),
                  row.answer == QMessageBox::Cancel ? 0 : 1)
            << answers.texts().join(" | ").toStdString();
    }
}

// A name search with more hits than the grid shows: the grid scrolls up and
// down only, with no bar below hiding part of its lowest row.
TEST_P(RecipeWindowInEachDisplayMode, ManySearchResultsNeverScrollSideways) {
    QTableView* results = searchManyLoaves();
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->verticalScrollBar()->isVisible());
    EXPECT_FALSE(results->horizontalScrollBar()->isVisible());
}

// The type and the name columns of the results take their shares of the
// room the vertical bar leaves: 60 and 36 hundredths of it in the full
// display, 54 and 45 in the smaller one.
TEST_P(RecipeWindowInEachDisplayMode, TheResultColumnsTakeTheirSharesOfTheRoomBesideTheBar) {
    QTableView* results = searchManyLoaves();
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(results->verticalScrollBar()->isVisible());
    const double room = results->viewport()->width();
    const double shares[] = {GetParam() ? 0.54 : 0.6, GetParam() ? 0.45 : 0.36};
    for (int column = 0; column < 2; ++column)
        EXPECT_NEAR(results->horizontalHeader()->sectionSize(column) / room, shares[column], 0.01)
            << "column " << column << " of " << room << " pixels";
}

// A bread modified, its line 4 edited with the unit last (whose pick list
// shows beside it) or with the amount last (the fraction list); the recipe
// list clicked and No to the save question: the editor empties in View, and
// no pick list is left on the screen.
TEST_P(RecipeWindowInEachDisplayMode, NoToTheSaveQuestionLeavesNoPickListBehind) {
    struct Edit {
        const char* box;
        const char* typed;
    };
    const struct {
        const char* what;
        std::vector<Edit> edits;
        const char* showing;
    } rows[] = {
        {"the unit last", {{"Text1(3)", "2"}, {"Text5(3)", "milk"}, {"Text4(3)", "cups"}}, "Combo6"},
        {"the amount last", {{"Text4(3)", "cups"}, {"Text5(3)", "milk"}, {"Text1(3)", "2"}}, "Combo3"},
    };
    recipes::Form5* recipe = openOnBreads(GetParam());
    ASSERT_NE(recipe, nullptr);
    QWidget& window = *windows.windowOf(*recipe);
    const auto click = [&](const char* name) {
        EXPECT_TRUE(app_testing::ClickWhereItShows(window, *widget(*recipe, name)));
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Back from the question of the row before.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        click("Command2");  // View
        recipe->Combo2->userChose(0);
        QApplication::processEvents();
        click("Command5");  // Modify
        for (const Edit& edit : row.edits) {
            click(edit.box);
            app_testing::TypeWhereTheKeyboardIs(window, edit.typed);
        }
        ASSERT_TRUE(widget(*recipe, row.showing)->isVisible()) << "its pick list's button shows beside the box";

        const app_testing::MessageBoxAnswers answers({QMessageBox::No});
        click("Combo2");
        EXPECT_EQ(answers.texts(), QStringList{"Save Current Recipe before next action or exiting?"});
        EXPECT_EQ(recipe->Text5[3]->Text(), "");
        for (const char* list : {"Combo3", "Combo5", "Combo6"})
            EXPECT_FALSE(widget(*recipe, list)->isVisible()) << list;
    }
}

INSTANTIATE_TEST_SUITE_P(DisplayModes, RecipeWindowInEachDisplayMode, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Smaller" : "FullScreen"; });

// The index of Breads cannot be opened (a folder stands in its place): View
// clicked and the type chosen again with the arrow keys say so, naming the
// file, instead of "No Recipes for Breads were found!"; a new bread's Save
// says the list could not be read, not that the disk may be full.
// A list naming one recipe twice ("Twin A" and "Twin B", record 3), as a
// list changed outside the program may: "Twin B" clicked in the open list and
// deleted with Alt+D, Yes clicked, removes that entry alone; "Twin A" keeps
// the recipe, byte for byte.
TEST_F(RecipeWindowOnScreen, ADeleteThroughOneOfTwoNamesRemovesThatNameAlone) {
    const std::string rolls = basic::testing::ReadBytes(folder / "Recipe2.db1");
    const std::string twin = RecordBytes().line(1, "3", "", "eggs").directions("Beat.");
    basic::testing::WriteBytes(folder / "Recipe2.db1", rolls + rolls + twin);
    const std::string data = basic::testing::ReadBytes(folder / "Recipe2.db1");
    basic::testing::WriteBytes(folder / "Breanfil.db1",
                               IndexFileBytes({EntryText("Dinner Rolls", 1), EntryText("Twin A", 3),
                                               EntryText("Rye Rolls", 2), EntryText("Twin B", 3)}));
    recipes::Form5* recipe = nullptr;
    QString titleAsked;
    QColor titleColorAsked;
    // Return on the message that the list names a recipe twice; Yes to the
    // delete, the title over the editor read as it shows while it asks.
    const app_testing::MessageBoxAnswers answers(
        {QMessageBox::NoButton, {QMessageBox::Yes, false, [&] {
                                     QWidget* title = widget(*recipe, "SSPanel4");
                                     titleAsked = QAccessible::queryAccessibleInterface(title)->text(QAccessible::Name);
                                     titleColorAsked = title->palette().color(QPalette::WindowText);
                                 }}});
    recipe = openOnBreads();
    ASSERT_NE(recipe, nullptr);
    ASSERT_EQ(answers.texts().size(), 1);
    EXPECT_TRUE(answers.texts()[0].contains("\"Twin A\" in Breads, \"Twin B\" in Breads"))
        << answers.texts()[0].toStdString();
    QWidget* window = windows.windowOf(*recipe);
    QTest::mouseClick(widget(*recipe, "Command2"), Qt::LeftButton);  // View
    QApplication::processEvents();
    auto* names = widget(*recipe, "Combo2")->findChild<QListWidget*>();
    ASSERT_TRUE(names && names->isVisible());
    ASSERT_EQ(names->count(), 4);
    ASSERT_EQ(names->item(3)->text(), "Twin B");
    QTest::mouseClick(names->viewport(), Qt::LeftButton, Qt::NoModifier,
                      names->visualItemRect(names->item(3)).center());
    QApplication::processEvents();
    ASSERT_EQ(recipe->Combo2->Text(), EntryText("Twin B", 3));
    ASSERT_EQ(recipe->Text2->Text(), "Beat.");

    QTest::keyClick(window->windowHandle(), Qt::Key_D, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.texts().size() == 2; }));
    EXPECT_EQ(answers.texts()[1], "Do you Really want to delete this Recipe?");
    EXPECT_EQ(titleAsked, "Delete Recipe");
    EXPECT_EQ(titleColorAsked, QColor(128, 0, 0));
    QApplication::processEvents();
    EXPECT_EQ(basic::testing::ReadBytes(folder / "Breanfil.db1"),
              IndexFileBytes({EntryText("Dinner Rolls", 1), EntryText("Twin A", 3), EntryText("Rye Rolls", 2)}));
    EXPECT_EQ(basic::testing::ReadBytes(folder / "Recipe2.db1"), data) << "Twin A keeps its recipe";
    ASSERT_EQ(recipe->Combo2->ListCount(), 3);
    EXPECT_EQ(recipe->Combo2->List(2), EntryText("Twin A", 3));
}

TEST_F(RecipeWindowOnScreen, AnIndexThatCannotBeOpenedIsSaidSoNotShownAsEmpty) {
    std::filesystem::remove(folder / "Breanfil.db1");
    std::filesystem::create_directory(folder / "Breanfil.db1");
    const std::string dataBytes = basic::testing::ReadBytes(folder / "Recipe2.db1");
    recipes::Form5* recipe = openOnBreads();
    ASSERT_NE(recipe, nullptr);
    QWidget* window = windows.windowOf(*recipe);
    const app_testing::MessageBoxAnswers answers;  // each by Return
    const QStringList& shown = answers.texts();
    const QString unread =
        "The recipe list \"Breanfil.db1\" of Breads could not be read: a folder, not a file, is in its place.";

    QTest::mouseClick(window->findChild<QWidget*>("Command2"), Qt::LeftButton);  // View
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(unread)) << shown[0].toStdString();
    QDir().mkpath(PANTRIVO_SCREENSHOT_DIR);
    EXPECT_TRUE(answers.pictures()[0].save(QString(PANTRIVO_SCREENSHOT_DIR) + "/recipe-window-index-unread.png"));

    // The focus went back to the type box; from the type before, Down chooses Breads again.
    int breads = 0;
    while (recipe->Combo1->List(breads) != "Breads") ++breads;
    recipe->Combo1->setListIndex(breads - 1);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ASSERT_EQ(QApplication::focusWidget(), window->findChild<QComboBox*>("Combo1"));
    QTest::keyClick(window->windowHandle(), Qt::Key_Down);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.size() == 3; }));
    EXPECT_EQ(shown[1], "No Recipes for Barbecues were found!");
    EXPECT_TRUE(shown[2].startsWith(unread)) << shown[2].toStdString();
    EXPECT_EQ(recipe->Combo1->Text(), "Breads");

    runtime.userClick(*recipe->Command1);  // Create
    recipe->Text8->userEdited("Soda Bread");
    QTest::mouseClick(window->findChild<QWidget*>("Command6"), Qt::LeftButton);  // Save
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.size() >= 4; }));
    EXPECT_TRUE(shown.back().startsWith("The recipe list \"Breanfil.db1\" could not be read: a folder"))
        << shown.back().toStdString();
    for (const QString& text : shown) {
        EXPECT_FALSE(text.contains("disk has room")) << text.toStdString();
        EXPECT_FALSE(text.contains("No Recipes for Breads")) << text.toStdString();
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder / "Breanfil.db1"));
    EXPECT_EQ(basic::testing::ReadBytes(folder / "Recipe2.db1"), dataBytes);
}

}  // namespace

// A recipe chosen by a click, then what empties the recipe list, done with
// the mouse or the keys: the list's text line shows nothing and "Change
// Recipe Name" is not offered, so no rename writes another type's list.
TEST_F(RecipeWindowOnScreen, WhatEmptiesTheRecipeListLeavesNoRecipeToRename) {
    const std::string rolls = basic::testing::ReadBytes(folder / "Recipe2.db1");
    basic::testing::WriteBytes(folder / "Recipe2.db1", rolls + rolls);
    basic::testing::WriteBytes(folder / "Dessnfil.db1", IndexFileBytes({EntryText("Apple Crisp", 2)}));
    const std::string breads = basic::testing::ReadBytes(folder / "Breanfil.db1");
    const std::string desserts = basic::testing::ReadBytes(folder / "Dessnfil.db1");
    using platform::qt::testing::PickByMouse;
    // The Options menu opened by a click on the menu bar; nullptr when it did not open.
    const auto openOptions = [](QWidget& window) -> QMenu* {
        auto* bar = window.findChild<QMenuBar*>();
        for (QAction* item : bar ? bar->actions() : QList<QAction*>())
            if (item->text() == "&Options")
                QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(item).center());
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    };
    // The item of an open menu, by its caption.
    const auto itemOf = [](QMenu& menu, const QString& caption) -> QAction* {
        for (QAction* item : menu.actions())
            if (item->text() == caption) return item;
        return nullptr;
    };
    const struct {
        const char* what;
        std::function<void(QWidget& window)> act;
    } rows[] = {
        {"another type, picked by mouse",
         [](QWidget& window) { ASSERT_TRUE(PickByMouse(*window.findChild<QComboBox*>("Combo1"), "Breads")); }},
        {"Create, then View, clicked",
         [](QWidget& window) {
             QTest::mouseClick(window.findChild<QWidget*>("Command1"), Qt::LeftButton);
             QTest::mouseClick(window.findChild<QWidget*>("Command2"), Qt::LeftButton);
         }},
        {"another cookbook, chosen from the menu",
         [&](QWidget& window) {
             QMenu* options = openOptions(window);
             ASSERT_NE(options, nullptr);
             // Its access key opens the cookbooks; the second is picked by the arrow keys.
             QTest::keyClick(options, Qt::Key_B);
             QWidget* cookbooks = QApplication::activePopupWidget();
             ASSERT_TRUE(cookbooks && cookbooks != options);
             QTest::keyClick(cookbooks, Qt::Key_Down);
             QTest::keyClick(cookbooks, Qt::Key_Return);
         }},
    };
    recipes::Form5* recipe = openOnBreads();
    ASSERT_NE(recipe, nullptr);
    QWidget* window = windows.windowOf(*recipe);
    bool cookbookChanged = false;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        if (recipe->Command2->Enabled()) QTest::mouseClick(window->findChild<QWidget*>("Command2"), Qt::LeftButton);
        ASSERT_TRUE(PickByMouse(*window->findChild<QComboBox*>("Combo1"), "Desserts"));
        QApplication::processEvents();
        QWidget* box = window->findChild<QWidget*>("Combo2");
        auto* names = box->findChild<QListWidget*>();
        auto* line = box->findChild<QLineEdit*>();
        ASSERT_TRUE(names && line && names->isVisible());
        QTest::mouseClick(names->viewport(), Qt::LeftButton, Qt::NoModifier,
                          names->visualItemRect(names->item(0)).center());
        QApplication::processEvents();
        ASSERT_EQ(line->text(), "Apple Crisp");

        row.act(*window);
        QApplication::processEvents();
        EXPECT_EQ(line->text(), "");
        EXPECT_EQ(recipe->Combo2->Text(), "");
        // The Options menu, opened by a click, offers no rename.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QMenu* options = openOptions(*window);
        ASSERT_NE(options, nullptr);
        QAction* rename = itemOf(*options, "Change Recipe &Name");
        ASSERT_NE(rename, nullptr);
        EXPECT_FALSE(rename->isEnabled());
        QTest::keyClick(options, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_EQ(basic::testing::ReadBytes(folder / "Breanfil.db1"), breads);
        EXPECT_EQ(basic::testing::ReadBytes(folder / "Dessnfil.db1"), desserts);
        // Back to cookbook 1, whose Breads are in the type box.
        if (recipe->mOCB1[1]->Checked()) {
            cookbookChanged = true;
            runtime.userMenu(*recipe->mOCB1[0]);
            recipe->Combo1->setText("Breads");
        }
    }
    EXPECT_TRUE(cookbookChanged);
}
