// The shopping list window with files it cannot read whole, and with writes
// that fail: it says which file and why, and never writes over one unasked.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/basic/quoted_line_file.h"
#include "platform/testing/damaged_files.h"
#include "platform/testing/file_size_limit.h"
#include "platform/testing/other_user.h"
#include "shopping/tests/shoplist_fixture.h"

namespace shopping {
namespace {

namespace fs = std::filesystem;
using basic::testing::Damage;
using platform::answer::No;
using platform::answer::Yes;

class UnreadFilesTest : public testing::ShoplistFixture {
protected:
    static std::string masterItems(int count) {
        std::vector<std::string> items;
        for (int i = 1; i <= count; ++i) items.push_back("Item " + std::to_string(i));
        return quotedLines(items);
    }
    const std::string& lastMessage() const { return desktop.dialogs.lastMessage().text; }
};

// The master list of 3,000 items with 2.2 MB of zero bytes after them: the
// items are offered, the file is named with why, and nothing is added to it
// until the user has it kept aside.
TEST_F(UnreadFilesTest, AMasterListOverTheSizeCapKeepsItsBytesUntilTheUserKeepsItAside) {
    const std::string damaged = masterItems(3000) + std::string(2200 * 1024, '\0');
    writeFile("LISTNAME.Fil", damaged);
    desktop.dialogs.expectMessage("Grocery List");
    Shoplist& w = open();
    EXPECT_NE(lastMessage().find("\"LISTNAME.Fil\" could not be read whole: it is larger than any such file"),
              std::string::npos)
        << lastMessage();
    EXPECT_NE(lastMessage().find("The 3000 items read before the damage are shown"), std::string::npos);
    EXPECT_EQ(w.Combo1->ListCount(), 3000);

    desktop.dialogs.expectMessage("Grocery List", No);
    addItem(w, "Kiwi");
    EXPECT_EQ(bytesOf("LISTNAME.Fil"), damaged);
    EXPECT_EQ(w.Combo1->ListCount(), 3001) << "the item is offered all the same";
    EXPECT_EQ(items(w), std::vector<std::string>{"  Kiwi"});

    desktop.dialogs.expectMessage("Grocery List", Yes);
    addItem(w, "Lime");
    EXPECT_NE(desktop.dialogs.lastMessage().text.find("\"LISTNAME.Fil.damaged\""), std::string::npos);
    EXPECT_EQ(bytesOf("LISTNAME.Fil.damaged"), damaged);
    EXPECT_EQ(bytesOf("LISTNAME.Fil"), masterItems(3000) + quotedLines({"Kiwi", "Lime"}));

    // The file is whole again: the next item goes in without a question.
    addItem(w, "Mango");
    EXPECT_TRUE(bytesOf("LISTNAME.Fil").ends_with(quotedLines({"Mango"})));
}

// A master list whose first item is 300,000 letters long, as nothing of the
// program writes one, before good items: the message calls the item
// over-long and says the rest was read; every item is offered, that one cut;
// the file stays as it is until the user has it kept aside.
TEST_F(UnreadFilesTest, AMasterListWithAnOverLongItemSaysSoAndOffersAllItsItems) {
    const std::string damaged = quotedLines({std::string(300000, 'z')}) + masterItems(3);
    writeFile("LISTNAME.Fil", damaged);
    desktop.dialogs.expectMessage("Grocery List");
    Shoplist& w = open();
    EXPECT_EQ(lastMessage(),
              "\"LISTNAME.Fil\" could not be read whole: an item of it is longer than any Pantrivo writes, so it is "
              "damaged.\rThe 4 items read are shown, with what is over-long cut off.\rThe file is kept as it is: "
              "before anything is saved in its place, you will be asked to keep it under another name.");
    const std::string cut(basic::MaxQuotedItemLength, 'z');
    EXPECT_EQ(w.Combo1->items(), (std::vector<std::string>{"Item 1", "Item 2", "Item 3", cut}));

    desktop.dialogs.expectMessage("Grocery List", No);
    addItem(w, "Kiwi");
    EXPECT_EQ(bytesOf("LISTNAME.Fil"), damaged);

    desktop.dialogs.expectMessage("Grocery List", Yes);
    addItem(w, "Lime");
    EXPECT_EQ(bytesOf("LISTNAME.Fil.damaged"), damaged);
    EXPECT_EQ(bytesOf("LISTNAME.Fil"), quotedLines({cut}) + masterItems(3) + quotedLines({"Kiwi", "Lime"}));
    EXPECT_TRUE(desktop.dialogs.scriptDone());
}

TEST_F(UnreadFilesTest, EveryMasterListNotReadWholeIsNamedAndLeftAsItIs) {
    const std::string sound = masterItems(3);
    for (const auto& c : basic::testing::EveryDamage()) {
        const Damage damage = c.damage;
        const basic::testing::RestAsOtherUser rest(damage == Damage::NoPermission, folder.path());
        if (rest.ranElsewhere()) continue;
        restart();
        RegisterShoppingList(app());
        fs::remove_all(folder / "LISTNAME.Fil");
        basic::testing::PutDamagedFile(folder / "LISTNAME.Fil", damage, sound, MaxItemMasterFileBytes);
        const bool whole = basic::ReadWhole(basic::testing::QuotedFileReadOf(damage));
        if (!whole) desktop.dialogs.expectMessage("Grocery List");
        Shoplist& w = open();
        if (!whole) {
            EXPECT_TRUE(lastMessage().starts_with("\"LISTNAME.Fil\" could not be read whole: " +
                                                  basic::ReadProblemText(basic::testing::QuotedFileReadOf(damage))))
                << c.name << ": " << lastMessage();
            desktop.dialogs.expectMessage("Grocery List", No);
        }
        addItem(w, "Kiwi");
        if (whole) {
            EXPECT_TRUE(bytesOf("LISTNAME.Fil").ends_with(quotedLines({"Kiwi"}))) << c.name;
            continue;
        }
        EXPECT_TRUE(basic::testing::LeftAsItWas(folder / "LISTNAME.Fil", damage, sound, MaxItemMasterFileBytes))
            << c.name;
        EXPECT_TRUE(desktop.dialogs.scriptDone()) << c.name;
    }
}

// A 200 MB file (of zero bytes, as a disk holds a file it lost) is not read
// at all beyond its start, and is left as it is.
TEST_F(UnreadFilesTest, AMasterListOfTwoHundredMegabytesIsNamedAndNotWrittenOver) {
    writeFile("LISTNAME.Fil", "");
    fs::resize_file(folder / "LISTNAME.Fil", 200u << 20);
    desktop.dialogs.expectMessage("Grocery List");
    Shoplist& w = open();
    EXPECT_NE(lastMessage().find("Nothing of it could be read"), std::string::npos) << lastMessage();
    desktop.dialogs.expectMessage("Grocery List", No);
    addItem(w, "Kiwi");
    EXPECT_EQ(fs::file_size(folder / "LISTNAME.Fil"), 200u << 20);
}

TEST_F(UnreadFilesTest, AMasterListChangeThatCannotBeWrittenSaysSoAndKeepsTheFile) {
    writeFile("LISTNAME.Fil", masterItems(2000));
    Shoplist& w = open();
    {
        // As on a full disk: the list cannot be written again whole.
        basic::testing::FileSizeLimit full(1000);
        desktop.dialogs.expectMessage("Grocery List");
        addItem(w, "Kiwi");
        EXPECT_NE(lastMessage().find("\"LISTNAME.Fil\" could not be saved"), std::string::npos) << lastMessage();

        desktop.dialogs.expectMessage("Grocery List");
        w.Combo1->userChose(0);
        runtime().userClick(*w.Command1[Shoplist::DeleteMasterItemButton]);
        EXPECT_NE(lastMessage().find("could not be saved"), std::string::npos) << lastMessage();
    }
    EXPECT_EQ(bytesOf("LISTNAME.Fil"), masterItems(2000));
    EXPECT_EQ(desktop.dialogs.messageCount("Grocery List"), 2);
}

// A list of 40 items with a 1.1 MB zero tail, opened through the dialog:
// its items show, it is named with why, and Save asks to keep it aside
// instead of whether to replace it.
TEST_F(UnreadFilesTest, AListOpenedFromADamagedFileIsNotSavedOverItUnasked) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 40; ++i) lines.insert(lines.end(), {"  Item " + std::to_string(i), ""});
    const std::string damaged = quotedLines(lines) + std::string(1100 * 1024, '\0');
    writeFile("08Dec04.Lst", damaged);
    Shoplist& w = open();
    pickInDialog("08Dec04.Lst");
    desktop.dialogs.expectMessage("File Error");
    runtime().userMenu(*w.mOP);
    EXPECT_TRUE(lastMessage().starts_with("\"08Dec04.Lst\" could not be read whole: it is larger")) << lastMessage();
    EXPECT_EQ(w.list().LineCount(), 40);
    EXPECT_EQ(w.Grid1->TextMatrix(40, 0), "  Item 40");

