// "&Item Defaults", "&Approx. Amts." and "&Clear Last Action Columns": the
// commands of the All view that replace or empty whole columns.
#include "food_storage/storage_window.h"
#include "food_storage/store/storage_defaults.h"
#include "platform/basic/path_text.h"

namespace food_storage {

namespace {

// A default file that could not be read leaves the table as it was; the user learns which and why.
bool Applied(platform::Dialogs& dialogs, const DefaultsRead& read, const char* what, const char* column) {
    // Only a whole read counts as applied. Every other state reports to the user and returns
    // false.
    if (read.state == FileState::Whole) return true;
    // The message names the file, the reason from WhyNotRead, and the column left unchanged.
    dialogs.MessageBox({"Default Setting",
                        std::string("The default ") + what + " could not be read from \"" +
                            basic::TextFromPath(read.file) + "\": " + WhyNotRead(read.state) + ".\rThe " + column +
                            " were not changed.",
                        platform::MsgIcon::Exclamation, platform::MsgButtons::OK, 1});
    return false;
}

}  // namespace

// Bundled defaults are found under the runtime's bundled folder. Both loads and the backup menu
// pass this path.
std::filesystem::path Form24::defaultsFolder() const { return BundledDefaultsFolder(app_.runtime().bundledFolder()); }

// After a Yes, the default titles load into the document's table. Only a whole read marks the
// document changed and redraws the table.
void Form24::Command4_Click() {
    HideDatePicker();
    const int answer = app_.dialogs().MessageBox({"Default Setting", "Replace Item Titles with Default Titles?",
                                                  platform::MsgIcon::Question, platform::MsgButtons::YesNo, 2});
    if (answer != platform::answer::Yes) return;
    const DefaultsRead read = LoadDefaultTitles(app_.folder(), defaultsFolder(), kind(), state_.document.table);
    if (!Applied(app_.dialogs(), read, "titles", "item titles")) return;
    state_.document.changed = true;
    showTable();
}

void Form24::Command5_Click() {
    HideDatePicker();
    const int answer =
        app_.dialogs().MessageBox({"Default Setting", "Replace Approximate Amount Per Person\rwith Default Amounts?",
                                   platform::MsgIcon::Question, platform::MsgButtons::YesNo, 2});
    if (answer != platform::answer::Yes) return;
    // ApplyNumberInFamily runs before state_.document.numberInFamily is passed to the amounts load
    // below.
    ApplyNumberInFamily();
    const DefaultsRead read = LoadDefaultAmounts(app_.folder(), defaultsFolder(), kind(), state_.document.table,
                                                 state_.document.numberInFamily);
    // A failed read returns here, leaving the changed flag and the shown table as they were.
    if (!Applied(app_.dialogs(), read, "amounts", "amounts per person")) return;
    state_.document.changed = true;
    showTable();
}

// The menu item and the button share one command, so both ask the same question and load the same
// way.
void Form24::mOAA_Click() { Command5_Click(); }

void Form24::mOID_Click() { Command4_Click(); }

void Form24::mOClr_Click() {
    HideDatePicker();
    // The status panel names the command while the question is open. After any answer it goes back
    // to the caption.
    StatusBar1->setPanelText(1, "Clear Last Action Columns");
    const int answer =
        app_.dialogs().MessageBox({"Delete Data", "Delete All Last Action Data,\r(Last 3 Columns of Data)?",
                                   platform::MsgIcon::None, platform::MsgButtons::YesNoCancel, 2});
    // Only Yes clears. No and Cancel both leave the table and the changed flag untouched.
    if (answer == platform::answer::Yes) {
        ClearLastActionColumns(state_.document.table);
        state_.document.changed = true;
        showTable();
    }
    StatusBar1->setPanelText(1, Caption());
}

}  // namespace food_storage
