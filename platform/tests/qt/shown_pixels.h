#pragma once
#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <string>

#include "platform/qt/qt_style.h"

namespace platform::qt::testing {

// Where a widget draws its text as the user sees it: the rectangle its dark
// pixels take within `inside` (the whole widget when empty); an empty
// rectangle when it shows no text there.
inline QRect InkShown(QWidget& widget, QRect inside = {}) {
    const QImage picture = widget.grab().toImage();
    if (inside.isEmpty()) inside = widget.rect();
    QRect ink;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (picture.pixelColor(x, y).lightness() < 100) ink |= QRect(x, y, 1, 1);
    return ink;
}

// How far below the middle of the widget the middle of its text is drawn,
// in half pixels (negative above it).
inline int TextBelowMiddle(QWidget& widget, QRect inside = {}) {
    const QRect ink = InkShown(widget, inside);
    return (ink.top() + ink.bottom()) - (widget.height() - 1);
}

// The pixels that differ between two looks of a widget plainly: by a
// contrast of at least 3 to 1, as a mark needs to be seen on what it lies on.
inline int PixelsPlainlyChanged(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height();
    int changed = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            changed += ContrastRatio(a.pixelColor(x, y), b.pixelColor(x, y)) >= 3;
    return changed;
}

// Whether a widget's second look plainly shows a mark its first lacks:
// along its edges, not a caret's few pixels.
inline bool PlainlyMarked(const QImage& without, const QImage& with) {
    return PixelsPlainlyChanged(without, with) >= std::min(with.width(), 60) + std::min(with.height(), 10);
}

// A colour as "#rrggbb", which a failed test prints.
inline std::string NameOf(const QColor& color) { return color.name().toStdString(); }

// The colour a widget shows at a point, as the user sees it.
inline std::string ColorShown(QWidget& widget, QPoint at) { return NameOf(widget.grab().toImage().pixelColor(at)); }

}  // namespace platform::qt::testing
