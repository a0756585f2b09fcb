#include "platform/qt/views/room_beside.h"

#include <QWidget>
#include <algorithm>

#include "platform/qt/qt_text.h"
#include "platform/ui/control.h"
#include "platform/ui/form.h"

namespace platform::qt {

namespace {

// Pixels a grown control keeps clear of the control beside it, so that
// its caption does not run into the next one.
constexpr int Gap = 4;

// What stands beside the control in its container, as the model places it:
// whatever else lies above or below it on another row is no neighbour.
int LeftOfNeighbour(const ui::Control& control, const ui::Control& other, int edge) {
    if (&other == &control || !other.Visible()) return edge;
    const int top = ToPixels(control.Top());
    const int bottom = ToPixels(control.Top() + control.Height());
    const int otherLeft = ToPixels(other.Left());
    const int otherTop = ToPixels(other.Top());
    const int otherBottom = ToPixels(other.Top() + other.Height());
    if (otherLeft <= ToPixels(control.Left()) || otherTop >= bottom || otherBottom <= top) return edge;
    return std::min(edge, otherLeft - Gap);
}

}  // namespace

int RightEdgeBeside(const ui::Control& control, const QWidget& widget) {
    const QWidget* container = widget.parentWidget();
    int edge = container ? container->contentsRect().right() + 1 : widget.geometry().right() + 1;
    if (const ui::Control* holder = control.container()) {
        for (const ui::Control* other : holder->children()) edge = LeftOfNeighbour(control, *other, edge);
    } else {
        for (const auto& other : control.form().controls())
            if (!other->container()) edge = LeftOfNeighbour(control, *other, edge);
    }
    return edge;
}

}  // namespace platform::qt
