#pragma once
#include <initializer_list>
#include <string>

#include "platform/ui/menu.h"
#include "platform/ui/toolbar.h"

namespace shell::testing {

// What a window offers now: the names of the menu items given that are
// enabled, then " |" and the numbers of the side toolbar's enabled buttons.
inline std::string Offered(std::initializer_list<const ui::Menu*> items, const ui::Toolbar& side) {
    std::string shown;
    for (const ui::Menu* item : items)
        if (item->Enabled()) shown += item->name() + " ";
    shown += "|";
    for (int button = 1; button <= side.ButtonCount(); ++button)
        if (side.Button(button).enabled) shown += " " + std::to_string(button);
    return shown;
}

}  // namespace shell::testing
