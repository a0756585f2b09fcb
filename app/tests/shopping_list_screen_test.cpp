// The shopping list window as a person sees it: opened over the start
// window with a list of a few items, on the offscreen screen.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>

#include "app/tests/message_boxes.h"
#include "app/tests/program_on_screen.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_window_system.h"
#include "platform/testing/file_size_limit.h"
#include "platform/testing/test_folder.h"
#include "platform/tests/qt/real_input.h"
#include "recipes/store/recipe_lists.h"
#include "recipes/store/recipe_store.h"
#include "shell/application.h"
#include "shell/startfrm.h"
#include "shopping/shoplist.h"
#include "shopping/store/list_file_name.h"

namespace {

class ShoppingListOnScreen : public app_testing::ProgramOnScreen {
protected:
    ShoppingListOnScreen() {
        std::filesystem::copy(std::filesystem::path(PANTRIVO_PICTURE_DIR) / "toolbar", folder / "toolbar");
        basic::testing::WriteBytes(folder / "LISTNAME.Fil", "\"Milk\"\r\n\"Margarine\"\r\n\"Bread\"\r\n");
        for (int k = 1; k <= 16; ++k) {
            const std::string picture = "WP" + std::to_string(k) + ".jpg";
            std::filesystem::copy(std::filesystem::path(PANTRIVO_PICTURE_DIR) / picture, folder / picture);
        }
        recipes::RecipeRecord bread;
        const char* const ingredients[] = {"Cornmeal", "Flour", "Baking powder", "Milk", "Eggs"};
        const char* const amounts[] = {"1", "1", "4", "1", "2"};
        const char* const units[] = {"cup", "cup", "tsp", "cup", ""};
        for (std::size_t i = 0; i < std::size(ingredients); ++i) {
            bread.ingredients[i] = ingredients[i];
            bread.amounts[i] = amounts[i];
            bread.units[i] = units[i];
        }
        bread.marker = "Full1";
        static_cast<void>(recipes::RecipeStore(basic::ProgramFolder(folder.path()), 1)
                              .SaveNew(recipes::RecipeTypeNumber("Breads").value(), "Corn Bread", bread));
        shopping::RegisterShoppingList(app);
    }

    template <class T = QWidget>
    T* widgetOf(shopping::Shoplist& list, const char* name) const {
        return windows.windowOf(list)->findChild<T*>(name);
    }
    // The list file of the shopping date the date box shows.
    static std::string datesFileName(shopping::Shoplist& list) {
        const auto date = shopping::ParseDateBoxText(list.Text1[shopping::Shoplist::DateBox]->Text());
        EXPECT_TRUE(date.has_value());
        return date ? shopping::ListFileName(*date).value_or("") : "";
    }
    // An item of the Options menu chosen by the keys: Alt+O, then its access key.
    static void chooseOptionsItemByKeys(Qt::Key accessKey) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
        ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the Options menu opened";
        QTest::keyClick(QApplication::activePopupWidget(), accessKey);
    }
};

