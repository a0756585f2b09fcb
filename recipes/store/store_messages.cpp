/*
 * Turns the outcome of a cookbook change into a message box, and warns when a type's index cannot
 * be read at all. ReportStoreFailure picks an icon and a text from the result, quoting the file's
 * name, and returns without a message for results that need none. ReportIndexUnread first probes
 * the index file and only shows a message for a state other than readable or missing. Its return
 * value says whether a message was shown.
 */
#include "recipes/store/store_messages.h"

#include <string>

#include "platform/basic/file_write.h"
#include "recipes/store/recipe_lists.h"

namespace recipes {

void ReportStoreFailure(platform::Dialogs& dialogs, const StoreOutcome& outcome, std::string_view title) {
    platform::MessageBoxRequest request;
    request.title = std::string(title);
    const std::string file = "\"" + outcome.fileName + "\"";
    switch (outcome.result) {
        case StoreResult::Done:
        case StoreResult::NoName:
        // No message here: Save reports a missing name itself, and NotReplaced follows the user's
        // own choice or a failure already said.
        case StoreResult::NotReplaced: return;
        case StoreResult::CookbookFull:
            request.icon = platform::MsgIcon::Information;
            request.text =
                "This cookbook is full: all 30000 recipe places are in use, so the recipe was not saved.\r"
                "Delete recipes you no longer need, or save this one in another cookbook.";
            break;
        case StoreResult::DataFileNotWritten:
        case StoreResult::IndexFileNotWritten: {
            request.icon = platform::MsgIcon::Exclamation;
            const std::string failed =
                std::string(outcome.result == StoreResult::DataFileNotWritten ? "The recipe file "
                                                                              : "The recipe list ") +
                file + " could not be written";
            const std::string rest = ", so nothing was changed.";
            // A failure the system gave no reason for is said without one.
            request.text =
                outcome.writeError != 0 ? basic::WriteFailedText(failed, outcome.writeError, rest) : failed + rest;
            break;
        }
        case StoreResult::NotListed:
            request.icon = platform::MsgIcon::Exclamation;
            // With an empty fileName the quoted name is left out, giving "The recipe list does not
            // hold the recipe chosen".
            request.text = "The recipe list " + (outcome.fileName.empty() ? std::string() : file + " ") +
                           "does not hold the recipe chosen, so nothing was changed.\rChoose the recipe again "
                           "from the list of its own type.";
            break;
        case StoreResult::FileNotRead:
        case StoreResult::FileDamaged:
            // A damaged file the window did not offer to keep aside is said as one that cannot be read.
            request.icon = platform::MsgIcon::Exclamation;
            request.text =
                std::string(outcome.fileName.starts_with("Recipe2.db") ? "The recipe file " : "The recipe list ") +
                file + " could not be read: " + basic::ReadProblemText(outcome.read) +
                ".\rNothing was changed, and nothing is written into it until it can be read.";
            break;
        case StoreResult::OlderFormat:
            request.icon = platform::MsgIcon::Exclamation;
            request.text = "The recipe file " + file +
                           " is still in the older format, so nothing was changed.\r"
                           "Choose View Recipe or Create Recipe to convert it first.";
            break;
    }
    // Reached only by the cases that break, each having set its icon and text.
    dialogs.MessageBox(request);
}

bool ReportIndexUnread(platform::Dialogs& dialogs, std::string_view title, const CookbookReader& cookbook, int type) {
    const auto path = cookbook.IndexFilePath(type);
    const basic::FileRead read = basic::ProbeFile(path);
    // Read and Missing both return false with nothing said; any other state, such as a folder in
    // the file's place, gives the message.
    if (read == basic::FileRead::Read || read == basic::FileRead::Missing) return false;
    dialogs.MessageBox({std::string(title),
                        "The recipe list \"" + path.filename().string() + "\" of " + std::string(RecipeTypeName(type)) +
                            " could not be read: " + basic::ReadProblemText(read) +
                            ".\rIts recipes cannot be listed or saved until it can be read; the file is kept as it is.",
                        platform::MsgIcon::Exclamation, platform::MsgButtons::OK, 1});
    return true;
}

}  // namespace recipes
