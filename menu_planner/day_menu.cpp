// The day in the boxes: loading it from its year's file, saving it, clearing
// the boxes, the save questions and the move to another day.
#include "menu_planner/day_text.h"
#include "menu_planner/menu_planner_window.h"
#include "platform/basic/file_write.h"
#include "platform/basic/text.h"
#include "shell/guarded_file.h"

namespace menu_planner {

namespace {

bool AllBoxesEmpty(const std::array<ui::TextBox*, Zcalandar::BoxCount>& boxes) {
    for (const ui::TextBox* box : boxes)
        if (!box->Text().empty()) return false;
    return true;
}

}  // namespace

void Zcalandar::LoadDayMenu() {
    HideItemLists();
    const basic::CalendarDate date = MonthView1->Value();
    const int key = DayKey(date);
    const LoadedDay day = ReadDayMenu(app_.folder(), date.year, key);
    if (day.result == DayRead::Failed) {
        ClearDayBoxes();
        DisableDayCommands();
        state_.DayLoaded = false;
        // The boxes stand for no day now: what was typed there could be saved
        // neither for the day chosen nor, by a later save question, over the
        // day shown before. The caption names the day the calendar chose.
        DisableEntryBoxes();
        ShowDateCaption();
        reportUnreadYear(date.year, day.problem);
        return;
    }
    // The year's file comes into being with its first day loaded; where it
    // cannot be made, the days read as empty and a save says it failed.
    static_cast<void>(CreateYearMenuFile(app_.folder(), date.year));
    if (state_.UnreadYear == date.year) state_.UnreadYear = 0;
    reportDamagedYear(date.year);
    state_.LoadedDate = date;
    state_.MenuStartDate = date;
    state_.CurrentYear = date.year;
    state_.CurrentDayKey = key;
    state_.DayRecord = day.record;
    if (day.result == DayRead::InUse) {
        for (int i = 0; i < BoxCount; ++i)
            Text1[static_cast<std::size_t>(i)]->setText(day.record.entries[static_cast<std::size_t>(i)]);
    } else {
        ClearDayBoxes();
    }
    state_.LoadedDayKey = key;
    state_.LoadedYear = date.year;
    state_.DayLoaded = true;
    UnlockEntryBoxes();
    Command3->setEnabled(day.result == DayRead::InUse);
    Command4->setEnabled(true);
    ShowDateCaption();
}

namespace {

DayMenuRecord BoxesToRecord(const std::array<ui::TextBox*, Zcalandar::BoxCount>& boxes) {
    DayMenuRecord record;
    for (std::size_t i = 0; i < boxes.size(); ++i) record.entries[i] = basic::RTrim(boxes[i]->Text());
    record.inUse = true;
    return record;
}

}  // namespace

void Zcalandar::reportUnreadYear(int year, basic::FileRead problem) {
    // A day of no date is no file's fault; each year's file is reported once.
    if (problem == basic::FileRead::Read || state_.UnreadYear == year) return;
    state_.UnreadYear = year;
    const std::string name = YearMenuFileName(year);
    app_.dialogs().MessageBox({"Menu Planner",
                               "The menus of " + std::to_string(year) + " are kept in \"" + name +
                                   "\", which could not be read: " + basic::ReadProblemText(problem) +
                                   ".\rIts days cannot be shown or saved until it can be read; the file is kept as "
                                   "it is.",
                               platform::MsgIcon::Exclamation, platform::MsgButtons::OK, 1});
}

void Zcalandar::reportDamagedYear(int year) {
    const basic::FileRead read = CheckYearMenuFile(app_.folder(), year);
    if (basic::ReadWhole(read)) {
        if (state_.DamagedYear == year) state_.DamagedYear = 0;
        return;
    }
    if (state_.DamagedYear == year || !basic::ReadInPart(read)) return;
    state_.DamagedYear = year;
    shell::GuardedFile(app_.folder().Resolve(YearMenuFileName(year)), read)
        .ReportRead(app_.dialogs(), "Menu Planner",
                    "The menus of " + std::to_string(year) + " that could be read are shown; the others show empty.");
}

bool Zcalandar::mayReplaceYear(int year) {
    const basic::FileRead read = CheckYearMenuFile(app_.folder(), year);
    if (basic::ReadWhole(read)) return true;
    if (!basic::ReadInPart(read)) {
        // A file that cannot be read at all is not written: the save says why.
        state_.UnreadYear = 0;
        reportUnreadYear(year, read);
        return false;
    }
    shell::GuardedFile file(app_.folder().Resolve(YearMenuFileName(year)), read);
    const auto keep = [&](const std::filesystem::path&, const std::filesystem::path& aside) {
        return KeepDamagedYearAside(app_.folder(), year, aside);
    };
    if (file.MayReplace(app_.dialogs(), "Menu Planner", keep) != shell::GuardedFile::Replace::Allowed) return false;
    if (state_.DamagedYear == year) state_.DamagedYear = 0;
    return true;
}

bool Zcalandar::saveDayRecord(int year, int dayKey, const basic::CalendarDate& date) {
    if (!mayReplaceYear(year)) return false;
    const basic::WriteResult written = menu_planner::SaveDayMenu(app_.folder(), year, dayKey, state_.DayRecord);
    if (written) return true;
    app_.dialogs().MessageBox(
        {"Menu Planner",
         basic::WriteFailedText("The menu of " + DateCaption(date) + " could not be saved", written.error,
                                ".\rThe entries stay as they are, so that nothing is lost."),
         platform::MsgIcon::Exclamation, platform::MsgButtons::OK, 1});
    return false;
}

bool Zcalandar::SaveDayMenu() {
    state_.DayRecord = BoxesToRecord(Text1);
    const basic::CalendarDate date = MonthView1->Value();
    state_.CurrentYear = date.year;
    state_.CurrentDayKey = DayKey(date);
    return saveDayRecord(state_.CurrentYear, state_.CurrentDayKey, date);
}

bool Zcalandar::SavePreviousDay() {
    state_.DayRecord = BoxesToRecord(Text1);
    return saveDayRecord(state_.LoadedYear, state_.LoadedDayKey, state_.LoadedDate);
}

void Zcalandar::ClearDayBoxes() {
    for (ui::TextBox* box : Text1) box->setText({});
}

bool Zcalandar::AskSaveOnExit() {
    auto& vars = app_.vars;
    vars.MessageAnswer =
        app_.dialogs().MessageBox({"Menu Planner", "Save changes/entries before next action or exiting?",
                                   platform::MsgIcon::Question, platform::MsgButtons::YesNoCancel, 1});
    return SaveOnYes(vars.MessageAnswer, [this] { return SaveDayMenu(); });
}

bool Zcalandar::AskSaveOnMove() {
    auto& vars = app_.vars;
    const int answer = app_.dialogs().MessageBox({"Menu Planner", "Save changes/entries before next action?",
                                                  platform::MsgIcon::Question, platform::MsgButtons::YesNo, 1});
    vars.MessageAnswer = 0;
    return SaveOnYes(answer, [this] { return SavePreviousDay(); });
}

// No leaves the entries as they are, still changed: the caller drops them
// only when it goes on to replace what the boxes show.
bool Zcalandar::SaveOnYes(int answer, const std::function<bool()>& save) {
    if (answer == platform::answer::Cancel) return false;
    if (answer != platform::answer::Yes) return true;
    // Entries that could not be written stay changed, and the caller stops.
    if (!save()) return false;
    state_.EntriesChanged = false;
    return true;
}

void Zcalandar::Command1_Click() {
    HideItemLists();
    if (AllBoxesEmpty(Text1) &&
        app_.dialogs().MessageBox({"Save", "There are currently No Entries to Save!\rSave anyway?",
                                   platform::MsgIcon::Information, platform::MsgButtons::YesNo, 2}) !=
            platform::answer::Yes)
        return;
    if (SaveDayMenu()) state_.EntriesChanged = false;
}

void Zcalandar::Command3_Click() {
    StatusBar1->setPanelText(1, "Clear Entries");
    HideItemLists();
    if (!AllBoxesEmpty(Text1)) {
        const int answer =
            app_.dialogs().MessageBox({"Clear Entries", "Clear all Entries for " + SSPanel4->Caption() + "?",
                                       platform::MsgIcon::Question, platform::MsgButtons::YesNoCancel, 1});
        if (answer == platform::answer::Yes) {
            ClearDayBoxes();
            state_.EntriesChanged = true;
        }
    } else {
        app_.dialogs().MessageBox({"Clear Entries", "There are currently No Entries to Clear!",
                                   platform::MsgIcon::Information, platform::MsgButtons::OK, 1});
    }
    StatusBar1->setPanelText(1, windowCaption());
}

void Zcalandar::MonthView1_SelChange(const basic::CalendarDate& /*start*/, const basic::CalendarDate& end,
                                     bool& cancel) {
    if (state_.DayLoaded && end == state_.LoadedDate) return;
    // Entries that could not be saved keep the old day on screen.
    if (state_.EntriesChanged && !AskSaveOnMove()) {
        cancel = true;
        return;
    }
    // Saved, or dropped by the user's No: the new day replaces them.
    state_.EntriesChanged = false;
    LoadDayMenu();
    // The keys stay in the calendar to go on to the next day; a click hands them on.
    if (!MonthView1->MovingByKeys() && Command7->Enabled() && Command7->Visible()) Command7->SetFocus();
}

void Zcalandar::ShowDateCaption() { SSPanel4->setCaption(DateCaption(MonthView1->Value())); }

void Zcalandar::DisableDayCommands() {
    for (ui::Control* button : std::initializer_list<ui::Control*>{Command4, Command1, Command3})
        button->setEnabled(false);
    state_.DayCommandsOn = false;
    applyAvailability();
}

void Zcalandar::EnableDayCommands() {
    for (ui::Control* button : std::initializer_list<ui::Control*>{Command4, Command1, Command3})
        button->setEnabled(true);
    state_.DayCommandsOn = true;
    applyAvailability();
}

void Zcalandar::LockEntryBoxes() {
    if (!Text1[0]->Enabled()) return;
    app_.dialogs().MessageBox({"Data Entry", "Please select a Day before entering data!",
                               platform::MsgIcon::Information, platform::MsgButtons::OK, 1});
    for (ui::TextBox* box : Text1) box->setEnabled(false);
    focusExit();
}

void Zcalandar::UnlockEntryBoxes() {
    if (Text1[0]->Enabled()) return;
    for (ui::TextBox* box : Text1) box->setEnabled(true);
    for (ui::ComboBox* list : {Combo1, Combo2, Combo3}) list->setEnabled(true);
    focusExit();
}

void Zcalandar::DisableEntryBoxes() {
    for (ui::TextBox* box : Text1) box->setEnabled(false);
    for (ui::ComboBox* list : {Combo1, Combo2, Combo3}) list->setEnabled(false);
    focusExit();
}

void Zcalandar::focusExit() {
    // The keys walking the calendar's days stay there, through days that can and cannot be read.
    if (MonthView1->MovingByKeys()) return;
    if (Command2->Visible() && Command2->Enabled()) Command2->SetFocus();
}

}  // namespace menu_planner