TEST_F(ShoppingListOnScreen, OpensOverTheStartWindowWithItsList) {
    app.Start();
    QWidget* start = windows.windowOf(app.window<shell::Startfrm>());
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(start));

    runtime.userMenu(*app.window<shell::Startfrm>().mRS);
    shopping::Shoplist* list = app.loadedWindow<shopping::Shoplist>();
    ASSERT_NE(list, nullptr);
    QWidget* window = windows.windowOf(*list);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->windowTitle(), "Pantrivo - Shopping List Maker");
    EXPECT_EQ(window->frameGeometry(), start->frameGeometry()) << "it covers the start window exactly";

    list->AddSelections({{"Milk", "2 Gallon(s)"}, {"Bread", ""}, {"Eggs", "1 Dozen"}, {"Apples", "3 Pounds"}}, false);
    // A row chosen for its amount opens the keypad.
    list->Grid1->userChoseCell(2, 1);
    QApplication::processEvents();
    EXPECT_EQ(list->Label1->Caption(), "Amount of Bread");
    EXPECT_EQ(list->Grid1->TextMatrix(0, 0), "Grocery Items = 4");

    int pictures = 0;
    for (auto* button : window->findChildren<QToolButton*>())
        if (!button->icon().isNull()) ++pictures;
    EXPECT_GE(pictures, 49 + 9) << "the toolbars' buttons show their pictures";

    QDir().mkpath(PANTRIVO_SCREENSHOT_DIR);
    const QImage shot = windows.grab(*list);
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(QString(PANTRIVO_SCREENSHOT_DIR) + "/shopping-list-window.png"));

    // The calendar opens under the date box.
    runtime.userClick(*list->Text1[shopping::Shoplist::DateBox]);
    QApplication::processEvents();
    EXPECT_TRUE(windows.grab(*list).save(QString(PANTRIVO_SCREENSHOT_DIR) + "/shopping-list-calendar.png"));
    list->HideDatePicker();

    // The panels that open over the main panel, one at a time.
    auto shoot = [&](const char* name) {
        QApplication::processEvents();
        EXPECT_TRUE(windows.grab(*list).save(QString(PANTRIVO_SCREENSHOT_DIR) + "/" + name)) << name;
    };
    runtime.userMenu(*list->mOSel);
    ASSERT_TRUE(list->quickSelect().isOpen());
    runtime.userClick(*list->quickSelect().SSCheck1[2]);
    shoot("shopping-list-quick-select.png");
    runtime.userMenu(*list->mOSel);
    runtime.userMenu(*list->mOR);
    shopping::RecipeSelectPanel& recipe = list->recipeSelect();
    ASSERT_TRUE(recipe.isOpen());
    const auto& types = recipe.Combo2->items();
    recipe.Combo2->userChose(static_cast<int>(std::find(types.begin(), types.end(), "Breads") - types.begin()));
    ASSERT_EQ(recipe.Combo3->ListCount(), 1);
    recipe.Combo3->userChose(0);
    runtime.userClick(*recipe.SSCheck2[1]);
    shoot("shopping-list-recipe-select.png");
    runtime.userMenu(*list->mOR);
    runtime.userMenu(*list->mOBC);
    ASSERT_TRUE(list->gridBackgroundSelector().isOpen());
    runtime.userClick(*list->gridBackgroundSelector().Image3[5]);
    shoot("shopping-list-grid-background.png");
    runtime.userClick(*list->gridBackgroundSelector().Command16[shell::GridBackgroundSelector::UseAbove]);
    shoot("shopping-list-grid-picture.png");

    runtime.userClick(*list->Command1[shopping::Shoplist::PrintButton]);
    ASSERT_TRUE(list->preview().isOpen());
    EXPECT_TRUE(list->SSCheck80->Visible() && list->SSCheck81->Visible());
    shoot("shopping-list-print-preview.png");

    // The list through the real printing path, to a PDF of one page.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = QString(PANTRIVO_SCREENSHOT_DIR) + "/shopping-list.pdf";
    printer.setOutputFileName(pdf);
    ASSERT_TRUE(platform::qt::PrintDocumentTo(printer, list->preview().document()));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    static const QRegularExpression page(R"(/Type\s*/Page[^s])");
    EXPECT_EQ(QString::fromLatin1(bytes).count(page), 1);
}

// Days in the calendar's month table, by the number they show: the 20th
// shows once in any month's page.
QPoint DayAt(QTableView& days, int day) {
    QAbstractItemModel& cells = *days.model();
    for (int row = 0; row < cells.rowCount(); ++row)
        for (int col = 0; col < cells.columnCount(); ++col)
            if (cells.index(row, col).data().toString() == QString::number(day))
                return days.visualRect(cells.index(row, col)).center();
    return {};
}

