// The desktop's dialogs, pointer, screen and clock through Qt.
#include <QApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <optional>
#include <string>

#include "sample_window.h"

namespace platform::qt::testing {
namespace {

// Each case scripts one key press into the box once it shows and expects the answer MessageBox
// returns. Return takes the preselected button, and Esc takes Cancel, or OK when OK is the only
// button.
TEST(QtServicesTest, MessageBoxesAnswerWithTheButtonPressedAndEscapeMeansCancelOrOK) {
    struct Case {
        MsgButtons buttons;
        // Position of the preselected button, counting from one. For example, 2 on YesNoCancel
        // preselects No, which Return then answers.
        int defaultButton;
        Qt::Key key;
        int expected;
    };
    // Esc on a lone OK still answers OK, because the box has nothing else to give back. Where a
    // Cancel button exists, Esc answers Cancel whatever is preselected.
    const Case cases[] = {
        {MsgButtons::OK, 1, Qt::Key_Return, answer::OK},
        {MsgButtons::OK, 1, Qt::Key_Escape, answer::OK},
        {MsgButtons::OKCancel, 1, Qt::Key_Escape, answer::Cancel},
        {MsgButtons::YesNoCancel, 2, Qt::Key_Return, answer::No},
        {MsgButtons::YesNoCancel, 1, Qt::Key_Escape, answer::Cancel},
        {MsgButtons::YesNo, 1, Qt::Key_Return, answer::Yes},
        {MsgButtons::YesNo, 2, Qt::Key_Return, answer::No},
        {MsgButtons::AbortRetryIgnore, 2, Qt::Key_Return, answer::Retry},
        {MsgButtons::RetryCancel, 1, Qt::Key_Escape, answer::Cancel},
    };
    QtServices desktop;
    for (const Case& c : cases) {
        QString shownText;
        // The script is set up before MessageBox is called, because that call returns only once
        // the box has been answered.
        WhenTheDialogOpens([&](QWidget& box) {
            // The text is read before the key press, because the key closes the box.
            shownText = static_cast<QMessageBox&>(box).text();
            QTest::keyClick(&box, c.key);
        });
        MessageBoxRequest request;
        request.title = "Pantry";
        // The text mixes a lone carriage return with a CR LF pair and includes a single non-ASCII
        // byte. The check below expects both breaks as plain newlines and that byte shown as é.
        request.text = "Line one\rLine two\r\nCaf\xE9";
        request.buttons = c.buttons;
        request.defaultButton = c.defaultButton;
        request.icon = MsgIcon::Question;
        // The streamed button set and key name the failing case.
        EXPECT_EQ(desktop.dialogs.MessageBox(request), c.expected) << int(c.buttons) << " key " << c.key;
        EXPECT_EQ(shownText, QString::fromUtf8("Line one\nLine two\nCaf\u00e9"));
    }
}

// Closing a box without choosing (Esc, the close box, which Alt+F4 asks as
// well) answers Cancel, or OK on a notice; a question of Yes and No, or of
// Abort, Retry and Ignore, stays up with its close box off until a button is
// chosen, so that a close is never taken for No.
TEST(QtServicesTest, ABoxWithoutCancelCannotBeClosedUnanswered) {
    // An empty whenClosed means the box refuses to close until one of its buttons is chosen.
    struct Case {
        MsgButtons buttons;
        std::optional<int> whenClosed;
        int firstButton;  // the answer of the preselected button, clicked when the box stays
    };
    const Case cases[] = {
        {MsgButtons::OK, answer::OK, answer::OK},
        {MsgButtons::OKCancel, answer::Cancel, answer::OK},
        {MsgButtons::YesNoCancel, answer::Cancel, answer::Yes},
        {MsgButtons::RetryCancel, answer::Cancel, answer::Retry},
        {MsgButtons::YesNo, std::nullopt, answer::Yes},
        {MsgButtons::AbortRetryIgnore, std::nullopt, answer::Abort},
    };
    QtServices desktop;
    for (const Case& c : cases) {
        // The rule the box follows must agree with AnswerWhenClosed before either way of closing
        // is tried.
        ASSERT_EQ(AnswerWhenClosed(c.buttons), c.whenClosed) << "the scripted desktop's rule is the box's";
        // Each case is tried twice: once with Esc, once by asking the window itself to close.
        for (const bool byCloseBox : {false, true}) {
            bool stayedUp = false;
            bool closeBoxOffered = true;
            WhenTheDialogOpens([&](QWidget& dialog) {
                auto& box = static_cast<QMessageBox&>(dialog);
                closeBoxOffered = box.windowFlags().testFlag(Qt::WindowCloseButtonHint);
                // Closing the window handle goes through the same request a desktop's close box or
                // Alt+F4 makes, not through the dialog's own reject.
                if (byCloseBox) box.windowHandle()->close();  // as the desktop asks it
                else QTest::keyClick(&box, Qt::Key_Escape);
                // Read straight after the attempt, while the script still has the box, to see
                // whether it refused.
                stayedUp = box.isVisible();
                // A box that stayed must still be answered so that MessageBox returns. The
                // preselected button is the first one (the request passes 1), hence firstButton.
                if (stayedUp) QTest::mouseClick(box.defaultButton(), Qt::LeftButton);
            });
            // The fields are given in order: title, text, icon, buttons, and the preselected
            // button's position.
            const int answered = desktop.dialogs.MessageBox({"Pantry", "Go on?", MsgIcon::Question, c.buttons, 1});
            const std::string how = std::to_string(int(c.buttons)) + (byCloseBox ? " close box" : " Esc");
            EXPECT_EQ(stayedUp, !c.whenClosed) << how;
            EXPECT_EQ(closeBoxOffered, c.whenClosed.has_value()) << how;
            // For YesNo, whenClosed is empty, so the expected answer is Yes from the click. For
            // OKCancel, it is Cancel from the close.
            EXPECT_EQ(answered, c.whenClosed.value_or(c.firstButton)) << how;
        }
    }
}

// The first call types into the box and confirms; the second cancels with Esc and expects an empty
// string.
TEST(QtServicesTest, TheInputBoxReturnsWhatWasTypedOrNothingOnCancel) {
    QtServices desktop;
    InputBoxRequest request;
    request.title = "New shelf";
    request.prompt = "Name of the shelf:\rat most 20 letters";
    request.defaultText = "Shelf 1";
    // Left and top are in units of fifteen per pixel: 1500 and 3000 become the pixel position
    // (100, 200) checked below.
    request.left = 1500;
    request.top = 3000;

    QString preset;
    QPoint shownAt;
    WhenTheDialogOpens([&](QWidget& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>();
        // The selection is read before typing. It shows that the start text is preselected, so the
        // insert replaces it instead of appending.
        preset = edit->selectedText();
        shownAt = dialog.pos();
        edit->insert(QString::fromUtf8("Cr\u00e8me \u4e2d"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    // è comes back as its single byte, and the CJK character, which the program's byte text cannot
    // hold, comes back as ?.
    EXPECT_EQ(desktop.dialogs.InputBox(request), "Cr\xE8me ?");
    EXPECT_EQ(preset, "Shelf 1") << "the start text is selected, typing replaces it";
    EXPECT_EQ(shownAt, QPoint(100, 200));

    WhenTheDialogOpens([](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    // Cancelling returns an empty string, not the start text.
    EXPECT_EQ(desktop.dialogs.InputBox(request), "");
}

// A dialog's frame: a close box only, no minimising or maximising, a size
// of its own, kept above the window it was opened from.
void ExpectDialogFrame(const QWidget& dialog) {
    EXPECT_EQ(dialog.windowType(), Qt::Dialog);
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
    // An equal minimum and maximum size is what keeps the dialog from being resized.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "fixed size";
    EXPECT_EQ(dialog.size(), dialog.minimumSize());
}

using DialogFrameTest = QtFormTest;

// The fixture's form is shown and active first, so the input box has an owner window to stay
// above.
TEST_F(DialogFrameTest, TheInputBoxHasADialogFrameAboveTheWindowItCameFrom) {
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
    QWindow* owner = window()->windowHandle();
    QWindow* transientParent = nullptr;
    WhenTheDialogOpens([&](QWidget& dialog) {
        ExpectDialogFrame(dialog);
        transientParent = dialog.windowHandle()->transientParent();
        // Maximising is requested after the size checks; the dialog must ignore it and keep its
        // fixed size.
        dialog.showMaximized();  // as a desktop's maximise would ask
        EXPECT_EQ(dialog.size(), dialog.minimumSize()) << "no maximising it";
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    // The fields are given in order: title, prompt, start text, left, top.
    services.dialogs.InputBox({"Code Box", "Enter Code Now", "", 2800, 1800});
    // The transient parent, captured while the box was open, must be the form's own window.
    EXPECT_EQ(transientParent, owner);
}

TEST_F(DialogFrameTest, AFixedDialogFormHasADialogFrameWhateverItsButtons) {
    // Asking for minimise and maximise buttons must not outweigh the FixedDialog border style,
    // which gives a dialog frame without them.
    form->setBorderStyle(ui::BorderStyle::FixedDialog);
    form->setMinButton(true);
    form->setMaxButton(true);
    form->Show();
    ExpectDialogFrame(*window());

    // A fixed single border keeps a normal window's buttons.
    SampleWindowForm plain(runtime, WriteBackgroundPicture(folder.path()));
    plain.setBorderStyle(ui::BorderStyle::FixedSingle);
    plain.Show();
    // The form's widget is looked up through the fixture's window map, not read from the form.
    QWidget* plainWindow = windows.windowOf(plain);
    EXPECT_EQ(plainWindow->windowType(), Qt::Window);
    EXPECT_TRUE(plainWindow->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(plainWindow->windowFlags() & Qt::WindowMaximizeButtonHint);
    // The second form is unloaded here because it is not the fixture's, so the fixture does not
    // close it.
    plain.Unload();
}

// Turning the busy pointer on twice still needs only one call to turn it off. That call also
// removes an override pointer set directly through Qt.
TEST(QtServicesTest, TheBusyPointerIsOneForTheWholeProgram) {
    QtServices desktop;
    desktop.display.SetBusyPointer(true);
    desktop.display.SetBusyPointer(true);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    desktop.display.SetBusyPointer(false);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "one call turns it off, however often it was turned on";
    QGuiApplication::setOverrideCursor(Qt::IBeamCursor);
    desktop.display.SetBusyPointer(false);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(QtServicesTest, ScreenAndClockAreTheDesktops) {
    QtServices desktop;
    const QSize pixels = QGuiApplication::primaryScreen()->geometry().size();
    // The screen size is reported in units of fifteen per pixel. For example, a 1920-pixel-wide
    // screen gives 28800.
    EXPECT_EQ(desktop.display.Screen().width, pixels.width() * 15);
    EXPECT_EQ(desktop.display.Screen().height, pixels.height() * 15);

    // The local wall-clock fields, read straight off the number.
    const QDateTime before = QDateTime::currentDateTime();
    // Now returns the local date and time fields packed as milliseconds since the epoch, so
    // reading them as UTC gives back the local fields.
    const LocalTime now = desktop.clock.Now();
    const QDateTime asUtc = QDateTime::fromMSecsSinceEpoch(now.count(), Qt::UTC);
    // Built from only a date and a time, this QDateTime is local time and can be compared with
    // `before`.
    const QDateTime fieldsAsLocal(asUtc.date(), asUtc.time());
    EXPECT_GE(before.msecsTo(fieldsAsLocal), 0);
    // The two-second bound leaves room for a slow run while still catching a UTC offset, which
    // would be at least an hour.
    EXPECT_LT(before.msecsTo(fieldsAsLocal), 2000);

    const auto start = std::chrono::steady_clock::now();
    desktop.clock.Sleep(std::chrono::milliseconds(30));
    // The steady clock is used so that a wall-clock change cannot make the sleep look shorter.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
}

}  // namespace
}  // namespace platform::qt::testing
