/*
 * Checks whether the keyboard can reach only what the user sees in a window. Whether a widget is
 * in sight is judged by asking the window which widget is on top at five points of it.
 * TabStopsOutOfSight presses Tab and then Shift+Tab round the window with real key events and
 * notes the hidden widgets the focus lands on. CoveredAccessKeysThatAct presses the Alt keys of
 * covered controls and notes which of them respond. Throughout both, a ModalWindowsClosed timer
 * closes each modal window that comes up, so no step waits on one. Controls are found among the
 * widgets by object name.
 */
#include "app/tests/keyboard_in_sight.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QSet>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "platform/runtime.h"
#include "platform/ui/caption.h"
#include "platform/ui/form.h"

namespace app_testing {

namespace {

// Builds the object name the view gives a control: "Text1" with index 0 becomes "Text1(0)", and a
// negative index leaves the bare name.
QString NameOf(const ui::Control& control) {
    QString name = QString::fromStdString(control.name());
    if (control.index() >= 0) name += QStringLiteral("(%1)").arg(control.index());
    return name;
}

// The widget the view made for a control: it carries the control's name.
QWidget* WidgetOf(QWidget& window, const ui::Control& control) { return window.findChild<QWidget*>(NameOf(control)); }

// A part of a control (a drop-down's box) stands for the control.
const QWidget* NamedControl(const QWidget& part) {
    // Climbs to the nearest ancestor with a name, or to the top widget, so a combo box's inner
    // editor is reported under the combo's name.
    const QWidget* control = &part;
    while (control->objectName().isEmpty() && control->parentWidget()) control = control->parentWidget();
    return control;
}

// Counts the enabled, visible widgets that take Tab focus; the count only bounds the walk.
int TabStopCount(const QWidget& window) {
    int count = 0;
    for (const QWidget* widget : window.findChildren<QWidget*>())
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(&window) && widget->isEnabled()) ++count;
    return count;
}

}  // namespace

ModalWindowsClosed::ModalWindowsClosed(const QWidget* window) {
    timer_.setInterval(20);
    // The timer fires only while events are processed (qWait, processEvents or a modal loop), so
    // boxes are closed inside those waits; each modal is recorded before Esc is sent.
    QObject::connect(&timer_, &QTimer::timeout, [this, window] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            titles_ << modal->windowTitle();
            focusedBelow_ << QPointer<QWidget>(window ? window->focusWidget() : nullptr);
            QTest::keyClick(modal, Qt::Key_Escape);
            // A question of Yes and No cannot be closed unanswered: it is answered No.
            auto* box = qobject_cast<QMessageBox*>(modal);
            // A box still showing after Esc, and having a No button, did not close unanswered.
            if (box && box->isVisible() && box->button(QMessageBox::No))
                QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
        }
    });
    timer_.start();
}

namespace {

// The part of the widget that ShowsOnScreen looks at.
bool ShowsOnScreen(const QWidget& window, const QWidget& widget, const QRect& r) {
    if (!widget.isVisibleTo(&window)) return false;
    // The inset is at most 3 pixels and a quarter of each side: a 10x8 rect gives min(3,2,2)=2, so
    // the corner points lie 2 pixels inside.
    const int inset = std::min({3, r.width() / 4, r.height() / 4});
    const QRect inner = r.adjusted(inset, inset, -inset, -inset);
    for (const QPoint at : {r.center(), inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()}) {
        // childAt gives the topmost widget at the point; a hit on the widget or on any of its
        // children counts as shown.
        const QWidget* top = window.childAt(widget.mapTo(&window, at));
        if (top == &widget || widget.isAncestorOf(top)) return true;
    }
    return false;
}

}  // namespace

bool ShowsOnScreen(const QWidget& window, const QWidget& widget) {
    return ShowsOnScreen(window, widget, widget.rect());
}

bool InSight(const QWidget& window, const QWidget& widget) {
    // For a combo box only the edit field is probed, so a box whose arrow alone shows is out of
    // sight.
    const auto* box = qobject_cast<const QComboBox*>(&widget);
    if (!box) return ShowsOnScreen(window, widget);
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    return ShowsOnScreen(window, widget,
                         box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box));
}

