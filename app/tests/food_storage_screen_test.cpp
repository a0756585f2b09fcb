// The food storage window as a person sees it: the basic kind with a few
// items, a category's chart and the rollup, on the offscreen screen.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/tests/backup_window_exits.h"
#include "app/tests/message_boxes.h"
#include "app/tests/program_on_screen.h"
#include "backup/backup1.h"
#include "food_storage/storage_window.h"
#include "platform/basic/text.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_window_system.h"
#include "platform/testing/file_size_limit.h"
#include "platform/testing/test_folder.h"
#include "platform/tests/qt/real_input.h"
#include "platform/tests/qt/reported_focus.h"
#include "shell/application.h"
#include "shell/startfrm.h"

namespace {

class FoodStorageOnScreen : public app_testing::ProgramOnScreen {
protected:
    FoodStorageOnScreen() {
        std::filesystem::copy(std::filesystem::path(PANTRIVO_PICTURE_DIR) / "toolbar", folder / "toolbar");
        // A basic table: the Grains total row and two items, Salt, and the number in family.
        std::string table;
        for (int row = 1; row <= 60; ++row) {
            for (int col = 0; col < 8; ++col) {
                std::string cell;
                if (row == 1)
                    cell =
                        std::vector<std::string>{"Grains", " 4", "100 lbs", " 400 lbs", "250 lbs", "*", "*", "*"}[col];
                if (row == 2)
                    cell = std::vector<std::string>{"Wheat", "*", "*", "*", "150 lbs", "11/02/04", "50", ""}[col];
                if (row == 3)
                    cell = std::vector<std::string>{"Rice", "*", "*", "*", "100 lbs", "10/15/04", "", "20"}[col];
                if (row == 34)
                    cell =
                        std::vector<std::string>{"Salt", " 4", "8 lbs", " 32 lbs", "12 lbs", "09/01/04", "12", ""}[col];
                table += "\"" + cell + "\"\r\n";
            }
        }
        basic::testing::WriteBytes(folder / "FdsB1.Fil", table);
        basic::testing::WriteBytes(folder / "FdsB2.Fil", "\"4\"\r\n");
        food_storage::RegisterFoodStorage(app);
    }
};

// The emergency storage window of the start window's choice, on screen.
class EmergencyStorageOnScreen : public FoodStorageOnScreen {
protected:
    food_storage::Form24* openEmergency() {
        app.Start();
        QWidget* start = windows.windowOf(app.window<shell::Startfrm>());
        if (!start || !QTest::qWaitForWindowActive(start)) return nullptr;
        runtime.userMenu(*app.window<shell::Startfrm>().mREmerg);
        food_storage::Form24* storage = app.loadedWindow<food_storage::Form24>();
        if (!storage) return nullptr;
        window = windows.windowOf(*storage);
        if (!window || !QTest::qWaitForWindowActive(window)) return nullptr;
        grid = window->findChild<QTableView*>("Grid1");
        return grid ? storage : nullptr;
    }
    // Clicks lie apart by more than a double click's time, as a person's do.
    void clickCell(int row, int col) {
        const QModelIndex cell = grid->model()->index(row - 1, col);
        grid->scrollTo(cell);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(cell).center(),
                          QApplication::doubleClickInterval());
        QApplication::processEvents();
    }
    // A title typed into the input box a click on it armed, and Enter.
    void typeTitle(int row, const char* title) {
        clickCell(row, 0);
        auto* box = window->findChild<QLineEdit*>("Text1");
        ASSERT_NE(box, nullptr);
        QTest::keyClicks(box, title);
        QTest::keyClick(box, Qt::Key_Return);
        QApplication::processEvents();
    }
    // The number in family's last digit replaced by the keys typed, as by a person.
    void typeFamily(const char* keys) {
        auto* family = window->findChild<QLineEdit*>("Text2");
        ASSERT_NE(family, nullptr);
        QTest::mouseClick(family, Qt::LeftButton);
        QTest::keyClick(family, Qt::Key_End);
        QTest::keyClick(family, Qt::Key_Backspace);
        QTest::keyClicks(family, keys);
    }
    void click(const char* button) {
        auto* pushButton = window->findChild<QPushButton*>(button);
        ASSERT_NE(pushButton, nullptr) << button;
        QTest::mouseClick(pushButton, Qt::LeftButton, Qt::NoModifier, QPoint(), QApplication::doubleClickInterval());
        QApplication::processEvents();
    }

    QWidget* window = nullptr;
    QTableView* grid = nullptr;
};

