#include "recipes/recipe_availability.h"

namespace recipes {

bool EditorSavable(const AvailabilityInputs& s) {
    if (!s.edited) return false;
    if (s.mode == RecipeMode::Create) return true;
    const bool inPlace = s.mode == RecipeMode::Modify || s.recalculated;
    return inPlace && s.recipeShown && s.mode != RecipeMode::NoCommand;
}

RecipeCommands Availability(const AvailabilityInputs& s) {
    const bool creating = s.mode == RecipeMode::Create;
    const bool viewing = s.mode == RecipeMode::View;
    const bool modifying = s.mode == RecipeMode::Modify;
    // Modify, Delete, Calculate and Print work on a recipe of the cookbook;
    // creating one starts afresh, so there is none then.
    const bool shown = s.recipeShown && (viewing || modifying);

    RecipeCommands c;
    c.create = !creating;
    c.view = s.mode == RecipeMode::NoCommand || creating;
    c.modify = shown && viewing;
    c.deleteRecipe = shown;
    c.calculate = shown;
    c.print = shown;
    c.printSide = shown && s.nameShown;
    c.save = EditorSavable(s);
    c.spellCheck = s.edited || (modifying && s.modifyByButton);
    // A shown recipe can be copied as it stands; once modified, only after an edit.
    c.copyMenu = (viewing && shown) || (modifying && s.edited);
    c.copySide = s.nameShown && ((viewing && shown) || modifying || (s.edited && !creating));
    c.importRecipe = creating;
    c.exportRecipe = viewing || modifying;
    c.rename = viewing && shown;
    c.createMenu = c.create;
    if (s.calculatorOpen) {
        // The "&Create" button stays: it resets the editor, which closes the panel.
        c.createMenu = c.view = c.modify = c.deleteRecipe = c.calculate = false;
        c.print = c.printSide = c.save = c.spellCheck = c.copyMenu = c.copySide = false;
    }
    // Under a panel that owns the window the recipe is covered or gone: no
    // command acts on it, replaces it, or prints or copies what is no longer
    // what the user sees.
    if (s.panel != PanelUp::None) c = RecipeCommands{};
    return c;
}

WindowCommands WindowAvailability(PanelUp panel) {
    WindowCommands w;
    switch (panel) {
        case PanelUp::None: break;
        case PanelUp::SearchOptions:
        case PanelUp::Search:
            // Search closes the search. The worksheet's preview lies in the
            // main panel, whose place a search panel takes.
            w.worksheet = false;
            w.editMenu = false;
            break;
        case PanelUp::Rename:
        case PanelUp::Titles:
        case PanelUp::Preview:
        case PanelUp::RecipePicks:
            // The panel is closed by its own buttons or Esc first; nothing
            // else reaches the recipe it covers or the window under it.
            w = {false, false, false, false, false, false, false, false};
            break;
    }
    return w;
}

}  // namespace recipes