QStringList TabStopsOutOfSight(QWidget& window) {
    QStringList unseen;
    // Lives for the whole walk, recording the focused widget below each modal window that the
    // focus brings up.
    const ModalWindowsClosed closed(&window);
    // Where the keyboard starts, before any Tab.
    if (const QWidget* start = window.focusWidget(); !start) unseen << QStringLiteral("no control has the keyboard");
    else if (!InSight(window, *start)) unseen << NamedControl(*start)->objectName();
    // Each direction takes two more presses than there are tab stops, so the walk goes round past
    // its starting point.
    const int stops = TabStopCount(window) + 2;
    for (const Qt::KeyboardModifier direction : {Qt::NoModifier, Qt::ShiftModifier}) {
        for (int step = 0; step < stops; ++step) {
            // A notice closed leaves the window to be active again, as a click on it makes it.
            if (QApplication::activeWindow() != &window) {
                window.activateWindow();
                static_cast<void>(QTest::qWaitForWindowActive(&window));
            }
            QWidget* from = QApplication::focusWidget();
            // The key goes to the focused widget only while it belongs to this window, otherwise
            // to the window itself.
            QTest::keyClick(from && from->window() == &window ? from : &window, Qt::Key_Tab, direction);
            QApplication::processEvents();
            QWidget* landed = QApplication::focusWidget();
            if (!landed || landed->window() != &window || InSight(window, *landed)) continue;
            const QString name = NamedControl(*landed)->objectName();
            if (!unseen.contains(name)) unseen << name;
        }
    }
    for (qsizetype i = 0; i < closed.titles().size(); ++i) {
        const QWidget* below = closed.focusedBelow()[i];
        // A modal window is named unless the widget focused as it came up still exists and is in
        // sight.
        if (!below || !InSight(window, *below)) unseen << QStringLiteral("a window came up: ") + closed.titles()[i];
    }
    return unseen;
}

QStringList CoveredAccessKeysThatAct(platform::Runtime& runtime, ui::Form& form, QWidget& window) {
    // Letters claimed by a visible menu title or by a control in sight are skipped, since Alt with
    // them reaches those and not the covered control.
    QSet<QChar> taken;
    for (const auto& menu : form.menus())
        if (const char key = ui::AccessKeyOf(menu->Caption()); menu->Visible() && key != 0)
            taken.insert(QChar(key).toLower());
    std::map<QChar, std::vector<ui::Control*>> covered;
    for (const auto& control : form.controls()) {
        const char key = ui::AccessKeyOf(control->Caption());
        QWidget* widget = key != 0 ? WidgetOf(window, *control) : nullptr;
        if (!widget) continue;
        if (InSight(window, *widget)) taken.insert(QChar(key).toLower());
        else if (control->effectivelyVisible() && control->effectivelyEnabled())
            covered[QChar(key).toLower()].push_back(control.get());
    }

    QStringList acted;
    // Built with no window, so only its titles are used.
    const ModalWindowsClosed closed;
    for (const auto& [key, controls] : covered) {
        if (taken.contains(key)) continue;
        std::vector<std::function<void()>> clicks;
        std::vector<bool> clicked(controls.size(), false);
        for (std::size_t i = 0; i < controls.size(); ++i)
            clicks.push_back(std::exchange(controls[i]->onClick, [&clicked, i] { clicked[i] = true; }));
        QWidget* from = QApplication::focusWidget();
        QTest::keyClick(from && from->window() == &window ? from : &window,
                        static_cast<Qt::Key>(key.toUpper().unicode()), Qt::AltModifier);
        // A button pressed by its access key clicks a moment later, as it is drawn pressed.
        QTest::qWait(150);
        for (std::size_t i = 0; i < controls.size(); ++i) {
            controls[i]->onClick = std::move(clicks[i]);
            // A control has acted if its click fired or the runtime now holds the focus on it.
            if (clicked[i] || runtime.focusedControl() == controls[i])
                acted << NameOf(*controls[i]) + " (Alt+" + key.toUpper() + ")";
        }
    }
    for (const QString& title : closed.titles()) acted << QStringLiteral("a window came up: ") + title;
    return acted;
}

}  // namespace app_testing
