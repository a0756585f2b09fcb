#include "shell/kept_setting.h"

#include <set>
#include <string>

#include "platform/basic/file_write.h"
#include "platform/basic/path_text.h"
#include "shell/application.h"

namespace shell {

namespace {

// The settings files a failed write was already said of in this run: a
// window's close writes several settings at once, and one word is enough.
struct UnkeptSettingsFiles {
    std::set<std::string> said;
};

// Whether the setting was written; when not, says so, with why, once a run
// for the file.
bool Kept(Application& app, settings::RecordRef ref, basic::WriteResult written) {
    if (written) return true;
    const std::string name = ref.file.name;
    if (!app.state<UnkeptSettingsFiles>().said.insert(name).second) return false;
    const std::string where = basic::TextFromPath(app.folder().Resolve(name));
    app.dialogs().MessageBox({"Settings",
                              basic::WriteFailedText("Your setting could not be saved in \"" + where + "\"",
                                                     written.error, ".\rIt holds until Pantrivo ends."),
                              platform::MsgIcon::Exclamation, platform::MsgButtons::OK, 1});
    return false;
}

}  // namespace

bool KeepSetting(Application& app, settings::RecordRef ref, std::string_view text) {
    return Kept(app, ref, settings::WriteText(app.folder(), ref, text));
}

bool KeepVariantSetting(Application& app, settings::RecordRef ref, const basic::Variant& value) {
    return Kept(app, ref, settings::WriteVariant(app.folder(), ref, value));
}

}  // namespace shell
