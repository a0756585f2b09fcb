#pragma once
// What a person does with the part of a window a panel leaves in sight: a
// click on the strip of a control that shows beside the panel, typing where
// the keyboard is, and where the keyboard is then.
#include <QApplication>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QTest>
#include <QWidget>
#include <optional>
#include <string>
#include <tuple>

#include "platform/tests/qt/shown_pixels.h"
#include "platform/ui/print_document.h"

namespace app_testing {

// A point of the widget (its own coordinates) where the window shows the
// widget, or a part of it (only itself, when not partsCount), on top: a
// click there is the widget's. Points nearer its middle row come first.
inline std::optional<QPoint> VisiblePoint(const QWidget& window, const QWidget& widget, bool partsCount = true) {
    if (!widget.isVisibleTo(&window)) return std::nullopt;
    const QRect r = widget.rect().adjusted(2, 2, -2, -2);
    for (int away = 0; away <= r.height() / 2; away += 2)
        for (const int y : {r.center().y() - away, r.center().y() + away})
            for (int x = r.left(); x <= r.right(); x += 2) {
                const QWidget* top = window.childAt(widget.mapTo(&window, QPoint(x, y)));
                if (top == &widget || (partsCount && widget.isAncestorOf(top))) return QPoint(x, y);
            }
    return std::nullopt;
}

// A click (of the button given) on the part of the widget that shows;
// false when none shows.
inline bool ClickWhereItShows(const QWidget& window, QWidget& widget, Qt::MouseButton button = Qt::LeftButton,
                              bool partsCount = true) {
    const std::optional<QPoint> at = VisiblePoint(window, widget, partsCount);
    if (!at) return false;
    // The widget the window shows there takes the click, as the desktop delivers it.
    QWidget* top = window.childAt(widget.mapTo(&window, *at));
    QTest::mouseClick(top, button, Qt::NoModifier, top->mapFrom(&window, widget.mapTo(&window, *at)));
    QApplication::processEvents();
    return true;
}

// Each key typed goes where the keyboard is at that moment, as a person's do.
inline void TypeWhereTheKeyboardIs(QWidget& window, const QString& text) {
    for (const QChar c : text) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClicks(focus && focus->window() == &window ? focus : &window, QString(c));
        QApplication::processEvents();
    }
}
inline void PressWhereTheKeyboardIs(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == &window ? focus : &window, key, modifiers);
    QApplication::processEvents();
}

// Where the keyboard is, as a person sees it: on a control of the window
// that shows and takes input, and within the panel that owns the window,
// where one does (or on the menu bar). Empty when so; else what is wrong.
inline QString KeyboardOutOfSight(const QWidget& window, const QWidget* owner) {
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != &window) return QStringLiteral("no control of the window has the keyboard");
    // A part of a control (a drop-down's box, a grid's cells) is named by the control.
    const QWidget* named = focus;
    while (named->objectName().isEmpty() && named->parentWidget()) named = named->parentWidget();
    if (!focus->isVisible() || !focus->isEnabled())
        return QStringLiteral("the keyboard rests on %1, which cannot take it").arg(named->objectName());
    // The menu bar, where an access key left it, is no panel's but shows on the window's edge.
    const bool menuBar = focus->inherits("QMenuBar");
    if (owner && owner->isVisible() && !owner->isAncestorOf(focus) && !menuBar)
        return QStringLiteral("the keyboard rests on %1, outside the panel").arg(named->objectName());
    return {};
}

// Whether the user sees where the keyboard is: the widget that holds it
// plainly shows a mark it lacks once a Tab took the keyboard on (Shift+Tab
// brings it back). Empty when so; else the widget that shows no mark.
inline QString KeyboardPlaceUnmarked(QWidget& window) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != &window) return QStringLiteral("no control of the window has the keyboard");
    // A part of a control (a drop-down's box, a grid's cells): the mark goes round the control.
    QWidget* control = focus;
    while (control->objectName().isEmpty() && control->parentWidget()) control = control->parentWidget();
    const QImage holding = control->grab().toImage();
    QTest::keyClick(focus, Qt::Key_Tab);
    QApplication::processEvents();
    QWidget* next = QApplication::focusWidget();
    if (!next || next == focus) return control->objectName() + " (Tab left it not)";
    const QImage left = control->grab().toImage();
    QTest::keyClick(next, Qt::Key_Tab, Qt::ShiftModifier);
    QApplication::processEvents();
    return platform::qt::testing::PlainlyMarked(left, holding) ? QString() : control->objectName();
}

// The texts a preview's pages show, in order: what will print.
inline std::string PageTexts(const ui::PrintDocument& document) {
    std::string texts;
    for (const ui::Page& page : document.pages())
        for (const ui::TextRun& run : page.runs) texts += run.text + "\n";
    return texts;
}

// A test's name of a row of a table, in one of the two display modes.
inline constexpr auto RowInDisplayMode = [](const auto& info) {
    return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Smaller" : "FullScreen");
};

}  // namespace app_testing
