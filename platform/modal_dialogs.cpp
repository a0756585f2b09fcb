/*
 * Wraps the desktop's dialog, spell-dialog and printer services so that each call that shows a
 * modal window holds an Opened guard for its whole length. The guard raises the shared open count
 * and the running total, and lowers the open count when the call returns or throws. services()
 * hands out a Services value with the three counted wrappers in place of the desktop's, and every
 * other service passed on from desktop_.
 */
#include "platform/modal_dialogs.h"

namespace platform {

// count_ is declared before the three wrappers, so its counts start at zero before they bind their
// references to it.
ModalDialogs::ModalDialogs(const Services& desktop)
    : desktop_(desktop),
      dialogs_(desktop.dialogs, count_),
      spellDialog_(desktop.spellDialog, count_),
      printer_(desktop.printer, count_) {}

Services ModalDialogs::services() {
    // The braces fill Services by position, so each entry must stay in the place of the member it
    // fills.
    Services counted = {dialogs_,         desktop_.clock,    desktop_.shell,    desktop_.display,
                        desktop_.help,    desktop_.registry, desktop_.speller,  spellDialog_,
                        desktop_.volumes, printer_,          desktop_.clipboard};
    return counted;
}

// --- the message box, input box, colour dialog and failure report

int ModalDialogs::CountedDialogs::MessageBox(const MessageBoxRequest& request) {
    // The guard is held until the desktop's box returns, so anyOpen() is true throughout and
    // opened() has grown before the user can answer.
    const Opened opened(open_);
    return desktop_.MessageBox(request);
}

std::string ModalDialogs::CountedDialogs::InputBox(const InputBoxRequest& request) {
    const Opened opened(open_);
    return desktop_.InputBox(request);
}

std::optional<ui::OleColor> ModalDialogs::CountedDialogs::ChooseColor(ui::OleColor initial) {
    const Opened opened(open_);
    return desktop_.ChooseColor(initial);
}

void ModalDialogs::CountedDialogs::ReportFailure(const HandlerFailure& failure) {
    const Opened opened(open_);
    desktop_.ReportFailure(failure);
}

// --- the spell dialog

SpellAnswer ModalDialogs::CountedSpellDialog::Ask(const SpellQuestion& question, const std::function<void()>& help) {
    const Opened opened(open_);
    return desktop_.Ask(question, help);
}

// --- the printer

double ModalDialogs::CountedPrinter::TextWidth(const ui::Font& font, std::string_view text) const {
    // Measuring opens no window, so it takes no Opened and leaves both counts alone.
    return desktop_.TextWidth(font, text);
}

double ModalDialogs::CountedPrinter::LineHeight(const ui::Font& font) const { return desktop_.LineHeight(font); }

bool ModalDialogs::CountedPrinter::Available() const { return desktop_.Available(); }

bool ModalDialogs::CountedPrinter::SetFontName(const std::string& name) { return desktop_.SetFontName(name); }

std::string ModalDialogs::CountedPrinter::FontName() const { return desktop_.FontName(); }

bool ModalDialogs::CountedPrinter::PageSetupDialog(ui::PaperSize& paper, ui::Orientation& orientation) {
    const Opened opened(open_);
    return desktop_.PageSetupDialog(paper, orientation);
}

bool ModalDialogs::CountedPrinter::Print(const ui::PrintDocument& document) {
    const Opened opened(open_);
    return desktop_.Print(document);
}

bool ModalDialogs::CountedPrinter::FontDialog(FontChoice& choice) {
    const Opened opened(open_);
    return desktop_.FontDialog(choice);
}

}  // namespace platform
