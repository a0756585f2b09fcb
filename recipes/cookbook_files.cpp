// The cookbook's files as the window reads them: a data file or index that
// is not as the store writes it is said with why, and never written over
// until the user has it kept aside; recipes that no list names, or that
// lists name more than once, are said.
#include <string>

#include "recipes/recipe_window.h"
#include "recipes/store/cookbook_check.h"
#include "recipes/store/store_messages.h"

namespace recipes {

using platform::MsgButtons;
using platform::MsgIcon;

namespace {

std::string Quoted(const std::filesystem::path& file) { return "\"" + file.filename().string() + "\""; }

// How many records a message names, at most.
constexpr std::size_t kRecordsNamed = 10;

// Up to ten record numbers, "and more" after them.
std::string RecordNumbers(const std::vector<long>& records) {
    std::string text;
    for (std::size_t i = 0; i < records.size() && i < kRecordsNamed; ++i)
        text += (i ? ", " : "") + std::to_string(records[i]);
    return records.size() > kRecordsNamed ? text + " and more" : text;
}


void SayUnnamedRecipes(platform::Dialogs& dialogs, const std::filesystem::path& path, const std::vector<long>& unnamed) {
    if (unnamed.empty()) return;
    const std::string count = unnamed.size() == 1 ? "a recipe" : std::to_string(unnamed.size()) + " recipes";
    dialogs.MessageBox(
        {"Recipe Files",
         Quoted(path) + " holds " + count + " that no recipe list of this cookbook names (record " +
             RecordNumbers(unnamed) +
             "), so a recipe list lost entries: it was cut short or damaged.\rThe recipes stay in the file and no new "
             "recipe is saved over them, but they cannot be chosen; restoring the cookbook from a backup lists them "
             "again.",
         MsgIcon::Exclamation, MsgButtons::OK, 1});
}

// What the window shows of a data file read in part.
std::string ShownOf(const CookbookCheck& check) {
    if (check.data != basic::FileRead::EndsEarly) return "The recipes that could be read are shown.";
    const std::string holds = check.records == 0   ? "none"
                              : check.records == 1 ? "1 record"
                                                   : std::to_string(check.records) + " records";
    return "Its recipe lists name records up to " + std::to_string(check.lastNamed) + ", and it holds " + holds +
           ": the recipes past its end are listed, and show empty.";
}

void SaySharedRecipes(platform::Dialogs& dialogs, const std::vector<SharedRecord>& shared) {
    if (shared.empty()) return;
    std::string which;
    for (std::size_t i = 0; i < shared.size() && i < kRecordsNamed; ++i) {
        which += "\rRecord " + std::to_string(shared[i].record) + ":";
        for (std::size_t n = 0; n < shared[i].names.size(); ++n)
            which += std::string(n ? ", " : " ") + "\"" + shared[i].names[n].name + "\" in " +
                     std::string(RecipeTypeName(shared[i].names[n].type));
    }
    if (shared.size() > kRecordsNamed) which += "\rand " + std::to_string(shared.size() - kRecordsNamed) + " more.";
    dialogs.MessageBox(
        {"Recipe Files",
         "The recipe lists of this cookbook give one recipe more than one name, which this program never does: a "
         "list was changed outside it or damaged." +
             which +
             "\rEach of these names shows the same recipe, and a change saved through one shows under the others. "
             "Deleting the recipe through one name removes that name only: the recipe stays under the others.",
         MsgIcon::Exclamation, MsgButtons::OK, 1});
}

}  // namespace

void Form5::CheckCookbookFiles() {
    state_.TypeIndexRead = basic::FileRead::Read;
    const RecipeStore cookbook = store();
    const auto path = cookbook.DataFilePath();
    // An older file is checked once it is converted.
    const CookbookCheck check = state_.OldFormatPending ? CookbookCheck{} : CheckCookbook(cookbook);
    state_.DataFile = shell::GuardedFile(path, check.data);
    if (basic::ReadInPart(check.data)) {
        state_.DataFile.ReportRead(app_.dialogs(), "Recipe Files", ShownOf(check));
    } else if (!basic::ReadWhole(check.data)) {
        app_.dialogs().MessageBox({"Recipe Files",
                                   "The recipe file " + Quoted(path) +
                                       " could not be read: " + basic::ReadProblemText(check.data) +
                                       ".\rIts recipes cannot be shown or saved until it can be read; the file is "
                                       "kept as it is.",
                                   MsgIcon::Exclamation, MsgButtons::OK, 1});
        return;
    }
    SayUnnamedRecipes(app_.dialogs(), path, check.unnamed);
    SaySharedRecipes(app_.dialogs(), check.shared);
}

void Form5::CheckTypeIndex(int type) {
    const auto path = store().IndexFilePath(type);
    state_.TypeIndexRead = CheckIndexFile(path);
    const basic::FileRead read = state_.TypeIndexRead;
    if (basic::ReadInPart(read) && !basic::ReadWhole(read)) {
        const int listed = Combo2->ListCount();
        shell::GuardedFile(path, read)
            .ReportRead(app_.dialogs(), "Recipe Files",
                        listed == 0 ? "None of its recipes could be listed."
                        : listed == 1
                            ? "The 1 recipe of it that could be read is listed."
                            : "The " + std::to_string(listed) + " recipes of it that could be read are listed.");
        return;
    }
    SayIndexUnread(type);
}

bool Form5::SayIndexUnread(int type) { return ReportIndexUnread(app_.dialogs(), "Recipe Files", store(), type); }

StoreOutcome Form5::ChangeCookbook(const std::string& title, bool writesDataFile,
                                   const std::function<StoreOutcome()>& change) {
    const auto keep = [this](const std::filesystem::path& file, const std::filesystem::path& aside) {
        return store().KeepDamagedFileAside(file, aside);
    };
    const auto keptAside = [&](shell::GuardedFile& file) {
        return file.MayReplace(app_.dialogs(), title, keep) == shell::GuardedFile::Replace::Allowed;
    };
    StoreOutcome declined;
    declined.result = StoreResult::NotReplaced;
    // The data file's records were read when the cookbook was opened.
    if (writesDataFile && !state_.DataFile.readWhole() && basic::ReadInPart(state_.DataFile.read()) &&
        !keptAside(state_.DataFile))
        return declined;
    StoreOutcome outcome = change();
    // Each file the change found not whole, kept aside in turn: an index, or another type's that
    // may name the record a new recipe would take.
    for (int files = 0; outcome.result == StoreResult::FileDamaged && files <= RecipeTypeCount; ++files) {
        shell::GuardedFile damaged(app_.folder().Resolve(outcome.fileName), outcome.read);
        if (!keptAside(damaged)) return declined;
        if (damaged.path() == state_.DataFile.path()) state_.DataFile = damaged;
        outcome = change();
    }
    return outcome;
}

}  // namespace recipes
