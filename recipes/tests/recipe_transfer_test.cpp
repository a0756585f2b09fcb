// A recipe of the recipe window to a transfer file and back.
#include "platform/basic/file_commands.h"
#include "recipe_search/transfer/transfer_file.h"
#include "recipes/store/tests/cookbook_bytes.h"
#include "platform/testing/file_size_limit.h"
#include "recipes/tests/recipe_window_fixture.h"

namespace recipes {
namespace {

using testing::EntryText;
using testing::IndexFileBytes;
using testing::RecordBytes;

// The tests get open(), writeFile, folder, desktop and runtime() from RecipeWindowFixture; each
// test starts from its own folder and scripted dialogs.
class RecipeTransferTest : public testing::RecipeWindowFixture {
protected:
    // Egg Nog shown in view mode, its directions edited but not saved.
    Form5& showEggNog() {
        // The record's first line holds 1.5 cups of milk, and the index file lists Egg Nog. The
        // import test later checks that this amount comes back as "1.5" in the state and "1 1/2"
        // on screen.
        writeFile("Recipe2.db1", std::string(RecordBytes().line(1, "1.5", "cups", "milk").directions("Chill.")));
        writeFile("Appenfil.db1", IndexFileBytes({EntryText("Egg Nog", 1)}));
        Form5& w = open();
        // The steps run in the order a user takes them: View, pick the first name in the list,
        // Modify, then focus and edit the directions. The edit leaves a double quote in Text2,
        // which the export must turn into a grave accent.
        runtime().userClick(*w.Command2);  // View: Appetizers and beverages has a recipe
        w.Combo2->userChose(0);
        runtime().userClick(*w.Command5);  // Modify
        runtime().userFocused(*w.Text2);
        w.Text2->userEdited("Use 9\" pan");
        return w;
    }
    // The file sits in a usb subfolder that each test creates itself, so a failed write can only
    // come from the test's own conditions.
    std::filesystem::path file() const { return folder / "usb" / "EggNog.rc1"; }
};

TEST_F(RecipeTransferTest, ExportWritesTheEditorAsItIsAndChangesNothing) {
    Form5& w = showEggNog();
    std::filesystem::create_directory(folder / "usb");
    // The default name is built from the recipe name in Combo2: "Egg Nog" loses its space and
    // gains ".rc1", giving "EggNog.rc1".
    EXPECT_EQ(recipe_search::DefaultTransferFileName(w.Combo2->Text()), "EggNog.rc1");
    ASSERT_TRUE(w.WriteTransferFile(file()));
    const std::string bytes = basic::ReadWholeFile(file(), 1 << 20).value_or("");
    // rfind with position 0 only matches at the start, so this checks that the file begins with
    // the quoted type and then the quoted name, each ending in CR LF.
    EXPECT_EQ(bytes.rfind("\"Appetizers and beverages\"\r\n\"Egg Nog\"\r\n", 0), 0u);
    const auto items = recipe_search::TransferItems(bytes);
    // Item 2 is the first amount in the form stored in the record, and item 62 is the directions,
    // with the double quote written as a grave accent.
    ASSERT_EQ(items.size(), 67u);
    EXPECT_EQ(items[2], "1.5");
    EXPECT_EQ(items[62], "Use 9` pan");
    // Export reads the editor without touching it: the unsaved mark stays set and the directions
    // keep their double quote.
    EXPECT_TRUE(w.state().RecipeChanged) << "the export leaves the changed mark as it was";
    EXPECT_EQ(w.Text2->Text(), "Use 9\" pan");
}

TEST_F(RecipeTransferTest, ImportFillsTheEditorReadyToSave) {
    Form5& w = showEggNog();
    std::filesystem::create_directory(folder / "usb");
    ASSERT_TRUE(w.WriteTransferFile(file()));
    // Saving first means the import reads its file back over a saved recipe, so the filled editor
    // comes only from the file.
    runtime().userClick(*w.Command6);  // saved in place
    ASSERT_TRUE(w.ReadTransferFile(file()));
    EXPECT_EQ(w.Combo1->Text(), "Appetizers and beverages");
    EXPECT_EQ(w.Text8->Text(), "Egg Nog");
    // The amount box shows the fraction "1 1/2", while the state keeps the stored text "1.5".
    EXPECT_EQ(w.Text1[0]->Text(), "1 1/2");
    EXPECT_EQ(w.state().AmountText[0], "1.5");
    EXPECT_EQ(w.Text2->Text(), "Use 9\" pan") << "the grave accent comes back as a quote";
}

TEST_F(RecipeTransferTest, AFileThatCannotBeReadOffersRetryAndNothingIsImported) {
    Form5& w = open();
    // A file with only a type line and a name line is too short to import. The first failure is
    // answered Retry, so the file is read again; the second is answered Cancel, and the import
    // gives up.
    writeFile("bad.rc1", "\"Breads\"\r\n\"Half a recipe\"\r\n");
    desktop.dialogs.expectMessage("Import Recipe", platform::answer::Retry);
    desktop.dialogs.expectMessage("Import Recipe", platform::answer::Cancel);
    EXPECT_FALSE(w.ReadTransferFile(folder / "bad.rc1"));
    EXPECT_EQ(desktop.dialogs.lastMessage().buttons, platform::MsgButtons::RetryCancel);
    EXPECT_EQ(w.Text8->Text(), "");

    recipes::RecipeDraft foreign;
    // A type that is not one of the known recipe types, here one shaped like a path, makes the
    // import refuse the file after one message.
    foreign.type = "../../Passwords";
    foreign.name = "Trouble";
    writeFile("foreign.rc1", recipe_search::EncodeTransferFile(foreign));
    desktop.dialogs.expectMessage("Import Recipe");
    EXPECT_FALSE(w.ReadTransferFile(folder / "foreign.rc1")) << "only the 22 types are taken";
    EXPECT_EQ(w.Text8->Text(), "");
}

TEST_F(RecipeTransferTest, WhatComesInFitsTheBoxes) {
    Form5& w = open();
    recipes::RecipeDraft r;
    r.type = "Breads";
    // The name is 60 characters plus a control character; the import keeps only the first 40,
    // which matches the name box's limit in the design test.
    r.name.assign(60, 'n');
    r.name += '\x01';
    r.amounts[0] = "1 1/2";  // a fraction written as text by another program
    r.units[0] = "cups-and-more-than-ten";
    // The literal is split because a hex escape takes in every hex digit that follows it.
    // "\xEEche" would read the c and e as part of the escape.
    r.ingredients[1] =
        "cr\xE8me\tfra\xEE"
        "che";
    r.directions =
        "Fold in the cr\xE8me\tfra\xEE"
        "che.";
    writeFile("long.rc1", recipe_search::EncodeTransferFile(r));
    // Each field is fitted to its box. For example, "1 1/2" goes through the amount filter and
    // loses its space and slash, leaving "112". The unit is cut to its first 10 characters, and
    // accented bytes and tabs pass through unchanged.
    ASSERT_TRUE(w.ReadTransferFile(folder / "long.rc1"));
    EXPECT_EQ(w.Text8->Text(), std::string(40, 'n'));
    EXPECT_EQ(w.state().AmountText[0], "112") << "amounts pass the amount filter";
    EXPECT_EQ(w.Text4[0]->Text(), "cups-and-m");
    EXPECT_EQ(w.Text5[1]->Text(),
              "cr\xE8me\tfra\xEE"
              "che")
        << "a tab keeps the words apart";
    EXPECT_EQ(w.Text2->Text(),
              "Fold in the cr\xE8me\tfra\xEE"
              "che.");
}

TEST_F(RecipeTransferTest, AnExportThatCannotBeWrittenLeavesNoFileAndSaysSo) {
    Form5& w = showEggNog();
    std::filesystem::create_directory(folder / "usb");
    // The Disk Error message is scripted before the write. The file size limit of 100 only holds
    // inside the braces, so later file checks run without it.
    desktop.dialogs.expectMessage("Disk Error");
    {
        basic::testing::FileSizeLimit diskFull(100);
        EXPECT_FALSE(w.WriteTransferFile(file()));
    }
    EXPECT_FALSE(std::filesystem::exists(file()));
    // An empty folder shows that the failed export removed whatever it had begun to write.
    EXPECT_TRUE(std::filesystem::is_empty(folder / "usb")) << "no partial file is left";
}

}  // namespace
}  // namespace recipes
