/*
 * Keeps the background colour of a window's panels. ApplyColors reads it from a settings record
 * and applies it, and ChoosePanelColor lets the user pick a colour or the system default through
 * message and colour dialogs. The stored text is either "Default" or the colour's number as
 * decimal text. ChoosePanelColor records a change in ColorsChanged and PanelColorIsDefault, which
 * SaveColors later reads. A colour listed by the set's conflicts callback is refused with a
 * message, and captions that share a panel's colour follow it.
 */
#include "shell/color_options.h"

#include <algorithm>
#include <cctype>

#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "shell/application.h"
#include "shell/hinfo1.h"
#include "shell/kept_setting.h"

namespace shell {

using platform::MsgButtons;
using platform::MsgIcon;

namespace {
constexpr std::string_view DefaultText = "Default";
}  // namespace

std::string ColorText(ui::OleColor color) { return std::to_string(color); }

std::optional<ui::OleColor> ColorFromText(std::string_view text) {
    const std::string trimmed = basic::RTrim(text);
    // A leading minus is allowed and only the digits after it are checked: "-255" is checked as
    // "255".
    const std::string_view digits = std::string_view(trimmed).substr(!trimmed.empty() && trimmed[0] == '-' ? 1 : 0);
    // Empty text, more than 11 digits or any non-digit gives no colour, so "" and "12a" both give
    // nullopt.
    if (digits.empty() || digits.size() > 11 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    return ui::ColorFromNumber(basic::Val(trimmed));
}

ColorOptions::ColorOptions(Application& app, ui::Form& window, PanelColorSet set, std::vector<ui::Control*> panels,
                           ui::StatusBar* status)
    : app_(app), window_(window), set_(std::move(set)), panels_(std::move(panels)), status_(status) {}

void ColorOptions::ApplyColors() {
    // A missing or unreadable record reads as empty text, which is neither "Default" nor a number,
    // so the set's fallback applies.
    const std::string stored = basic::RTrim(settings::ReadText(app_.folder(), set_.record).value_or(""));
    if (stored == DefaultText) applyToPanels(ui::colors::ButtonFace);
    else applyToPanels(ColorFromText(stored).value_or(set_.fallback));
}

void ColorOptions::ChoosePanelColor() {
    showStatus("Panel Color");
    auto& vars = app_.vars;
    vars.MessageAnswer = app_.dialogs().MessageBox(
        {"Panel Color",
         "Select New Color or Use System Default Color?\r\rYes = Color Selection Panel will appear.\r"
         "No = Current System Default Color will be selected.",
         MsgIcon::Information, MsgButtons::YesNoCancel, 1});
    // Cancel changes nothing and clears the answer, so none is left pending.
    if (vars.MessageAnswer == platform::answer::Cancel) {
        vars.MessageAnswer = 0;
    } else if (vars.MessageAnswer == platform::answer::No) {
        if (conflicts(ui::colors::ButtonFace)) {
            ShowColorConflict(app_);
        } else {
            applyToPanels(ui::colors::ButtonFace);
            ColorsChanged = true;
            PanelColorIsDefault = 1;
        }
    } else if (vars.MessageAnswer == platform::answer::Yes) {
        // The chooser opens on the first panel's colour, or on the fallback when there are no
        // panels.
        const ui::OleColor current = panels_.empty() ? set_.fallback : panels_.front()->BackColor();
        // A dismissed chooser returns nothing, and nothing changes.
        if (const auto chosen = app_.dialogs().ChooseColor(current)) {
            if (conflicts(*chosen)) {
                ShowColorConflict(app_);
            } else {
                applyToPanels(*chosen);
                ColorsChanged = true;
                PanelColorIsDefault = 0;
            }
        }
    }
    // The status panel goes back to the window's caption, whatever was answered.
    showStatus(window_.Caption());
}

void ColorOptions::AskSaveColors() {
    auto& vars = app_.vars;
    vars.MessageAnswer =
        app_.dialogs().MessageBox({"Color Changes", set_.saveQuestion, MsgIcon::Question, MsgButtons::YesNo, 1});
    if (vars.MessageAnswer == platform::answer::Yes) SaveColors();
}

void ColorOptions::SaveColors() {
    // "Default" is saved when the default was picked last or there is no panel to read from;
    // otherwise the first panel's colour stands for all.
    const std::string text = PanelColorIsDefault == 1 || panels_.empty() ? std::string(DefaultText)
                                                                         : ColorText(panels_.front()->BackColor());
    // A colour that cannot be kept is said, not worth stopping the window's close for.
    KeepSetting(app_, set_.record, text);
    // saveMore runs whether or not the colour could be written.
    if (saveMore) saveMore();
}

bool ColorOptions::conflicts(ui::OleColor candidate) const {
    // Without a conflicts callback every colour is allowed.
    if (!set_.conflicts) return false;
    const auto forbidden = set_.conflicts();
    return std::find(forbidden.begin(), forbidden.end(), candidate) != forbidden.end();
}

namespace {
// Kinds that lie on a panel as a caption with no body of their own.
bool IsCaption(const ui::Control& control) {
    return control.kind() == ui::ControlKind::Label || control.kind() == ui::ControlKind::OptionButton ||
           control.kind() == ui::ControlKind::CheckBox;
}
}  // namespace

void ColorOptions::applyToPanels(ui::OleColor color) {
    for (ui::Control* panel : panels_) {
        // A caption showing the panel's colour goes on showing it, rather
        // than standing out as a patch of the old one; one the program gave
        // a colour of its own keeps it.
        for (ui::Control* child : panel->children())
            if (IsCaption(*child) && child->BackColor() == panel->BackColor()) child->setBackColor(color);
        // The panel changes only after its children, because each child is compared with the
        // panel's old colour.
        panel->setBackColor(color);
    }
}

void ColorOptions::showStatus(const std::string& text) {
    // Text goes to panel 1 of the status bar; without a status bar nothing is shown.
    if (status_) status_->setPanelText(1, text);
}

}  // namespace shell
