#pragma once
#include "platform/ui/control.h"

namespace ui {

// A raised 3D panel or a captioned frame; both hold other controls. A panel
// that holds none is a display of its caption.
class Panel : public Control {
public:
    Panel(Form& f, std::string name, int index, Control* container, ControlKind kind = ControlKind::Panel)
        : Control(f, kind, std::move(name), index, container) {}

    // Twips between a panel's edge and its caption, on either side.
    static constexpr int CaptionInset = 90;

    // A display widens to the right, up to widest twips, where its caption
    // needs the room, and narrows back to the width it was given as the
    // caption fits again; 0 keeps it at that width.
    void setRoomToGrow(int widest);
    // The width it was given, before any widening for its caption.
    int GivenWidth() const { return givenWidth_ >= 0 ? givenWidth_ : Width(); }

protected:
    void textChanged() override;
    void adjustSize(int& width, int& height) const override;

private:
    int widest_ = 0;
    // The width asked for by the last move that changed it; mutable as the
    // move hands it over on its way to the size the caption needs.
    mutable int givenWidth_ = -1;
};

class Frame : public Panel {
public:
    Frame(Form& f, std::string name, int index, Control* container)
        : Panel(f, std::move(name), index, container, ControlKind::Frame) {}
};

}  // namespace ui
