// The menus and the side toolbar, which lead to the day's commands, the
// panels and the colours.
#include <utility>

#include "menu_planner/menu_planner_settings.h"
#include "menu_planner/menu_planner_window.h"
#include "printing/print_font.h"
#include "shell/kept_setting.h"

namespace menu_planner {

namespace {

// The side toolbar's buttons, by number.
enum SideButton {
    PanelColorButton = 1,
    TextColorButton = 2,
    EditListsButton = 3,
    ClearEntriesButton = 4,
    CopyButton = 5,
    PrintButton = 6,
    CalendarOptionsButton = 7,
    HelpButton = 8,
    ExitButton = 9,
};

}  // namespace

PlannerInputs Zcalandar::windowState() const {
    return {.dayCommandsOn = state_.DayCommandsOn,
            .optionsOpen = state_.OptionsOpen,
            .editListsOpen = state_.EditListOpen != EditList::None,
            .printViewOpen = printView_->isOpen(),
            .previewOpen = preview_->isOpen()};
}

// The menus and the side toolbar from the window's state, in one place, so
// that a panel over the day holds back every command that would act on the
// day it hides, and a menu item and the side button of one command agree.
void Zcalandar::applyAvailability() {
    const PlannerCommands c = Availability(windowState());
    const std::pair<ui::Menu*, bool> items[] = {
        {mO, c.options},         {mOC, c.panelColor},        {mOTC, c.textColor}, {mOV, c.editLists},
        {mOClr, c.clearEntries}, {mOCopy, c.copy},           {mECopy, c.copy},    {mOP, c.print},
        {mOS, c.save},           {mOCal, c.calendarOptions}, {mU, c.utilities},
    };
    for (const auto& [item, on] : items) item->setEnabled(on);
    const bool side[] = {c.panelColor, c.textColor,    c.editLists, c.clearEntries, c.copy,
                         c.print,      c.calendarSide, c.helpSide,  c.exitSide};
    for (int button = PanelColorButton; button <= ExitButton; ++button)
        Toolbar2->setButtonEnabled(button, side[button - PanelColorButton]);
}

void Zcalandar::Toolbar2_ButtonClick(int button) {
    // Under the print preview the side buttons are off; one that reaches here only sounds.
    if (preview_->isOpen()) {
        app_.display().Beep();
        return;
    }
    switch (button) {
        case PanelColorButton: mOC_Click(); break;
        case TextColorButton: mOTC_Click(); break;
        case EditListsButton: mOV_Click(); break;
        case ClearEntriesButton: mOClr_Click(); break;
        case CopyButton: mECopy_Click(); break;
        case PrintButton: mOP_Click(); break;
        case CalendarOptionsButton:
            if (state_.OptionsOpen) Command14_Click();
            else mOCal_Click();
            break;
        case HelpButton: mH_Click(); break;
        case ExitButton: mOe_Click(); break;
        default: break;
    }
}

void Zcalandar::mOC_Click() { colors().ChoosePanelColor(); }

void Zcalandar::mOTC_Click() {
    const auto chosen = app_.dialogs().ChooseColor(Text1[0]->ForeColor());
    if (!chosen) return;
    for (ui::TextBox* box : Text1) box->setForeColor(*chosen);
    app_.state<printing::PrintFontSettings>().PrintFontColor = *chosen;
    state_.ColorsChanged = true;
    // Asked about with the panel colour on leaving, and kept with it.
    colors().ColorsChanged = true;
    colors().saveMore = [this] {
        // A colour that cannot be kept is said, not worth stopping the window's close for.
        shell::KeepSetting(app_, TextColorRecord, shell::ColorText(Text1[0]->ForeColor()));
    };
}

void Zcalandar::mOV_Click() {
    if (Command4->Enabled()) Command4_Click();
}

void Zcalandar::mOClr_Click() { Command3_Click(); }

void Zcalandar::mOS_Click() { Command1_Click(); }

}  // namespace menu_planner
