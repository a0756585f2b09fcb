// A label: its caption as plain text, wrapped when its size is fixed. A
// caption with room for one line only, too long for it, widens the label
// into the room beside it or takes a smaller font; one that wraps takes a
// smaller font where a word of it is wider than the label. A filled label
// showing one line shows a value as a box does: the line sits in the middle
// of its height, where a box beside it shows its text. A filled label sized
// to its caption shows a little of its colour round the words, which would
// otherwise touch its edges.
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

#include "platform/qt/qt_style.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/views/control_view.h"
#include "platform/ui/caption.h"
#include "platform/ui/label.h"

namespace platform::qt {

namespace {

// Pixels of a filled label's colour round the words of one sized to its caption.
constexpr int FilledMargin = 3;

Qt::Alignment AlignmentOf(ui::Alignment alignment) {
    switch (alignment) {
        case ui::Alignment::Right: return Qt::AlignRight;
        case ui::Alignment::Center: return Qt::AlignHCenter;
        case ui::Alignment::Left: break;
    }
    return Qt::AlignLeft;
}

QLabel& NewLabel(QWidget& parent) {
    auto* label = new QLabel(&parent);
    label->setTextFormat(Qt::PlainText);
    return *label;
}

class LabelView final : public ControlView {
public:
    LabelView(Runtime& runtime, ui::Label& label, QWidget& parent)
        : ControlView(runtime, label, NewLabel(parent)), label_(label) {}

    bool clicksOnRelease() const override { return true; }
    bool isWindowless() const override { return true; }

private:
    QLabel& qlabel() const { return static_cast<QLabel&>(widget()); }

    void applyCaption() override {
        qlabel().setText(ToQt(ui::CaptionAsShown(label_.Caption())));
        placeLines();
    }

    void applyStyle() override {
        // A label of fixed size wraps its caption at word breaks; WordWrap
        // only decides how an AutoSize label grows.
        qlabel().setWordWrap(label_.WordWrap() || !label_.AutoSize());
        applyPlace();
        placeLines();
    }

    // The words stay where the form puts the label; a filled one sized to
    // them grows round them, its margin as wide as the growth.
    void applyPlace() override {
        const int margin = label_.AutoSize() && !label_.Transparent() ? FilledMargin : 0;
        qlabel().setMargin(margin);
        widget().setGeometry(givenGeometry().adjusted(-margin, -margin, margin, margin));
    }

    void applyFont() override {
        ControlView::applyFont();
        placeLines();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && watched == &widget()) placeLines();
        return ControlView::eventFilter(watched, event);
    }

    // A caption starts at the top, as the desktop draws a label's. One line
    // in a filled label is a value in a box: it sits in the middle, as a
    // box's text does. Lines past the first start at the top all the same,
    // so that the first shows whole.
    void placeLines() {
        QLabel& shown = qlabel();
        const QFontMetrics metrics(shown.font());
        const int wrap = shown.wordWrap() ? Qt::TextWordWrap : 0;
        const bool oneLine =
            metrics.boundingRect(shown.contentsRect(), wrap, shown.text()).height() < 2 * metrics.height();
        const bool valueInABox = !label_.Transparent() && oneLine;
        shown.setAlignment(AlignmentOf(label_.alignment()) | (valueInABox ? Qt::AlignVCenter : Qt::AlignTop));
    }

    void applyColors() override {
        ApplyColors(qlabel(), label_.BackColor(), label_.ForeColor(), !label_.Transparent());
    }

    // An AutoSize label is as large as its caption already.
    void fitCaption() override {
        if (label_.AutoSize()) return;
        const QString shown = ToQt(ui::CaptionAsShown(label_.Caption()));
        const QFont own = ToQFont(label_.font());
        const int lines = givenGeometry().height() / QFontMetrics(own).lineSpacing();
        const bool wraps = qlabel().wordWrap() && lines > static_cast<int>(shown.count('\n')) + 1;
        fitLine(WidestLine(own, shown, wraps), 0, !wraps && label_.alignment() == ui::Alignment::Left);
    }

    ui::Label& label_;
};

}  // namespace

std::unique_ptr<ControlView> MakeLabelView(Runtime& runtime, ui::Control& control, QWidget& parent) {
    return std::make_unique<LabelView>(runtime, static_cast<ui::Label&>(control), parent);
}

}  // namespace platform::qt
