#pragma once
#include <QStringList>

class QWidget;

namespace app_testing {

// The shown buttons, option buttons, check boxes, labels, frames and list
// entries of a window whose captions lack room in the font they are drawn
// in, the controls a frame holds that run over its title or border, and the
// window's title where its title bar lacks room for it.
QStringList CutOffCaptions(const QWidget& window);

// Whether a value shows whole: a one-line box's text within the room inside
// its frame, a display panel's caption drawn clear of its edges (centred
// and too long, it would run to both).
bool ShowsWhole(QWidget& shown);

}  // namespace app_testing
