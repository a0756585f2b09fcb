// The list's print preview: the list or the blank worksheet, with the
// list's print options.
#include "printing/print_font.h"
#include "shell/hinfo1.h"
#include "shopping/printing/list_print_layout.h"
#include "shopping/shoplist.h"
#include "shopping/shopping_settings.h"

namespace shopping {

namespace {
// The preview's own button beyond the common ones.
constexpr int PreviewPrintButton = 4;
}  // namespace

// Makes the preview panel and hooks its three callbacks; render and cancel both depend on
// state_.Preview and on what mOPrt_Click or mOW_Click set before showing it.
void Shoplist::wirePreview() {
    preview_ =
        std::make_unique<printing::PrintPreviewPanel>(app_, *this, ShoppingPreviewDesign, ShoppingGuideLinesRecord);
    // state_.Preview is set by the two print commands before Show, so each Rerender draws the
    // printout that was asked for.
    preview_->render = [this] {
        if (state_.Preview == PreviewMode::Worksheet) RenderWorksheet();
        else RenderShoppingList();
    };
    // Only button 4 is handled here; the common buttons are left to the panel itself.
    preview_->onButton = [this](int index) {
        if (index == PreviewPrintButton) preview_->Print();
    };
    // Undoes what opening did: the commands come back, and the options frame is enabled again
    // because the worksheet disables it.
    preview_->onCancel = [this] {
        applyAvailability();
        preview_->SSFrame80[printing::PrintOptionsFrame]->setEnabled(true);
        StatusBar1->setPanelText(1, Caption());
    };
}

void Shoplist::loadPrintSettings() {
    printing::PrintFontSettings& f = app_.state<printing::PrintFontSettings>();
    f.PrintFontColor = Grid1->ForeColor();
    f.PrintFontUnderline = f.PrintFontStrikethru = false;
    // Ticking the boxes again raises their clicks, which loading silences.
    f.PrintOptionsLoading = true;
    // Both the flags and the ticks start true, so the click handlers' toggling stays in step with
    // the boxes; without the loading flag those clicks would flip the flags back to false.
    state_.PrintDividerLines = state_.PrintDateOnEachPage = true;
    SSCheck80->setValue(true);
    SSCheck81->setValue(true);
    f.PrintOptionsLoading = false;
    preview_->LoadGuideLineOption();
    preview_->StartPortrait();
}

void Shoplist::mOPrt_Click() {
    HideDatePicker();
    StatusBar1->setPanelText(1, "Print");
    bool anyItem = false;
    // Any row counts, so an empty first row with an item in row 3 still prints; the loop stops at
    // the first item found.
    for (int r = 1; r <= list_.LineCount() && !anyItem; ++r) anyItem = !list_.Row(r).item.empty();
    if (!anyItem) {
        app_.dialogs().MessageBox({"Print", "There are currently No Entries to Print!", platform::MsgIcon::Information,
                                   platform::MsgButtons::OK, 1});
        StatusBar1->setPanelText(1, Caption());
        return;
    }
    // Set before Show and Rerender so the render callback lays out the list rather than the
    // worksheet.
    state_.Preview = PreviewMode::List;
    preview_->SSOption81->setCaption("Print all Gridlines with data");
    preview_->SSFrame80[printing::PrintOptionsFrame]->setEnabled(true);
    state_.RowEditMark = false;
    Grid1->setHighlight(false);
    preview_->TakePrintFont(Grid1->font());
    preview_->ShowPrintFont();
    preview_->Show();
    applyAvailability();
    preview_->SSCommand80[printing::CancelButton]->SetFocus();
    preview_->Rerender();
}

void Shoplist::mOW_Click() {
    HideDatePicker();
    StatusBar1->setPanelText(1, "Print worksheet");
    state_.Preview = PreviewMode::Worksheet;
    preview_->SSFrame80[printing::PrintOptionsFrame]->setEnabled(false);
    preview_->TakePrintFont(Text1[ItemBox]->font());
    preview_->ShowPrintFont();
    preview_->Show();
    applyAvailability();
    preview_->SSCommand80[printing::CancelButton]->SetFocus();
    preview_->Rerender();
}

void Shoplist::SSCheck80_Click() {
    if (app_.state<printing::PrintFontSettings>().PrintOptionsLoading) return;
    // Toggles rather than reading the box, relying on the flag and the tick having been set
    // together at loading.
    state_.PrintDividerLines = !state_.PrintDividerLines;
    if (preview_->isOpen()) preview_->Rerender();
}

void Shoplist::SSCheck81_Click() {
    if (app_.state<printing::PrintFontSettings>().PrintOptionsLoading) return;
    state_.PrintDateOnEachPage = !state_.PrintDateOnEachPage;
    if (preview_->isOpen()) preview_->Rerender();
}

void Shoplist::RenderShoppingList() {
    // Both options pass negated, as "off" switches; the date printed is the date box's text as
    // typed.
    LayoutShoppingList(preview_->document(), preview_->font(), list_, app_.vars.FamilyName, Text1[DateBox]->Text(),
                       {.DividerLinesOff = !state_.PrintDividerLines, .PrintDateOff = !state_.PrintDateOnEachPage});
    shell::EndWait(app_);
}

void Shoplist::RenderWorksheet() { LayoutListWorksheet(preview_->document(), preview_->font()); }

}  // namespace shopping
