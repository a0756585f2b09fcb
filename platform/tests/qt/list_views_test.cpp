// List and combo boxes on the screen: the user's choices, typing and
// drop-downs reach the model as its events, the model's own changes show
// without coming back as the user's, and the form's keys still work.
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "platform/qt/qt_text.h"
#include "platform/ui/keys.h"
#include "sample_window.h"

namespace platform::qt::testing {
namespace {

using Log = std::vector<std::string>;

// Fixture that hides the panel and the kinds frame to make room, adds a list box and three combo
// boxes, and fills them. Each box's handlers append one line to form->log, so a test can compare
// the log with the events the user's actions should raise, in order.
class ListViewsTest : public QtFormTest {
protected:
    ListViewsTest() {
        // Room for the boxes where the panel and the frame were.
        form->panel->setVisible(false);
        form->kinds->setVisible(false);
        foods = &form->add<ui::ListBox>("lstFoods");
        // Positions and sizes are in twips, the unit that ToTwips converts a pixel height into for
        // setHeight in a later test.
        foods->Move(240, 600, 1800, 1500);
        unit = &form->add<ui::ComboBox>("cboUnit");
        unit->Move(2160, 600, 1500, 330);
        kind = &form->add<ui::ComboBox>("cboKind");
        kind->setStyle(ui::ComboStyle::DropDownList);
        kind->Move(2160, 1080, 1500, 330);
        amount = &form->add<ui::ComboBox>("cboAmount");
        amount->setStyle(ui::ComboStyle::SimpleCombo);
        // At 1500 twips high, the simple combo has room to show its list open under its text line;
        // the too-low test sets this height again to reopen it.
        amount->Move(3840, 600, 1800, 1500);
        // Entries keep their adding order, so rye is row 0, oats row 1 and barley row 2, the rows
        // the tests press and expect in the log.
        for (const char* food : {"rye", "oats", "barley"}) foods->AddItem(food);
        for (const char* u : {"cup", "ounce", "pound"}) unit->AddItem(u);
        for (const char* k : {"Grains", "Dairy"}) kind->AddItem(k);
        for (const char* a : {"1/4", "1/2", "1"}) amount->AddItem(a);

        // The handlers read ListIndex and Text when the event fires, so each log line records the
        // box's state at that moment.
        foods->onGotFocus = [this] { form->log.push_back("lst.GotFocus"); };
        foods->onClick = [this] { form->log.push_back("lst.Click " + std::to_string(foods->ListIndex())); };
        foods->onDblClick = [this] { form->log.push_back("lst.DblClick " + foods->Text()); };
        // Every combo logs the same three events, prefixed by its name, e.g. "cboUnit.Change P".
        for (ui::ComboBox* box : {unit, kind, amount}) {
            box->onClick = [this, box] { form->log.push_back(box->name() + ".Click " + box->Text()); };
            box->onChange = [this, box] { form->log.push_back(box->name() + ".Change " + box->Text()); };
            box->onDropDown = [this, box] { form->log.push_back(box->name() + ".DropDown"); };
        }
    }

    QListWidget* foodList() const { return widget<QListWidget>("lstFoods"); }
    QComboBox* combo(const char* name) const { return widget<QComboBox>(name); }
    // visualItemRect is in viewport coordinates, which is why press clicks on the viewport and not
    // on the list widget itself.
    QPoint entryAt(QListWidget* list, int row) const { return list->visualItemRect(list->item(row)).center(); }
    void press(QListWidget* list, int row) const {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, entryAt(list, row));
    }
    // Reads the texts the Qt combo actually shows, in its own order, to compare against what the
    // model holds.
    QStringList entriesOf(QComboBox* box) const {
        QStringList shown;
        for (int i = 0; i < box->count(); ++i) shown << box->itemText(i);
        return shown;
    }

