// A captioned frame that holds other controls; its access key focuses what
// it holds. Its title stands on its top border, which breaks for it: the
// frame's inside starts half a title below its top, where the window's
// design places what the frame holds. A title too long for the frame is
// drawn in a smaller font.
#include <qdrawutil.h>
#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QStyleOptionGroupBox>

#include "platform/qt/qt_style.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/views/control_view.h"
#include "platform/ui/panel.h"

namespace platform::qt {

namespace {

// Pixels from the frame's left edge to its title, and blank on either side of the title's words.
constexpr int TitleInset = 6;
constexpr int TitleGap = 2;
// The etched border's width, and the blank inside it that what the frame holds keeps to.
constexpr int BorderWidth = 2;
constexpr int Padding = 2;

// The look of every frame, on whatever style the desktop gives the rest.
class FrameStyle final : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        const auto* frame = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || !frame) return QProxyStyle::subControlRect(control, option, part, widget);
        const int band = TitleBand(*frame, widget);
        const QRect border = frame->rect.adjusted(0, band / 2, 0, 0);
        switch (part) {
            case SC_GroupBoxFrame: return border;
            case SC_GroupBoxContents:
                return border.adjusted(BorderWidth + Padding, std::max(BorderWidth, band - band / 2),
                                       -BorderWidth - Padding, -BorderWidth);
            case SC_GroupBoxLabel: {
                if (band == 0) return {};
                const QFontMetrics metrics(TitleFont(*frame, widget));
                // As long as the title drawn: it fits, as its font does.
                const int wide = metrics.size(Qt::TextShowMnemonic, frame->text).width() + 2 * TitleGap;
                return {frame->rect.left() + TitleInset, frame->rect.top(), wide, band};
            }
            default: return {};
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const auto* frame = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || !frame) return QProxyStyle::drawComplexControl(control, option, painter, widget);
        painter->save();
        const QRect title = subControlRect(CC_GroupBox, frame, SC_GroupBoxLabel, widget);
        // The border breaks where the title stands on it.
        painter->setClipRegion(QRegion(frame->rect) - title);
        qDrawShadeRect(painter, subControlRect(CC_GroupBox, frame, SC_GroupBoxFrame, widget), frame->palette, true, 1,
                       0);
        painter->setClipping(false);
        if (!title.isEmpty()) {
            int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
            if (!styleHint(SH_UnderlineShortcut, option, widget)) flags |= Qt::TextHideMnemonic;
            painter->setFont(TitleFont(*frame, widget));
            drawItemText(painter, title.adjusted(TitleGap, 0, -TitleGap, 0), flags, frame->palette,
                         frame->state & State_Enabled, frame->text, QPalette::WindowText);
        }
        painter->restore();
    }

private:
    // The frame's font, smaller where the title is too long for the frame.
    static QFont TitleFont(const QStyleOptionGroupBox& frame, const QWidget* widget) {
        const QFont font = widget ? widget->font() : QApplication::font();
        const QString shown = QString(frame.text).remove(QRegularExpression(QStringLiteral("&(?!&)")));
        return FontFitting(font, shown, frame.rect.width() - 2 * (TitleInset + TitleGap));
    }
    static int TitleBand(const QStyleOptionGroupBox& frame, const QWidget* widget) {
        return frame.text.isEmpty() ? 0 : QFontMetrics(TitleFont(frame, widget)).height();
    }
};

QStyle& TheFrameStyle() {
    // One for every frame, gone with the application (a frame's style is
    // watched, so a frame left over falls back on the desktop's).
    static QPointer<FrameStyle> style;
    if (!style) {
        style = new FrameStyle;
        style->setParent(qApp);
    }
    return *style;
}

// A group box whose title's access key can be switched off while the title,
// underline and all, still shows.
class FrameBox final : public QGroupBox {
public:
    explicit FrameBox(QWidget* parent) : QGroupBox(parent) { setStyle(&TheFrameStyle()); }

    void showTitle(const QString& title, bool keyWorks) {
        setTitle(QString());  // the box grabs its key afresh only for a new title
        setTitle(title);
        const QKeySequence key = QKeySequence::mnemonic(title);
        if (keyWorks || key.isEmpty()) return;
        // The box keeps its key's id to itself. Ids are handed out in steps,
        // so two fresh grabs tell the step and hence the box's own id;
        // switching off an id the box does not own changes nothing.
        const int first = grabShortcut(key);
        const int second = grabShortcut(key);
        releaseShortcut(first);
        releaseShortcut(second);
        setShortcutEnabled(first - (second - first), false);
    }
};

class FrameView final : public ControlView {
public:
    FrameView(Runtime& runtime, ui::Frame& frame, QWidget& parent)
        : ControlView(runtime, frame, *new FrameBox(&parent)), frame_(frame) {}

    bool clicksOnRelease() const override { return true; }

private:
    // The title is set with its key's state at once.
    void applyCaption() override {}
    void applyAccessKey() override {
        static_cast<FrameBox&>(widget()).showTitle(ToQt(frame_.Caption()), !accessKeyTaken());
    }

    ui::Frame& frame_;
};

}  // namespace

std::unique_ptr<ControlView> MakeFrameView(Runtime& runtime, ui::Control& control, QWidget& parent) {
    return std::make_unique<FrameView>(runtime, static_cast<ui::Frame&>(control), parent);
}

}  // namespace platform::qt
