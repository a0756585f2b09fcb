#pragma once
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include "app/tests/message_boxes.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_window_system.h"
#include "platform/runtime.h"
#include "platform/testing/test_folder.h"
#include "platform/tests/qt/counted_beeps.h"
#include "platform/tests/qt/quit_request.h"
#include "shell/application.h"
#include "shell/settings_files.h"
#include "shell/startfrm.h"

namespace app_testing {

// The whole program on the Qt desktop (the offscreen one in tests), on a
// folder of its own; each test ends it and lets Qt delete its windows.
class ProgramOnScreen : public ::testing::Test {
protected:
    // An earlier test's program, ended, told Qt to quit, which would end
    // this test's message boxes at once.
    ProgramOnScreen() { platform::qt::testing::ClearQuitRequest(); }
    ~ProgramOnScreen() override {
        if (!runtime.ended()) runtime.end();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Starts the program and opens an activity window by the start window's
    // menu, as the user does; null unless the window came up active.
    template <class Window>
    Window* openFromStartMenu(ui::Menu* shell::Startfrm::*item) {
        app.Start();
        shell::Startfrm& start = app.window<shell::Startfrm>();
        if (!QTest::qWaitForWindowActive(windows.windowOf(start))) return nullptr;
        runtime.userMenu(*(start.*item));
        Window* opened = app.loadedWindow<Window>();
        return opened && QTest::qWaitForWindowActive(windows.windowOf(*opened)) ? opened : nullptr;
    }

    // The smaller screen display, as the Options menu sets it, for the
    // program started after; false when the setting could not be written.
    bool chooseSmallerDisplay() {
        return static_cast<bool>(
            shell::settings::WriteText(basic::ProgramFolder(folder.path()), shell::settings::DisplayModeRecord, "Yes"));
    }

    basic::testing::TestFolder folder;
    // A box the test did not foresee fails it, rather than waiting for an answer for ever.
    UnansweredMessageBoxes unanswered;
    platform::qt::QtServices services;
    platform::qt::testing::CountedBeeps display{services.display};
    platform::qt::QtWindowSystem windows;
    platform::Runtime runtime{platform::qt::testing::WithCountedBeeps(services, display), windows,
                              basic::ProgramFolder(folder.path())};
    shell::Application app{runtime};
};

}  // namespace app_testing
