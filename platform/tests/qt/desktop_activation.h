#pragma once
// The desktop's window manager, as far as the offscreen desktop lacks it.
#include <QObject>

class QEvent;
class QWindow;

namespace platform::qt::testing {

// While one lives, a window that hides while it has the keyboard hands the
// activation to the window it was kept above, else to a shown window, else
// to none (the desktop's own), as a window manager does: on a later turn of
// the event loop, as the desktop's word of it arrives. (The offscreen
// desktop leaves the hidden window active until another asks to be.)
class DesktopActivatesTheWindowBelow final : public QObject {
public:
    DesktopActivatesTheWindowBelow();
    ~DesktopActivatesTheWindowBelow() override;
    DesktopActivatesTheWindowBelow(const DesktopActivatesTheWindowBelow&) = delete;
    DesktopActivatesTheWindowBelow& operator=(const DesktopActivatesTheWindowBelow&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static QWindow* WindowBelow(const QWindow& hidden);
};

}  // namespace platform::qt::testing
