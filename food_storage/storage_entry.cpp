// Entry into the storage grid: which cell a click chooses, the input box
// armed for it, the calendar of the last action's date, the number in
// family, and what an entry writes into the table.
#include <utility>

#include "food_storage/last_action_date.h"
#include "food_storage/storage_window.h"
#include "food_storage/store/storage_amounts.h"
#include "food_storage/store/storage_files.h"
#include "platform/ui/keys.h"

namespace food_storage {

namespace {

constexpr ui::OleColor Yellow = ui::Rgb(255, 255, 0);

std::string WithoutLeadingBlanks(std::string_view text) {
    const auto start = text.find_first_not_of(' ');
    return start == std::string_view::npos ? std::string() : std::string(text.substr(start));
}

std::string Trimmed(std::string_view text) {
    std::string t = WithoutLeadingBlanks(text);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

// The columns whose cells take an entry of their own through the input box
// (the date through the calendar too); the others are computed, or a click
// on them arms another cell.
bool TakesEntryOfItsOwn(int col) {
    return col == TitleColumn || col == AmountPerPersonColumn || col == LastActionDateColumn ||
           col == AmountAddedColumn || col == AmountUsedColumn;
}

// Columns whose entries are numbers or dates: digits, "." and "/" only.
bool IsFilteredColumn(int col) { return col == 1 || (col >= 3 && col <= 7); }
bool IsAmountCharacter(char c) { return (c >= '0' && c <= '9') || c == '.' || c == '/'; }

}  // namespace

// --- choosing a cell

void Form24::Grid1_SelectCell(int row, int col) {
    if (!state_.allView()) {
        WarnAllViewOnly();
        return;
    }
    if (row < 1 || row > StorageRows || col < 0 || col >= StorageColumns) return;
    const bool marked = Trimmed(Grid1->TextMatrix(row, col)) == StorageRowMark;
    // A character typed on a cell goes into that cell's box or nowhere: a
    // cell that takes no entry of its own arms nothing for it.
    if (Grid1->TypedPick() && (marked || !TakesEntryOfItsOwn(col))) return;
    if (col != LastActionDateColumn) HideDatePicker();
    StorageTable& table = state_.document.table;
    if (marked) {
        Grid1->setCol(TitleColumn);
        return;
    }
    // The click after an amount per person only clears the guard; a
    // character typed is no click, and arrives whole.
    if (!Grid1->TypedPick() && state_.EntryColumn >= 2 && state_.EntryColumn <= 4) {
        state_.EntryColumn = 0;
        return;
    }
    state_.EntryColumn = col;
    state_.EntryRow = row;
    const bool named = !WithoutLeadingBlanks(Grid1->TextMatrix(row, TitleColumn)).empty();
    switch (col) {
        case TitleColumn: break;
        case NumberInFamilyColumn:
            Grid1->setCol(TitleColumn);
            if (!named) WarnItemNameFirst();
            return;
        case AmountPerPersonColumn:
        case TotalNeededColumn:
        case AmountAddedColumn:
            Grid1->setCol(TitleColumn);
            if (named) {
                state_.EntryColumn = col == AmountAddedColumn ? AmountAddedColumn : AmountPerPersonColumn;
                if (RefuseUnusedCell(row, state_.EntryColumn)) return;
            } else {
                WarnItemNameFirst();
                state_.EntryColumn = 0;
            }
            break;
        case OnHandColumn: state_.EntryColumn = 0; break;
        case LastActionDateColumn: {
            Grid1->setCol(TitleColumn);
            if (!named) {
                WarnItemNameFirst();
                return;
            }
            if (RefuseUnusedCell(row, LastActionDateColumn)) return;
            Grid1->setCol(LastActionDateColumn);
            // A cell that holds no date leaves the calendar where it was.
            if (const auto date = ReadLastActionDate(table.Cell(row, LastActionDateColumn)))
                MonthView1->setValue(*date);
            ShowDatePicker();
            break;
        }
        case AmountUsedColumn:
            if (RefuseUnusedCell(row, AmountUsedColumn)) return;
            Grid1->setCol(OnHandColumn);
            if (ReadKitchenAmount(table.Cell(row, OnHandColumn)).value <= 0) {
                Grid1->setCol(AmountUsedColumn);
                WarnNoOnHand();
                return;
            }
            break;
        default: break;
    }
    Grid1->setRow(state_.EntryRow);
    Grid1->setCol(state_.EntryColumn);
    HighlightInputBox();
}

void Form24::setEntryBoxColor(ui::TextBox& box, bool yellow) { box.setBackColor(yellow ? Yellow : Text3->BackColor()); }

void Form24::HighlightInputBox() {
    setEntryBoxColor(*Text1, true);
    Text1->setMaxLength(Grid1->Col() == TitleColumn ? 20 : 8);
    Text1->setSelStart(0);
    Text1->setSelLength(static_cast<int>(Text1->Text().size()));
    Grid1->setHighlight(true);
    setInputArmed(true);
    Text1->SetFocus();
}

// A screen reader hears which cell Enter writes the typing into, as the
// grid's highlight shows it on screen.
void Form24::setInputArmed(bool armed) {
    state_.InputArmed = armed;
    Text1->setAccessibleName(armed ? inputTargetName() : "Input Box");
}

void Form24::ShowDatePicker() {
    MonthView1->setVisible(true);
    state_.DatePickerShown = true;
}

void Form24::HideDatePicker() {
    MonthView1->setVisible(false);
    state_.DatePickerShown = false;
    Grid1->setHighlight(false);
}

// --- the input box

void Form24::Text1_Change() {
    if (state_.EntryGuard || !IsFilteredColumn(Grid1->Col())) return;
    const std::string& text = Text1->Text();
    std::string kept;
    for (char c : text)
        if (IsAmountCharacter(c)) kept += c;
    if (kept == text) return;
    Text1->setText(kept);
    Text1->setSelStart(static_cast<int>(kept.size()));
}

// Whether a cell was chosen is whether the box is armed: the grid's
// highlight is on too as the window opens and while the calendar has the
// keyboard, with no cell for the box to write to.
void Form24::Text1_Click() {
    if (!state_.InputArmed) WarnNoCellChosen();
}

void Form24::Text1_KeyPress(int& keyAscii) {
    if (state_.EntryGuard) return;
    if (!state_.InputArmed) {
        // The box, reached by Tab, writes nowhere: Enter says so, as a click into it does.
        if (keyAscii == ui::keys::Return) {
            keyAscii = 0;
            WarnNoCellChosen();
        }
        return;
    }
    state_.EntryColumn = Grid1->Col();
    state_.EntryRow = Grid1->Row();
    if (keyAscii != ui::keys::Return) return;
    HideDatePicker();
    keyAscii = 0;
    Grid1->setRow(state_.EntryRow);
    Grid1->setCol(state_.EntryColumn);
    ApplyInputBoxEntry();
}

void Form24::Text1_LostFocus() {
    Text1->setText("");
    Grid1->setHighlight(false);
    setEntryBoxColor(*Text1, false);
    setInputArmed(false);
}

void Form24::ApplyInputBoxEntry() {
    const int row = Grid1->Row();
    const int col = Grid1->Col();
    if (row < 1 || row > StorageRows || col < 0 || col >= StorageColumns) return;
    StorageTable& table = state_.document.table;
    if (RefuseUnusedCell(row, col)) return;
    std::string text = Text1->Text();
    const KitchenAmount amount = ReadKitchenAmount(text);

    // An amount per person of nothing clears the row's need; a total row keeps its own.
    if (col == AmountPerPersonColumn && amount.value <= 0) {
        if (!IsMark(table.Cell(row, LastActionDateColumn))) {
            for (int c : {NumberInFamilyColumn, AmountPerPersonColumn, TotalNeededColumn}) table.Cell(row, c).clear();
            state_.document.changed = true;
            showTable();
        }
        Grid1->setCol(AmountPerPersonColumn);
        return;
    }
    if (!text.empty()) {
        if (col > AmountPerPersonColumn && amount.value < 0) {
            Grid1->SetFocus();
            return;
        }
        if (col > TitleColumn) text = WithoutLeadingBlanks(text);
    }
    // A typed date is taken only when it is one, and then as the calendar writes it.
    if (col == LastActionDateColumn && !text.empty()) {
        const auto date = ReadLastActionDate(text);
        if (!date) {
            WarnNotADate(row);
            return;
        }
        text = LastActionDateText(*date);
    }
    if (col == AmountPerPersonColumn && IsMark(table.Cell(row, LastActionDateColumn)))
        text = CarryUnit(table.Cell(row, AmountPerPersonColumn), text);
    table.Cell(row, col) = text;
    state_.document.changed = true;

    if (col == AmountPerPersonColumn) {
        ApplyNumberInFamily();
        RecomputeTotalsNeeded(kind(), table, state_.document.numberInFamily);
    } else if (col == AmountAddedColumn || col == AmountUsedColumn) {
        state_.EntryGuard = true;
        BookAmount(kind(), table, row, col == AmountAddedColumn ? Booking::Added : Booking::Used);
        state_.EntryGuard = false;
    }
    showTable();
    Grid1->setHighlight(false);
    setInputArmed(false);
    if (Command6->Enabled()) Command6->SetFocus();
    else Command3D1[0]->SetFocus();
}

// --- the calendar

void Form24::MonthView1_DateClick(const basic::CalendarDate& date) {
    state_.EntryGuard = true;
    Text1->setText(LastActionDateText(date));
    state_.EntryGuard = false;
    Grid1->setRow(state_.EntryRow);
    Grid1->setCol(state_.EntryColumn);
    ApplyInputBoxEntry();
    Text1->setText("");
    HideDatePicker();
}

// --- the number in family

void Form24::Text2_Change() {
    if (state_.EntryGuard) return;
    const std::string& text = Text2->Text();
    std::string kept;
    for (char c : text)
        if (c >= '0' && c <= '9') kept += c;
    if (kept != text) {
        Text2->setText(kept);  // its own Change counts the change
        Text2->setSelStart(static_cast<int>(kept.size()));
        return;
    }
    // A number typed is a change before Enter works the totals out with it:
    // Save stores the box as it reads, and leaving asks about it.
    if (text != state_.document.numberInFamily) state_.document.changed = true;
}

void Form24::Text2_GotFocus() {
    HideDatePicker();
    Text2->setSelStart(0);
    Text2->setSelLength(static_cast<int>(Text2->Text().size()));
    setEntryBoxColor(*Text2, true);
}

void Form24::Text2_KeyDown(int& keyCode, int /*shift*/) {
    if (keyCode != ui::keys::Return) return;
    ApplyNumberInFamily();
    state_.document.changed = true;
}

// The box's number as the window reads it back when it opens (a whole 1 to
// 999, else 1) becomes the one the totals are worked out with. Whatever
// reads the number takes a typed one through here first, so that the grid,
// the printout, the copy and the files never pair one number with the
// totals of another.
void Form24::ApplyNumberInFamily() {
    const std::string number = NumberInFamilyOfItems({Text2->Text()});
    if (Text2->Text() != number) {
        const bool guard = std::exchange(state_.EntryGuard, true);
        Text2->setText(number);
        state_.EntryGuard = guard;
    }
    if (number == state_.document.numberInFamily) return;
    state_.document.numberInFamily = number;
    RecomputeTotalsNeeded(kind(), state_.document.table, number);
    state_.document.changed = true;
    showTable();
}

void Form24::Text2_KeyPress(int& keyAscii) {
    if (keyAscii == ui::keys::Return) keyAscii = 0;
}

void Form24::Text2_LostFocus() { setEntryBoxColor(*Text2, false); }

void Form24::ResetStorageState() {
    state_.EntryColumn = state_.EntryRow = 0;
    state_.CurrentCategory = 0;
    state_.CategoryFirstRow = 1;
    state_.CategoryLastRow = StorageRows;
    state_.document.changed = false;
    state_.ChartCategory = 0;
    setInputArmed(false);
}

}  // namespace food_storage
