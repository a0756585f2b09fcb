// Every window and panel of the program, in both display modes, walked round
// by Tab and Shift+Tab with a screen reader listening: each key is heard as
// the control it reached, and nothing else.
#include <gtest/gtest.h>

#include <QStringList>
#include <string>
#include <tuple>
#include <vector>

#include "app/tests/keyboard_in_sight.h"
#include "app/tests/program_heard.h"
#include "app/tests/visible_part.h"

namespace {

using app_testing::Heard;
using app_testing::KeyboardNotHeardWhereItIs;
using app_testing::PressWhereTheKeyboardIs;
using app_testing::ProgramHeard;
using Display = app_testing::ProgramWithSamples::Display;

class EachScreenWalked : public ProgramHeard,
                         public ::testing::WithParamInterface<std::tuple<app_testing::ScreenCase, Display>> {
public:
    EachScreenWalked() : ProgramHeard(std::get<1>(GetParam())) {}
};

// Each Tab and Shift+Tab is heard as the control it reached, and nothing
// else; a notice a control brings up as it takes the keyboard is closed,
// and the keyboard is back, heard there last.
TEST_P(EachScreenWalked, EachTabIsHeardAsTheControlItReached) {
    ui::Form* form = std::get<0>(GetParam()).open(*this);
    ASSERT_NE(form, nullptr) << "the screen did not come up";
    QWidget& window = windowOf(*form);
    ProgramHeard::settleAWhile();
    static_cast<void>(heard.take());
    const app_testing::ModalWindowsClosed closed(&window);
    QStringList wrong;
    int stops = 0;
    for (const QWidget* widget : window.findChildren<QWidget*>())
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(&window) && widget->isEnabled()) ++stops;
    for (const Qt::KeyboardModifier direction : {Qt::NoModifier, Qt::ShiftModifier}) {
        for (int step = 0; step < stops + 2; ++step) {
            const qsizetype noticesBefore = closed.titles().size();
            PressWhereTheKeyboardIs(window, Qt::Key_Tab, direction);
            ProgramHeard::settleAWhile();
            // Where a notice came up, the keyboard goes back where it was before it moves on.
            const bool notice = closed.titles().size() != noticesBefore;
            const std::string why = KeyboardNotHeardWhereItIs(window, heard, notice ? Heard::LastOnly : Heard::OnlyIt);
            if (!why.empty() && !wrong.contains(QString::fromStdString(why))) wrong << QString::fromStdString(why);
        }
    }
    EXPECT_EQ(wrong.join("\n").toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, EachScreenWalked,
                         ::testing::Combine(::testing::ValuesIn([] {
                                                std::vector<app_testing::ScreenCase> screens =
                                                    app_testing::EveryWindow();
                                                const auto& panels = app_testing::EveryPanel();
                                                screens.insert(screens.end(), panels.begin(), panels.end());
                                                return screens;
                                            }()),
                                            ::testing::Values(Display::FullScreen, Display::Smaller)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Display::Smaller ? "Smaller" : "FullScreen");
                         });

}  // namespace