    ui::ListBox* foods;
    ui::ComboBox* unit;
    ui::ComboBox* kind;
    ui::ComboBox* amount;
};

// Focus starts in the shelf, so the first press also logs GotFocus before its Click.
TEST_F(ListViewsTest, AListEntryChosenByMouseOrKeyboardIsTheModelsChoice) {
    showWithFocusIn(*form->shelf);
    press(foodList(), 1);
    press(foodList(), 1);  // the chosen entry again: a choice all the same
    // The first Down moves from oats (1) to barley (2); the second finds no row below and adds
    // nothing to the log.
    QTest::keyClick(foodList(), Qt::Key_Down);
    QTest::keyClick(foodList(), Qt::Key_Down);  // past the last: nothing
    EXPECT_EQ(form->log, (Log{"lst.GotFocus", "lst.Click 1", "lst.Click 1", "lst.Click 2"}));
    EXPECT_EQ(foods->Text(), "barley");
    EXPECT_EQ(runtime.focusedControl(), foods);

    // Cleared so only the double click's events are compared.
    form->log.clear();
    DoubleClick(foodList()->viewport(), entryAt(foodList(), 0));
    EXPECT_EQ(form->log, (Log{"lst.Click 0", "lst.DblClick rye"})) << "the second press is no choice of its own";
}

// A choice the program makes raises Click once, but Qt's highlight following it must not raise a
// second one.
TEST_F(ListViewsTest, TheModelsEntriesAndChoiceShowWithoutComingBackAsTheUsers) {
    showWithFocusIn(*foods);
    foods->setListIndex(2);
    EXPECT_EQ(HighlightedRow(*foodList()), 2);
    EXPECT_EQ(form->log, Log{"lst.Click 2"}) << "once, from the program's own choice";

    // Inserting wheat at row 0 pushes barley, the chosen entry, from row 2 to row 3; spelt goes to
    // the end as row 4.
    foods->AddItem("wheat", 0);
    foods->AddItem("spelt");
    ASSERT_EQ(foodList()->count(), 5);
    EXPECT_EQ(foodList()->item(0)->text(), "wheat");
    EXPECT_EQ(foodList()->item(4)->text(), "spelt");
    EXPECT_EQ(HighlightedRow(*foodList()), 3) << "the chosen entry moved down one";
    // Row 3 is barley, the chosen entry, so the list is left with no choice.
    foods->RemoveItem(3);
    EXPECT_EQ(foodList()->count(), 4);
    EXPECT_TRUE(foodList()->selectedItems().isEmpty()) << "the chosen entry went: none highlighted";
    foods->Clear();
    EXPECT_EQ(foodList()->count(), 0);
    // Adding, removing and clearing entries raise no events; the log still holds only the
    // program's first choice.
    EXPECT_EQ(form->log, Log{"lst.Click 2"});
}

TEST_F(ListViewsTest, AChoiceTheModelRefusesLeavesTheOldOneHighlighted) {
    // The choice is set before showing, so row 0 is highlighted from the start.
    foods->setListIndex(0);
    showWithFocusIn(*form->shelf);
    // Taking the focus, the box disables itself: the choice is cancelled.
    foods->onGotFocus = [this] { foods->setEnabled(false); };
    // The press moves the focus first; the replaced GotFocus handler disables the box before the
    // choice of row 2 lands, so that choice is dropped.
    press(foodList(), 2);
    EXPECT_EQ(foods->ListIndex(), 0);
    EXPECT_EQ(HighlightedRow(*foodList()), 0);
    EXPECT_FALSE(foodList()->isEnabled());
    // Nothing is logged: the replaced GotFocus handler logs nothing, and the dropped choice raises
    // no Click.
    EXPECT_EQ(form->log, Log{});
}

// The replacement handler rebuilds the entries, so the test checks that the popup shows the list
// as the handler left it.
TEST_F(ListViewsTest, ADropDownListOpensAfterItsDropDownHandlerAndChoosesWithoutChange) {
    kind->onDropDown = [this] {
        form->log.push_back("cboKind.DropDown");
        // The handler fills the list just before it shows.
        kind->Clear();
        for (const char* k : {"Grains", "Spices", "Dairy"}) kind->AddItem(k);
    };
    showWithFocusIn(*form->shelf);
    QComboBox* box = combo("cboKind");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isEditable());
    // A click on a combo that is not editable opens its popup; qWaitFor allows for the popup
    // showing only after pending events are processed.
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->view()->isVisible(); }, 1000));
    EXPECT_EQ(entriesOf(box), (QStringList{"Grains", "Spices", "Dairy"}));
    // Down moves from Grains to Spices and Return chooses it; a drop-down list has no text line,
    // so the log shows a Click and no Change.
    QTest::keyClick(box->view(), Qt::Key_Down);
    QTest::keyClick(box->view(), Qt::Key_Return);
    EXPECT_EQ(form->log, (Log{"cboKind.DropDown", "cboKind.Click Spices"}));
    EXPECT_EQ(kind->ListIndex(), 1);
    EXPECT_EQ(box->currentText(), "Spices");
    EXPECT_EQ(runtime.focusedControl(), kind);

    // The arrows choose in a closed list too, each a Click.
    form->log.clear();
    // The closed box is on Spices, so Down chooses Dairy.
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(form->log, Log{"cboKind.Click Dairy"});

    // A handler that disables the box keeps its list shut.
    kind->onDropDown = [this] { kind->setEnabled(false); };
    // showPopup runs the DropDown handler first; because the handler disabled the box, the popup
    // is never shown.
    box->showPopup();
    EXPECT_FALSE(box->view()->isVisible());
}

