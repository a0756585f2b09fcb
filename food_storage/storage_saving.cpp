// The kind's files read into the window and written from it: what could not
// be read is said and never written over unasked, and a save says what
// happened when it failed.
#include <string>
#include <vector>

#include "food_storage/storage_window.h"
#include "food_storage/store/storage_save.h"
#include "platform/basic/file_write.h"
#include "platform/basic/path_text.h"
#include "shell/hinfo1.h"

namespace food_storage {

namespace {

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

}  // namespace

// --- reading

void Form24::LoadStorageFile() {
    const basic::ProgramFolder& folder = app_.folder();
    // A save cut off midway is finished or undone before anything is read.
    if (SettleStorageFiles(folder) == basic::SetSettled::Unsettled) {
        app_.dialogs().MessageBox(
            {"Food Storage",
             "An interrupted save of the Food Storage files can be neither completed nor undone!\r"
             "Folder: " +
                 basic::TextFromPath(folder.dir() / StorageSaveFolderName) +
                 "\r"
                 "Pantrivo tries again when it next opens or saves these files.",
             platform::MsgIcon::Exclamation, platform::MsgButtons::OK, 1});
    }
    LoadedStorage loaded = LoadStorage(folder, kind());
    state_.document.table = std::move(loaded.table);
    state_.document.numberInFamily = loaded.numberInFamily;
    state_.document.changed = false;
    state_.document.unreadFiles.clear();
    if (NeedsKeeping(loaded.tableState)) state_.document.unreadFiles.emplace_back(FileNamesOf(kind()).table);
    if (NeedsKeeping(loaded.numberState)) state_.document.unreadFiles.emplace_back(NumberInFamilyFileName);
    const bool guard = state_.EntryGuard;
    state_.EntryGuard = true;
    Text2->setText(loaded.numberInFamily);
    state_.EntryGuard = guard;
    FillCategoryRows();
    if (!state_.document.unreadFiles.empty()) ReportUnreadFiles(loaded);
}

void Form24::ReportUnreadFiles(const LoadedStorage& loaded) {
    std::string text;
    auto tell = [&](std::string_view name, FileState state) {
        if (!NeedsKeeping(state)) return;
        text += "The Food Storage file " + Quoted(name) + " could not be read whole: " + WhyNotRead(state) + ".\r";
        // Nothing but its length is wrong: all of it is there to see.
        if (state == FileState::LongItem) text += "The rest of it was read, with what is over-long cut off.\r";
    };
    tell(FileNamesOf(kind()).table, loaded.tableState);
    tell(NumberInFamilyFileName, loaded.numberState);
    text += "Folder: " + basic::TextFromPath(app_.folder().dir()) +
            "\rThe table shows what could be read. Pantrivo does not write over such a file: "
            "Save first asks to keep it under another name.";
    app_.dialogs().MessageBox({"Food Storage", text, platform::MsgIcon::Exclamation, platform::MsgButtons::OK, 1});
}

// --- saving

void Form24::Command6_Click() {
    HideDatePicker();
    mOS_Click();
}

void Form24::mOS_Click() {
    shell::BeginWait(app_);
    static_cast<void>(SaveStorageFile());  // a failure is reported there and the table stays marked as changed
    shell::EndWait(app_);
}

bool Form24::AskKeepUnreadFiles() {
    const auto& unread = state_.document.unreadFiles;
    if (unread.empty()) return true;
    std::string names;
    std::string asides;
    for (const auto& name : unread) {
        names += (names.empty() ? "" : " and ") + Quoted(name);
        asides += (asides.empty() ? "" : ", ") + Quoted(name) + " as " + Quoted(AsideName(app_.folder(), name));
    }
    const int answer = app_.dialogs().MessageBox(
        {"Food Storage",
         names + " could not be read whole when this window opened; saving would write over " +
             (unread.size() == 1 ? "it" : "them") +
             ".\r"
             "Save anyway, keeping " +
             asides + " beside the new files?",
         platform::MsgIcon::Exclamation, platform::MsgButtons::YesNo, 2});
    return answer == platform::answer::Yes;
}

bool Form24::SaveStorageFile() {
    // The save writes the All view, with the layout's marks set again.
    if (!state_.allView()) Command3D1_Click(0);
    // The files hold the number the totals are worked out with: a typed one is taken first.
    ApplyNumberInFamily();
    if (!AskKeepUnreadFiles()) return false;
    const SaveResult saved = SaveStorageDocument(app_.folder(), state_.document, true, true);
    FillCategoryRows();
    if (saved == SaveOutcome::NotSaved) {
        app_.dialogs().MessageBox({"Food Storage",
                                   basic::WriteFailedText("The Food Storage data could not be saved", saved.error,
                                                          ".\rThe files on disk are as they were before."),
                                   platform::MsgIcon::Exclamation, platform::MsgButtons::OK, 1});
    } else if (saved == SaveOutcome::Unsettled) {
        app_.dialogs().MessageBox(
            {"Food Storage",
             basic::WriteFailedText("The Food Storage data could not be saved", saved.error,
                                    ", and its files could be neither replaced nor put back as they were.\r"
                                    "Pantrivo finishes or undoes the save when it next opens or saves these files."),
             platform::MsgIcon::Exclamation, platform::MsgButtons::OK, 1});
    }
    return saved == SaveOutcome::Saved;
}

}  // namespace food_storage
