/*
 * Lets a screen reader read a TopicBrowser as a read-only document. A factory, installed once,
 * makes a TopicDocument for each browser; it exposes the text, caret and selection through the
 * text interface and each link as a child TopicLink. Links are looked up afresh from the browser's
 * links() by index on every call, and pressing one follows it through the browser.
 */
#include "platform/qt/topic_access.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QScrollBar>
#include <algorithm>

#include "platform/qt/topic_browser.h"
#include "platform/qt/views/pressable_part.h"

namespace platform::qt {

namespace {

// Turns viewport coordinates into screen coordinates; the size stays.
QRect OnScreen(const TopicBrowser& topic, const QRect& inViewport) {
    return {topic.viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size()};
}

class TopicLink final : public PressablePart {
public:
    TopicLink(TopicBrowser* topic, int index) : topic_(topic), index_(index) {}

    // The pointer turns null once the browser is deleted, and the index is checked every time
    // because a new topic may have fewer links.
    bool isValid() const override { return topic_ && index_ < topic_->links().size(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(topic_.data()); }
    QAccessible::Role role() const override { return QAccessible::Link; }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        s.linked = true;
        // linkWithKeyboard is -1 whenever the browser lacks focus, so no link is focused then.
        s.focused = topic_->linkWithKeyboard() == index_;
        s.invisible = !topic_->isVisible();
        return s;
    }
    QRect rect() const override {
        if (!isValid()) return {};
        // Spans the caret rectangles at the link's start and end; a link running from x=200 on one
        // line to x=40 on the next gets one rectangle from x=40 across to past x=200, covering
        // both lines.
        QTextCursor start = link();
        start.setPosition(start.selectionStart());
        QTextCursor end = link();
        end.setPosition(end.selectionEnd());
        return OnScreen(*topic_, topic_->cursorRect(start).united(topic_->cursorRect(end)));
    }
    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        // The name is the link's words, the value its target.
        if (t == QAccessible::Name) return link().selectedText().trimmed();
        if (t == QAccessible::Value) return link().charFormat().anchorHref();
        return {};
    }

    // follow checks the index again and ignores one out of range.
    void press() override { topic_->follow(index_); }

private:
    QTextCursor link() const { return topic_->links()[index_]; }

    QPointer<TopicBrowser> topic_;
    int index_;
};

// The topic's text, read-only, with its caret and what is selected.
class TopicDocument final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TopicDocument(TopicBrowser* topic) : QAccessibleWidget(topic, QAccessible::Document) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        // The keyboard is on a link, which says so itself.
        if (topic()->linkWithKeyboard() >= 0) s.focused = false;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    int childCount() const override { return static_cast<int>(topic()->links().size()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        // The lambda builds a TopicLink for this index when links_ asks for one.
        return links_.at(index, [&] { return new TopicLink(topic(), index); });
    }
    int indexOfChild(const QAccessibleInterface* part) const override { return links_.indexOf(part); }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (child(i)->rect().contains(x, y)) return child(i);
        return nullptr;
    }

    // The text interface.
    QString text(QAccessible::Text t) const override { return QAccessibleWidget::text(t); }
    QString text(int start, int end) const override {
        const QString all = plain();
        // An end below zero means the end of the text; with 10 characters, text(3, -1) gives 7
        // characters and text(8, 5) gives none.
        start = std::clamp(start, 0, static_cast<int>(all.size()));
        end = std::clamp(end < 0 ? static_cast<int>(all.size()) : end, start, static_cast<int>(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(plain().size()); }
    void selection(int index, int* start, int* end) const override {
        const QTextCursor at = topic()->textCursor();
        *start = *end = 0;
        // There is at most one selection, index 0; any other index reads as 0 to 0.
        if (index == 0 && at.hasSelection()) {
            *start = at.selectionStart();
            *end = at.selectionEnd();
        }
    }
    int selectionCount() const override { return topic()->textCursor().hasSelection() ? 1 : 0; }
    // Adding a selection replaces the one there is.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override {
        QTextCursor at = topic()->textCursor();
        at.clearSelection();
        topic()->setTextCursor(at);
    }
    void setSelection(int, int start, int end) override {
        QTextCursor at = topic()->textCursor();
        // The anchor goes to start and the caret to end, so a start past the end selects
        // backwards.
        at.setPosition(std::clamp(start, 0, characterCount()));
        at.setPosition(std::clamp(end, 0, characterCount()), QTextCursor::KeepAnchor);
        topic()->setTextCursor(at);
    }
    int cursorPosition() const override { return topic()->textCursor().position(); }
    void setCursorPosition(int position) override { setSelection(0, position, position); }
    QRect characterRect(int offset) const override {
        // A cursor of its own, so measuring leaves the caret where it is.
        QTextCursor at(topic()->document());
        at.setPosition(std::clamp(offset, 0, characterCount()));
        return OnScreen(*topic(), topic()->cursorRect(at));
    }
    int offsetAtPoint(const QPoint& point) const override {
        return topic()->cursorForPosition(topic()->viewport()->mapFromGlobal(point)).position();
    }
    // Scrolling is done by moving the caret there, which drops any selection.
    void scrollToSubstring(int start, int) override {
        QTextCursor at(topic()->document());
        at.setPosition(std::clamp(start, 0, characterCount()));
        topic()->setTextCursor(at);
        topic()->ensureCursorVisible();
    }
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    TopicBrowser* topic() const { return static_cast<TopicBrowser*>(widget()); }
    QString plain() const { return topic()->document()->toPlainText(); }

    // Mutable because child is const.
    mutable KeptParts links_;
};

QAccessibleInterface* Topics(const QString&, QObject* object) {
    // Any other object gets nullptr, leaving it to the other factories.
    auto* topic = dynamic_cast<TopicBrowser*>(object);
    return topic ? new TopicDocument(topic) : nullptr;
}

}  // namespace

void ReadTopicsAsDocuments() {
    // The static is set up once, however many browsers call this.
    static const bool installed = [] {
        QAccessible::installFactory(&Topics);
        return true;
    }();
    static_cast<void>(installed);
}

}  // namespace platform::qt