TEST_F(ShoppingListOnScreen, TheDateBoxOpensItsCalendarByKeyboardAndADayChosenThereFillsIt) {
    auto* list = openFromStartMenu<shopping::Shoplist>(&shell::Startfrm::mRS);
    ASSERT_NE(list, nullptr);
    QWidget* window = windows.windowOf(*list);
    using shopping::Shoplist;
    ui::TextBox& dateBox = *list->Text1[Shoplist::DateBox];
    dateBox.setText("4/12/04");
    dateBox.SetFocus();
    QApplication::processEvents();
    ASSERT_FALSE(list->MonthView1->Visible());
    auto* calendar = window->findChild<QWidget*>("MonthView1");
    auto* month = window->findChild<QCalendarWidget*>("month1");
    ASSERT_TRUE(calendar && month);

    // Alt+Down opens the calendar and takes the keyboard there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_TRUE(list->MonthView1->Visible());
    EXPECT_EQ(runtime.focusedControl(), list->MonthView1);
    EXPECT_TRUE(calendar->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(dateBox.Text(), "4/12/04") << "the keys typed nothing into the box";

    // Paging by the mouse, and the keys choosing the days they reach in the
    // calendar, show other months and fill nothing in.
    QTest::mouseClick(month->findChild<QToolButton*>("qt_calendar_nextmonth"), Qt::LeftButton);
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QApplication::processEvents();
    EXPECT_EQ(month->monthShown(), 6);
    EXPECT_EQ(list->MonthView1->Value(), (basic::CalendarDate{2004, 6, 13}));
    EXPECT_EQ(dateBox.Text(), "4/12/04");
    EXPECT_FALSE(list->state().ListChanged);
    EXPECT_TRUE(list->MonthView1->Visible());
    EXPECT_EQ(runtime.focusedControl(), list->MonthView1);
    QDir().mkpath(PANTRIVO_SCREENSHOT_DIR);
    EXPECT_TRUE(windows.grab(*list).save(QString(PANTRIVO_SCREENSHOT_DIR) + "/shopping-list-calendar-paged.png"));

    // The day of June the keys reached, taken with Enter, as a click takes it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(dateBox.Text(), "6/13/04");
    EXPECT_TRUE(list->state().ListChanged);
    EXPECT_FALSE(list->MonthView1->Visible());
    EXPECT_EQ(runtime.focusedControl(), list->Text1[Shoplist::ItemBox]);

    // The same by the mouse: the calendar opened again on the chosen day, a month on, a click on the 20th.
    dateBox.SetFocus();
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_EQ(month->monthShown(), 6);
    QTest::mouseClick(month->findChild<QToolButton*>("qt_calendar_nextmonth"), Qt::LeftButton);
    QApplication::processEvents();
    auto* days = month->findChild<QTableView*>();
    QTest::mouseClick(days->viewport(), Qt::LeftButton, Qt::NoModifier, DayAt(*days, 20));
    QApplication::processEvents();
    EXPECT_EQ(dateBox.Text(), "7/20/04");
    EXPECT_FALSE(list->MonthView1->Visible());

    // Esc closes the calendar and hands the keyboard back to the date box.
    dateBox.SetFocus();
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
    QApplication::processEvents();
    ASSERT_EQ(runtime.focusedControl(), list->MonthView1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(list->MonthView1->Visible());
    EXPECT_TRUE(list->isLoaded());
    EXPECT_EQ(runtime.focusedControl(), &dateBox);
    EXPECT_EQ(dateBox.Text(), "7/20/04");
}

// Exit with a changed list, Yes to saving it and No to replacing the file of
// its date: the list must not be lost with the window.
TEST_F(ShoppingListOnScreen, NoToReplacingTheDatesFileKeepsTheWindowWithItsList) {
    app.Start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(windows.windowOf(app.window<shell::Startfrm>())));
    runtime.userMenu(*app.window<shell::Startfrm>().mRS);
    shopping::Shoplist* list = app.loadedWindow<shopping::Shoplist>();
    ASSERT_NE(list, nullptr);
    QWidget* window = windows.windowOf(*list);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    list->AddSelections({{"Milk", "2 Gallon(s)"}}, false);
    const std::string name = datesFileName(*list);
    ASSERT_FALSE(name.empty());
    basic::testing::WriteBytes(folder / name, "\"  Bread\"\r\n\"\"\r\n");

    QWidget* exitButton = window->findChild<QWidget*>(QStringLiteral("Command1(0)"));
    ASSERT_NE(exitButton, nullptr);
    const app_testing::MessageBoxAnswers answers({QMessageBox::Yes, QMessageBox::No});
    QTest::mouseClick(exitButton, Qt::LeftButton);  // Exit
    QApplication::processEvents();
    const QStringList& asked = answers.texts();
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0], "Save changes made to Grocery Item Grid before exiting?");
    EXPECT_TRUE(asked[1].endsWith("This file already already exists.\nDo you want to replace it?"));
    ASSERT_TRUE(list->isLoaded());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(list->Grid1->TextMatrix(1, 0), "  Milk");
    EXPECT_EQ(basic::testing::ReadBytes(folder / name), "\"  Bread\"\r\n\"\"\r\n");
}

