/*
 * Gives the editable line of a drop-down box its own accessibility interface. DescribeTextLineOf
 * wraps the line in DropDownTextLine, which answers text, selection, caret and character-position
 * queries straight from the QLineEdit. Every edit a screen reader makes, whether delete, insert or
 * a new value, goes through replaceText, which selects the range and inserts into it. The box is
 * held by a QPointer, so asking for the name after the box is gone gives an empty string rather
 * than reading a dead widget.
 */
#include "platform/qt/views/drop_down_text_line.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPointer>
#include <algorithm>

#include "platform/qt/views/one_focus.h"

namespace platform::qt {

namespace {

// Read and edited as Qt reads and edits a line of text, except that what a
// screen reader writes into it reaches the box as typing does (Qt would set
// the line's text behind the box's back).
class DropDownTextLine final : public QAccessibleWidget,
                               public QAccessibleTextInterface,
                               public QAccessibleEditableTextInterface {
public:
    DropDownTextLine(QComboBox* box, QLineEdit* line) : QAccessibleWidget(line, QAccessible::EditableText), box_(box) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return line()->text();
        const QString own = QAccessibleWidget::text(t);
        // The box's name stands in only for the Name, only when the line has none of its own, and
        // only while the box still exists.
        if (t != QAccessible::Name || !own.isEmpty() || !box_) return own;
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(box_.data());
        return box ? box->text(QAccessible::Name) : QString();
    }
    QAccessible::State state() const override {
        QAccessible::State s = WithOwnFocusOnly(QAccessibleWidget::state(), *line());
        // Editable is always the opposite of read-only, so the two flags never disagree with the
        // line.
        s.readOnly = line()->isReadOnly();
        s.editable = !s.readOnly;
        s.selectableText = true;
        return s;
    }
    // Without this a screen reader would not find the text and editing interfaces; every other
    // kind is left to the base.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // --- QAccessibleTextInterface
    QString text(int start, int end) const override {
        const QString all = line()->text();
        start = std::clamp(start, 0, static_cast<int>(all.size()));
        // A negative end means up to the end. For "abc", text(1, -1) gives start 1, end 3 and so
        // "bc"; text(5, 2) gives start 3, end 3 and so an empty string.
        end = std::clamp(end < 0 ? static_cast<int>(all.size()) : end, start, static_cast<int>(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(line()->text().size()); }
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        // The line has at most one selection, so any index but 0 reports the empty range 0 to 0.
        if (index != 0 || !line()->hasSelectedText()) return;
        *start = line()->selectionStart();
        *end = line()->selectionEnd();
    }
    int selectionCount() const override { return line()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) line()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        // QLineEdit takes a start and a length, hence end - start.
        if (index == 0) line()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return line()->cursorPosition(); }
    void setCursorPosition(int position) override { line()->setCursorPosition(position); }
    // From where the caret shows, by the widths of the characters between.
    QRect characterRect(int offset) const override {
        const QString all = line()->text();
        // An offset outside the text gets an empty rectangle.
        if (offset < 0 || offset >= all.size()) return {};
        const QFontMetrics metrics(line()->font());
        const QRect caret = line()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // Works from the caret because the line may be scrolled. With the caret after 3 characters
        // and offset 1, x moves left from the caret by the width of characters 1 and 2.
        const int x = caret.x() + metrics.horizontalAdvance(all.left(offset)) -
                      metrics.horizontalAdvance(all.left(line()->cursorPosition()));
        const QRect at(x, caret.y(), metrics.horizontalAdvance(all.at(offset)), caret.height());
        // Screen coordinates, as the interface expects.
        return {line()->mapToGlobal(at.topLeft()), at.size()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        return line()->cursorPositionAt(line()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int end) override {
        // Moving the caret to the end and then to the start scrolls the line so the start shows,
        // and leaves the caret there.
        line()->setCursorPosition(end);
        line()->setCursorPosition(start);
    }
    // No attributes: one run that covers the whole text.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // --- QAccessibleEditableTextInterface
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        // A read-only line refuses the edit silently.
        if (line()->isReadOnly()) return;
        const int count = characterCount();
        start = std::clamp(start, 0, count);
        end = std::clamp(end, start, count);
        // With the range selected, insert replaces it.
        line()->setSelection(start, end - start);
        // As typed: the box takes it, up to its length limit.
        line()->insert(text);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        // A new Value replaces the whole text, through the same path as typing.
        if (t == QAccessible::Value) replaceText(0, characterCount(), text);
        else QAccessibleWidget::setText(t, text);
    }

private:
    QLineEdit* line() const { return static_cast<QLineEdit*>(widget()); }

    QPointer<QComboBox> box_;
};

}  // namespace

QAccessibleInterface* DescribeTextLineOf(QComboBox& box, QLineEdit& line) { return new DropDownTextLine(&box, &line); }

}  // namespace platform::qt