    desktop.dialogs.expectMessage("Save .lst File", No);
    runtime().userClick(*w.Command1[Shoplist::SaveButton]);
    EXPECT_NE(lastMessage().find("\"08Dec04.Lst.damaged\""), std::string::npos) << lastMessage();
    EXPECT_EQ(bytesOf("08Dec04.Lst"), damaged);

    desktop.dialogs.expectMessage("Save .lst File", Yes);
    runtime().userClick(*w.Command1[Shoplist::SaveButton]);
    EXPECT_EQ(bytesOf("08Dec04.Lst.damaged"), damaged);
    EXPECT_EQ(bytesOf("08Dec04.Lst"), quotedLines(lines));
    EXPECT_FALSE(w.state().ListChanged);
}

TEST_F(UnreadFilesTest, AListFileThatCannotBeDeletedSaysSo) {
    writeFile("08Dec04.Lst", quotedLines({"  Milk", ""}));
    Shoplist& w = open();
    const basic::testing::RestWithFolderReadOnly readOnly(folder.path());
    if (readOnly.ranElsewhere()) return;
    pickInDialog("08Dec04.Lst");
    desktop.dialogs.expectMessage("Delete File", Yes);
    desktop.dialogs.expectMessage("Delete File");
    runtime().userMenu(*w.mODeLst);
    EXPECT_EQ(lastMessage(), "08Dec04.Lst could not be deleted: you have no permission to write there.");
    EXPECT_TRUE(exists("08Dec04.Lst"));
}

TEST_F(UnreadFilesTest, ALeftoverOfASaveTheProgramWasStoppedInGoesWhenTheWindowOpens) {
    const char* const ours[] = {".08Dec04.Lst.pantrivo-tmp-41-0", ".12Jan05.lst.pantrivo-tmp-7-3",
                                ".LISTNAME.Fil.pantrivo-tmp-41-1"};
    const char* const others[] = {".Menu1.Fil.pantrivo-tmp-41-2", ".notes"};
    for (const char* name : ours) writeFile(name, "cut short");
    for (const char* name : others) writeFile(name, "kept");
    open();
    for (const char* name : ours) EXPECT_FALSE(exists(name)) << name;
    for (const char* name : others) EXPECT_TRUE(exists(name)) << name;
}

}  // namespace
}  // namespace shopping
