/*
 * Gathers each subsystem's window registration into one call, which Program's constructor makes on
 * its shell::Application before main starts it.
 */
#pragma once
#include "backup/backup1.h"
#include "food_storage/storage_window.h"
#include "menu_planner/menu_planner_window.h"
#include "recipes/recipe_window.h"
#include "reference/conversions/convform.h"
#include "reference/food_guide/foodg.h"
#include "shell/application.h"
#include "shopping/shoplist.h"

namespace program {

// Each subsystem makes its windows reachable from the start window.
inline void RegisterEveryWindow(shell::Application& application) {
    // Each call takes the same application by reference; tests that need only one subsystem call
    // its Register function on their own instead.
    recipes::RegisterRecipeFile(application);
    shopping::RegisterShoppingList(application);
    menu_planner::RegisterMenuPlanner(application);
    food_storage::RegisterFoodStorage(application);
    conversions::RegisterConversions(application);
    food_guide::RegisterFoodGuide(application);
    backup::RegisterBackup(application);
}

}  // namespace program