// Clear Grid by the mouse and New Shopping List by the keyboard, each with
// Yes to saving and No to replacing the file of the list's date: neither
// goes on, and the list stays, still to be saved.
TEST_F(ShoppingListOnScreen, NoToReplacingTheDatesFileStopsClearGridAndANewList) {
    auto* list = openFromStartMenu<shopping::Shoplist>(&shell::Startfrm::mRS);
    ASSERT_NE(list, nullptr);
    QWidget* window = windows.windowOf(*list);
    list->AddSelections({{"Milk", "2 Gallon(s)"}}, false);
    const std::string name = datesFileName(*list);
    ASSERT_FALSE(name.empty());
    basic::testing::WriteBytes(folder / name, "\"  Bread\"\r\n\"\"\r\n");

    const std::function<void()> ways[] = {
        [&] { QTest::mouseClick(widgetOf(*list, "Command1(6)"), Qt::LeftButton); },  // Clear Grid
        [] { chooseOptionsItemByKeys(Qt::Key_N); },                                  // New Shopping List
    };
    for (const auto& way : ways) {
        // The offscreen screen gives no window back its activation when a message box closes.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        const app_testing::MessageBoxAnswers answers({QMessageBox::Yes, QMessageBox::No});
        way();
        QApplication::processEvents();
        ASSERT_EQ(answers.texts().size(), 2);
        EXPECT_EQ(answers.texts()[0], "Save changes made to Grocery Item Grid before this action?");
        EXPECT_TRUE(answers.texts()[1].endsWith("Do you want to replace it?"));
        EXPECT_EQ(list->Grid1->TextMatrix(1, 0), "  Milk");
        EXPECT_TRUE(list->state().ListChanged);
        EXPECT_EQ(basic::testing::ReadBytes(folder / name), "\"  Bread\"\r\n\"\"\r\n");
    }
}

// Save on a full disk, by the mouse and by the keys: the message says why
// and asks for room, and the list stays, still to be saved.
TEST_F(ShoppingListOnScreen, ASaveOnAFullDiskSaysWhyAndKeepsTheList) {
    auto* list = openFromStartMenu<shopping::Shoplist>(&shell::Startfrm::mRS);
    ASSERT_NE(list, nullptr);
    QWidget* window = windows.windowOf(*list);
    list->AddSelections({{"Milk", "2 Gallon(s)"}}, false);
    const std::string name = datesFileName(*list);
    ASSERT_FALSE(name.empty());

    const std::function<void()> ways[] = {
        [&] { QTest::mouseClick(widgetOf(*list, "Command1(5)"), Qt::LeftButton); },  // Save
        [] { chooseOptionsItemByKeys(Qt::Key_S); },                                  // Save
    };
    for (const auto& way : ways) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        const app_testing::MessageBoxAnswers answers;
        {
            const basic::testing::FileSizeLimit full(0);
            way();
            QApplication::processEvents();
        }
        ASSERT_EQ(answers.texts().size(), 1);
        EXPECT_EQ(answers.texts()[0].toStdString(),
                  "The list could not be saved to " + name +
                      ": the disk is full.\nIt is still on the screen, so nothing is lost.\n"
                      "Make room on the disk, then try again.");
        EXPECT_FALSE(std::filesystem::exists(folder / name));
        EXPECT_EQ(list->Grid1->TextMatrix(1, 0), "  Milk");
        EXPECT_TRUE(list->state().ListChanged);
    }
}

