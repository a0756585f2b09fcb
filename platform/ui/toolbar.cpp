/*
 * Keeps a toolbar's alignment and its buttons, numbered from 1, and turns a user's press on a
 * button into a ButtonClick event. Switching alignment between a row edge (Top, Bottom) and a
 * column edge (Left, Right) reshapes the bar into a square. Any other alignment change reports
 * Geometry, and every button edit reports Items.
 */
#include "platform/ui/toolbar.h"

#include "platform/ui/design_row.h"

namespace ui {

namespace {
bool IsColumn(Align align) { return align == Align::Left || align == Align::Right; }
bool IsRow(Align align) { return align == Align::Top || align == Align::Bottom; }
}  // namespace

void Toolbar::applyDesign(const design::ControlRow& row) {
    if (row.align) setAlign(*row.align);
    Control::applyDesign(row);
}

void Toolbar::setAlign(Align v) {
    const Align was = align_;
    align_ = v;
    // From a row edge to a column edge, the height becomes both sides: a bar 2000 by 400 going
    // from Top to Left becomes 400 by 400, and the reverse uses the width.
    if (IsRow(was) && IsColumn(v)) Move(Left(), Top(), Height(), Height());
    else if (IsColumn(was) && IsRow(v)) Move(Left(), Top(), Width(), Width());
    else changed(Property::Geometry);
}

int Toolbar::addButton(ToolbarButton button) {
    buttons_.push_back(std::move(button));
    changed(Property::Items);
    // The new button's number is the count after adding, so the first button added is 1.
    return ButtonCount();
}

const ToolbarButton& Toolbar::Button(int number) const {
    // A number out of range gets this one shared default button instead of an index into the list.
    static const ToolbarButton none;
    return number >= 1 && number <= ButtonCount() ? buttons_[static_cast<std::size_t>(number - 1)] : none;
}

void Toolbar::setButtonEnabled(int number, bool enabled) {
    if (number < 1 || number > ButtonCount()) return;
    buttons_[static_cast<std::size_t>(number - 1)].enabled = enabled;
    changed(Property::Items);
}

void Toolbar::setButtonVisible(int number, bool visible) {
    if (number < 1 || number > ButtonCount()) return;
    buttons_[static_cast<std::size_t>(number - 1)].visible = visible;
    changed(Property::Items);
}

void Toolbar::userPressed(int number) {
    const ToolbarButton& button = Button(number);
    // Button() gives the default for a bad number, so the range is checked here as well, along
    // with the bar, the button and the form all accepting input.
    if (!effectivelyVisible() || number < 1 || number > ButtonCount() || !button.enabled || !button.visible ||
        !effectivelyEnabled() || !formTakesInput())
        return;
    raise("ButtonClick", [this, number] {
        if (onButtonClick) onButtonClick(number);
    });
}

}  // namespace ui
