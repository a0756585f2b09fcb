/*
 * Gives every control its common behaviour. Most setters return early on an unchanged value;
 * otherwise they store the new one and report it through changed, which passes it on to the form's
 * notifyControl. Caption and font changes also call textChanged. Visibility and enablement are
 * worked out by walking up the container chain, and user presses go through the form's host.
 */
#include "platform/ui/control.h"

#include "platform/ui/design_row.h"
#include "platform/ui/form.h"

namespace ui {

Control::Control(Form& form, ControlKind kind, std::string name, int index, Control* container)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index), container_(container) {
    // The container keeps a plain pointer to this control in its children list.
    if (container_) container_->children_.push_back(this);
}

void Control::applyDesign(const design::ControlRow& row) {
    Move(row.rect.left, row.rect.top, row.rect.width, row.rect.height);
    setCaption(row.caption);
    if (row.font) setFont(*row.font);
    if (row.foreColor) setForeColor(*row.foreColor);
    if (row.backColor) setBackColor(*row.backColor);
    setTabIndex(row.tabIndex);
    // Only a non-empty name from the row replaces the current one.
    if (*row.accessibleName) setAccessibleName(row.accessibleName);
    if (row.flags & design::Hidden) setVisible(false);
    if (row.flags & design::Disabled) setEnabled(false);
    if (row.flags & design::WholeValue) setWholeValue(true);
    if (row.flags & design::OwnsWindow) form_.ownedBy(*this);
}

void Control::Move(int left, int top, int width, int height) {
    // The kind adjusts the size first, and then negative sizes become 0. Move(0, 0, -5, 100)
    // stores width 0. Unchanged geometry notifies nothing.
    adjustSize(width, height);
    if (width < 0) width = 0;
    if (height < 0) height = 0;
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    changed(Property::Geometry);
}

void Control::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    // The focus goes to the form before the change is reported, so the hidden control does not
    // keep the focus.
    if (!v && form_.host().focusedControl() == this) form_.host().setFocus(form_);
    changed(Property::Visible);
    form_.ownerMayHaveChanged(*this);
}

void Control::setEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    changed(Property::Enabled);
}

bool Control::effectivelyVisible() const {
    for (const Control* c = this; c; c = c->container_)
        if (!c->visible_) return false;
    return true;
}

bool Control::effectivelyEnabled() const {
    for (const Control* c = this; c; c = c->container_)
        if (!c->enabled_) return false;
    // Even with every container enabled, a panel that owns the window can hold the control back.
    return !form_.heldByPanel(*this);
}

void Control::setCaption(const std::string& v) {
    if (v == caption_) return;
    caption_ = v;
    changed(Property::Caption);
    textChanged();
}

void Control::setBackColor(OleColor v) {
    if (v == backColor_) return;
    backColor_ = v;
    changed(Property::BackColor);
}

void Control::setForeColor(OleColor v) {
    if (v == foreColor_) return;
    foreColor_ = v;
    changed(Property::ForeColor);
}

void Control::setFont(const Font& v) {
    if (v == font_) return;
    font_ = v;
    changed(Property::Font);
    textChanged();
}

void Control::SetFocus() { form_.host().setFocus(*this); }

void Control::changed(Property what) { form_.notifyControl(*this, what); }

bool Control::raise(std::string_view event, const std::function<void()>& handler) {
    // A missing handler counts as success; otherwise the host's result is returned.
    return !handler || form_.host().raise({&form_, this, nullptr, event}, handler);
}

bool Control::formTakesInput() const { return form_.host().takesInput(form_); }

// usable is checked again after userFocused, because a focus handler may hide or disable the
// control and so cancel the press.
bool Control::focusByUser() {
    if (!usable()) return false;
    form_.host().userFocused(*this);
    return usable();
}

}  // namespace ui
