#pragma once
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

#include "platform/qt/qt_services.h"
#include "platform/qt/qt_window_system.h"
#include "platform/runtime.h"
#include "platform/testing/test_folder.h"
#include "platform/tests/qt/quit_request.h"
#include "shell/application.h"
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

    basic::testing::TestFolder folder;
    platform::qt::QtServices services;
    platform::qt::QtWindowSystem windows;
    platform::Runtime runtime{services.services(), windows, basic::ProgramFolder(folder.path())};
    shell::Application app{runtime};
};

// Answers the message boxes to come, one button each in turn, by a click
// as the user gives it; their texts are added to asked.
inline void AnswerMessageBoxes(std::vector<QMessageBox::StandardButton> answers, QStringList& asked) {
    struct Answering {
        std::vector<QMessageBox::StandardButton> answers;
        QStringList& asked;
        QPointer<QMessageBox> last;
        int waits = 0;
        void next(std::shared_ptr<Answering> self) {
            QTimer::singleShot(10, [self] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                // The box just answered may still be closing.
                if (!box || box == self->last || !box->isVisible()) {
                    if (++self->waits < 500) self->next(self);
                    else ADD_FAILURE() << "no message box came for the answer";
                    return;
                }
                self->asked << box->text();
                self->last = box;
                self->waits = 0;
                const QMessageBox::StandardButton answer = self->answers.front();
                self->answers.erase(self->answers.begin());
                if (!self->answers.empty()) self->next(self);
                QTest::mouseClick(box->button(answer), Qt::LeftButton);
            });
        }
    };
    auto answering = std::make_shared<Answering>(Answering{std::move(answers), asked, {}, 0});
    answering->next(answering);
}

}  // namespace app_testing
