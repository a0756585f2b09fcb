#pragma once
// The program on the offscreen screen as a screen reader user has it: a
// reader listening, whose keys reach the program a turn later, and the
// desktop handing the activation back as a window manager does; with the
// keys a person presses, and what the reader heard checked against where
// the keyboard is.
#include <QString>
#include <QWidget>
#include <string>

#include "app/tests/every_screen.h"
#include "platform/tests/qt/desktop_activation.h"
#include "platform/tests/qt/reported_focus.h"

namespace app_testing {

// What the reader must hear besides the control that holds the keyboard
// last: nothing but it (what the keys reached, the window opened), or not
// it before the question the row asks (a day the calendar moves to).
enum class Heard { LastOnly, OnlyIt, NotItBeforeTheQuestion };

class ProgramHeard : public ProgramWithSamples {
public:
    explicit ProgramHeard(Display display) : ProgramWithSamples(display) {}

    QWidget* widget(QWidget& window, const char* name) const { return window.findChild<QWidget*>(name); }
    // Tab pressed until the keyboard reaches the control (or a part of it).
    void tabTo(QWidget& window, const char* name);
    // A key where the keyboard is (in an open menu or list, where it is
    // open); the events it brings run, the screen reader's turn among them.
    static void press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    static void type(QWidget& window, const QString& text);
    // Long enough for every key the reader holds to come back, and what it sets off to run.
    static void settleAWhile();

    platform::qt::testing::DesktopActivatesTheWindowBelow desktop;
    platform::qt::testing::FocusEventsHeard heard;
    platform::qt::testing::KeysThroughTheReader keys;
};

// What is wrong with where the keyboard is and what was heard since the
// last look: empty when the keyboard is on a control of the window, ringed,
// and the reader heard of it last (and as the rule asks besides).
std::string KeyboardNotHeardWhereItIs(QWidget& window, platform::qt::testing::FocusEventsHeard& heard, Heard rule);

}  // namespace app_testing