// The issue's case on screen: a whole table and 2.2 MB of zero bytes after
// it is said at once, shown, and kept until the user agrees.
TEST_F(EmergencyStorageOnScreen, ADamagedTableIsSaidAndKeptUntilTheUserAgrees) {
    std::string table;
    for (int item = 0; item < 480; ++item)
        table += item % 8 == 0 ? "\"Item " + std::to_string(item / 8 + 1) + "\"\r\n" : std::string("\"\"\r\n");
    const std::string damaged = table + std::string(2'200'000, '\0');
    basic::testing::WriteBytes(folder / "EmerE1.Fil", damaged);

    food_storage::Form24* storage = nullptr;
    {
        app_testing::MessageBoxAnswers opened({QMessageBox::Ok});
        storage = openEmergency();
        ASSERT_NE(storage, nullptr);
        ASSERT_EQ(opened.texts().size(), 1);
        EXPECT_TRUE(opened.texts()[0].contains("could not be read whole: it is larger than any such file can be"))
            << opened.texts()[0].toStdString();
    }
    EXPECT_EQ(storage->Grid1->TextMatrix(2, 0), "Item 2");

    typeTitle(2, "Lamp oil");
    ASSERT_EQ(storage->Grid1->TextMatrix(2, 0), "Lamp oil");
    {
        app_testing::MessageBoxAnswers declined({QMessageBox::No});
        click("Command6");
        ASSERT_EQ(declined.texts().size(), 1);
        EXPECT_TRUE(declined.texts()[0].contains("Save anyway")) << declined.texts()[0].toStdString();
    }
    EXPECT_EQ(basic::testing::ReadBytes(folder / "EmerE1.Fil"), damaged);
    {
        app_testing::MessageBoxAnswers agreed({QMessageBox::Yes});
        click("Command6");
        ASSERT_EQ(agreed.texts().size(), 1);
    }
    EXPECT_EQ(basic::testing::ReadBytes(folder / "EmerE1.Fil.damaged"), damaged);
    EXPECT_EQ(food_storage::LoadStorage(basic::ProgramFolder(folder.path()), food_storage::StorageKind::Emergency)
                  .table.Cell(2, 0),
              "Lamp oil");
}

// Before a save has marked it, a cell the row does not use looks empty; a
// click on it is refused at once.
TEST_F(EmergencyStorageOnScreen, AClickOnACellTheRowDoesNotUseIsRefused) {
    food_storage::Form24* storage = openEmergency();
    ASSERT_NE(storage, nullptr);
    typeTitle(1, "Food");
    clickCell(1, 0);  // the click after an entry only makes the grid ready
    app_testing::MessageBoxAnswers refused({QMessageBox::Ok});
    clickCell(1, 2);
    ASSERT_EQ(refused.texts().size(), 1);
    EXPECT_TRUE(refused.texts()[0].startsWith("This row does not use this column")) << refused.texts()[0].toStdString();
    EXPECT_FALSE(storage->state().InputArmed);
    EXPECT_EQ(runtime.focusedControl(), storage->Command2);
}

// A click arms one cell for the input box, which the grid shows selected
// alone: a click on the amount on hand arms the title, and only the title
// shows selected, the cell that the typing replaces. (Each click is on
// another cell: two on one cell would be a double click.)
TEST_F(EmergencyStorageOnScreen, AClickShowsSelectedTheOneCellTheTypingReplaces) {
    food_storage::Form24* storage = openEmergency();
    ASSERT_NE(storage, nullptr);
    typeTitle(5, "Canned Fruit");
    const struct {
        int clicked;
        int armed;
    } clicks[] = {{4, 0}, {0, 0}, {3, 2}};
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.clicked);
        clickCell(5, c.clicked);
        ASSERT_TRUE(storage->state().InputArmed);
        EXPECT_EQ(grid->selectionModel()->selectedIndexes(), QModelIndexList{grid->model()->index(4, c.armed)});
    }

    clickCell(5, 1);  // the click after the amount per person only clears the guard
    clickCell(5, 4);
    QDir().mkpath(PANTRIVO_SCREENSHOT_DIR);
    EXPECT_TRUE(windows.grab(*storage).save(QString(PANTRIVO_SCREENSHOT_DIR) + "/food-storage-armed.png"));
    auto* box = window->findChild<QLineEdit*>("Text1");
    QTest::keyClicks(box, "10 cans");
    QTest::keyClick(box, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(storage->Grid1->TextMatrix(5, 0), "10 cans") << "the title, which showed selected, took the typing";
    EXPECT_TRUE(grid->selectionModel()->selectedIndexes().isEmpty());
}

// The emergency storage window in the full screen and the smaller display.
class EmergencyStorageInEachDisplayMode : public EmergencyStorageOnScreen, public ::testing::WithParamInterface<bool> {
protected:
    EmergencyStorageInEachDisplayMode() {
        if (GetParam()) {
            EXPECT_TRUE(chooseSmallerDisplay());
        }
    }
};

