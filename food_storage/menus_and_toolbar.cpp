// The menus and the side toolbar, which lead to the window's commands, and
// the colour options.
#include <utility>

#include "food_storage/storage_settings.h"
#include "food_storage/storage_window.h"
#include "printing/print_font.h"
#include "shell/grid_colors.h"
#include "shell/kept_setting.h"

namespace food_storage {

namespace {

// The side toolbar's buttons, by number.
enum SideButton {
    GridBackgroundButton = 1,
    GridTextColorButton = 2,
    PanelColorButton = 3,
    ClearButton = 4,
    CopyButton = 5,
    PrintSideButton = 6,
    HelpSideButton = 7,
    ExitSideButton = 8,
};

}  // namespace

void Form24::mO_Click() { applyAvailability(); }

StorageInputs Form24::windowState() const {
    return {.allView = state_.allView(), .rollupShown = state_.RollupShown, .previewOpen = preview_->isOpen()};
}

// The menus and the side toolbar from the window's state, in one place, so
// that a panel over the table holds back every command that would act on
// the table it hides, and a menu item and the side button of one command agree.
void Form24::applyAvailability() {
    const StorageCommands c = Availability(windowState());
    const std::pair<ui::Menu*, bool> items[] = {
        {mO, c.options},         {mOGB, c.gridBackground}, {mOGF, c.gridTextColor}, {mOCol, c.panelColor},
        {mOAA, c.approxAmounts}, {mOClr, c.clear},         {mOID, c.itemDefaults},  {mOCop, c.copy},
        {mOCopy, c.copy},        {mOPrt, c.print},         {mOS, c.save},           {mR, c.rollup},
        {mU, c.utilities},
    };
    for (const auto& [item, on] : items) item->setEnabled(on);
    const bool side[] = {c.gridBackground, c.gridTextColor, c.panelColor, c.clear,
                         c.copy,           c.print,         c.helpSide,   c.exitSide};
    for (int button = GridBackgroundButton; button <= ExitSideButton; ++button)
        Toolbar2->setButtonEnabled(button, side[button - GridBackgroundButton]);
}

void Form24::Toolbar2_ButtonClick(int button) {
    // Under the print preview the side buttons are off; one that reaches here only sounds.
    if (preview_->isOpen()) {
        app_.display().Beep();
        return;
    }
    switch (button) {
        case GridBackgroundButton: mOGB_Click(); break;
        case GridTextColorButton: mOGF_Click(); break;
        case PanelColorButton: mOCol_Click(); break;
        case ClearButton:
            // Clearing belongs to the All view, as its menu item does.
            if (state_.allView()) mOClr_Click();
            break;
        case CopyButton: mOCopy_Click(); break;
        case PrintSideButton:
            if (Command1->Enabled()) mOPrt_Click();
            break;
        case HelpSideButton: mH_Click(); break;
        case ExitSideButton: mOex_Click(); break;
        default: break;
    }
}

// --- colours

void Form24::mOCol_Click() {
    HideDatePicker();
    colors().ChoosePanelColor();
    // The rollup and the charts keep the main panel's colour.
    Panel3D2->setBackColor(Panel3D1->BackColor());
    chart1_->setBackColor(Panel3D1->BackColor());
    chart2_->setBackColor(Panel3D1->BackColor());
}

void Form24::mOGF_Click() {
    HideDatePicker();
    const auto chosen = app_.dialogs().ChooseColor(Grid1->ForeColor());
    if (!chosen) return;
    Grid1->setForeColor(*chosen);
    Grid2->setForeColor(*chosen);
    state_.ColorsChanged = true;
    app_.state<printing::PrintFontSettings>().PrintFontColor = *chosen;
}

void Form24::mOGB_Click() {
    HideDatePicker();
    selector_->ShowOrClose();
}

void Form24::wireGridBackgroundSelector() {
    selector_ = std::make_unique<shell::GridBackgroundSelector>(
        app_, *this,
        shell::GridBackgroundSetup{.record = StorageGridBackgroundRecord,
                                   .grid = *Grid1,
                                   .mainPanel = *Panel3D1,
                                   .defaultColor = *Text3,
                                   .status = *StatusBar1,
                                   .state = state_.gridBackground,
                                   .design = {.top = 300, .firstTab = 1000},
                                   .onColorsChanged = [this] { state_.ColorsChanged = true; },
                                   .beforeShowing =
                                       [this] {
                                           if (state_.RollupShown) Command3_Click();
                                       }});
    // Kept with the panel colour, in one question: the background, then the text colour.
    colors().saveMore = [this] {
        selector_->SaveBackground();
        // A colour that cannot be kept is said, not worth stopping the window's close for.
        shell::KeepSetting(app_, StorageGridTextColorRecord, shell::ColorText(Grid1->ForeColor()));
    };
}

}  // namespace food_storage
