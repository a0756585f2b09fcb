// Every window's write that fails, on a full disk, in a folder that may not
// be written (as another user when the tests run as root) or on a disk that
// can only be read: the message keeps the window's own words, says why in
// the one wording, asks for room only where room ran out, and no file in
// the folder changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "food_storage/storage_window.h"
#include "menu_planner/menu_planner_window.h"
#include "platform/basic/path_text.h"
#include "platform/testing/file_size_limit.h"
#include "platform/testing/other_user.h"
#include "shell/startfrm.h"
#include "shell/tests/program_fixture.h"
#include "shopping/list_dialog/open1.h"
#include "shopping/shoplist.h"

namespace {

namespace fs = std::filesystem;
using platform::answer::Yes;

// The three ways a write is made to fail; every case runs under the causes it lists.
enum class Cause { DiskFull, ReadOnlyFolder, ReadOnlyDisk };

class FailedWritesTest;

// One window's write: how to reach it, how to trigger it, and the message its failure must show.
struct Case {
    const char* what;
    std::vector<Cause> causes;
    // The window opened and changed, while the folder still takes writes.
    std::function<void(FailedWritesTest&)> setUp;
    // The step that writes, with the questions it asks scripted.
    std::function<void(FailedWritesTest&)> write;
    const char* title;  // of the message that says the write failed
    // Its own first words, which the reason follows.
    std::function<std::string(FailedWritesTest&)> failed;
};

// One case paired with one of its causes; this pair is the test's parameter.
struct Row {
    Case c;
    Cause cause;
};

// The suffix for test names and PrintTo; ReadOnlyDisk falls through to the final return, so every
// path returns a value.
const char* Where(Cause cause) {
    switch (cause) {
        case Cause::DiskFull: return "_OnAFullDisk";
        case Cause::ReadOnlyFolder: return "_InAReadOnlyFolder";
        case Cause::ReadOnlyDisk: break;
    }
    return "_OnADiskThatCanOnlyBeRead";
}

// Why the write failed, as the message says it.
const char* Why(Cause cause) {
    switch (cause) {
        case Cause::DiskFull: return "the disk is full";
        case Cause::ReadOnlyFolder: return "you have no permission to write there";
        case Cause::ReadOnlyDisk: break;
    }
    return "it lies on a disk that can only be read";
}

void PrintTo(const Row& row, std::ostream* out) { *out << row.c.what << Where(row.cause); }

// The program on 8 December 2004 with the shopping list, the menu planner
// and food storage one menu away.
class FailedWritesTest : public shell::testing::ProgramTest, public ::testing::WithParamInterface<Row> {
public:
    FailedWritesTest() {
        // A fixed clock keeps the date-named list file and the menu day in the expected messages
        // the same on every run.
        desktop.clock.setNow(std::chrono::days(basic::CalendarDate{2004, 12, 8}.serial()) + std::chrono::hours(10));
        runtime().setBundledFolder(PANTRIVO_PROGRAM_DIR);
        shopping::RegisterShoppingList(app());
        menu_planner::RegisterMenuPlanner(app());
        food_storage::RegisterFoodStorage(app());
    }

    // The rows' steps use the fixture's own.
    using ProgramTest::app;
    using ProgramTest::chooseMenu;
    using ProgramTest::desktop;
    using ProgramTest::folder;
    using ProgramTest::runtime;
    using ProgramTest::start;
    using ProgramTest::writeFile;