// The input box with no cell chosen, clicked, or reached by Tab with Rice
// typed and Enter pressed: it asks for a cell, writes nowhere, and the
// keyboard goes to Exit.
TEST_P(EmergencyStorageInEachDisplayMode, TheInputBoxWithNoCellChosenAsksForOne) {
    food_storage::Form24* storage = openEmergency();
    ASSERT_NE(storage, nullptr);
    auto* input = window->findChild<QLineEdit*>("Text1");
    ASSERT_NE(input, nullptr);
    const struct {
        const char* how;
        std::function<void()> use;
    } ways[] = {
        {"clicked", [&] { QTest::mouseClick(input, Qt::LeftButton); }},
        {"Tab, Rice and Enter",
         [&] {
             for (int press = 0; press < 80 && QApplication::focusWidget() != input; ++press)
                 QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
             ASSERT_EQ(QApplication::focusWidget(), input);
             QTest::keyClicks(input, "Rice");
             ASSERT_EQ(input->text(), "Rice");
             QTest::keyClick(input, Qt::Key_Return);
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        const app_testing::MessageBoxAnswers answers;
        way.use();
        QApplication::processEvents();
        EXPECT_EQ(answers.texts(), QStringList{"Please first select Grid location for input."});
        EXPECT_EQ(runtime.focusedControl(), storage->Command2);
        EXPECT_EQ(input->text(), "");
        EXPECT_FALSE(storage->state().document.changed);
    }
}

// The calendar a date cell opened, by the keys: they move its day and write
// nothing; the day goes into the row's date cell only as Enter or Space
// takes it, as a click does.
TEST_P(EmergencyStorageInEachDisplayMode, TheCalendarsKeysWriteNoDateUntilEnterOrSpaceTakesIt) {
    food_storage::Form24* storage = openEmergency();
    ASSERT_NE(storage, nullptr);
    typeTitle(5, "Canned beans");
    clickCell(5, 5);
    ASSERT_TRUE(storage->MonthView1->Visible());
    // From the input box the click armed, back to the calendar.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(runtime.focusedControl(), storage->MonthView1);
    const basic::CalendarDate today = runtime.today();
    const QDate reached = QDate(today.year, today.month, today.day).addDays(9);

    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}) QTest::keyClick(QApplication::focusWidget(), key);
    QApplication::processEvents();
    EXPECT_EQ(storage->MonthView1->Value(), (basic::CalendarDate{reached.year(), reached.month(), reached.day()}));
    EXPECT_EQ(storage->Grid1->TextMatrix(5, 5), "") << "the keys write nothing";
    EXPECT_EQ(storage->Grid1->TextMatrix(5, 0), "Canned beans");
    EXPECT_TRUE(storage->MonthView1->Visible());
    EXPECT_EQ(runtime.focusedControl(), storage->MonthView1);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_EQ(storage->Grid1->TextMatrix(5, 5), reached.toString("MM/dd/yy").toStdString());
    EXPECT_EQ(storage->Grid1->TextMatrix(5, 0), "Canned beans");
    EXPECT_FALSE(storage->MonthView1->Visible());
}

// The defaults that come with the program, by their buttons, in the grid
// and in the printout; the four-line headings show whole.
TEST_F(EmergencyStorageOnScreen, TheDefaultsFillTheGridAndThePrintout) {
    runtime.setBundledFolder(PANTRIVO_PICTURE_DIR);
    food_storage::Form24* storage = openEmergency();
    ASSERT_NE(storage, nullptr);
    for (const char* button : {"Command4", "Command5"}) {
        app_testing::MessageBoxAnswers replaced({QMessageBox::Yes});
        click(button);

        ASSERT_EQ(replaced.texts().size(), 1) << button;
    }
    EXPECT_EQ(storage->Grid1->TextMatrix(2, 0), "Canned Meat/Fish");
    EXPECT_EQ(storage->Grid1->TextMatrix(11, 3), "56 gals");  // 14 gals a person, 4 in family
    QHeaderView& headings = *grid->horizontalHeader();
    EXPECT_GE(headings.height(), headings.sizeHint().height()) << "the four lines of the headings show whole";
    QDir().mkpath(PANTRIVO_SCREENSHOT_DIR);
    QApplication::processEvents();
    EXPECT_TRUE(windows.grab(*storage).save(QString(PANTRIVO_SCREENSHOT_DIR) + "/food-storage-defaults.png"));

    click("Command1");
    ASSERT_TRUE(storage->preview().isOpen());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = QString(PANTRIVO_SCREENSHOT_DIR) + "/food-storage-defaults.pdf";
    printer.setOutputFileName(pdf);
    ASSERT_TRUE(platform::qt::PrintDocumentTo(printer, storage->preview().document()));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("%PDF"));
}

