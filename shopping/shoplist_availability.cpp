#include "shopping/shoplist_availability.h"

namespace shopping {

ShoplistCommands Availability(const ShoplistInputs& s) {
    ShoplistCommands c;
    // The preview shows what prints: nothing under it may change or replace
    // the list, so no menu or side button acts while it is up (Help stays in
    // the menu bar, and the preview's own buttons work).
    if (s.previewOpen) return c;
    c.options = true;
    c.helpSide = c.exitSide = true;
    c.worksheet = true;
    if (s.screen != SelectScreen::None) {
        // The screen covers the list: what would act on it, replace it, print
        // or copy it waits, the side buttons as their menu items. The screen's
        // own menu item closes it, and Recipe Select reads the cookbook chosen.
        c.quickSelect = s.screen == SelectScreen::QuickSelect;
        c.recipeSelect = s.screen == SelectScreen::RecipeSelect;
        c.cookbook = c.recipeSelect;
        return c;
    }
    c.newList = c.openList = c.deleteList = true;
    c.gridBackground = c.gridTextColor = c.panelColor = true;
    c.quickSelect = c.recipeSelect = true;
    c.deleteRow = s.rowDeleteOffered;
    c.clearGrid = c.save = c.copySide = s.saveGroupOn;
    c.print = true;
    c.copyMenu = s.copyOffered;
    c.copyPopup = true;
    return c;
}

}  // namespace shopping
