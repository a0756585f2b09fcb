// Item entry: the item box with its completion from the master list, the
// master list's drop-down, and the shopping date's box and calendar.
#include "platform/basic/atomic_write.h"
#include "platform/basic/file_write.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/ui/keys.h"
#include "shell/hinfo1.h"
#include "shopping/shoplist.h"
#include "shopping/store/list_file_name.h"

namespace shopping {

namespace {

// The box being typed in.
constexpr ui::OleColor Yellow = ui::Rgb(255, 255, 0);
constexpr char Quote = '"';

// In ASCII this range is '/' followed by the ten digits.
bool DateCharacter(char c) { return c >= '/' && c <= '9'; }

// The date box's checks: at most 8 characters, month and day in range, a
// two-digit year, and a day that exists (2/30/04 does not).
bool AcceptedDate(const std::string& s) {
    // The checks read the text as month/day/year. For example, in "12/25/04" the first two
    // characters give the month and the two after the first slash give the day.
    const long slash = basic::InStr(s, "/");
    if (basic::Len(s) > 8) return false;
    if (basic::Val(basic::Mid(s, slash + 1, 2)) > 31) return false;
    if (basic::Val(basic::Right(s, 3)) > 99) return false;
    if (!(basic::Val(s) > 0)) return false;
    if (basic::Val(basic::Left(s, 2)) > 12) return false;
    // Only the full parse can tell a day that does not exist, so it runs after the range checks.
    return ParseDateBoxText(s).has_value();
}

}  // namespace

// Month and day have no leading zero, while the year is reduced to two digits with one: 5 February
// 2004 gives "2/5/04".
std::string DateBoxText(const basic::CalendarDate& date) {
    return std::to_string(date.month) + "/" + std::to_string(date.day) + "/" +
           basic::Right("0" + std::to_string(date.year % 100), 2);
}

// --- the master list

void Shoplist::LoadMasterItems() {
    // The leftover temporary file is removed before the load, so only the list file itself is
    // read.
    const auto file = app_.folder().Resolve(ItemMasterFileName);
    // A rewrite a crash cut short leaves its temporary file beside the list.
    basic::RemoveLeftoverTemporaries(file);
    const LoadedMasterList loaded = shopping::LoadMasterItems(app_.folder());
    master_ = loaded.list;
    // The guard keeps how the load went, and WriteMasterList asks it before the file may be
    // replaced.
    state_.MasterFile = shell::GuardedFile(file, loaded.result);
    FillMasterCombo();
    Text1[ItemBox]->setText("");
    state_.MasterFile.ReportRead(app_.dialogs(), "Grocery List", master_.Count());
    shell::ReportItemsLeftOut(app_.dialogs(), "Grocery List", file, MasterListCapacity, loaded.leftOut);
}

void Shoplist::WriteMasterList() {
    // When the guard does not allow the replace, nothing is written and the change stays in memory
    // only.
    if (state_.MasterFile.MayReplace(app_.dialogs(), "Grocery List") != shell::GuardedFile::Replace::Allowed) return;
    const basic::WriteResult written = WriteMasterItems(app_.folder(), master_);
    if (written) return;
    app_.dialogs().MessageBox(
        {"Grocery List",
         basic::WriteFailedText(
             "The item list \"" + state_.MasterFile.path().filename().string() + "\" could not be saved", written.error,
             "; the change is kept only while this window is open."),
         platform::MsgIcon::Exclamation, platform::MsgButtons::OK, 1});
}

// The drop-down is rebuilt from the master list each time, in the list's order.
void Shoplist::FillMasterCombo() {
    Combo1->Clear();
    for (const std::string& item : master_.Items()) Combo1->AddItem(item);
}

void Shoplist::setMasterButtons(bool deleteItem, bool addItem) {
    Command1[DeleteMasterItemButton]->setEnabled(deleteItem);
    Command1[AddItemButton]->setEnabled(addItem);
}

// Both master buttons are disabled first. A found item keeps the box text; an added one is shown
// in the drop-down and saved; any other result simply empties the box.
void Shoplist::CheckMasterItem(const std::string& text) {
    setMasterButtons(false, false);
    if (text.empty()) return;
    const MasterCheck check = master_.CheckMasterItem(text);
    if (check == MasterCheck::Found) return;
    if (check == MasterCheck::Added) {
        FillMasterCombo();
        WriteMasterList();
    }
    Text1[ItemBox]->setText("");
}

// The box is emptied whether or not the item was removed, and the file is written only when one
// was.
void Shoplist::DeleteMasterItem() {
    if (master_.Count() == 0) return;
    const bool removed = master_.DeleteMasterItem(Text1[ItemBox]->Text());
    Text1[ItemBox]->setText("");
    if (removed) {
        FillMasterCombo();
        WriteMasterList();
    }
    setMasterButtons(false, false);
}

// Leading blanks are dropped before the item is appended. A full list shows its message and keeps
// the typed text so nothing is lost.
void Shoplist::AddTypedItem() {
    const std::string item = basic::LTrim(Text1[ItemBox]->Text());
    if (item.empty()) return;
    if (list_.AppendItem(item) == ListEdit::ListFull) {
        ShowListFull();
        return;
    }
    // The master check gets the untrimmed box text, not the trimmed item appended to the list.
    CheckMasterItem(Text1[ItemBox]->Text());
    Text1[ItemBox]->setText("");
    state_.RowEditMark = false;
    Grid1->setHighlight(false);
    ShowList();
    setListChanged(true);
    FocusExit();
}

// EntryText takes the new text even when the list is full; on failure the row edit stays open.
bool Shoplist::ReplaceRowItem(const std::string& text) {
    state_.EntryText = basic::LTrim(text);
    if (list_.StoreEntryAtRow(state_.CurrentRow, state_.EntryText) == ListEdit::ListFull) {
        ShowListFull();
        return false;
    }
    ShowList();
    state_.RowEditMark = false;
    Grid1->setHighlight(false);
    return true;
}

// --- the drop-down

void Shoplist::Combo1_Click() {
    // A row under edit takes the chosen item directly. Otherwise the item goes to the item box,
    // highlighted, with both master buttons offered.
    if (Combo1->Text().empty()) return;
    if (state_.RowEditMark) {
        if (!ReplaceRowItem(Combo1->Text())) return;
        FocusExit();
        setListChanged(true);
        return;
    }
    Text1[ItemBox]->setText(Combo1->Text());
    Text1[ItemBox]->setBackColor(Yellow);
    Combo1->setText("");
    setMasterButtons(true, true);
}

void Shoplist::Combo1_DropDown() { Command1[DeleteMasterItemButton]->setEnabled(false); }

// Moving to the drop-down covers the keypad and, if a grid cell past the first column was chosen,
// ends the row edit and returns to column 0.
void Shoplist::Combo1_GotFocus() {
    HideDatePicker();
    CoverKeypad(true);
    Text1[AmountBox]->setBackColor(Text2->BackColor());
    if (Grid1->Col() > 0) {
        state_.RowEditMark = false;
        Grid1->setHighlight(false);
        Grid1->setCol(0);
    }
    Command1[DeleteMasterItemButton]->setEnabled(false);
}

// Enter is swallowed and the drop-down's text checked against the master list through the item
// box.
void Shoplist::Combo1_KeyDown(int& keyCode, int /*shift*/) {
    if (keyCode != ui::keys::Return) return;
    keyCode = 0;
    Text1[ItemBox]->setText(Combo1->Text());
    CheckMasterItem(Text1[ItemBox]->Text());
}

// --- the entry boxes

void Shoplist::showBoxFocus(ui::Control* focused) {
    for (ui::TextBox* box : Text1)
        if (box->BackColor() == Yellow) box->setBackColor(Text2->BackColor());
    if (focused) focused->setBackColor(Yellow);
}

// Setting keyAscii to 0 drops the key. The date box alone may take a quote.
void Shoplist::Text1_KeyPress(int index, int& keyAscii) {
    // A quote would end the item early in the list file; Enter is handled on its way down.
    if ((keyAscii == Quote && index != DateBox) || keyAscii == ui::keys::Return) keyAscii = 0;
}

// Completion: the first drop-down entry whose start matches the typed text, ignoring case, is
// shown in the drop-down. For example, typing "mi" shows "Milk"; the item box itself is left as
// typed.
void Shoplist::Text1_KeyUp(int index, int& /*keyCode*/, int /*shift*/) {
    if (index != ItemBox) return;
    const std::string typed = basic::UCase(basic::LTrim(Text1[ItemBox]->Text()));
    if (typed.empty()) return;
    for (const std::string& entry : Combo1->items()) {
        if (basic::UCase(basic::Left(entry, basic::Len(typed))) != typed) continue;
        Combo1->setText(entry);
        return;
    }
}

void Shoplist::Text1_KeyDown(int index, int& keyCode, int shift) {
    // Alt+Down opens the calendar from the date box, as a click into it does, and takes the keyboard there.
    if (index == DateBox && ui::OpensList(keyCode, shift)) {
        keyCode = 0;
        ShowDatePicker();
        MonthView1->SetFocus();
        return;
    }
    if (keyCode == ui::keys::Delete && state_.RowDeleteOffered) {
        mODel_Click();
        return;
    }
    // Enter in an empty box does nothing.
    if (keyCode != ui::keys::Return || Text1[static_cast<std::size_t>(index)]->Text().empty()) return;
    // Taken here: the focus may have moved on to a button, which Enter would press.
    if (index != DateBox) keyCode = 0;
    // Outside a row edit, Enter adds the typed item. Inside one, it beeps and replaces the row's
    // item, emptying the box only when that worked.
    if (index == ItemBox) {
        if (!state_.RowEditMark) {
            AddTypedItem();
            return;
        }
        app_.display().Beep();
        if (ReplaceRowItem(Text1[ItemBox]->Text())) Text1[ItemBox]->setText("");
    } else if (index == AmountBox) {
        if (state_.CurrentRow < 1) setCurrentRow(1);
        // An amount belongs to an item: a row without one gets none.
        if (list_.Row(state_.CurrentRow).item.empty()) {
            AskItemBeforeAmount();
            return;
        }
        // The amount goes in as if the enter key of the keypad were pressed, on the current row.
        SSCommand1_Click(EnterAmountKey);
        Grid1->setRow(state_.CurrentRow);
    }
}

void Shoplist::Text1_DblClick(int index) {
    if (index == ItemBox && !basic::Trim(Text1[ItemBox]->Text()).empty()) Command1_Click(AddItemButton);
}

// Focus on any box but the amount box covers the keypad, and focus on the date box ends a row
// edit.
void Shoplist::Text1_GotFocus(int index) {
    showBoxFocus(Text1[static_cast<std::size_t>(index)]);
    if (index != AmountBox) CoverKeypad(true);
    if (index == DateBox) {
        state_.RowEditMark = false;
        Grid1->setHighlight(false);
    }
    if (state_.CurrentRow < 1) setCurrentRow(1);
}

// A click into the amount box moves the grid to the current row's first cell; a row without an
// item asks for one and sends the focus to the item box.
void Shoplist::Text1_Click(int index) {
    if (index == DateBox) {
        ShowDatePicker();
    } else if (index == AmountBox) {
        if (state_.CurrentRow < 1) setCurrentRow(1);
        Grid1->setRow(state_.CurrentRow);
        Grid1->setCol(0);
        if (list_.Row(state_.CurrentRow).item.empty()) {
            AskItemBeforeAmount();
            Text1[ItemBox]->SetFocus();
        }
    }
}

void Shoplist::Text1_Change(int index) {
    ui::TextBox& box = *Text1[static_cast<std::size_t>(index)];
    const std::string text = box.Text();
    if (index != DateBox) {
        // Pasted quotes go too, wherever they stand.
        if (text.find(Quote) != std::string::npos) {
            box.setText(WithoutQuotes(text));
            box.setSelStart(static_cast<int>(box.Text().size()));
            return;
        }
        // An emptied box has nothing to add: a button left enabled would only
        // be skipped by Tab, as the focus rule disables it on the way.
        if (index == ItemBox) Command1[AddItemButton]->setEnabled(!text.empty());
        return;
    }
    if (text.empty()) return;
    // A typed character that is not a digit or slash is removed again, so only the last character
    // is checked.
    if (!DateCharacter(text.back())) {
        box.setText(text.size() == 1 ? std::string() : text.substr(0, text.size() - 1));
        box.setSelStart(static_cast<int>(box.Text().size()));
        return;
    }
    // When the text holds a dash, only the part after the first dash is parsed; each parseable
    // date moves the calendar as the user types.
    const auto dash = text.find('-');
    if (const auto date = ParseDateBoxText(dash == std::string::npos ? text : text.substr(dash + 1)))
        MonthView1->setValue(*date);
}

// An invalid date cannot be left behind: the box is reset to today and takes the focus back.
void Shoplist::Text1_LostFocus(int index) {
    if (index != DateBox) return;
    if (AcceptedDate(Text1[DateBox]->Text())) return;
    app_.dialogs().MessageBox(
        {"Error Message", "Invalid Date has been Entered!", platform::MsgIcon::Critical, platform::MsgButtons::OK, 1});
    Text1[DateBox]->setText(TodayText());
    Text1[DateBox]->SetFocus();
}

// --- the calendar

void Shoplist::ShowDatePicker() {
    MonthView1->setVisible(true);
    state_.DatePickerShown = true;
}

void Shoplist::HideDatePicker() {
    MonthView1->setVisible(false);
    state_.DatePickerShown = false;
}

// A chosen date counts as a change to the list; the calendar closes and typing goes on in the item
// box.
void Shoplist::MonthView1_DateClick(const basic::CalendarDate& date) {
    Text1[DateBox]->setText(DateBoxText(date));
    setListChanged(true);
    HideDatePicker();
    Text1[ItemBox]->SetFocus();
}

}  // namespace shopping
