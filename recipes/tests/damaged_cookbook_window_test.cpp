// The recipe window with a cookbook whose files are not as the store writes
// them: each is named with why, what can be read is shown, and no save
// writes over one until the user has it kept aside; an index that cannot be
// read is said so, never shown as a type without recipes.
#include <filesystem>
#include <ostream>
#include <string>

#include "platform/testing/damaged_files.h"
#include "platform/testing/other_user.h"
#include "recipes/store/cookbook_check.h"
#include "recipes/store/tests/cookbook_bytes.h"
#include "recipes/tests/recipe_window_fixture.h"

namespace recipes {
namespace {

namespace fs = std::filesystem;
using platform::answer::No;
using platform::answer::Yes;
using testing::EntryText;
using testing::IndexFileBytes;
using testing::IndexRecordBytes;
using testing::RecordBytes;

// Cookbook 1 with two breads: Rolls (record 1) and Rye (record 2).
std::string Breads() {
    return std::string(RecordBytes().line(1, "1", "cup", "flour")) +
           std::string(RecordBytes().line(1, "2", "cups", "rye flour"));
}

class DamagedCookbookWindowTest : public testing::RecipeWindowFixture {
protected:
    const std::string breads = Breads();
    const std::string& lastMessage() const { return desktop.dialogs.lastMessage().text; }

