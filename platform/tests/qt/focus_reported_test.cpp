// A screen reader hears of one focus only, where the keyboard is: no day of
// a calendar, entry of a list or drop-down, or cell of a grid says it has
// the focus unless its view holds the keyboard, shown or hidden, while the
// chosen day, the chosen entry and the current row still show marked.
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QListWidget>
#include <QMenuBar>
#include <QTableView>
#include <QTest>
#include <functional>
#include <utility>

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

}  // namespace
}  // namespace platform::qt::testing
