// The shopping list's file dialog, where a screen reader user lost the
// program: opened from the Options menu by keys and by the side toolbar's
// button with the mouse, left every way, three rounds each, with a reader
// listening. The program runs on, the list chosen opens, and the keyboard is
// heard where it is.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <string>
#include <tuple>

#include "app/tests/program_heard.h"
#include "app/tests/visible_part.h"
#include "platform/testing/test_folder.h"
#include "shell/startfrm.h"
#include "shopping/list_dialog/open1.h"
#include "shopping/shoplist.h"

namespace {

using app_testing::Heard;
using app_testing::KeyboardNotHeardWhereItIs;
using app_testing::ProgramHeard;
using Display = app_testing::ProgramWithSamples::Display;

enum class DialogIn { MenuByKeys, SideButtonByMouse };
enum class DialogOut { EnterInTheList, SpaceOnOK, Esc, CloseBox };

class ListFileDialogWithAReader : public ProgramHeard,
                                  public ::testing::WithParamInterface<std::tuple<DialogIn, DialogOut, Display>> {
public:
    // The third element of the test's parameter chooses the display mode the program runs in.
    ListFileDialogWithAReader() : ProgramHeard(std::get<2>(GetParam())) {}

    // Leaves the dialog the test's way once it is up with the keyboard.
    void leaveWhenUp() {
        // Drops the previous round's timeout handler; without it each earlier lambda would also
        // fire and count the same round again.
        watch.disconnect();
        watch.callOnTimeout([this] {
            auto* dialog = app.loadedWindow<shopping::Open1>();
            QWidget* shown = dialog ? windows.windowOf(*dialog) : nullptr;
            // Keeps polling until the dialog is loaded and its window is active, so no key goes to
            // the list window under it.
            if (!shown || !shown->isActiveWindow()) return;
            // Stopped before any key is pressed, so the dialog is left once per round even if it
            // stays up.
            watch.stop();
            // The test waits for this to equal the round number, e.g. 2 in round 2, as proof the
            // dialog was shown and left in that round.
            ++shownRounds;
            const auto press = [shown](Qt::Key key) { ProgramHeard::press(*shown, key); };
            switch (std::get<1>(GetParam())) {
                case DialogOut::EnterInTheList:
                    press(Qt::Key_Tab);
                    press(Qt::Key_Down);
                    press(Qt::Key_Return);
                    break;
                case DialogOut::SpaceOnOK:
                    press(Qt::Key_Tab);
                    press(Qt::Key_Down);
                    // At most five more Tabs to reach OK (Command1); the Space then lands on
                    // whatever holds the focus.
                    for (int tabs = 0; tabs < 5 && QApplication::focusWidget()->objectName() != "Command1"; ++tabs)
                        press(Qt::Key_Tab);
                    press(Qt::Key_Space);
                    break;
                case DialogOut::Esc: press(Qt::Key_Escape); break;
                // Closed through the native window, as the title bar's close box does, not by any
                // key.
                case DialogOut::CloseBox: shown->windowHandle()->close(); break;
            }
        });
        // Checked every 5 ms.
        watch.start(5);
    }

    QTimer watch;
    int shownRounds = 0;
};

TEST_P(ListFileDialogWithAReader, ClosesWithTheProgramRunningAndTheKeyboardHeardWhereItIs) {
    const auto& [in, out, display] = GetParam();
    // The list file is written before the list window opens, so the dialog can offer it.
    basic::testing::WriteBytes(folder / "01Dec26.Lst", "\"  Bread\"\r\n\"2 loaves\"\r\n");
    auto* list = open<shopping::Shoplist>(&shell::Startfrm::mRS);
    ASSERT_NE(list, nullptr);
    QWidget& window = windowOf(*list);
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ProgramHeard::settleAWhile();
        // Empties what the reader has heard so far, so the check at the end of the round looks
        // only at this round.
        static_cast<void>(heard.take());
        leaveWhenUp();
        if (in == DialogIn::MenuByKeys) {
            ProgramHeard::press(window, Qt::Key_O, Qt::AltModifier);
            const auto chosen = [] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                return menu && menu->activeAction() && menu->activeAction()->text() == "&Open an Existing List";
            };
            // At most eight Downs to reach the menu item; the next line fails the round if it was
            // not reached.
            for (int down = 0; down < 8 && !chosen(); ++down) ProgramHeard::press(window, Qt::Key_Down);
            ASSERT_TRUE(chosen()) << "the menu item reached";
            ProgramHeard::press(window, Qt::Key_Return);
        } else {
            ASSERT_TRUE(app_testing::ClickWhereItShows(window, *window.findChild<QWidget*>("Toolbar2:2")));
        }
        // Both must hold within 3 s: this round's handler ran and the dialog is no longer loaded.
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownRounds == round && !app.loadedWindow<shopping::Open1>(); }, 3000))
            << "the dialog came up and closed";
        ProgramHeard::settleAWhile();
        // Only Enter in the list and Space on OK choose a list; Esc and the close box leave the
        // window's list as it was, so its contents are checked only for the first two.
        const bool chosen = out == DialogOut::EnterInTheList || out == DialogOut::SpaceOnOK;
        if (chosen) {
            EXPECT_EQ(list->Text1[shopping::Shoplist::DateBox]->Text(), "12/01/26") << "the list opened";
            EXPECT_EQ(QString::fromStdString(list->Grid1->TextMatrix(1, 0)).trimmed(), "Bread");
        }
        // An empty string means the reader's report and the keyboard's place agree.
        EXPECT_EQ(KeyboardNotHeardWhereItIs(window, heard, Heard::LastOnly), "");
    }
}

// Gives names such as "MenuByKeysThenEscSmaller"; the two arrays are indexed by the enums' values,
// so they must keep the enums' order.
std::string DialogRoundName(const std::tuple<DialogIn, DialogOut, Display>& round) {
    static const char* const ins[] = {"MenuByKeys", "SideButtonByMouse"};
    static const char* const outs[] = {"EnterInTheList", "SpaceOnOK", "Esc", "CloseBox"};
    return std::string(ins[static_cast<int>(std::get<0>(round))]) + "Then" +
           outs[static_cast<int>(std::get<1>(round))] +
           (std::get<2>(round) == Display::Smaller ? "Smaller" : "FullScreen");
}

// 2 ways in, 4 ways out and 2 display modes make 16 cases, each of three rounds.
INSTANTIATE_TEST_SUITE_P(EveryWay, ListFileDialogWithAReader,
                         ::testing::Combine(::testing::Values(DialogIn::MenuByKeys, DialogIn::SideButtonByMouse),
                                            ::testing::Values(DialogOut::EnterInTheList, DialogOut::SpaceOnOK,
                                                              DialogOut::Esc, DialogOut::CloseBox),
                                            ::testing::Values(Display::FullScreen, Display::Smaller)),
                         [](const auto& info) { return DialogRoundName(info.param); });

}  // namespace