// Closed by Escape or by its Cancel button, the preview gives the keyboard
// back to the Print button that opened it: no hidden button keeps it.
TEST_F(EmergencyStorageOnScreen, AClosedPreviewGivesTheKeyboardBackToPrint) {
    food_storage::Form24* storage = openEmergency();
    ASSERT_NE(storage, nullptr);
    const struct {
        const char* how;
        std::function<void()> close;
    } closes[] = {{"Escape", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
                  {"Cancel", [this] { click("SSCommand80(2)"); }}};
    for (const auto& c : closes) {
        SCOPED_TRACE(c.how);
        click("Command1");
        ASSERT_TRUE(storage->preview().isOpen());
        c.close();
        QApplication::processEvents();
        EXPECT_FALSE(storage->preview().isOpen());
        EXPECT_EQ(runtime.focusedControl(), storage->Command1);
        EXPECT_EQ(QApplication::focusWidget(), window->findChild<QWidget*>("Command1"));
    }
    QDir().mkpath(PANTRIVO_SCREENSHOT_DIR);
    EXPECT_TRUE(windows.grab(*storage).save(QString(PANTRIVO_SCREENSHOT_DIR) + "/food-storage-preview-closed.png"));
}

// The number in family typed (a letter falls away, Enter works the totals
// out), the Utilities menu opened by its keys, and Exit clicked: each reaches
// the window through its widget, questions and all.
TEST_F(EmergencyStorageOnScreen, TheFamilyBoxTheMenusAndExitAnswerTheKeyboardAndMouse) {
    runtime.setBundledFolder(PANTRIVO_PICTURE_DIR);
    food_storage::Form24* storage = openEmergency();
    ASSERT_NE(storage, nullptr);
    {
        app_testing::MessageBoxAnswers replaced({QMessageBox::Yes});
        click("Command5");  // the approximate amounts: 14 gals of water a person
    }
    ASSERT_EQ(storage->Grid1->TextMatrix(11, 3), "56 gals");
    // The offscreen screen gives no window back its activation when a message
    // box closes, as a desktop does.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    typeFamily("5x");
    EXPECT_EQ(storage->Text2->Text(), "5");
    auto* family = window->findChild<QLineEdit*>("Text2");
    QTest::keyClick(family, Qt::Key_Return);
    EXPECT_EQ(storage->Grid1->TextMatrix(11, 3), "70 gals");

    const app_testing::MessageBoxAnswers answers({QMessageBox::Cancel, QMessageBox::No});
    QTest::keyClick(family, Qt::Key_U, Qt::AltModifier);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the Utilities menu opened";
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_B);
    QApplication::processEvents();
    ASSERT_EQ(answers.texts().size(), 1);
    EXPECT_EQ(answers.texts()[0], "Save changes made to Food Storage data before making backup?");
    EXPECT_TRUE(storage->isLoaded()) << "Cancel backs nothing up and keeps the window";

    click("Command2");
    ASSERT_EQ(answers.texts().size(), 2);
    EXPECT_EQ(answers.texts()[1], "Save changes made to Food Storage data before exiting?");
    EXPECT_FALSE(storage->isLoaded());
    EXPECT_EQ(basic::testing::ReadBytes(folder / "EmerE1.Fil"), "") << "No saves nothing";
}

// A number typed into the family box and not entered with Enter: Exit
// clicked asks about it (Cancel keeps it), and Esc asks again and saves it.
TEST_F(EmergencyStorageOnScreen, ANumberInFamilyTypedButNotEnteredIsAskedAboutOnLeaving) {
    food_storage::Form24* storage = openEmergency();
    ASSERT_NE(storage, nullptr);
    typeFamily("3");
    ASSERT_EQ(storage->Text2->Text(), "3");
    {
        const app_testing::MessageBoxAnswers answers({QMessageBox::Cancel});
        click("Command2");  // Exit
        ASSERT_EQ(answers.texts().size(), 1);
        EXPECT_EQ(answers.texts()[0], "Save changes made to Food Storage data before exiting?");
    }
    ASSERT_TRUE(storage->isLoaded());
    EXPECT_EQ(storage->Text2->Text(), "3");

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const app_testing::MessageBoxAnswers answers({QMessageBox::Yes});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QApplication::processEvents();
    ASSERT_EQ(answers.texts().size(), 1);
    EXPECT_FALSE(storage->isLoaded());
    EXPECT_EQ(basic::testing::ReadBytes(folder / "FdsB2.Fil"), "\"3\"\r\n");
}

