// A screen reader hears of one focus only, where the keyboard is: no day of
// a calendar, entry of a list or drop-down, or cell of a grid says it has
// the focus unless its view holds the keyboard, shown or hidden, while the
// chosen day, the chosen entry and the current row still show marked; and
// no widget that only hands the keyboard on to a part of its own (a
// calendar, a drop-down's text line, a dialog's row of buttons, the menu
// bar under an open menu) says it has it beside that part.
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include "platform/ui/print_document.h"
#include "reported_focus.h"
#include "sample_window.h"

namespace platform::qt::testing {
namespace {

class FocusReportedTest : public QtFormTest {
protected:
    FocusReportedTest() {
        form->panel->setVisible(false);
        form->kinds->setVisible(false);
        form->shelf->Move(240, 3360, 3000, 330);
        calendar = &form->add<ui::MonthView>("MonthView1");
        calendar->Move(240, 600, 0, 2600);
        calendar->setValue({2004, 4, 13});
        // A date picker not yet shown.
        picker = &form->add<ui::MonthView>("MonthView2");
        picker->Move(240, 600, 0, 2600);
        picker->setValue({2004, 5, 13});
        picker->setVisible(false);
        kinds = &form->add<ui::ComboBox>("cboKind");
        kinds->setStyle(ui::ComboStyle::DropDownList);
        kinds->Move(3480, 600, 2160, 330);
        for (const char* k : {"Appetizers and beverages", "Breads", "Desserts"}) kinds->AddItem(k);
        kinds->setListIndex(0);
        foods = &form->add<ui::ListBox>("lstFoods");
        foods->Move(3480, 1020, 2160, 720);
        for (const char* food : {"rye", "oats", "barley"}) foods->AddItem(food);
        foods->setListIndex(1);
        grid = &form->add<ui::Grid>("grdFound");
        grid->Move(3480, 1860, 2160, 900);
        grid->setCols(2);
        grid->setTextMatrix(0, 0, "Recipe");
        grid->setTextMatrix(0, 1, "Minutes");
        for (const char* recipe : {"Corn Bread", "Rice Pudding", "Banana Bread"}) grid->AddRow({recipe, "30"});
        grid->SelectRow(2);
        int tab = 0;
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{form->shelf, calendar, kinds, foods, grid, form->ok, form->cancel})
            c->setTabIndex(tab++);
    }

    // Nothing but the control that holds the keyboard, and its current cell or entry, is reported focused.
    void expectOneFocus(const std::string& where) {
        QApplication::processEvents();
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << where;
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(focus)->state().focused) << where;
        EXPECT_EQ(FocusedWithoutTheKeyboard(*window()).join(", ").toStdString(), "") << where;
        if (auto* view = qobject_cast<QAbstractItemView*>(focus); view && view->currentIndex().isValid()) {
            EXPECT_TRUE(CurrentCellReportedFocused(*view)) << where;
        }
    }
    // What shows marked: the chosen day, entries and row.
    void expectMarksShown() {
        EXPECT_EQ(widget<QCalendarWidget>("month1")->selectedDate(), QDate(2004, 4, 13));
        EXPECT_EQ(widget<QComboBox>("cboKind")->currentText(), "Appetizers and beverages");
        EXPECT_TRUE(widget<QListWidget>("lstFoods")->item(1)->isSelected());
        const auto rows = widget<QTableView>("grdFound")->selectionModel()->selectedRows();
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].row(), 1);
    }

    ui::MonthView* calendar;
    ui::MonthView* picker;
    ui::ComboBox* kinds;
    ui::ListBox* foods;
    ui::Grid* grid;
};

