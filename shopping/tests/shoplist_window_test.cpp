// The shopping list window as a whole: opening, help, Esc and leaving.
#include "shell/settings_files.h"
#include "shell/tests/help_file_check.h"
#include "shopping/shopping_help.h"
#include "shopping/shopping_settings.h"
#include "shopping/store/list_file.h"
#include "shopping/tests/shoplist_fixture.h"

namespace shopping {
namespace {

using platform::answer::Cancel;
using platform::answer::No;
using platform::answer::Yes;

class ShoplistWindowTest : public testing::ShoplistFixture {};

TEST_F(ShoplistWindowTest, RegistersItsRecordsAndTopicsWhichTheHelpFileHolds) {
    // Both refused() lists being empty means the settings records and help topics were registered
    // without rejection. HelpFileHolds then checks each topic in help::Topics against the help
    // file.
    EXPECT_TRUE(app().settingsRecords.refused().empty());
    EXPECT_TRUE(app().helpTopics.refused().empty());
    EXPECT_TRUE(shell::testing::HelpFileHolds(PANTRIVO_HELP_FILE, help::Topics));
}

TEST_F(ShoplistWindowTest, TheCaptionCarriesTheFamilyName) {
    const struct {
        const char* family;
        const char* caption;
    } cases[] = {{"", "Pantrivo - Shopping List Maker"}, {"Smith", "Smith Pantrivo - Shopping List Maker"}};
    for (const auto& c : cases) {
        app().vars.FamilyName = c.family;
        Shoplist& w = open();
        EXPECT_EQ(w.Caption(), c.caption);
        EXPECT_EQ(w.StatusBar1->Panel(1).text, c.caption);
        // Each round leaves through Exit, so the next open() builds a new window that reads the
        // new FamilyName. The list is unchanged, so Exit asks nothing.
        runtime().userClick(*w.Command1[Shoplist::ExitButton]);
        ASSERT_FALSE(w.isLoaded());
    }
}

TEST_F(ShoplistWindowTest, TheFirstActivationOfAnEmptyListOffersNeitherSaveNorClear) {
    Shoplist& w = open();
    // On an empty list, Save and Clear are off together with their menu items and side button 7,
    // and focus rests on Exit.
    EXPECT_FALSE(w.Command1[Shoplist::SaveButton]->Enabled());
    EXPECT_FALSE(w.Command1[Shoplist::ClearGridButton]->Enabled());
    EXPECT_FALSE(w.mOS->Enabled());
    EXPECT_FALSE(w.mOCl->Enabled());
    EXPECT_FALSE(w.Toolbar2->Button(7).enabled);
    EXPECT_EQ(runtime().focusedControl(), w.Command1[Shoplist::ExitButton]);
    // The date comes from the fixture's clock and is written without a leading zero on the day.
    EXPECT_EQ(w.Text1[Shoplist::DateBox]->Text(), "12/8/04");
    // 16 rows: the heading row plus 15 item rows.
    EXPECT_EQ(w.Grid1->Rows(), 16);
    EXPECT_EQ(w.Grid1->TextMatrix(0, 0), "Grocery Item");
    EXPECT_EQ(w.Grid1->TextMatrix(0, 1), "Amount to Purchase");

    // A change offers them again on the next button's focus.
    addItem(w, "Milk");
    // addItem clicks the add button, and that click's focus change is what offers Save again.
    EXPECT_TRUE(w.Command1[Shoplist::SaveButton]->Enabled());
    EXPECT_TRUE(w.mOS->Enabled());
}

TEST_F(ShoplistWindowTest, F1OpensTheTopicOfWhatIsShown) {
    Shoplist& w = open();
    auto f1 = [&] {
        // Sends only a key-down and returns the topic of the most recent help request.
        runtime().userKeyDown(w, ui::keys::F1, 0);
        return desktop.help.requests().back().topic;
    };
    EXPECT_EQ(f1(), help::ShoppingList);
    runtime().userMenu(*w.mOSel);
    EXPECT_EQ(f1(), help::QuickSelect);
    // The second mOSel closes the screen. The worksheet preview then answers F1 with the shared
    // print preview topic, not a shopping topic.
    runtime().userMenu(*w.mOSel);
    runtime().userMenu(*w.mOW);
    EXPECT_EQ(f1(), shell::topics::PrintPreview);
}

TEST_F(ShoplistWindowTest, EscClosesTheEnlargedPreviewInStepsThenLeaves) {
    Shoplist& w = open();
    runtime().userMenu(*w.mOW);
    // SSCommand1 enlarges the preview. Each Esc then undoes one step: enlarged to normal, preview
    // closed, window closed with the start window visible.
    runtime().userClick(*w.preview().SSCommand1);
    ASSERT_TRUE(w.preview().enlarged());

    pressKey(w, ui::keys::Escape);
    EXPECT_FALSE(w.preview().enlarged());
    EXPECT_TRUE(w.preview().isOpen());
    pressKey(w, ui::keys::Escape);
    EXPECT_FALSE(w.preview().isOpen());
    EXPECT_TRUE(w.isLoaded());
    pressKey(w, ui::keys::Escape);
    EXPECT_FALSE(w.isLoaded());
    EXPECT_TRUE(start().Visible());
}

TEST_F(ShoplistWindowTest, EscWithTheCalendarOpenOnlyHidesIt) {
    Shoplist& w = open();
    // Clicking the date box shows MonthView1; Esc hides it without leaving the window.
    runtime().userClick(*w.Text1[Shoplist::DateBox]);
    ASSERT_TRUE(w.MonthView1->Visible());
    pressKey(w, ui::keys::Escape);
    EXPECT_FALSE(w.MonthView1->Visible());
    EXPECT_TRUE(w.isLoaded());
}

// The side toolbar's list commands follow their menu items: while the
// screen covers the list neither can drop it.
TEST_F(ShoplistWindowTest, WhileASelectScreenIsOpenTheListMenusAndTheirSideButtonsWait) {
    Shoplist& w = open();
    // With "Milk" in the grid, there is a list that New could drop.
    addItem(w, "Milk");
    runtime().userMenu(*w.mOSel);
    for (ui::Menu* item : {w.mOCl, w.mON, w.mOP, w.mODeLst, w.mOPrt, w.mOS, w.mOBC, w.mOTC, w.mOC, w.mOR})
        EXPECT_FALSE(item->Enabled()) << item->name();
    EXPECT_TRUE(w.mOSel->Checked());

    EXPECT_FALSE(w.Toolbar2->Button(1).enabled);
    w.Toolbar2->userPressed(1);  // New Shopping List
    // Side button 1 is disabled and a press does nothing, so the single line is still there.
    EXPECT_EQ(w.list().LineCount(), 1);

    // Choosing mOSel again closes the screen, and the menus and button 1 come back.
    runtime().userMenu(*w.mOSel);
    for (ui::Menu* item : {w.mON, w.mOP, w.mODeLst, w.mOPrt, w.mOBC, w.mOTC, w.mOC, w.mOR, w.mOSel})
        EXPECT_TRUE(item->Enabled()) << item->name();
    EXPECT_TRUE(w.Toolbar2->Button(1).enabled);
    EXPECT_FALSE(w.mOSel->Checked());
}

TEST_F(ShoplistWindowTest, EditOffersCopyOnlyWithAnItemInTheFirstRow) {
    Shoplist& w = open();
    // Copy is decided each time the Edit menu opens: it is off for an empty grid and on once row 1
    // holds an item.
    runtime().userMenu(*w.mE);
    EXPECT_FALSE(w.mECopy->Enabled());
    addItem(w, "Milk");
    runtime().userMenu(*w.mE);
    EXPECT_TRUE(w.mECopy->Enabled());
}

TEST_F(ShoplistWindowTest, PrintRefusesAnEmptyListWhileTheWorksheetAlwaysOpens) {
    Shoplist& w = open();
    desktop.dialogs.expectMessage("Print");
    runtime().userClick(*w.Command1[Shoplist::PrintButton]);
    // An empty list only gets this message and no preview, while the worksheet opens either way.
    EXPECT_EQ(desktop.dialogs.lastMessage().text, "There are currently No Entries to Print!");
    EXPECT_FALSE(w.preview().isOpen());

    runtime().userMenu(*w.mOW);
    EXPECT_TRUE(w.preview().isOpen());
    EXPECT_EQ(w.StatusBar1->Panel(1).text, "Print worksheet");
    EXPECT_FALSE(w.mO->Enabled()) << "nothing under the worksheet's preview acts either";
    // The preview's Cancel button closes it.
    runtime().userClick(*w.preview().SSCommand80[printing::CancelButton]);

    addItem(w, "Milk");
    runtime().userClick(*w.Command1[Shoplist::PrintButton]);
    EXPECT_TRUE(w.preview().isOpen());
    EXPECT_EQ(w.StatusBar1->Panel(1).text, "Print");
    EXPECT_FALSE(w.mO->Enabled()) << "the Options menu waits while the list's preview is open";
    // The font size is displayed with a leading blank.
    EXPECT_EQ(w.preview().Panel3D80[printing::FontSizeDisplay]->Caption(), " 12");
    runtime().userClick(*w.preview().SSCommand80[printing::CancelButton]);
    // After Cancel, the Options menu and the window caption on the status bar come back.
    EXPECT_TRUE(w.mO->Enabled());
    EXPECT_EQ(w.StatusBar1->Panel(1).text, w.Caption());
}

// Under the preview the side buttons look unavailable, as they are: a
// press reaches nothing, so nothing sounds and nothing acts.
TEST_F(ShoplistWindowTest, UnderThePreviewNoSideButtonActs) {
    Shoplist& w = open();
    runtime().userMenu(*w.mOW);
    // Counts the beeps so far, then presses every side button from 1 to ButtonCount; an unchanged
    // count means that no press sounded.
    const int beeps = desktop.display.beeps();
    for (int button = 1; button <= w.Toolbar2->ButtonCount(); ++button) {
        EXPECT_FALSE(w.Toolbar2->Button(button).enabled) << button;
        w.Toolbar2->userPressed(button);
    }
    EXPECT_EQ(desktop.display.beeps(), beeps);
    EXPECT_TRUE(w.isLoaded());
    EXPECT_TRUE(w.preview().isOpen());
}

// --- leaving

class ExitQuestionsTest : public testing::ShoplistFixture {
protected:
    // Puts one item in the grid so that ListChanged is set and leaving asks a question.
    Shoplist& openWithMilk() {
        Shoplist& w = open();
        addItem(w, "Milk");
        return w;
    }
};

TEST_F(ExitQuestionsTest, AnUnchangedListLeavesAtOnce) {
    Shoplist& w = open();
    runtime().userClick(*w.Command1[Shoplist::ExitButton]);
    EXPECT_FALSE(w.isLoaded());
    // No message of any kind appears.
    EXPECT_TRUE(desktop.dialogs.messages().empty());
}

TEST_F(ExitQuestionsTest, YesSavesAndLeaves) {
    Shoplist& w = openWithMilk();
    desktop.dialogs.expectMessage("Grocery List", Yes);
    runtime().userClick(*w.Command1[Shoplist::ExitButton]);
    EXPECT_FALSE(w.isLoaded());
    // Yes saves under the name taken from the list's date.
    EXPECT_TRUE(exists("08Dec04.Lst"));
    EXPECT_EQ(desktop.dialogs.message(0).text, "Save changes made to Grocery Item Grid before exiting?");
}

TEST_F(ExitQuestionsTest, NoLeavesWithoutSavingAndCancelStays) {
    Shoplist& w = openWithMilk();
    // Cancel keeps the window open and the list still marked as changed.
    desktop.dialogs.expectMessage("Grocery List", Cancel);
    runtime().userClick(*w.Command1[Shoplist::ExitButton]);
    EXPECT_TRUE(w.isLoaded());
    EXPECT_TRUE(w.state().ListChanged);

    desktop.dialogs.expectMessage("Grocery List", No);
    runtime().userClick(*w.Command1[Shoplist::ExitButton]);
    EXPECT_FALSE(w.isLoaded());
    EXPECT_FALSE(exists("08Dec04.Lst"));
}

// Declining to replace the file of the list's date must not throw the list
// away: the window stays with it, so another date can be picked and saved.
TEST_F(ExitQuestionsTest, YesThenNoToReplacingKeepsTheWindowWithItsList) {
    // A file for the list's date already exists, holding Bread and an empty line.
    writeFile("08Dec04.Lst", quotedLines({"  Bread", ""}));
    Shoplist& w = openWithMilk();
    desktop.dialogs.expectMessage("Grocery List", Yes);
    desktop.dialogs.expectMessage("Save .lst File", No);
    runtime().userClick(*w.Command1[Shoplist::ExitButton]);
    ASSERT_TRUE(w.isLoaded());
    // Declining the replacement leaves that file's bytes untouched.
    EXPECT_EQ(bytesOf("08Dec04.Lst"), quotedLines({"  Bread", ""}));
    EXPECT_EQ(items(w), std::vector<std::string>{"  Milk"});
    EXPECT_TRUE(w.state().ListChanged);
    // MessageAnswer is back to 0 after the declined replacement.
    EXPECT_EQ(app().vars.MessageAnswer, 0);
    EXPECT_EQ(desktop.dialogs.lastMessage().text,
              "08Dec04.lst\rThis file already already exists.\rDo you want to replace it?");

    // The close box asks the same and keeps the list the same way.
    desktop.dialogs.expectMessage("Grocery List", Yes);
    desktop.dialogs.expectMessage("Save .lst File", No);
    // userClose returns false because the close was refused.
    EXPECT_FALSE(runtime().userClose(w));
    ASSERT_TRUE(w.isLoaded());

    // With a new date the save goes to 09Dec04.Lst, which does not exist yet, so no replacement
    // question is asked and the window closes.
    type(*w.Text1[Shoplist::DateBox], "12/09/04");
    desktop.dialogs.expectMessage("Grocery List", Yes);
    runtime().userClick(*w.Command1[Shoplist::ExitButton]);
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(bytesOf("08Dec04.Lst"), quotedLines({"  Bread", ""}));
    EXPECT_NE(bytesOf("09Dec04.Lst").find("\"  Milk\""), std::string::npos);
}

TEST_F(ExitQuestionsTest, ChangedGridColoursAreSavedWithThePanelsOnYes) {
    Shoplist& w = open();
    // The colour dialog that mOTC opens answers with this navy, which becomes the grid's text
    // colour.
    desktop.dialogs.expectColor(ui::Rgb(0, 0, 128));
    runtime().userMenu(*w.mOTC);
    EXPECT_EQ(w.Grid1->ForeColor(), ui::Rgb(0, 0, 128));
    desktop.dialogs.expectMessage("Color Changes", Yes);
    runtime().userClick(*w.Command1[Shoplist::ExitButton]);
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(desktop.dialogs.lastMessage().text, "Save changes made to Panel and or Text Color?");
    EXPECT_EQ(shell::settings::ReadText(app().folder(), shell::settings::SharedGridTextColorRecord),
              shell::ColorText(ui::Rgb(0, 0, 128)));
    // The panel colour record is written as well, although only the text colour was changed.
    EXPECT_EQ(shell::settings::ReadText(app().folder(), ShoppingPanelColorRecord), shell::ColorText(8421376));
}

TEST_F(ShoplistWindowTest, AMissingCookbookRecordGivesTheFirstCookbook) {
    Shoplist& w = open();
    // With no record stored, the first cookbook is chosen, and its caption ends after the dash
    // because it has no title.
    EXPECT_EQ(ListCookbook(app()).ListCookbookNumber, 1);
    EXPECT_TRUE(w.mOCB1[0]->Checked());
    EXPECT_EQ(w.mOCB1[0]->Caption(), "Cookbook #1 - ");
    runtime().userClick(*w.Command1[Shoplist::ExitButton]);

    // The stored number may carry a leading blank; " 3" still selects cookbook 3 with its title.
    ASSERT_TRUE(shell::settings::WriteText(app().folder(), ListCookbookRecord, " 3"));
    ASSERT_TRUE(shell::settings::WriteText(app().folder(), ListCookbookTitleRecord(3), "Holidays"));
    Shoplist& again = open();
    EXPECT_EQ(ListCookbook(app()).ListCookbookNumber, 3);
    EXPECT_TRUE(again.mOCB1[2]->Checked());
    EXPECT_FALSE(again.mOCB1[0]->Checked());
    EXPECT_EQ(again.mOCB1[2]->Caption(), "Cookbook #3 - Holidays");
}

}  // namespace
}  // namespace shopping
