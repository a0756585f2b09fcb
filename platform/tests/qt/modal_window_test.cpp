// A modal window opened every way and closed every way, while the window
// under it processes pending events as it takes the activation back (as
// the program's windows do) and the desktop hands the activation back as a
// window manager does: with a screen reader listening, whose keys reach the
// program a turn later, and without. Nothing ends the program, and the
// keyboard is back in the window, heard there last.
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "desktop_activation.h"
#include "reported_focus.h"
#include "sample_window.h"

namespace platform::qt::testing {
namespace {

// A small dialog as the program's file dialogs are: a list, OK and Cancel.
class ListDialog : public ui::Form {
public:
    explicit ListDialog(Runtime& runtime) : Form(runtime, "frmChoose") {
        setCaption("Choose a list");
        setBorderStyle(ui::BorderStyle::FixedDialog);
        Move(2400, 1800, 4200, 3000);
        files = &add<ui::ListBox>("lstFiles");
        files->Move(120, 120, 2400, 1800);
        for (const char* name : {"13Dec26.Lst", "14Dec26.Lst"}) files->AddItem(name);
        ok = &add<ui::CommandButton>("cmdOK");
        ok->setCaption("OK");
        ok->setDefault(true);
        ok->Move(2760, 120, 1200, 375);
        cancel = &add<ui::CommandButton>("cmdCancel");
        cancel->setCaption("Cancel");
        cancel->setCancel(true);
        cancel->Move(2760, 600, 1200, 375);
        ok->onClick = [this] {
            chosen = files->Text();
            Unload();
        };
        cancel->onClick = [this] { Unload(); };
        files->onDblClick = [this] { ok->onClick(); };
        onActivate = [this] { files->SetFocus(); };
    }

    ui::ListBox* files;
    ui::CommandButton* ok;
    ui::CommandButton* cancel;
    std::string chosen;
};

enum class WayIn { MenuByKeys, MenuByMouse, ButtonByMouse, AccessKey };
enum class WayOut { EnterInTheList, SpaceOnOK, Esc, CloseBox };

struct ModalRound {
    WayIn in;
    WayOut out;
    bool listening;
};

std::ostream& operator<<(std::ostream& os, const ModalRound& r) {
    static const char* const ins[] = {"MenuByKeys", "MenuByMouse", "ButtonByMouse", "AccessKey"};
    static const char* const outs[] = {"EnterInTheList", "SpaceOnOK", "Esc", "CloseBox"};
    return os << ins[static_cast<int>(r.in)] << "Then" << outs[static_cast<int>(r.out)]
              << (r.listening ? "WithAScreenReader" : "");
}

class ModalWindowTest : public QtFormTest, public ::testing::WithParamInterface<ModalRound> {
protected:
    ModalWindowTest() {
        // Every activity window lets pending events run as it takes the activation.
        form->onActivate = [this] { runtime.doEvents(); };
        form->open->onClick = [this] { showDialog(); };
        form->inner->onClick = [this] { showDialog(); };
        if (GetParam().listening) {
            heard.emplace();
            keys = std::make_unique<KeysThroughTheReader>();
        }
    }

    void showDialog() {
        dialog = std::make_unique<ListDialog>(runtime);
        dialog->ShowModal();
    }

    QMainWindow& mainWindow() const { return static_cast<QMainWindow&>(*window()); }

    // The dialog's window, once it is up and has the keyboard.
    QWidget* shownDialog() const {
        QWidget* shown = dialog && dialog->isLoaded() ? windows.windowOf(*dialog) : nullptr;
        return shown && shown->isActiveWindow() ? shown : nullptr;
    }

    // The user's keys go where the desktop sends them: to the widget with the keyboard.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* to =
            QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
        ASSERT_NE(to, nullptr);
        QTest::keyClick(to, key, modifiers);
        QApplication::processEvents();
    }

