#include "app/tests/cut_off_captions.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <climits>

namespace app_testing {

QStringList CutOffCaptions(const QWidget& window) {
    QStringList cut;
    for (auto* button : window.findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(&window)) continue;
        const QFontMetrics metrics(button->font());
        const QString shown = QString(button->text()).remove(QRegularExpression("&(?!&)"));
        if (metrics.horizontalAdvance(shown) + 8 > button->width() || metrics.height() > button->height())
            cut << button->objectName();
    }
    for (auto* label : window.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&window) || label->text().isEmpty()) continue;
        const QRect room(0, 0, label->width(), label->height());
        const int wrap = label->wordWrap() ? Qt::TextWordWrap : 0;
        if (!room.contains(QFontMetrics(label->font()).boundingRect(room, wrap, label->text())))
            cut << label->objectName();
    }
    for (auto* frame : window.findChildren<QGroupBox*>()) {
        if (!frame->isVisibleTo(&window)) continue;
        if (QFontMetrics(frame->font()).horizontalAdvance(frame->title()) + 16 > frame->width())
            cut << frame->objectName();
    }
    return cut;
}

bool ShowsWhole(QWidget& shown) {
    if (auto* line = qobject_cast<QLineEdit*>(&shown)) {
        // The frame, and the margin a line keeps on either side of its text.
        const int frame = line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, line);
        return QFontMetrics(line->font()).horizontalAdvance(line->text()) <=
               line->contentsRect().width() - 2 * frame - 4;
    }
    const QImage picture = shown.grab().toImage();
    const auto* frame = qobject_cast<QFrame*>(&shown);
    const QRect inside = frame ? frame->contentsRect() : shown.rect();
    int left = INT_MAX;
    int right = -1;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (picture.pixelColor(x, y).lightness() < 100) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right >= 0 && left > inside.left() + 1 && right < inside.right() - 1;
}

}  // namespace app_testing
