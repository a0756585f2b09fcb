// The commands on whole lists: save, open, new list, delete a list file,
// clear the grid, and delete a row.
#include <filesystem>
#include <system_error>

#include "platform/basic/file_write.h"
#include "platform/basic/text.h"
#include "platform/basic/write_claim.h"
#include "shell/hinfo1.h"
#include "shopping/list_dialog/list_file_dialog.h"
#include "shopping/shoplist.h"
#include "shopping/store/list_file.h"
#include "shopping/store/list_file_name.h"

namespace shopping {

namespace {

// In OLE color order the low byte is red, so 255 is full red with no green or blue; mODel_Click
// paints the row in this color while it asks.
constexpr ui::OleColor PureRed = 255;

// Every question in this file goes through this one call; the caller stores the returned button
// code in app_.vars.MessageAnswer and compares it with platform::answer values.
int Ask(shell::Application& app, const char* title, const std::string& text, platform::MsgIcon icon,
        platform::MsgButtons buttons, int defaultButton) {
    return app.dialogs().MessageBox({title, text, icon, buttons, defaultButton});
}

}  // namespace

// Tries to write the grid to the file named after the date box, and returns one of four outcomes:
// NoDate, NotReplaced, Failed or Saved; only Saved clears the changed mark.
Shoplist::SaveResult Shoplist::SaveListFile() {
    const auto date = ParseDateBoxText(Text1[DateBox]->Text());
    // A name exists only when the date box parses and ListFileName can name that date; either
    // failure ends in the NoDate message below.
    const auto name = date ? ListFileName(*date) : std::nullopt;
    if (!name) {
        // Without a date the list would have no name to be found by.
        app_.dialogs().MessageBox({"Error Message", "Invalid Date has been Entered!", platform::MsgIcon::Critical,
                                   platform::MsgButtons::OK, 1});
        Text1[DateBox]->SetFocus();
        return SaveResult::NoDate;
    }
    const auto path = app_.folder().Resolve(*name);
    std::error_code error;
    // The opened list's own file, when it was not read whole, is guarded by its GuardedFile
    // instead of by the plain "already exists" question.
    if (path == state_.OpenedList.path() && !state_.OpenedList.readWhole()) {
        // The list opened from a damaged file is not saved over it unasked.
        switch (state_.OpenedList.MayReplace(app_.dialogs(), "Save .lst File")) {
            case shell::GuardedFile::Replace::Allowed: break;
            case shell::GuardedFile::Replace::Declined: return SaveResult::NotReplaced;
            case shell::GuardedFile::Replace::Failed: return SaveResult::Failed;
        }
    } else if (std::filesystem::exists(path, error)) {
        // The text before the first dot, e.g. "05Jan04" from "05Jan04.Lst"; with no dot, find
        // gives npos and the whole name is kept.
        const std::string stem = name->substr(0, name->find('.'));
        app_.vars.MessageAnswer =
            Ask(app_, "Save .lst File", stem + ".lst\rThis file already already exists.\rDo you want to replace it?",
                platform::MsgIcon::Exclamation, platform::MsgButtons::YesNo, 2);
        // The default is button 2 (No), so Enter on the question keeps the file; any answer but
        // Yes leaves the file untouched.
        if (app_.vars.MessageAnswer != platform::answer::Yes) return SaveResult::NotReplaced;
    }
    shell::BeginWait(app_);
    const basic::WriteResult written = shopping::SaveListFile(path, list_);
    shell::EndWait(app_);
    // A failed write keeps the list on screen and still marked changed, so a later leave asks
    // again.
    if (!written) {
        app_.dialogs().MessageBox({"Save .lst File",
                                   basic::WriteFailedText("The list could not be saved to " + *name, written.error,
                                                          ".\rIt is still on the screen, so nothing is lost."),
                                   platform::MsgIcon::Critical, platform::MsgButtons::OK, 1});
        return SaveResult::Failed;
    }
    setListChanged(false);
    return SaveResult::Saved;
}

void Shoplist::mOS_Click() {
    HideDatePicker();
    // The outcome is not needed here; SaveListFile has already shown any message.
    static_cast<void>(SaveListFile());
}

void Shoplist::AskSaveBeforeAction() {
    app_.vars.MessageAnswer = Ask(app_, "Grocery List", "Save changes made to Grocery Item Grid before this action?",
                                  platform::MsgIcon::Question, platform::MsgButtons::YesNoCancel, 1);
    // No leaves MessageAnswer at No, so the action goes on without saving; Cancel stops it as it
    // stands.
    if (app_.vars.MessageAnswer != platform::answer::Yes) return;
    // A list that was not written (its file not replaced, a failed write, no
    // date) is not dropped by the action that asked: the action stops.
    if (SaveListFile() != SaveResult::Saved) app_.vars.MessageAnswer = platform::answer::Cancel;
}

// Returns true when the shown list may be dropped. MessageAnswer is zeroed first so an answer left
// from earlier cannot stop this action; an unchanged list asks nothing and passes. Only a Cancel,
// given or set by a save that did not happen, returns false, and the answer is zeroed again.
bool Shoplist::ListMayBeReplaced() {
    auto& vars = app_.vars;
    vars.MessageAnswer = 0;
    if (state_.ListChanged) AskSaveBeforeAction();
    if (vars.MessageAnswer != platform::answer::Cancel) return true;
    vars.MessageAnswer = 0;
    return false;
}

void Shoplist::ShowNoSavedLists() {
    app_.dialogs().MessageBox({"Open/Delete List Action", "Currently, there are No Saved Lists",
                               platform::MsgIcon::Information, platform::MsgButtons::OK, 1});
}

void Shoplist::mOP_Click() {
    HideDatePicker();
    // The status panel names the action while it runs; every way out sets it back to the caption.
    StatusBar1->setPanelText(1, "Open an Existing List");
    if (!ListMayBeReplaced()) {
        StatusBar1->setPanelText(1, Caption());
        return;
    }
    const ListFileChoice choice = AskForListFile(app_, ListDialogMode::Open);
    // A Cancelled choice matches neither test and does nothing.
    if (choice.kind == ListFileChoice::Kind::NoListFiles) ShowNoSavedLists();
    if (choice.kind == ListFileChoice::Kind::Chosen) OpenChosenList(choice.fileName);
    StatusBar1->setPanelText(1, Caption());
}

void Shoplist::OpenChosenList(const std::string& fileName) {
    // The grid is emptied before the name is checked, so even a refused name leaves an empty grid.
    list_.Clear();
    ShowList();
    if (!IsListFileName(fileName)) {
        app_.dialogs().MessageBox({"File Error", "An Invalid File has been Selected!", platform::MsgIcon::Critical,
                                   platform::MsgButtons::OK, 1});
        return;
    }
    shell::BeginWait(app_);
    // The date box gets m/dd/yy: month 1, day 5, year 2004 gives "1/05/04"; Right keeps the last
    // two characters, so "012" becomes "12".
    if (const auto date = ListFileDate(fileName)) {
        Text1[DateBox]->setText(std::to_string(date->month) + "/" + basic::Right("0" + std::to_string(date->day), 2) +
                                "/" + basic::Right("0" + std::to_string(date->year % 100), 2));
    }
    const auto path = app_.folder().Resolve(fileName);
    const OpenedList opened = OpenListFile(path, list_);
    // The GuardedFile remembers this path and whether the file was read whole; SaveListFile checks
    // it before writing back to the same file.
    state_.OpenedList = shell::GuardedFile(path, opened.result);
    state_.OrderOption = OrderOption::AsEntered;
    // The order goes back to as entered, and the first option button is set to match.
    SSOption1[0]->setValue(true);
    ShowList();
    SetSaveGroup(true);
    // A list just read counts as unchanged, so leaving it asks nothing.
    setListChanged(false);
    shell::EndWait(app_);
    // Both reports come after the wait ends.
    state_.OpenedList.ReportRead(app_.dialogs(), "File Error", list_.LineCount());
    ReportListLinesRefused(opened.leftOut);
}

void Shoplist::ReportListLinesRefused(int refused) {
    // Zero or a negative count shows nothing.
    if (refused <= 0) return;
    app_.dialogs().MessageBox({"Item Grid",
                               "The list holds more items than the Grocery Item Grid takes: the first " +
                                   std::to_string(MaxListLines) + " are shown, " + std::to_string(refused) +
                                   " were left out.",
                               platform::MsgIcon::Information, platform::MsgButtons::OK, 1});
}

void Shoplist::mON_Click() {
    HideDatePicker();
    if (!ListMayBeReplaced()) return;
    Text1[DateBox]->setText(TodayText());
    list_.Clear();
    ShowList();
    setListChanged(false);
    state_.RowEditMark = false;
    Grid1->setHighlight(false);
    state_.OrderOption = OrderOption::AsEntered;
    SSOption1[0]->setValue(true);
    FocusExit();
}

// Deleting a file does not replace the list on screen, so no save question is asked first.
void Shoplist::mODeLst_Click() {
    HideDatePicker();
    StatusBar1->setPanelText(1, "Delete an Existing List");
    const ListFileChoice choice = AskForListFile(app_, ListDialogMode::Delete);
    if (choice.kind == ListFileChoice::Kind::NoListFiles) ShowNoSavedLists();
    if (choice.kind == ListFileChoice::Kind::Chosen) {
        // Default button 2 (No): Enter does not delete.
        app_.vars.MessageAnswer = Ask(app_, "Delete File", "Do you Really want to Delete - \r" + choice.fileName + "?",
                                      platform::MsgIcon::Question, platform::MsgButtons::YesNoCancel, 2);
        if (app_.vars.MessageAnswer == platform::answer::Yes) {
            std::error_code error;
            const auto file = app_.folder().Resolve(choice.fileName);
            // Without the write claim, removal is not tried and the error reads as busy.
            if (!basic::write_claim::MayWrite(file)) error = std::make_error_code(std::errc::device_or_resource_busy);
            // A file already gone is as good as deleted.
            else std::filesystem::remove(file, error);
            // A missing file counts as deleted; any other error is shown and leaves the changed
            // mark as it was.
            if (error && error != std::errc::no_such_file_or_directory) {
                app_.dialogs().MessageBox(
                    {"Delete File",
                     basic::WriteFailedText(choice.fileName + " could not be deleted", error.value(), "."),
                     platform::MsgIcon::Exclamation, platform::MsgButtons::OK, 1});
            } else if (IsFileOfShownList(choice.fileName)) {
                // The list on screen stays, but its file is gone: leaving asks about it.
                setListChanged(true);
            }
        }
    }
    StatusBar1->setPanelText(1, Caption());
}

// True when the grid holds lines and the name the date box gives matches fileName without regard
// to case; an empty grid never counts.
bool Shoplist::IsFileOfShownList(const std::string& fileName) const {
    if (list_.LineCount() == 0) return false;
    const auto date = ParseDateBoxText(Text1[DateBox]->Text());
    const auto name = date ? ListFileName(*date) : std::nullopt;
    return name && basic::UCase(*name) == basic::UCase(fileName);
}

void Shoplist::mOCl_Click() {
    HideDatePicker();
    if (!ListMayBeReplaced()) return;
    auto& vars = app_.vars;
    vars.MessageAnswer = Ask(app_, "Clear Grid", "Do you really want To Clear the Grid?", platform::MsgIcon::Question,
                             platform::MsgButtons::YesNoCancel, 2);
    // Only Yes clears the grid; the edit mark is dropped and the answer zeroed whatever was
    // answered.
    if (vars.MessageAnswer == platform::answer::Yes) {
        list_.Clear();
        ShowList();
        Grid1->setRow(1);
        Grid1->setCol(1);
        setListChanged(false);
    }
    state_.RowEditMark = false;
    Grid1->setHighlight(false);
    vars.MessageAnswer = 0;
}

void Shoplist::mODel_Click() {
    HideDatePicker();
    const int row = state_.CurrentRow;
    // The cursor goes to row 1 at least, and to column 0, even when there is no row to delete.
    Grid1->setRow(row < 1 ? 1 : row);
    Grid1->setCol(0);
    state_.RowEditMark = false;
    Grid1->setHighlight(false);
    if (row < 1) return;
    // A copy, not a reference, so the item and amount for the question stay valid however the list
    // changes.
    const GridRow shown = list_.Row(row);
    state_.EntryText = basic::LTrim(shown.item);
    // The row shows red while the question is open.
    state_.RowShownForDeletion = row;
    for (int col = 0; col < 2; ++col) Grid1->setCellBackColor(row, col, PureRed);
    const std::string question =
        shown.item.empty() ? std::string("Delete This Row?")
                           : "Delete Item and Amount for - \r" + basic::LTrim(shown.item) + ", " + shown.amount + "?";
    auto& vars = app_.vars;
    vars.MessageAnswer =
        Ask(app_, "Delete Row", question, platform::MsgIcon::Question, platform::MsgButtons::YesNoCancel, 2);
    // std::nullopt gives the cells their default color back; this runs for every answer.
    for (int col = 0; col < 2; ++col) Grid1->setCellBackColor(row, col, std::nullopt);
    state_.RowShownForDeletion = 0;
    // A Yes whose removal fails changes nothing on screen or in the marks.
    if (vars.MessageAnswer == platform::answer::Yes && list_.RemoveListLine(row)) {
        // The lines after it are numbered anew: an amount typed for the row goes with it.
        state_.AmountFor = {};
        Text1[AmountBox]->setText("");
        ShowList();
        setListChanged(true);
        offerRowDelete(false);
    }
    vars.MessageAnswer = 0;
}

}  // namespace shopping