TEST_F(FocusReportedTest, OnlyTheControlThatHoldsTheKeyboardIsReportedFocused) {
    showWithFocusIn(*form->shelf);
    expectOneFocus("the shelf box");
    expectMarksShown();

    // Round the window by Tab, and back by Shift+Tab.
    for (const Qt::KeyboardModifiers keys :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        for (int stop = 0; stop < 7; ++stop) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, keys);
            expectOneFocus((keys == Qt::NoModifier ? "Tab to " : "Shift+Tab to ") + runtime.focusedControl()->name());
        }
    }
    expectMarksShown();

    // By the mouse: a grid's cell, a list's entry, a day, the drop-down's open list and back.
    auto* table = widget<QTableView>("grdFound");
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      table->visualRect(table->model()->index(0, 0)).center());
    expectOneFocus("the grid's first row clicked");
    auto* list = widget<QListWidget>("lstFoods");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(2)).center());
    expectOneFocus("the list's last entry clicked");
    auto* days = widget<QCalendarWidget>("month1")->findChild<QTableView*>();
    QTest::mouseClick(days->viewport(), Qt::LeftButton, Qt::NoModifier, DayCell(*days, 20));
    expectOneFocus("the 20th clicked");
    auto* box = widget<QComboBox>("cboKind");
    ClickDropDownButton(*box);
    ASSERT_TRUE(box->view()->isVisible());
    expectOneFocus("the drop-down's list open");
    QTest::keyClick(box->view(), Qt::Key_Escape);
    expectOneFocus("the drop-down's list closed");
    QTest::mouseClick(widget("txtShelf"), Qt::LeftButton);
    expectOneFocus("the shelf box clicked");
}

// A grid without a current row, entered by Tab: a screen reader hears the
// cell the keys start from, though no row is chosen or marked until a key
// moves, and nothing of it is kept once the keyboard leaves.
TEST_F(FocusReportedTest, AGridWithoutARowEnteredByTabTellsTheCellTheKeysStartFrom) {
    grid->setRow(0);
    showWithFocusIn(*foods);
    auto* table = widget<QTableView>("grdFound");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    expectOneFocus("Tab to the grid");
    ASSERT_EQ(QApplication::focusWidget(), table);
    EXPECT_EQ(table->currentIndex(), table->model()->index(0, 0));
    EXPECT_TRUE(CurrentCellReportedFocused(*table));
    EXPECT_EQ(grid->Row(), 0) << "no row chosen";
    EXPECT_TRUE(table->selectionModel()->selectedIndexes().isEmpty()) << "none marked";

    QTest::keyClick(table, Qt::Key_Tab, Qt::ShiftModifier);
    expectOneFocus("Shift+Tab back to the list");
    EXPECT_FALSE(table->currentIndex().isValid());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(table, Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 1) << "the first key chooses the first row";
    expectOneFocus("the first row chosen");
}

// A menu opened by its access key or a click on its title and closed by Esc
// gives the focus back to where the keyboard is, and a screen reader hears
// it there at once.
TEST_F(FocusReportedTest, AClosedMenuGivesTheFocusBack) {
    showWithFocusIn(*form->cancel);
    QWidget* cancel = widget("cmdCancel");
    auto* bar = window()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Alt+F", [cancel] { QTest::keyClick(cancel, Qt::Key_F, Qt::AltModifier); }},
        {"a click on File",
         [bar] {
             QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                               bar->actionGeometry(bar->actions().front()).center());
         }},
    };
    for (const auto& [way, open] : ways) {
        ASSERT_TRUE(cancel->hasFocus()) << way;
        open();
        QApplication::processEvents();
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_NE(menu, nullptr) << way << " opened the File menu";
        QTest::keyClick(menu, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << way;
        expectOneFocus(std::string("the File menu opened by ") + way + " closed");
        EXPECT_EQ(QApplication::focusWidget(), cancel) << way;
        cancel->setFocus();
    }
}

// --- each place where the keyboard is worked in parts, as a table

class OneFocusHeard;

struct PlaceRow {
    const char* name;
    // Takes the keyboard there with real keys and clicks, and says what is heard at each step.
    std::function<void(OneFocusHeard&)> walk;
};
void PrintTo(const PlaceRow& row, std::ostream* out) { *out << row.name; }

