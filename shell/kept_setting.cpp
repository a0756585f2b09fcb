#include "shell/kept_setting.h"

#include <set>
#include <string>

#include "platform/basic/path_text.h"
#include "shell/application.h"

namespace shell {

namespace {

// The settings files a failed write was already said of in this run: a
// window's close writes several settings at once, and one word is enough.
struct UnkeptSettingsFiles {
    std::set<std::string> said;
};

// Says, once a run for the file, that a setting could not be written to it.
bool SayUnkept(Application& app, settings::RecordRef ref) {
    const std::string name = ref.file.name;
    if (!app.state<UnkeptSettingsFiles>().said.insert(name).second) return false;
    const std::string where = basic::TextFromPath(app.folder().Resolve(name));
    app.dialogs().MessageBox({"Settings",
                              "Your setting could not be saved in \"" + where +
                                  "\": the file or its folder cannot be written.\r"
                                  "It holds until Pantrivo ends.",
                              platform::MsgIcon::Exclamation, platform::MsgButtons::OK, 1});
    return false;
}

}  // namespace

bool KeepSetting(Application& app, settings::RecordRef ref, std::string_view text) {
    return settings::WriteText(app.folder(), ref, text) || SayUnkept(app, ref);
}

bool KeepVariantSetting(Application& app, settings::RecordRef ref, const basic::Variant& value) {
    return settings::WriteVariant(app.folder(), ref, value) || SayUnkept(app, ref);
}

}  // namespace shell
