#include "platform/qt/views/second_click_after_pick.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <cmath>
#include <utility>

namespace platform::qt {

SecondClickAfterPick::SecondClickAfterPick(QComboBox& box) : QObject(&box), box_(box) {
    // The list's frame is made with the list, so its own watch on the list
    // comes first and this one, installed after, sees each event before it.
    QAbstractItemView& list = *box.view();
    if (QWidget* frame = list.parentWidget()) frame->installEventFilter(this);
    list.installEventFilter(this);
    list.viewport()->installEventFilter(this);
}

bool SecondClickAfterPick::eventFilter(QObject* watched, QEvent* event) {
    if (watched->isWindowType()) return stage_ != Stage::Off && restOfMultiClick(*event);
    const QAbstractItemView& list = *box_.view();
    if (watched == &list || watched == list.viewport() || watched == list.parentWidget()) listEvent(watched, *event);
    return false;
}

void SecondClickAfterPick::listEvent(const QObject* watched, const QEvent& event) {
    QAbstractItemView& list = *box_.view();
    switch (event.type()) {
        case QEvent::MouseButtonRelease:
            releasing_ =
                watched == list.viewport() && static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton;
            break;
        case QEvent::MouseButtonPress:
            releasing_ = false;
            if (watched == list.viewport()) remember(static_cast<const QMouseEvent&>(event));
            break;
        case QEvent::Show:
            if (watched != list.parentWidget()) break;
            releasing_ = false;
            pressed_ = false;
            // Ahead of the list's own watch again, whatever was installed meanwhile.
            list.viewport()->installEventFilter(this);
            break;
        case QEvent::Hide:
            if (watched == list.parentWidget() && std::exchange(releasing_, false)) {
                stage_ = Stage::AfterChoice;
                watchWindows(true);
            }
            break;
        default:
            // A release that left the list open (the one of the click that opened
            // it over the box) is over once other input comes: Esc closes the list
            // on its shortcut check, before any key press.
            if (event.isInputEvent()) releasing_ = false;
            break;
    }
}

bool SecondClickAfterPick::restOfMultiClick(const QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress: {
            const auto& press = static_cast<const QMouseEvent&>(event);
            // Qt's own pairing decides the second press; the desktop's rule, which
            // Qt leaves off after two, every press after it.
            const bool further =
                press.button() == Qt::LeftButton &&
                (press.flags().testFlag(Qt::MouseEventCreatedDoubleClick) || continuesMultiClick(press));
            if (!further) {
                stage_ = Stage::Off;
                watchWindows(false);
                return false;
            }
            stage_ = Stage::InFurtherClick;
            remember(press);
            return true;
        }
        case QEvent::MouseButtonDblClick: return stage_ == Stage::InFurtherClick;
        case QEvent::MouseButtonRelease:
            if (stage_ != Stage::InFurtherClick || static_cast<const QMouseEvent&>(event).button() != Qt::LeftButton)
                return false;
            stage_ = Stage::BetweenClicks;
            return true;
        default: return false;
    }
}

void SecondClickAfterPick::remember(const QMouseEvent& press) {
    pressed_ = press.button() == Qt::LeftButton;
    pressTime_ = press.timestamp();
    pressAt_ = press.globalPosition();
}

bool SecondClickAfterPick::continuesMultiClick(const QMouseEvent& press) const {
    if (!pressed_) return false;
    const QStyleHints& hints = *QGuiApplication::styleHints();
    const qreal near = hints.mouseDoubleClickDistance();
    const QPointF moved = press.globalPosition() - pressAt_;
    return press.timestamp() - pressTime_ < quint64(hints.mouseDoubleClickInterval()) && std::abs(moved.x()) <= near &&
           std::abs(moved.y()) <= near;
}

// What comes in through a window reaches the application's watch before
// the window hands it to a control, and before Qt gives that control the focus.
void SecondClickAfterPick::watchWindows(bool on) {
    if (on) QCoreApplication::instance()->installEventFilter(this);
    else QCoreApplication::instance()->removeEventFilter(this);
}

}  // namespace platform::qt
