#pragma once
#include <QComboBox>
#include <QWheelEvent>

namespace platform::qt {

// A drop-down whose closed box turns with the wheel only while it holds the
// keyboard. Passing over it on the way down a window, the wheel chooses
// nothing the user never looked at: it goes on to what lies round the box.
class WheelHeldComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void wheelEvent(QWheelEvent* event) override {
        if (!hasFocus()) {
            event->ignore();
            return;
        }
        QComboBox::wheelEvent(event);
    }
};

}  // namespace platform::qt
