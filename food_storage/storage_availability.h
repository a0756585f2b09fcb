#pragma once

// Which of the food storage window's menu items and side toolbar buttons
// can be chosen, worked out from its state alone, so that a menu item and
// the side button of the same command always agree.
namespace food_storage {

struct StorageInputs {
    // The All view is shown (not a category's rows, which are for review only).
    bool allView = true;
    // The panels over the table: each owns the window while it shows.
    bool rollupShown = false;  // the basic kind's rollup
    bool previewOpen = false;  // the print preview
};

struct StorageCommands {
    bool options = false;         // the "&Options" menu
    bool gridBackground = false;  // "Grid &Background Selector", side button 1
    bool gridTextColor = false;   // "Grid &Text  Color", side button 2
    bool panelColor = false;      // "Panel C&olor", side button 3
    bool approxAmounts = false;   // "&Approximate Amounts"
    bool clear = false;           // "&Clear Last Action Columns", side button 4
    bool itemDefaults = false;    // "&Item Defaults"
    bool copy = false;            // "&Copy", "Cop&y", side button 5
    bool print = false;           // "&Print", side button 6
    bool save = false;            // "&Save"
    bool rollup = false;          // the "&Rollup" menu (where the kind shows it)
    bool utilities = false;       // the "&Utilities" menu: backup and restore
    bool helpSide = false;        // side button 7
    bool exitSide = false;        // side button 8

    bool operator==(const StorageCommands&) const = default;
};

StorageCommands Availability(const StorageInputs& state);

}  // namespace food_storage
