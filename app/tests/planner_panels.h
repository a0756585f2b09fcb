/*
 * A table of the menu planner's panels for parameterized tests: each entry has a name for test
 * output, the control name of the panel it brings up, and how to open it through the runtime as
 * the user would. The list is built on the first call and shared by reference after.
 */
#pragma once
// The menu planner's panels, each opened as the planner's own commands open it.
#include <functional>
#include <ostream>
#include <vector>

#include "menu_planner/menu_planner_window.h"
#include "platform/runtime.h"

namespace app_testing {

struct PlannerPanel {
    const char* name;
    const char* panel;  // the panel's control
    std::function<void(platform::Runtime&, menu_planner::Zcalandar&)> open;
};

// Lets googletest show each parameter by its name rather than by its bytes.
inline void PrintTo(const PlannerPanel& panel, std::ostream* out) { *out << panel.name; }

// clang-format off
inline const std::vector<PlannerPanel>& PlannerPanels() {
    static const std::vector<PlannerPanel> panels = {
        {"CalendarOptions", "SSPanel6", [](auto& runtime, auto& w) { runtime.userMenu(*w.mOCal); }},
        {"EditLists", "Panel3D3", [](auto& runtime, auto& w) { runtime.userClick(*w.Command4); }},
        {"PrintView", "SSPanel3", [](auto& runtime, auto& w) { runtime.userClick(*w.Command7); }},
        {"DayView", "SSPanel3", [](auto& runtime, auto& w) {
             runtime.userClick(*w.Command7);
             runtime.userClick(*w.printView().Command5);
         }},
        {"PrintPreview", "SSPanel80", [](auto& runtime, auto& w) {
             runtime.userClick(*w.Command7);
             runtime.userClick(*w.printView().Command6);
         }},
    };
    return panels;
}
// clang-format on

}  // namespace app_testing
