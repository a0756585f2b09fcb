// The Recipe Select screen: a recipe's ingredients become list items.
#include "shopping/select/recipe_select_panel.h"

#include <algorithm>

#include "recipes/store/cookbook_reader.h"
#include "recipes/store/recipe_index_entry.h"
#include "recipes/store/recipe_lists.h"
#include "recipes/store/store_messages.h"
#include "shell/application.h"
#include "shell/hinfo1.h"
#include "shopping/select/list_cookbook.h"

namespace shopping {

using platform::MsgButtons;
using platform::MsgIcon;

RecipeSelectPanel::RecipeSelectPanel(shell::Application& app, ui::Form& window, const SelectPanelDesign& design,
                                     SelectHost host)
    : app_(app), window_(window), host_(std::move(host)) {
    // The window built the screen's rows among its own; the same rows bind them here.
    int tab = 0;
    ui::design::BindBuilt(window, *this, RecipeSelectRows(design, tab));
    // The caption is set here rather than in the row, so Label8 carries it from construction on.
    Label8->setCaption("Ingredients => Amount Needed:");
}

// Toggles the screen: one call opens it and the next closes it. Command1_Click always ends here
// and relies on the screen being open so that this call closes it.
void RecipeSelectPanel::mOR_Click() {
    if (!open_) {
        open_ = true;
        // Refilling Combo2 on each opening drops whatever type was chosen before.
        fillTypes();
        SSPanel5->setVisible(true);
        host_.screenShown(SelectScreen::RecipeSelect, true);
        showCookbookStatus();
        Command1[LeaveRecipeSelectButton]->SetFocus();
        return;
    }
    open_ = false;
    host_.screenShown(SelectScreen::RecipeSelect, false);
    SSPanel5->setVisible(false);
    // Closing puts the plain window caption back in the status bar in place of the cookbook
    // status.
    host_.showStatus(window_.Caption());
}

void RecipeSelectPanel::fillTypes() {
    Combo2->Clear();
    for (std::string_view type : recipes::RecipeTypeList) Combo2->AddItem(std::string(type));
}

// Reads the loaded state rather than the record on disk. Example: caption + "     Recipe Select
// from Cookbook #3 - Holidays".
void RecipeSelectPanel::showCookbookStatus() {
    const ListCookbookState& cookbook = ListCookbook(app_);
    host_.showStatus(window_.Caption() + "     Recipe Select from Cookbook #" +
                     std::to_string(cookbook.ListCookbookNumber) + " - " + cookbook.title());
}

// shown_ is cleared along with the boxes, so shown_.size() counts only the boxes filled since.
void RecipeSelectPanel::emptyBoxes() {
    shown_.clear();
    for (ui::CheckBox* box : SSCheck2) {
        box->setVisible(false);
        box->setValue(false);
        box->setCaption("");
    }
}

void RecipeSelectPanel::enableAdding(bool on) {
    Command1[AddIngredientNamesButton]->setEnabled(on);
    Command1[AddWithAmountsButton]->setEnabled(on);
}

// Choosing a type discards the shown recipe: the boxes, the label and the add buttons go. The
// recipe list is then rebuilt from the current cookbook's index for that type.
void RecipeSelectPanel::Combo2_Click() {
    emptyBoxes();
    Label8->setVisible(false);
    enableAdding(false);
    Combo3->Clear();
    const auto type = recipes::RecipeTypeNumber(Combo2->Text());
    // Text that names no known type leaves the recipe list empty.
    if (type) {
        const recipes::CookbookReader cookbook(app_.folder(), ListCookbook(app_).ListCookbookNumber);
        // Entries that name no record are left out: choosing one could show nothing.
        cookbook.VisitIndex(*type, [this](std::string_view text, long) { Combo3->AddItem(std::string(text)); });
        // A type whose list cannot be read is said so, not shown as one without recipes.
        recipes::ReportIndexUnread(app_.dialogs(), "Recipe Select", cookbook, *type);
    }
    Combo3->SetFocus();
}

// Until a type is chosen, entering the recipe list shows the message and sends focus back to
// Combo2.
void RecipeSelectPanel::Combo3_GotFocus() {
    if (Combo2->ListIndex() >= 0) return;
    app_.dialogs().MessageBox({"Recipe Select", "First Select Recipe Type!", MsgIcon::Information, MsgButtons::OK, 1});
    Combo2->SetFocus();
}

void RecipeSelectPanel::Combo3_Click() {
    app_.runtime().doEvents();
    const auto record = recipes::EntryRecordNumber(Combo3->Text());
    // An entry with no record number does nothing and leaves the shown boxes as they were.
    if (!record) return;
    // The record comes from the cookbook chosen now, the same one whose index filled Combo3.
    RecipeBuffer = recipes::CookbookReader(app_.folder(), ListCookbook(app_).ListCookbookNumber).ReadRecord(*record);
    ShowRecipeIngredients();
    Command1[LeaveRecipeSelectButton]->SetFocus();
}

void RecipeSelectPanel::ShowRecipeIngredients() {
    enableAdding(false);
    emptyBoxes();
    // IngredientChoices decides which lines become boxes. Box b shows choice b, so the number of
    // choices must stay within SSCheck2's size.
    shown_ = IngredientChoices(RecipeBuffer);
    for (std::size_t b = 0; b < shown_.size(); ++b) {
        SSCheck2[b]->setCaption(shown_[b].caption());
        SSCheck2[b]->setVisible(true);
    }
    Label8->setVisible(true);
}

void RecipeSelectPanel::SSCheck2_Click(int /*index*/) {
    host_.hideDatePicker();
    // Any ticked box enables both add buttons, and unticking the last one disables them. Hidden
    // boxes were unticked by emptyBoxes, so they never count.
    enableAdding(std::any_of(SSCheck2.begin(), SSCheck2.end(), [](const ui::CheckBox* b) { return b->Value(); }));
}

// Collects the entries of the ticked boxes in box order and hands them to the host in one call. It
// then resets the screen between BeginWait and EndWait.
void RecipeSelectPanel::addTicked(bool withAmounts) {
    shell::BeginWait(app_);
    std::vector<ListEntry> entries;
    for (std::size_t b = 0; b < shown_.size(); ++b) {
        if (!SSCheck2[b]->Value()) continue;
        ListEntry entry = withAmounts ? shown_[b].withAmount() : shown_[b].nameOnly();
        // A line with an amount but no ingredient names nothing to buy.
        if (!entry.item.empty()) entries.push_back(std::move(entry));
    }
    // If no ticked box yields a named item, the host is not called.
    if (!entries.empty()) host_.addEntries(entries);
    ResetRecipeSelect();
    shell::EndWait(app_);
}

void RecipeSelectPanel::AddIngredientNames() { addTicked(false); }

void RecipeSelectPanel::AddIngredientsWithAmounts() { addTicked(true); }

// Hides the panel but leaves open_ and the host's screen state to mOR_Click, which Command1_Click
// calls next.
void RecipeSelectPanel::ResetRecipeSelect() {
    emptyBoxes();
    enableAdding(false);
    Label8->setVisible(false);
    SSPanel5->setVisible(false);
    Combo3->Clear();
}

void RecipeSelectPanel::Command1_Click(int index) {
    host_.hideDatePicker();
    if (index == AddIngredientNamesButton) AddIngredientNames();
    else if (index == AddWithAmountsButton) AddIngredientsWithAmounts();
    else ResetRecipeSelect();
    // The add paths reset through addTicked and the leave path resets directly; either way
    // mOR_Click then closes the screen.
    mOR_Click();
}

// Switching cookbook resets everything, because the type and recipe lists came from the old
// cookbook's files.
void RecipeSelectPanel::mOCB1_Click(int index) {
    ChooseListCookbook(app_, index);
    ReloadRecipeSelect();
}

// Unlike ResetRecipeSelect, this keeps the panel visible. Combo2 is emptied and refilled so that
// no type is chosen, and the status bar names the new cookbook.
void RecipeSelectPanel::ReloadRecipeSelect() {
    emptyBoxes();
    enableAdding(false);
    Label8->setVisible(false);
    Combo2->Clear();
    Combo3->Clear();
    fillTypes();
    Combo2->SetFocus();
    showCookbookStatus();
}

}  // namespace shopping
