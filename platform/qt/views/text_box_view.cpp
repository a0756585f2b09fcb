// A text box: a one-line edit, or a plain text editor for a MultiLine box.
// Whatever changes the text on the screen (typing, a paste, a cut, an undo,
// a drop, a screen reader setting it) goes to the model, through the same
// length limit; the model's own text shows whole, without coming back as the
// user's, and text the widget already shows is left alone, cursor and all.
// A click or double click in the box is the model's Click or DblClick. A
// box of values shows a text too long for it in a smaller font while it is
// not being edited, so that no value shows cut.
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTextCursor>
#include <algorithm>
#include <utility>

#include "platform/qt/qt_style.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/views/control_view.h"
#include "platform/runtime.h"
#include "platform/ui/text_box.h"

namespace platform::qt {

namespace {

// The widget is chosen once: MultiLine is a design setting.
QWidget& NewEditor(const ui::TextBox& box, QWidget& parent) {
    if (!box.MultiLine()) return *new QLineEdit(&parent);
    auto* editor = new QPlainTextEdit(&parent);
    // Tab moves on to the next control, as in every other box.
    editor->setTabChangesFocus(true);
    return *editor;
}

// The model keeps line breaks as CR LF.
std::string ModelTextOf(const QString& shown, bool multiLine) {
    std::string text = FromQt(shown);
    if (!multiLine) return text;
    std::string withReturns;
    for (const char c : text) {
        if (c == '\n') withReturns += '\r';
        withReturns += c;
    }
    return withReturns;
}

// Where an edit put text in: the part of the new text between what it
// shares with the old at the start and at the end.
std::pair<qsizetype, qsizetype> InsertedPart(const QString& before, const QString& after) {
    qsizetype start = 0;
    while (start < before.size() && start < after.size() && before[start] == after[start]) ++start;
    qsizetype end = after.size();
    for (qsizetype old = before.size(); end > start && old > start && before[old - 1] == after[end - 1]; --old) --end;
    return {start, end};
}

class TextBoxView final : public ControlView {
public:
    TextBoxView(Runtime& runtime, ui::TextBox& box, QWidget& parent)
        : ControlView(runtime, box, NewEditor(box, parent)), box_(box) {
        widget().setFocusPolicy(Qt::StrongFocus);
        // Not only the edits the widget counts as typed: a screen reader sets the text outright.
        if (QLineEdit* line = lineEdit()) {
            connect(line, &QLineEdit::textChanged, this, [this] { userEdited(); });
        } else {
            QPlainTextEdit* lines = textEdit();
            watchMouseOf(*lines->viewport());
            connect(lines, &QPlainTextEdit::textChanged, this, [this] { userEdited(); });
        }
    }

    bool clicksOnRelease() const override { return true; }
    bool usesMouseItself() const override { return true; }

private:
    QLineEdit* lineEdit() const { return qobject_cast<QLineEdit*>(&widget()); }
    QPlainTextEdit* textEdit() const { return qobject_cast<QPlainTextEdit*>(&widget()); }

    QString shownText() const {
        if (QLineEdit* line = lineEdit()) return line->text();
        return textEdit()->toPlainText();
    }

    void applyText() override {
        const QString text = ToQt(box_.Text());
        if (text == shownText()) return;
        const QScopedValueRollback<bool> showing(showing_, true);
        if (QLineEdit* line = lineEdit()) {
            // The limit holds back typing only: the program's text shows
            // whole, from its start, as a plain text editor shows it too.
            line->setMaxLength(std::max<int>(typedLimit(), static_cast<int>(text.size())));
            line->setText(text);
            line->home(false);
            fitFont();
        } else {
            textEdit()->setPlainText(text);
        }
    }

    void applyFont() override {
        ControlView::applyFont();
        fitFont();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched == &widget() && (type == QEvent::FocusIn || type == QEvent::FocusOut || type == QEvent::Resize))
            fitFont();
        return ControlView::eventFilter(watched, event);
    }

    // A value box not being edited shows its whole text, in a smaller font
    // where the box is too narrow for it; being edited, the box's own font
    // and the usual scrolling.
    void fitFont() {
        QLineEdit* line = lineEdit();
        if (!line || !box_.WholeValue()) return;
        const QFont own = ToQFont(box_.font());
        const int frame = line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, line);
        // Inside the frame and the margins the line keeps on either side of its text.
        const int room = line->contentsRect().width() - 2 * frame - 2 * LineTextMargin;
        const QFont shown = line->hasFocus() ? own : FontFitting(own, line->text(), room);
        if (shown != line->font()) line->setFont(shown);
    }
    static constexpr int LineTextMargin = 2;

    void applyStyle() override {
        fitFont();
        if (QLineEdit* line = lineEdit()) {
            line->setReadOnly(box_.Locked());
            fitLineLimit();
        } else {
            // A shorter limit leaves the text the box holds.
            textEdit()->setReadOnly(box_.Locked());
        }
    }

    // A line edit holds back typing past its own limit, pastes included.
    int typedLimit() const { return box_.MaxLength() > 0 ? box_.MaxLength() : 32767; }

