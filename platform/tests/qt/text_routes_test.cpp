// Every way text reaches a box ends the same in the model and on the
// screen: set by the program, typed, pasted by key or from the context
// menu, set or inserted through the accessibility interface, or dropped.
// Only what the user puts in is held to the box's length limit.
#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include <memory>

#include "platform/qt/qt_text.h"
#include "sample_window.h"

namespace platform::qt::testing {
namespace {

// What the user's side of the box is: the editor, or a multi-line box's
// area where the mouse and drops land.
QWidget* InputAreaOf(QWidget* editor) {
    // A QPlainTextEdit is a scroll area, so its viewport, not the editor, is the widget that
    // receives mouse and drop events; any other editor here is a QLineEdit and takes them itself.
    if (auto* lines = qobject_cast<QPlainTextEdit*>(editor)) return lines->viewport();
    return editor;
}

// Reads the widget, not the model, so the test can compare the two. Any editor that is not a
// QPlainTextEdit must be a QLineEdit, since the static_cast does not check.
QString ShownIn(QWidget* editor) {
    if (auto* lines = qobject_cast<QPlainTextEdit*>(editor)) return lines->toPlainText();
    return static_cast<QLineEdit*>(editor)->text();
}

using Route = std::function<void(ui::TextBox&, QWidget& editor, const QString& text)>;

// The program keeps a line break as CR LF.
void SetByProgram(ui::TextBox& box, QWidget&, const QString& text) {
    // The copy is needed because replace works in place and text is const. In a multi-line box,
    // "Boil.\nAdd the salt." reaches the model as "Boil.\r\nAdd the salt.", twenty characters, all
    // of which the case expects kept despite the limit of ten.
    box.setText(FromQt(box.MultiLine() ? QString(text).replace('\n', "\r\n") : text));
}

// One key event per character goes to the focused editor, so the limit stops typing at the tenth:
// "Boil it all" keeps "Boil it al".
void Typed(ui::TextBox&, QWidget& editor, const QString& text) { QTest::keyClicks(&editor, text); }

void PastedByKey(ui::TextBox&, QWidget& editor, const QString& text) {
    // The clipboard must hold the text before Ctrl+V. In a multi-line box, "Boil.\nAdd salt."
    // keeps "Boil.\r\nAdd", because the line break counts as two of the ten characters.
    QApplication::clipboard()->setText(text);
    QTest::keyClick(&editor, Qt::Key_V, Qt::ControlModifier);
}

void PastedFromMenu(ui::TextBox&, QWidget& editor, const QString& text) {
    QApplication::clipboard()->setText(text);
    // createStandardContextMenu hands the new menu to the caller, so the unique_ptr deletes it
    // when the helper returns.
    std::unique_ptr<QMenu> menu;
    if (auto* lines = qobject_cast<QPlainTextEdit*>(&editor)) menu.reset(lines->createStandardContextMenu());
    else menu.reset(static_cast<QLineEdit&>(editor).createStandardContextMenu());
    QAction* paste = nullptr;
    // The action is found by its untranslated label; if several start with "&Paste", the last one
    // wins.
    for (QAction* action : menu->actions())
        if (action->text().startsWith(QStringLiteral("&Paste"))) paste = action;
    // These ASSERTs return from this helper only, but the recorded failure still fails the test.
    // Paste is enabled because the clipboard was filled above.
    ASSERT_NE(paste, nullptr);
    ASSERT_TRUE(paste->isEnabled());
    paste->trigger();
}

void SetAsAccessibleValue(ui::TextBox&, QWidget& editor, const QString& text) {
    // The single-line case gives "12/25/2004 noon", fifteen characters, and expects only the first
    // ten, "12/25/2004".
    QAccessible::queryAccessibleInterface(&editor)->setText(QAccessible::Value, text);
}

void InsertedAccessibly(ui::TextBox&, QWidget& editor, const QString& text) {
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&editor);
    ASSERT_NE(reader->editableTextInterface(), nullptr);
    // The box is empty when the route runs, so inserting at offset 0 puts the whole text in, as
    // setting it would.
    reader->editableTextInterface()->insertText(0, text);
}

// What a screen reader's "set the text" does through the editable text interface.
void ReplacedAccessibly(ui::TextBox&, QWidget& editor, const QString& text) {
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&editor);
    ASSERT_NE(reader->editableTextInterface(), nullptr);
    // Replacing from 0 up to the current character count covers all the text already there, which
    // is none here.
    reader->editableTextInterface()->replaceText(0, reader->textInterface()->characterCount(), text);
}

