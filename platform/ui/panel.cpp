#include "platform/ui/panel.h"

#include <algorithm>

#include "platform/ui/caption.h"
#include "platform/ui/form.h"

namespace ui {

void Panel::setRoomToGrow(int widest) {
    if (widest == widest_) return;
    widest_ = widest;
    Move(Left(), Top(), GivenWidth(), Height());
}

void Panel::textChanged() {
    if (givenWidth_ >= 0) Move(Left(), Top(), GivenWidth(), Height());
}

void Panel::adjustSize(int& width, int& /*height*/) const {
    // A move that keeps the width shown (a move to another place) keeps the
    // width given under it.
    if (givenWidth_ < 0 || width != Width()) givenWidth_ = width;
    width = givenWidth_;
    if (widest_ <= 0 || Caption().empty()) return;
    const int needed = form().host().measureText(font(), CaptionAsShown(Caption())).width + 2 * CaptionInset;
    width = std::max(givenWidth_, std::min(needed, widest_));
}

}  // namespace ui
