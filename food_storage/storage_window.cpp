// The food storage window: its making, loading, activation, keys, saving,
// leaving and registration.
#include "food_storage/storage_window.h"

#include <algorithm>
#include <cmath>

#include "food_storage/storage_categories.h"
#include "food_storage/storage_help.h"
#include "food_storage/storage_settings.h"
#include "platform/ui/keys.h"
#include "shell/grid_colors.h"
#include "shell/hinfo1.h"
#include "shell/main_panel.h"
#include "shell/toolbar_picture.h"

namespace food_storage {

namespace {

// The main panel's colour when its record names none: light grey.
constexpr ui::OleColor LightGrey = 12632256;
// Rounds a scaled size to the nearest whole twip, halves away from zero: a grid 10440 wide times
// 0.21 gives 2192.4, so 2192.
int Twips(double value) { return static_cast<int>(std::lround(value)); }

// The kind's own words in the caption.
const char* KindTitle(StorageKind kind) {
    // Each of the three kinds has its own title; a value outside the enum falls through to the
    // empty string.
    switch (kind) {
        case StorageKind::Basic: return "Basic Food Storage";
        case StorageKind::Emergency: return "Emergency Storage";
        case StorageKind::Additional: return "Additional Storage [Could substitute for some sugar, fat, or lentils]";
    }
    return "";
}

}  // namespace

// The control pointers start null, so design() must run before setUpActivity and the event wiring
// dereference them.
Form24::Form24(shell::Application& app) : shell::ActivityWindow(app, "Form24") {
    setCaption("Pantrivo - Basic Food Storage");
    design();
    namespace pictures = shell::pictures;
    // The colours entry pairs the panel colour record with light grey as its fallback and with the
    // question asked on leaving; the four colour panels are recoloured together, charts included.
    setUpActivity({
        .background = *Image1,
        .backgroundRow = {true, true, false},
        .topBar = *Toolbar1,
        .status = *StatusBar1,
        .sideBar = *Toolbar2,
        .sideButtons = {{"Grid Background Selector", pictures::GridBackground},
                        {"Grid Text Color", pictures::TextColor},
                        {"Panel Color", pictures::PanelColor},
                        {"Clear Last Action Columns", pictures::Delete},
                        {"Copy", pictures::Copy},
                        {"Print", pictures::Print},
                        {"Help", pictures::Help},
                        {"Exit", pictures::Exit}},
        .colors = {StoragePanelColorRecord, LightGrey, "Save changes made to Panel and or Text Color?", {}},
        .colorPanels = {Panel3D1, Panel3D2, &chart1_->panel(), &chart2_->panel()},
        .options = *mO,
        .popUpControls = {Image1, Panel3D1, Panel3D4, Panel3D5, Panel3D6, Label1, Label2},
        .help = *mH,
    });
    wireEvents();
    wireGridBackgroundSelector();
    wirePreview();
}

Form24::~Form24() = default;

void Form24::wireEvents() {
    // Proportional resizing puts the controls back at their scaled design places.
    onResize = [this] {
        // A hidden window skips placement; Form_Activate places the preview buttons itself when it
        // is shown again.
        if (!Visible()) return;
        placeControls();
        placePreviewButtons();
    };
    mH->onClick = [this] { mH_Click(); };
    Grid1->onSelectCell = [this](int row, int col) { Grid1_SelectCell(row, col); };
    Grid1->onScrollTip = [this](int row) { return Grid1_RowCaption(row); };
    MonthView1->onDateClick = [this](const basic::CalendarDate& date) { MonthView1_DateClick(date); };
    // Focus in the date picker turns the grid's highlight on.
    MonthView1->onGotFocus = [this] { Grid1->setHighlight(true); };
    Toolbar2->onButtonClick = [this](int button) { Toolbar2_ButtonClick(button); };
    // Panels 2 and 3 are the restore notices: 2 brings back the top toolbar, 3 both side toolbars,
    // and then the clicked notice hides itself; other panels do nothing.
    StatusBar1->onPanelClick = [this](int panel) {
        if (panel == 2) Toolbar1->setVisible(true);
        if (panel == 3) {
            Toolbar2->setVisible(true);
            Toolbar3->setVisible(true);
        }
        if (panel == 2 || panel == 3) StatusBar1->setPanelVisible(panel, false);
    };
}

// The additional kind drops the "Pantrivo - " prefix only without a family name; with one, every
// kind reads family name, then " Pantrivo - ", then its title. An empty family name and the basic
// kind give "Pantrivo - Basic Food Storage".
std::string Form24::windowCaption() const {
    const std::string own =
        kind() == StorageKind::Additional ? KindTitle(kind()) : std::string("Pantrivo - ") + KindTitle(kind());
    const std::string& family = app_.vars.FamilyName;
    return family.empty() ? own : family + " Pantrivo - " + KindTitle(kind());
}

// --- loading

void Form24::Form_Load() {
    // Each load starts from a fresh state; the guard is held for the whole load and lowered only
    // as its last step.
    state_ = StorageWindowState();
    state_.EntryGuard = true;
    // Only the start window's choices set the kind; anything else is the emergency kind it offers.
    const int code = app_.vars.StorageKind;
    // Codes 0 to 2 are cast straight to the kind; any other code, such as -1 or 3, gives the
    // emergency kind.
    state_.document.kind = code >= 0 && code <= 2 ? static_cast<StorageKind>(code) : StorageKind::Emergency;
    // The additional kind disables a top button given by its index, and every other kind disables
    // the emergency storage button.
    topToolbar().disableOwnAndIdle(kind() == StorageKind::Additional ? static_cast<shell::TopButton>(5)
                                                                     : shell::TopButton::EmergencyStorage);

    selector_->ApplyBackground();
    shell::ApplyGridTextColor(app_, StorageGridTextColorRecord, {Grid1, Grid2});
    ResetStorageState();
    // The entry boxes copy the hidden Text3's colour, the inner panels the hidden Label4's, and
    // the rollup and both charts the main panel's.
    for (ui::TextBox* box : {Text1, Text2}) box->setBackColor(Text3->BackColor());
    for (ui::Control* panel : std::initializer_list<ui::Control*>{Panel3D4, Panel3D5, Panel3D6})
        panel->setBackColor(Label4->BackColor());
    Panel3D2->setBackColor(Panel3D1->BackColor());
    chart1_->setBackColor(Panel3D1->BackColor());
    chart2_->setBackColor(Panel3D1->BackColor());
    // The rollup, the category chart and the date picker start hidden.
    Panel3D2->setVisible(false);
    chart1_->panel().setVisible(false);
    MonthView1->setVisible(false);

    WriteHeadings();
    setKindCaptions();
    // Category 0 is the "&All" button, the first of Command3D1.
    SetCategoryRange(0);
    LoadStorageFile();
    ShowCategoryButtons();
    setAllViewControls(true);
    setCaption(windowCaption());
    // The date picker starts on today.
    MonthView1->setValue(MonthView1->Today());
    loadPrintSettings();
    applyAvailability();
    state_.EntryGuard = false;
}

void Form24::setKindCaptions() {
    const auto captions = CategoryCaptions(kind());
    for (std::size_t i = 0; i < captions.size(); ++i) {
        // A null caption hides that category button; only the kinds' named categories show.
        Command3D1[i]->setVisible(captions[i] != nullptr);
        if (captions[i]) Command3D1[i]->setCaption(captions[i]);
    }
    mR->setVisible(kind() == StorageKind::Basic);
}

// --- activation

void Form24::placeControls() {
    shell::PlaceMainPanel(app_, *Panel3D1, *Toolbar1, *StatusBar1);
    sizeBackground();
    static constexpr double widths[StorageColumns] = {0.21, 0.09, 0.11, 0.11, 0.11, 0.12, 0.11, 0.11};
    // The eight fractions add up to 0.97, so about 3% of the grid's width is left over; the header
    // takes 17% of the height, which is 765 of a 4500 grid.
    for (int c = 0; c < StorageColumns; ++c) Grid1->setColWidth(c, Twips(Grid1->Width() * widths[c]));
    Grid1->setHeaderHeight(Twips(Grid1->Height() * 0.17));
}

void Form24::placePreviewButtons() {
    // The preview buttons sit at 115 on the smaller screen and at 30 in full screen.
    const int top = app_.vars.smallerScreen() ? 115 : 30;
    preview_->SSCommand1->setTop(top);
    preview_->SSCommand2->setTop(top);
}

void Form24::Form_Activate() {
    placePreviewButtons();
    preview_->RememberPreviewPlacement();
    topToolbar().Restore();
    Panel3D1->setVisible(true);
    focusExit();
}

void Form24::focusExit() {
    // Skipped while Exit is hidden or disabled.
    if (Command2->Visible() && Command2->Enabled()) Command2->SetFocus();
}

// --- keys

int Form24::helpTopic() const { return preview_->isOpen() ? shell::topics::PrintPreview : help::FoodStorage; }

void Form24::mH_Click() {
    HideDatePicker();
    ShowHelp();
}

// Esc closes the first thing open, in this order, and the window last.
void Form24::Form_KeyDown(int& keyCode, int /*shift*/) {
    // Only Esc is handled, and zeroing the key code consumes it.
    if (keyCode != ui::keys::Escape) return;
    keyCode = 0;
    if (preview_->isOpen()) {
        // An enlarged preview is shrunk first, so a second Esc is needed to cancel it.
        if (preview_->enlarged()) preview_->SSCommand1_Click();
        else preview_->Cancel();
    } else if (state_.RollupShown) {
        Command3_Click();
    } else if (selector_->isOpen()) {
        selector_->Command16_Click(shell::GridBackgroundSelector::CancelChoice);
    } else {
        mOex_Click();
    }
}

// --- leaving

void Form24::Command2_Click() {
    ExitWindow();
    // The marker is set only once the window has really unloaded; afterPopUp, which clears it, is
    // not run in that case.
    if (!isLoaded()) state_.ClosedByExit = 9;
}

void Form24::mOex_Click() { Command2_Click(); }

bool Form24::AskBeforeLeaving() {
    HideDatePicker();
    auto& vars = app_.vars;
    // The answer is reset so that a window with no changes leaves a 0 behind rather than an older
    // answer.
    vars.MessageAnswer = 0;
    if (state_.document.changed) {
        vars.MessageAnswer =
            app_.dialogs().MessageBox({"Food Storage", "Save changes made to Food Storage data before exiting?",
                                       platform::MsgIcon::Question, platform::MsgButtons::YesNoCancel, 1});
        // Cancel keeps the window open, Yes saves behind a wait cursor, and No leaves without
        // saving.
        if (vars.MessageAnswer == platform::answer::Cancel) return false;
        if (vars.MessageAnswer == platform::answer::Yes) {
            shell::BeginWait(app_);
            const bool saved = SaveStorageFile();
            shell::EndWait(app_);
            // A table that could not be written stays on screen rather than being lost.
            if (!saved) return false;
        }
    }
    // Either colour flag triggers the colour question, and both flags are cleared afterwards so it
    // is not asked twice.
    if (state_.ColorsChanged || colors().ColorsChanged) {
        colors().AskSaveColors();
        state_.ColorsChanged = colors().ColorsChanged = false;
    }
    return true;
}

void Form24::Form_Unload() {
    // Any open selector or preview is closed before the state is dropped.
    if (selector_->isOpen()) selector_->CloseBackgroundSelector();
    if (preview_->isOpen()) preview_->Cancel();
    ResetStorageState();
    state_ = StorageWindowState();
    // The next load reads code 0 unless the start window sets another.
    app_.vars.StorageKind = 0;
}

// --- the Options popup

void Form24::beforePopUp() { mOCop->setVisible(mOCopy->Enabled()); }

// Not run when Exit from the popup closed the window.
void Form24::afterPopUp() {
    // The popup's Copy entry is hidden again, since beforePopUp shows it only while Edit > Copy is
    // enabled.
    mOCop->setVisible(false);
    state_.ClosedByExit = 0;
}

// --- registration

void RegisterFoodStorage(shell::Application& app) {
    // The settings records and help topics are claimed, and the window is registered with
    // mOex_Click as its way out.
    app.claimSettingsRecords(StorageSettingsRecords);
    app.claimHelpTopics(help::Topics);
    app.registerActivityWindow(shell::Activity::FoodStorage, &Form24::mOex_Click);
}

}  // namespace food_storage
