/*
 * Lets the user pick a grid's background: a picture from a panel of thumbnails, a colour from the
 * colour dialog, or the default colour. ShowOrClose toggles the panel, loading the thumbnails when
 * it opens and framing the current picture with Shape2. A thumbnail click previews its picture on
 * the grid and enables the use button. Command16_Click closes the panel and applies or undoes the
 * choice. Both the choice and its value live in the setup's GridBackgroundState, which
 * SaveBackground writes to the settings record. RedrawUnderPicture loads a grid's picture again
 * while keeping the text and data of its rows.
 */
#include "shell/grid_background_selector.h"

#include <optional>
#include <string>
#include <utility>

#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "shell/application.h"
#include "shell/color_options.h"
#include "shell/grid_colors.h"
#include "shell/hinfo1.h"
#include "shell/kept_setting.h"

namespace shell {

namespace {

// Values count from one and thumbnails from zero: index 0 names "WP1", and index 3 names "WP4".
std::string PictureName(int index) { return "WP" + std::to_string(index + 1); }

// The thumbnail a value names, when it is one of the sixteen.
std::optional<int> ThumbnailOf(const std::string& value) {
    if (!IsPictureValue(value)) return std::nullopt;
    const double number = basic::Val(basic::Mid(value, 3));
    // A number below 1, above PictureCount or with a fraction (such as 2.5) names no thumbnail, so
    // no frame is drawn.
    if (number < 1 || number > GridBackgroundSelector::PictureCount || number != static_cast<int>(number))
        return std::nullopt;
    return static_cast<int>(number) - 1;
}

}  // namespace

GridBackgroundSelector::GridBackgroundSelector(Application& app, ui::Form& window, GridBackgroundSetup setup)
    : app_(app), window_(window), setup_(std::move(setup)) {
    ui::design::Build(window, *this, GridBackgroundSelectorRows(setup_.mainPanel, setup_.design));
    for (ui::Image* thumbnail : Image3) {
        thumbnail->setChoosable(true);
        thumbnail->setBorder(ui::PictureBorder::Sunken);
    }
    Shape2->setBorder(ui::PictureBorder::Flat);
}

void GridBackgroundSelector::ApplyBackground() {
    // The grid shows the stored background first; the value noted below is what SaveBackground
    // writes for a picture choice.
    ApplyGridBackground(app_, setup_.record, {&setup_.grid});
    const std::string stored = basic::RTrim(settings::ReadText(app_.folder(), setup_.record).value_or(""));
    // Only a picture value or a number that parses as a colour is kept. "Default", empty text or
    // anything else becomes the window background colour's text.
    const bool kept = IsPictureValue(stored) || (stored != "Default" && ColorFromText(stored));
    setup_.state.GridBackgroundValue = kept ? stored : ColorText(ui::colors::WindowBackground);
}

void GridBackgroundSelector::SaveBackground() {
    GridBackgroundState& state = setup_.state;
    // Unchanged writes nothing. Color reads the grid's present colour, and Picture keeps the value
    // set when the use button was pressed.
    switch (state.GridBackgroundKind) {
        case GridBackgroundChoice::Unchanged: return;
        case GridBackgroundChoice::Color: state.GridBackgroundValue = ColorText(setup_.grid.BackColor()); break;
        case GridBackgroundChoice::Default: state.GridBackgroundValue = "Default"; break;
        case GridBackgroundChoice::Picture: break;
    }
    // A background that cannot be kept is said, not worth stopping the window's close for.
    KeepSetting(app_, setup_.record, state.GridBackgroundValue);
}

void GridBackgroundSelector::ShowOrClose() {
    BeginWait(app_);
    // A second call closes the panel, and the busy pointer ends before returning.
    if (open_) {
        CloseBackgroundSelector();
        EndWait(app_);
        return;
    }
    for (int k = 0; k < PictureCount; ++k) {
        ui::Image& thumbnail = *Image3[static_cast<std::size_t>(k)];
        // A picture that is missing leaves its thumbnail empty.
        static_cast<void>(thumbnail.LoadPicture(PictureOfValue(app_, PictureName(k))));
        thumbnail.setBorder(ui::PictureBorder::Sunken);
    }
    app_.runtime().doEvents();
    Shape2->setVisible(false);
    if (setup_.beforeShowing) setup_.beforeShowing();
    setup_.status.setPanelText(1, "Grid Background Selector");
    // A colour or "Default" value gives no current thumbnail, so Shape2 stays hidden.
    const std::optional<int> current = ThumbnailOf(setup_.state.GridBackgroundValue);
    if (current) {
        Image3[static_cast<std::size_t>(*current)]->setBorder(ui::PictureBorder::Flat);
        frame(*current);
        Shape2->setVisible(true);
    }
    app_.runtime().doEvents();
    // Centres the panel across the main panel: with a main panel 9000 wide and a panel 3000 wide,
    // Left becomes 3000.
    SSPanel6->setLeft(setup_.mainPanel.Width() / 2 - SSPanel6->Width() / 2);
    SSPanel6->setVisible(true);
    open_ = true;
    // The keyboard starts on the picture shown now, or the first.
    Image3[static_cast<std::size_t>(current.value_or(0))]->SetFocus();
    EndWait(app_);
}

void GridBackgroundSelector::CloseBackgroundSelector() {
    SSPanel6->setVisible(false);
    // The pictures are freed on close and loaded again at the next opening.
    for (ui::Image* thumbnail : Image3) thumbnail->clearPicture();
    open_ = false;
}

void GridBackgroundSelector::Image3_Click(int index) {
    Command16[UseAbove]->setEnabled(true);
    Shape2->setVisible(false);
    for (ui::Image* thumbnail : Image3) thumbnail->setBorder(ui::PictureBorder::Sunken);
    frame(index);
    pickedPicture_.clear();
    Image3[static_cast<std::size_t>(index)]->setBorder(ui::PictureBorder::Flat);
    // Only a preview: the state keeps its old value until the use button is pressed.
    showOnGrid(PictureName(index));
    pickedPicture_ = PictureName(index);
    Shape2->setVisible(true);
    app_.runtime().doEvents();
}

void GridBackgroundSelector::Command16_Click(int index) {
    // The panel closes for every button, including an index that is not handled.
    CloseBackgroundSelector();
    GridBackgroundState& state = setup_.state;
    ui::Grid& grid = setup_.grid;
    // Records the new kind and tells the opener that colours changed.
    auto changed = [&](GridBackgroundChoice kind) {
        state.GridBackgroundKind = kind;
        if (setup_.onColorsChanged) setup_.onColorsChanged();
    };
    switch (index) {
        case SelectColor: {
            grid.clearPicture();
            const std::optional<ui::OleColor> chosen = app_.dialogs().ChooseColor(grid.BackColor());
            // A dismissed chooser puts back a stored picture and marks the choice Unchanged, so
            // SaveBackground writes nothing.
            if (!chosen) {
                app_.runtime().doEvents();
                if (IsPictureValue(state.GridBackgroundValue)) showOnGrid(state.GridBackgroundValue);
                showCaption();
                state.GridBackgroundKind = GridBackgroundChoice::Unchanged;
                return;
            }
            grid.setBackColor(*chosen);
            state.GridBackgroundValue = ColorText(*chosen);
            changed(GridBackgroundChoice::Color);
            break;
        }
        case UseDefault:
            grid.clearPicture();
            // The default colour is copied from the setup's defaultColor control.
            grid.setBackColor(setup_.defaultColor.BackColor());
            state.GridBackgroundValue = "Default";
            changed(GridBackgroundChoice::Default);
            break;
        case UseAbove:
            // Only a clicked thumbnail enables the button.
            if (pickedPicture_.empty()) break;
            state.GridBackgroundValue = pickedPicture_;
            changed(GridBackgroundChoice::Picture);
            // The picture that will be saved, also after a Cancel put back another.
            RedrawUnderPicture(grid, PictureOfValue(app_, state.GridBackgroundValue));
            grid.setRow(1);
            grid.setCol(1);
            break;
        case CancelChoice:
            // A preview goes; what the grid showed before comes back.
            if (IsPictureValue(state.GridBackgroundValue)) showOnGrid(state.GridBackgroundValue);
            else grid.clearPicture();
            // Clears any pending answer, as Cancel leaves none.
            app_.vars.MessageAnswer = 0;
            state.GridBackgroundKind = GridBackgroundChoice::Unchanged;
            app_.runtime().doEvents();
            break;
        // An unknown index closes the panel and returns without restoring the caption or focus.
        default: return;
    }
    showCaption();
    app_.runtime().doEvents();
    // Focus goes back to the grid after every handled button.
    grid.SetFocus();
}

void GridBackgroundSelector::showOnGrid(const std::string& value) {
    // A picture that fails to load leaves the grid with no picture rather than the previous one.
    if (!setup_.grid.LoadPicture(PictureOfValue(app_, value))) setup_.grid.clearPicture();
}

void GridBackgroundSelector::frame(int index) {
    // Sized afresh each time, so that the frame stays even around the picture
    // whatever the window's resizing made of either.
    constexpr int offset = 30;
    const ui::Image& thumbnail = *Image3[static_cast<std::size_t>(index)];
    Shape2->Move(thumbnail.Left() - offset, thumbnail.Top() - offset, thumbnail.Width() + 2 * offset,
                 thumbnail.Height() + 2 * offset);
}

void GridBackgroundSelector::showCaption() { setup_.status.setPanelText(1, window_.Caption()); }

// Row 0 is not copied: the grid is cut down to that one row, and rows 1 onward are grown back and
// refilled from the copies.
void RedrawUnderPicture(ui::Grid& grid, const std::filesystem::path& picture) {
    const int rows = grid.Rows();
    const int cols = grid.Cols();
    // Every row, however long the list.
    std::vector<std::vector<std::string>> texts(static_cast<std::size_t>(rows));
    std::vector<long> data(static_cast<std::size_t>(rows));
    for (int r = 1; r < rows; ++r) {
        auto& row = texts[static_cast<std::size_t>(r)];
        for (int c = 0; c < cols; ++c) row.push_back(grid.TextMatrix(r, c));
        data[static_cast<std::size_t>(r)] = grid.RowData(r);
    }
    grid.setRows(1);
    grid.setRows(rows);
    grid.clearPicture();
    // A picture that fails to load leaves the grid with none.
    if (!grid.LoadPicture(picture)) grid.clearPicture();
    for (int r = 1; r < rows; ++r) {
        const auto& row = texts[static_cast<std::size_t>(r)];
        for (int c = 0; c < cols; ++c) grid.setTextMatrix(r, c, row[static_cast<std::size_t>(c)]);
        grid.setRowData(r, data[static_cast<std::size_t>(r)]);
    }
}

}  // namespace shell
