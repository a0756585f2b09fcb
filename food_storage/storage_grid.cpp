// The storage grid and the category buttons: the headings, the rows of the
// view shown, and the switch between the All view and a category's review.
#include <ranges>
#include <string>
#include <string_view>

#include "food_storage/storage_categories.h"
#include "food_storage/storage_window.h"
#include "platform/basic/text.h"
#include "shell/hinfo1.h"

namespace food_storage {

namespace {

// Each heading's lines, joined by a carriage return alone.
constexpr const char* Headings[StorageColumns] = {
    " \rStorage\rItem",
    " \rNumber\rIn\rFamily",
    "Approx.\rAmount\rPer\rPerson",
    " \rTotal\rAmount\rNeeded",
    " \rAmount\rOn\rHand",
    "Last\rAction\rDate\r(mm/dd/yy)",
    "Last\rAction\rAmount\rAdded",
    "Last\rAction\rAmount\rUsed",
};

}  // namespace

void Form24::WriteHeadings() {
    Grid1->setCols(StorageColumns);
    // A cell is armed for input, never a row: the one highlighted is the one typing replaces.
    Grid1->setSelectionMode(ui::GridSelection::Cell);
    // Row 0 must exist before the headings are written into it; a grid that already has rows keeps
    // them.
    if (Grid1->Rows() < 1) Grid1->setRows(1);
    for (int c = 0; c < StorageColumns; ++c) {
        Grid1->setTextMatrix(0, c, Headings[c]);
        Grid1->setHeaderAlignment(c, ui::CellAlignment::Center);
        Grid1->setColAlignment(c, c == TitleColumn ? ui::CellAlignment::Left : ui::CellAlignment::Center);
    }
}

// The name is empty when the grid's current cell lies outside its data rows or columns. A row with
// no title falls back to "Row n". The heading's lines are trimmed, blank ones dropped and the rest
// joined with spaces. For example, row 3 titled "Rice" in column 4 gives "Rice, Amount On Hand".
std::string Form24::inputTargetName() const {
    const int row = Grid1->Row();
    const int col = Grid1->Col();
    if (row < 1 || row >= Grid1->Rows() || col < 0 || col >= StorageColumns) return {};
    std::string title = basic::Trim(Grid1->TextMatrix(row, TitleColumn));
    if (title.empty()) title = "Row " + std::to_string(row);
    std::string column;
    for (const auto line : std::views::split(std::string_view(Headings[col]), '\r')) {
        const std::string word = basic::Trim(std::string_view(line.begin(), line.end()));
        if (!word.empty()) column += (column.empty() ? "" : " ") + word;
    }
    return title + ", " + column;
}

void Form24::FillCategoryRows() {
    const int first = state_.CategoryFirstRow;
    const int last = state_.CategoryLastRow;
    // One heading row plus every row of the range: first 10 and last 14 give 6 grid rows, with
    // table row 10 shown in grid row 1.
    Grid1->setRows(1 + last - first + 1);
    for (int r = first; r <= last; ++r) {
        for (int c = 0; c < StorageColumns; ++c)
            Grid1->setTextMatrix(r - first + 1, c, ShownCell(kind(), state_.document.table, r, c));
    }
}

// The refill can shrink the grid, so the old row is restored only if it still exists; the column
// count never changes, so the column always is.
void Form24::showTable() {
    const int row = Grid1->Row();
    const int col = Grid1->Col();
    FillCategoryRows();
    if (row < Grid1->Rows()) Grid1->setRow(row);
    Grid1->setCol(col);
}

void Form24::SetCategoryRange(int category) {
    // A category with no range keeps the previous first and last rows.
    if (const auto range = CategoryRange(kind(), category)) {
        state_.CategoryFirstRow = range->first;
        state_.CategoryLastRow = range->last;
    }
}

void Form24::ShowCategoryButtons() {
    // Only the button of the view shown is disabled; index 0 is the All view.
    for (std::size_t i = 0; i < Command3D1.size(); ++i)
        Command3D1[i]->setEnabled(static_cast<int>(i) != state_.CurrentCategory);
}

void Form24::setAllViewControls(bool enabled) {
    Command6->setEnabled(enabled);
    Text2->setEnabled(enabled);
    for (ui::Control* control : std::initializer_list<ui::Control*>{Command1, Command4, Command5})
        control->setEnabled(enabled);
    applyAvailability();
}

void Form24::Command3D1_Click(int index) {
    // Index 0 never asks, so the switch back to the All view that SaveStorageFile makes needs no
    // answer. Yes saves, and a failed save stays put. No reloads the files, dropping the edits, so
    // the review shows stored data. Cancel does nothing.
    if (index > 0 && state_.document.changed) {
        const int answer = app_.dialogs().MessageBox(
            {"Food Storage",
             "These button are for review only!\rSave changes made to Food Storage data before this action?",
             platform::MsgIcon::Question, platform::MsgButtons::YesNoCancel, 1});
        if (answer == platform::answer::Cancel) return;
        if (answer == platform::answer::Yes) {
            shell::BeginWait(app_);
            const bool saved = SaveStorageFile();
            shell::EndWait(app_);
            // What could not be written stays in the All view, still to be saved.
            if (!saved) return;
        } else {
            LoadStorageFile();
        }
    }
    // The flag survives only a switch to the All view; a category view starts unchanged after the
    // save or reload above.
    state_.document.changed = state_.document.changed && index == 0;
    shell::BeginWait(app_);
    HideDatePicker();
    state_.CurrentCategory = index;
    ShowCategoryButtons();
    setAllViewControls(index == 0);
    SetCategoryRange(index);
    FillCategoryRows();
    setInputArmed(false);
    Text1->setText("");
    Grid1->setRow(1);
    Grid1->setCol(0);
    // Only the basic kind charts categories 1 to 7. ChartCategory is set just for the call that
    // places and draws the chart, which stays hidden until it is drawn.
    if (kind() == StorageKind::Basic && index >= 1 && index <= 7) {
        chart1_->panel().setVisible(false);
        state_.ChartCategory = index;
        ShowCategoryChart();
        state_.ChartCategory = 0;
        chart1_->panel().setVisible(true);
    } else {
        chart1_->panel().setVisible(false);
    }
    focusExit();
    shell::EndWait(app_);
}

std::string Form24::Grid1_RowCaption(int row) {
    // A row outside the grid gives an empty title: row 2 titled "Rice" reads " Row 2: Rice ", and
    // row 99 of a shorter grid reads " Row 99:  ".
    const std::string title = row >= 0 && row < Grid1->Rows() ? Grid1->TextMatrix(row, TitleColumn) : "";
    return " Row " + std::to_string(row) + ": " + title + " ";
}

}  // namespace food_storage