TEST_F(ListViewsTest, EscapeInAnOpenListClosesItWithoutPressingCancel) {
    showWithFocusIn(*kind);
    QComboBox* box = combo("cboKind");
    // Opening the popup logs DropDown, which is the only entry expected after Esc closes it again.
    box->showPopup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->view()->isVisible(); }, 1000));
    QTest::keyClick(box->view(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !box->view()->isVisible(); }, 1000));
    EXPECT_EQ(form->log, Log{"cboKind.DropDown"});
    // Closed, the box hands Esc to the form like any control.
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(form->log, (Log{"cboKind.DropDown", "cmdCancel.Click"}));
}

TEST_F(ListViewsTest, TypingInADropDownComboChangesItsTextLetterByLetter) {
    // Six letters is the limit, so "Pinches" stops at "Pinche". Each accepted letter raises one
    // Change; the seventh raises none.
    unit->setMaxLength(6);
    showWithFocusIn(*unit);
    QComboBox* box = combo("cboUnit");
    ASSERT_TRUE(box->isEditable());
    QTest::keyClicks(box, "Pinches");
    EXPECT_EQ(unit->Text(), "Pinche");
    EXPECT_EQ(form->log, (Log{"cboUnit.Change P", "cboUnit.Change Pi", "cboUnit.Change Pin", "cboUnit.Change Pinc",
                              "cboUnit.Change Pinch", "cboUnit.Change Pinche"}));

    // Choosing an entry shows its text; typing in the middle of it keeps the cursor there.
    form->log.clear();
    box->showPopup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->view()->isVisible(); }, 1000));
    // Row 1 is ounce. Return chooses it, which logs Change for the new text before Click.
    box->view()->setCurrentIndex(box->model()->index(1, 0));
    QTest::keyClick(box->view(), Qt::Key_Return);
    EXPECT_EQ(form->log, (Log{"cboUnit.DropDown", "cboUnit.Change ounce", "cboUnit.Click ounce"}));
    EXPECT_EQ(box->lineEdit()->text(), "ounce");
    // Position 2 sits between "ou" and "nce", so X goes in there and the cursor ends at 3.
    // "ouXnce" is exactly six letters, which is the limit.
    box->lineEdit()->setCursorPosition(2);
    QTest::keyClicks(box, "X");
    EXPECT_EQ(unit->Text(), "ouXnce");
    EXPECT_EQ(unit->ListIndex(), -1) << "typed away from the entry";
    EXPECT_EQ(box->lineEdit()->cursorPosition(), 3);
    EXPECT_EQ(box->lineEdit()->text(), "ouXnce");

    // The limit holds back typing only: a longer text the program puts there shows whole.
    unit->setText("tablespoons");
    EXPECT_EQ(box->lineEdit()->text(), "tablespoons");
    // end(false) moves the cursor to the end without selecting, so the typed "s" would be
    // appended, but the text is already over the limit.
    box->lineEdit()->end(false);
    QTest::keyClicks(box, "s");
    EXPECT_EQ(unit->Text(), "tablespoons");
    EXPECT_EQ(box->lineEdit()->text(), "tablespoons");
}

