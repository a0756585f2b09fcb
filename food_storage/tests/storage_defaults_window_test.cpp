// "&Item Defaults" and "&Approx. Amts." with the default files that come
// with the program, and with default files that cannot be read.
#include <filesystem>

#include "food_storage/tests/storage_fixture.h"

namespace food_storage {
namespace {

using platform::answer::No;
using platform::answer::Yes;

// Each click on a defaults button first asks a question titled "Default Setting", so the helper
// queues the scripted answer before the click that raises it.
class StorageDefaultsWindowTest : public testing::StorageFixture {
protected:
    // The button, and the answer to its question; failing: a message follows.
    void chooseDefaults(ui::CommandButton* button, int answer = Yes, bool failing = false) {
        desktop.dialogs.expectMessage("Default Setting", answer);
        // A failing read shows a second message with the same title, queued after the question so
        // the script meets the two in that order.
        if (failing) desktop.dialogs.expectMessage("Default Setting");
        runtime().userClick(*button);
    }
};

TEST_F(StorageDefaultsWindowTest, TheDefaultsThatComeWithTheProgramFillTheTable) {
    Form24& w = open();
    enterFamily(w, "4");
    runtime().userClick(*w.Command6);  // the layout's marks
    // With No, the table keeps its empty titles and the document stays unchanged.
    chooseDefaults(w.Command4, No);
    EXPECT_EQ(w.Grid1->TextMatrix(2, 0), "");
    EXPECT_FALSE(w.state().document.changed);

    chooseDefaults(w.Command4);
    EXPECT_EQ(w.Grid1->TextMatrix(1, 0), "Food");
    EXPECT_EQ(w.Grid1->TextMatrix(2, 0), "Canned Meat/Fish");
    EXPECT_EQ(w.Grid1->TextMatrix(11, 0), "Water");
    EXPECT_EQ(w.Grid1->TextMatrix(60, 0), "Games and Books");
    // The amounts per person land in column 2, and column 3 multiplies them by the family of 4: 7
    // cans gives 28 cans, and Water's 56 gals means 14 a person.
    chooseDefaults(w.Command5);
    EXPECT_EQ(w.Grid1->TextMatrix(2, 2), "7 cans");
    EXPECT_EQ(w.Grid1->TextMatrix(2, 3), "28 cans");
    EXPECT_EQ(w.Grid1->TextMatrix(11, 3), "56 gals");
    EXPECT_EQ(w.Grid1->TextMatrix(8, 2), "") << "a row without a default amount";
    EXPECT_TRUE(w.state().document.changed);
}

TEST_F(StorageDefaultsWindowTest, BasicItemTitlesAreIndentedUnderTheirTotalRows) {
    Form24& w = open(StorageKind::Basic);
    runtime().userClick(*w.Command6);
    chooseDefaults(w.Command4);
    chooseDefaults(w.Command5);
    EXPECT_EQ(w.Grid1->TextMatrix(1, 0), "Grains");
    // Item titles carry four leading spaces, and the total row above them does not.
    EXPECT_EQ(w.Grid1->TextMatrix(2, 0), "    Wheat");
    EXPECT_EQ(w.Grid1->TextMatrix(1, 3), "400 lbs");
    EXPECT_EQ(w.Grid1->TextMatrix(54, 3), "14 gals");
}

TEST_F(StorageDefaultsWindowTest, ADefaultFileThatCannotBeReadIsNamedAndChangesNothing) {
    // With an empty bundled folder no shipped file is found, so the message names the path in the
    // data folder.
    runtime().setBundledFolder("");
    Form24& w = open();
    chooseDefaults(w.Command4, Yes, true);
    EXPECT_EQ(desktop.dialogs.lastMessage().text, "The default titles could not be read from \"" +
                                                      (folder / "EmerE3.Fil").string() +
                                                      "\": it is not there.\rThe item titles were not changed.");
    EXPECT_FALSE(w.state().document.changed);

    // A copy in the data folder, damaged, is the one read.
    writeFile("EmerE4.Fil", std::string("\"7 cans\"\r\n\0\0\0", 13));
    runtime().setBundledFolder(testing::BuildProgramFolder());
    chooseDefaults(w.Command5, Yes, true);
    EXPECT_EQ(desktop.dialogs.lastMessage().text,
              "The default amounts could not be read from \"" + (folder / "EmerE4.Fil").string() +
                  "\": part of it is null bytes, which no such file holds, so it is damaged.\rThe amounts per person "
                  "were not changed.");
    // The failed read leaves row 2's amount per person empty.
    EXPECT_EQ(w.Grid1->TextMatrix(2, 2), "");
    EXPECT_FALSE(w.state().document.changed);
}

}  // namespace
}  // namespace food_storage