    // Create mode on Breads, a recipe typed, then Save.
    void createBread(Form5& w, const std::string& name) {
        desktop.dialogs.expectMessage("Recipe Files");  // no appetizers
        runtime().userClick(*w.Command1);
        chooseType(w, "Breads");
        runtime().userFocused(*w.Text8);
        w.Text8->userEdited(name);
        runtime().userFocused(*w.Text5[0]);
        w.Text5[0]->userEdited("flour");
    }
    void save(Form5& w) { runtime().userClick(*w.Command6); }
};

// An index cut part way through its second entry: the cut recipe stays in
// the data file unlisted, which opening the cookbook says; choosing the
// type names the index with why; a new recipe's save asks to keep it
// aside first: No leaves both files as they were.
TEST_F(DamagedCookbookWindowTest, AnIndexCutShortIsNamedAndNotRewrittenUntilKeptAside) {
    writeFile("Recipe2.db1", breads);
    const std::string index =
        IndexRecordBytes(EntryText("Rolls", 1)) + IndexRecordBytes(EntryText("Rye", 2)).substr(0, 30);
    writeFile("Breanfil.db1", index);

    desktop.dialogs.expectMessage("Recipe Files");
    Form5& w = open();
    EXPECT_TRUE(
        lastMessage().starts_with("\"Recipe2.db1\" holds a recipe that no recipe list of this cookbook names "
                                  "(record 2)"))
        << lastMessage();

    desktop.dialogs.expectMessage("Recipe Files");
    createBread(w, "Bagels");
    EXPECT_EQ(lastMessage(),
              "\"Breanfil.db1\" could not be read whole: it ends part way through a record, so it is damaged.\r"
              "The 1 recipe of it that could be read is listed.\r"
              "The file is kept as it is: before anything is saved in its place, you will be asked to keep it under "
              "another name.");
    EXPECT_EQ(w.Combo2->ListCount(), 1);

    desktop.dialogs.expectMessage("Save", No);
    save(w);
    EXPECT_NE(lastMessage().find("\"Breanfil.db1.damaged\""), std::string::npos) << lastMessage();
    EXPECT_EQ(bytesOf("Breanfil.db1"), index);
    EXPECT_EQ(bytesOf("Recipe2.db1"), breads);
    EXPECT_TRUE(w.state().RecipeChanged) << "the recipe is still to be saved";

    desktop.dialogs.expectMessage("Save", Yes);
    save(w);
    EXPECT_EQ(bytesOf("Breanfil.db1.damaged"), index);
    EXPECT_EQ(CheckIndexFile(folder / "Breanfil.db1"), basic::FileRead::Read);
    EXPECT_EQ(bytesOf("Breanfil.db1"), IndexFileBytes({EntryText("Rolls", 1), EntryText("Bagels", 3)}))
        << "the recipe it listed, and the new one in the first free record";
    EXPECT_FALSE(w.state().RecipeChanged);
    EXPECT_TRUE(desktop.dialogs.scriptDone());
}

// A data file not as the store writes it, found so as the cookbook opens or
// cut short since: opening names it with why, and a change to a recipe is
// saved only once the user has the file kept aside. A file of whole records
// is checked by the window alone; one cut short since, by the store alone.
struct DamagedDataFile {
    const char* what;
    std::string atOpening;  // the data file as the window opens it
    std::string atSave;     // as it is when the change is saved
    const char* said;       // why opening says it is damaged; nullptr: it says nothing
};

void PrintTo(const DamagedDataFile& damaged, std::ostream* out) { *out << damaged.what; }

class DamagedDataFileWindowTest : public DamagedCookbookWindowTest,
                                  public ::testing::WithParamInterface<DamagedDataFile> {};

TEST_P(DamagedDataFileWindowTest, IsNamedAndNotWrittenIntoUntilKeptAside) {
    const DamagedDataFile& c = GetParam();
    writeFile("Recipe2.db1", c.atOpening);
    writeFile("Breanfil.db1", IndexFileBytes({EntryText("Rolls", 1), EntryText("Rye", 2)}));

    if (c.said) desktop.dialogs.expectMessage("Recipe Files");
    Form5& w = open();
    if (c.said) {
        EXPECT_TRUE(lastMessage().starts_with("\"Recipe2.db1\" could not be read whole: " + std::string(c.said) +
                                              ", so it is damaged.\rThe recipes that could be read are shown."))
            << lastMessage();
    }
    view(w);
    chooseType(w, "Breads");
    choose(*w.Combo2, EntryText("Rye", 2));
    EXPECT_EQ(w.Text5[0]->Text(), "rye flour");
    runtime().userClick(*w.Command5);  // Modify
    runtime().userFocused(*w.Text5[0]);
    w.Text5[0]->userEdited("dark rye flour");
    writeFile("Recipe2.db1", c.atSave);

    desktop.dialogs.expectMessage("Save", No);
    save(w);
    EXPECT_NE(lastMessage().find("\"Recipe2.db1.damaged\""), std::string::npos) << lastMessage();
    EXPECT_TRUE(bytesOf("Recipe2.db1") == c.atSave) << "not written into";
    EXPECT_TRUE(w.state().RecipeChanged) << "the recipe is still to be saved";
    desktop.dialogs.expectMessage("Save", Yes);
    save(w);
    EXPECT_TRUE(bytesOf("Recipe2.db1.damaged") == c.atSave) << "kept aside as it was";
    EXPECT_EQ(CheckDataFile(folder / "Recipe2.db1"), basic::FileRead::Read);
    EXPECT_EQ(record("Recipe2.db1", 2045, 2), std::string(RecordBytes().line(1, "2", "cups", "dark rye flour")));
    EXPECT_EQ(record("Recipe2.db1", 2045, 1), Breads().substr(0, 2045));
    EXPECT_FALSE(w.state().RecipeChanged);
    EXPECT_TRUE(desktop.dialogs.scriptDone());
}

const std::string ZeroTail = Breads() + std::string(4096, '\0');
// A deleted record with text in it.
const std::string NeverWritten = Breads() + std::string(RecordBytes("**** ").line(1, "3", "", "spelt"));
const std::string Deleted = std::string(2040, ' ') + "**** ";

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedDataFileWindowTest,
    ::testing::Values(DamagedDataFile{"a zero tail", ZeroTail, ZeroTail, "it ends part way through a record"},
                      DamagedDataFile{"whole records, one of them as the program never writes it", NeverWritten,
                                      NeverWritten, "a record of it holds what Pantrivo never writes there"},
                      DamagedDataFile{"cut part way through a record after the window opened", Breads() + Deleted,
                                      Breads() + Deleted.substr(0, 1000), nullptr}),
    [](const auto& info) { return std::to_string(info.index); });

// A data file that ends before records its list names (emptied, or cut at a
// record's end) lost those recipes: opening says so with why, the type lists
// every name (never "No Recipes for Breads were found!"), one past the end
// shows empty, and a save into the file asks to keep it aside first: No
// writes nothing; Yes keeps it, and the names past its end are blank recipes.
TEST_F(DamagedCookbookWindowTest, ADataFileShorterThanItsListIsSaidListedAndKeptAsideBeforeASave) {
    const struct {
        const char* what;
        std::string data;
        const char* holds;
    } rows[] = {
        {"emptied", "", "none"},
        {"cut after its first record", Breads().substr(0, 2045), "1 record"},
    };
    std::vector<std::string> names;
    for (int k = 1; k <= 5; ++k) names.push_back(EntryText("Bread " + std::to_string(k), k));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        restart();
        RegisterRecipeFile(app());
        fs::remove(folder / "Recipe2.db1.damaged");
        writeFile("Recipe2.db1", row.data);
        writeFile("Breanfil.db1", IndexFileBytes(names));

        desktop.dialogs.expectMessage("Recipe Files");
        Form5& w = open();
        EXPECT_EQ(lastMessage(),
                  "\"Recipe2.db1\" could not be read whole: it ends before the last record that its lists "
                  "name, so it is damaged.\rIts recipe lists name records up to 5, and it holds " +
                      std::string(row.holds) +
                      ": the recipes past its end are listed, and show empty.\rThe file is kept as it "
                      "is: before anything is saved in its place, you will be asked to keep it under "
                      "another name.");
        view(w);
        chooseType(w, "Breads");
        EXPECT_EQ(w.Combo2->ListCount(), 5);
        choose(*w.Combo2, names[4]);
        EXPECT_EQ(w.Text5[0]->Text(), "");
        runtime().userClick(*w.Command5);  // Modify
        runtime().userFocused(*w.Text5[0]);
        w.Text5[0]->userEdited("spelt");

        desktop.dialogs.expectMessage("Save", No);
        save(w);
        EXPECT_TRUE(bytesOf("Recipe2.db1") == row.data) << "not written into";
        desktop.dialogs.expectMessage("Save", Yes);
        save(w);
        EXPECT_TRUE(bytesOf("Recipe2.db1.damaged") == row.data) << "kept aside as it was";
        std::string mended = row.data;
        while (mended.size() < 4 * 2045) mended += std::string(RecordBytes());
        EXPECT_TRUE(bytesOf("Recipe2.db1") == mended + std::string(RecordBytes().line(1, "", "", "spelt")));
        EXPECT_EQ(bytesOf("Breanfil.db1"), IndexFileBytes(names));
        EXPECT_TRUE(desktop.dialogs.scriptDone());
    }
}

