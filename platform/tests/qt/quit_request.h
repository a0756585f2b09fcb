#pragma once
#include <QCoreApplication>
#include <QTimer>

namespace platform::qt::testing {

// Ending the program asks the application to quit; the event loops of the
// tests that follow in the same test program (a message box's among them)
// must still run.
inline void ClearQuitRequest() {
    QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

}  // namespace platform::qt::testing
