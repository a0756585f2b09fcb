#include "app/tests/cut_off_captions.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <climits>

namespace app_testing {

namespace {

// A caption as it shows: an access key's ampersand is no part of it.
QString Shown(const QString& caption) { return QString(caption).remove(QRegularExpression("&(?!&)")); }

// Whether the user sees the widget, or would once its panel opens: shown,
// and not put off the window to hold the focus unseen.
bool Shows(const QWidget& window, const QWidget& widget) {
    return widget.isVisibleTo(&window) &&
           QRect(QPoint(0, 0), window.size()).intersects(QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size()));
}

// The room a radio button or check box leaves its caption beside the mark.
QRect CaptionRoom(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const bool round = qobject_cast<const QRadioButton*>(&button);
    return button.style()->subElementRect(round ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option,
                                          &button);
}

// Where a frame draws its title and its border.
QStyleOptionGroupBox FrameOption(const QGroupBox& frame) {
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.lineWidth = 1;
    option.textAlignment = frame.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame;
    if (!frame.title().isEmpty()) option.subControls |= QStyle::SC_GroupBoxLabel;
    return option;
}

// Whether the window's title shows whole on the desktop's title bar, beside
// the bar's icon and its close box, a bar's height each.
bool TitleShowsWhole(const QWidget& window) {
    const int bar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    const QFontMetrics metrics(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    return metrics.horizontalAdvance(window.windowTitle()) + 2 * bar <= window.width();
}

}  // namespace

QStringList CutOffCaptions(const QWidget& window) {
    QStringList cut;
    if (!TitleShowsWhole(window)) cut << QStringLiteral("the title \"%1\"").arg(window.windowTitle());
    for (auto* button : window.findChildren<QPushButton*>()) {
        if (!Shows(window, *button) || button->text().isEmpty()) continue;
        const QFontMetrics metrics(button->font());
        if (metrics.horizontalAdvance(Shown(button->text())) + 8 > button->width() ||
            metrics.height() > button->height())
            cut << button->objectName();
    }
    for (auto* button : window.findChildren<QAbstractButton*>()) {
        if (!qobject_cast<QRadioButton*>(button) && !qobject_cast<QCheckBox*>(button)) continue;
        if (!Shows(window, *button) || button->text().isEmpty()) continue;
        const QFontMetrics metrics(button->font());
        if (metrics.horizontalAdvance(Shown(button->text())) > CaptionRoom(*button).width() ||
            metrics.height() > button->height())
            cut << button->objectName();
    }
    for (auto* label : window.findChildren<QLabel*>()) {
        if (!Shows(window, *label) || label->text().isEmpty()) continue;
        const QRect room(0, 0, label->width(), label->height());
        const int wrap = label->wordWrap() ? Qt::TextWordWrap : 0;
        if (!room.contains(QFontMetrics(label->font()).boundingRect(room, wrap, label->text())))
            cut << label->objectName();
    }
    for (auto* frame : window.findChildren<QGroupBox*>()) {
        if (!Shows(window, *frame)) continue;
        if (QFontMetrics(frame->font()).horizontalAdvance(Shown(frame->title())) + 16 > frame->width())
            cut << frame->objectName();
        // What the frame holds lies clear of its title and of its border's outer line.
        const QStyleOptionGroupBox option = FrameOption(*frame);
        const QStyle& style = *frame->style();
        const QRect title = style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        const QRect inside =
            style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, frame).adjusted(1, 1, -1, -1);
        for (auto* held : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!held->isVisibleTo(&window) || held->objectName().isEmpty()) continue;
            if (!inside.contains(held->geometry()) || held->geometry().intersects(title))
                cut << held->objectName() + " over " + frame->objectName() + "'s edge";
        }
    }
    for (auto* list : window.findChildren<QListWidget*>()) {
        if (!Shows(window, *list)) continue;
        for (int row = 0; row < list->count(); ++row) {
            const QListWidgetItem& entry = *list->item(row);
            const QFont font = entry.data(Qt::FontRole).isValid() ? entry.font() : list->font();
            if (QFontMetrics(font).horizontalAdvance(entry.text()) + 2 * 3 > list->viewport()->width())
                cut << list->objectName() + ": " + entry.text();
        }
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
