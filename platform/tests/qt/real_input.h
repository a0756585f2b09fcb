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
#include <QWindow>
#include <algorithm>
#include <cstdlib>

namespace platform::qt::testing {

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

// A left click at a point of the screen that comes in through the window,
// as the desktop's do: Qt hands it to the widget there (or to an open
// list), and makes a double click of it with the click before where they
// come close enough in time and place. (QTest's clicks on a widget skip the
// window, where Qt pairs clicks and where the desktop's input enters.)
inline void ClickThroughWindow(QWindow& window, QPoint global) {
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, window.mapFromGlobal(global));
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, window.mapFromGlobal(global));
}

// The next press comes about `ms` after the last release. QTest puts a
// double-click time after each release, so that its clicks never pair.
inline void NextPressAfter(int ms) { QTest::lastMouseTimestamp += ms - QTest::mouseDoubleClickInterval; }

// A double click at a point of the widget as the desktop delivers it: a
// click through its window, the events run, and a second click there
// `msBetween` after (past the double-click time, a click of its own).
inline void DoubleClickThroughWindow(QWidget& widget, QPoint at,
                                     int msBetween = QApplication::doubleClickInterval() / 4) {
    const QPointer<QWindow> window = widget.window()->windowHandle();
    const QPoint global = widget.mapToGlobal(at);
    ClickThroughWindow(*window, global);
    QApplication::processEvents();
    // The first click may have closed the window.
    if (!window) return;
    NextPressAfter(msBetween);
    ClickThroughWindow(*window, global);
    QApplication::processEvents();
}

// Where a person points at an entry of a drop-down's open list, on the
// screen: the middle of its text, brought into sight.
inline QPoint OpenEntrySpot(QComboBox& box, int entry) {
    QAbstractItemView& list = *box.view();
    const QModelIndex at = list.model()->index(entry, box.modelColumn());
    list.scrollTo(at);
    const QRect entryRect = list.visualRect(at);
    const int textMiddle = entryRect.left() + 4 + list.fontMetrics().horizontalAdvance(at.data().toString()) / 2;
    return list.viewport()->mapToGlobal(QPoint(std::min(textMiddle, entryRect.center().x()), entryRect.center().y()));
}

// An entry of a drop-down's open list clicked `clicks` times in a row as
// the desktop delivers them: the pointer comes onto the middle of the
// entry's text, where a person points; the first click picks the entry and
// closes the list; the events run; each further click comes at the same
// spot `msBetween` after the one before, through the box's window, to
// whatever now lies there. Returns that widget, or null when the list was
// not open.
inline QWidget* MultiClickOpenEntry(QComboBox& box, int entry, int clicks,
                                    int msBetween = QApplication::doubleClickInterval() / 4) {
    QAbstractItemView& list = *box.view();
    if (!list.isVisible()) return nullptr;
    const QPoint spot = OpenEntrySpot(box, entry);
    QWidget& cells = *list.viewport();
    QWindow& popup = *list.window()->windowHandle();
    QTest::mouseMove(&popup, popup.mapFromGlobal(cells.mapToGlobal(QPoint(1, 0))));
    QTest::mouseMove(&popup, popup.mapFromGlobal(spot));
    ClickThroughWindow(popup, spot);
    QApplication::processEvents();

    QWidget& window = *box.window();
    QWidget* under = window.childAt(window.mapFromGlobal(spot));
    for (int click = 1; click < clicks; ++click) {
        NextPressAfter(msBetween);
        ClickThroughWindow(*window.windowHandle(), spot);
        QApplication::processEvents();
    }
    return under ? under : &window;
}

// Twice: a double click on the entry.
inline QWidget* DoubleClickOpenEntry(QComboBox& box, int entry,
                                     int msBetween = QApplication::doubleClickInterval() / 4) {
    return MultiClickOpenEntry(box, entry, 2, msBetween);
}

// A double click as the desktop delivers it (above): press, release, the
// program's events run, then the double click and release, well within the
// desktop's double-click time. Qt gives the widget no second press.
inline void DoubleClick(QWidget* widget, QPoint at) { DoubleClickThroughWindow(*widget, at); }

// In the middle of the widget.
inline void DoubleClick(QWidget* widget) { DoubleClick(widget, widget->rect().center()); }

}  // namespace platform::qt::testing
