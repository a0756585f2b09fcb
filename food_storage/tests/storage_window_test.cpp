// The food storage window as a whole: opening for each kind, saving, and
// leaving.
#include <filesystem>
#include <functional>
#include <optional>

#include "food_storage/storage_help.h"
#include "food_storage/tests/storage_fixture.h"
#include "platform/testing/damaged_files.h"
#include "platform/testing/file_size_limit.h"
#include "shell/tests/help_file_check.h"

namespace food_storage {
namespace {

using platform::answer::Cancel;
using platform::answer::No;
using platform::answer::Yes;

class StorageWindowTest : public testing::StorageFixture {};

TEST_F(StorageWindowTest, RegistersItsRecordsAndTopicWhichTheHelpFileHolds) {
    EXPECT_TRUE(app().settingsRecords.refused().empty());
    EXPECT_TRUE(app().helpTopics.refused().empty());
    EXPECT_TRUE(shell::testing::HelpFileHolds(PANTRIVO_HELP_FILE, help::Topics));
}

TEST_F(StorageWindowTest, EmergencyStorageOpensTheEmergencyKindInTheAllView) {
    Form24& w = open();
    EXPECT_EQ(w.kind(), StorageKind::Emergency);
    EXPECT_EQ(w.Caption(), "Pantrivo - Emergency Storage");
    EXPECT_EQ(w.StatusBar1->Panel(1).text, "Pantrivo - Emergency Storage");
    EXPECT_EQ(w.Grid1->Rows(), 61);
    EXPECT_EQ(w.Grid1->TextMatrix(0, 5), "Last\rAction\rDate\r(mm/dd/yy)");
    EXPECT_EQ(w.Grid1->TextMatrix(0, 0), " \rStorage\rItem");
    EXPECT_FALSE(w.Command3D1[0]->Enabled());
    EXPECT_EQ(w.Command3D1[7]->Caption(), "Pe&rs.");
    EXPECT_FALSE(w.mR->Visible());
    EXPECT_EQ(w.Text2->Text(), "1");
    EXPECT_EQ(runtime().focusedControl(), w.Command2);
    EXPECT_EQ(app().vars.StorageKind, 1);
    runtime().userClick(*w.Command2);
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(app().vars.StorageKind, 0);
}

TEST_F(StorageWindowTest, EachKindHasItsCaptionWithAndWithoutAFamilyName) {
    const struct {
        StorageKind kind;
        const char* family;
        const char* caption;
    } cases[] = {
        {StorageKind::Basic, "", "Pantrivo - Basic Food Storage"},
        {StorageKind::Emergency, "Smith", "Smith Pantrivo - Emergency Storage"},
        {StorageKind::Additional, "", "Additional Storage [Could substitute for some sugar, fat, or lentils]"},
        {StorageKind::Additional, "Smith",
         "Smith Pantrivo - Additional Storage [Could substitute for some sugar, fat, or lentils]"},
    };
    for (const auto& c : cases) {
        app().vars.FamilyName = c.family;
        Form24& w = open(c.kind);
        EXPECT_EQ(w.Caption(), c.caption);
        EXPECT_EQ(w.mR->Visible(), c.kind == StorageKind::Basic);
        runtime().userClick(*w.Command2);
        ASSERT_FALSE(w.isLoaded());
    }
}

TEST_F(StorageWindowTest, SavingTheEmergencyKindWithNoFilesWritesTheMarkedTable) {
    Form24& w = open();
    runtime().userClick(*w.Command6);
    const auto lines = linesOf("EmerE1.Fil");
    ASSERT_EQ(lines.size(), 480u);
    for (int line = 2; line <= 8; ++line) EXPECT_EQ(lines[static_cast<std::size_t>(line - 1)], "\"*\"") << line;
    EXPECT_EQ(lines[0], "\"\"");
    EXPECT_EQ(bytesOf("FdsB2.Fil"), "\"1\"\r\n");
    EXPECT_FALSE(w.state().document.changed);
    // The marks show in the grid at once.
    EXPECT_EQ(w.Grid1->TextMatrix(1, 3), "*");
}

TEST_F(StorageWindowTest, ASaveThatFailsIsReportedAndStillAskedForOnLeaving) {
    Form24& w = open();
    enterCell(w, 2, 0, "Beans");
    ASSERT_TRUE(w.state().document.changed);
    const basic::testing::FileSizeLimit full(1000);  // the table file is far larger
    desktop.dialogs.expectMessage("Food Storage");
    runtime().userClick(*w.Command6);
    const auto& said = desktop.dialogs.lastMessage();
    EXPECT_EQ(said.icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(said.text,
              "The Food Storage data could not be saved: the disk is full.\rThe files on disk are as they were "
              "before.\rMake room on the disk, then try again.");
    EXPECT_TRUE(w.state().document.changed);
    EXPECT_FALSE(exists("EmerE1.Fil"));
    EXPECT_FALSE(exists("FdsB2.Fil"));

    // Leaving asks; the save fails again, and the window stays with its table.
    desktop.dialogs.expectMessage("Food Storage", Yes);
    desktop.dialogs.expectMessage("Food Storage");
    runtime().userClick(*w.Command2);
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(w.Grid1->TextMatrix(2, 0), "Beans");
}

// The table and the number in family are one step: the table file that
// cannot be replaced keeps the number in family file as it was too, as the
// message says.
TEST_F(StorageWindowTest, WhenTheTableCannotBeWrittenTheNumberInFamilyStaysToo) {
    Form24& w = open();
    enterCell(w, 2, 0, "Beans");
    enterFamily(w, "2");
    runtime().userClick(*w.Command6);
    const std::string number = bytesOf("FdsB2.Fil");
    ASSERT_EQ(number, "\"2\"\r\n");

    enterFamily(w, "5");
    std::filesystem::remove(folder / "EmerE1.Fil");
    std::filesystem::create_directories(folder / "EmerE1.Fil" / "photos");  // something put there meanwhile
    desktop.dialogs.expectMessage("Food Storage");
    runtime().userClick(*w.Command6);
    EXPECT_EQ(desktop.dialogs.lastMessage().text,
              "The Food Storage data could not be saved: a folder is in its place.\rThe files on disk are as they "
              "were before.");
    EXPECT_EQ(bytesOf("FdsB2.Fil"), number);
    EXPECT_TRUE(std::filesystem::exists(folder / "EmerE1.Fil" / "photos"));
}

// The case: a whole table of 480 items followed by 2.2 MB of zero
// bytes opens with what it holds and a message, and is never written over
// until the user agrees to keep it under another name.
TEST_F(StorageWindowTest, ADamagedTableIsSaidAndKeptUntilTheUserAgrees) {
    std::string table;
    for (int item = 0; item < 480; ++item)
        table += item % 8 == 0 ? "\"Item " + std::to_string(item / 8 + 1) + "\"\r\n" : "\"\"\r\n";
    const std::string damaged = table + std::string(2'200'000, '\0');
    writeFile("EmerE1.Fil", damaged);
    desktop.dialogs.expectMessage("Food Storage");
    Form24& w = open();
    const auto& said = desktop.dialogs.lastMessage();
    EXPECT_EQ(said.icon, platform::MsgIcon::Exclamation);
    EXPECT_NE(said.text.find(
                  "\"EmerE1.Fil\" could not be read whole: it is larger than any such file can be, so it is damaged."),
              std::string::npos)
        << said.text;
    EXPECT_NE(said.text.find("Folder: " + folder.path().string()), std::string::npos) << said.text;
    EXPECT_EQ(w.Grid1->TextMatrix(60, 0), "Item 60");

    enterCell(w, 60, 0, "Lamp oil");
    desktop.dialogs.expectMessage("Food Storage", No);
    runtime().userClick(*w.Command6);
    EXPECT_EQ(desktop.dialogs.lastMessage().text,
              "\"EmerE1.Fil\" could not be read whole when this window opened; saving would write over it.\r"
              "Save anyway, keeping \"EmerE1.Fil\" as \"EmerE1.Fil.damaged\" beside the new files?");
    EXPECT_EQ(bytesOf("EmerE1.Fil"), damaged);
    EXPECT_TRUE(w.state().document.changed);

    // Leaving asks to save; declining to keep the file aside keeps the window.
    desktop.dialogs.expectMessage("Food Storage", Yes);
    desktop.dialogs.expectMessage("Food Storage", No);
    runtime().userClick(*w.Command2);
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(bytesOf("EmerE1.Fil"), damaged);

    desktop.dialogs.expectMessage("Food Storage", Yes);
    runtime().userClick(*w.Command6);
    EXPECT_EQ(bytesOf("EmerE1.Fil.damaged"), damaged);
    EXPECT_EQ(linesOf("EmerE1.Fil").size(), 480u);
    EXPECT_EQ(linesOf("EmerE1.Fil")[59 * 8], "\"Lamp oil\"");
    EXPECT_FALSE(w.state().document.changed);

    // Saved whole, the table is written over from now on without a question.
    enterCell(w, 3, 0, "Rice");
    runtime().userClick(*w.Command6);
    EXPECT_EQ(linesOf("EmerE1.Fil")[2 * 8], "\"Rice\"");
}

// Well under the size cap, a table cut off inside its last line or without
// its last whole line, garbled, or ending in a short run of zero bytes as a
// file system leaves a file it lost the end of, is said to be damaged when
// the window opens, with why as
// every reader says it, and is saved over only once the user agrees to keep
// it aside.
TEST_F(StorageWindowTest, ATableCutShortGarbledOrEndingInZeroBytesIsSaidWithWhyAndKeptUntilTheUserAgrees) {
    std::string sound;
    for (int row = 1; row <= StorageRows; ++row) {
        sound += "\"Item " + std::to_string(row) + "\"\r\n";
        for (int column = 1; column < StorageColumns; ++column) sound += "\"\"\r\n";
    }
    sound.replace(sound.size() - 4, 4, "\"2 cans\"\r\n");  // the last cell: a line to cut inside
    using basic::testing::Damage;
    const struct {
        std::optional<Damage> damage;  // none: the table without its last whole line
        const char* why;
        bool keepsItems;        // what the file held before its damage is shown
        const char* kept = "";  // what the message says was kept of it
    } cases[] = {
        {Damage::Truncated, "its last line is cut off, so it is damaged", true},
        {Damage::Garbled, "a line of it is not an item in double quotes as Pantrivo writes them, so it is damaged",
         false},
        {Damage::NulTail, "part of it is null bytes, which no such file holds, so it is damaged", true},
        // Its first cell 300,000 letters long: the cells after it are read all the same.
        {Damage::OverLongItem, "an item of it is longer than any Pantrivo writes, so it is damaged", true,
         "The rest of it was read, with what is over-long cut off.\r"},
        {std::nullopt, "it has fewer lines than such a file holds, so it is damaged", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::filesystem::remove(folder / "EmerE1.Fil.damaged");
        if (c.damage) basic::testing::PutDamagedFile(folder / "EmerE1.Fil", *c.damage, sound, MaxStorageFileBytes);
        else writeFile("EmerE1.Fil", sound.substr(0, sound.rfind("\"2 cans\"")));
        const std::string damaged = bytesOf("EmerE1.Fil");
        desktop.dialogs.expectMessage("Food Storage");
        Form24& w = open();
        ASSERT_TRUE(desktop.dialogs.scriptDone()) << "the damage is said";
        const std::string said = desktop.dialogs.lastMessage().text;
        EXPECT_NE(
            said.find("\"EmerE1.Fil\" could not be read whole: " + std::string(c.why) + ".\r" + c.kept + "Folder: "),
            std::string::npos)
            << said;
        if (c.keepsItems) {
            EXPECT_EQ(w.Grid1->TextMatrix(60, 0), "Item 60");
        }
        if (c.damage == Damage::OverLongItem) {
            EXPECT_EQ(w.Grid1->TextMatrix(1, 0), std::string(MaxStorageCellLength, 'z'));
        }

        enterCell(w, 59, 0, "Candles");
        desktop.dialogs.expectMessage("Food Storage", No);
        runtime().userClick(*w.Command6);
        EXPECT_EQ(bytesOf("EmerE1.Fil"), damaged);
        desktop.dialogs.expectMessage("Food Storage", Yes);
        runtime().userClick(*w.Command6);
        EXPECT_EQ(bytesOf("EmerE1.Fil.damaged"), damaged);
        EXPECT_EQ(linesOf("EmerE1.Fil")[58 * 8], "\"Candles\"");
        runtime().userClick(*w.Command2);
        ASSERT_FALSE(w.isLoaded());
    }
}

// A file that could not be read is said at once; a folder in the number in
// family's place is kept like a damaged file.
TEST_F(StorageWindowTest, EachFileNotReadWholeIsNamedWithWhy) {
    writeFile("EmerE1.Fil", "");
    std::filesystem::create_directory(folder / "FdsB2.Fil");
    desktop.dialogs.expectMessage("Food Storage");
    Form24& w = open();
    const std::string said = desktop.dialogs.lastMessage().text;
    EXPECT_NE(said.find("\"EmerE1.Fil\" could not be read whole: it is empty."), std::string::npos) << said;
    EXPECT_NE(said.find("\"FdsB2.Fil\" could not be read whole: a folder, not a file, is in its place."),
              std::string::npos)
        << said;
    EXPECT_EQ(w.Text2->Text(), "1");

    desktop.dialogs.expectMessage("Food Storage", Yes);
    runtime().userClick(*w.Command6);
    EXPECT_EQ(desktop.dialogs.lastMessage().text,
              "\"EmerE1.Fil\" and \"FdsB2.Fil\" could not be read whole when this window opened; saving would "
              "write over them.\rSave anyway, keeping \"EmerE1.Fil\" as \"EmerE1.Fil.damaged\", \"FdsB2.Fil\" as "
              "\"FdsB2.Fil.damaged\" beside the new files?");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "FdsB2.Fil.damaged"));
    EXPECT_EQ(bytesOf("FdsB2.Fil"), "\"1\"\r\n");
}

// The number in family as one item of 300,000 characters, its number first:
// the message calls the item over-long, the number is taken from what was
// read, and the file is kept until the user agrees to keep it aside.
TEST_F(StorageWindowTest, AnOverLongNumberInFamilyIsSaidSoAndItsNumberIsShown) {
    const std::string damaged = "\"4" + std::string(300000, ' ') + "\"\r\n";
    writeFile("FdsB2.Fil", damaged);
    desktop.dialogs.expectMessage("Food Storage");
    Form24& w = open();
    const std::string said = desktop.dialogs.lastMessage().text;
    EXPECT_TRUE(
        said.starts_with("The Food Storage file \"FdsB2.Fil\" could not be read whole: an item of it is "
                         "longer than any Pantrivo writes, so it is damaged.\rThe rest of it was read, with "
                         "what is over-long cut off.\rFolder: "))
        << said;
    EXPECT_EQ(w.Text2->Text(), "4");

    desktop.dialogs.expectMessage("Food Storage", No);
    runtime().userClick(*w.Command6);
    EXPECT_EQ(bytesOf("FdsB2.Fil"), damaged);
    desktop.dialogs.expectMessage("Food Storage", Yes);
    runtime().userClick(*w.Command6);
    EXPECT_EQ(bytesOf("FdsB2.Fil.damaged"), damaged);
    EXPECT_EQ(bytesOf("FdsB2.Fil"), "\"4\"\r\n");
}

// What an interrupted save left is settled when the window opens its files.
TEST_F(StorageWindowTest, OpeningSettlesWhatAnInterruptedSaveLeft) {
    writeFile(".EmerE1.Fil.pantrivo-tmp-4711", "half a table");
    std::filesystem::create_directory(folder / StorageSaveFolderName);
    writeFile(std::string(StorageSaveFolderName) + "/EmerE1.Fil", "staged, never listed");
    open();
    EXPECT_FALSE(exists(".EmerE1.Fil.pantrivo-tmp-4711"));
    EXPECT_FALSE(exists(StorageSaveFolderName));
}

// The box shows the number the totals use.
TEST_F(StorageWindowTest, TheNumberInFamilyBoxShowsTheNumberInUse) {
    writeFile("FdsB2.Fil", "\"3 people\"\r\n");
    Form24& w = open();
    EXPECT_EQ(w.Text2->Text(), "3");
    enterCell(w, 2, 0, "Beans");
    enterCell(w, 2, 2, "12 cans");
    EXPECT_EQ(w.Grid1->TextMatrix(2, 3), "36 cans");
}

// A family of 4 with 12 cans a person, and an amount on hand the file holds
// with a leading blank: the emergency table file keeps each cell as stored.
TEST_F(StorageWindowTest, TheEmergencyTableKeepsTheStrFormOfItsNumbers) {
    std::string table;
    for (int item = 0; item < 480; ++item) table += item == 8 * 2 + 4 ? "\" 10 lbs\"\r\n" : "\"\"\r\n";
    writeFile("EmerE1.Fil", table);
    Form24& w = open();
    enterCell(w, 2, 0, "Beans");
    enterFamily(w, "4");
    enterCell(w, 2, 2, "12 cans");
    runtime().userClick(*w.Command6);
    const auto lines = linesOf("EmerE1.Fil");
    EXPECT_EQ(lines[8 + 1], "\" 4\"");
    EXPECT_EQ(lines[8 + 3], "\" 48 cans\"");
    EXPECT_EQ(lines[16 + 4], "\" 10 lbs\"");
    EXPECT_EQ(w.Grid1->TextMatrix(2, 3), "48 cans");
    EXPECT_EQ(bytesOf("FdsB2.Fil"), "\"4\"\r\n");
}

TEST_F(StorageWindowTest, LeavingWithChangesAsksAndCancelKeepsEverything) {
    Form24& w = open();
    enterCell(w, 2, 0, "Beans");
    desktop.dialogs.expectMessage("Food Storage", Cancel);
    runtime().userClick(*w.Command2);
    const auto& asked = desktop.dialogs.lastMessage();
    EXPECT_EQ(asked.text, "Save changes made to Food Storage data before exiting?");
    EXPECT_EQ(asked.buttons, platform::MsgButtons::YesNoCancel);
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(w.Grid1->TextMatrix(2, 0), "Beans");

    desktop.dialogs.expectMessage("Food Storage", No);
    runtime().userClick(*w.Command2);
    EXPECT_FALSE(w.isLoaded());
    EXPECT_FALSE(exists("EmerE1.Fil"));

    Form24& again = open();
    EXPECT_EQ(again.Grid1->TextMatrix(2, 0), "");
}

TEST_F(StorageWindowTest, SavedDataComesBackOnTheNextOpening) {
    Form24& w = open();
    enterCell(w, 2, 0, "Beans");
    enterFamily(w, "3");
    desktop.dialogs.expectMessage("Food Storage", Yes);
    runtime().userClick(*w.Command2);
    ASSERT_FALSE(w.isLoaded());
    EXPECT_EQ(bytesOf("FdsB2.Fil"), "\"3\"\r\n");
    Form24& again = open();
    EXPECT_EQ(again.Grid1->TextMatrix(2, 0), "Beans");
    EXPECT_EQ(again.Text2->Text(), "3");
}

TEST_F(StorageWindowTest, HelpOpensTheFoodStorageTopic) {
    Form24& w = open();
    pressKey(w, ui::keys::F1);
    ASSERT_EQ(desktop.help.requests().size(), 1u);
    EXPECT_EQ(desktop.help.requests()[0].topic, help::FoodStorage);
}

TEST_F(StorageWindowTest, EscClosesTheRollupFirstThenLeaves) {
    Form24& w = open(StorageKind::Basic);
    runtime().userMenu(*w.mR);
    ASSERT_TRUE(w.Panel3D2->Visible());
    EXPECT_FALSE(w.Grid1->TabStop());
    pressKey(w, ui::keys::Escape);
    EXPECT_FALSE(w.Panel3D2->Visible());
    EXPECT_TRUE(w.Grid1->TabStop());
    EXPECT_TRUE(w.Command3D1[3]->TabStop());
    pressKey(w, ui::keys::Escape);
    EXPECT_FALSE(w.isLoaded());
}

// A number typed into "Number in Family" and not entered with Enter is a
// change all the same: every question before an action that would drop it
// asks about it, and it goes only after a No; a Yes that wrote nothing
// keeps it on screen, still marked.
TEST_F(StorageWindowTest, ATypedNumberInFamilyIsDroppedOnlyAfterANo) {
    enum class Answer { Closed, No, YesWritten, YesDamagedKept, YesFailed };
    const struct {
        Answer answer;
        const char* name;
        bool stops;
    } answers[] = {
        {Answer::Closed, "closed unanswered (Cancel)", true},
        {Answer::No, "No", false},
        {Answer::YesWritten, "Yes, written", false},
        {Answer::YesDamagedKept, "Yes, then No to keeping a damaged file aside", true},
        {Answer::YesFailed, "Yes, write failed", true},
    };
    const struct {
        const char* name;
        std::function<void(Form24&)> run;
        bool leaves;
    } actions[] = {
        {"Exit", [this](Form24& w) { runtime().userClick(*w.Command2); }, true},
        {"the close box", [this](Form24& w) { runtime().userClose(w); }, true},
        {"Esc", [this](Form24& w) { pressKey(w, ui::keys::Escape); }, true},
        {"a category button", [this](Form24& w) { runtime().userClick(*w.Command3D1[1]); }, false},
    };
    std::string damagedTable;
    for (int item = 0; item < 480; ++item) damagedTable += "\"\"\r\n";
    damagedTable += std::string(16, '\0');
    for (const auto& action : actions) {
        for (const auto& a : answers) {
            SCOPED_TRACE(std::string(action.name) + ", " + a.name);
            restart();
            runtime().setBundledFolder(testing::BuildProgramFolder());
            RegisterFoodStorage(app());
            std::filesystem::remove(folder / "EmerE1.Fil");
            writeFile("FdsB2.Fil", "\"4\"\r\n");
            if (a.answer == Answer::YesDamagedKept) {
                writeFile("EmerE1.Fil", damagedTable);
                desktop.dialogs.expectMessage("Food Storage");  // said as the window opens
            }
            Form24& w = open();
            typeInto(*w.Text2, "5");
            ASSERT_TRUE(w.state().document.changed) << "typed, not yet entered";

            const int reply = a.answer == Answer::Closed ? Cancel : a.answer == Answer::No ? No : Yes;
            desktop.dialogs.expectMessage("Food Storage", reply);
            if (a.answer == Answer::YesDamagedKept) desktop.dialogs.expectMessage("Food Storage", No);
            if (a.answer == Answer::YesFailed) desktop.dialogs.expectMessage("Food Storage");  // not saved
            {
                std::optional<basic::testing::FileSizeLimit> diskFull;
                if (a.answer == Answer::YesFailed) diskFull.emplace(0);
                action.run(w);
            }

            EXPECT_EQ(w.isLoaded(), a.stops || !action.leaves);
            if (w.isLoaded()) {
                // No to the category question reads the files again.
                EXPECT_EQ(w.Text2->Text(), a.answer == Answer::No ? "4" : "5");
                EXPECT_EQ(w.state().document.changed, a.stops);
            }
            EXPECT_EQ(bytesOf("FdsB2.Fil"), a.answer == Answer::YesWritten ? "\"5\"\r\n" : "\"4\"\r\n");
            EXPECT_TRUE(desktop.dialogs.scriptDone());
        }
    }
}

}  // namespace
}  // namespace food_storage