// The preview's Print, pressed by the mouse or by the keys, offers the list
// as a file named for its shopping date, as the window names it.
TEST_F(ShoppingListOnScreen, PrintOffersAFileNamedForTheListsDate) {
    auto* list = openFromStartMenu<shopping::Shoplist>(&shell::Startfrm::mRS);
    ASSERT_NE(list, nullptr);
    QWidget* window = windows.windowOf(*list);
    list->AddSelections({{"Milk", "2 Gallon(s)"}}, false);
    list->Text1[shopping::Shoplist::DateBox]->setText("12/8/04");
    runtime.userClick(*list->Command1[shopping::Shoplist::PrintButton]);
    ASSERT_TRUE(list->preview().isOpen());
    QWidget* print = window->findChild<QWidget*>(QStringLiteral("SSCommand80(4)"));
    ASSERT_NE(print, nullptr);

    for (const bool byKey : {false, true}) {
        QString offered;
        QTimer::singleShot(0, [&offered] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            if (auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) offered = file->text();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        if (byKey) {
            print->setFocus();
            QTest::keyClick(print, Qt::Key_Space);
        } else {
            QTest::mouseClick(print, Qt::LeftButton);
        }
        EXPECT_EQ(QFileInfo(offered).fileName(), "Shopping List Wednesday, December 08, 2004.pdf") << byKey;
    }
}

// A master list with a zero tail: the message as the window opens, then an
// item typed and added with the keyboard and the mouse, and Return (No) to
// keeping the file aside: the file keeps every byte.
TEST_F(ShoppingListOnScreen, AnItemAddedOverADamagedMasterListLeavesTheFileAsItWas) {
    const std::string damaged = std::string("\"Milk\"\r\n\"Bread\"\r\n") + std::string(4096, '\0');
    basic::testing::WriteBytes(folder / "LISTNAME.Fil", damaged);
    app.Start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(windows.windowOf(app.window<shell::Startfrm>())));
    const app_testing::MessageBoxAnswers answers;  // each by Return
    const QStringList& shown = answers.texts();
    runtime.userMenu(*app.window<shell::Startfrm>().mRS);
    ASSERT_EQ(shown.size(), 1);
    QDir().mkpath(PANTRIVO_SCREENSHOT_DIR);
    EXPECT_TRUE(
        answers.pictures()[0].save(QString(PANTRIVO_SCREENSHOT_DIR) + "/shopping-list-damaged-master-list.png"));
    EXPECT_TRUE(shown[0].startsWith("\"LISTNAME.Fil\" could not be read whole")) << shown[0].toStdString();
    shopping::Shoplist* list = app.loadedWindow<shopping::Shoplist>();
    ASSERT_NE(list, nullptr);
    QWidget* window = windows.windowOf(*list);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(list->Combo1->ListCount(), 2);

    QWidget* itemBox = window->findChild<QWidget*>("Text1(0)");
    QWidget* add = window->findChild<QWidget*>("Command1(2)");
    ASSERT_TRUE(itemBox && add);
    QTest::mouseClick(itemBox, Qt::LeftButton);
    QTest::keyClicks(itemBox, "Kiwi");
    QTest::mouseClick(add, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[1].contains("\"LISTNAME.Fil.damaged\"")) << shown[1].toStdString();
    EXPECT_TRUE(answers.pictures()[1].save(QString(PANTRIVO_SCREENSHOT_DIR) + "/shopping-list-keep-damaged-aside.png"));
    EXPECT_EQ(basic::testing::ReadBytes(folder / "LISTNAME.Fil"), damaged);
    EXPECT_EQ(list->Grid1->TextMatrix(1, 0), "  Kiwi");
    EXPECT_EQ(list->Combo1->ListCount(), 3);
}

