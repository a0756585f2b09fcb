#pragma once
#include <QRect>
#include <QSize>

class QAbstractButton;

namespace platform::qt {

// The pixels of an option button's or check box's width that are not its
// caption's (the mark and the space after it), at a size of the button.
int MarkWidth(const QAbstractButton& button, QSize size);
// Round its caption, where the focus shows, as the desktop's style places it;
// round the mark where it has no caption.
QRect CaptionFocusPart(const QAbstractButton& button);

}  // namespace platform::qt