// A locked drop-down combo reads as it is and takes nothing: its text line
// is read-only, its list stays shut, and the arrows choose nothing.
TEST_F(ListViewsTest, ALockedComboShowsItsTextAndTakesNoTypingNoChoiceAndNoList) {
    // The text is set before locking, so the lock has to keep "cup" as it is rather than block
    // setting it.
    unit->setText("cup");
    unit->setLocked(true);
    showWithFocusIn(*unit);
    QComboBox* box = combo("cboUnit");
    ASSERT_TRUE(box->isEditable());
    EXPECT_TRUE(box->lineEdit()->isReadOnly());
    form->log.clear();
    QTest::keyClicks(box, "s");
    QTest::keyClick(box, Qt::Key_Down);
    // The click lands near the right edge, where the drop-down arrow is drawn.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() - 4, box->height() / 2));
    // Gives a popup the chance to open before its visibility is checked.
    QApplication::processEvents();
    EXPECT_FALSE(box->view()->isVisible());
    EXPECT_EQ(unit->Text(), "cup");
    // The text "cup" was set, not chosen, so no entry is chosen even though the text matches one.
    EXPECT_EQ(unit->ListIndex(), -1);
    EXPECT_EQ(box->lineEdit()->text(), "cup");
    EXPECT_EQ(form->log, Log{});

    // Unlocking makes the line writable again, so the same typing that was refused now appends.
    unit->setLocked(false);
    EXPECT_FALSE(box->lineEdit()->isReadOnly());
    box->lineEdit()->end(false);
    QTest::keyClicks(box, "s");
    EXPECT_EQ(unit->Text(), "cups");
}

TEST_F(ListViewsTest, TheFormsKeysWorkInEveryKindOfBox) {
    std::vector<int> keysSeen;
    // With key preview on, the form's onKeyDown sees each key before the focused box does; only
    // the three keys under test are recorded.
    form->setKeyPreview(true);
    form->onKeyDown = [&](int& key, int) {
        if (key == ui::keys::F1 || key == ui::keys::Return || key == ui::keys::Escape) keysSeen.push_back(key);
    };
    showWithFocusIn(*unit);
    for (ui::Control* box : {static_cast<ui::Control*>(unit), static_cast<ui::Control*>(kind),
                             static_cast<ui::Control*>(amount), static_cast<ui::Control*>(foods)}) {
        box->SetFocus();
        // This is the Qt widget that really holds the focus, which for an editable combo may be
        // its inner line; keys are sent there as a user's would be.
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr) << box->name();
        form->log.clear();
        keysSeen.clear();
        QTest::keyClick(focused, Qt::Key_F1);
        QTest::keyClick(focused, Qt::Key_Return);
        QTest::keyClick(focused, Qt::Key_Escape);
        EXPECT_EQ(keysSeen, (std::vector<int>{ui::keys::F1, ui::keys::Return, ui::keys::Escape})) << box->name();
        // Enter presses the default OK button and Esc the Cancel button, whatever kind of box has
        // the focus.
        EXPECT_EQ(form->log, (Log{"cmdOK.Click", "cmdCancel.Click"}))
            << box->name() << ": Enter and Esc press the buttons";
    }
    // Without a default button, Enter in a drop-down combo still chooses nothing.
    form->ok->setDefault(false);
    unit->SetFocus();
    // The text is set before the log is cleared, so the Change it raises is not compared.
    unit->setText("pound");
    form->log.clear();
    // "pound" matches an entry, yet Enter must not choose it; the log stays empty and ListIndex
    // stays -1.
    QTest::keyClick(combo("cboUnit"), Qt::Key_Return);
    EXPECT_EQ(unit->ListIndex(), -1);
    EXPECT_EQ(form->log, Log{});
}

