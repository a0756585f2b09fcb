/*
 * Builds the recipe-window fixture that the screen tests share. The constructor copies the toolbar
 * pictures into the test folder, writes a one-record cookbook with a Breads index, and registers
 * the recipe file with the program. openOnBreads then starts the program and opens the recipe
 * window from the start window's menu. widget looks up a control in that window by name.
 */
#include "app/tests/recipe_window_on_screen.h"

#include <filesystem>
#include <string>

#include <QTest>

#include "platform/basic/program_folder.h"
#include "platform/testing/test_folder.h"
#include "recipes/store/tests/cookbook_bytes.h"
#include "shell/settings_files.h"
#include "shell/startfrm.h"

namespace app_testing {

using recipes::testing::EntryText;
using recipes::testing::IndexFileBytes;
using recipes::testing::RecordBytes;

RecipeWindowOnScreen::RecipeWindowOnScreen() {
    std::filesystem::copy(std::filesystem::path(PANTRIVO_PICTURE_DIR) / "toolbar", folder / "toolbar");
    basic::testing::WriteBytes(folder / "Recipe2.db1",
                               std::string(RecordBytes()
                                               .line(1, "1.5", "cups", "flour")
                                               .line(2, ".34", "cup", "sugar")
                                               .line(3, "2", "", "eggs")
                                               .line(11, ".125", "tsp.", "salt")
                                               .directions("Mix everything, knead for ten minutes and bake.")
                                               .put(1100, 4, "350")
                                               .put(2004, 5, "12")
                                               .put(2009, 20, "25 minutes")
                                               .put(2029, 11, "Dozen")));
    basic::testing::WriteBytes(folder / "Breanfil.db1", IndexFileBytes({EntryText("Dinner Rolls", 1)}));
    recipes::RegisterRecipeFile(app);
}

recipes::Form5* RecipeWindowOnScreen::openOnBreads(bool smaller) {
    // The smaller display is chosen before the program starts. If it cannot be chosen, the call
    // returns nullptr without starting anything.
    if (smaller && !chooseSmallerDisplay()) return nullptr;
    app.Start();
    runtime.userMenu(*app.window<shell::Startfrm>().mRF);
    recipes::Form5* recipe = app.loadedWindow<recipes::Form5>();
    // A window that loads but never becomes active also gives nullptr.
    if (!recipe || !QTest::qWaitForWindowActive(windows.windowOf(*recipe))) return nullptr;
    recipe->Combo1->setText("Breads");
    return recipe;
}

QWidget* RecipeWindowOnScreen::widget(recipes::Form5& recipe, const char* name) {
    QWidget* found = windows.windowOf(recipe)->findChild<QWidget*>(name);
    // EXPECT rather than ASSERT: the test goes on, so callers receive nullptr when the control is
    // not found.
    EXPECT_NE(found, nullptr) << name;
    return found;
}

}  // namespace app_testing
