#include "platform/ui/label_beside.h"

#include <cstdlib>

#include "platform/ui/caption.h"
#include "platform/ui/form.h"

namespace ui {

namespace {

// How far left of the control a label may end and still caption it, and how
// far it may reach under the control's edge; twips.
constexpr int MostGap = 240;
constexpr int MostOverlap = 60;

// One of the two boxes holds the other's middle line: they stand on one line.
bool OnOneLine(const Control& a, const Control& b) {
    const auto holdsMiddleOf = [](const Control& box, const Control& other) {
        const int middle = other.Top() + other.Height() / 2;
        return box.Top() <= middle && middle < box.Top() + box.Height();
    };
    return holdsMiddleOf(a, b) || holdsMiddleOf(b, a);
}

// Words that end in "=" are the left side of a line that the control
// finishes ("2 Cups = 32 Tablespoons"): the control shows what they equal,
// and is no field they name.
bool LeadsToItsValue(const Control& label) {
    const std::string words = CaptionAsShown(label.Caption());
    const auto end = words.find_last_not_of(" \t\r\n");
    return end != std::string::npos && words[end] == '=';
}

template <class Each>
void ForEachSibling(const Control& control, Each each) {
    if (const Control* container = control.container()) {
        for (const Control* sibling : container->children()) each(*sibling);
        return;
    }
    for (const auto& other : control.form().controls())
        if (!other->container()) each(*other);
}

}  // namespace

const Control* LabelBeside(const Control& control) {
    if (control.kind() == ControlKind::Label) return nullptr;
    const Control* nearest = nullptr;
    int nearestGap = 0;
    ForEachSibling(control, [&](const Control& label) {
        if (label.kind() != ControlKind::Label || !label.Visible() || label.Caption().empty()) return;
        if (LeadsToItsValue(label)) return;
        const int gap = control.Left() - (label.Left() + label.Width());
        if (gap > MostGap || gap < -MostOverlap || label.Left() >= control.Left()) return;
        if (!OnOneLine(label, control)) return;
        if (nearest && std::abs(gap) >= std::abs(nearestGap)) return;
        nearest = &label;
        nearestGap = gap;
    });
    return nearest;
}

std::string NameGivenBy(const Control& label) {
    std::string name = CaptionAsShown(label.Caption());
    const auto end = name.find_last_not_of(" \t\r\n");
    name.erase(end == std::string::npos ? 0 : end + 1);
    if (!name.empty() && name.back() == ':') name.pop_back();
    return name;
}

}  // namespace ui