// Save on a full disk, by the mouse and by its access key: the message says
// why and asks for room, the files stay as they were and the change stays
// on screen, still to be saved.
TEST_F(EmergencyStorageOnScreen, ASaveOnAFullDiskSaysWhyAndKeepsTheChange) {
    food_storage::Form24* storage = openEmergency();
    ASSERT_NE(storage, nullptr);
    typeFamily("3");
    QTest::keyClick(window->findChild<QLineEdit*>("Text2"), Qt::Key_Return);
    const std::string family = basic::testing::ReadBytes(folder / "FdsB2.Fil");
    const std::function<void()> ways[] = {
        [&] { click("Command6"); },
        [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier); },
    };
    for (const auto& way : ways) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        const app_testing::MessageBoxAnswers answers;
        {
            const basic::testing::FileSizeLimit full(0);
            way();
            // An access key reaches the button once the window's events run.
            static_cast<void>(QTest::qWaitFor([&] { return !answers.texts().isEmpty(); }, 2000));
        }
        ASSERT_EQ(answers.texts().size(), 1);
        EXPECT_EQ(answers.texts()[0],
                  "The Food Storage data could not be saved: the disk is full.\nThe files on disk are as they were "
                  "before.\nMake room on the disk, then try again.");
        EXPECT_EQ(basic::testing::ReadBytes(folder / "FdsB2.Fil"), family);
        EXPECT_EQ(storage->Text2->Text(), "3");
    }
    // With room again, the change is saved.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    click("Command6");
    EXPECT_EQ(basic::testing::ReadBytes(folder / "FdsB2.Fil"), "\"3\"\r\n");
}

// Restore chosen by the Utilities menu's keys with a number typed and not
// entered, No to saving it, and the backup window left by a click without
// restoring: the table is not read again, the number stays, and Exit asks
// about it.
TEST_F(EmergencyStorageOnScreen, ARestoreThatRestoredNothingKeepsTheNumberTyped) {
    backup::RegisterBackup(app);
    food_storage::Form24* storage = openEmergency();
    ASSERT_NE(storage, nullptr);
    typeFamily("3");
    auto* family = window->findChild<QLineEdit*>("Text2");

    app_testing::BackupWindowExits leave(app, windows);
    {
        const app_testing::MessageBoxAnswers answers({QMessageBox::No});
        QTest::keyClick(family, Qt::Key_U, Qt::AltModifier);
        ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the Utilities menu opened";
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_R);
        QApplication::processEvents();
        ASSERT_EQ(answers.texts(), QStringList({"Save changes made to Food Storage data before restoring files?"}));
    }
    leave.stop();
    EXPECT_EQ(leave.left(), 1);
    EXPECT_EQ(storage->Text2->Text(), "3");
    EXPECT_TRUE(storage->state().document.changed);

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const app_testing::MessageBoxAnswers answers({QMessageBox::Cancel});
    click("Command2");  // Exit
    EXPECT_EQ(answers.texts(), QStringList({"Save changes made to Food Storage data before exiting?"}));
    EXPECT_TRUE(storage->isLoaded());
}

