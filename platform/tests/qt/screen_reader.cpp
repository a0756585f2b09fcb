#include "platform/tests/qt/screen_reader.h"

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <utility>

#include "platform/qt/views/keyboard_focus_heard.h"

namespace platform::qt::testing {

namespace {

// Qt's handler is a plain function: it reaches the listener through this.
ScreenReaderListening*& Listening() {
    static ScreenReaderListening* listening = nullptr;
    return listening;
}

// What a platform's screen reader bridge sets as a screen reader starts to listen.
void SetListening(bool on) {
    if (QPlatformIntegration* desktop = QGuiApplicationPrivate::platformIntegration())
        if (QPlatformAccessibility* bridge = desktop->accessibility()) bridge->setActive(on);
}

// The program's own handler goes in first, with its first window: here, so
// that it cannot take the place of this one when that window comes later.
QAccessible::UpdateHandler WithTheProgramsHandler(QAccessible::UpdateHandler heard) {
    HearOnlyTheKeyboardsFocus();
    return QAccessible::installUpdateHandler(heard);
}

}  // namespace

ScreenReaderListening::ScreenReaderListening(std::function<void(QAccessibleEvent&)> hear)
    : hear_(std::move(hear)),
      outer_(std::exchange(Listening(), this)),
      outerHandler_(WithTheProgramsHandler(&ScreenReaderListening::heard)),
      wasActive_(QAccessible::isActive()) {
    SetListening(true);
}

ScreenReaderListening::~ScreenReaderListening() {
    SetListening(wasActive_);
    QAccessible::installUpdateHandler(outerHandler_);
    Listening() = outer_;
}

void ScreenReaderListening::heard(QAccessibleEvent* event) {
    ScreenReaderListening* listening = Listening();
    if (!listening || !event || !listening->hear_) return;
    // What the program hands the desktop's bridge, and nothing else.
    ToTheScreenReader(*event, listening->hear_);
}

KeysThroughTheReader::KeysThroughTheReader() { QCoreApplication::instance()->installEventFilter(this); }

KeysThroughTheReader::~KeysThroughTheReader() { QCoreApplication::instance()->removeEventFilter(this); }

bool KeysThroughTheReader::eventFilter(QObject* target, QEvent* event) {
    if (!event->spontaneous() || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
        return false;
    // The copy the bridge posts back is not the desktop's own, so it passes here.
    const auto& key = static_cast<const QKeyEvent&>(*event);
    QCoreApplication::postEvent(
        target, new QKeyEvent(key.type(), key.key(), key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(),
                              key.nativeModifiers(), key.text(), key.isAutoRepeat(), key.count()));
    return true;
}

}  // namespace platform::qt::testing
