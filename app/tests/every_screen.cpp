/*
 * Builds the screens the whole-program screen tests walk: a fixture that fills its folder with
 * sample files and starts the program, and three fixed lists of named cases whose open functions
 * reach a window or panel through the same clicks, menus and typing a user would make. The fixture
 * writes every sample before the program starts, so each case begins from the same recipe, index
 * and master list. Every open function returns null when its window did not come up or did not
 * reach the expected state, so a caller can tell a missing screen from a wrong one. The lists are
 * function-local statics, built on first call and shared by every caller.
 */
#include "app/tests/every_screen.h"

#include <QApplication>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/every_window.h"
#include "platform/testing/test_folder.h"
#include "recipes/store/tests/cookbook_bytes.h"
#include "reference/conversions/conversion_table.h"
#include "shell/settings_files.h"

namespace app_testing {

using recipes::testing::EntryText;
using recipes::testing::IndexFileBytes;
using recipes::testing::RecordBytes;
using shopping::Shoplist;

// The sample files are written before Start, and the smaller display is chosen before the windows
// are registered; EXPECT_TRUE records a failure if that choice does not take, but the constructor
// still goes on to start the program.
ProgramWithSamples::ProgramWithSamples(Display display) {
    std::filesystem::copy(std::filesystem::path(PANTRIVO_PICTURE_DIR) / "toolbar", folder / "toolbar");
    basic::testing::WriteBytes(folder / "Recipe2.db1", std::string(RecordBytes()
                                                                       .line(1, "1.5", "cups", "flour")
                                                                       .line(2, "2", "", "eggs")
                                                                       .directions("Mix and bake.")
                                                                       .put(2004, 5, "12")
                                                                       .put(2029, 11, "Dozen")));
    // recipeOnScreen depends on these two files giving exactly one entry in Combo2 after its
    // search; any other count makes it return null.
    basic::testing::WriteBytes(folder / "Breanfil.db1", IndexFileBytes({EntryText("Dinner Rolls", 1)}));
    // The master list is one quoted item per line, with lines ending in CR LF.
    basic::testing::WriteBytes(folder / "LISTNAME.Fil", "\"Milk\"\r\n\"Bread\"\r\n");
    if (display == Display::Smaller) {
        EXPECT_TRUE(chooseSmallerDisplay());
    }
    program::RegisterEveryWindow(app);
    app.Start();
}

// Opens the recipe window from the start menu, puts "Breads" in Combo1, runs the mOV menu and
// picks the single result, then settles so the chosen recipe is drawn before anyone looks at it.
recipes::Form5* ProgramWithSamples::recipeOnScreen() {
    auto* recipe = open<recipes::Form5>(&shell::Startfrm::mRF);
    if (!recipe) return nullptr;
    recipe->Combo1->setText("Breads");
    runtime.userMenu(*recipe->mOV);
    // A count other than one means the samples did not load as expected, so the case reports the
    // window as not come up instead of showing some other recipe.
    if (recipe->Combo2->ListCount() != 1) return nullptr;
    recipe->Combo2->userChose(0);
    settle();
    return recipe;
}

// The kind goes into the app's variables before Show, so the window is shown with it already set;
// EveryWindow uses kind 1 for EmergencyStorage and kind 0 for BasicStorage.
food_storage::Form24* ProgramWithSamples::storage(int kind) {
    app.vars.StorageKind = kind;
    app.window<food_storage::Form24>().Show();
    return shown<food_storage::Form24>();
}

// Runs the Qt events that are already queued, once, so the effects of the last simulated action
// are on screen before the caller goes on.
void ProgramWithSamples::settle() { QApplication::processEvents(); }

namespace {

using T = ProgramWithSamples;

// The panel opener runs only when the recipe window came up; a null window is passed straight
// through to the case.
ui::Form* RecipeWith(T& t, const std::function<void(recipes::Form5&)>& openPanel) {
    recipes::Form5* recipe = t.recipeOnScreen();
    if (recipe) openPanel(*recipe);
    return recipe;
}

// Each shopping case starts from two rows, one with an amount and one with an empty amount.
ui::Form* ShoppingWith(T& t, const std::function<void(Shoplist&)>& openPanel) {
    Shoplist* list = t.open<Shoplist>(&shell::Startfrm::mRS);
    if (!list) return nullptr;
    list->AddSelections({{"Milk", "2 Gallon(s)"}, {"Bread", ""}}, false);
    openPanel(*list);
    return list;
}

// The storage kind picks which storage window the panel opens on; the opener is skipped when that
// window did not come up.
ui::Form* StorageWith(T& t, int kind, const std::function<void(food_storage::Form24&)>& openPanel) {
    food_storage::Form24* storage = t.storage(kind);
    if (storage) openPanel(*storage);
    return storage;
}

// The guide in single entry with a plural amount converted by the
// conversion whose unit (from or to) is the longest.
ui::Form* LongestConversion(T& t, const char* conversions::ConversionEntry::*unit) {
    // std::max_element keeps the first entry on ties, so for equal lengths the conversion earliest
    // in the table is the one chosen.
    const auto all = conversions::Conversions();
    const auto longest = std::max_element(all.begin(), all.end(), [unit](const auto& a, const auto& b) {
        return std::strlen(a.*unit) < std::strlen(b.*unit);
    });
    auto* w = t.open<conversions::Convform>(&shell::Startfrm::mRC);
    if (!w) return nullptr;
    t.runtime.userFocused(*w->Text1);
    // The box is focused before it is edited, as a user's typing would do; eight gives the plural
    // amount.
    w->Text1->userEdited("8");
    // The option button is picked by the chosen entry's own index field, not by its position in
    // the table.
    t.runtime.userClick(*w->Option3D1[static_cast<std::size_t>(longest->index)]);
    return w;
}

// As long a family name as the program keeps, in wide letters.
constexpr const char* LongFamilyName = "Wadsworth-Waugh";

}  // namespace

// clang-format off
const std::vector<ScreenCase>& LongestTexts() {
    // Built once on first call; the lambdas capture nothing, so the shared list holds no state
    // from earlier runs.
    static const std::vector<ScreenCase> screens = {
        {"ConversionLongestFromUnit", nullptr, [](T& t) { return LongestConversion(t, &conversions::ConversionEntry::fromUnit); }},
        {"ConversionLongestToUnit", nullptr, [](T& t) { return LongestConversion(t, &conversions::ConversionEntry::toUnit); }},
        {"ListPrintPreviewFamilyName", "SSPanel80", [](T& t) {
             // The name is set before the list window opens, so the print preview that follows is
             // titled with it.
             t.app.vars.FamilyName = LongFamilyName;
             return ShoppingWith(t, [&](Shoplist& w) { t.runtime.userClick(*w.Command1[Shoplist::PrintButton]); });
         }},
        {"StoragePrintPreviewFamilyName", "SSPanel80", [](T& t) {
             t.app.vars.FamilyName = LongFamilyName;
             return StorageWith(t, 1, [&](auto& w) { t.runtime.userClick(*w.Command1); });
         }},
    };
    return screens;
}

const std::vector<ScreenCase>& EveryPanel() {
    // Each panel case opens its window first and then takes the window's own command or menu; the
    // second string names the control that should show.
    static const std::vector<ScreenCase> panels = {
        {"RecipePrintPreview", "SSPanel80", [](T& t) { return RecipeWith(t, [&](auto& w) { t.runtime.userClick(*w.Command7); }); }},
        {"RecipeWorksheet", "SSPanel80", [](T& t) { return RecipeWith(t, [&](auto& w) { t.runtime.userMenu(*w.mOW); }); }},
        {"RecipePicks", "SSPanel13", [](T& t) {
             return RecipeWith(t, [&](recipes::Form5& w) {
                 t.runtime.userClick(*w.Command7);
                 // The third SSOption83 is chosen before the select button, so the picks panel
                 // opens from the print preview.
                 t.runtime.userClick(*w.SSOption83[2]);
                 t.runtime.userClick(*w.SSCommand80[recipes::PreviewControls::SelectRecipesButton]);
             });
         }},
        // Modify, with the first line's amount or unit box entered: its pick list shows beside it.
        {"RecipeFractionList", nullptr, [](T& t) {
             return RecipeWith(t, [&](recipes::Form5& w) {
                 t.runtime.userClick(*w.Command5);
                 t.runtime.userClick(*w.Text1[0]);
             });
         }},
        {"RecipeUnitList", nullptr, [](T& t) {
             // Like the fraction list, but entering the first line's unit box.
             return RecipeWith(t, [&](recipes::Form5& w) {
                 t.runtime.userClick(*w.Command5);
                 t.runtime.userClick(*w.Text4[0]);
             });
         }},
        {"CookbookTitles", "SSPanel12", [](T& t) { return RecipeWith(t, [&](auto& w) { t.runtime.userMenu(*w.mOCBTle); }); }},
        {"RenameRecipe", "SSPanel10", [](T& t) { return RecipeWith(t, [&](auto& w) { t.runtime.userMenu(*w.mOChange); }); }},
        {"AmountCalculator", "SSPanel5", [](T& t) { return RecipeWith(t, [&](auto& w) { t.runtime.userMenu(*w.mOCal); }); }},
        {"SearchChoice", "SSPanel6", [](T& t) { return RecipeWith(t, [&](auto& w) { t.runtime.userMenu(*w.mOsr); }); }},
        {"NameSearch", "SSPanel2", [](T& t) {
             return RecipeWith(t, [&](recipes::Form5& w) {
                 t.runtime.userMenu(*w.mOsr);
                 t.runtime.userClick(*w.Command11);
             });
         }},
        {"IngredientSearch", "SSPanel8", [](T& t) {
             return RecipeWith(t, [&](recipes::Form5& w) {
                 t.runtime.userMenu(*w.mOsr);
                 t.runtime.userClick(*w.Command12);
             });
         }},
        {"QuickSelect", "SSPanel1", [](T& t) { return ShoppingWith(t, [&](Shoplist& w) { t.runtime.userMenu(*w.mOSel); }); }},
        {"RecipeSelect", "SSPanel5", [](T& t) { return ShoppingWith(t, [&](Shoplist& w) { t.runtime.userMenu(*w.mOR); }); }},
        {"ListPrintPreview", "SSPanel80", [](T& t) {
             return ShoppingWith(t, [&](Shoplist& w) { t.runtime.userClick(*w.Command1[Shoplist::PrintButton]); });
         }},
        {"ListWorksheet", "SSPanel80", [](T& t) { return ShoppingWith(t, [&](Shoplist& w) { t.runtime.userMenu(*w.mOW); }); }},
        {"ListGridBackground", "SSPanel6", [](T& t) { return ShoppingWith(t, [&](Shoplist& w) { t.runtime.userMenu(*w.mOBC); }); }},
        {"ShoppingDateCalendar", nullptr, [](T& t) {
             // Clicking the date box opens a calendar, which is not a panel, so this case names no
             // control.
             return ShoppingWith(t, [&](Shoplist& w) { t.runtime.userClick(*w.Text1[Shoplist::DateBox]); });
         }},
        {"StoragePrintPreview", "SSPanel80", [](T& t) { return StorageWith(t, 1, [&](auto& w) { t.runtime.userClick(*w.Command1); }); }},
        {"StorageGridBackground", "SSPanel6", [](T& t) { return StorageWith(t, 1, [&](auto& w) { t.runtime.userMenu(*w.mOGB); }); }},
        {"StorageCategoryChart", "Chart2D1", [](T& t) { return StorageWith(t, 0, [&](auto& w) { t.runtime.userClick(*w.Command3D1[1]); }); }},
        {"StorageRollup", "Panel3D2", [](T& t) { return StorageWith(t, 0, [&](auto& w) { t.runtime.userMenu(*w.mR); }); }},
        {"ConversionTable", "Panel3D2", [](T& t) -> ui::Form* {
             // Runs mODo, types 1 and then 12 into the two boxes, each focused first, and picks
             // option 41, so the table panel shows a result.
             auto* w = t.open<conversions::Convform>(&shell::Startfrm::mRC);
             if (!w) return nullptr;
             t.runtime.userMenu(*w->mODo);
             t.runtime.userFocused(*w->Text1);
             w->Text1->userEdited("1");
             t.runtime.userFocused(*w->Text2);
             w->Text2->userEdited("12");
             t.runtime.userClick(*w->Option3D1[41]);
             return w;
         }},
    };
    return panels;
}

const std::vector<ScreenCase>& EveryWindow() {
    static const std::vector<ScreenCase> windows = {
        {"Start", nullptr, [](T& t) -> ui::Form* { return &t.app.window<shell::Startfrm>(); }},
        {"Recipe", nullptr, [](T& t) -> ui::Form* { return t.recipeOnScreen(); }},
        // With a row chosen for its amount, so that the keypad's cover is off.
        {"ShoppingList", nullptr, [](T& t) -> ui::Form* {
             // A single row with no amount, whose amount cell is then chosen.
             Shoplist* list = t.open<Shoplist>(&shell::Startfrm::mRS);
             if (!list) return nullptr;
             list->AddSelections({{"Milk", ""}}, false);
             list->Grid1->userChoseCell(1, 1);
             // If SSPanel4 is still visible after the cell is chosen, the case counts as not come
             // up.
             return list->SSPanel4->Visible() ? nullptr : list;
         }},
        {"EmergencyStorage", nullptr, [](T& t) -> ui::Form* { return t.storage(1); }},
        {"BasicStorage", nullptr, [](T& t) -> ui::Form* { return t.storage(0); }},
        {"MenuPlanner", nullptr, [](T& t) -> ui::Form* { return t.open<menu_planner::Zcalandar>(&shell::Startfrm::mRMenu); }},
        {"Conversions", nullptr, [](T& t) -> ui::Form* { return t.open<conversions::Convform>(&shell::Startfrm::mRC); }},
        {"FoodGuide", nullptr, [](T& t) -> ui::Form* { return t.open<food_guide::Foodg>(&shell::Startfrm::mRFG); }},
    };
    return windows;
}
// clang-format on

}  // namespace app_testing