void Dropped(ui::TextBox&, QWidget& editor, const QString& text) {
    QWidget* area = InputAreaOf(&editor);
    QMimeData data;
    data.setText(text);
    // Enter, move and drop are sent in the order a real drag sends them, at one point near the
    // area's top left corner. The drag events take a QPoint and the drop takes a QPointF.
    const QPointF at(4, 4);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &enter);
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &drop);
}

// One row per route and box kind. The name becomes the test's name, so each name must be unique
// and a valid identifier.
struct TextCase {
    const char* name;
    bool multiLine;
    Route route;
    // What reaches an empty box limited to 10 characters.
    const char* given;
    // This is what the model's Text() must hold afterwards, what the widget must show, and what
    // the last Change must report.
    const char* kept;
};

// clang-format off
const TextCase kTextCases[] = {
    {"ProgramTextShowsWhole", false, SetByProgram, "1,234,567,890", "1,234,567,890"},
    {"TypingStopsAtTheLimit", false, Typed, "1234567890123", "1234567890"},
    {"PasteByKeyIsCut", false, PastedByKey, "1234567890123", "1234567890"},
    {"PasteFromMenuIsCut", false, PastedFromMenu, "1234567890123", "1234567890"},
    {"AccessibleValueIsCut", false, SetAsAccessibleValue, "12/25/2004 noon", "12/25/2004"},
    {"AccessibleInsertIsCut", false, InsertedAccessibly, "12/25/2004 noon", "12/25/2004"},
    {"AccessibleReplaceIsCut", false, ReplacedAccessibly, "12/25/2004 noon", "12/25/2004"},
    {"DropIsCut", false, Dropped, "1234567890123", "1234567890"},
    {"LinesProgramTextShowsWhole", true, SetByProgram, "Boil.\nAdd the salt.", "Boil.\r\nAdd the salt."},
    {"LinesTypingStopsAtTheLimit", true, Typed, "Boil it all", "Boil it al"},
    {"LinesPasteCountsALineBreakTwice", true, PastedByKey, "Boil.\nAdd salt.", "Boil.\r\nAdd"},
    {"LinesPasteFromMenuIsCut", true, PastedFromMenu, "Boil.\nAdd salt.", "Boil.\r\nAdd"},
    {"LinesAccessibleValueIsCut", true, SetAsAccessibleValue, "Boil.\nAdd salt.", "Boil.\r\nAdd"},
    {"LinesAccessibleInsertIsCut", true, InsertedAccessibly, "Boil.\nAdd salt.", "Boil.\r\nAdd"},
    {"LinesAccessibleReplaceIsCut", true, ReplacedAccessibly, "Boil.\nAdd salt.", "Boil.\r\nAdd"},
    {"LinesDropIsCut", true, Dropped, "Boil.\nAdd salt.", "Boil.\r\nAdd"},
};
// clang-format on

class TextRoutesTest : public QtFormTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextRoutesTest, EndsTheSameInTheModelAndOnScreen) {
    const TextCase& c = GetParam();
    auto& box = form->add<ui::TextBox>("txtEntry");
    box.setMultiLine(c.multiLine);
    box.setMaxLength(10);
    box.Move(3480, 2280, 2160, 600);
    std::vector<std::string> changes;
    // Records the model text at each Change, so the test can check what the last one saw.
    box.onChange = [&] { changes.push_back(box.Text()); };
    showWithFocusIn(box);
    QWidget* editor = widget("txtEntry");
    ASSERT_NE(editor, nullptr);

    c.route(box, *editor, QString::fromUtf8(c.given));
    // Lets queued events finish before the model and the widget are read.
    QApplication::processEvents();
    EXPECT_EQ(box.Text(), c.kept);
    EXPECT_EQ(ShownIn(editor), ToQt(box.Text())) << "what shows is what the program reads";
    // Guards back() below: at least one Change must have fired.
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), c.kept) << "the last Change saw the text kept";
}

INSTANTIATE_TEST_SUITE_P(EveryRoute, TextRoutesTest, ::testing::ValuesIn(kTextCases),
                         [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform::qt::testing
