/*
 * Turns a PreviewPanelDesign into the ordered rows that build the print preview panel: the outer
 * panel, its frames, the range and guide line options, the orientation, font name and font size
 * displays, the sample and the command buttons, and separately the preview with its two small
 * buttons. Each row names the PrintPreviewPanel member it fills and its click handler; the two Add
 * functions reduce these to plain ControlRows for building a form. Every row with a tab stop takes
 * tab and advances it, so the order of calls fixes the tab order.
 */
#include "printing/preview_panel_design.h"

#include "printing/print_preview_panel.h"

namespace printing {

using ui::ControlKind;
using namespace ui::design;
using style::BoxFont;
using style::LabelFont;
using style::Navy;
using style::OptionFont;
using P = PrintPreviewPanel;

namespace {

// The font name and size displays stand close to the panel's left edge: their
// labels take the room from that edge, in a slightly smaller font.
const ui::Font DisplayLabelFont{"Arial", 7.5, true};
// Twips from the panel's left edge; each display label runs from here to 30 twips short of its
// box.
constexpr int DisplayLabelLeft = 60;
// One text line's height in twips, shared by the options and the labels.
constexpr int LabelHeight = 240;

}  // namespace

std::vector<PreviewPanelRow> PreviewPanelRows(const PreviewPanelDesign& d, int& tab) {
    std::vector<PreviewPanelRow> rows;
    auto add = [&](PreviewPanelRow row) { rows.push_back(std::move(row)); };
    // The panel comes first so every later row can name SSPanel80 as its parent; it starts hidden
    // until Show makes it visible.
    add({UI_MEMBER(P, SSPanel80),
         {.parent = d.parent,
          .rect = d.panel,
          .flags = Hidden | (d.ownsWindow ? OwnsWindow : None),
          .accessibleName = "Print preview panel"}});
    // All three frames share the name SSFrame80; index picks the slot in the panel's SSFrame80
    // array, and inner rows find their frame by parentIndex.
    auto frame = [&](int index, Rect rect, const char* caption) {
        add({UI_MEMBER(P, SSFrame80),
             {.index = index,
              .parent = "SSPanel80",
              .rect = rect,
              .caption = caption,
              .font = LabelFont,
              .foreColor = Navy}});
    };
    frame(PrintRangeFrame, d.rangeFrame, "Print Range");
    // The range notice is inset 120 twips on each side: a frame 3240 wide gives an option 3000
    // wide.
    add({UI_MEMBER(P, SSOption81),
         {.parent = "SSFrame80",
          .parentIndex = PrintRangeFrame,
          .rect = {120, 240, d.rangeFrame.width - 240, LabelHeight},
          .caption = d.rangeCaption,
          .font = OptionFont,
          .tabIndex = tab++}});
    frame(PrintOptionsFrame, d.optionsFrame, "Print Options");
    frame(DisplayOptionsFrame, d.displayFrame, "Display Options");
    // Index 0 hides guide lines and index 1 shows them; SSOption82_Click receives that index.
    static constexpr const char* guideCaptions[] = {"Do Not Display Guide Lines", "Display Guide Lines"};
    // The two options stand 250 twips apart, at tops 230 and 480 within their frame.
    for (int i = 0; i < 2; ++i)
        add({UI_MEMBER(P, SSOption82),
             {.index = i,
              .parent = "SSFrame80",
              .parentIndex = DisplayOptionsFrame,
              .rect = {120, 230 + i * 250, d.displayFrame.width - 240, LabelHeight},
              .caption = guideCaptions[i],
              .font = OptionFont,
              .tabIndex = tab++},
             {.click = &P::SSOption82_Click}});
    // The orientation display sits below the guide line options, clear of the frame's bottom edge.
    const int orientationTop = d.displayFrame.height - 360;
    // A bare ControlRow: no panel member is named for this label, so nothing binds to it.
    add(ControlRow{.kind = ControlKind::Label,
                   .name = "Label80",
                   .index = OrientationDisplay,
                   .parent = "SSFrame80",
                   .parentIndex = DisplayOptionsFrame,
                   .rect = {150, orientationTop + 40, 1100, LabelHeight},
                   .caption = "Orientation:",
                   .font = LabelFont,
                   .foreColor = Navy,
                   .flags = Transparent});
    // The box starts as " Portrait"; showOrientation rewrites it from the document.
    add({UI_MEMBER(P, Panel3D80),
         {.index = OrientationDisplay,
          .parent = "SSFrame80",
          .parentIndex = DisplayOptionsFrame,
          .rect = {1300, orientationTop, 1790, 322},
          .caption = " Portrait",
          .font = BoxFont}});
    // Label and box share one index, and the label is sized from the box: a box at left 1090 and
    // top 3222 gives a label at 60, top 3262, 1000 wide.
    auto display = [&](int index, Rect rect, const char* caption, unsigned flags) {
        add(ControlRow{.kind = ControlKind::Label,
                       .name = "Label80",
                       .index = index,
                       .parent = "SSPanel80",
                       .rect = {DisplayLabelLeft, rect.top + 40, rect.left - DisplayLabelLeft - 30, LabelHeight},
                       .caption = caption,
                       .font = DisplayLabelFont,
                       .foreColor = Navy,
                       .flags = Transparent});
        add({UI_MEMBER(P, Panel3D80),
             {.index = index, .parent = "SSPanel80", .rect = rect, .font = BoxFont, .flags = flags}});
    };
    // The name display has no flags, so a long font name is shown as given.
    display(FontNameDisplay, d.fontNameDisplay, "Printer Font:", None);
    // A size from the font dialog may have decimals (" 11.25").
    display(FontSizeDisplay, d.fontSizeDisplay, "Font Size:", WholeValue);
    add({UI_MEMBER(P, Frame3),
         {.parent = "SSPanel80", .rect = d.sampleFrame, .caption = "Sample", .font = LabelFont, .foreColor = Navy}});
    // The sample is inset 150 on each side and starts 270 down, leaving 110 below: a frame 946
    // high gives a box 566 high.
    add({UI_MEMBER(P, Panel3d82),
         {.parent = "Frame3",
          .rect = {150, 270, d.sampleFrame.width - 300, d.sampleFrame.height - 380},
          .caption = "AaBbYyZz",
          .font = BoxFont,
          .accessibleName = "Sample"}});
    // Buttons keep their array index even past a skipped one, so SSCommand80_Click and the
    // PreviewButton values see the same numbers.
    for (int i = 0; i < static_cast<int>(d.buttons.size()); ++i) {
        const char* caption = d.buttonCaptions[static_cast<std::size_t>(i)];
        // A null caption makes no row and takes no tab stop, as ListPreviewDesign does for index
        // 5.
        if (!caption) continue;
        add({UI_MEMBER(P, SSCommand80),
             {.index = i,
              .parent = "SSPanel80",
              .rect = d.buttons[static_cast<std::size_t>(i)],
              .caption = caption,
              .font = style::ButtonFont,
              .tabIndex = tab++},
             {.click = &P::SSCommand80_Click}});
    }
    return rows;
}

// Kept apart from PreviewPanelRows so a window can add its own rows in between; these three come
// last to stack over what the preview covers.
std::vector<PreviewPanelRow> PreviewPanelTopRows(const PreviewPanelDesign& d, int& tab) {
    std::vector<PreviewPanelRow> rows;
    rows.push_back({UI_MEMBER(P, VSPrinter1),
                    {.parent = "SSPanel80", .rect = d.preview, .tabIndex = tab++, .accessibleName = "Print preview"}});
    rows.push_back({UI_MEMBER(P, SSCommand2),
                    {.parent = "SSPanel80",
                     .rect = d.autoSizeButton,
                     .caption = "Auto Size",
                     .font = style::SmallButtonFont,
                     .tabIndex = tab++},
                    {.click = &P::SSCommand2_Click}});
    rows.push_back({UI_MEMBER(P, SSCommand1),
                    {.parent = "SSPanel80",
                     .rect = d.enlargeButton,
                     .caption = "Enlarge",
                     .font = style::SmallButtonFont,
                     .tabIndex = tab++},
                    {.click = &P::SSCommand1_Click}});
    return rows;
}

// No name or handler is set here; the window adds its own.
ControlRow PrintOptionCheck(Rect rect, const char* caption, int& tab) {
    return {.kind = ControlKind::CheckBox,
            .parent = "SSFrame80",
            .parentIndex = PrintOptionsFrame,
            .rect = rect,
            .caption = caption,
            .font = OptionFont,
            .tabIndex = tab++,
            .flags = Checked};
}

void AddPreviewPanelRows(std::vector<ControlRow>& rows, const PreviewPanelDesign& d, int& tab) {
    // The member and handlers are dropped, leaving only what a form needs to build each control.
    for (const PreviewPanelRow& row : PreviewPanelRows(d, tab)) rows.push_back(row.row());
}

void AddPreviewPanelTopRows(std::vector<ControlRow>& rows, const PreviewPanelDesign& d, int& tab) {
    for (const PreviewPanelRow& row : PreviewPanelTopRows(d, tab)) rows.push_back(row.row());
}

}  // namespace printing
