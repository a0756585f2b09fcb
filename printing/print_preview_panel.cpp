/*
 * Drives the print preview panel once the window has built its rows: it binds its members to them,
 * keeps the print font in the application's PrintFontSettings and shows it on the displays and the
 * sample, and answers the panel's buttons. Every change that alters the layout ends in Rerender,
 * which runs the window's render callback and refreshes the preview. Show and Cancel pair up: Show
 * records the focused control, and Cancel hides the panel and hands the keyboard back.
 * PreviewWidth and PreviewLeft hold the preview's laid-out place for returning from the enlarged
 * view.
 */
#include "printing/print_preview_panel.h"

#include <cmath>
#include <utility>

#include "platform/basic/numbers.h"
#include "shell/application.h"
#include "shell/kept_setting.h"

namespace printing {

using platform::MsgButtons;
using platform::MsgIcon;

namespace {

// Auto Size keeps to the sizes a font dialog offers.
constexpr double SmallestSize = 1;
// These bounds make both Auto Size loops end even when nothing or everything fits.
constexpr double LargestSize = 400;

// Only these two exact names count; TakePrintFont asks the printer for Times New Roman in their
// place.
bool IsScreenFont(const std::string& name) { return name == "MS Sans Serif" || name == "MS Serif"; }

}  // namespace

PrintPreviewPanel::PrintPreviewPanel(shell::Application& app, ui::Form& window, const PreviewPanelDesign& design,
                                     shell::settings::RecordRef guideLineRecord)
    : app_(app), window_(window), design_(design), guideLineRecord_(guideLineRecord) {
    // The window built the panel's rows among its own; the same rows bind them here.
    int tab = 0;
    // Both row lists are bound in build order, filling the member pointers the handlers below use.
    ui::design::BindBuilt(window, *this, PreviewPanelRows(design, tab));
    ui::design::BindBuilt(window, *this, PreviewPanelTopRows(design, tab));
    // The laid-out place is taken at once, so Normal has somewhere to return to before any
    // RememberPreviewPlacement.
    PreviewWidth = VSPrinter1->Width();
    PreviewLeft = VSPrinter1->Left();
}

PrintFontSettings& PrintPreviewPanel::font() { return app_.state<PrintFontSettings>(); }

void PrintPreviewPanel::Rerender() {
    // A call made during a render only marks one more pass, so renders never nest and several
    // requests in one pass become one.
    if (rendering_) {
        renderPending_ = true;
        return;
    }
    rendering_ = true;
    do {
        // Cleared before rendering, so a request made during this pass starts another.
        renderPending_ = false;
        if (render) render();
        VSPrinter1->Refresh();
    } while (renderPending_);
    rendering_ = false;
}

void PrintPreviewPanel::TakePrintFont(const ui::Font& source) {
    PrintFontSettings& f = font();
    platform::Printer& printer = app_.runtime().services().printer;
    bool taken;
    if (IsScreenFont(source.name)) {
        taken = printer.SetFontName("Times New Roman");
        if (design_.screenFontSetsSize) f.PrintFontSize = 14;
    } else {
        taken = printer.SetFontName(source.name);
    }
    // If the printer takes neither the asked name nor Times New Roman, the name becomes Courier.
    if (!taken && !printer.SetFontName("Times New Roman")) f.PrintFontName = "Courier";
    // The printer's report wins only when a printer is there and names a font; otherwise the name
    // stays as set above or as before.
    if (const std::string reported = printer.FontName(); printer.Available() && !reported.empty())
        f.PrintFontName = reported;
    f.PrintFontBold = source.bold;
    f.PrintFontItalic = source.italic;
    // The source's size is never used; the negated test also catches zero, negative and NaN sizes.
    if (!(f.PrintFontSize > 0)) f.PrintFontSize = design_.defaultFontSize;
}

void PrintPreviewPanel::ShowFontNameAndSize() {
    const PrintFontSettings& f = font();
    Panel3D80[FontNameDisplay]->setCaption(" " + f.PrintFontName);
    showFontSize();
}

void PrintPreviewPanel::showFontSize() {
    // A size too long for its display widens it, below the font name's.
    ui::Panel& size = *Panel3D80[FontSizeDisplay];
    const ui::Panel& name = *Panel3D80[FontNameDisplay];
    // The room runs from the size box's left edge to the name box's right edge: 1090 + 2325 - 930
    // gives 2485.
    size.setRoomToGrow(name.Left() + name.Width() - size.Left());
    size.setCaption(" " + basic::CStr(font().PrintFontSize));
}

void PrintPreviewPanel::ShowPrintFont() {
    ShowFontNameAndSize();
    const PrintFontSettings& f = font();
    Panel3d82->setFont(f.font());
    Panel3d82->setForeColor(f.PrintFontColor);
}

void PrintPreviewPanel::Show() {
    // Only a Show while closed records the opener; a repeated Show keeps the first, so focus
    // returns to what opened the panel.
    if (!open_) opener_ = app_.runtime().focusedControl();
    open_ = true;
    SSPanel80->setVisible(true);
    SSPanel80->SetFocus();
    app_.runtime().doEvents();
}

void PrintPreviewPanel::RememberPreviewPlacement() {
    // While enlarged, the place to return to stays the one laid out.
    if (enlarged()) return;
    PreviewWidth = VSPrinter1->Width();
    PreviewLeft = VSPrinter1->Left();
}

void PrintPreviewPanel::LoadGuideLineOption() {
    PrintFontSettings& f = font();
    // Tells SSOption82_Click that the value set below is a load, so it writes no setting.
    f.PrintOptionsLoading = true;
    const auto stored = shell::settings::ReadText(app_.folder(), guideLineRecord_);
    // Only "1" shows them; anything else stored is taken as "0".
    const int index = stored && *stored == "1" ? 1 : 0;
    // index is always 0 or 1, a valid slot of the two options.
    SSOption82[static_cast<std::size_t>(index)]->setValue(true);
    VSPrinter1->setGuideLines(index == 1);
    // The click handler clears the flag too; clearing here covers a load that raised no click.
    f.PrintOptionsLoading = false;
}

void PrintPreviewPanel::SSCommand80_Click(int index) {
    // Indexes 4 and 5 differ per window and go to onButton; with none set they do nothing.
    switch (index) {
        case PrinterFontButton: PrinterFont(); return;
        case PageSetupButton: PageSetup(); return;
        case CancelButton: Cancel(); return;
        case CopyPageButton: CopyCurrentPage(); return;
        default:
            if (onButton) onButton(index);
            return;
    }
}

void PrintPreviewPanel::PrinterFont() {
    PrintFontSettings& f = font();
    platform::Printer::FontChoice choice{f.font(), f.PrintFontColor};
    // A cancelled dialog leaves the font, the displays and the preview untouched and renders
    // nothing.
    if (!app_.runtime().services().printer.FontDialog(choice)) return;
    f.PrintFontName = choice.font.name;
    f.PrintFontSize = choice.font.size;
    f.PrintFontBold = choice.font.bold;
    f.PrintFontItalic = choice.font.italic;
    f.PrintFontUnderline = choice.font.underline;
    f.PrintFontStrikethru = choice.font.strikethrough;
    f.PrintFontColor = choice.color;
    ShowPrintFont();
    Rerender();
}

void PrintPreviewPanel::showOrientation() {
    Panel3D80[OrientationDisplay]->setCaption(document().orientation() == ui::Orientation::Landscape ? " Landscape"
                                                                                                     : " Portrait");
}

void PrintPreviewPanel::StartPortrait() {
    document().setOrientation(ui::Orientation::Portrait);
    showOrientation();
}

void PrintPreviewPanel::PageSetup() {
    ui::PaperSize paper = document().paper();
    ui::Orientation orientation = document().orientation();
    // Paper and orientation change only when the dialog is confirmed, but the display, pending
    // events and the render run either way.
    if (app_.runtime().services().printer.PageSetupDialog(paper, orientation)) {
        document().setPaper(paper);
        document().setOrientation(orientation);
    }
    showOrientation();
    app_.runtime().doEvents();
    Rerender();
}

void PrintPreviewPanel::Cancel() {
    open_ = false;
    SSPanel80->setVisible(false);
    giveKeyboardBack();
    app_.runtime().doEvents();
    if (onCancel) onCancel();
}

// The keyboard was on one of the panel's buttons, now hidden: it goes back
// to the control it was on when the panel opened (the command that opened
// it), or, where that cannot take it now, to the window's first control.
void PrintPreviewPanel::giveKeyboardBack() {
    platform::Runtime& runtime = app_.runtime();
    // opener_ is cleared whatever follows, so a later Cancel cannot reuse an old control.
    ui::Control* opener = std::exchange(opener_, nullptr);
    // Stranded means nothing has focus, or this window's focused control is hidden or disabled;
    // focus in another window is left alone.
    const auto stranded = [&] {
        const ui::Control* focused = runtime.focusedControl();
        if (focused && &focused->form() != &window_) return false;
        return !focused || !focused->effectivelyVisible() || !focused->effectivelyEnabled();
    };
    // An unloaded window, or focus already on a usable control, needs nothing.
    if (!window_.isLoaded() || !stranded()) return;
    // The opener is used only if it belongs to this window; if focus is still stranded after that,
    // the window itself takes it.
    if (opener && &opener->form() == &window_) runtime.setFocus(*opener);
    if (stranded()) runtime.setFocus(window_);
}

void PrintPreviewPanel::CopyCurrentPage() {
    // Only the page shown in the preview is copied.
    if (app_.runtime().services().clipboard.SetPage(document(), VSPrinter1->PreviewPage())) {
        app_.dialogs().MessageBox(
            {"Copy Option", "Current Page has been copied to the clipboard.", MsgIcon::Information, MsgButtons::OK, 1});
    } else {
        app_.dialogs().MessageBox(
            {"Copy Option", "The page could not be copied to the clipboard.", MsgIcon::Exclamation, MsgButtons::OK, 1});
    }
    // The keyboard goes to Cancel after the message in either outcome.
    SSCommand80[CancelButton]->SetFocus();
}

void PrintPreviewPanel::Print() { static_cast<void>(app_.runtime().services().printer.Print(document())); }

void PrintPreviewPanel::SSCommand1_Click() {
    // Enlarging uses the design's left and margin: a panel 9570 wide with margin 230 gives a
    // preview 9340 wide at 115.
    if (!enlarged_) {
        enlarged_ = true;
        SSCommand1->setCaption("Normal");
        VSPrinter1->setLeft(design_.enlargedLeft);
        VSPrinter1->setWidth(SSPanel80->Width() - design_.enlargedMargin);
        VSPrinter1->setZoom(ui::PrintPreview::Zoom::Enlarged);
        return;
    }
    enlarged_ = false;
    SSCommand1->setCaption("Enlarge");
    // Returns to the remembered place, which RememberPreviewPlacement updates only while not
    // enlarged.
    VSPrinter1->setWidth(PreviewWidth);
    VSPrinter1->setLeft(PreviewLeft);
    VSPrinter1->setZoom(ui::PrintPreview::Zoom::Normal);
    SSCommand80[CancelButton]->SetFocus();
}

bool PrintPreviewPanel::textFits(const std::string& text) {
    return document().TextWidth(text) <= document().PageWidth();
}

void PrintPreviewPanel::SSCommand2_Click() {
    ui::PrintDocument& doc = document();
    // The measuring line is autoSizeLetters copies of "n", 96 unless the design says otherwise.
    const std::string text(static_cast<std::size_t>(design_.autoSizeLetters), 'n');
    doc.MarginLeft = doc.MarginRight = doc.MarginTop = doc.MarginBottom = 0;
    // An unset document size starts from the print font's size, or from the design default when
    // that is unset too.
    if (!(doc.font.size > 0)) doc.font.size = font().PrintFontSize > 0 ? font().PrintFontSize : design_.defaultFontSize;
    // Larger while the line is narrower than the page, then smaller until
    // it fits; each within the sizes a font can have, so the search ends.
    auto step = [&](double by) {
        doc.font.size += by;
        app_.runtime().doEvents();
    };
    // The upward loop runs only when the line starts narrower and stops at the first size reaching
    // the page width, which the downward loop may take back. At 960 twips a point on 12240: 10.5,
    // 11.5 and 12.5 are narrower, 13.5 (12960) stops the climb; it overflows, so 12.5 (12000) is
    // kept and floored to 12.
    if (doc.TextWidth(text) < doc.PageWidth())
        while (doc.TextWidth(text) < doc.PageWidth() && doc.font.size + 1 <= LargestSize) step(1);
    while (!textFits(text) && doc.font.size - 1 >= SmallestSize) step(-1);
    // Only the kept size is floored; the document keeps its fractional size.
    font().PrintFontSize = std::floor(doc.font.size);
    showFontSize();
    // Only the sample's size changes; its name and style stay.
    ui::Font sample = Panel3d82->font();
    sample.size = font().PrintFontSize;
    Panel3d82->setFont(sample);
    SSCommand80[CancelButton]->SetFocus();
    Rerender();
}

void PrintPreviewPanel::SSOption82_Click(int index) {
    // The preview shows the choice on every click, loading or not; only the write is skipped, and
    // nothing renders.
    VSPrinter1->setGuideLines(index != 0);
    PrintFontSettings& f = font();
    if (f.PrintOptionsLoading) {
        f.PrintOptionsLoading = false;
        return;
    }
    // The pick is kept as "0" or "1", the only value LoadGuideLineOption reads as on.
    shell::KeepSetting(app_, guideLineRecord_, index == 0 ? "0" : "1");
}

}  // namespace printing