// The index of Breads cannot be opened: choosing the type says so, naming
// the file, instead of "No Recipes for Breads were found!"; a save says the
// list could not be read, not that the disk may be full, and writes nothing.
// As another user where the file may not be read, since root reads any.
TEST_F(DamagedCookbookWindowTest, AnIndexThatCannotBeOpenedIsSaidSoAndNothingIsSaved) {
    using basic::testing::Damage;
    for (const Damage damage : {Damage::FolderInPlace, Damage::NoPermission}) {
        SCOPED_TRACE(static_cast<int>(damage));
        restart();
        RegisterRecipeFile(app());
        fs::remove_all(folder / "Breanfil.db1");
        writeFile("Recipe2.db1", breads);
        const std::string index = IndexFileBytes({EntryText("Rolls", 1), EntryText("Rye", 2)});
        basic::testing::PutDamagedFile(folder / "Breanfil.db1", damage, index, 0);
        const std::string why = damage == Damage::FolderInPlace ? "a folder, not a file, is in its place"
                                                                : "you have no permission to read it";

        const auto saidAndRefused = [&] {
            const int said = desktop.dialogs.messageCount("Recipe Files");
            Form5& w = open();
            desktop.dialogs.expectMessage("Recipe Files");
            createBread(w, "Bagels");
            bool held = lastMessage() == "The recipe list \"Breanfil.db1\" of Breads could not be read: " + why +
                                             ".\rIts recipes cannot be listed or saved until it can be read; the "
                                             "file is kept as it is.";
            desktop.dialogs.expectMessage("Save");
            save(w);
            held = held && lastMessage() == "The recipe list \"Breanfil.db1\" could not be read: " + why +
                                                ".\rNothing was changed, and nothing is written into it until it can "
                                                "be read.";
            held = held && desktop.dialogs.messageCount("Recipe Files") == said + 2 && bytesOf("Recipe2.db1") == breads;
            return held && desktop.dialogs.scriptDone();
        };
        if (damage == Damage::FolderInPlace) {
            EXPECT_TRUE(saidAndRefused());
        } else {
            fs::permissions(folder.path(), fs::perms::all);
            EXPECT_EQ(basic::testing::RunAsOtherUser(saidAndRefused), std::optional<bool>(true));
        }
        EXPECT_TRUE(basic::testing::LeftAsItWas(folder / "Breanfil.db1", damage, index, 0));
    }
}

TEST_F(DamagedCookbookWindowTest, AnIngredientSearchOfATypeWhoseIndexCannotBeOpenedSaysSo) {
    writeFile("Recipe2.db1", breads);
    fs::create_directory(folder / "Breanfil.db1");
    Form5& w = open();
    runtime().userClick(*w.Command16);
    runtime().userClick(*w.Command12);
    runtime().userFocused(*w.Text12);
    w.Text12->userEdited("flour");
    w.Combo7->setText("Breads");
    desktop.dialogs.expectMessage("Recipe Files");
    runtime().userClick(*w.Command19);
    EXPECT_TRUE(lastMessage().starts_with("The recipe list \"Breanfil.db1\" of Breads could not be read: a folder"))
        << lastMessage();
}

}  // namespace
}  // namespace recipes
