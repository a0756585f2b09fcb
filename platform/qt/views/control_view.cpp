#include "platform/qt/views/control_view.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <algorithm>
#include <utility>

#include "platform/qt/key_codes.h"
#include "platform/qt/qt_style.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/views/room_beside.h"
#include "platform/runtime.h"
#include "platform/ui/caption.h"
#include "platform/ui/keys.h"
#include "platform/ui/label_beside.h"

namespace platform::qt {

namespace {

QString ObjectNameOf(const ui::Control& control) {
    QString name = ToQt(control.name());
    if (control.index() >= 0) name += QStringLiteral("(%1)").arg(control.index());
    return name;
}

}  // namespace

ControlView::ControlView(Runtime& runtime, ui::Control& control, QWidget& widget)
    : runtime_(&runtime), control_(control), widget_(&widget) {
    widget.setObjectName(ObjectNameOf(control));
    widget.installEventFilter(this);
    // The wheel turns what holds the keyboard, or scrolls what lies under the
    // pointer; it never moves the keyboard (a drop-down would take it, and
    // then the turn, as the wheel passed over it).
    constexpr int byWheel = Qt::WheelFocus & ~Qt::StrongFocus;
    widget.setFocusPolicy(static_cast<Qt::FocusPolicy>(widget.focusPolicy() & ~byWheel));
}

ControlView::~ControlView() = default;

void ControlView::applyAll() {
    using ui::Property;
    // Entries before the chosen one, and that before the text it shows.
    for (const Property what : {Property::Geometry, Property::Style, Property::Items, Property::Selection,
                                Property::Caption, Property::Text, Property::Value, Property::Picture,
                                Property::BackColor, Property::Font, Property::Enabled, Property::Visible})
        apply(what);
}

void ControlView::applyTabStop() {
    // Only the Tab part of the policy the kind's view chose changes.
    const int policy = widget_->focusPolicy();
    const bool tabStop = control_.TabStop() && cover_ == Cover::None;
    if (!tabStop && (policy & Qt::TabFocus)) {
        widget_->setFocusPolicy(static_cast<Qt::FocusPolicy>(policy & ~Qt::TabFocus));
        tabFocusTaken_ = true;
    } else if (tabStop && tabFocusTaken_) {
        widget_->setFocusPolicy(static_cast<Qt::FocusPolicy>(policy | Qt::TabFocus));
        tabFocusTaken_ = false;
    }
}

void ControlView::apply(ui::Property what) {
    if (!widget_) return;
    switch (what) {
        case ui::Property::Geometry:
            applyGeometry();
            applyPlace();
            fitCaption();
            // It may have come to stand beside a label, or left one.
            applyAccessibleName();
            break;
        case ui::Property::Caption:
            applyCaption();
            applyAccessKey();
            fitCaption();
            applyAccessibleName();
            break;
        case ui::Property::Text: applyText(); break;
        case ui::Property::Items: applyItems(); break;
        case ui::Property::Selection: applySelection(); break;
        case ui::Property::Value: applyValue(); break;
        case ui::Property::Visible: applyVisible(); break;
        case ui::Property::Enabled: {
            // A panel that owns the window holds back what lies outside it, which then looks so.
            const bool enabled = control_.Enabled() && !control_.form().heldByPanel(control_);
            if (!enabled) letGoOfFocus();
            widget_->setEnabled(enabled);
            break;
        }
        case ui::Property::BackColor:
        case ui::Property::ForeColor: applyColors(); break;
        case ui::Property::Font:
            applyFont();
            fitCaption();
            break;
        case ui::Property::Picture: applyPicture(); break;
        case ui::Property::DropDown: applyDropDown(); break;
        case ui::Property::Style:
            widget_->setToolTip(ToQt(control_.ToolTipText()));
            applyAccessibleName();
            applyAccessibleDescription();
            applyStyle();
            applyTabStop();
            applyColors();
            fitCaption();
            break;
        default: break;
    }
}

void ControlView::setCover(Cover cover) {
    if (cover == cover_ || !widget_) return;
    cover_ = cover;
    applyVisible();
    applyTabStop();
    applyAccessKey();
}

void ControlView::applyVisible() {
    const bool shown = control_.Visible() && cover_ != Cover::Wholly;
    if (!shown) letGoOfFocus();
    widget_->setVisible(shown);
}

// Qt hands the focus of a widget it hides or disables on to the next one as
// if by Tab, which would reach the program as the user's move and run that
// control's GotFocus behind its back (a pick list hidden as the box it
// filled moves on would send the keyboard off to the next button). The focus
// leaves the widget instead: the program puts it where it wants it, and the
// window moves it on to a control in sight if the program leaves it nowhere.
void ControlView::letGoOfFocus() {
    QWidget* holder = widget_->window()->focusWidget();
    if (holder && (holder == widget_ || widget_->isAncestorOf(holder))) holder->clearFocus();
}

void ControlView::applyGeometry() { widget_->setGeometry(givenGeometry()); }

// Edges are rounded, not sizes, so that controls that touch keep touching.
QRect ControlView::givenGeometry() const {
    const int left = ToPixels(control_.Left());
    const int top = ToPixels(control_.Top());
    const int right = ToPixels(control_.Left() + control_.Width());
    const int bottom = ToPixels(control_.Top() + control_.Height());
    return {left, top, right - left, bottom - top};
}

void ControlView::fitLine(const QString& line, int besides, bool mayGrow) {
    const QFont own = ToQFont(control_.font());
    const QRect given = givenGeometry();
    int width = given.width();
    if (mayGrow && widget_->parentWidget()) {
        const int needed = besides + QFontMetrics(own).horizontalAdvance(line);
        if (needed > width)
            width = std::max(width, std::min(needed, RightEdgeBeside(control_, *widget_) - given.left()));
    }
    if (width != widget_->width()) widget_->resize(width, widget_->height());
    const QFont shown = FontFitting(own, line, width - besides);
    if (shown != widget_->font()) widget_->setFont(shown);
}

// What a screen reader calls the control: the name it was given, else its
// caption as it shows, else the label beside it (but a panel or frame that
// holds controls is no box a label captions), else its tooltip; without the
// blanks and line breaks that only place a caption (a panel's title set one
// line down). A display named otherwise reads its caption as its value.
void ControlView::applyAccessibleName() {
    if (!widget_) return;
    const std::string caption = ui::CaptionAsShown(control_.Caption());
    const bool captionIsValue = captionMayBeValue();
    std::string name = control_.AccessibleName();
    if (name.empty() && !captionIsValue) name = caption;
    if (name.empty() && control_.children().empty())
        if (const ui::Control* label = ui::LabelBeside(control_)) name = ui::NameGivenBy(*label);
    if (captionIsValue) {
        showAccessibleValue(name.empty() ? QString() : ToQt(caption).trimmed());
        if (name.empty()) name = caption;
    }
    if (name.empty()) name = control_.ToolTipText();
    showAccessibleName(ToQt(name).trimmed());
}

// Told as it changes, so that a screen reader reads the new one out where
// the keyboard is.
void ControlView::applyAccessibleDescription() {
    const QString description = ToQt(control_.AccessibleDescription());
    if (description == widget_->accessibleDescription()) return;
    widget_->setAccessibleDescription(description);
}

void ControlView::applyFont() { widget_->setFont(ToQFont(control_.font())); }

void ControlView::applyColors() { ApplyColors(*widget_, control_.BackColor(), control_.ForeColor(), true); }

void ControlView::setKeysTakenByMenus(const QString& keys) {
    if (keys == keysTakenByMenus_) return;
    keysTakenByMenus_ = keys;
    if (widget_) applyAccessKey();
}

bool ControlView::accessKeyTaken() const {
    if (cover_ != Cover::None) return true;
    const char key = ui::AccessKeyOf(control_.Caption());
    return key != 0 && keysTakenByMenus_.contains(ToQt(std::string(1, key)).toLower());
}

void ControlView::watchMouseOf(QWidget& part) { part.installEventFilter(this); }

namespace {
// Focus that follows the user's hand: a click, Tab or an access key.
bool ByTheUser(Qt::FocusReason reason) {
    return reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
}
}  // namespace

bool ControlView::eventFilter(QObject* watched, QEvent* event) {
    if (!runtime_ || !widget_ || !watched->isWidgetType()) return false;
    const auto& part = static_cast<const QWidget&>(*watched);
    switch (event->type()) {
        case QEvent::FocusIn: {
            // A widget made of parts takes the focus in the part it hands it to.
            if (watched != widget_ && watched != widget_->focusProxy()) return false;
            const QPointer<QObject> entered(watched);
            ui::Control* wanted = runtime_->focusedControl();
            if (!ByTheUser(static_cast<const QFocusEvent&>(*event).reason()) && wanted && wanted != &control_ &&
                &wanted->form() == &control_.form()) {
                // Qt moved the focus on its own: back where it was when the
                // window came active again (a message box closed, say), or on
                // from a control that was disabled. The program may have put
                // it elsewhere meanwhile; the program's focus wins, and no
                // control is entered again behind its back.
                runtime_->setFocus(*wanted);
            } else {
                runtime_->userFocused(control_);
            }
            // Where the focus went on at once (a prompt, the program's own
            // choice), the widget never had it: it draws no caret.
            return !entered || QApplication::focusWidget() != entered;
        }
        case QEvent::MouseButtonPress:
            // Only the left button takes the focus to a control, as the desktop's buttons do.
            if (const auto& press = static_cast<const QMouseEvent&>(*event);
                control_.canHoldFocus() && press.button() == Qt::LeftButton)
                widget_->setFocus(Qt::MouseFocusReason);
            return false;
        case QEvent::MouseButtonRelease: {
            if (event == passingOn_) return false;
            const auto& release = static_cast<const QMouseEvent&>(*event);
            if (!usesMouseItself() || release.button() != Qt::LeftButton) return mouseReleased(part, release);
            // The widget is done with the release (the caret, a selection)
            // before the control's Click, which may select the text itself.
            QPointer<ControlView> self(this);
            passingOn_ = event;
            QCoreApplication::sendEvent(watched, event);
            if (!self) return true;
            passingOn_ = nullptr;
            if (runtime_ && widget_) mouseReleased(part, release);
            return true;
        }
        case QEvent::MouseButtonDblClick: {
            if (!clicksOnRelease()) return false;
            releaseEndsDoubleClick_ = true;
            QPointer<ControlView> self(this);
            runtime_->userDoubleClick(control_);
            return !self || !usesMouseItself();
        }
        default: return false;
    }
}

bool ControlView::mouseReleased(const QWidget& part, const QMouseEvent& event) {
    const int button = MouseButtonOf(event.button());
    if (button == 0) return false;
    // Decided before the handlers run: they may unload the form.
    const bool clicksHere = clicksOnRelease();
    const QPointF at = part.mapTo(widget_.data(), event.position());
    QPointer<ControlView> self(this);
    runtime_->userMouseUp(control_.form(), &control_, button, ShiftMaskOf(event.modifiers()), ToTwips(1) * at.x(),
                          ToTwips(1) * at.y());
    // Any other button's release would travel on to the form as its own MouseUp.
    if (!clicksHere) return button != ui::mouse::Left;
    if (button != ui::mouse::Left) return true;
    if (!self) return true;
    // The second release of a double click is no click of its own.
    const bool endsDoubleClick = std::exchange(releaseEndsDoubleClick_, false);
    if (runtime_ && widget_ && !endsDoubleClick && widget_->rect().contains(at.toPoint()))
        runtime_->userClick(control_);
    return true;
}

}  // namespace platform::qt
