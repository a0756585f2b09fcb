// A drive list: a drop-down of the model's drives, its chosen one shown.
// The user's choice goes to the runtime, which raises the model's Change.
#include <QAbstractItemView>
#include <QComboBox>
#include <QSignalBlocker>

#include "platform/qt/qt_style.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/views/accessible_roles.h"
#include "platform/qt/views/control_view.h"
#include "platform/qt/views/drop_down_combo_box.h"
#include "platform/qt/views/keyboard_cell.h"
#include "platform/runtime.h"
#include "platform/ui/drive_list_box.h"

namespace platform::qt {

namespace {

class DriveListBoxView final : public ControlView {
public:
    DriveListBoxView(Runtime& runtime, ui::DriveListBox& box, QWidget& parent)
        : ControlView(runtime, box, *new DropDownComboBox(&parent)), box_(box) {
        KeepNameOfDropDown(combo());
        new KeyboardCell(*combo().view());
        // The chosen index goes to the model, then the chosen entry is shown again, because the
        // model may keep a different one. report skips both steps once the form is unloaded.
        connect(&combo(), &QComboBox::activated, this,
                [this](int index) { report([&] { box_.userChose(index); }, [this] { applySelection(); }); });
    }

private:
    QComboBox& combo() const { return static_cast<QComboBox&>(widget()); }

    void applyItems() override {
        // Signals stay blocked while the view rebuilds the list, so nothing it shows itself
        // reaches the program as the user's choice.
        const QSignalBlocker quiet(combo());
        combo().clear();
        for (int i = 0; i < box_.ListCount(); ++i) combo().addItem(ToQt(box_.List(i)));
        // Clearing drops the current entry, so the model's choice is shown again.
        applySelection();
    }
    void applySelection() override {
        const QSignalBlocker quiet(combo());
        // A ListIndex of -1 leaves no entry shown.
        combo().setCurrentIndex(box_.ListIndex());
    }
    // Drawn in the field colours, not the plain filled look.
    void applyColors() override { ApplyFieldColors(widget(), box_.BackColor(), box_.ForeColor()); }

    ui::DriveListBox& box_;
};

}  // namespace

// The control must be a DriveListBox.
std::unique_ptr<ControlView> MakeDriveListBoxView(Runtime& runtime, ui::Control& control, QWidget& parent) {
    return std::make_unique<DriveListBoxView>(runtime, static_cast<ui::DriveListBox&>(control), parent);
}

}  // namespace platform::qt
