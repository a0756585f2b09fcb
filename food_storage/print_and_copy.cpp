// "&Print" and "&Copy": the storage table in the print preview, with its
// print range and options, and on the clipboard.
#include "food_storage/printing/storage_copy_text.h"
#include "food_storage/printing/storage_print_layout.h"
#include "food_storage/storage_settings.h"
#include "food_storage/storage_window.h"
#include "printing/print_font.h"
#include "printing/text_measure.h"
#include "shell/hinfo1.h"

namespace food_storage {

namespace {
// The preview's own button beyond the common ones.
constexpr int PreviewPrintButton = 4;
}  // namespace

// This makes the preview panel and its callbacks. Rendering goes through RenderPreview, button 4
// prints, and cancel restores the status caption and the command availability.
void Form24::wirePreview() {
    preview_ =
        std::make_unique<printing::PrintPreviewPanel>(app_, *this, StoragePreviewDesign, StorageGuideLinesRecord);
    preview_->render = [this] { RenderPreview(); };
    preview_->onButton = [this](int index) {
        if (index == PreviewPrintButton) preview_->Print();
    };
    preview_->onCancel = [this] {
        StatusBar1->setPanelText(1, Caption());
        applyAvailability();
    };
}

void Form24::loadPrintSettings() {
    printing::PrintFontSettings& f = app_.state<printing::PrintFontSettings>();
    f.PrintFontColor = Grid1->ForeColor();
    f.PrintFontUnderline = f.PrintFontStrikethru = false;
    // Ticking the boxes again raises their clicks, which loading silences.
    f.PrintOptionsLoading = true;
    state_.print = StoragePrintOptions();
    SSCheck80->setValue(true);
    SSCheck81->setValue(true);
    // This ticks the option for the complete form with all columns, next to the reset options just
    // set in state_.print.
    SSOption83[static_cast<std::size_t>(OptionIndexOf(StoragePrintRange::CompleteAllColumns))]->setValue(true);
    f.PrintOptionsLoading = false;
    preview_->LoadGuideLineOption();
    preview_->StartPortrait();
}

// The order matters here. First the print font is taken, then the range is checked against amounts
// on hand. Then the preview shows, availability is recomputed with it open, focus goes to Cancel,
// and only then does the first render run.
void Form24::Command1_Click() {
    HideDatePicker();
    ApplyNumberInFamily();
    StatusBar1->setPanelText(1, "Print");
    preview_->TakePrintFont(Grid1->font());
    preview_->ShowPrintFont();
    // Without amounts on hand only the complete form can print.
    const PrintRangeCheck check = CheckOnHandForPrint(state_.document.table, state_.print.range);
    // Options 0 and 1 are the on-hand ranges. They are enabled only when the check allows them.
    for (int index : {0, 1}) SSOption83[static_cast<std::size_t>(index)]->setEnabled(check.onHandRangesEnabled);
    if (check.range != state_.print.range) {
        state_.print.range = check.range;
        // The silenced tick keeps SSOption83_Click from setting the range again and rendering
        // before the preview is shown.
        app_.state<printing::PrintFontSettings>().PrintOptionsLoading = true;
        SSOption83[static_cast<std::size_t>(OptionIndexOf(check.range))]->setValue(true);
        app_.state<printing::PrintFontSettings>().PrintOptionsLoading = false;
    }
    Grid1->setRow(0);
    preview_->Show();
    applyAvailability();
    preview_->SSCommand80[printing::CancelButton]->SetFocus();
    preview_->Rerender();
    shell::EndWait(app_);
}

void Form24::mOPrt_Click() {
    StatusBar1->setPanelText(1, "Print");
    Command1_Click();
}

void Form24::SSOption83_Click(int index) {
    // While options load, the click is ignored. Otherwise the chosen range is kept and, if the
    // preview is open, it is drawn again.
    if (app_.state<printing::PrintFontSettings>().PrintOptionsLoading) return;
    state_.print.range = RangeOfOption(index);
    if (preview_->isOpen()) preview_->Rerender();
}

void Form24::SSCheck80_Click() {
    if (app_.state<printing::PrintFontSettings>().PrintOptionsLoading) return;
    state_.print.AsOfDate = SSCheck80->Value();
    if (preview_->isOpen()) preview_->Rerender();
}

void Form24::SSCheck81_Click() {
    if (app_.state<printing::PrintFontSettings>().PrintOptionsLoading) return;
    state_.print.GridLines = SSCheck81->Value();
    if (preview_->isOpen()) preview_->Rerender();
}

void Form24::RenderPreview() {
    // The layout takes the kind, the table, the caption, today's date from the calendar and the
    // current print options, so every option change shows on the next render.
    LayoutStorageTable(preview_->document(), preview_->font(), kind(), state_.document.table, Caption(),
                       MonthView1->Today(), state_.print);
}

// --- the table to the clipboard

void Form24::mOCopy_Click() {
    HideDatePicker();
    ApplyNumberInFamily();
    const platform::Services& services = app_.runtime().services();
    // With no printer available, the measure is given nullptr instead of the printer, along with
    // the window's font.
    const printing::TextMeasure measure{services.printer.Available() ? &services.printer : nullptr, font()};
    static_cast<void>(PutStorageOnClipboard(services.clipboard, app_.dialogs(),
                                            StorageCopyText(kind(), state_.document.table, measure)));
}

}  // namespace food_storage