// The entry boxes worked with the mouse and the keyboard on the real
// widgets: a click into the amount box of a row without an item, a double
// click in the item box, the date box's calendar, a date set through the
// accessibility interface that Save then uses, and the list file dialog.
TEST_F(ShoppingListOnScreen, TheEntryBoxesAnswerTheMouseAndTheKeyboard) {
    auto* list = openFromStartMenu<shopping::Shoplist>(&shell::Startfrm::mRS);
    ASSERT_NE(list, nullptr);
    using shopping::Shoplist;
    app_testing::MessageBoxAnswers answers;
    auto* item = widgetOf<QLineEdit>(*list, "Text1(0)");
    auto* amount = widgetOf<QLineEdit>(*list, "Text1(1)");
    auto* date = widgetOf<QLineEdit>(*list, "Text1(2)");
    ASSERT_TRUE(item && amount && date);

    QTest::mouseClick(amount, Qt::LeftButton);
    EXPECT_EQ(answers.texts(), QStringList{"Please, enter an Item before any Amounts."});
    EXPECT_EQ(runtime.focusedControl(), list->Text1[Shoplist::ItemBox]);
    // The desktop makes the window the active one again once the message box went.
    windows.windowOf(*list)->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(windows.windowOf(*list)));
    EXPECT_TRUE(item->hasFocus());

    QTest::keyClicks(item, "Cheese");
    platform::qt::testing::DoubleClick(item);
    EXPECT_EQ(list->Grid1->TextMatrix(1, 0), "  Cheese");
    EXPECT_EQ(item->text(), "");

    QTest::mouseClick(date, Qt::LeftButton);
    ASSERT_TRUE(list->MonthView1->Visible());
    auto* days = widgetOf<QWidget>(*list, "MonthView1")->findChild<QCalendarWidget*>()->findChild<QTableView*>();
    ASSERT_NE(days, nullptr);
    QTest::mouseClick(days->viewport(), Qt::LeftButton, Qt::NoModifier, platform::qt::testing::DayCell(*days, 20));
    const basic::CalendarDate chosen = list->MonthView1->Value();
    EXPECT_EQ(chosen.day, 20);
    EXPECT_EQ(date->text().toStdString(), shopping::DateBoxText(chosen));
    EXPECT_FALSE(list->MonthView1->Visible());
    EXPECT_TRUE(item->hasFocus());

    // The bus sets the date box outright; the list is saved under that date.
    QAccessible::queryAccessibleInterface(date)->setText(QAccessible::Value, "12/08/04");
    EXPECT_EQ(list->Text1[Shoplist::DateBox]->Text(), "12/08/04");
    QTest::mouseClick(widgetOf(*list, "Command1(5)"), Qt::LeftButton);
    EXPECT_TRUE(std::filesystem::exists(folder / "08Dec04.Lst"));
    EXPECT_EQ(answers.texts().size(), 1) << "nothing more was asked";

    // The list file dialog: a click into its name box takes the whole name.
    std::string selected;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 2000));
        QWidget* dialog = QApplication::activeModalWidget();
        auto* name = dialog->findChild<QLineEdit*>("Text2");
        auto* files = dialog->findChild<QListWidget*>("File1");
        ASSERT_TRUE(name && files);
        QTest::mouseClick(files->viewport(), Qt::LeftButton, Qt::NoModifier,
                          files->visualItemRect(files->item(0)).center());
        name->setCursorPosition(2);
        QTest::mouseClick(name, Qt::LeftButton, Qt::NoModifier, QPoint(4, name->height() / 2));
        selected = name->selectedText().toStdString();
        QTest::mouseClick(dialog->findChild<QWidget*>("Command1"), Qt::LeftButton);
    });
    runtime.userMenu(*list->mOP);
    EXPECT_EQ(selected, "08Dec04.Lst");
    EXPECT_EQ(list->Grid1->TextMatrix(1, 0), "  Cheese") << "the list opened from its file";
    EXPECT_EQ(answers.texts().size(), 1);
}

}  // namespace
