#pragma once
#include <memory>
#include <unordered_map>

#include "platform/qt/views/control_view.h"
#include "platform/ui/control.h"
#include "platform/ui/form.h"

class QWidget;

namespace platform::qt {

using ViewsByControl = std::unordered_map<const ui::Control*, std::unique_ptr<ControlView>>;

// The shown views that a shown sibling stacked above them, or above one of
// their containers, covers: wholly where what of the widget its containers
// let show lies inside that sibling, their text part where what of that
// part shows does; a sliver of at most 3 pixels along the edges counts for
// nothing. One put off the window's top or left edge, or outside its
// containers, counts as wholly covered: it never shows. Rectangles are the
// widgets' own, in the client area's pixels; labels, pictures and timers
// cover nothing below them.
std::unordered_map<const ControlView*, ControlView::Cover> CoveredViews(const QWidget& client,
                                                                        const ViewsByControl& views);

// Where Tab goes from a control: the next in tab order, round to the first,
// that takes the focus and nothing covers; nullptr when there is none.
ui::Control* NextTabStopInSight(const ui::Control& from, const ViewsByControl& views);
// The first control in tab order that takes the focus and nothing covers; nullptr when there is none.
ui::Control* FirstTabStopInSight(const ui::Form& form, const ViewsByControl& views);
// The first such control that lies within the panel; nullptr when there is none.
ui::Control* FirstTabStopWithin(const ui::Control& panel, const ViewsByControl& views);

}  // namespace platform::qt
