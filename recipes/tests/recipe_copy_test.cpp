// The recipe on screen copied to the clipboard from the recipe window,
// through the copy option dialog, with the fixed-metric printer: every
// character of the printer's font is as wide as any other.
#include "recipes/printing/copy_hand_over.h"
#include "recipes/printing/copyfrm1.h"
#include "recipes/store/tests/cookbook_bytes.h"
#include "recipes/tests/recipe_window_fixture.h"

namespace recipes {
namespace {

using printing::Copyfrm1;
using testing::EntryText;
using testing::IndexFileBytes;
using testing::Padded;
using testing::RecordBytes;

// Builds a five-ingredient recipe on disk, shows it, and scripts what the user does in the copy
// dialog.
class RecipeCopyTest : public testing::RecipeWindowFixture {
protected:
    // A recipe of five ingredients shown in view mode.
    Form5& showRecipe() {
        RecordBytes record;
        // The five amounts include decimals that the copied text shows as fractions, and the
        // directions span two lines.
        record.line(1, "2", "cups", "flour")
            .line(2, "1.5", "tsp", "baking powder")
            .line(3, ".5", "cup", "milk")
            .line(4, "1", "", "egg")
            .line(5, ".75", "cup", "grated cheese")
            .directions("Mix well.\r\nBake on a sheet.")
            .put(field::OvenTemperatureAt, field::OvenTemperatureWidth, "400")
            .put(field::CookingTimeAt, field::CookingTimeWidth, "15 minutes")
            .put(field::YieldAt, field::YieldWidth, "2")
            .put(field::YieldUnitAt, field::YieldUnitWidth, "Dozen");
        writeFile("Recipe2.db1", record);
        // The only index is for the first type, so View lands on it and the recipe is the first
        // entry there.
        writeFile("Appenfil.db1", IndexFileBytes({EntryText("Cheese Puffs", 1)}));
        return showFirstRecipe(open());
    }
    // View opens on the first type, so no type needs to be chosen before picking the first recipe.
    Form5& showFirstRecipe(Form5& w) {
        runtime().userClick(*w.Command2);
        w.Combo2->userChose(0);
        return w;
    }
    // What the user does in the copy option dialog: choose a layout, then OK.
    void chooseInDialog(std::int16_t layout) {
        // The handler runs when Copyfrm1 opens modally; it must be set before the command that
        // opens the dialog.
        desktop.windows.onModal("Copyfrm1", [this, layout](ui::Form& form) {
            auto& d = static_cast<Copyfrm1&>(form);
            // The dialog's starting choice gives two columns, so only a one-column copy needs a
            // click on its option.
            if (layout == printing::CopyHandOver::OneColumn) runtime().userClick(*d.SSOption1[Copyfrm1::OneColumn]);
            // The OK button, which closes the dialog and lets the copy run.
            runtime().userClick(*d.SSCommand1);
        });
    }
};

// The five lines, each as the layout sets it; only the left rows are filled.
std::string Lines(const char* afterLeft) {
    // Amounts as the copy writes them: 1.5 becomes "1 1/2", .5 becomes "1/2" and .75 becomes
    // "3/4".
    const char* lines[][3] = {{"2", "cups", "flour"},
                              {"1 1/2", "tsp", "baking powder"},
                              {"1/2", "cup", "milk"},
                              {"1", "", "egg"},
                              {"3/4", "cup", "grated cheese"}};
    std::string text;
    // Each line pads amount, unit and ingredient to 8, 13 and 13 characters, then `afterLeft` and
    // 21 spaces, since only the left rows are filled.
    for (const auto& line : lines)
        text +=
            Padded(line[0], 8) + Padded(line[1], 13) + Padded(line[2], 13) + afterLeft + std::string(21, ' ') + "\r\n";
    return text;
}

TEST_F(RecipeCopyTest, AFiveIngredientRecipeInEitherLayout) {
    const std::string top = "Type: Appetizers and beverages\r\nRecipe: Cheese Puffs\r\nIngredients:\r\n";
    const std::string rest =
        "\r\n"
        "Directions:\r\nMix well.\r\nBake on a sheet.\r\n"
        "Cooking Information:\r\nOven Temperature: 400\xB0\r\nCooking Time: 15 minutes\r\n\r\n"
        "Serving Information:\r\nYields: 2 Dozen\r\n";
    // "baking powder" is the widest of the first ten lines: the column takes its width.
    const std::string twoColumns =
        top + "Amount Type         Ingredient   \tAmount Type         Ingredient\r\n" + Lines("\t") + rest;
    // The one-column header is spaced differently from the two-column header.
    const std::string oneColumn = top + "Amount Type          Ingredient   \r\n" + Lines("\r\n") + rest;

    Form5& w = showRecipe();
    chooseInDialog(printing::CopyHandOver::TwoColumns);
    // The confirmation box, titled "Copy Option", is queued before the copy that shows it.
    desktop.dialogs.expectMessage("Copy Option");
    chooseMenu(w, "mOCo1");
    EXPECT_EQ(desktop.clipboard.text, twoColumns);
    EXPECT_EQ(desktop.dialogs.lastMessage().text, "Recipe has been copied to the clipboard.");
    EXPECT_EQ(desktop.dialogs.lastMessage().icon, platform::MsgIcon::Information);
    // Once the copy finishes, the status bar shows the window caption again.
    EXPECT_EQ(w.StatusBar1->Panel(1).text, w.Caption());

    // The side toolbar's Copy runs the same copy.
    chooseInDialog(printing::CopyHandOver::OneColumn);
    desktop.dialogs.expectMessage("Copy Option");
    // Button 4 of the side toolbar runs the same copy.
    w.Toolbar2->userPressed(4);
    EXPECT_EQ(desktop.clipboard.text, oneColumn);
    EXPECT_FALSE(desktop.display.busy());
}

TEST_F(RecipeCopyTest, WithoutARecipeTheDialogStillComesFirstAndTheClipboardKeepsItsText) {
    Form5& w = open();
    // Filled in beforehand so an overwrite of the clipboard would be seen.
    desktop.clipboard.text = "a letter";
    bool dialogShown = false;
    desktop.windows.onModal("Copyfrm1", [&](ui::Form& form) {
        dialogShown = true;
        // No complaint about a missing recipe is shown before the dialog; it comes only after OK.
        EXPECT_EQ(desktop.dialogs.messageCount("Copy Recipe to Clipboard"), 0);
        // While the dialog is up, the status bar names it.
        EXPECT_EQ(w.StatusBar1->Panel(1).text, "Copy Option");
        runtime().userClick(*static_cast<Copyfrm1&>(form).SSCommand1);
    });
    desktop.dialogs.expectMessage("Copy Recipe to Clipboard");
    // Called directly because the copy item is disabled when no recipe is shown, and a click
    // through the menu would not reach the handler.
    w.mOCo1_Click();
    EXPECT_TRUE(dialogShown);
    EXPECT_EQ(desktop.dialogs.lastMessage().text, "Please, first select Recipe to Copy to Clipboard!");
    // Nothing was copied, so the text put there earlier is still there.
    EXPECT_EQ(desktop.clipboard.text, "a letter");
    EXPECT_FALSE(desktop.display.busy());
}

// Backing out of the dialog, by its close box or Esc, with a recipe shown
// or none: no copy, no message, and the window as before.
TEST_F(RecipeCopyTest, TheDialogClosedWithoutOkCopiesNothingAndSaysNothing) {
    // Backs out twice, once by Esc and once by the close box, checking the same window state after
    // each.
    const auto backOut = [&](Form5& w, const char* shown) {
        // Guards the test's own setup: the label passed in must match whether a recipe is actually
        // chosen.
        ASSERT_EQ(w.Combo2->Text().empty(), std::string(shown) == "no recipe");
        for (const bool byEsc : {false, true}) {
            SCOPED_TRACE(std::string(shown) + (byEsc ? ", Esc" : ", close box"));
            desktop.clipboard.text = "a letter";
            desktop.windows.onModal("Copyfrm1", [&](ui::Form& form) {
                if (byEsc) runtime().userKeyDown(form, ui::keys::Escape, 0);
                else runtime().userClose(form);
                // Either way of backing out unloads the dialog before control returns to the
                // window.
                EXPECT_FALSE(form.isLoaded());
            });
            chooseMenu(w, "mOCo1");
            // Not even the complaint about a missing recipe appears: that comes only after OK.
            EXPECT_EQ(desktop.dialogs.messages().size(), 0u);
            EXPECT_EQ(desktop.clipboard.text, "a letter");
            EXPECT_EQ(w.StatusBar1->Panel(1).text, w.Caption());
            EXPECT_FALSE(desktop.display.busy());
        }
    };
    Form5& w = showRecipe();
    backOut(w, "a recipe");
    // Emptying the recipe list leaves the window with no recipe for the second pass.
    w.Combo2->Clear();
    backOut(w, "no recipe");
}

TEST_F(RecipeCopyTest, ARefusedClipboardIsReportedNotConfirmed) {
    Form5& w = showRecipe();
    // The fake clipboard refuses the write, so the copy fails after OK.
    desktop.clipboard.refuses = true;
    desktop.clipboard.text = "a letter";
    chooseInDialog(printing::CopyHandOver::TwoColumns);
    desktop.dialogs.expectMessage("Copy Option");
    chooseMenu(w, "mOCo1");
    const platform::MessageBoxRequest& shown = desktop.dialogs.lastMessage();
    EXPECT_EQ(shown.icon, platform::MsgIcon::Critical);
    // The failure is reported with a critical icon and a message saying the recipe could not be
    // copied.
    EXPECT_NE(shown.text.find("could not be copied"), std::string::npos);
    // The success message must not appear at any point, not only as the last message.
    for (const auto& message : desktop.dialogs.messages())
        EXPECT_NE(message.text, "Recipe has been copied to the clipboard.");
    EXPECT_EQ(desktop.clipboard.text, "a letter");
    EXPECT_EQ(w.StatusBar1->Panel(1).text, w.Caption());
    // The busy pointer and the status bar are both restored even though the copy failed.
    EXPECT_FALSE(desktop.display.busy());
}

}  // namespace
}  // namespace recipes
