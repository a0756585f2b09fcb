#pragma once
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class QWidget;

namespace platform {
class Runtime;
}
namespace ui {
class Form;
}

namespace app_testing {

// While it lives, a modal window that comes up (a message box, the print
// dialog) is closed with Esc at once, or answered No where Esc cannot close
// it, its title kept: nothing waits for an answer for ever.
class ModalWindowsClosed {
public:
    // window, when given, is the one the keyboard walks: each modal window
    // that came up is kept with the widget of window that had the focus.
    explicit ModalWindowsClosed(const QWidget* window = nullptr);
    const QStringList& titles() const { return titles_; }
    // The widget of window focused as each modal window came up (null where none).
    const QList<QPointer<QWidget>>& focusedBelow() const { return focusedBelow_; }

private:
    QStringList titles_;
    QList<QPointer<QWidget>> focusedBelow_;
    QTimer timer_;
};

// Whether the user sees some of the widget: at its centre or near one of
// its corners, the window shows it (or a part of it) on top.
bool ShowsOnScreen(const QWidget& window, const QWidget& widget);

// Whether the keyboard may reach the widget: the user sees some of it where
// what the keyboard does shows (a drop-down's text part, not its button
// alone). One a panel covers in part is in sight where that part shows.
bool InSight(const QWidget& window, const QWidget& widget);

// Tab round the whole window from the focus, then Shift+Tab back round it,
// as a user does with real key presses: the widgets the focus started or
// landed on that are not in sight (or that none had it at the start). A window that comes up is closed, and named too
// unless a control in sight brought it up as it took the focus (a notice
// the window gives on purpose).
QStringList TabStopsOutOfSight(QWidget& window);

// The access keys of the buttons, boxes and frames that the form shows and
// enables but that are out of sight, each pressed with Alt where nothing
// in sight and no menu title takes its letter: the controls that took the
// focus or were pressed. Their clicks only count meanwhile.
QStringList CoveredAccessKeysThatAct(platform::Runtime& runtime, ui::Form& form, QWidget& window);

}  // namespace app_testing