// The input box names to a screen reader the cell its typing goes to, armed
// by a click or by Enter on the grid, and only while armed. A number in
// family typed without Enter is taken by whatever reads it next, by the
// mouse or by the keys: the grid, the printout, the copy and the files agree.
TEST_F(EmergencyStorageOnScreen, TheInputBoxNamesItsCellAndATypedNumberInFamilyIsTakenFirst) {
    food_storage::Form24* storage = openEmergency();
    ASSERT_NE(storage, nullptr);
    auto* input = window->findChild<QLineEdit*>("Text1");
    ASSERT_NE(input, nullptr);
    const auto nameOf = [](QWidget* widget) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget);
        return reader ? reader->text(QAccessible::Name) : QString();
    };
    EXPECT_EQ(nameOf(input), "Input Box");
    typeTitle(2, "Beans");

    const struct {
        const char* how;
        std::function<void()> arm;
        QString name;
        const char* typed;  // and Enter; nothing: the keyboard leaves by Shift+Tab
    } arms[] = {
        {"a click on the amount per person", [this] { clickCell(2, 2); }, "Beans, Approx. Amount Per Person",
         "12 cans"},
        // The click after an amount per person only makes the grid ready.
        {"a click on the amount on hand",
         [this] {
             clickCell(2, 1);
             clickCell(2, 4);
         },
         "Beans, Storage Item", nullptr},
        {"Enter on the grid's cell",
         [] {
             for (int step = 0; step < 6; ++step) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
             QApplication::processEvents();
         },
         "Beans, Last Action Amount Added", "12"},
    };
    for (const auto& a : arms) {
        SCOPED_TRACE(a.how);
        a.arm();
        ASSERT_TRUE(storage->state().InputArmed);
        ASSERT_EQ(QApplication::focusWidget(), input);
        EXPECT_EQ(nameOf(input), a.name);
        if (a.typed) {
            QTest::keyClicks(input, a.typed);
            QTest::keyClick(input, Qt::Key_Return);
        } else {
            QTest::keyClick(input, Qt::Key_Tab, Qt::ShiftModifier);
        }
        QApplication::processEvents();
        EXPECT_FALSE(storage->state().InputArmed);
        EXPECT_EQ(nameOf(input), "Input Box");
    }
    ASSERT_EQ(storage->Grid1->TextMatrix(2, 4), "12 cans");

    auto* family = window->findChild<QLineEdit*>("Text2");
    const auto printed = [storage] {
        std::vector<std::string> texts;
        for (const ui::TextRun& run : storage->preview().document().pages().at(0).runs)
            texts.push_back(basic::Trim(run.text));
        return texts;
    };
    // An access key, and the item's key in the menu it opened.
    const auto keys = [](Qt::Key menu, Qt::Key item) {
        QTest::keyClick(QApplication::focusWidget(), menu, Qt::AltModifier);
        if (item != Qt::Key_unknown) {
            QWidget* popup = QApplication::activePopupWidget();
            ASSERT_NE(popup, nullptr) << "the menu opened";
            QTest::keyClick(popup, item);
        }
        QApplication::processEvents();
    };
    const struct {
        const char* how;
        std::function<void()> run;
        bool saves;
    } ways[] = {
        {"Save clicked", [this] { click("Command6"); }, true},
        {"Alt+S", [&] { keys(Qt::Key_S, Qt::Key_unknown); }, true},
        {"Print clicked", [this] { click("Command1"); }, false},
        {"Edit > Copy by its keys",
         [&] {
             const app_testing::MessageBoxAnswers copied({QMessageBox::Ok});
             keys(Qt::Key_E, Qt::Key_C);
             static_cast<void>(QTest::qWaitFor([&] { return !copied.texts().isEmpty(); }, 2000));
         },
         false},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        typeFamily("4");
        QTest::keyClick(family, Qt::Key_Return);
        click("Command6");
        ASSERT_EQ(basic::testing::ReadBytes(folder / "FdsB2.Fil"), "\"4\"\r\n");
        ASSERT_EQ(storage->Grid1->TextMatrix(2, 3), "48 cans");
        typeFamily("6");  // and no Enter

        way.run();
        static_cast<void>(QTest::qWaitFor([&] { return storage->Grid1->TextMatrix(2, 3) != "48 cans"; }, 2000));

        EXPECT_EQ(storage->Text2->Text(), "6");
        EXPECT_EQ(storage->Grid1->TextMatrix(2, 1), "6");
        EXPECT_EQ(storage->Grid1->TextMatrix(2, 3), "72 cans");
        const std::vector<std::string> table = [&] {
            std::vector<std::string> lines;
            std::istringstream file(basic::testing::ReadBytes(folder / "EmerE1.Fil"));
            for (std::string line; std::getline(file, line);) lines.push_back(line);
            return lines;
        }();
        ASSERT_EQ(table.size(), 480u);
        EXPECT_EQ(basic::testing::ReadBytes(folder / "FdsB2.Fil"), way.saves ? "\"6\"\r\n" : "\"4\"\r\n");
        EXPECT_EQ(table[8 + 3], way.saves ? "\" 72 cans\"\r" : "\" 48 cans\"\r");
        if (storage->preview().isOpen()) {
            const std::vector<std::string> texts = printed();
            EXPECT_NE(std::find(texts.begin(), texts.end(), "72 cans"), texts.end());
            EXPECT_NE(std::find(texts.begin(), texts.end(), "6"), texts.end());
            EXPECT_EQ(std::find(texts.begin(), texts.end(), "48 cans"), texts.end());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QApplication::processEvents();
        }
        if (std::string(way.how).starts_with("Edit")) {
            const QString copied = QApplication::clipboard()->text();
            EXPECT_TRUE(copied.contains("72 cans")) << copied.toStdString();
            EXPECT_FALSE(copied.contains("48 cans"));
        }
    }
}

// A total a large family reaches, too long for its column, shows whole
// rather than cut short with an ellipsis.
TEST_F(EmergencyStorageOnScreen, ATotalTooLongForItsColumnShowsWhole) {
    std::string table;
    for (int row = 1; row <= 60; ++row)
        for (int col = 0; col < 8; ++col)
            table +=
                "\"" +
                (row == 2 ? std::vector<std::string>{"Beans", " 4", "9999 cans", " 39996 cans", "", "", "", ""}[col]
                          : std::string()) +
                "\"\r\n";
    basic::testing::WriteBytes(folder / "EmerE1.Fil", table);
    food_storage::Form24* storage = openEmergency();
    ASSERT_NE(storage, nullptr);
    auto* family = window->findChild<QLineEdit*>("Text2");
    QTest::mouseClick(family, Qt::LeftButton);
    family->selectAll();
    QTest::keyClicks(family, "999");
    QTest::keyClick(family, Qt::Key_Return);
    ASSERT_EQ(storage->Grid1->TextMatrix(2, 3), "9989001 cans");

    const QModelIndex total = grid->model()->index(1, 3);
    QStyleOptionViewItem cell;
    cell.initFrom(grid);
    cell.widget = grid;
    cell.rect = grid->visualRect(total);
    EXPECT_LE(grid->itemDelegate()->sizeHint(cell, total).width(), grid->columnWidth(3));
}

