// "Calendar Display Options": the months shown, the week numbers, the first
// day of the week and today's mark, shown on the calendar at once and stored
// when the panel closes.
#include "menu_planner/menu_planner_window.h"

namespace menu_planner {

// Loads the stored options into state_.Options, then checks the option button whose index matches
// each value. FirstWeekday is kept 1-based, so Sunday (1) checks SSOption4[0]. Each stored value
// must lie in its button array's range: 0–2 months, 0–1 week numbers, 1–7 weekday and 0–1 today.
void Zcalandar::ShowCalendarOptions() {
    state_.Options = ReadCalendarOptions(app_.folder());
    const CalendarOptions& o = state_.Options;
    SSOption2[static_cast<std::size_t>(o.MonthsShown)]->setValue(true);
    SSOption3[static_cast<std::size_t>(o.WeekNumbersOption)]->setValue(true);
    SSOption4[static_cast<std::size_t>(o.FirstWeekday - 1)]->setValue(true);
    SSOption5[static_cast<std::size_t>(o.ShowTodayOption)]->setValue(true);
}

// Each change of months shown changes the calendar's width, so the calendar is centred again in
// SSPanel1. For example, a 10000-wide panel and a 3000-wide calendar give a left of 3500.
void Zcalandar::ApplyCalendarOptions() {
    menu_planner::ApplyCalendarOptions(state_.Options, *MonthView1);
    MonthView1->setLeft(SSPanel1->Width() / 2 - MonthView1->Width() / 2);
}

void Zcalandar::mOCal_Click() {
    StatusBar1->setPanelText(1, "Calendar Display Options");
    HideItemLists();
    ShowCalendarOptions();
    // The panel is marked open before applyAvailability runs, so the availability it computes sees
    // the panel open.
    state_.OptionsOpen = true;
    SSPanel6->setVisible(true);
    applyAvailability();
    Command14->SetFocus();
}

void Zcalandar::SSOption2_Click(int index) {
    state_.Options.MonthsShown = index;
    ApplyCalendarOptions();
}

void Zcalandar::SSOption3_Click(int index) {
    state_.Options.WeekNumbersOption = index;
    ApplyCalendarOptions();
}

void Zcalandar::SSOption4_Click(int index) {
    // Option index 0–6 becomes FirstWeekday 1–7, the reverse of the "- 1" in ShowCalendarOptions.
    state_.Options.FirstWeekday = index + 1;
    ApplyCalendarOptions();
}

void Zcalandar::SSOption5_Click(int index) {
    state_.Options.ShowTodayOption = index;
    ApplyCalendarOptions();
}

void Zcalandar::Command14_Click() {
    // A failed write only warns. The panel closes all the same, and the calendar keeps the options
    // already applied.
    if (const basic::WriteResult written = WriteCalendarOptions(app_.folder(), state_.Options); !written)
        app_.dialogs().MessageBox({"Calendar Display Options",
                                   basic::WriteFailedText("The calendar options could not be saved", written.error,
                                                          "; the calendar shows them until the window closes."),
                                   platform::MsgIcon::Exclamation, platform::MsgButtons::OK, 1});
    state_.OptionsOpen = false;
    SSPanel6->setVisible(false);
    applyAvailability();
    StatusBar1->setPanelText(1, windowCaption());
}

}  // namespace menu_planner
