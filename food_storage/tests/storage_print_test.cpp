// "&Print" and "&Copy" of the storage window: the preview with the table's
// print range and options, and the table on the clipboard.
#include "food_storage/tests/storage_fixture.h"
#include "shell/help_menu.h"

namespace food_storage {
namespace {

class StoragePrintTest : public testing::StorageFixture {};

// Booking 12 added gives row 2 an amount on hand, so the preview offers the on-hand range, and
// booking 12 used later brings it back to nothing.
TEST_F(StoragePrintTest, WithoutAmountsOnHandOnlyTheCompleteFormPrints) {
    Form24& w = open();
    EXPECT_EQ(w.state().print.range, StoragePrintRange::CompleteAllColumns);
    enterCell(w, 2, 0, "Beans");
    enterCell(w, 2, 6, "12");
    runtime().userClick(*w.Command1);
    runtime().userClick(*w.SSOption83[0]);
    EXPECT_EQ(w.state().print.range, StoragePrintRange::OnHandFiveColumns);
    // Cancel closes the preview, so the next click on Command1 opens it again.
    runtime().userClick(*w.preview().SSCommand80[printing::CancelButton]);
    ASSERT_FALSE(w.preview().isOpen());

    enterCell(w, 2, 7, "12");
    runtime().userClick(*w.Command1);
    ASSERT_TRUE(w.preview().isOpen());
    // With nothing on hand, both on-hand options are disabled, option 3 is set and the range falls
    // back to all columns.
    EXPECT_FALSE(w.SSOption83[0]->Enabled());
    EXPECT_FALSE(w.SSOption83[1]->Enabled());
    EXPECT_TRUE(w.SSOption83[3]->Value());
    EXPECT_EQ(w.state().print.range, StoragePrintRange::CompleteAllColumns);
    // While the preview is open, the Options menu is off and the status bar's second panel reads
    // Print.
    EXPECT_FALSE(w.mO->Enabled());
    EXPECT_GE(w.preview().document().PageCount(), 1);
    EXPECT_EQ(w.StatusBar1->Panel(1).text, "Print");
}

TEST_F(StoragePrintTest, AmountsOnHandOfferEveryRangeAndEachOptionRendersAgain) {
    Form24& w = open();
    enterCell(w, 2, 0, "Beans");
    enterCell(w, 2, 6, "12");
    runtime().userClick(*w.Command1);
    ASSERT_TRUE(w.preview().isOpen());
    EXPECT_TRUE(w.SSOption83[0]->Enabled());
    const int allColumnsPages = w.preview().document().PageCount();
    runtime().userClick(*w.SSOption83[0]);
    EXPECT_EQ(w.state().print.range, StoragePrintRange::OnHandFiveColumns);
    // Five columns need no more pages than all of them, so the count may stay the same but may not
    // grow.
    EXPECT_LE(w.preview().document().PageCount(), allColumnsPages);
    // A click on each check box here turns its print option off.
    runtime().userClick(*w.SSCheck81);
    EXPECT_FALSE(w.state().print.GridLines);
    runtime().userClick(*w.SSCheck80);
    EXPECT_FALSE(w.state().print.AsOfDate);
}

TEST_F(StoragePrintTest, WhileThePreviewIsOpenHelpEscAndTheSideButtonsKeepToIt) {
    Form24& w = open();
    runtime().userClick(*w.Command1);
    ASSERT_TRUE(w.preview().isOpen());
    // F1 asks for the print preview's help topic.
    pressKey(w, ui::keys::F1);
    ASSERT_EQ(desktop.help.requests().size(), 1u);
    EXPECT_EQ(desktop.help.requests()[0].topic, shell::topics::PrintPreview);
    // The side buttons are off, and look so: a press reaches nothing.
    EXPECT_FALSE(w.Toolbar2->Button(8).enabled);
    w.Toolbar2->userPressed(8);
    EXPECT_EQ(desktop.display.beeps(), 0);
    EXPECT_TRUE(w.isLoaded());

    // Esc steps back one layer at a time: first the enlargement, then the preview, which gives
    // back the menu and the caption in the status bar, and then the window itself.
    runtime().userClick(*w.preview().SSCommand1);  // Enlarge
    ASSERT_TRUE(w.preview().enlarged());
    pressKey(w, ui::keys::Escape);
    EXPECT_FALSE(w.preview().enlarged());
    EXPECT_TRUE(w.preview().isOpen());
    pressKey(w, ui::keys::Escape);
    EXPECT_FALSE(w.preview().isOpen());
    EXPECT_TRUE(w.mO->Enabled());
    EXPECT_EQ(w.StatusBar1->Panel(1).text, w.Caption());
    pressKey(w, ui::keys::Escape);
    EXPECT_FALSE(w.isLoaded());
}

TEST_F(StoragePrintTest, CopyPutsTheTableOnTheClipboard) {
    Form24& w = open();
    enterCell(w, 2, 0, "Beans");
    desktop.dialogs.expectMessage("Copy Option");
    runtime().userMenu(*w.mOCopy);
    EXPECT_NE(desktop.clipboard.text.find("Beans"), std::string::npos);

    // A clipboard that refuses is reported, not taken for success.
    desktop.clipboard.refuses = true;
    // Clearing the text first keeps the earlier copy of Beans from passing for this one.
    desktop.clipboard.text.clear();
    desktop.dialogs.expectMessage("Copy Option");
    // Side button 5 copies as the menu item does, and the refusal brings a message saying the
    // table could not be copied.
    w.Toolbar2->userPressed(5);
    EXPECT_NE(desktop.dialogs.lastMessage().text.find("could not be copied"), std::string::npos);
}

}  // namespace
}  // namespace food_storage
