#include "platform/qt/views/keyboard_cell.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QItemSelectionModel>
#include <QScopedValueRollback>

namespace platform::qt {

void MakeCurrentInPlace(QAbstractItemView& view, const QModelIndex& cell) {
    const bool scrolls = view.hasAutoScroll();
    view.setAutoScroll(false);
    view.selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
    view.setAutoScroll(scrolls);
}

KeyboardCell::KeyboardCell(QAbstractItemView& view, QWidget* holder)
    : QObject(&view), view_(view), holder_(holder ? *holder : view) {
    view.installEventFilter(this);
    // The program, or Qt itself (a calendar marking its chosen day, a
    // drop-down opening on its entry), may make a cell current while the
    // keyboard is elsewhere, and the keyboard may leave a view whose work is
    // not done (a drop-down's list closing on the entry chosen): the cell is
    // kept aside once the work, which may go on reading it, is done.
    connect(view.selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& now) {
        if (moving_) return;
        if (now.isValid()) keepAsideSoon();
        else aside_ = QPersistentModelIndex();  // no current cell at all now
    });
    connect(qApp, &QApplication::focusChanged, this, [this] {
        if (holdsKeyboard()) returnKept();
        else keepAsideSoon();
    });
}

bool KeyboardCell::holdsKeyboard() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == &holder_ || holder_.isAncestorOf(focus));
}

void KeyboardCell::bringBack() {
    returnKept();
    keepAsideSoon();
}

void KeyboardCell::returnKept() {
    if (view_.currentIndex().isValid() || !aside_.isValid()) return;
    const QScopedValueRollback<bool> moving(moving_, true);
    // The view stays where the user scrolled it: a click that brings the
    // keyboard in lands on the row under the pointer, not on one the cell's
    // return scrolled there before the press is handled.
    MakeCurrentInPlace(view_, aside_);
}

void KeyboardCell::keepAsideSoon() {
    if (queued_) return;
    queued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            queued_ = false;
            keepAside();
        },
        Qt::QueuedConnection);
}

void KeyboardCell::keepAside() {
    const QModelIndex now = view_.currentIndex();
    // A cell being edited stays current while a message box has the keyboard.
    if (!now.isValid() || holdsKeyboard() || view_.indexWidget(now)) return;
    aside_ = now;
    const QScopedValueRollback<bool> moving(moving_, true);
    view_.selectionModel()->clearCurrentIndex();
}

bool KeyboardCell::eventFilter(QObject* watched, QEvent* event) {
    // Before the view hears of the keyboard coming in, as it would make its first cell current.
    if (watched == &view_ && event->type() == QEvent::FocusIn) returnKept();
    return false;
}

}  // namespace platform::qt
