#include "platform/qt/topic_browser.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTextBlock>

#include "platform/qt/topic_access.h"
#include "platform/qt/views/accessible_roles.h"

namespace platform::qt {

TopicBrowser::TopicBrowser() {
    ReadTopicsAsDocuments();
    setOpenLinks(false);
}

QVector<QTextCursor> TopicBrowser::links() const {
    QVector<QTextCursor> found;
    QString href;  // of the link being gathered
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto part = block.begin(); !part.atEnd(); ++part) {
            const QTextFragment fragment = part.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const QString target = format.isAnchor() ? format.anchorHref() : QString();
            if (target.isEmpty()) {
                href.clear();
                continue;
            }
            // A link's words may be cut into fragments of several looks.
            if (target == href && !found.isEmpty() && found.back().selectionEnd() == fragment.position()) {
                found.back().setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
                continue;
            }
            QTextCursor link(document());
            link.setPosition(fragment.position());
            link.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            found.push_back(link);
            href = target;
        }
        href.clear();
    }
    return found;
}

int TopicBrowser::linkWithKeyboard() const {
    const QTextCursor at = textCursor();
    if (!hasFocus() || !at.hasSelection()) return -1;
    const QVector<QTextCursor> all = links();
    for (int i = 0; i < all.size(); ++i)
        if (all[i].selectionStart() == at.selectionStart() && all[i].selectionEnd() == at.selectionEnd()) return i;
    return -1;
}

void TopicBrowser::follow(int link) {
    const QVector<QTextCursor> all = links();
    if (link < 0 || link >= all.size()) return;
    setTextCursor(all[link]);
    emit anchorClicked(QUrl(all[link].charFormat().anchorHref()));
}

// From the topic itself to its first link and on to its last, then out;
// Shift+Tab back the same way.
bool TopicBrowser::focusNextPrevChild(bool next) {
    if (!hasFocus()) return QTextBrowser::focusNextPrevChild(next);
    const int count = static_cast<int>(links().size());
    const int at = linkWithKeyboard();
    const int to = next ? at + 1 : at - 1;
    if ((next && to >= count) || (!next && at < 0)) {
        dropLink();
        return QWidget::focusNextPrevChild(next);
    }
    reach(to);
    return true;
}

// Come in backwards, the keyboard is on the last link, as it leaves forwards
// from it. Qt tells a screen reader of the topic as the focus once the
// keyboard is in: the link is told after that, as where the keyboard is.
void TopicBrowser::focusInEvent(QFocusEvent* event) {
    QTextBrowser::focusInEvent(event);
    const int count = static_cast<int>(links().size());
    if (event->reason() == Qt::BacktabFocusReason && count > 0) {
        putKeyboardOn(count - 1);
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (const int link = linkWithKeyboard(); link >= 0) AnnounceFocus(*this, link);
            },
            Qt::QueuedConnection);
    } else if (event->reason() == Qt::TabFocusReason) {
        dropLink();
    }
}

void TopicBrowser::reach(int link) {
    putKeyboardOn(link);
    if (hasFocus()) AnnounceFocus(*this, link);
}

void TopicBrowser::putKeyboardOn(int link) {
    if (link < 0) {
        dropLink();
    } else {
        setTextCursor(links()[link]);
        ensureCursorVisible();
    }
}

void TopicBrowser::dropLink() {
    QTextCursor at = textCursor();
    at.clearSelection();
    setTextCursor(at);
}

void TopicBrowser::keyPressEvent(QKeyEvent* event) {
    // Past the links at once, as Ctrl+Tab leaves any text.
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) && (event->modifiers() & Qt::ControlModifier)) {
        dropLink();
        QWidget::focusNextPrevChild(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

}  // namespace platform::qt
