#pragma once
#include <string>

namespace ui {

class Control;

// The label that captions a control: a shown label of the same container
// that ends just left of it, on its line, as "Ending Amount:" stands before
// its box; not one whose words end in "=", which the control's value
// completes. The desktop's screen readers name a box that has no name of
// its own by such a label; nullptr when there is none.
const Control* LabelBeside(const Control& control);

// A label's words as the name of what it captions: its caption as it shows,
// without the colon that ends it.
std::string NameGivenBy(const Control& label);

}  // namespace ui
