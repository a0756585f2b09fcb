// The rows of the print preview's panel and of the recipe picks over it.
#include "recipes/store/recipe_index_entry.h"
#include "recipes/recipe_window_rows.h"

namespace recipes::rows {

// clang-format off
namespace {

using Picks = PicksControls;
using Preview = PreviewControls;

// The print preview's panel: the common controls down its left side and the
// page beside them, then the recipe window's own print options.
void AddPrintPreview(Design& d) {
    // The recipe window's own options sit between addPreviewPanel and addPreviewPanelTop.
    d.addPreviewPanel(RecipePreviewDesign);
    static constexpr const char* layouts[] = {"Full Page Printout (2 Column Ingred.)",
                                              "Full Page Printout (1 Column Ingred.)", "Top Half of Page Printout",
                                              "Bottom Half of Page Printout"};
    // Four layouts stacked 230 twips apart, e.g. the third at 250 + 2 * 230 = 710; index i becomes
    // PrintOption i + 1 when clicked, and the first is checked to match LoadPrintSettings'
    // PrintOption 1.
    for (int i = 0; i < 4; ++i)
        d.add({UI_MEMBER(Preview, SSOption83),
               {.index = i, .parent = "SSFrame80", .parentIndex = printing::PrintOptionsFrame,
                .rect = {150, 250 + i * 230, 3000, OptionHeight}, .caption = layouts[i], .font = OptionFont,
                .tabIndex = d.nextTab(), .flags = i == 0 ? Checked : None}});
    d.add({UI_MEMBER(Preview, Frame2),
           {.parent = "SSPanel80", .rect = {195, 1835, 3240, 560}, .font = LabelFont, .foreColor = Navy,
            .accessibleName = "Amount style"}});
    static constexpr const char* amounts[] = {"Print Amounts as Fractions (1/4)", "Print Amounts as Decimals (.25)"};
    // The option's index is the AmountFormat it sets, so fractions, checked as designed, are 0 and
    // decimals 1.
    for (int i = 0; i < 2; ++i)
        d.add({UI_MEMBER(Preview, SSOption80),
               {.index = i, .parent = "Frame2", .rect = {150, 60 + i * 230, 3000, OptionHeight},
                .caption = amounts[i], .font = OptionFont, .tabIndex = d.nextTab(), .flags = i == 0 ? Checked : None}});
    d.addPreviewPanelTop(RecipePreviewDesign);
}

// Up to ten more recipes to print, two to a page, over the whole preview.
void AddRecipePicks(Design& d) {
    // The panel covers the preview from SSPanel80's corner, 9570 by 7200 twips, and owns the
    // window while shown.
    d.sidePanel(UI_MEMBER(Picks, SSPanel13), "SSPanel80", {0, 0, 9570, 7200}, "Select Additional Recipes", OwnsWindow);
    d.label(UI_MEMBER(Picks, Label81), PageOneCaption, "SSPanel13", {160, 500, 2000, LabelHeight}, "Page One Recipes:");
    d.label(UI_MEMBER(Picks, Label81), TopCaption, "SSPanel13", {2900, 500, 1000, LabelHeight}, "Top");
    d.label(UI_MEMBER(Picks, Label81), BottomCaption, "SSPanel13", {7000, 500, 1000, LabelHeight}, "Bottom");
    // Page 0 has its own caption above; each later page's caption sits 1200 twips lower, e.g. page
    // 2 at 500 + 2 * 1200 = 2900.
    for (int page = 1; page < C::PickSlotCount / 2; ++page)
        d.label(UI_MEMBER(Picks, Label81), FirstNextPageCaption + page - 1, "SSPanel13",
                {160, 500 + page * 1200, 2000, LabelHeight}, "Next Page Recipes:");
    // Even slots are the top recipe of page slot / 2, odd slots the bottom; slot 3, for example,
    // is page 2's bottom, with its type box at left 6200, top 800 + 1200 = 2000, and its recipe
    // box at 2400.
    for (int slot = 0; slot < C::PickSlotCount; ++slot) {
        const bool top = slot % 2 == 0;
        const int listLeft = top ? 2175 : 6200;
        // The bottom recipe's captions stand clear of the top recipe's boxes.
        const int captionLeft = top ? 945 : 5100;
        const int typeTop = 800 + (slot / 2) * 1200;
        // The place text names each box, as "Recipe, page 2, bottom", so same-captioned boxes can
        // be told apart.
        const std::string where = "page " + std::to_string(slot / 2 + 1) + (top ? ", top" : ", bottom");
        d.label(UI_MEMBER(Picks, Label81), FirstTypeCaption + slot, "SSPanel13",
                {captionLeft, typeTop + LabelDrop, 1000, LabelHeight}, "Type:");
        d.combo(UI_MEMBER(Picks, Combo8), slot, "SSPanel13", {listLeft, typeTop, 2800, 315}, ComboStyle::DropDownCombo,
                d.keep("Recipe type, " + where));
        d.label(UI_MEMBER(Picks, Label81), FirstRecipeCaption + slot, "SSPanel13",
                {captionLeft, typeTop + 400 + LabelDrop, 1000, LabelHeight}, "Recipe:");
        // The recipe box is a drop-down list, so it holds only entries loaded from the chosen
        // type's index.
        d.combo(UI_MEMBER(Picks, Combo9), slot, "SSPanel13", {listLeft, typeTop + 400, 2800, 315},
                ComboStyle::DropDownList, d.keep("Recipe, " + where), None, -1, EntryNumberFrom);
    }
    d.button(UI_MEMBER(Picks, SSCommand5), -1, "SSPanel13", {2000, 6630, 2200, 405}, "&Print Preview");
    d.button(UI_MEMBER(Picks, SSCommand6), -1, "SSPanel13", {5300, 6630, 2200, 405}, "&Cancel");
}

// clang-format on
}  // namespace

// The picks name SSPanel80 as parent, so they are added after the preview rows that already use
// it.
void AddPrintPanels(Design& d) {
    AddPrintPreview(d);
    AddRecipePicks(d);
}

}  // namespace recipes::rows
