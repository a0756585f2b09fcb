#pragma once
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include "platform/qt/qt_services.h"
#include "platform/qt/qt_window_system.h"
#include "platform/tests/qt/quit_request.h"
#include "platform/runtime.h"
#include "platform/testing/test_folder.h"
#include "shell/application.h"
#include "shell/startfrm.h"

namespace app_testing {

// The whole program on the Qt desktop (the offscreen one in tests), on a
// folder of its own; each test ends it and lets Qt delete its windows.
class ProgramOnScreen : public ::testing::Test {
protected:
    ~ProgramOnScreen() override {
        if (!runtime.ended()) runtime.end();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::qt::testing::ClearQuitRequest();
    }

    // The program started and an activity window opened from the start
    // window's menu, the active window on the screen; null when it did not.
    template <class Window>
    Window* openFromStartMenu(ui::Menu* shell::Startfrm::*item) {
        app.Start();
        QWidget* start = windows.windowOf(app.window<shell::Startfrm>());
        if (!start || !QTest::qWaitForWindowActive(start)) return nullptr;
        runtime.userMenu(*(app.window<shell::Startfrm>().*item));
        Window* opened = app.loadedWindow<Window>();
        if (!opened || !QTest::qWaitForWindowActive(windows.windowOf(*opened))) return nullptr;
        return opened;
    }

    basic::testing::TestFolder folder;
    platform::qt::QtServices services;
    platform::qt::QtWindowSystem windows;
    platform::Runtime runtime{services.services(), windows, basic::ProgramFolder(folder.path())};
    shell::Application app{runtime};
};

}  // namespace app_testing
