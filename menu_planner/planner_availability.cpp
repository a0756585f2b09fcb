#include "menu_planner/planner_availability.h"

namespace menu_planner {

PlannerCommands Availability(const PlannerInputs& s) {
    PlannerCommands c;
    // The preview shows what prints: nothing under it acts (Help stays in
    // the menu bar, and the preview's own buttons work).
    if (s.previewOpen) return c;
    c.options = !s.optionsOpen;
    c.panelColor = c.textColor = !s.optionsOpen;
    c.helpSide = c.exitSide = true;
    const bool panelOpen = s.optionsOpen || s.editListsOpen || s.printViewOpen;
    if (panelOpen) {
        // The panel lies over the day: what would change, keep, copy or
        // replace the day's entries waits, and so does another panel. The
        // Print/View panel's own print runs from the menu, and the options'
        // side button closes them.
        c.print = s.printViewOpen;
        c.calendarSide = s.optionsOpen;
        return c;
    }
    c.editLists = c.clearEntries = c.copy = c.save = s.dayCommandsOn;
    c.print = true;
    c.calendarOptions = c.calendarSide = true;
    c.utilities = true;
    return c;
}

}  // namespace menu_planner
