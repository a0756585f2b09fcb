// The list file dialog's controls, as designed.
#include "platform/ui/design.h"
#include "shopping/list_dialog/open1.h"

namespace shopping {

using namespace ui::design;
using style::BoxFont;
using style::LabelFont;

// Each row binds a member pointer to its control, its design (rect, caption, font, tab order from
// 0 for the name box to 4 for Cancel) and its event handlers; Build creates the controls from this
// table. The name box takes at most 12 characters. The type box runs Combo4_Change on both click
// and change.
void Open1::design() {
    // clang-format off
    static const Row<Open1> controls[] = {
        {UI_MEMBER(Open1, Label9), {.rect = {180, 130, 1440, 240}, .caption = "File name:", .font = LabelFont}},
        {UI_MEMBER(Open1, Text2), {.rect = {200, 370, 3340, 330}, .font = BoxFont, .tabIndex = 0, .maxLength = 12,
         .accessibleName = "File name"}, {.click = &Open1::Text2_Click}},
        {UI_MEMBER(Open1, File1), {.rect = {200, 790, 3340, 1500}, .font = BoxFont, .tabIndex = 1,
         .accessibleName = "Files"}, {.click = &Open1::File1_Click, .dblClick = &Open1::File1_DblClick}},
        {UI_MEMBER(Open1, Label11), {.rect = {200, 2380, 1800, 240}, .caption = "List files of type:", .font = LabelFont}},
        {UI_MEMBER(Open1, Combo4), {.rect = {200, 2620, 3340, 315}, .font = BoxFont, .tabIndex = 2,
         .accessibleName = "List files of type"}, {.click = &Open1::Combo4_Change, .change = &Open1::Combo4_Change}},
        {UI_MEMBER(Open1, Command1), {.rect = {3800, 370, 1200, 375}, .caption = "OK", .font = LabelFont,
         .tabIndex = 3, .flags = DefaultButton}, {.click = &Open1::Command1_Click}},
        {UI_MEMBER(Open1, Command2), {.rect = {3800, 820, 1200, 375}, .caption = "Cancel", .font = LabelFont,
         .tabIndex = 4, .flags = CancelButton}, {.click = &Open1::Command2_Click}},
    };
    // clang-format on
    Build(*this, *this, controls);

    // These calls need the controls that Build has just created. The file list and the type box
    // use the same pattern, and the name box starts with it shown.
    File1->setPattern(Pattern);
    Combo4->AddItem(Pattern);
    Combo4->setText(Pattern);
    Text2->setText(Pattern);
}

}  // namespace shopping
