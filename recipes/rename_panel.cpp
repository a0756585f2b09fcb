// Renaming the shown recipe: the rename panel over the recipe, and the new
// name put into the type's index by the store.
#include <functional>
#include <string>

#include "platform/basic/text.h"
#include "recipes/recipe_window.h"
#include "recipes/rename_panel.h"
#include "recipes/store/store_messages.h"
#include "shell/hinfo1.h"

namespace recipes {

using platform::MsgButtons;
using platform::MsgIcon;

namespace {

constexpr char RenameTitle[] = "Recipe Name Change";
// Text15 shows the entry's text only this far: the name, not the record
// number, nor the blanks that pad it (a screen reader would read them).
constexpr int ShownNameLength = 40;

}  // namespace

void RenamePanel::wire() {
    w_.mOChange->onClick = [this] { mOChange_Click(); };
    c_.Command23->onClick = [this] { Command23_Click(); };
    c_.Command24->onClick = [this] { Command24_Click(); };
    c_.Text16->onChange = [this] { Text16_Change(); };
    c_.Text16->onGotFocus = [this] { Text16_GotFocus(); };
    c_.Text16->onLostFocus = [this] { Text16_LostFocus(); };
}

void RenamePanel::mOChange_Click() {
    state_.SaveAnswer = 0;
    if (w_.hasUnsavedEdits()) {
        state_.SaveInPlaceOnYes = true;
        w_.AskSaveRecipe();
        state_.SaveInPlaceOnYes = false;
    }
    if (state_.SaveAnswer == platform::answer::Cancel || state_.SaveRefused) {
        state_.SaveAnswer = 0;
        return;
    }
    // Edits declined are dropped: the boxes show the recipe as it is stored,
    // so that nothing on screen differs from what its record holds.
    if (state_.SaveAnswer == platform::answer::No) w_.ShowStoredRecipe();

    w_.DisableCookbookMenus();
    state_.RecipeChanged = state_.AmountsRecalculated = false;
    c_.SSPanel10->setCaption(std::string("\r") + RenameTitle);
    c_.Text15->setText(basic::RTrim(basic::Left(w_.Combo2->Text(), ShownNameLength)));
    c_.Text16->setText("");
    c_.Command23->setEnabled(false);
    withoutPrompts([this] {
        // The panel owns the window until it closes: nothing under it acts,
        // and the title says what is at work.
        state_.renameOpen = true;
        c_.SSPanel10->setVisible(true);
        c_.Text16->SetFocus();
        w_.applyAvailability();
    });
}

void RenamePanel::withoutPrompts(const std::function<void()>& focusMoves) {
    state_.SuppressNextPrompt = true;
    focusMoves();
    // The screen settles the focus once the panel has shown or gone.
    w_.app_.runtime().doEvents();
    state_.SuppressNextPrompt = false;
}

void RenamePanel::Text16_Change() {
    // A double quote would end the name early in a recipe transfer file.
    std::string name = c_.Text16->Text();
    if (std::erase(name, '"') > 0) {
        c_.Text16->setText(name);  // its own Change enables the button
        return;
    }
    c_.Command23->setEnabled(true);
}

void RenamePanel::Text16_GotFocus() { c_.Text16->setBackColor(ui::colors::Yellow); }

void RenamePanel::Text16_LostFocus() { c_.Text16->setBackColor(w_.Text11->BackColor()); }

void RenamePanel::Command23_Click() {
    if (c_.Text16->Text().empty()) {
        w_.app_.dialogs().MessageBox(
            {RenameTitle, "No Change Recipe Name has been entered!", MsgIcon::Information, MsgButtons::OK, 1});
        c_.Text16->SetFocus();
        return;
    }
    shell::BeginWait(w_.app_);
    // The store rebuilds the index from its file, whatever the list shows.
    const auto type = w_.typeNumber();
    StoreOutcome outcome;
    if (!w_.recipeChosen())
        // The list shown no longer holds the recipe the panel was opened for.
        outcome = {StoreResult::NotListed, 0, {}, type ? w_.store().IndexFilePath(*type).filename().string() : ""};
    else if (type)
        outcome = w_.ChangeCookbook(RenameTitle, false, [&] {
            return w_.store().Rename(*type, w_.Combo2->List(state_.CurrentListIndex), c_.Text16->Text());
        });
    else outcome = {StoreResult::IndexFileNotWritten, 0, {}, w_.Combo1->Text()};
    if (!outcome.ok()) {
        // Nothing was written: the panel stays, to try again or cancel.
        shell::EndWait(w_.app_);
        ReportStoreFailure(w_.app_.dialogs(), outcome, RenameTitle);
        c_.Text16->SetFocus();
        return;
    }
    w_.EnableCookbookMenus();
    w_.ResetRecipeEditor();
    w_.List1->Clear();
    shell::EndWait(w_.app_);
    Command24_Click();
    w_.Combo2->Clear();
    w_.Command2_Click();
}

bool RenamePanel::AskBeforeLeaving() {
    if (c_.Text16->Text().empty()) return true;
    const int answer = w_.app_.dialogs().MessageBox(
        {RenameTitle, "Save Changed Recipe Name before exiting?", MsgIcon::Question, MsgButtons::YesNoCancel, 1});
    if (answer == platform::answer::Cancel) return false;
    if (answer != platform::answer::Yes) return true;
    Command23_Click();
    // A name that could not be saved keeps the panel, and the window, open.
    return !state_.renameOpen;
}

void RenamePanel::Command24_Click() {
    w_.EnableCookbookMenus();
    c_.Text15->setText("");
    c_.Text16->setText("");
    withoutPrompts([this] {
        c_.SSPanel10->setVisible(false);
        state_.renameOpen = false;
        // The commands, the copy button included, follow the state as it is now.
        w_.applyAvailability();
        w_.Command3->SetFocus();
    });
}

}  // namespace recipes
