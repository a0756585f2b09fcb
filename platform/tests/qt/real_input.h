#pragma once
#include <QtTest/qtestspontaneevent.h>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPoint>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

namespace platform::qt::testing {

// A double click as the desktop delivers it: press, release, press, double
// click, release. The program runs between the first click and the second
// press, well within the desktop's double-click time, as it does for a
// real hand: what the first click set going (a timer, a posted event) has
// happened by the time the second press comes.
inline void DoubleClick(QWidget* widget, QPoint at) {
    const QPointer<QWidget> alive(widget);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    QApplication::processEvents();
    QTest::qWait(std::min(40, QApplication::doubleClickInterval() / 4));
    if (!alive) return;
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
}

// In the middle of the widget.
inline void DoubleClick(QWidget* widget) { DoubleClick(widget, widget->rect().center()); }

// Notches of the mouse wheel with the pointer over a widget: negative turns
// it towards the user, which scrolls down. As the desktop delivers them: a
// widget that takes the focus by the wheel takes it, and what the widget
// leaves goes on to its parents.
inline void TurnWheel(QWidget* widget, QPoint at, int notches) {
    const QPoint step(0, notches < 0 ? -QWheelEvent::DefaultDeltasPerStep : QWheelEvent::DefaultDeltasPerStep);
    for (int i = 0; i < std::abs(notches); ++i) {
        QWheelEvent wheel(QPointF(at), QPointF(widget->mapToGlobal(at)), QPoint(), step, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // Sent as the desktop's own: sendEvent would mark it the program's.
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        qApp->notify(widget, &wheel);
    }
}

// Where a calendar's table of days shows a day of the month it shows (past
// the row of day names, a day number stands once for its own month).
inline QPoint DayCell(QTableView& days, int day) {
    QAbstractItemModel& cells = *days.model();
    for (int row = 1; row < cells.rowCount(); ++row)
        for (int col = 0; col < cells.columnCount(); ++col)
            if (cells.index(row, col).data().toString() == QString::number(day))
                return days.visualRect(cells.index(row, col)).center();
    return {};
}

// A click on a drop-down's button, as the desktop delivers it: the press
// opens the list, which then has the mouse, so the release is the list's.
inline void ClickDropDownButton(QComboBox& box) {
    const QPoint global = box.mapToGlobal(QPoint(box.width() - 4, box.height() / 2));
    QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, box.mapFromGlobal(global));
    QApplication::processEvents();
    QWidget* list = QApplication::activePopupWidget();
    if (!list) list = &box;
    QWidget* under = list->childAt(list->mapFromGlobal(global));
    QWidget* target = under ? under : list;
    QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, target->mapFromGlobal(global));
    QApplication::processEvents();
}

// An entry of a drop-down's open list picked with the mouse: the pointer
// moves onto the entry, then clicks. False when the list is not open.
inline bool PickOpenEntry(QComboBox& box, int entry) {
    QAbstractItemView& list = *box.view();
    if (!list.isVisible()) return false;
    const QModelIndex at = list.model()->index(entry, box.modelColumn());
    list.scrollTo(at);
    const QPoint spot(list.viewport()->width() / 2, list.visualRect(at).center().y());
    // The pointer comes onto the entry from elsewhere: one that rests where
    // the entry now shows (left there by an earlier pick) would move nowhere,
    // and the list would take the click for none of its entries.
    QTest::mouseMove(list.viewport(), QPoint(-1, -1));
    QTest::mouseMove(list.viewport(), spot);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, spot);
    QApplication::processEvents();
    return true;
}

// A drop-down's list opened by a click on its button and an entry picked
// from it with the mouse. False when the list did not open.
inline bool PickByMouse(QComboBox& box, int entry) {
    ClickDropDownButton(box);
    return PickOpenEntry(box, entry);
}

inline bool PickByMouse(QComboBox& box, const QString& entry) { return PickByMouse(box, box.findText(entry)); }

}  // namespace platform::qt::testing
