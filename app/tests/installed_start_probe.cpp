// The program's start run on an installed tree: check_install.sh names the
// tree's bin folder in PANTRIVO_INSTALLED_BIN, as if the program lay there.
// What the start finds of the files installed with it is then the user's:
// the food storage defaults fill the window from the installed data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/program.h"
#include "platform/basic/quoted_line_file.h"
#include "platform/testing/scripted_desktop.h"
#include "platform/testing/test_folder.h"
#include "shell/startfrm.h"

namespace {

namespace fs = std::filesystem;

TEST(InstalledStart, TheStorageDefaultsComeFromTheInstalledDataFolder) {
    const char* bin = std::getenv("PANTRIVO_INSTALLED_BIN");
    ASSERT_NE(bin, nullptr) << "run by check_install.sh, which names the installed bin folder";
    const fs::path defaults = fs::path(bin) / ".." / "share" / "pantrivo" / "storage";
    const std::vector<std::string> titles =
        basic::DecodeQuotedItems(basic::testing::ReadBytes(defaults / "EmerE3.Fil"));
    ASSERT_EQ(titles.size(), 60u) << defaults;

    basic::testing::TestFolder data;
    platform::testing::ScriptedDesktop desktop;
    program::Program program(desktop.services(), desktop.windows, data.path(), bin);
    program.app.Start();
    platform::testing::ChooseMenu(program.runtime, program.app.window<shell::Startfrm>(), "mREmerg");
    auto* storage = program.app.loadedWindow<food_storage::Form24>();
    ASSERT_NE(storage, nullptr);
    desktop.dialogs.expectMessage("Default Setting", platform::answer::Yes);
    program.runtime.userClick(*storage->Command4);
    for (int row = 1; row <= 60; ++row)
        EXPECT_EQ(storage->Grid1->TextMatrix(row, 0), titles[static_cast<std::size_t>(row - 1)]) << row;
    program.runtime.end();
}

}  // namespace