TEST_F(ListViewsTest, ASimpleComboShowsItsListOpenUnderItsTextLine) {
    showWithFocusIn(*form->shelf);
    QWidget* box = widget("cboAmount");
    ASSERT_NE(box, nullptr);
    // The simple combo is a text line with an always-open list under it, both found as children of
    // the box.
    auto* line = box->findChild<QLineEdit*>();
    auto* list = box->findChild<QListWidget*>();
    ASSERT_NE(line, nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->count(), 3);
    // The line ends at or above the list's top, so the two never overlap.
    EXPECT_LE(line->geometry().bottom(), list->geometry().top());

    press(list, 1);
    // Lets the first press finish before the second one on the same row, which must log another
    // Click but no Change, since the text is unchanged.
    QApplication::processEvents();
    press(list, 1);  // the chosen entry again: a choice all the same
    EXPECT_EQ(amount->ListIndex(), 1);
    EXPECT_EQ(line->text(), "1/2");
    EXPECT_TRUE(line->hasFocus()) << "the focus stays in the text line";
    EXPECT_EQ(runtime.focusedControl(), amount);
    // From row 1, Down goes to "1" (row 2), the second Down finds no row below and logs nothing,
    // and Up returns to "1/2"; each move logs Change, then Click.
    QTest::keyClick(line, Qt::Key_Down);
    QTest::keyClick(line, Qt::Key_Down);  // already the last
    QTest::keyClick(line, Qt::Key_Up);
    EXPECT_EQ(form->log,
              (Log{"cboAmount.Change 1/2", "cboAmount.Click 1/2", "cboAmount.Click 1/2", "cboAmount.Change 1",
                   "cboAmount.Click 1", "cboAmount.Change 1/2", "cboAmount.Click 1/2"}));
    EXPECT_EQ(HighlightedRow(*list), 1);

    form->log.clear();
    // After a choice the cursor is at the end, so " c" is appended. Typing leaves no chosen entry
    // and no highlight.
    QTest::keyClicks(line, " c");
    EXPECT_EQ(amount->Text(), "1/2 c");
    EXPECT_EQ(amount->ListIndex(), -1);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_EQ(form->log, (Log{"cboAmount.Change 1/2 ", "cboAmount.Change 1/2 c"}));

    // A screen reader's text reaches the model as typing does; the program's does not come back.
    form->log.clear();
    QAccessible::queryAccessibleInterface(line)->setText(QAccessible::Value, "3/4");
    EXPECT_EQ(amount->Text(), "3/4");
    // The program's setText raises Change once itself; the line then showing "1" adds no second
    // Change.
    amount->setText("1");
    EXPECT_EQ(line->text(), "1");
    EXPECT_EQ(form->log, (Log{"cboAmount.Change 3/4", "cboAmount.Change 1"}));
}

// Collapsed lower than its text line and one whole entry, a simple combo is
// its text line alone, at the box's height: no sliver of the list shows a
// strip of another entry under the one chosen, nor cuts the line short.
TEST_F(ListViewsTest, ASimpleComboTooLowForAWholeEntryIsItsTextLineAlone) {
    showWithFocusIn(*form->shelf);
    QWidget* box = widget("cboAmount");
    auto* line = box->findChild<QLineEdit*>();
    auto* list = box->findChild<QListWidget*>();
    ASSERT_TRUE(line && list);
    // After this the line holds "1/2" and the list's row 1 is chosen.
    amount->userChose(1);
    const int lineHeight = line->sizeHint().height();

    // For example, a 20-pixel line and 16-pixel rows give a height of 28 pixels, lower than the
    // line plus one whole row, so the list must hide.
    amount->setHeight(ToTwips(lineHeight + list->sizeHintForRow(0) / 2));
    QApplication::processEvents();
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(line->geometry(), box->rect()) << "the text line fills the box";
    EXPECT_EQ(line->text(), "1/2");

    amount->setHeight(1500);
    QApplication::processEvents();
    EXPECT_TRUE(list->isVisible()) << "opened again, the list shows";
    // Reopened, the line returns to its hinted height and the list starts right under it with the
    // chosen row still highlighted.
    EXPECT_EQ(line->height(), lineHeight);
    EXPECT_EQ(list->geometry().top(), lineHeight);
    EXPECT_EQ(HighlightedRow(*list), 1);
}

TEST_F(ListViewsTest, TabGoesThroughTheBoxesInTheirTabOrder) {
    const std::vector<ui::Control*> order{form->shelf, amount, foods, unit, kind, form->ok};
    // Every control first gets 50, so the six in order, numbered 0 to 5, come before all the
    // others.
    for (const auto& control : form->controls()) control->setTabIndex(50);
    for (std::size_t i = 0; i < order.size(); ++i) order[i]->setTabIndex(static_cast<int>(i));
    showWithFocusIn(*form->shelf);
    for (std::size_t i = 1; i < order.size(); ++i) {
        // Tab goes to whichever Qt widget holds the focus; focusedControl maps it back to a
        // control of the form.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(runtime.focusedControl(), order[i]) << i;
    }
    EXPECT_EQ(QApplication::focusWidget(), widget("cmdOK"));
}

