#pragma once
#include <string_view>

#include "shell/settings_files.h"

namespace shell {

class Application;

// Writes a setting the user chose or typed (a colour, a title, a name, a
// choice of cookbook). Where it cannot be written, a message names the
// settings file, once a run for each file, and the window goes on: the
// setting holds until the program ends. False when it was not written.
bool KeepSetting(Application& app, settings::RecordRef ref, std::string_view text);
// The same for a setting kept as a variant record (the start window's background).
bool KeepVariantSetting(Application& app, settings::RecordRef ref, const basic::Variant& value);

}  // namespace shell
