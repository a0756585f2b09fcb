#include "reference/conversions/result_line.h"

#include <algorithm>

namespace conversions {

ResultLinePlace PlaceResultLine(const ResultLineRoom& room) {
    const int first = room.fromRight + room.gap;
    // The furthest right the box's right edge may reach, its unit still clear of the limit.
    const int last = room.limit - room.gap - room.unitWidth - room.gap;
    const int left = std::max(first, std::min(std::max(room.boxLeft, first), last - room.boxWidth));
    // Narrower, but never so narrow that its number could not be read.
    const int width = std::max(room.boxWidth / 2, std::min(room.boxWidth, last - left));
    return {left, width, std::max(width, last - left)};
}

}  // namespace conversions
