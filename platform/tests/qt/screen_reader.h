#pragma once
// A screen reader listening, for tests on the offscreen desktop.
#include <QAccessible>
#include <QObject>
#include <functional>

namespace platform::qt::testing {

// While one lives, Qt passes on every accessibility event the program and Qt
// itself send, as it does while a screen reader listens, and each is heard
// here instead of by the desktop. (Qt sends nothing with no screen reader
// listening, as on the offscreen desktop: a handler alone would hear
// nothing.) One at a time; a later one hears in place of an earlier one
// until it ends.
class ScreenReaderListening {
public:
    explicit ScreenReaderListening(std::function<void(QAccessibleEvent&)> hear);
    ~ScreenReaderListening();
    ScreenReaderListening(const ScreenReaderListening&) = delete;
    ScreenReaderListening& operator=(const ScreenReaderListening&) = delete;

private:
    static void heard(QAccessibleEvent* event);

    std::function<void(QAccessibleEvent&)> hear_;
    ScreenReaderListening* outer_;
    QAccessible::UpdateHandler outerHandler_;
    bool wasActive_;
};

// While one lives, every key the desktop sends goes by the screen reader
// first, as Qt's bridge sends it while a screen reader listens: the key is
// held back, and a copy comes to the widget it was meant for on a later turn
// of the event loop, once the reader has let it pass. Whatever is already
// waiting to happen (a window the desktop activates, a deletion) may come
// before it. Keys the program sends itself go straight on.
class KeysThroughTheReader final : public QObject {
public:
    KeysThroughTheReader();
    ~KeysThroughTheReader() override;
    KeysThroughTheReader(const KeysThroughTheReader&) = delete;
    KeysThroughTheReader& operator=(const KeysThroughTheReader&) = delete;

    bool eventFilter(QObject* target, QEvent* event) override;
};

}  // namespace platform::qt::testing
