#include "app/tests/covering_controls.h"

#include <QAbstractScrollArea>
#include <QCalendarWidget>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QWidget>
#include <algorithm>

namespace app_testing {

namespace {

// Pixels a label's words keep clear of what stands beside them.
constexpr int WordsClearance = 2;

// A control's widget, shown: it carries the control's name, where Qt's own
// parts of a widget carry none or one of Qt's.
bool Shown(const QWidget& window, const QWidget& widget) {
    return !widget.objectName().isEmpty() && !widget.objectName().startsWith(QLatin1String("qt_")) &&
           widget.isVisibleTo(&window) && !widget.size().isEmpty();
}

// A 3-D panel: a plain frame, as no other kind of control is.
bool IsPanel(const QWidget& widget) { return widget.metaObject() == &QFrame::staticMetaObject; }

// A panel that holds controls, laid over part of the window by a command.
bool IsPanelOfControls(const QWidget& widget) {
    if (!IsPanel(widget)) return false;
    for (const QWidget* held : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!held->objectName().isEmpty()) return true;
    return false;
}

// What a command lays over the window: a panel of controls, or a calendar
// dropped below its date box as a list drops.
bool IsLaidOver(const QWidget& widget) {
    return IsPanelOfControls(widget) || widget.findChild<QCalendarWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

qint64 Area(const QRect& r) { return r.isEmpty() ? 0 : qint64(r.width()) * r.height(); }

// Whether the design stands one control on another, larger one: the whole
// of it, or the most of it (a button on a print preview's top margin).
bool StandsOn(const QWidget& upper, const QWidget& lower) {
    const QRect a = upper.geometry();
    const QRect b = lower.geometry();
    return b.contains(a) || a.contains(b) || (Area(b) > Area(a) && 2 * Area(a & b) > Area(a));
}

// What of the widget the user reads, in its parent's pixels: a label's
// words (without words or a picture, it is only a place to click), any
// other widget whole.
QRect InkOf(const QWidget& widget) {
    const auto* label = qobject_cast<const QLabel*>(&widget);
    if (!label || !label->pixmap().isNull()) return widget.geometry();
    if (label->text().isEmpty()) return {};
    const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    return QFontMetrics(label->font())
        .boundingRect(label->contentsRect(), flags, label->text())
        .translated(label->pos());
}

// What of the widget paints over what lies below it: a see-through label only its words.
QRect PaintOf(const QWidget& widget) {
    return widget.autoFillBackground() || !qobject_cast<const QLabel*>(&widget) ? widget.geometry() : InkOf(widget);
}

// A print preview: a plain scroll area, as no other kind of control is.
bool IsPrintPreview(const QWidget& widget) { return widget.metaObject() == &QAbstractScrollArea::staticMetaObject; }

// Whether the upper widget, standing on a print preview, hides any of the
// page's words: dark pixels on the white page, as the preview alone paints it.
bool HidesPageWords(const QWidget& upper, const QWidget& preview) {
    const QRect over = upper.geometry().translated(-preview.pos()) & preview.rect();
    if (over.isEmpty()) return false;
    const QImage page = const_cast<QWidget&>(preview).grab().toImage();
    QPoint first(page.width(), page.height());
    QPoint last(-1, -1);
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixel(x, y) == qRgb(255, 255, 255)) {
                first = {std::min(first.x(), x), std::min(first.y(), y)};
                last = {std::max(last.x(), x), std::max(last.y(), y)};
            }
    const QRect hidden = over & QRect(first, last);
    for (int y = hidden.top(); y <= hidden.bottom(); ++y)
        for (int x = hidden.left(); x <= hidden.right(); ++x)
            if (page.pixelColor(x, y).lightness() < 100) return true;
    return false;
}

}  // namespace

QStringList CoveringControls(const QWidget& window) {
    QStringList found;
    for (const QWidget* parent : window.findChildren<QWidget*>()) {
        QList<const QWidget*> shown;
        for (const QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (Shown(window, *child)) shown << child;
        // Later children lie above the earlier ones.
        for (qsizetype upper = 0; upper < shown.size(); ++upper) {
            const QWidget& above = *shown[upper];
            for (qsizetype lower = 0; lower < upper; ++lower) {
                const QWidget& below = *shown[lower];
                if (IsPrintPreview(below) && !IsLaidOver(above) && HidesPageWords(above, below))
                    found << above.objectName() + " over the words of " + below.objectName();
                if (StandsOn(above, below) || IsLaidOver(above)) continue;
                if (InkOf(above).intersects(InkOf(below))) found << above.objectName() + " over " + below.objectName();
            }
        }
        const auto* panel = IsPanel(*parent) ? static_cast<const QFrame*>(parent) : nullptr;
        if (panel && panel->frameWidth() > 0)
            for (const QWidget* held : shown)
                if (!IsLaidOver(*held) && !PaintOf(*held).isEmpty() &&
                    !panel->contentsRect().contains(PaintOf(*held)) && !held->geometry().contains(panel->rect()))
                    found << held->objectName() + " over " + panel->objectName() + "'s edge";
        for (const QWidget* label : shown) {
            if (!qobject_cast<const QLabel*>(label)) continue;
            const QRect words = InkOf(*label).adjusted(-WordsClearance, 0, WordsClearance, 0);
            for (const QWidget* other : shown)
                if (other != label && !IsLaidOver(*other) && !other->geometry().contains(label->geometry()) &&
                    !label->geometry().contains(other->geometry()) && InkOf(*other).intersects(words))
                    found << label->objectName() + " runs into " + other->objectName();
        }
    }
    found.removeDuplicates();
    return found;
}

}  // namespace app_testing
