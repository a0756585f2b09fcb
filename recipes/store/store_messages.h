#pragma once
#include <string_view>

#include "platform/services/dialogs.h"
#include "recipes/store/recipe_store.h"

namespace recipes {

// Tells the user why a change to the cookbook did not happen (nothing for a
// change that was done, or a new recipe without a name, which the Save
// command reports itself). title names the command: "Save", "Delete".
void ReportStoreFailure(platform::Dialogs& dialogs, const StoreOutcome& outcome, std::string_view title);

// Says, in a message titled title, that the type's index of the cookbook
// cannot be read at all (a folder in its place, no permission), naming the
// file and why, so that the type is not taken for one without recipes.
// False, with nothing said, when it can be read or is missing.
bool ReportIndexUnread(platform::Dialogs& dialogs, std::string_view title, const CookbookReader& cookbook, int type);

}  // namespace recipes
