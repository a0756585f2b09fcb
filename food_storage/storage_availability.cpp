#include "food_storage/storage_availability.h"

namespace food_storage {

StorageCommands Availability(const StorageInputs& s) {
    StorageCommands c;
    // The preview shows what prints: nothing under it acts (Help stays in
    // the menu bar, and the preview's own buttons work).
    if (s.previewOpen) return c;
    c.options = true;
    c.gridBackground = c.gridTextColor = c.panelColor = true;
    c.helpSide = c.exitSide = true;
    c.rollup = true;
    if (s.rollupShown) {
        // The rollup sums the table it covers: what would change, keep, copy
        // or reload the table waits; its own menu closes it.
        return c;
    }
    c.approxAmounts = c.clear = c.itemDefaults = c.print = c.save = s.allView;
    c.copy = true;
    c.utilities = true;
    return c;
}

}  // namespace food_storage