// An entry padded with blanks to character 52, then a record number, as a
// recipe index keeps its names.
std::string IndexEntry(const std::string& name, int record) {
    // For example, "Apple Crisp" (11 characters) gets 41 blanks and then "7", making 53
    // characters.
    return name + std::string(52 - name.size(), ' ') + std::to_string(record);
}

TEST_F(ListViewsTest, EntriesShowAndReadOnlyTheirShownPartWhileTheModelKeepsThemWhole) {
    const std::string longName = "Grandmother's Famous Apple Cinnamon Crisp";  // 41 characters
    auto& names = form->add<ui::ComboBox>("cboNames");
    names.setStyle(ui::ComboStyle::SimpleCombo);
    // The boxes show only the first 52 characters, here the name without its blanks, while Text()
    // returns the whole entry with its record number.
    names.setShownLength(52);
    names.Move(240, 2280, 1500, 1200);  // narrower than the longest name
    auto& picks = form->add<ui::ComboBox>("cboPicks");
    picks.setStyle(ui::ComboStyle::DropDownList);
    picks.setShownLength(52);
    picks.Move(2160, 1560, 1500, 330);
    foods->setShownLength(52);
    // The three foods go, so row 0 is the one index entry added below.
    foods->Clear();
    for (ui::ComboBox* box : {&names, &picks}) {
        box->AddItem(IndexEntry("Apple Crisp", 7));
        box->AddItem(IndexEntry(longName, 12));
    }
    foods->AddItem(IndexEntry("Apple Crisp", 7));
    showWithFocusIn(*foods);

    auto* line = widget("cboNames")->findChild<QLineEdit*>();
    auto* list = widget("cboNames")->findChild<QListWidget*>();
    EXPECT_EQ(list->item(0)->text(), "Apple Crisp");
    EXPECT_EQ(foodList()->item(0)->text(), "Apple Crisp");
    EXPECT_EQ(entriesOf(combo("cboPicks")), (QStringList{"Apple Crisp", QString::fromStdString(longName)}));
    // What a screen reader reads of an entry is what shows.
    QAccessibleInterface* entries = QAccessible::queryAccessibleInterface(foodList());
    ASSERT_NE(entries, nullptr);
    ASSERT_GE(entries->childCount(), 1);
    // A screen reader gets the shown name, not the padding and record number.
    EXPECT_EQ(entries->child(0)->text(QAccessible::Name), "Apple Crisp");

    press(foodList(), 0);
    EXPECT_EQ(foods->Text(), IndexEntry("Apple Crisp", 7)) << "the program reads the record number";
    names.setText(IndexEntry(longName, 12));
    EXPECT_EQ(line->text(), QString::fromStdString(longName));
    // The cursor at 0 keeps the start of the long name in view in the narrow box.
    EXPECT_EQ(line->cursorPosition(), 0) << "the line reads from its first character";
    EXPECT_EQ(names.Text(), IndexEntry(longName, 12));
    picks.setListIndex(1);
    EXPECT_EQ(combo("cboPicks")->currentText(), QString::fromStdString(longName));
    EXPECT_EQ(picks.Text(), IndexEntry(longName, 12));
}

TEST_F(ListViewsTest, SortedEntriesShowInTheModelsOrder) {
    auto& sorted = form->add<ui::ComboBox>("cboSorted");
    // The expected order puts "Basil" between "anise" and "cumin", so the sort ignores letter
    // case.
    sorted.setSorted(true);
    sorted.Move(2160, 1560, 1500, 330);
    // The form is shown first, so the entries are added to a box already on screen.
    form->Show();
    for (const char* spice : {"thyme", "Basil", "cumin", "anise"}) sorted.AddItem(spice);
    EXPECT_EQ(entriesOf(combo("cboSorted")), (QStringList{"anise", "Basil", "cumin", "thyme"}));
    // The choice is cumin, at index 2; removing anise moves it to index 1, and the Qt box must
    // follow.
    sorted.setListIndex(2);
    sorted.RemoveItem(0);
    EXPECT_EQ(entriesOf(combo("cboSorted")), (QStringList{"Basil", "cumin", "thyme"}));
    EXPECT_EQ(combo("cboSorted")->currentIndex(), 1);
    EXPECT_EQ(combo("cboSorted")->currentText(), "cumin");
}

}  // namespace
}  // namespace platform::qt::testing