    // The line edit's limit is the box's, or the length of a longer text the
    // program put there, so that nothing of that is cut: typing may not make
    // it longer still, and it comes down as the user shortens the text.
    void fitLineLimit() {
        QLineEdit& line = *lineEdit();
        const int wanted = std::max<int>(typedLimit(), static_cast<int>(line.text().size()));
        if (line.maxLength() == wanted) return;
        // Qt sets the text again for a new limit, which would put the caret at the end.
        const int at = line.cursorPosition();
        const int selectedFrom = line.selectionStart();
        const int selected = static_cast<int>(line.selectedText().size());
        const QScopedValueRollback<bool> showing(showing_, true);
        line.setMaxLength(wanted);
        if (selectedFrom < 0) {
            line.setCursorPosition(at);
        } else if (at == selectedFrom) {
            line.setSelection(selectedFrom + selected, -selected);
        } else {
            line.setSelection(selectedFrom, selected);
        }
    }

    // Shows the model's selection; a multi-line box counts a line break as
    // the model does, two characters.
    void applySelection() override {
        if (QLineEdit* line = lineEdit()) {
            line->setSelection(box_.SelStart(), box_.SelLength());
            if (box_.SelLength() == 0) line->setCursorPosition(box_.SelStart());
            return;
        }
        const std::string& text = box_.Text();
        auto shownPosition = [&](int at) {
            const auto end = text.begin() + std::min<std::ptrdiff_t>(at, static_cast<std::ptrdiff_t>(text.size()));
            return at - static_cast<int>(std::count(text.begin(), end, '\r'));
        };
        QTextCursor cursor(textEdit()->document());
        cursor.setPosition(shownPosition(box_.SelStart()));
        cursor.setPosition(shownPosition(box_.SelStart() + box_.SelLength()), QTextCursor::KeepAnchor);
        textEdit()->setTextCursor(cursor);
    }

    void applyColors() override { ApplyEntryColors(widget(), box_.BackColor(), box_.ForeColor()); }

    // A plain text editor has no length limit of its own. What an edit put
    // in past MaxLength (a line break counting two, as the model keeps it) is
    // taken off the end of what went in, within the same undo step; text the
    // box held already stays, however long the program made it.
    void keepLinesWithinMaxLength() {
        if (box_.MaxLength() <= 0) return;
        const QString after = shownText();
        const auto modelLength = [](const QString& text) { return static_cast<int>(ModelTextOf(text, true).size()); };
        int excess = modelLength(after) - std::max(box_.MaxLength(), static_cast<int>(box_.Text().size()));
        if (excess <= 0) return;
        const auto [start, end] = InsertedPart(ToQt(box_.Text()), after);
        qsizetype cut = end;
        while (cut > start && excess > 0) {
            --cut;
            if (cut > start && after[cut].isLowSurrogate() && after[cut - 1].isHighSurrogate()) --cut;
            excess -= after[cut] == QChar('\n') ? 2 : 1;
        }
        const QScopedValueRollback<bool> showing(showing_, true);
        QTextCursor cursor(textEdit()->document());
        cursor.joinPreviousEditBlock();
        cursor.setPosition(static_cast<int>(cut));
        cursor.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        cursor.endEditBlock();
    }

    int caret() const {
        if (QLineEdit* line = lineEdit()) return line->cursorPosition();
        return textEdit()->textCursor().position();
    }

    void setCaret(int at) {
        if (QLineEdit* line = lineEdit()) {
            line->setCursorPosition(at);
            return;
        }
        QTextCursor cursor(textEdit()->document());
        cursor.setPosition(at);
        textEdit()->setTextCursor(cursor);
    }

    void userEdited() {
        if (showing_ || !runtime()) return;
        if (textEdit()) keepLinesWithinMaxLength();
        else fitLineLimit();
        const QString typed = shownText();
        const int typedCaret = caret();
        // The model may refuse the text or keep another (a character it cannot hold).
        report([this] { box_.userEdited(ModelTextOf(shownText(), box_.MultiLine())); },
               [this, typed, typedCaret] { showKeptText(typed, typedCaret); });
    }

    // The text the model kept, with the caret where the typing or pasting
    // ended: what followed the caret still follows it, when the model kept that.
    void showKeptText(const QString& typed, int typedCaret) {
        const QString kept = ToQt(box_.Text());
        if (kept == typed) return;
        // The model's change may have shown it already, the caret at an end.
        applyText();
        const QString after = typed.mid(typedCaret);
        const qsizetype at =
            kept.endsWith(after) ? kept.size() - after.size() : std::min<qsizetype>(typedCaret, kept.size());
        setCaret(static_cast<int>(at));
    }

    ui::TextBox& box_;
    bool showing_ = false;
};

}  // namespace

std::unique_ptr<ControlView> MakeTextBoxView(Runtime& runtime, ui::Control& control, QWidget& parent) {
    return std::make_unique<TextBoxView>(runtime, static_cast<ui::TextBox&>(control), parent);
}

}  // namespace platform::qt
