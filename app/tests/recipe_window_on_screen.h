#pragma once
#include <filesystem>
#include <string>

#include <QTest>
#include <QWidget>

#include "app/tests/program_on_screen.h"
#include "platform/basic/program_folder.h"
#include "platform/testing/test_folder.h"
#include "recipes/recipe_window.h"
#include "recipes/store/tests/cookbook_bytes.h"
#include "shell/settings_files.h"
#include "shell/startfrm.h"

namespace app_testing {

// The program on screen with the recipe window one menu away, on a cookbook
// whose Breads hold Dinner Rolls (record 1).
class RecipeWindowOnScreen : public app_testing::ProgramOnScreen {
protected:
    RecipeWindowOnScreen() {
        std::filesystem::copy(std::filesystem::path(PANTRIVO_PICTURE_DIR) / "toolbar", folder / "toolbar");
        basic::testing::WriteBytes(folder / "Recipe2.db1",
                                   std::string(recipes::testing::RecordBytes()
                                                   .line(1, "1.5", "cups", "flour")
                                                   .line(2, ".34", "cup", "sugar")
                                                   .line(3, "2", "", "eggs")
                                                   .line(11, ".125", "tsp.", "salt")
                                                   .directions("Mix everything, knead for ten minutes and bake.")
                                                   .put(1100, 4, "350")
                                                   .put(2004, 5, "12")
                                                   .put(2009, 20, "25 minutes")
                                                   .put(2029, 11, "Dozen")));
        basic::testing::WriteBytes(folder / "Breanfil.db1", recipes::testing::IndexFileBytes({recipes::testing::EntryText("Dinner Rolls", 1)}));
        recipes::RegisterRecipeFile(app);
    }
    // The recipe window, active, on a type with a recipe, so that no
    // message waits for an answer, in the smaller screen display when asked;
    // nullptr when it did not open.
    recipes::Form5* openOnBreads(bool smaller = false) {
        if (smaller &&
            !shell::settings::WriteText(basic::ProgramFolder(folder.path()), shell::settings::DisplayModeRecord, "Yes"))
            return nullptr;
        app.Start();
        runtime.userMenu(*app.window<shell::Startfrm>().mRF);
        recipes::Form5* recipe = app.loadedWindow<recipes::Form5>();
        if (!recipe || !QTest::qWaitForWindowActive(windows.windowOf(*recipe))) return nullptr;
        recipe->Combo1->setText("Breads");
        return recipe;
    }
    // A control of the window, by its name ("Text1(0)").
    QWidget* widget(recipes::Form5& recipe, const char* name) {
        QWidget* found = windows.windowOf(recipe)->findChild<QWidget*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
};

}  // namespace app_testing
