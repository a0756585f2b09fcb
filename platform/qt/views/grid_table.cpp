#include "platform/qt/views/grid_table.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QTimer>

#include "platform/qt/views/keyboard_cell.h"

namespace platform::qt {

namespace {

// The keys that move the current cell.
bool MovesCell(const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End: return true;
        default: return false;
    }
}

}  // namespace

GridTable::GridTable(QWidget* parent) : QTableView(parent) {
    setTabKeyNavigation(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setWordWrap(false);
    verticalHeader()->hide();
    // Rows of one height need no measuring, however many there are.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    fitRowHeight();
}

void GridTable::setBodyRowHeight(int pixels) {
    if (pixels == bodyRowHeight_) return;
    bodyRowHeight_ = pixels;
    fitRowHeight();
}

void GridTable::mousePressEvent(QMouseEvent* event) {
    // Another button (the right one opens the window's menu on its release)
    // picks no cell: the one shown current stays where the program and the keys put it.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    forgetKeysStart();
    // A press is never the second of a double click: the desktop pairs
    // them, and sends a double click in place of the second press. Whether
    // this press gave the table the focus was settled before it arrived; a
    // double click would still take it.
    restoreClickFocus();
    QTableView::mousePressEvent(event);
    const QModelIndex at = indexAt(event->position().toPoint());
    if (!at.isValid() || !onPressed) return;
    const QPointer<GridTable> alive(this);
    onPressed(at);
    if (alive && QApplication::focusWidget() != this) holdBackClickFocus();
}

void GridTable::holdBackClickFocus() {
    if (!(focusPolicy() & Qt::ClickFocus)) return;
    setFocusPolicy(static_cast<Qt::FocusPolicy>(focusPolicy() & ~Qt::ClickFocus));
    clickFocusHeldBack_ = true;
    QTimer::singleShot(QApplication::styleHints()->mouseDoubleClickInterval(), this, [this] { restoreClickFocus(); });
}

void GridTable::restoreClickFocus() {
    if (!clickFocusHeldBack_) return;
    clickFocusHeldBack_ = false;
    setFocusPolicy(static_cast<Qt::FocusPolicy>(focusPolicy() | Qt::ClickFocus));
}

void GridTable::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
    restoreClickFocus();
}

void GridTable::keyPressEvent(QKeyEvent* event) {
    // The keys act as on a table without a current cell until one moves from where they start.
    const QModelIndex current = atKeysStart() ? QModelIndex() : currentIndex();
    if (onEditKey && onEditKey(current, *event)) {
        event->accept();
        return;
    }
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if ((enter || event->key() == Qt::Key_Space) && plain) {
        if (current.isValid() && enter && onEnter) onEnter(current);
        if (current.isValid() && !enter && onSpace) onSpace(current);
        event->accept();
        return;
    }
    if (atKeysStart() && MovesCell(*event)) {
        forgetKeysStart();
        selectionModel()->clearCurrentIndex();
    }
    const QModelIndex before = currentIndex();
    QTableView::keyPressEvent(event);
    const QModelIndex after = currentIndex();
    // A key that stays on the current row (the only one, or the last)
    // chooses it too: the program may have made it current, not the user.
    if (after.isValid() && (after != before || MovesCell(*event)) && onMoved) onMoved(after);
}

void GridTable::focusInEvent(QFocusEvent* event) {
    const bool hadCurrent = currentIndex().isValid();
    QTableView::focusInEvent(event);
    if (hadCurrent) return;
    // A press makes the cell it lands on current itself.
    if (event->reason() == Qt::MouseFocusReason) {
        if (currentIndex().isValid()) selectionModel()->clearCurrentIndex();
        return;
    }
    const QModelIndex first = currentIndex().isValid() ? currentIndex() : moveCursor(MoveHome, Qt::NoModifier);
    if (!first.isValid()) return;
    MakeCurrentInPlace(*this, first);
    keysStart_ = first;
}

void GridTable::focusOutEvent(QFocusEvent* event) {
    if (atKeysStart()) selectionModel()->clearCurrentIndex();
    keysStart_ = QPersistentModelIndex();
    QTableView::focusOutEvent(event);
}

void GridTable::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) fitRowHeight();
}

void GridTable::fitRowHeight() {
    verticalHeader()->setDefaultSectionSize(bodyRowHeight_ > 0 ? bodyRowHeight_ : fontMetrics().height() + 4);
}

}  // namespace platform::qt