TEST_F(FoodStorageOnScreen, ShowsTheTableACategoryChartAndTheRollup) {
    app.Start();
    QWidget* start = windows.windowOf(app.window<shell::Startfrm>());
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(start));

    // The emergency kind, as the start window opens it.
    runtime.userMenu(*app.window<shell::Startfrm>().mREmerg);
    food_storage::Form24* storage = app.loadedWindow<food_storage::Form24>();
    ASSERT_NE(storage, nullptr);
    QWidget* window = windows.windowOf(*storage);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->windowTitle(), "Pantrivo - Emergency Storage");
    EXPECT_EQ(window->frameGeometry(), start->frameGeometry()) << "it covers the start window exactly";
    QDir().mkpath(PANTRIVO_SCREENSHOT_DIR);
    auto shoot = [&](const char* name) {
        QApplication::processEvents();
        EXPECT_TRUE(windows.grab(*storage).save(QString(PANTRIVO_SCREENSHOT_DIR) + "/" + name)) << name;
    };
    storage->Grid1->userChoseCell(2, 0);
    shoot("food-storage-emergency.png");
    runtime.userClick(*storage->Command2);
    ASSERT_FALSE(storage->isLoaded());

    // The basic kind shares the window and has the charts.
    app.vars.StorageKind = 0;
    app.window<food_storage::Form24>().Show();
    storage = app.loadedWindow<food_storage::Form24>();
    ASSERT_NE(storage, nullptr);
    window = windows.windowOf(*storage);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(storage->Grid1->TextMatrix(1, 4), "250 lbs");
    shoot("food-storage-basic.png");

    runtime.userClick(*storage->Command3D1[1]);
    ASSERT_TRUE(storage->categoryChart().panel().Visible());
    shoot("food-storage-grains-chart.png");
    runtime.userClick(*storage->Command3D1[4]);
    shoot("food-storage-salt-chart.png");

    runtime.userMenu(*storage->mR);
    ASSERT_TRUE(storage->Panel3D2->Visible());
    shoot("food-storage-rollup.png");
    runtime.userClick(*storage->Command7);
    shoot("food-storage-rollup-horizontal.png");
    runtime.userClick(*storage->Command3);

    runtime.userClick(*storage->Command3D1[0]);
    runtime.userClick(*storage->Command1);
    ASSERT_TRUE(storage->preview().isOpen());
    shoot("food-storage-print-preview.png");
}

// The rollup opened by its key and by a click on the menu bar takes the
// number typed into the family box without Enter, as Save and Print do.
TEST_F(FoodStorageOnScreen, TheRollupByItsKeyOrByMouseTakesTheNumberTyped) {
    app.vars.StorageKind = 0;
    app.Start();
    app.window<food_storage::Form24>().Show();
    food_storage::Form24* storage = app.loadedWindow<food_storage::Form24>();
    ASSERT_NE(storage, nullptr);
    QWidget* window = windows.windowOf(*storage);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* family = window->findChild<QLineEdit*>("Text2");
    auto* bar = window->findChild<QMenuBar*>();
    ASSERT_TRUE(family && bar);
    QAction* rollup = nullptr;
    for (QAction* action : bar->actions())
        if (action->text() == "&Rollup") rollup = action;
    ASSERT_NE(rollup, nullptr);

    const struct {
        const char* how;
        const char* typed;
        std::function<void()> open;
        const char* need;
    } ways[] = {
        {"Alt+R", "5", [family] { QTest::keyClick(family, Qt::Key_R, Qt::AltModifier); }, "500 lbs"},
        {"a click on Rollup", "2",
         [bar, rollup] {
             QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(rollup).center());
         },
         "200 lbs"},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        QTest::mouseClick(family, Qt::LeftButton);
        family->selectAll();
        QTest::keyClicks(family, way.typed);
        way.open();
        QApplication::processEvents();
        ASSERT_TRUE(storage->Panel3D2->Visible());
        EXPECT_EQ(storage->Panel3D2->Caption(), std::string("Percent of Basic Food Storage You Have For ") + way.typed);
        EXPECT_EQ(storage->Grid2->TextMatrix(1, 1), way.need);
        EXPECT_EQ(storage->Grid1->TextMatrix(1, 3), way.need);
        QTest::mouseClick(window->findChild<QPushButton*>("Command3"), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(storage->Panel3D2->Visible());
    }
}

