/*
 * Builds the message-box prompts that the backup and restore steps hand to BackupUser::Ask. Each
 * prompt carries a title, a text, an icon, a button set and a preselected answer. Texts of several
 * lines go through Lines, which joins them with carriage returns, so callers and tests see the
 * same text. None of these functions keeps any state, so they can be called in any order; the
 * caller decides what happens next from the Answer it gets back.
 */
#include "backup/store/backup_user.h"

#include "platform/basic/file_commands.h"
#include "platform/basic/file_write.h"

namespace backup {

// Puts a '\r' only between lines, never before the first or after the last. {"a", "", "b"} gives
// "a\r\rb", where the empty line shows as a blank one. An empty list gives an empty string.
std::string Lines(std::initializer_list<std::string_view> lines) {
    std::string text;
    bool first = true;
    for (auto line : lines) {
        if (!first) text += '\r';
        first = false;
        text += line;
    }
    return text;
}

// Offers OK and Cancel with OK preselected. The disk number is written in decimal, so disk 2 reads
// "Please Insert Backup Disk #2".
Prompt NextBackupDiskPrompt(int disk) {
    return {"Backup Disk",
            Lines({"Disk is Full.", "Please Insert Backup Disk #" + std::to_string(disk),
                   "CAUTION: Wait till Disk Drive light goes out and Be sure New Disk is inserted before Clicking OK"}),
            Icon::Information, Buttons::OkCancel, Answer::Ok};
}

Prompt NewBlankDiskPrompt() {
    return {"Backup Disk",
            Lines({"Disk is either Full, or there is not enough room", "remaining for the requested backup files!",
                   "Please Insert a New Blank Formatted", "Backup Disk and then Click on OK.",
                   "CAUTION: Wait till Disk Drive light goes out and",
                   "Be sure New Disk is inserted before Clicking OK"}),
            Icon::Information, Buttons::OkCancel, Answer::Ok};
}

Prompt BackupCancelledPrompt() {
    return {"Backup Proceedure Cancelation",
            Lines({"You have cancelled the backup proceedure!",
                   "If backup files were on this disk they have been deleted!",
                   "May we suggest you initiate Backup for these files again!"}),
            Icon::Information, Buttons::Ok, Answer::Ok};
}

Prompt RestoreDiskErrorPrompt() {
    return {"Disk Error",
            Lines({"Unable to find Backup Disk or Location containing requested files!",
                   "Please insert another backup Disk into selected Drive and Try again."}),
            Icon::Critical, Buttons::Ok, Answer::Ok};
}

// No is preselected. The backup window goes on only on Yes, so No and Cancel both leave the target
// as it was.
Prompt BackupConfirmation(std::string_view familyWord, std::string_view path) {
    return {"Delete Files",
            Lines({"This utility will first Delete all existing " + std::string(familyWord) + " files",
                   "located in Path: " + std::string(path), "", "Proceed?"}),
            Icon::Question, Buttons::YesNoCancel, Answer::No};
}

// Also preselected No; RestoreSet treats any answer but Yes as Declined.
Prompt DeleteFilesQuestion(std::string_view what) {
    return {"Delete Files",
            Lines({"This utility will first Delete all existing " + std::string(what) + " files",
                   "located in Pantrivo Program!", "", "Proceed?"}),
            Icon::Question, Buttons::YesNoCancel, Answer::No};
}

Prompt InsertRestoreDiskPrompt(int disk) {
    return {"Restore Function", "Please insert Backup Disk #" + std::to_string(disk), Icon::Information,
            Buttons::OkCancel, Answer::Ok};
}

Prompt OtherBackupDiskPrompt(int disk, std::string_view why) {
    return {"Restore Function",
            Lines({why, "Please insert Backup Disk #" + std::to_string(disk) + " of the same backup."}),
            Icon::Information, Buttons::Ok, Answer::Ok};
}

Prompt FailurePrompt(std::string_view text) {
    return {"Disk Error", std::string(text), Icon::Critical, Buttons::Ok, Answer::Ok};
}

std::string UnableToWriteInProgram(std::string_view what, int error) {
    return basic::WriteFailedText("Unable to write " + std::string(what) + " in Pantrivo Program", error, "!");
}

}  // namespace backup