class OneFocusHeard : public FocusReportedTest, public ::testing::WithParamInterface<PlaceRow> {
public:
    OneFocusHeard() {
        items = &form->add<ui::ComboBox>("cboItems");
        items->setStyle(ui::ComboStyle::DropDownCombo);
        items->Move(3480, 3360, 2160, 330);
        items->setAccessibleName("Your grocery items");
        for (const char* item : {"Eggs", "Milk"}) items->AddItem(item);
        items->setTabIndex(7);
    }
    // For the table's rows.
    using QtFormTest::form;
    using QtFormTest::services;
    using QtFormTest::showWithFocusIn;
    using QtFormTest::widget;
    using QtFormTest::window;

    // What a screen reader hears has the focus in the window: exactly that,
    // and nothing beside where the keys go.
    static void expectHeard(QWidget& window, const std::string& step, const std::string& heard) {
        QApplication::processEvents();
        EXPECT_EQ(FocusedWithoutTheKeyboard(window).join(", ").toStdString(), "") << step;
        EXPECT_EQ(HeardFocused(window), heard) << step;
    }
    static void press(Qt::Key key, Qt::KeyboardModifiers keys = {}) {
        QWidget* holder = KeyboardHolder();
        ASSERT_NE(holder, nullptr);
        QTest::keyClick(holder, key, keys);
        QApplication::processEvents();
    }

    ui::ComboBox* items;
};

