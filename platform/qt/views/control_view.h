#pragma once
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <type_traits>

#include "platform/ui/control.h"
#include "platform/ui/property.h"

class QMouseEvent;

namespace platform {
class Runtime;
}

namespace platform::qt {

// One control of a form shown as a Qt widget. A view shows the model's
// properties on its widget and reports what the user does with the widget to
// the runtime; what it shows itself is never reported back as the user's.
// The mouse and focus rules every kind shares live here, driven by the
// kind's answers (clicksOnRelease).
class ControlView : public QObject {
public:
    ControlView(Runtime& runtime, ui::Control& control, QWidget& widget);
    ~ControlView() override;
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    ui::Control& control() const { return control_; }
    QWidget& widget() const { return *widget_; }

    // Every property at once, as a new widget needs them.
    void applyAll();
    // One property of the model changed.
    void apply(ui::Property what);
    // The form was unloaded: the user's input no longer goes anywhere.
    void detach() { runtime_ = nullptr; }

    // A left click on the widget is the control's Click; for widgets that
    // have no click of their own, unlike buttons.
    virtual bool clicksOnRelease() const { return false; }
    // The widget needs the left button itself (a text box places its caret
    // and selects with it): it has each release before the control's Click.
    virtual bool usesMouseItself() const { return false; }
    // Lies below its siblings, as a background picture does.
    virtual bool isBackground() const { return false; }
    // A kind drawn on its container rather than in a window of its own
    // (a label): it lies below its windowed siblings, as the desktop draws
    // such controls, so a dropped list or a panel covers it.
    virtual bool isWindowless() const { return false; }
    // Shown, it hides what lies below it on its container.
    virtual bool hidesWhatLiesBelow() const { return !isWindowless() && !isBackground(); }

    // Where what the keyboard does shows, in the widget's pixels: all of
    // it, but for a drop-down, whose text part shows what is typed or chosen.
    virtual QRect textPart() const { return widget_->rect(); }
    // What the focus mark goes round while the control holds the keyboard,
    // in the widget's pixels: all of it, but for a kind whose caption shows
    // beside its mark (a check box), where the caption.
    virtual QRect focusMarkPart() const { return widget_->rect(); }

    // What shown siblings lying above hide of it. Wholly: its widget goes
    // off the screen, out of the keyboard's and a screen reader's reach.
    // TextPart: only its text part, the rest showing (a pick list's button
    // beside the box it fills): it takes clicks there, but Tab and its
    // access key pass it by, as typing there would show nowhere. One whose
    // text part shows, however much else is hidden, is not covered: a click
    // gives it the keyboard and Tab stops at it. The model keeps the control
    // visible either way.
    enum class Cover { None, TextPart, Wholly };
    void setCover(Cover cover);
    Cover cover() const { return cover_; }
    // The access keys (lower case) that the menu bar's titles take: a view
    // whose caption marks one of them gives its shortcut up.
    void setKeysTakenByMenus(const QString& keys);
    // What a screen reader calls the control, again: a label beside it changed.
    void applyAccessibleName();
    // Shows the caption whole where the control gives it too little room:
    // the widget grows into the room beside it, or the caption takes a
    // smaller font. Again whenever that room may have changed (a control
    // beside it moved, showed or hid).
    virtual void fitCaption() {}

protected:
    // Null once the form was unloaded.
    Runtime* runtime() const { return runtime_; }
    // Whether the caption's access key is one the menu bar takes, or the
    // control lies under another, out of the keyboard's reach.
    bool accessKeyTaken() const;
    // Hands one of the user's inputs to the runtime (input(runtime)) or to the
    // control (input()), unless the form is gone; then shows again what the
    // model made of it (reshow()),
    // as it may refuse the input or keep something else, unless a handler
    // unloaded the form meanwhile.
    template <class Input, class Reshow>
    void report(Input input, Reshow reshow) {
        if (!runtime_) return;
        QPointer<ControlView> self(this);
        if constexpr (std::is_invocable_v<Input, Runtime&>) input(*runtime_);
        else input();
        if (self && runtime_) reshow();
    }

    // What each kind shows; the base shows geometry, visibility, enabling,
    // font and tooltip for every kind.
    virtual void applyCaption() {}
    virtual void applyText() {}
    virtual void applyPicture() {}
    // Background and text colours; the plain filled look unless overridden.
    virtual void applyColors();
    // The model's font on the widget.
    virtual void applyFont();
    // Kind-specific settings (alignment, default button, limits...).
    virtual void applyStyle() {}
    // A kind whose look depends on where it lies (a toolbar docked at a side stands upright).
    virtual void applyPlace() {}
    // A list's entries, the chosen one, a bar's value.
    virtual void applyItems() {}
    virtual void applySelection() {}
    virtual void applyValue() {}
    // A drop-down list was asked to open.
    virtual void applyDropDown() {}
    // A view whose widget is made of parts that take the focus names them too.
    virtual void showAccessibleName(const QString& name) { widget_->setAccessibleName(name); }
    // A kind that shows its caption as content (a display panel) rather than
    // as a title: named by its own name or the label beside it, it reads its
    // caption as its value (showAccessibleValue); else the caption names it.
    virtual bool captionMayBeValue() const { return false; }
    virtual void showAccessibleValue(const QString& /*value*/) {}
    // Gives up or takes back the caption's access key.
    virtual void applyAccessKey() {}

    // Another widget whose mouse input counts as the view's (a scroll area's viewport).
    void watchMouseOf(QWidget& part);

    // A line of the caption shows whole, the widget keeping besides pixels
    // of its width for other parts (a mark before the caption): where the
    // model's font is too wide for the room, a widget that mayGrow widens
    // to the right into the room beside it as far as the line needs, and
    // where that is not enough the line takes a smaller font.
    void fitLine(const QString& line, int besides, bool mayGrow);
    // The widget's rectangle as the model places it, before any growing.
    QRect givenGeometry() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyGeometry();
    void applyVisible();
    void letGoOfFocus();
    void applyTabStop();
    void applyAccessibleDescription();
    bool mouseReleased(const QWidget& part, const QMouseEvent& event);

    Runtime* runtime_;
    ui::Control& control_;
    QPointer<QWidget> widget_;
    QString keysTakenByMenus_;
    bool releaseEndsDoubleClick_ = false;
    // A release handed on to the widget before the control hears of it.
    const QEvent* passingOn_ = nullptr;
    // TabStop took the Tab focus out of the policy the kind's view chose.
    bool tabFocusTaken_ = false;
    Cover cover_ = Cover::None;
};

}  // namespace platform::qt
