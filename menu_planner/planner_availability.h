#pragma once

// Which of the menu planner's menu items and side toolbar buttons can be
// chosen, worked out from its state alone, so that a menu item and the side
// button of the same command always agree.
namespace menu_planner {

struct PlannerInputs {
    // The day's commands (Edit Lists, Clear Entries, Save, Copy) are on: a
    // day is loaded, or typing or a pick gave the boxes something to keep.
    bool dayCommandsOn = true;
    // The panels that lie over the day: each owns the window while it shows.
    bool optionsOpen = false;    // "Calendar Display Options"
    bool editListsOpen = false;  // "Edit  Lists"
    bool printViewOpen = false;  // the Print/View panel
    bool previewOpen = false;    // the print preview, over the Print/View panel
};

struct PlannerCommands {
    bool options = false;          // the "&Options" menu
    bool panelColor = false;       // "Panel C&olor", side button 1
    bool textColor = false;        // "&Text Color", side button 2
    bool editLists = false;        // "&Edit Lists", side button 3
    bool clearEntries = false;     // "&Clear Entries", side button 4
    bool copy = false;             // "&Copy" of both menus, side button 5
    bool print = false;            // "&Print", side button 6
    bool save = false;             // "&Save"
    bool calendarOptions = false;  // "Calendar &Display Options"
    bool calendarSide = false;     // side button 7: opens the options, or closes them
    bool utilities = false;        // the "&Utilities" menu: backup and restore of the year
    bool helpSide = false;         // side button 8
    bool exitSide = false;         // side button 9

    bool operator==(const PlannerCommands&) const = default;
};

PlannerCommands Availability(const PlannerInputs& state);

}  // namespace menu_planner