// clang-format off
const PlaceRow Places[] = {
    // The days of the month with the keyboard's day, not the calendar round them nor the box round the calendars.
    {"MonthCalendar", [](OneFocusHeard& t) {
         t.showWithFocusIn(*t.form->shelf);
         t.press(Qt::Key_Tab);
         t.expectHeard(*t.window(), "Tab to the calendar", "qt_calendar_calendarview, '13' in qt_calendar_calendarview");
         t.press(Qt::Key_Right);
         t.expectHeard(*t.window(), "Right", "qt_calendar_calendarview, '14' in qt_calendar_calendarview");
         auto* days = t.widget<QCalendarWidget>("month1")->findChild<QTableView*>();
         QTest::mouseClick(days->viewport(), Qt::LeftButton, Qt::NoModifier, DayCell(*days, 20));
         t.expectHeard(*t.window(), "the 20th clicked", "qt_calendar_calendarview, '20' in qt_calendar_calendarview");
     }},
    // The box, which takes the keys; its text line, named by the box, does not say so too.
    {"DropDownBoxWithATextLine", [](OneFocusHeard& t) {
         t.showWithFocusIn(*t.form->shelf);
         t.press(Qt::Key_Tab, Qt::ShiftModifier);  // round, to the last stop
         auto* box = t.widget<QComboBox>("cboItems");
         ASSERT_TRUE(box->hasFocus());
         t.expectHeard(*t.window(), "Shift+Tab to it", "cboItems");
         t.form->shelf->SetFocus();
         QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
         t.expectHeard(*t.window(), "a click on its text", "cboItems");
         QTest::keyClicks(box->lineEdit(), "Egg");
         t.expectHeard(*t.window(), "typed into", "cboItems");
         QAccessibleInterface* line = QAccessible::queryAccessibleInterface(box->lineEdit());
         EXPECT_EQ(line->text(QAccessible::Name), "Your grocery items");
         EXPECT_EQ(line->text(QAccessible::Value), "Egg");
         EXPECT_TRUE(line->state().editable);
         // What a screen reader writes there is typed, and the box holds it.
         line->setText(QAccessible::Value, "Milk");
         ASSERT_NE(line->editableTextInterface(), nullptr);
         line->editableTextInterface()->insertText(4, "s");
         QApplication::processEvents();
         EXPECT_EQ(box->lineEdit()->text(), "Milks");
         EXPECT_EQ(t.items->Text(), "Milks");
     }},
    // The button with the keyboard, not the row of buttons round it (which hands the keyboard to its first).
    {"MessageBox", [](OneFocusHeard& t) {
         t.showWithFocusIn(*t.form->shelf);
         WhenTheDialogOpens([](QWidget& box) {
             OneFocusHeard::expectHeard(box, "the box opens on Yes", "QPushButton 'Yes'");
             OneFocusHeard::press(Qt::Key_Tab);
             OneFocusHeard::expectHeard(box, "Tab to No", "QPushButton 'No'");
             OneFocusHeard::press(Qt::Key_Tab, Qt::ShiftModifier);
             OneFocusHeard::expectHeard(box, "back to Yes", "QPushButton 'Yes'");
             OneFocusHeard::press(Qt::Key_Escape);
         });
         EXPECT_EQ(t.services.dialogs.MessageBox({"Shelves", "Save the changes?", MsgIcon::Question,
                                                  MsgButtons::YesNoCancel, 1}),
                   answer::Cancel);
     }},
    // Each control Tab reaches, and no page of copies hidden behind its Options button.
    {"PrintDialog", [](OneFocusHeard& t) {
         t.showWithFocusIn(*t.form->shelf);
         ui::PrintDocument document(t.services.printer);
         document.StartDoc();
         document.Paragraph("Rye, oats and barley");
         document.EndDoc();
         WhenTheDialogOpens([](QWidget& dialog) {
             const auto heardAtEachStop = [&dialog](const std::string& way) {
                 for (int stop = 0; stop < 12; ++stop) {
                     QApplication::processEvents();
                     QWidget* holder = KeyboardHolder();
                     ASSERT_TRUE(holder && holder->window() == &dialog) << way << " " << stop;
                     const std::string step = way + " " + std::to_string(stop) + " at " +
                                              DescribeAccessible(*QAccessible::queryAccessibleInterface(holder)).toStdString();
                     EXPECT_EQ(FocusedWithoutTheKeyboard(dialog).join(", ").toStdString(), "") << step;
                     EXPECT_NE(HeardFocused(dialog), "") << step;
                     OneFocusHeard::press(Qt::Key_Tab);
                 }
             };
             heardAtEachStop("Tab");
             // Its page of copies and options shown, and gone round too.
             QPushButton* options = nullptr;
             for (auto* button : dialog.findChildren<QPushButton*>())
                 if (button->text().contains("Options")) options = button;
             ASSERT_NE(options, nullptr);
             QTest::mouseClick(options, Qt::LeftButton);
             auto* pages = dialog.findChild<QTabBar*>();
             ASSERT_TRUE(pages && pages->isVisible()) << "the page of copies shows";
             heardAtEachStop("Options shown, Tab");
             OneFocusHeard::press(Qt::Key_Escape);
         });
         EXPECT_FALSE(t.services.printer.Print(document));
     }},
    // The open menu and the item it marks: not the menu bar, its title, nor the menu a submenu opened from.
    {"OpenMenu", [](OneFocusHeard& t) {
         t.showWithFocusIn(*t.form->cancel);
         t.press(Qt::Key_F, Qt::AltModifier);
         t.expectHeard(*t.window(), "Alt+F", "QMenu 'File', QAction 'Open...'");
         t.press(Qt::Key_Down);
         t.expectHeard(*t.window(), "Down", "QMenu 'File', QAction 'Recent'");
         t.press(Qt::Key_Right);
         t.expectHeard(*t.window(), "Right into Recent", "QMenu 'Recent', QAction '1 Pantry list'");
         t.press(Qt::Key_Escape);
         t.expectHeard(*t.window(), "Esc out of Recent", "QMenu 'File', QAction 'Recent'");
         t.press(Qt::Key_Left);
         t.expectHeard(*t.window(), "Left to the View menu", "QMenu 'View', QAction 'Grid'");
         t.press(Qt::Key_Escape);
         t.expectHeard(*t.window(), "Esc", "cmdCancel");
     }},
};
// clang-format on

TEST_P(OneFocusHeard, OnlyThePartThatHoldsTheKeyboardIsHeardFocused) { GetParam().walk(*this); }

INSTANTIATE_TEST_SUITE_P(EachPlace, OneFocusHeard, ::testing::ValuesIn(Places),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform::qt::testing
