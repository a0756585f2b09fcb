#pragma once
#include <QComboBox>
#include <QWheelEvent>

#include "platform/qt/views/second_click_after_pick.h"

namespace platform::qt {

// The widget of every drop-down whose list opens over other controls
// (drop-down lists, drop-down combos, drive lists).
class DropDownComboBox : public QComboBox {
public:
    explicit DropDownComboBox(QWidget* parent) : QComboBox(parent) { new SecondClickAfterPick(*this); }

protected:
    // The closed box turns with the wheel only while it holds the keyboard.
    // Passing over it on the way down a window, the wheel chooses nothing
    // the user never looked at: it goes on to what lies round the box.
    void wheelEvent(QWheelEvent* event) override {
        if (!hasFocus()) {
            event->ignore();
            return;
        }
        QComboBox::wheelEvent(event);
    }
};

}  // namespace platform::qt
