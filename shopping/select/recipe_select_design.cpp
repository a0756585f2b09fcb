// The rows of the Recipe Select screen: the type and recipe lists, the
// ingredient boxes in two columns and the three exits.
#include "recipes/store/recipe_index_entry.h"
#include "shopping/select/recipe_select_panel.h"

namespace shopping {

using namespace ui::design;
using style::BoxFont;
using style::ButtonFont;
using style::LabelFont;
using style::Navy;
using style::OptionFont;
using P = RecipeSelectPanel;

namespace {

constexpr int Margin = 240;
constexpr int TitleHeight = 420;
constexpr int LineHeight = 315;
constexpr int LabelDrop = 45;  // a caption's text level with its box's
constexpr int BoxHeight = 255;
constexpr int RowHeight = 285;
constexpr int ButtonHeight = 405;
constexpr int ButtonGap = 75;
constexpr int ButtonWidth = 7200;
constexpr int TypeWidth = 3300;
// The recipe list's entries carry their record number past the name; the bold
// font is the list's own, so the chosen recipe stands out.
const ui::Font RecipeListFont{"Arial", 9, true};

}  // namespace

// Builds every control row of the Recipe Select screen inside d.panel. tab goes up once for each
// focusable control, so the caller's later rows continue the count. The panel row comes first
// because every other row names SSPanel5 as its parent.
std::vector<RecipeSelectRow> RecipeSelectRows(const SelectPanelDesign& d, int& tab) {
    std::vector<RecipeSelectRow> rows;
    const int width = d.panel.width, height = d.panel.height;
    rows.push_back({UI_MEMBER(P, SSPanel5), ScreenRow(d, "Recipe Select Screen")});

    auto label = [&](int index, Rect rect, const char* caption) {
        rows.push_back(ControlRow{.kind = ui::ControlKind::Label,
                                  .name = "Label2",
                                  .index = index,
                                  .parent = "SSPanel5",
                                  .rect = rect,
                                  .caption = caption,
                                  .font = LabelFont,
                                  .foreColor = Navy,
                                  .flags = Transparent});
    };
    // With TitleHeight 420, the first line starts at 480.
    const int top = TitleHeight + 60;
    // Both captions share the Label2 array and are told apart only by index 1 and 2.
    label(1, {Margin, top + LabelDrop, 600, BoxHeight}, "Type:");
    // The type list starts 60 twips past the 600-wide caption: 240 + 660 = 900.
    const int typeLeft = Margin + 660;
    rows.push_back({UI_MEMBER(P, Combo2),
                    {.parent = "SSPanel5",
                     .rect = {typeLeft, top, TypeWidth, LineHeight},
                     .font = BoxFont,
                     .tabIndex = tab++,
                     .flags = Sorted,
                     .comboStyle = ui::ComboStyle::DropDownList,
                     .accessibleName = "Recipe type"},
                    {.click = &P::Combo2_Click}});
    // Worked numbers: 900 + 3300 + 240 puts the Recipe caption at 4440. The recipe list then
    // starts at 5340 and takes the rest of the width, less the right margin.
    const int recipeLabelLeft = typeLeft + TypeWidth + 240;
    label(2, {recipeLabelLeft, top + LabelDrop, 840, BoxHeight}, "Recipe:");
    const int recipeLeft = recipeLabelLeft + 900;
    // shownLength is tied to recipes::EntryNumberFrom, so the record number carried after the name
    // need not show.
    rows.push_back({UI_MEMBER(P, Combo3),
                    {.parent = "SSPanel5",
                     .rect = {recipeLeft, top, width - recipeLeft - Margin, LineHeight},
                     .font = RecipeListFont,
                     .tabIndex = tab++,
                     .flags = Sorted,
                     .comboStyle = ui::ComboStyle::DropDownList,
                     .shownLength = recipes::EntryNumberFrom},
                    {.click = &P::Combo3_Click, .gotFocus = &P::Combo3_GotFocus}});

    // Label8 lies 180 twips below the lists and starts hidden; the panel shows it once a recipe's
    // boxes are filled.
    const int labelTop = top + LineHeight + 180;
    rows.push_back({UI_MEMBER(P, Label8),
                    {.parent = "SSPanel5",
                     .rect = {Margin, labelTop, width - 2 * Margin, BoxHeight},
                     .font = LabelFont,
                     .foreColor = Navy,
                     .flags = Hidden | Transparent}});
    // The boxes fill the left column first, ten to a column.
    const int boxesTop = labelTop + BoxHeight + 60;
    // Example: in a panel 10800 wide each column is (10800 - 480) / 2 = 5160. Each box is 120
    // narrower, leaving a gap before the next column.
    const int columnWidth = (width - 2 * Margin) / 2;
    // Box i goes to column i / 10 and row i % 10, so box 13 lands in column 1, row 3.
    for (int i = 0; i < P::BoxCount; ++i)
        rows.push_back(
            {UI_MEMBER(P, SSCheck2),
             {.index = i,
              .parent = "SSPanel5",
              .rect = {Margin + (i / 10) * columnWidth, boxesTop + (i % 10) * RowHeight, columnWidth - 120, BoxHeight},
              .font = OptionFont,
              .tabIndex = tab++,
              .flags = Hidden},
             {.click = &P::SSCheck2_Click}});

    // The buttons are centred: with width 10800, (10800 - 7200) / 2 = 1800.
    const int buttonsLeft = (width - ButtonWidth) / 2;
    // Row 0 is the top button, and row 2 ends Margin above the panel's bottom. For row 0 the top
    // is height - 240 - 3 * 405 - 2 * 75 = height - 1605.
    auto button = [&](int index, int row, const char* caption, unsigned flags) {
        rows.push_back({UI_MEMBER(P, Command1),
                        {.index = index,
                         .parent = "SSPanel5",
                         .rect = {buttonsLeft, height - Margin - (3 - row) * ButtonHeight - (2 - row) * ButtonGap,
                                  ButtonWidth, ButtonHeight},
                         .caption = caption,
                         .font = ButtonFont,
                         .tabIndex = tab++,
                         .flags = flags},
                        {.click = &P::Command1_Click}});
    };
    // Both add buttons start disabled; the panel enables them only while a box is ticked.
    button(AddIngredientNamesButton, 0, "E&xit and Add All Checked Selections to Item Grid", Disabled);
    button(AddWithAmountsButton, 1, "E&xit and Add All Checked Selections And Amount Needed to Item Grid", Disabled);
    button(LeaveRecipeSelectButton, 2, "E&xit Without Adding Checked Selections to Item Grid", None);
    return rows;
}

// Flattens the named rows into plain ControlRows for the window, using the same tab counter. The
// panel's constructor rebuilds this same list to bind its members.
void AddRecipeSelectRows(std::vector<ControlRow>& rows, const SelectPanelDesign& d, int& tab) {
    for (const RecipeSelectRow& row : RecipeSelectRows(d, tab)) rows.push_back(row.row());
}

}  // namespace shopping
