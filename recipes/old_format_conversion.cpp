// A cookbook 1 still in the older format is converted before a recipe
// command reads or writes it, with the conversion notice over the recipe.
#include "platform/basic/file_write.h"
#include "recipes/recipe_window.h"
#include "recipes/store/old_cookbook_format.h"
#include "shell/hinfo1.h"

namespace recipes {

using platform::MsgButtons;
using platform::MsgIcon;

// Records whether the current cookbook is still in the older format; OldFileConverted reads this
// flag before any conversion is tried.
void Form5::DetectOldRecipeFile() {
    state_.OldFormatPending = recipes::DetectOldRecipeFile(app_.folder(), file().CookbookNumber);
}

void Form5::ConvertOldRecipeFile() {
    // Only cookbook 1 is converted: for cookbooks 2-8 the flag is just cleared, so
    // OldFileConverted lets the command go on.
    if (file().CookbookNumber >= 2) {
        state_.OldFormatPending = false;
        return;
    }
    Label11->setCaption("Recipe function has found an older recipe data base Converion to New Database is in Progress");
    SSPanel11->setVisible(true);
    app_.runtime().doEvents();
    ConversionSteps steps;
    // Each count the conversion reports moves the bar, and doEvents lets the window repaint
    // between steps.
    steps.progress = [this](long k) {
        ProgressBar1->setValue(static_cast<int>(k));
        app_.runtime().doEvents();
    };
    steps.finishing = [this] {
        Label11->setCaption("\rConversion Complete");
        app_.runtime().doEvents();
    };
    const ConversionOutcome converted = recipes::ConvertOldRecipeFile(app_.folder(), file().CookbookNumber, steps);
    // On failure the flag stays set, so the next recipe command's OldFileConverted tries again;
    // the notice is hidden first so the message box stands alone.
    if (converted == ConversionResult::Failed) {
        SSPanel11->setVisible(false);
        app_.dialogs().MessageBox(
            {"Recipe File",
             basic::WriteFailedText("The older recipe file \"Recipe2.db1\" could not be converted", converted.error,
                                    "; it was left as it was. Its recipes cannot be shown or saved until it is "
                                    "converted, which the next recipe command tries again."),
             MsgIcon::Exclamation, MsgButtons::OK, 1});
        return;
    }
    shell::PauseTwoSeconds(app_);
    // The flag is cleared only after a successful conversion, and the cookbook files are checked
    // again.
    state_.OldFormatPending = false;
    SSPanel11->setVisible(false);
    CheckCookbookFiles();
}

// Converts at most once per call, and only while pending; returns false after a failed try.
bool Form5::OldFileConverted() {
    if (state_.OldFormatPending) ConvertOldRecipeFile();
    return !state_.OldFormatPending;
}

}  // namespace recipes
