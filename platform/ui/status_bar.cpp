/*
 * Holds a list of panels numbered from 1, reports each change, and turns user clicks on shown
 * panels into PanelClick events.
 */
#include "platform/ui/status_bar.h"

namespace ui {

int StatusBar::addPanel(StatusPanel panel) {
    panels_.push_back(std::move(panel));
    changed(Property::Items);
    // The new panel's number is the count after the push.
    return PanelCount();
}

const StatusPanel& StatusBar::Panel(int number) const {
    // An out-of-range number gets a shared default panel, not an error.
    static const StatusPanel none;
    return number >= 1 && number <= PanelCount() ? panels_[static_cast<std::size_t>(number - 1)] : none;
}

void StatusBar::setPanelText(int number, const std::string& text) {
    if (number < 1 || number > PanelCount()) return;
    panels_[static_cast<std::size_t>(number - 1)].text = text;
    changed(Property::Text);
}

void StatusBar::setPanelVisible(int number, bool visible) {
    if (number < 1 || number > PanelCount()) return;
    panels_[static_cast<std::size_t>(number - 1)].visible = visible;
    changed(Property::Items);
}

void StatusBar::userClickedPanel(int number) {
    // A click is dropped when the bar is not effectively visible, the form takes no input, the
    // number is out of range or the panel is hidden.
    if (!effectivelyVisible() || !formTakesInput() || number < 1 || number > PanelCount() || !Panel(number).visible)
        return;
    raise("PanelClick", [this, number] {
        // The handler is checked inside the raised call, so raise runs even without one.
        if (onPanelClick) onPanelClick(number);
    });
}

}  // namespace ui
