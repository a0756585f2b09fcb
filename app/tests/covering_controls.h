#pragma once
#include <QStringList>

class QWidget;

namespace app_testing {

// The shown controls of a window that lie over others where the design
// means no such thing, each as "upper over lower": siblings that overlap
// where neither holds the other whole (a box over its list's text line, a
// box before its pick list) and the upper is no panel of controls laid over
// the window; a control over its panel's 3-D edge; a label whose words run
// up to a control beside them; a button over the words of a print preview's
// page.
QStringList CoveringControls(const QWidget& window);

}  // namespace app_testing
