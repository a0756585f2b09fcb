#pragma once

namespace conversions {

// The result box as designed, and the main panel it was designed in, in
// twips: a window scaled to the screen scales the box with the panel.
inline constexpr int DesignedPanelWidth = 9825;
inline constexpr int DesignedBoxLeft = 4815;
inline constexpr int DesignedBoxWidth = 1400;

// What the single entry's result line has to fit, in twips within the main
// panel: the from-unit's words (ending in " = "), then the result box, then
// the to-unit, all before the Exit button.
struct ResultLineRoom {
    int fromRight = 0;  // where the from-unit's words end
    int boxLeft = 0;    // the box where the design puts it
    int boxWidth = 0;
    int unitWidth = 0;  // the to-unit's words
    int limit = 0;      // the Exit button's left edge
    int gap = 0;        // kept between one piece and the next
};

struct ResultLinePlace {
    int boxLeft = 0;
    int boxWidth = 0;
    int widest = 0;  // how wide a long result may widen the box, its unit still clear of the limit
};

// The box stays where the design puts it while the line fits; a long
// from-unit pushes it right, a long to-unit pulls it back left as far as
// the from-unit allows, and where that is not enough the box narrows (its
// number then shows smaller), so that no words run under the box or the
// Exit button.
ResultLinePlace PlaceResultLine(const ResultLineRoom& room);

}  // namespace conversions
