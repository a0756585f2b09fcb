/*
 * Keeps which cookbook the shopping list reads recipes from, in the application's
 * ListCookbookState. LoadListCookbook fills that state from the stored number and every cookbook
 * title, CookbookMenuCaptions builds menu captions from the title records, and ChooseListCookbook
 * stores a new choice and updates the state.
 */
#include "shopping/select/list_cookbook.h"

#include <cmath>

#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "shell/application.h"
#include "shell/kept_setting.h"

namespace shopping {

namespace settings = shell::settings;

ListCookbookState& ListCookbook(shell::Application& app) { return app.state<ListCookbookState>(); }

void LoadListCookbook(shell::Application& app) {
    ListCookbookState& state = ListCookbook(app);
    // A missing record becomes empty text before it is turned into a number.
    const double stored = basic::Val(settings::ReadText(app.folder(), ListCookbookRecord).value_or(""));
    // Cookbook 0 (a missing record) or any other number outside 1-8 has no files.
    const bool valid = stored >= 1 && stored <= ListCookbookCount && stored == std::floor(stored);
    // Example: a stored 2.5 fails the whole-number test, so cookbook 1 is used.
    state.ListCookbookNumber = static_cast<std::int16_t>(valid ? stored : 1);
    for (int n = 1; n <= ListCookbookCount; ++n)
        state.CookbookTitles[static_cast<std::size_t>(n - 1)] =
            basic::Trim(settings::ReadShownText(app.folder(), ListCookbookTitleRecord(n)).value_or(""));
}

// These captions read each title record afresh and do not trim it, unlike the loaded titles:
// cookbook 2 gives "Cookbook #2 - " followed by its stored title.
std::array<std::string, ListCookbookCount> CookbookMenuCaptions(shell::Application& app) {
    std::array<std::string, ListCookbookCount> captions;
    for (int n = 1; n <= ListCookbookCount; ++n)
        captions[static_cast<std::size_t>(n - 1)] =
            "Cookbook #" + std::to_string(n) + " - " +
            settings::ReadShownText(app.folder(), ListCookbookTitleRecord(n)).value_or("");
    return captions;
}

void ChooseListCookbook(shell::Application& app, int n) {
    // A number outside 1..ListCookbookCount changes neither the record nor the state.
    if (n < 1 || n > ListCookbookCount) return;
    // A record that cannot be written leaves the choice for this run only.
    shell::KeepSetting(app, ListCookbookRecord, basic::Str(n));
    ListCookbook(app).ListCookbookNumber = static_cast<std::int16_t>(n);
}

}  // namespace shopping