    // Opens the dialog the round's way; returns once it is closed.
    void openDialog() {
        switch (GetParam().in) {
            case WayIn::MenuByKeys:
                press(Qt::Key_F, Qt::AltModifier);
                press(Qt::Key_Return);
                break;
            case WayIn::MenuByMouse: {
                QMenuBar& bar = *mainWindow().menuBar();
                QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, bar.actionGeometry(bar.actions()[0]).center());
                QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                ASSERT_NE(menu, nullptr);
                QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                                  menu->actionGeometry(menu->actions()[0]).center());
                break;
            }
            case WayIn::ButtonByMouse: QTest::mouseClick(widget("cmdInner"), Qt::LeftButton); break;
            case WayIn::AccessKey: press(Qt::Key_I, Qt::AltModifier); break;
        }
        // Keys that went by the screen reader come back now.
        static_cast<void>(QTest::qWaitFor([this] { return dialog && !dialog->isLoaded(); }, 2000));
    }

    // Closes the dialog the round's way, from within its modal loop, once it is up.
    void closeDialogWhenShown() {
        watch.disconnect();
        watch.callOnTimeout([this] {
            QWidget* shown = shownDialog();
            if (!shown) return;
            watch.stop();
            dialogHandle = shown->windowHandle();
            dialogWasShown = true;
            switch (GetParam().out) {
                case WayOut::EnterInTheList:
                    press(Qt::Key_Down);
                    press(Qt::Key_Return);
                    break;
                case WayOut::SpaceOnOK:
                    press(Qt::Key_Tab);
                    press(Qt::Key_Space);
                    break;
                case WayOut::Esc: press(Qt::Key_Escape); break;
                case WayOut::CloseBox: shown->windowHandle()->close(); break;
            }
        });
        watch.start(5);
    }

    QTimer watch;
    DesktopActivatesTheWindowBelow desktop;
    std::optional<FocusEventsHeard> heard;
    std::unique_ptr<KeysThroughTheReader> keys;
    std::unique_ptr<ListDialog> dialog;
    QPointer<QWindow> dialogHandle;
    bool dialogWasShown = false;
};

TEST_P(ModalWindowTest, ClosesWithTheProgramRunningAndTheKeyboardBackInTheWindow) {
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
    form->shelf->SetFocus();
    // Qt holds the window it moves the activation from until the move is
    // done: whatever ran during the move must have left it whole.
    bool dialogWholeAsTheActivationLeft = true;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, window(), [&](QWindow* now) {
        if (now == window()->windowHandle() && dialogWasShown && !dialogHandle) dialogWholeAsTheActivationLeft = false;
    });
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        dialog.reset();
        dialogHandle.clear();
        dialogWasShown = false;
        closeDialogWhenShown();
        openDialog();
        ASSERT_TRUE(dialogWasShown) << "the dialog came up with the keyboard";
        ASSERT_FALSE(dialog->isLoaded()) << "the dialog closed";
        if (GetParam().out == WayOut::EnterInTheList || GetParam().out == WayOut::SpaceOnOK) {
            EXPECT_EQ(dialog->chosen, GetParam().out == WayOut::EnterInTheList ? "13Dec26.Lst" : "");
        }
        ASSERT_TRUE(QTest::qWaitForWindowActive(window())) << "the activation came back to the window";
        EXPECT_TRUE(dialogWholeAsTheActivationLeft);
        QWidget* keyboard = QApplication::focusWidget();
        ASSERT_NE(keyboard, nullptr) << "a control holds the keyboard";
        EXPECT_EQ(keyboard->window(), window());
        if (heard) {
            const std::string all = heard->take();
            const std::string last = all.substr(all.rfind(", ") == std::string::npos ? 0 : all.rfind(", ") + 2);
            EXPECT_EQ(last, keyboard->objectName().toStdString()) << "heard: " << all;
        }
    }
}

std::vector<ModalRound> EveryWayInAndOut() {
    std::vector<ModalRound> rounds;
    for (const bool listening : {false, true})
        for (const WayIn in : {WayIn::MenuByKeys, WayIn::MenuByMouse, WayIn::ButtonByMouse, WayIn::AccessKey})
            for (const WayOut out : {WayOut::EnterInTheList, WayOut::SpaceOnOK, WayOut::Esc, WayOut::CloseBox})
                rounds.push_back({in, out, listening});
    return rounds;
}

INSTANTIATE_TEST_SUITE_P(EveryWay, ModalWindowTest, ::testing::ValuesIn(EveryWayInAndOut()), [](const auto& info) {
    std::ostringstream name;
    name << info.param;
    return name.str();
});

}  // namespace
}  // namespace platform::qt::testing
