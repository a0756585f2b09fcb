/*
 * A text box holding text and a selection that is always clamped inside it. setText notifies and
 * raises Change, and user edits pass through userEdited's gates.
 */
#include "platform/ui/text_box.h"

#include <algorithm>

#include "platform/ui/design_row.h"

namespace ui {

void TextBox::applyDesign(const design::ControlRow& row) {
    Control::applyDesign(row);
    setMultiLine(row.flags & design::MultiLine);
    setLocked(row.flags & design::Locked);
    setMaxLength(row.maxLength);
}

void TextBox::setText(const std::string& v) {
    // Unchanged text raises nothing.
    if (v == text_) return;
    text_ = v;
    // Clamped before Change handlers read the selection.
    keepSelectionInText();
    changed(Property::Text);
    raise("Change", onChange);
}

void TextBox::setSelStart(int v) {
    selStart_ = v;
    // A new start drops the selection, as the caret moves there alone.
    selLength_ = 0;
    keepSelectionInText();
    changed(Property::Selection);
}

void TextBox::setSelLength(int v) {
    selLength_ = v;
    keepSelectionInText();
    changed(Property::Selection);
}

void TextBox::keepSelectionInText() {
    const int size = static_cast<int>(text_.size());
    selStart_ = std::clamp(selStart_, 0, size);
    // With text "abc", a start of 5 becomes 3, and a length of 2 becomes 0.
    selLength_ = std::clamp(selLength_, 0, size - selStart_);
}

void TextBox::userEdited(const std::string& text) {
    // Locked blocks only the user's edits; setText from code still applies.
    if (!effectivelyEnabled() || !formTakesInput() || Locked()) return;
    setText(text);
}

}  // namespace ui
