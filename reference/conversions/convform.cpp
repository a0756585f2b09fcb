// The conversion window: its making, loading, activation, keys, leaving and
// registration.
#include "reference/conversions/convform.h"

#include <cmath>
#include <utility>
#include <vector>

#include "platform/ui/keys.h"
#include "printing/print_font.h"
#include "reference/conversions/conversions_help.h"
#include "shell/grid_colors.h"
#include "shell/settings_files.h"
#include "shell/toolbar_picture.h"

namespace conversions {

namespace {
// Rounds a computed position to the nearest whole twip. std::lround rounds halves away from zero,
// so 1057.5 becomes 1058.
int Twips(double value) { return static_cast<int>(std::lround(value)); }
}  // namespace

// design() runs first because every control pointer this constructor uses is null until design()
// has built the controls.
Convform::Convform(shell::Application& app) : shell::ActivityWindow(app, "Convform") {
    setCaption("Pantrivo - Food Measurement Guide");
    design();
    namespace pictures = shell::pictures;
    // The pop-up controls are the background, the main panel, the five group frames and the four
    // labels, plus every option button that exists.
    std::vector<ui::Control*> popUpControls{Image1,   Panel3D3, Frame3D2, Frame3D1, Frame1, Frame3D4,
                                            Frame3D5, Label1,   Label2,   Label3,   Label4};
    // Option3D1 has 52 slots, but only indexes that have a conversion hold a button, so the null
    // slots are skipped.
    for (ui::OptionButton* option : Option3D1)
        if (option) popUpControls.push_back(option);
    // Passes the shared activity setup the window's pieces: the background, the bars, the four
    // side buttons, the grid colour records and the menus. The empty colorPanels list means no
    // panels are recoloured.
    setUpActivity({
        .background = *Image1,
        .backgroundRow = {true, true, false},
        .topBar = *Toolbar1,
        .status = *StatusBar1,
        .sideBar = *Toolbar2,
        .sideButtons = {{"Single Entry", pictures::SingleEntry},
                        {"Multiple Entry", pictures::MultipleEntry},
                        {"Help", pictures::Help},
                        {"Exit", pictures::Exit}},
        // The window has no panel colour of its own: the engine gets no panels to colour.
        .colors = {shell::settings::SharedGridBackgroundRecord, ui::colors::ButtonFace, "", {}},
        .colorPanels = {},
        .options = *mO,
        .popUpControls = std::move(popUpControls),
        .help = *mH,
    });
    wireEvents();
}

Convform::~Convform() = default;

void Convform::wireEvents() {
    Toolbar2->onButtonClick = [this](int button) { Toolbar2_ButtonClick(button); };
    // Panels 2 and 3 are the hidden restore notices that design() adds after an empty panel 1. A
    // click on one of them shows the toolbar or toolbars it names and then hides that notice.
    // Clicks on any other panel do nothing.
    StatusBar1->onPanelClick = [this](int panel) {
        if (panel == 2) Toolbar1->setVisible(true);
        if (panel == 3) {
            Toolbar2->setVisible(true);
            Toolbar3->setVisible(true);
        }
        if (panel == 2 || panel == 3) StatusBar1->setPanelVisible(panel, false);
    };
    // Proportional resizing puts the controls back at their scaled design places.
    onResize = [this] {
        // A resize while the window is hidden places nothing. Activation shows the panel later.
        if (Visible()) placeControls();
    };
}

// --- loading

void Convform::Form_Load() {
    topToolbar().disableOwnAndIdle(shell::TopButton::FoodMeasurementGuide);
    // The main panel takes the Temperature frame's back colour, so the panel and its frames match.
    Panel3D3->setBackColor(Frame1->BackColor());
    ResetConversion();
    Text1->setText("");
    // Two columns hold the amount and its converted amount, and two rows hold the heading and one
    // row. Headings and cells are centred.
    Grid1->setCols(2);
    Grid1->setRows(2);
    for (int col = 0; col < 2; ++col) {
        Grid1->setColAlignment(col, ui::CellAlignment::Center);
        Grid1->setHeaderAlignment(col, ui::CellAlignment::Center);
    }
    // The result panel and both amount boxes copy the colour of the hidden Text3, which design()
    // sets to the window background colour.
    for (ui::Control* box : std::initializer_list<ui::Control*>{Panel3D1, Text1, Text2})
        box->setBackColor(Text3->BackColor());
    // The grid looks as the shopping list's colour options left the grids every window shares.
    shell::ApplyGridBackground(app_, shell::settings::SharedGridBackgroundRecord, {Grid1});
    shell::ApplyGridTextColor(app_, shell::settings::SharedGridTextColorRecord, {Grid1});
    // The print font settings are application state shared with other windows. Each load clears
    // underline and strikethrough.
    printing::PrintFontSettings& font = app_.state<printing::PrintFontSettings>();
    font.PrintFontUnderline = font.PrintFontStrikethru = false;
}

// --- activation

void Convform::placeMainPanel() {
    const double startHeight = app_.vars.StartHeight;
    const double startWidth = app_.vars.StartWidth;
    if (Toolbar1->Visible()) {
        // free is half the height left after the panel and half the status bar. For example, a
        // start height of 9000, a panel of 7300 and a status bar of 400 give (9000 - 7300 - 200) /
        // 2 = 750. A toolbar at 0 that is 420 high then puts the top at 420 + 165 - 30 = 555.
        const double free = (startHeight - Panel3D3->Height() - StatusBar1->Height() / 2.0) / 2;
        Panel3D3->setTop(Twips(Toolbar1->Top() + Toolbar1->Height() + (free - Toolbar1->Height()) / 2 - 30));
    } else {
        // With no top toolbar the panel is centred and raised 360. Using the same numbers, the top
        // is 4500 - 3650 - 360 = 490.
        Panel3D3->setTop(Twips(startHeight / 2 - Panel3D3->Height() / 2.0 - 360));
    }
    Panel3D3->setLeft(Twips(startWidth / 2 - Panel3D3->Width() / 2.0 - 30));
}

void Convform::placeControls() {
    placeMainPanel();
    sizeBackground();
    // The columns share the room a vertical scroll bar leaves, so a long table never scrolls sideways.
    const double room = Grid1->RoomBesideScrollBar();
    // The two widths add up to the whole room. For example, a room of 5500 gives 2706 and 2794.
    Grid1->setColWidth(0, Twips(room * 0.492));
    Grid1->setColWidth(1, Twips(room * 0.508));
}

void Convform::Form_Activate() {
    topToolbar().Restore();
    // The main panel is designed hidden, so it first appears here.
    Panel3D3->setVisible(true);
    // A conversion chosen before the reset no longer shows as chosen.
    if (ui::OptionButton* chosen = state_.SelectedConversion == NoConversion
                                       ? nullptr
                                       : Option3D1[static_cast<std::size_t>(state_.SelectedConversion)])
        chosen->setValue(false);
    ResetConversion();
    DescribeChoice("");
    // Hundredths, and the menu's check mark with it.
    state_.RoundingMode = static_cast<int>(RoundingMode::Hundredths);
    UncheckRoundingMenus();
    mORHun->setChecked(true);
    Text1->setText("");
    if (Command2->Visible()) Command2->SetFocus();
}

// --- keys and leaving

int Convform::helpTopic() const { return help::MeasurementGuide; }

void Convform::Form_KeyDown(int& keyCode, int /*shift*/) {
    if (keyCode != ui::keys::Escape) return;
    // Setting keyCode to 0 consumes Escape. While the results table is shown, Escape closes only
    // the table; otherwise it leaves the window.
    keyCode = 0;
    if (resultsShown()) Panel3D2->setVisible(false);
    else ExitWindow();
}

void Convform::Form_Unload() { ResetConversion(); }

void Convform::Command2_Click() { ExitWindow(); }
void Convform::mOex_Click() { ExitWindow(); }
// ExitButtonLeft is true once the focus has moved off the Exit button, and false while the button
// has the focus.
void Convform::Command2_GotFocus() { state_.ExitButtonLeft = false; }
void Convform::Command2_LostFocus() { state_.ExitButtonLeft = true; }
void Convform::Command1_Click() { Panel3D2->setVisible(false); }

void Convform::Toolbar2_ButtonClick(int button) {
    // The button numbers start at 1, as the SideButton values do. Any other number is ignored.
    switch (button) {
        case SingleEntryButton: mOS_Click(); break;
        case MultipleEntryButton: mODo_Click(); break;
        case HelpButton: ShowHelp(); break;
        case ExitButton: ExitWindow(); break;
        default: break;
    }
}

void RegisterConversions(shell::Application& app) {
    app.claimHelpTopics(help::Topics);
    // Registers this window under its activity and hands over the exit handler that mOex_Click
    // provides.
    app.registerActivityWindow(shell::Activity::MeasurementGuide, &Convform::mOex_Click);
}

}  // namespace conversions