    // Reuses the program when its start window is already loaded and starts it otherwise, so setUp
    // and write can both call this.
    shell::Startfrm& started() { return app().loadedWindow<shell::Startfrm>() ? start() : startProgram(); }
    template <class Window>
    Window& open(const char* menu) {
        chooseMenu(started(), menu);
        Window& window = app().window<Window>();
        runtime().userActivated(window);
        return window;
    }
    void type(ui::TextBox& box, const std::string& text) {
        runtime().userFocused(box);
        box.userEdited(text);
    }
    void pressReturn(ui::Form& form) {
        // When userKeyDown returns true, the key press and key up are not sent.
        if (runtime().userKeyDown(form, ui::keys::Return, 0)) return;
        runtime().userKeyPress(form, ui::keys::Return);
        runtime().userKeyUp(form, ui::keys::Return, 0);
    }
    void addItem(shopping::Shoplist& w, const std::string& item) {
        type(*w.Text1[shopping::Shoplist::ItemBox], item);
        runtime().userClick(*w.Command1[shopping::Shoplist::AddItemButton]);
    }
    // The list file dialog, the next time it opens: name picked, then OK.
    void pickInDialog(const std::string& name) {
        // The handler is only registered here and runs when the modal named "Open1" shows. If the
        // name is missing, ASSERT_NE fails the test and leaves the handler, so nothing is chosen
        // and OK is not clicked.
        desktop.windows.onModal("Open1", [this, name](ui::Form& form) {
            auto& dialog = static_cast<shopping::Open1&>(form);
            const auto& files = dialog.File1->items();
            const auto found = std::find(files.begin(), files.end(), name);
            ASSERT_NE(found, files.end()) << name;
            dialog.File1->userChose(static_cast<int>(found - files.begin()));
            runtime().userClick(*dialog.Command1);
        });
    }
    shopping::Shoplist& shoplist() { return app().window<shopping::Shoplist>(); }
    menu_planner::Zcalandar& planner() { return app().window<menu_planner::Zcalandar>(); }
};

// All three causes; a case built from this range runs once under each.
const Cause Every[] = {Cause::DiskFull, Cause::ReadOnlyFolder, Cause::ReadOnlyDisk};

const Case Cases[] = {
    {"a shopping list saved",
     {std::begin(Every), std::end(Every)},
     [](FailedWritesTest& t) { t.addItem(t.open<shopping::Shoplist>("mRS"), "Milk"); },
     [](FailedWritesTest& t) {
         t.desktop.dialogs.expectMessage("Save .lst File");
         t.runtime().userClick(*t.shoplist().Command1[shopping::Shoplist::SaveButton]);
     },
     "Save .lst File",
     [](FailedWritesTest&) { return "The list could not be saved to 08Dec04.Lst"; }},
    {"an item added to the master list",
     {std::begin(Every), std::end(Every)},
     [](FailedWritesTest& t) { t.open<shopping::Shoplist>("mRS"); },
     [](FailedWritesTest& t) {
         t.desktop.dialogs.expectMessage("Grocery List");
         t.addItem(t.shoplist(), "Kiwi");
     },
     "Grocery List",
     [](FailedWritesTest&) { return "The item list \"LISTNAME.Fil\" could not be saved"; }},
    // Room is never what a deletion lacks.
    {"a shopping list file deleted",
     {Cause::ReadOnlyFolder, Cause::ReadOnlyDisk},
     [](FailedWritesTest& t) {
         // The file is written during setUp, while the folder still takes writes, so the dialog
         // lists it.
         t.writeFile("08Dec04.Lst", "\"  Milk\"\r\n\"\"\r\n");
         t.open<shopping::Shoplist>("mRS");
     },
     [](FailedWritesTest& t) {
         t.pickInDialog("08Dec04.Lst");
         // First the confirmation, answered Yes, then the message that reports the failure; the
         // order follows the order in which the window asks.
         t.desktop.dialogs.expectMessage("Delete File", Yes);
         t.desktop.dialogs.expectMessage("Delete File");
         t.runtime().userMenu(*t.shoplist().mODeLst);
     },
     "Delete File",
     [](FailedWritesTest&) { return "08Dec04.Lst could not be deleted"; }},
    {"a menu day saved",
     {std::begin(Every), std::end(Every)},
     [](FailedWritesTest& t) { t.type(*t.open<menu_planner::Zcalandar>("mRMenu").Text1[0], "Eggs"); },
     [](FailedWritesTest& t) {
         t.desktop.dialogs.expectMessage("Menu Planner");
         t.runtime().userClick(*t.planner().Command1);
     },
     "Menu Planner",
     [](FailedWritesTest&) { return "The menu of December 8, 2004 could not be saved"; }},
    {"an entry remembered in a meal list",
     {std::begin(Every), std::end(Every)},
     [](FailedWritesTest& t) { t.open<menu_planner::Zcalandar>("mRMenu"); },
     [](FailedWritesTest& t) {
         t.desktop.dialogs.expectMessage("Edit Routine");
         menu_planner::Zcalandar& w = t.planner();
         t.runtime().userClick(*w.Text1[0]);
         w.Text1[0]->userEdited("Pancakes");
         // Moving to the second entry is the step that makes the window save the first one.
         t.runtime().userClick(*w.Text1[1]);
     },
     "Edit Routine",
     [](FailedWritesTest&) { return "The list \"Menu1.Fil\" could not be saved"; }},
    {"the calendar options closed",
     {std::begin(Every), std::end(Every)},
     [](FailedWritesTest& t) {
         menu_planner::Zcalandar& w = t.open<menu_planner::Zcalandar>("mRMenu");
         t.runtime().userMenu(*w.mOCal);
         t.runtime().userClick(*w.SSOption2[2]);
     },
     [](FailedWritesTest& t) {
         t.desktop.dialogs.expectMessage("Calendar Display Options");
         t.runtime().userClick(*t.planner().Command14);
     },
     "Calendar Display Options",
     [](FailedWritesTest&) { return "The calendar options could not be saved"; }},
    {"the food storage saved",
     {std::begin(Every), std::end(Every)},
     [](FailedWritesTest& t) {
         food_storage::Form24& w = t.open<food_storage::Form24>("mREmerg");
         w.Grid1->userChoseCell(2, 0);
         w.Text1->userEdited("Beans");
         t.pressReturn(w);
     },
     [](FailedWritesTest& t) {
         t.desktop.dialogs.expectMessage("Food Storage");
         t.runtime().userClick(*t.app().window<food_storage::Form24>().Command6);
     },
     "Food Storage",
     [](FailedWritesTest&) { return "The Food Storage data could not be saved"; }},
    {"the family name set",
     {std::begin(Every), std::end(Every)},
     [](FailedWritesTest& t) { t.started(); },
     [](FailedWritesTest& t) {
         // The name question is answered "Jones"; the failure message follows.
         t.desktop.dialogs.expectInput("Family Name", "Jones");
         t.desktop.dialogs.expectMessage("Settings");
         t.chooseMenu(t.start(), "mON");
     },
     "Settings",
     [](FailedWritesTest& t) {
         return "Your setting could not be saved in \"" + basic::TextFromPath(t.folder / "HINVNAME.FIL") + "\"";
     }},
    {"the smaller screen display chosen",
     {std::begin(Every), std::end(Every)},
     [](FailedWritesTest& t) { t.started(); },
     [](FailedWritesTest& t) {
         t.desktop.dialogs.expectMessage("Settings");
         t.chooseMenu(t.start(), "mOPS");
     },
     "Settings",
     [](FailedWritesTest& t) {
         return "Your setting could not be saved in \"" + basic::TextFromPath(t.folder / "GColor3.Fil") + "\"";
     }},
    {"the background colour chosen",
     {std::begin(Every), std::end(Every)},
     [](FailedWritesTest& t) { t.started(); },
     [](FailedWritesTest& t) {
         // Answers Yes, has the colour dialog return this colour, then expects the failure
         // message.
         t.desktop.dialogs.expectMessage("Background Color", Yes);
         t.desktop.dialogs.expectColor(0x00FF00);
         t.desktop.dialogs.expectMessage("Settings");
         t.chooseMenu(t.start(), "mOBC");
     },
     "Settings",
     [](FailedWritesTest& t) {
         return "Your setting could not be saved in \"" + basic::TextFromPath(t.folder / "HINV3.Fil") + "\"";
     }},
};

// Expands each case into one row per cause it lists: nine cases give three rows each and the
// deletion case gives two, 29 rows in all.
std::vector<Row> Rows() {
    std::vector<Row> rows;
    for (const Case& c : Cases)
        for (const Cause cause : c.causes) rows.push_back({c, cause});
    return rows;
}

TEST_P(FailedWritesTest, SaysWhyAndChangesNoFile) {
    const Row& row = GetParam();
    // setUp runs before the folder is made read-only, so opening and changing the window can still
    // write.
    row.c.setUp(*this);
    std::optional<basic::testing::RestWithFolderReadOnly> readOnly;
    std::optional<basic::testing::RestOnReadOnlyDisk> readOnlyDisk;
    if (row.cause == Cause::ReadOnlyFolder) {
        readOnly.emplace(folder.path());
        // When ranElsewhere reports true, the test returns here without any checks.
        if (readOnly->ranElsewhere()) return;
    }
    if (row.cause == Cause::ReadOnlyDisk) {
        readOnlyDisk.emplace(folder.path());
        if (readOnlyDisk->ranElsewhere()) return;
    }
    // The snapshot is taken after any read-only change and before the write, so only the write
    // itself is compared.
    const auto before = basic::testing::Snapshot(folder.path());
    {
        // The size limit applies only inside this block, so it is lifted before the checks read
        // the folder.
        std::optional<basic::testing::FileSizeLimit> full;
        if (row.cause == Cause::DiskFull) full.emplace(0);
        row.c.write(*this);
    }
    // Every scripted question and message must have been used.
    EXPECT_TRUE(desktop.dialogs.scriptDone());
    const auto& said = desktop.dialogs.lastMessage();
    EXPECT_EQ(said.title, row.c.title);
    const bool room = row.cause == Cause::DiskFull;
    // For example, a saved shopping list on a full disk must begin "The list could not be saved to
    // 08Dec04.Lst: the disk is full".
    EXPECT_TRUE(said.text.starts_with(row.c.failed(*this) + ": " + Why(row.cause))) << said.text;
    // The request to make room must end the text exactly when the cause is a full disk, and must
    // be absent otherwise.
    EXPECT_EQ(said.text.ends_with("\rMake room on the disk, then try again."), room) << said.text;
    EXPECT_EQ(basic::testing::Snapshot(folder.path()), before);
}

// Names join the case's words with underscores and then the cause's suffix, for example
// a_shopping_list_saved_OnAFullDisk.
INSTANTIATE_TEST_SUITE_P(EveryWindow, FailedWritesTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             std::string name = info.param.c.what;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name + Where(info.param.cause);
                         });

}  // namespace
