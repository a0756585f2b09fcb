#pragma once
// A screen reader listening, for tests on the offscreen desktop.
#include <QAccessible>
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

}  // namespace platform::qt::testing
