/*
 * Drives the program by keys as a screen reader user does, and checks what the reader heard. tabTo
 * repeats press until the named control or one of its parts holds the keyboard. press sends a key
 * to an open popup, or else to where the keyboard is, and then lets events run.
 * KeyboardNotHeardWhereItIs takes what was heard since the last look and checks it against the
 * keyboard holder, its focus ring and the rule given.
 */
#include "app/tests/program_heard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusFrame>
#include <QTest>
#include <algorithm>
#include <vector>

#include "app/tests/visible_part.h"
#include "platform/qt/views/keyboard_focus_heard.h"

namespace app_testing {

using platform::qt::KeyboardHolder;
using platform::qt::testing::FocusEventsHeard;

void ProgramHeard::tabTo(QWidget& window, const char* name) {
    const QWidget* control = widget(window, name);
    ASSERT_NE(control, nullptr) << name;
    const auto reached = [control] {
        const QWidget* focus = QApplication::focusWidget();
        return focus && (focus == control || control->isAncestorOf(focus));
    };
    // The 60-press cap turns a control that Tab never reaches into a failed assertion instead of
    // an endless loop.
    for (int tabs = 0; tabs < 60 && !reached(); ++tabs) press(window, Qt::Key_Tab);
    ASSERT_TRUE(reached()) << name;
}

void ProgramHeard::press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // An open menu or list takes the keys, as the desktop hands them to it.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        QTest::keyClick(popup->focusWidget() ? popup->focusWidget() : popup, key, modifiers);
        QApplication::processEvents();
    } else {
        PressWhereTheKeyboardIs(window, key, modifiers);
    }
    // A button's access key clicks it a moment later.
    if (modifiers & Qt::AltModifier) QTest::qWait(250);
    settleAWhile();
}

void ProgramHeard::type(QWidget& window, const QString& text) {
    // One character at a time, with a settle after each, so every key the reader holds comes back
    // before the next is typed.
    for (const QChar c : text) {
        TypeWhereTheKeyboardIs(window, QString(c));
        settleAWhile();
    }
}

void ProgramHeard::settleAWhile() { QTest::qWait(20); }

std::string KeyboardNotHeardWhereItIs(QWidget& window, FocusEventsHeard& heard, Heard rule) {
    // The two lists run in parallel by index and are read before take() is called.
    const std::vector<const QObject*> of = heard.of();
    const std::vector<bool> asking = heard.inMessageBox();
    const std::string all = heard.take();
    QWidget* holder = KeyboardHolder();
    if (!holder || holder->window() != &window) return "no control of the window holds the keyboard; heard: " + all;
    const QFocusFrame* ring = window.findChild<QFocusFrame*>("focusMark");
    if (!ring || !ring->isVisible()) return "no ring shows where the keyboard is; heard: " + all;
    const std::string where = ", but the keyboard is on " + holder->objectName().toStdString() + "; heard: " + all;
    if (heard.lastOf() != holder) return "heard last: " + heard.lastName() + where;
    // A question's own buttons are heard while it is asked.
    std::size_t firstAsking = of.size();
    std::size_t heardOfHolder = 0;
    for (std::size_t i = 0; i < of.size(); ++i) {
        if (asking[i]) {
            firstAsking = std::min(firstAsking, i);
            continue;
        }
        const bool ofHolder = of[i] == holder;
        if (rule == Heard::OnlyIt && !ofHolder) return "heard more than the control that holds the keyboard" + where;
        if (rule == Heard::NotItBeforeTheQuestion && ofHolder && i < firstAsking)
            return "heard before the question" + where;
        heardOfHolder += ofHolder ? 1 : 0;
    }
    // Under NotItBeforeTheQuestion a question must have been heard, and the holder exactly once
    // outside it; LastOnly asks nothing beyond the last-heard check.
    if (rule == Heard::NotItBeforeTheQuestion && firstAsking == of.size()) return "no question heard" + where;
    if (rule == Heard::NotItBeforeTheQuestion && heardOfHolder != 1) return "heard more than once" + where;
    return {};
}

}  // namespace app_testing
