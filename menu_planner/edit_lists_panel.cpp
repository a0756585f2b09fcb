// "Edit  Lists": the three meal lists, one at a time, to add entries to and
// delete them from. Every change writes the list's file at once and shows in
// its pick list.
#include "menu_planner/menu_planner_window.h"
#include "platform/ui/keys.h"

namespace menu_planner {

namespace {

// Marks Text2 while it has the focus or holds an entry picked for deletion.
constexpr ui::OleColor Yellow = ui::Rgb(255, 255, 0);

struct ListNames {
    const char* caption;
    const char* item;
};

// Any value that is neither Lunch nor Dinner, None included, falls to the breakfast names.
ListNames NamesOf(EditList list) {
    switch (list) {
        case EditList::Lunch: return {"Edit Lunch List", "Lunch Item"};
        case EditList::Dinner: return {"Edit Dinner List", "Dinner Item"};
        default: return {"Edit Breakfast List", "Breakfast Item"};
    }
}

std::string Instructions(const std::string& item) {
    return "To Add a New " + item + ":\rType New " + item +
           " and then\rPress the Enter Key.\r\rTo Delete an Existing " + item + ":\rFirst select " + item +
           " from Drop-Down list.\rThen Click Delete Command Button";
}

}  // namespace

void Zcalandar::Command4_Click() {
    StatusBar1->setPanelText(1, "Edit Lists");
    HideItemLists();
    Panel3D3->setVisible(true);
    openEditList(EditList::Breakfast);
    applyAvailability();
    Command8->SetFocus();
}

void Zcalandar::Command10_Click() { openEditList(EditList::Breakfast); }
void Zcalandar::Command8_Click() { openEditList(EditList::Lunch); }
void Zcalandar::Command9_Click() { openEditList(EditList::Dinner); }

// The open list's own button is disabled, so only the other two can be chosen. Text2 is emptied
// and Delete disabled because nothing is picked yet. EditListOpen is set before showMealList,
// which refills Combo4 only when EditListOpen matches the meal. The cast to Meal needs both enums
// to share their values.
void Zcalandar::openEditList(EditList list) {
    Command12->setEnabled(false);
    Text2->setText({});
    Command10->setEnabled(list != EditList::Breakfast);
    Command8->setEnabled(list != EditList::Lunch);
    Command9->setEnabled(list != EditList::Dinner);
    const ListNames names = NamesOf(list);
    Panel3D3->setCaption(names.caption);
    Label4->setCaption(Instructions(names.item));
    state_.EditListOpen = list;
    showMealList(static_cast<Meal>(list));
}

void Zcalandar::Combo4_Click() {
    Text2->setText(Combo4->Text());
    Text2->setBackColor(Yellow);
    Command12->setEnabled(true);
    Command12->SetFocus();
}

// Opening the drop-down drops the earlier pick, so Delete cannot act on text left from before.
void Zcalandar::Combo4_DropDown() {
    if (!Panel3D3->Visible()) return;
    Command12->setEnabled(false);
    Text2->setText({});
}

void Zcalandar::Text2_Change() {
    // Only pasted quotes reach this point; typed ones are swallowed in Text2_KeyPress.
    if (Text2->Text().find('"') != std::string::npos) Text2->setText(WithoutQuotes(Text2->Text()));
}

void Zcalandar::Text2_GotFocus() { Text2->setBackColor(Yellow); }
void Zcalandar::Text2_LostFocus() { Text2->setBackColor(Text3->BackColor()); }

void Zcalandar::Text2_KeyPress(int& keyAscii) {
    // Setting keyAscii to 0 drops the key. Return is handled in Text2_KeyDown, and quotes never
    // enter the list.
    if (keyAscii == ui::keys::Return || keyAscii == '"') keyAscii = 0;
}

void Zcalandar::Text2_KeyDown(int& keyCode, int /*shift*/) {
    // Enter does nothing while the text is empty or no list is open.
    if (keyCode != ui::keys::Return || Text2->Text().empty() || state_.EditListOpen == EditList::None) return;
    const Meal meal = static_cast<Meal>(state_.EditListOpen);
    // An added entry shows and is written at once. Duplicate and Full explain themselves, and
    // TooShort is dropped in silence. Text2 is emptied in every case.
    switch (state_.list(meal).AddTyped(Text2->Text())) {
        case ListAdd::Added:
            showMealList(meal);
            saveMealList(meal);
            break;
        case ListAdd::Duplicate:
            app_.dialogs().MessageBox(
                {"Edit Routine", "Entry already exists!", platform::MsgIcon::Information, platform::MsgButtons::OK, 1});
            break;
        case ListAdd::Full:
            app_.dialogs().MessageBox({"Edit Routine",
                                       "The list holds " + std::to_string(MealListCapacity) +
                                           " entries, as many as it can.\rPlease delete one before adding another.",
                                       platform::MsgIcon::Information, platform::MsgButtons::OK, 1});
            break;
        case ListAdd::TooShort: break;
    }
    Text2->setText({});
    Command12->setEnabled(false);
}

void Zcalandar::Command12_Click() {
    if (Text2->Text().empty() || state_.EditListOpen == EditList::None) return;
    const Meal meal = static_cast<Meal>(state_.EditListOpen);
    // On an empty list the text stays in Text2 and nothing else changes.
    if (state_.list(meal).Count() == 0) return;
    // The last entry goes too: the list is then empty, as is its file.
    const bool deleted = state_.list(meal).Delete(Text2->Text());
    Text2->setText({});
    showMealList(meal);
    // The file is rewritten only when Delete found the entry; the pick list is refreshed either
    // way.
    if (deleted) saveMealList(meal);
    Text2->setBackColor(Text3->BackColor());
    Command12->setEnabled(false);
    Command11->SetFocus();
}

void Zcalandar::Command11_Click() {
    Panel3D3->setVisible(false);
    // Setting None stops showMealList from refilling Combo4 while the panel is closed.
    state_.EditListOpen = EditList::None;
    applyAvailability();
    StatusBar1->setPanelText(1, windowCaption());
    if (Command4->Enabled()) Command4->SetFocus();
}

}  // namespace menu_planner
