#pragma once
#include <filesystem>

#include "app/every_window.h"
#include "platform/program_location.h"
#include "platform/runtime.h"
#include "shell/application.h"

namespace program {

// The program as it starts on its data folder, once that folder is claimed:
// every window registered, and the files it comes with and only reads (the
// help file, the kitchen words, the food storage defaults) found in the
// folder it was installed to, or beside the executable of a build.
struct Program {
    Program(platform::Services services, platform::WindowSystem& windows, const std::filesystem::path& dataFolder,
            const std::filesystem::path& executableFolder)
        : runtime(services, windows, basic::ProgramFolder(dataFolder)), app(runtime) {
        runtime.setBundledFolder(platform::BundledDataFolder(executableFolder));
        RegisterEveryWindow(app);
    }

    platform::Runtime runtime;
    shell::Application app;
};

}  // namespace program
