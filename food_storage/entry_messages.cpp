// The storage entry's messages: a cell that takes no entry now, or an entry
// refused, each said in a message box, and where the keyboard goes after.
#include "food_storage/storage_window.h"
#include "food_storage/store/storage_table.h"

namespace food_storage {

void Form24::WarnAllViewOnly() {
    app_.dialogs().MessageBox({"Grid Entry", "These entries can only be entered or changed when All data is selected!",
                               platform::MsgIcon::Information, platform::MsgButtons::OK, 1});
    focusExit();
}

void Form24::WarnItemNameFirst() {
    setEntryBoxColor(*Text1, false);
    Grid1->setHighlight(true);
    app_.dialogs().MessageBox({"Food Storage Entry", "Please enter Storage Item Name First!",
                               platform::MsgIcon::Information, platform::MsgButtons::OK, 1});
    Grid1->setRow(state_.EntryRow);
    Grid1->setCol(TitleColumn);
    HighlightInputBox();
}

void Form24::WarnNoCellChosen() {
    app_.dialogs().MessageBox({"Grid Entry Routine", "Please first select Grid location for input.",
                               platform::MsgIcon::Information, platform::MsgButtons::OK, 1});
    focusExit();
}

// The date cell stays chosen with the text typed, to be put right or
// replaced by a day picked in the calendar.
void Form24::WarnNotADate(int row) {
    app_.dialogs().MessageBox({"Food Storage Entry",
                               "The date of the last action is typed as month/day/year, such as 04/12/04,\r"
                               "or picked in the calendar.",
                               platform::MsgIcon::Information, platform::MsgButtons::OK, 1});
    state_.EntryRow = row;
    state_.EntryColumn = LastActionDateColumn;
    Grid1->setRow(row);
    Grid1->setCol(LastActionDateColumn);
    ShowDatePicker();
    HighlightInputBox();
}

void Form24::WarnNoOnHand() {
    Text1->setText("");
    setEntryBoxColor(*Text1, false);
    Grid1->setHighlight(true);
    app_.dialogs().MessageBox({"Food Storage Entry",
                               "There is No Amount On Hand Total for this Storage Item\r"
                               "from which to Remove Amount Used!",
                               platform::MsgIcon::Information, platform::MsgButtons::OK, 1});
    Grid1->setHighlight(false);
    setInputArmed(false);
    focusExit();
}

// A cell the row's layout does not use takes no entry, even before a save
// has marked it: the save would turn what it holds into "*".
bool Form24::RefuseUnusedCell(int row, int col) {
    if (!IsLayoutMarked(kind(), row, col)) return false;
    state_.EntryColumn = 0;
    setInputArmed(false);
    Text1->setText("");
    setEntryBoxColor(*Text1, false);
    Grid1->setHighlight(false);
    Grid1->setRow(row);
    Grid1->setCol(TitleColumn);
    app_.dialogs().MessageBox({"Food Storage Entry",
                               "This row does not use this column, so it takes no entry here.\r"
                               "Save marks such cells with *.",
                               platform::MsgIcon::Information, platform::MsgButtons::OK, 1});
    focusExit();
    return true;
}

}  // namespace food_storage