// The arrow keys only move about the grid; a click or Enter on a cell arms
// the input box for it and takes the focus there.
TEST_F(FoodStorageOnScreen, TheArrowKeysMoveAboutTheGridWithoutOpeningTheInputBox) {
    app.vars.StorageKind = 0;
    app.Start();
    app.window<food_storage::Form24>().Show();
    food_storage::Form24* storage = app.loadedWindow<food_storage::Form24>();
    ASSERT_NE(storage, nullptr);
    QWidget* window = windows.windowOf(*storage);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* grid = window->findChild<QTableView*>("Grid1");
    ASSERT_NE(grid, nullptr);
    QApplication::processEvents();
    for (int i = 0; i < 40 && runtime.focusedControl() != storage->Grid1; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(runtime.focusedControl(), storage->Grid1);
    auto moveAbout = [&] {
        for (const auto key :
             {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left, Qt::Key_PageDown, Qt::Key_Home}) {
            QTest::keyClick(grid, key);
            QApplication::processEvents();
            EXPECT_FALSE(storage->state().InputArmed) << "key " << key;
            EXPECT_EQ(runtime.focusedControl(), storage->Grid1) << "key " << key;
        }
    };
    moveAbout();
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_TRUE(storage->state().InputArmed) << "Enter opens the input box";
    EXPECT_EQ(runtime.focusedControl(), storage->Text1);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(runtime.focusedControl(), storage->Grid1);
    moveAbout();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                      grid->visualRect(grid->model()->index(1, 4)).center());
    EXPECT_TRUE(storage->state().InputArmed) << "a click opens the input box";
    EXPECT_EQ(runtime.focusedControl(), storage->Text1);
    EXPECT_EQ(storage->Grid1->Row(), 2);
}

// The grid scrolled by the wheel far from the row last typed into, in each
// display mode: a click arms the cell under the pointer, the typing goes
// there and nowhere else, and the file saved holds it there. The first Tab
// into the grid tells a screen reader the cell the keys start from.
TEST_P(EmergencyStorageInEachDisplayMode, AClickAfterTheWheelArmsTheCellUnderThePointer) {
    food_storage::Form24* storage = openEmergency();
    ASSERT_NE(storage, nullptr);
    typeTitle(1, "Rice");
    typeTitle(2, "Beans");
    typeTitle(3, "Salt");
    typeFamily("4");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();

    QWidget& cells = *grid->viewport();
    const QModelIndex row40 = grid->model()->index(39, 0);
    for (int notch = 0; notch < 60 && !cells.rect().contains(grid->visualRect(row40)); ++notch)
        platform::qt::testing::TurnWheel(&cells, cells.rect().center(), -1);
    ASSERT_TRUE(cells.rect().contains(grid->visualRect(row40))) << "the wheel brought row 40 into sight";
    const int scrolled = grid->verticalScrollBar()->value();
    QTest::mouseClick(&cells, Qt::LeftButton, Qt::NoModifier, grid->visualRect(row40).center(),
                      QApplication::doubleClickInterval());
    QApplication::processEvents();
    EXPECT_EQ(grid->verticalScrollBar()->value(), scrolled) << "the grid stays where the wheel left it";
    ASSERT_TRUE(storage->state().InputArmed);
    EXPECT_EQ(storage->Grid1->Row(), 40);
    QTest::keyClicks(QApplication::focusWidget(), "Flour");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();

    click("Command6");  // Save
    const auto saved =
        food_storage::LoadStorage(basic::ProgramFolder(folder.path()), food_storage::StorageKind::Emergency);
    for (int row = 1; row <= 60; ++row) {
        const char* title = row == 1 ? "Rice" : row == 2 ? "Beans" : row == 3 ? "Salt" : row == 40 ? "Flour" : "";
        EXPECT_EQ(storage->Grid1->TextMatrix(row, 0), title) << "row " << row;
        EXPECT_EQ(saved.table.Cell(row, 0), title) << "row " << row << " saved";
    }
}

TEST_P(EmergencyStorageInEachDisplayMode, TheFirstTabIntoTheGridTellsTheCellTheKeysStartFrom) {
    food_storage::Form24* storage = openEmergency();
    ASSERT_NE(storage, nullptr);
    QApplication::processEvents();
    for (int i = 0; i < 40 && runtime.focusedControl() != storage->Grid1; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(runtime.focusedControl(), storage->Grid1);
    QApplication::processEvents();
    ASSERT_TRUE(grid->currentIndex().isValid()) << "a cell the keys start from";
    EXPECT_TRUE(platform::qt::testing::CurrentCellReportedFocused(*grid));
}

INSTANTIATE_TEST_SUITE_P(DisplayModes, EmergencyStorageInEachDisplayMode, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Smaller" : "FullScreen"; });

}  // namespace
