#include "platform/qt/focus_mark.h"

#include <QApplication>
#include <QEvent>
#include <QFocusFrame>
#include <QPainter>
#include <QRegion>
#include <array>

namespace platform::qt {

// A focus frame, so that a screen reader takes it for no part of the control.
class FocusRing final : public QFocusFrame {
public:
    explicit FocusRing(QWidget& host) : QFocusFrame(&host) { setObjectName(QStringLiteral("focusMark")); }

    // Round the part of the host that the mark goes round, in the host's pixels.
    void encircle(const QRect& part) {
        setGeometry(parentWidget()->rect());
        part_ = part;
        // Only the ring covers the host: the rest of it repaints on its own.
        const auto bands = Bands(part_);
        setMask(bands.front().united(bands.back()));
        raise();
        show();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QColor dark = QApplication::palette().color(QPalette::Active, QPalette::Highlight).darker(160);
        const auto bands = Bands(part_);
        painter.setClipRegion(bands.front());
        painter.fillRect(rect(), dark);
        painter.setClipRegion(bands.back());
        painter.fillRect(rect(), Qt::white);
    }

private:
    // The dark band along the edge of the part and the light line inside it;
    // a small part (a caption's) takes a thinner band.
    static std::array<QRegion, 2> Bands(const QRect& part) {
        const int dark = part.height() < 20 ? 1 : 2;
        const QRect inner = part.adjusted(dark, dark, -dark, -dark);
        const QRect innermost = inner.adjusted(1, 1, -1, -1);
        return {QRegion(part) - QRegion(inner), QRegion(inner) - QRegion(innermost)};
    }

    QRect part_;
};

FocusMark::FocusMark(QWidget& window, const ViewsByControl& views) : window_(window), views_(views) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
}

FocusMark::~FocusMark() { delete ring_.data(); }

QWidget* FocusMark::shownOn() const { return ring_ && ring_->isVisible() ? ring_->parentWidget() : nullptr; }

// The view of the innermost control whose widget is the focus or holds it.
ControlView* FocusMark::holder(QWidget* focus) const {
    if (!focus || focus->window() != &window_) return nullptr;
    for (QWidget* w = focus; w && w != &window_; w = w->parentWidget())
        for (const auto& [control, view] : views_)
            if (&view->widget() == w) return view.get();
    return nullptr;
}

void FocusMark::follow(QWidget* focus) {
    ControlView* view = holder(focus);
    if (on_ && on_ != view) on_->widget().removeEventFilter(this);
    on_ = view;
    if (!view) {
        if (ring_) ring_->hide();
        return;
    }
    QWidget& host = view->widget();
    if (!ring_) ring_ = new FocusRing(host);
    if (ring_->parentWidget() != &host) ring_->setParent(&host);
    host.installEventFilter(this);
    // Raised again: a part the kind made since (a grid's cell editor) lies above it.
    ring_->encircle(view->focusMarkPart());
}

// The ring keeps to the widget as it grows or shrinks.
bool FocusMark::eventFilter(QObject* watched, QEvent* event) {
    if (on_ && ring_ && watched == &on_->widget() && event->type() == QEvent::Resize)
        ring_->encircle(on_->focusMarkPart());
    return false;
}

}  // namespace platform::qt
