#pragma once
#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <string>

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

// A colour as "#rrggbb", which a failed test prints.
inline std::string NameOf(const QColor& color) { return color.name().toStdString(); }

// The colour a widget shows at a point, as the user sees it.
inline std::string ColorShown(QWidget& widget, QPoint at) { return NameOf(widget.grab().toImage().pixelColor(at)); }

}  // namespace platform::qt::testing
