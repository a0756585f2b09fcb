#pragma once
#include <QWidget>

#include "app/tests/program_on_screen.h"
#include "recipes/recipe_window.h"

namespace app_testing {

// The program on screen with the recipe window one menu away, on a cookbook
// whose Breads hold Dinner Rolls (record 1).
class RecipeWindowOnScreen : public app_testing::ProgramOnScreen {
protected:
    RecipeWindowOnScreen();
    // The recipe window, active, on a type with a recipe, so that no
    // message waits for an answer, in the smaller screen display when asked;
    // nullptr when it did not open.
    recipes::Form5* openOnBreads(bool smaller = false);
    // A control of the window, by its name ("Text1(0)").
    QWidget* widget(recipes::Form5& recipe, const char* name);
};

}  // namespace app_testing
