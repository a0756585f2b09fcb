// A text box as the user types into it: what reaches the model, and what
// the model's own changes do to the box on the screen.
#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyleHints>
#include <QTest>

#include "real_input.h"
#include "sample_window.h"

namespace platform::qt::testing {
namespace {

using Log = std::vector<std::string>;

class TextBoxViewTest : public QtFormTest {
protected:
    QLineEdit* shelf() const { return widget<QLineEdit>("txtShelf"); }
};

TEST_F(TextBoxViewTest, TypingPastingCuttingAndUndoingEachRaiseOneChange) {
    form->shelf->setText("");
    showWithFocusIn(*form->shelf);
    QTest::keyClicks(shelf(), "Rye");
    EXPECT_EQ(form->shelf->Text(), "Rye");
    EXPECT_EQ(form->log, (Log{"txtShelf.Change R", "txtShelf.Change Ry", "txtShelf.Change Rye"}));

    form->log.clear();
    QApplication::clipboard()->setText(QString::fromUtf8(" & caf\u00e9"));
    QTest::keyClick(shelf(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->shelf->Text(), "Rye & caf\xE9") << "Windows-1252 in the model";
    QTest::keyClick(shelf(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(shelf(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(shelf(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(form->log, (Log{"txtShelf.Change Rye & caf\xE9", "txtShelf.Change Rye", "txtShelf.Change "}));
    EXPECT_EQ(QApplication::clipboard()->text(), "Rye");
}

TEST_F(TextBoxViewTest, TheModelsTextShowsWithoutComingBackAsAnEdit) {
    showWithFocusIn(*form->shelf);
    form->shelf->setText("Flour");
    EXPECT_EQ(shelf()->text(), "Flour");
    EXPECT_EQ(form->log, Log{"txtShelf.Change Flour"}) << "one Change, from the program's own change";

    // Typing in the middle: the text the box shows already is not set again,
    // so the cursor stays where the user types.
    shelf()->setCursorPosition(2);
    QTest::keyClicks(shelf(), "XY");
    EXPECT_EQ(form->shelf->Text(), "FlXYour");
    EXPECT_EQ(shelf()->cursorPosition(), 4);

    // A Change handler that rewrites the text wins over what was typed.
    form->shelf->onChange = [&] {
        if (form->shelf->Text().size() > 8) form->shelf->setText(form->shelf->Text().substr(0, 8));
    };
    shelf()->end(false);
    QTest::keyClicks(shelf(), "!?");
    EXPECT_EQ(shelf()->text(), "FlXYour!");
    EXPECT_EQ(form->shelf->Text(), "FlXYour!");
}

TEST_F(TextBoxViewTest, ALockedOrDisabledBoxRefusesEditsAndALimitCutsThemShort) {
    showWithFocusIn(*form->shelf);
    form->shelf->setLocked(true);
    EXPECT_TRUE(shelf()->isReadOnly());
    QTest::keyClicks(shelf(), "abc");
    QTest::keyClick(shelf(), Qt::Key_Backspace);
    EXPECT_EQ(shelf()->text(), "Top shelf");
    EXPECT_EQ(form->shelf->Text(), "Top shelf");
    EXPECT_TRUE(form->log.empty());

    form->shelf->setLocked(false);
    form->shelf->setEnabled(false);
    EXPECT_FALSE(shelf()->isEnabled());
    form->shelf->setEnabled(true);

    form->shelf->setText("");
    form->shelf->setMaxLength(4);
    form->shelf->SetFocus();
    form->log.clear();
    QTest::keyClicks(shelf(), "Barley");
    EXPECT_EQ(form->shelf->Text(), "Barl");
    EXPECT_EQ(form->log.size(), 4u) << "the refused letters raise nothing";
}

// A box only shown (a recipe's name in a dialog) reads from its first
// letter when the program gives it a text longer than the box; so does a
// box the user types into, its caret before the first letter.
TEST_F(TextBoxViewTest, ALockedBoxShowsALongTextFromItsFirstLetter) {
    showWithFocusIn(*form->panel);
    const std::string longName = "Grandmother's Old Fashioned Buttermilk Pancakes with Blueberries and Cream";
    auto firstShown = [&] {
        shelf()->repaint();  // the box scrolls its text as it paints
        return shelf()->cursorPositionAt(QPoint(shelf()->contentsRect().left() + 4, shelf()->height() / 2));
    };
    form->shelf->setLocked(true);
    form->shelf->setText(longName);
    EXPECT_EQ(firstShown(), 0);
    form->shelf->setLocked(false);
    form->shelf->setText(longName + " for Sunday");
    EXPECT_EQ(firstShown(), 0);
    EXPECT_EQ(shelf()->cursorPosition(), 0);
}

// The program's text shows whole however long; the limit only holds back
// what the user adds, and a box holding more takes nothing more until the
// user brings it under the limit.
TEST_F(TextBoxViewTest, ALimitHoldsBackTypingNotTheProgramsText) {
    auto& notes = form->add<ui::TextBox>("txtNotes");
    notes.setMultiLine(true);
    notes.Move(3480, 2280, 2160, 600);
    for (ui::TextBox* box : {form->shelf, &notes}) box->setMaxLength(10);
    showWithFocusIn(*form->shelf);
    auto* editor = widget<QPlainTextEdit>("txtNotes");
    ASSERT_NE(editor, nullptr);

    form->shelf->setText("1,234,567,890");
    notes.setText("Boil.\r\nAdd salt.");
    EXPECT_EQ(shelf()->text(), "1,234,567,890");
    EXPECT_EQ(shelf()->cursorPosition(), 0) << "shown from its start in a narrow box";
    EXPECT_EQ(editor->toPlainText(), "Boil.\nAdd salt.");
    form->shelf->setMaxLength(8);
    EXPECT_EQ(shelf()->text(), "1,234,567,890") << "a new limit leaves the text too";

    shelf()->end(false);
    QTest::keyClicks(shelf(), "1");
    EXPECT_EQ(form->shelf->Text(), "1,234,567,890");
    shelf()->setCursorPosition(1);
    QTest::keyClick(shelf(), Qt::Key_Backspace);
    EXPECT_EQ(shelf()->cursorPosition(), 0) << "the caret stays where the user works";
    QTest::keyClicks(shelf(), "9");
    EXPECT_EQ(form->shelf->Text(), ",234,567,890") << "no longer than it was";
    for (int i = 0; i < 5; ++i) QTest::keyClick(shelf(), Qt::Key_Delete);
    QTest::keyClicks(shelf(), "12345");
    EXPECT_EQ(form->shelf->Text(), "1567,890") << "once under the limit, up to it";
    EXPECT_EQ(shelf()->text(), "1567,890");

    notes.SetFocus();
    editor->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor, "!");
    EXPECT_EQ(notes.Text(), "Boil.\r\nAdd salt.");
    for (int i = 0; i < 8; ++i) QTest::keyClick(editor, Qt::Key_Backspace);
    QApplication::clipboard()->setText("xyz");
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(notes.Text(), "Boil.\r\nAxy") << "a paste takes what room there is";
    EXPECT_EQ(editor->toPlainText(), "Boil.\nAxy");
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(notes.Text(), "Boil.\r\nA") << "one undo takes back the whole paste";
}

TEST_F(TextBoxViewTest, AMultiLineBoxKeepsItsLineBreaksAsReturnAndLineFeed) {
    auto& notes = form->add<ui::TextBox>("txtNotes");
    notes.setMultiLine(true);
    notes.setMaxLength(22);
    notes.Move(3480, 2280, 2160, 600);
    notes.setText("Line one\r\nLine two");
    std::vector<std::string> changes;
    notes.onChange = [&] { changes.push_back(notes.Text()); };
    showWithFocusIn(notes);
    auto* editor = widget<QPlainTextEdit>("txtNotes");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->toPlainText(), "Line one\nLine two");

    editor->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor, "!");
    QTest::keyClick(editor, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(editor, "3rd");
    EXPECT_EQ(notes.Text(), "Line one\r\nLine two!\r\n3") << "at most 22 characters, a line break counting two";
    EXPECT_EQ(changes.front(), "Line one\r\nLine two!");
    EXPECT_EQ(changes.size(), 3u) << "one Change per edit, none for the refused letter";

    // Tab leaves the box for the next control instead of typing a tab.
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_FALSE(editor->hasFocus());
    EXPECT_EQ(notes.Text().find('\t'), std::string::npos);
}

// A paste of characters a Windows-1252 record cannot hold: the model keeps
// other text than pasted, and typing goes on where the paste ended.
TEST_F(TextBoxViewTest, AfterAPasteTheModelFilteredTheCaretStaysWhereThePasteEnded) {
    // A box whose Change handler drops what it cannot keep, in several lines.
    auto& notes = form->add<ui::TextBox>("txtNotes");
    notes.setMultiLine(true);
    notes.Move(3480, 2280, 2160, 600);
    notes.setText("Line one\r\nLine two");
    notes.onChange = [&] {
        std::string kept = notes.Text();
        std::erase(kept, '?');
        notes.setText(kept);
    };
    form->shelf->setText("Rye bread");
    showWithFocusIn(*form->shelf);
    shelf()->setCursorPosition(3);
    QApplication::clipboard()->setText(QString::fromUtf8(" \u2153 \U0001F600 cup"));
    QTest::keyClick(shelf(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->shelf->Text(), "Rye ? ? cup bread");
    EXPECT_EQ(shelf()->text(), "Rye ? ? cup bread");
    QTest::keyClicks(shelf(), "s");
    EXPECT_EQ(form->shelf->Text(), "Rye ? ? cups bread");

    notes.SetFocus();
    auto* editor = widget<QPlainTextEdit>("txtNotes");
    ASSERT_NE(editor, nullptr);
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(9);  // the start of the second line
    editor->setTextCursor(cursor);
    QApplication::clipboard()->setText(QString::fromUtf8("\U0001F600Hot \u2153"));
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(notes.Text(), "Line one\r\nHot Line two");
    EXPECT_EQ(editor->textCursor().position(), 13);
    QTest::keyClicks(editor, "x");
    EXPECT_EQ(notes.Text(), "Line one\r\nHot xLine two");
}

// The program selects a word in a box (the spell check's highlight); a
// multi-line box's line breaks count two in the model and one on screen.
TEST_F(TextBoxViewTest, TheModelsSelectionShowsAndStaysWithinTheText) {
    auto& notes = form->add<ui::TextBox>("txtNotes");
    notes.setMultiLine(true);
    notes.Move(3480, 2280, 2160, 600);
    notes.setText("Boil.\r\nAdd teh salt.");
    form->shelf->setText("mix teh sauce");
    showWithFocusIn(*form->shelf);
    form->shelf->setSelStart(4);
    form->shelf->setSelLength(3);
    EXPECT_EQ(shelf()->selectedText(), "teh");

    form->shelf->setText("mix");
    EXPECT_EQ(form->shelf->SelStart(), 3) << "a shorter text pulls the selection back";
    EXPECT_EQ(form->shelf->SelLength(), 0);
    form->shelf->setSelStart(1);
    EXPECT_EQ(shelf()->selectedText(), "");
    EXPECT_EQ(shelf()->cursorPosition(), 1);

    notes.setSelStart(11);
    notes.setSelLength(3);
    EXPECT_EQ(widget<QPlainTextEdit>("txtNotes")->textCursor().selectedText(), "teh");
    notes.setSelLength(99);
    EXPECT_EQ(notes.SelLength(), 9) << "no further than the end";
}

// The user's double click selects the word under the pointer, as in any
// box of the desktop, besides raising the box's DblClick.
TEST_F(TextBoxViewTest, ADoubleClickSelectsTheWordUnderThePointer) {
    form->shelf->setText("mix salted butter");
    form->shelf->onDblClick = [&] { form->log.push_back("txtShelf.DblClick"); };
    showWithFocusIn(*form->shelf);
    QLineEdit* box = shelf();
    // Inside "salted": past the frame, the box's margin and "mix s".
    const QPoint inSalted(
        box->contentsRect().left() + box->textMargins().left() + 2 + box->fontMetrics().horizontalAdvance("mix sal"),
        box->height() / 2);
    DoubleClick(box, inSalted);
    EXPECT_EQ(box->selectedText(), "salted");
    EXPECT_NE(std::find(form->log.begin(), form->log.end(), "txtShelf.DblClick"), form->log.end());
}

TEST_F(TextBoxViewTest, ColoursAndFontFollowTheModel) {
    showWithFocusIn(*form->shelf);
    form->shelf->setBackColor(ui::Rgb(255, 255, 224));
    form->shelf->setForeColor(ui::Rgb(128, 0, 0));
    ui::Font font = form->shelf->font();
    font.size = 12;
    font.italic = true;
    form->shelf->setFont(font);
    EXPECT_EQ(shelf()->palette().color(QPalette::Base), QColor(255, 255, 224));
    EXPECT_EQ(shelf()->palette().color(QPalette::Active, QPalette::Text), QColor(128, 0, 0));
    EXPECT_TRUE(shelf()->font().italic());
    EXPECT_DOUBLE_EQ(shelf()->font().pointSizeF(), 12);
    EXPECT_EQ(runtime.focusedControl(), form->shelf);
}

// Whether the widget shows a caret: it looks otherwise once told it lost the focus.
bool DrawsCaret(QWidget& box) {
    const QImage shown = box.grab().toImage();
    QFocusEvent lost(QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(&box, &lost);
    return box.grab().toImage() != shown;
}

struct LeftAtOnce {
    const char* name;
    bool multiLine;
    bool message;  // a message comes up first, as a prompt that refuses the box
};

void PrintTo(const LeftAtOnce& left, std::ostream* out) { *out << left.name; }

class EachBoxLeftAtOnce : public TextBoxViewTest, public ::testing::WithParamInterface<LeftAtOnce> {};

// A box whose entry sends the focus on at once (a prompt, then a button)
// never had the keyboard: it draws no caret, only the button has the focus.
TEST_P(EachBoxLeftAtOnce, DrawsNoCaret) {
    // A steady caret: whether it shows is then no matter of when the grab falls.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    auto& box = form->add<ui::TextBox>("txtNotes");
    box.setMultiLine(GetParam().multiLine);
    box.setText("Mix and bake.");
    box.Move(240, 3300, 3000, 900);
    box.onGotFocus = [&] {
        if (GetParam().message)
            runtime.services().dialogs.MessageBox(
                {"Notes", "Please choose a command first.", MsgIcon::Information, MsgButtons::OK, 1});
        form->ok->SetFocus();
    };
    showWithFocusIn(*form->cancel);
    if (GetParam().message) WhenTheDialogOpens([](QWidget& message) { QTest::keyClick(&message, Qt::Key_Escape); });
    QWidget* shown = widget("txtNotes");
    ASSERT_NE(shown, nullptr);
    // The press enters the box; the user lets go while the message shows.
    QTest::mousePress(shown, Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
    // The message gone, the window is active again, as the desktop makes it.
    window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), widget("cmdOK"));
    EXPECT_FALSE(DrawsCaret(*shown));
}

INSTANTIATE_TEST_SUITE_P(Boxes, EachBoxLeftAtOnce,
                         ::testing::Values(LeftAtOnce{"OneLine", false, false}, LeftAtOnce{"MultiLine", true, false},
                                           LeftAtOnce{"OneLineAfterAMessage", false, true},
                                           LeftAtOnce{"MultiLineAfterAMessage", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform::qt::testing
