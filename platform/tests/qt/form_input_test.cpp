// What the user does in a window reaches the model as its events.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "desktop_activation.h"
#include "platform/ui/keys.h"
#include "sample_window.h"

namespace platform::qt::testing {
namespace {

using Log = std::vector<std::string>;

// Fixture that drives the shown sample window with synthetic Qt input and checks which events the
// form model logs; form, runtime, windows, widget() and window() come from QtFormTest.
class FormInputTest : public QtFormTest {
protected:
    // Showing the form already raises events such as GotFocus, so the log is emptied only after Qt
    // reports the window active; each test then sees just the events its own input raises.
    void showAndActivate() {
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
        form->log.clear();
    }
    // Returns the drop-down of the index-th entry of the window's menu bar, casting window() to
    // QMainWindow; in the sample form index 0 is File and index 1 is View.
    QMenu* menuBarMenu(int index) const {
        return static_cast<QMainWindow*>(window())->menuBar()->actions()[index]->menu<QMenu*>();
    }
};

// A left click must log GotFocus before Click, and afterwards both the runtime's focused control
// and Qt's focus widget must be the cancel button.
TEST_F(FormInputTest, ClickingAButtonFocusesItAndThenClicksIt) {
    showAndActivate();
    QTest::mouseClick(widget("cmdCancel"), Qt::LeftButton);
    EXPECT_EQ(form->log, (Log{"cmdCancel.GotFocus", "cmdCancel.Click"}));
    EXPECT_EQ(runtime.focusedControl(), form->cancel);
    EXPECT_TRUE(widget("cmdCancel")->hasFocus());
}

TEST_F(FormInputTest, TheProgramsFocusMovesTheKeyboardFocus) {
    showAndActivate();
    // Focus set from the model must move Qt's focus; the widget's own focus-in must not log again,
    // so exactly one entry is expected.
    form->inner->SetFocus();
    EXPECT_TRUE(widget("cmdInner")->hasFocus());
    EXPECT_EQ(form->log, Log{"cmdInner.GotFocus"}) << "no second GotFocus from the widget's focus event";
}

TEST_F(FormInputTest, FocusGivenBeforeTheWindowShowsIsKept) {
    // The form is loaded but has no window yet, so SetFocus can only be recorded; showing the
    // window must then apply it to the matching widget.
    runtime.load(*form);
    form->inner->SetFocus();
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
    EXPECT_TRUE(widget("cmdInner")->hasFocus());
    EXPECT_EQ(runtime.focusedControl(), form->inner);
}

TEST_F(FormInputTest, EscapeAndEnterPressTheCancelAndDefaultButtons) {
    showAndActivate();
    // Focus goes to OK first so that Esc can be seen not to move it; the log is cleared again
    // because SetFocus itself logs GotFocus.
    form->ok->SetFocus();
    form->log.clear();
    // Esc presses the cancel button where it is: the focus stays put.
    QTest::keyClick(window(), Qt::Key_Escape);
    EXPECT_EQ(form->log, Log{"cmdCancel.Click"});
    EXPECT_EQ(QApplication::focusWidget(), widget("cmdOK"));
    form->log.clear();
    // Enter presses the button that has the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(form->log, Log{"cmdOK.Click"});
}

TEST_F(FormInputTest, KeysReachTheModelOnceEachWithItsCodesAndShiftState) {
    showAndActivate();
    form->setKeyPreview(true);
    // key is passed by reference; setting it to 0 drops the key, which is how the space bar is
    // kept from the button below.
    form->onKeyDown = [&](int& key, int shift) {
        form->log.push_back("KeyDown " + std::to_string(key) + "/" + std::to_string(shift));
        if (key == ui::keys::Space) key = 0;  // the form keeps the space bar
    };
    form->onKeyPress = [&](int& ascii) { form->log.push_back("KeyPress " + std::to_string(ascii)); };
    form->onKeyUp = [&](int& key, int shift) {
        form->log.push_back("KeyUp " + std::to_string(key) + "/" + std::to_string(shift));
    };
    form->ok->SetFocus();
    form->log.clear();

    // The letter travels up from the button to the window unhandled: still one event each.
    QTest::keyClick(widget("cmdOK"), 'A', Qt::ShiftModifier);
    // Ctrl+F9 is sent to the same button; it is a key with no character, so it logs KeyDown and
    // KeyUp but no KeyPress.
    QTest::keyClick(widget("cmdOK"), Qt::Key_F9, Qt::ControlModifier);
    QTest::keyClick(widget("cmdOK"), Qt::Key_Space);
    // Trace of the expected log: Shift+A gives KeyDown 16 with shift state 1, then 65/1, KeyPress
    // 65 and KeyUp 65/1, while Shift's own KeyUp reports 0 because Shift is already up; Ctrl+F9
    // repeats the pattern with 17 and state 2; the space logs KeyDown and KeyUp but no KeyPress,
    // because KeyDown set its code to 0.
    EXPECT_EQ(form->log, (Log{"KeyDown 16/1", "KeyDown 65/1", "KeyPress 65", "KeyUp 65/1", "KeyUp 16/0", "KeyDown 17/2",
                              "KeyDown 120/2", "KeyUp 120/2", "KeyUp 17/0", "KeyDown 32/0", "KeyUp 32/0"}))
        << "a swallowed space does not press the button";

    form->log.clear();
    // sendKeyEvent lets each event carry an explicit text; KeyPress reports the character's
    // Windows-1252 code, 233 for é, and 63 ('?') for the second character, which has no
    // Windows-1252 code.
    QTest::sendKeyEvent(QTest::Click, widget("cmdOK"), Qt::Key_Eacute, QString::fromUtf8("\u00e9"), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Click, widget("cmdOK"), Qt::Key_unknown, QString::fromUtf8("\u4e2d"), Qt::NoModifier);
    EXPECT_EQ(form->log, (Log{"KeyPress 233", "KeyPress 63"})) << "Windows-1252 characters, '?' for the rest";
}

// A release with no press seen before it must raise no KeyUp; a full F9 click afterwards still
// logs KeyUp 120, so the ignored release does not disturb later keys.
TEST_F(FormInputTest, AKeyReleasedWithoutItsPressIsNoKeyUp) {
    showAndActivate();
    form->setKeyPreview(true);
    form->onKeyUp = [&](int& key, int) { form->log.push_back("KeyUp " + std::to_string(key)); };
    form->ok->SetFocus();
    form->log.clear();
    // The Enter that closed a message box is let go over the window.
    QTest::keyRelease(widget("cmdOK"), Qt::Key_Return);
    EXPECT_EQ(form->log, Log{});
    QTest::keyClick(widget("cmdOK"), Qt::Key_F9);
    EXPECT_EQ(form->log, Log{"KeyUp 120"});
}

// Writes down the text of each key press that reaches a widget.
class TypedTextSpy : public QObject {
public:
    // Text of every KeyPress event the filtered widget receives, appended in order.
    QString typed;
    // Returns false so each event still goes on to the widget; the filter only watches.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) typed += static_cast<QKeyEvent*>(event)->text();
        return false;
    }
};

// The spy on the button records the text the key events carry after the form's KeyPress handler
// has run: 'a' passes, 'x' set to 0 never reaches the button, and 'b' replaced by 0xE9 arrives as
// é, giving "aé".
TEST_F(FormInputTest, AKeyPressHandlerMaySwallowOrReplaceTheCharacter) {
    showAndActivate();
    form->onKeyPress = [&](int& ascii) {
        if (ascii == 'x') ascii = 0;
        if (ascii == 'b') ascii = 0xE9;
    };
    form->setKeyPreview(true);
    form->ok->SetFocus();
    TypedTextSpy spy;
    widget("cmdOK")->installEventFilter(&spy);
    QTest::keyClicks(widget("cmdOK"), "axb");
    EXPECT_EQ(spy.typed, QString::fromUtf8("a\u00e9"));
}

// Positions reach the model in twips at 15 per pixel, so a click at pixel (10,4) reports 150,60;
// button 2 is the right button, 1 the left, and shift state 1 means Shift was held.
TEST_F(FormInputTest, MouseOnLabelsPicturesAndTheFormRaisesTheirEvents) {
    showAndActivate();
    std::vector<std::string> seen;
    form->note->onClick = [&] { seen.push_back("lblNote.Click"); };
    form->note->onDblClick = [&] { seen.push_back("lblNote.DblClick"); };
    form->note->onMouseUp = [&](int button, int shift, double x, double y) {
        seen.push_back("lblNote.MouseUp " + std::to_string(button) + "/" + std::to_string(shift) + " " +
                       std::to_string(int(x)) + "," + std::to_string(int(y)));
    };
    form->background->onClick = [&] { seen.push_back("imgBack.Click"); };
    form->onMouseUp = [&](int button, int, double x, double y) {
        seen.push_back("Form.MouseUp " + std::to_string(button) + " " + std::to_string(int(x)) + "," +
                       std::to_string(int(y)));
    };

    QTest::mouseClick(widget("lblNote"), Qt::RightButton, Qt::ShiftModifier, QPoint(10, 4));
    QTest::mouseClick(widget("lblNote"), Qt::LeftButton, Qt::NoModifier, QPoint(10, 4));
    // DoubleClick is the fixture's helper; its first press and release log MouseUp and Click, the
    // second press logs DblClick, and its release logs MouseUp with no Click, as the expected list
    // shows.
    DoubleClick(widget("lblNote"), QPoint(10, 4));
    QTest::mouseClick(widget("imgBack"), Qt::LeftButton, Qt::NoModifier, QPoint(300, 120));
    // The click on imgBack logs imgBack.Click only: the form's onMouseUp is set, yet nothing
    // beginning with Form.MouseUp appears.
    EXPECT_EQ(seen, (std::vector<std::string>{"lblNote.MouseUp 2/1 150,60", "lblNote.MouseUp 1/0 150,60",
                                              "lblNote.Click", "lblNote.MouseUp 1/0 150,60", "lblNote.Click",
                                              "lblNote.DblClick", "lblNote.MouseUp 1/0 150,60", "imgBack.Click"}))
        << "a double click's second release is no click; the form's MouseUp is not the picture's";
}

TEST_F(FormInputTest, RightClickOnTheFormOrAButtonIsAMouseUp) {
    showAndActivate();
    std::vector<std::string> seen;
    form->onMouseUp = [&](int button, int, double x, double y) {
        seen.push_back("Form " + std::to_string(button) + " " + std::to_string(int(x)) + "," + std::to_string(int(y)));
    };
    form->cancel->onMouseUp = [&](int button, int, double, double) {
        seen.push_back("Cancel " + std::to_string(button));
    };
    // The picture covers the client area, so it is hidden to let the right click land on the
    // client itself; pixel (380,240) reports form coordinates 5700,3600 (380×15, 240×15).
    form->background->setVisible(false);
    QTest::mouseClick(widget("client"), Qt::RightButton, Qt::NoModifier, QPoint(380, 240));
    QTest::mouseClick(widget("cmdCancel"), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(seen, (std::vector<std::string>{"Form 2 5700,3600", "Cancel 2"}));
    // form->log still records Click and GotFocus for the sample's controls, so counting entries
    // checks that the right click raised neither.
    EXPECT_EQ(std::count(form->log.begin(), form->log.end(), "cmdCancel.Click"), 0) << "a right click is no click";
    EXPECT_EQ(std::count(form->log.begin(), form->log.end(), "cmdCancel.GotFocus"), 0) << "nor does it take the focus";
}

// The menu's Click runs before it shows, so a handler can set item states that the open menu then
// displays, as the checked Open item proves.
TEST_F(FormInputTest, OpeningAMenuRaisesItsClickBeforeItShows) {
    showAndActivate();
    form->file->onClick = [&] {
        form->log.push_back("mnuFile.Click");
        form->open->setChecked(true);  // the handler prepares the items
    };
    QMenu* fileMenu = menuBarMenu(0);
    fileMenu->popup(window()->mapToGlobal(QPoint(0, 20)));
    EXPECT_EQ(form->log, Log{"mnuFile.Click"});
    EXPECT_TRUE(fileMenu->actions()[0]->isChecked());
    // Items 0 to 2 of File are Open, a separator and the Recent submenu; opening the submenu logs
    // its own Click, and triggering its first item logs that item's Click after it.
    QMenu* recent = fileMenu->actions()[2]->menu<QMenu*>();
    recent->popup(window()->mapToGlobal(QPoint(100, 40)));
    recent->actions()[0]->trigger();
    EXPECT_EQ(form->log, (Log{"mnuFile.Click", "mnuFileRecent.Click", "mnuRecent.Click"}));
    recent->close();
    fileMenu->close();
}

// The check mark follows the model, not Qt's own toggle of a checkable action: after the sample's
// handler runs the mark is off, and with a handler that does nothing and Checked set true it stays
// on.
TEST_F(FormInputTest, TheModelDecidesAChosenItemsCheckMark) {
    showAndActivate();
    QAction* grid = menuBarMenu(1)->actions()[0];
    grid->trigger();
    EXPECT_EQ(form->log, Log{"mnuViewGrid.Click"});
    EXPECT_FALSE(form->grid->Checked());
    EXPECT_FALSE(grid->isChecked());
    form->grid->onClick = [] {};  // leaves the check mark alone
    form->grid->setChecked(true);
    grid->trigger();
    EXPECT_TRUE(grid->isChecked());
    // With the parent View menu disabled, trigger must run no handler, so the log keeps only the
    // first Click.
    form->view->setEnabled(false);
    form->grid->onClick = [&] { form->log.push_back("disabled menu clicked"); };
    grid->trigger();
    EXPECT_EQ(form->log, Log{"mnuViewGrid.Click"});
}

TEST_F(FormInputTest, APopupMenuClicksTheMenuThenTheChosenItem) {
    showAndActivate();
    // PopupMenu does not return until the popup closes, so the keys are queued with a zero-delay
    // timer that runs while it is open: Down moves to the first item and Return chooses it.
    QTimer::singleShot(0, [] {
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
    });
    form->PopupMenu(*form->file);
    EXPECT_EQ(form->log, (Log{"mnuFile.Click", "mnuFileOpen.Click"}));
}

// Closes every open menu and takes the keyboard back from the menu bar.
void CloseMenus(QWidget* window) {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    // After keyboard navigation the menu bar keeps an active action and the keyboard; clearing it
    // and reactivating the window hands keys back to the form before the next test step.
    static_cast<QMainWindow*>(window)->menuBar()->setActiveAction(nullptr);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

TEST_F(FormInputTest, AMenuTitlesAccessKeyOpensItsMenuBeforeAControlWithTheSameKey) {
    form->inner->setCaption("&File list");   // collides with "&File"
    form->kinds->setCaption("&View kinds");  // collides with "&View"
    // A text box placed inside the kinds frame, used later to check that the frame's access key
    // focuses what it holds.
    auto& kind = form->add<ui::TextBox>("txtKind", -1, form->kinds);
    kind.Move(150, 1000, 1800, 330);
    showAndActivate();

    // Alt+F and Alt+V must open the File and View menus even though cmdInner and the kinds frame
    // now share those keys.
    QTest::keyClick(window(), Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), menuBarMenu(0));
    CloseMenus(window());
    QTest::keyClick(window(), Qt::Key_V, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), menuBarMenu(1));
    CloseMenus(window());
    QTest::qWait(200);  // a button's shortcut clicks it a moment later
    EXPECT_EQ(form->log, (Log{"mnuFile.Click", "mnuView.Click"})) << "the button is neither focused nor clicked";
    EXPECT_FALSE(widget("cmdInner")->hasFocus());
    EXPECT_FALSE(widget("txtKind")->hasFocus()) << "nor what the frame holds";
    EXPECT_EQ(widget<QPushButton>("cmdInner")->text(), "&File list") << "the underline still shows";

    // A key no menu title takes still works for its button.
    form->log.clear();
    // C is in no menu title, so the cancel button's own access key takes it; its click arrives a
    // moment later, hence the wait for the log to fill.
    QTest::keyClick(window(), Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->log.empty(); }, 1000));
    EXPECT_EQ(form->log, (Log{"cmdCancel.GotFocus", "cmdCancel.Click"}));

    // A title that changes its key, or hides, hands the key back.
    form->file->setCaption("&Groceries");
    form->log.clear();
    // With File now titled "&Groceries" no menu claims F, so Alt+F reaches cmdInner, which is
    // focused and clicked while no popup opens.
    QTest::keyClick(window(), Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->log.empty(); }, 1000));
    EXPECT_EQ(form->log, (Log{"cmdInner.GotFocus", "cmdInner.Click"}));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // With View hidden, V belongs to the kinds frame again, and the focus goes to txtKind inside
    // it.
    form->view->setVisible(false);
    QTest::keyClick(window(), Qt::Key_V, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return widget("txtKind")->hasFocus(); }, 1000))
        << "the frame's key focuses what it holds";
}

// In an open menu a letter reaches what can be chosen: a greyed item that
// shares it is passed over; items that share it are reached in turn, a
// press each, and Enter chooses.
TEST_F(FormInputTest, AnAccessKeyInAMenuReachesTheItemsThatCanBeChosenInTurn) {
    // Three items join View after Grid: Cookbook is disabled and shares B with Background, and
    // Greens shares G with Grid; each logs its own name on Click.
    ui::Menu& cookbook = form->view->add("mnuViewBook", "Select Cook&book");
    cookbook.setEnabled(false);
    ui::Menu& background = form->view->add("mnuViewBack", "Grid &Background");
    ui::Menu& greens = form->view->add("mnuViewGreens", "&Greens");  // shares G with "&Grid"
    for (ui::Menu* m : {&cookbook, &background, &greens})
        m->onClick = [this, m] { form->log.push_back(m->name() + ".Click"); };
    showAndActivate();
    QMenu* view = menuBarMenu(1);

    QTest::keyClick(window(), Qt::Key_V, Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), view);
    // B matches only one enabled item, so Background is chosen at once and the menu closes.
    QTest::keyClick(view, Qt::Key_B);
    EXPECT_EQ(form->log, (Log{"mnuView.Click", "mnuViewBack.Click"}));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    CloseMenus(window());

    form->log.clear();
    QTest::keyClick(window(), Qt::Key_V, Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), view);
    ASSERT_EQ(view->activeAction()->text(), "&Grid") << "opened by the keys, on its first item";
    // Each G moves to the next enabled item with that letter without choosing it, wrapping from
    // Greens back to Grid; Return then chooses the active item.
    QTest::keyClick(view, Qt::Key_G);
    EXPECT_EQ(view->activeAction()->text(), "&Greens");
    QTest::keyClick(view, Qt::Key_G);
    EXPECT_EQ(view->activeAction()->text(), "&Grid") << "round again";
    QTest::keyClick(view, Qt::Key_G);
    EXPECT_EQ(view->activeAction()->text(), "&Greens");
    EXPECT_EQ(form->log, Log{"mnuView.Click"}) << "nothing chosen yet";
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(form->log, (Log{"mnuView.Click", "mnuViewGreens.Click"}));
}

TEST_F(FormInputTest, F10OpensTheFirstMenuThatCanOpen) {
    showAndActivate();
    form->ok->SetFocus();
    // F10 is sent to the focused button, not the window, and must still open the first menu.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    EXPECT_EQ(QApplication::activePopupWidget(), menuBarMenu(0));
    CloseMenus(window());

    form->file->setEnabled(false);
    QTest::keyClick(window(), Qt::Key_F10);
    EXPECT_EQ(QApplication::activePopupWidget(), menuBarMenu(1)) << "a disabled menu is passed over";
    CloseMenus(window());

    // A form that takes F10 itself keeps it.
    form->setKeyPreview(true);
    // Zeroing the code in the preview KeyDown keeps F10 from opening any menu.
    form->onKeyDown = [](int& key, int) {
        if (key == 121) key = 0;
    };
    QTest::keyClick(window(), Qt::Key_F10);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(FormInputTest, TheUsersResizeAndStateReachTheModel) {
    showAndActivate();
    window()->resize(500, 300);
    // The outer size, with the frame the desktop really draws.
    const QSize outer = window()->frameGeometry().size();
    EXPECT_EQ(outer, QSize(504, 304)) << "the offscreen desktop's frame is 2 pixels wide";
    EXPECT_EQ(form->Width(), outer.width() * 15);
    EXPECT_EQ(form->Height(), outer.height() * 15);
    EXPECT_EQ(form->ScaleHeight(), 280 * 15);
    EXPECT_EQ(form->log, Log{"Resize"});

    // Maximising and restoring reach windowState, and the restored Width is again the earlier
    // outer width in twips.
    window()->showMaximized();
    EXPECT_EQ(form->windowState(), ui::WindowState::Maximized);
    window()->showNormal();
    EXPECT_EQ(form->windowState(), ui::WindowState::Normal);
    EXPECT_EQ(form->Width(), outer.width() * 15);
}

TEST_F(FormInputTest, TheCloseBoxAsksTheFormWhichMayRefuse) {
    showAndActivate();
    bool refuse = true;
    // Setting cancel refuses the close: the first close leaves the form loaded and its window
    // visible, the second unloads it and the runtime no longer maps a window to it; both closes
    // report mode 0.
    form->onQueryUnload = [&](bool& cancel, ui::UnloadMode mode) {
        form->log.push_back("QueryUnload " + std::to_string(int(mode)));
        cancel = refuse;
    };
    // The window is deleted only later, so a QPointer watches for that moment without dangling.
    QPointer<QWidget> shown = window();
    shown->close();
    EXPECT_TRUE(form->isLoaded());
    EXPECT_TRUE(shown->isVisible());
    refuse = false;
    DesktopActivatesTheWindowBelow desktop;
    shown->close();
    EXPECT_FALSE(form->isLoaded());
    EXPECT_EQ(windows.windowOf(*form), nullptr);
    // It goes once the desktop has moved the activation away from it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.isNull(); }, 1000));
    EXPECT_EQ(form->log, (Log{"QueryUnload 0", "QueryUnload 0"}));
}

TEST_F(FormInputTest, UnloadingTheFormFromItsOwnClickHandlerIsSafe) {
    showAndActivate();
    // Unload runs inside the button's Click, while Qt is still delivering the click; the window
    // outlives the handler, goes later as the QPointer shows, and the runtime has ended with no
    // form left.
    form->cancel->onClick = [&] { form->Unload(); };
    QPointer<QWidget> shown = window();
    DesktopActivatesTheWindowBelow desktop;
    QTest::mouseClick(widget("cmdCancel"), Qt::LeftButton);
    EXPECT_FALSE(form->isLoaded());
    EXPECT_TRUE(runtime.ended()) << "the last form went";
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.isNull(); }, 1000));
}

TEST_F(FormInputTest, UnloadingFromAMenuOrAKeyIsSafeToo) {
    // A second form is shown first so that unloading the first leaves one loaded; sendPostedEvents
    // with DeferredDelete deletes the windows scheduled for deletion before the next step.
    auto second = std::make_unique<SampleWindowForm>(runtime, WriteBackgroundPicture(folder.path()));
    second->Show();
    showAndActivate();
    form->open->onClick = [&] { form->Unload(); };
    menuBarMenu(0)->actions()[0]->trigger();
    EXPECT_FALSE(form->isLoaded());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    second->setKeyPreview(true);
    // F12 unloads the second form from inside its own preview KeyDown, while the key event is
    // still being handled.
    second->onKeyDown = [&](int& key, int) {
        if (key == ui::keys::F12) second->Unload();
    };
    QWidget* secondWindow = windows.windowOf(*second);
    secondWindow->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(secondWindow));
    QTest::keyClick(secondWindow, Qt::Key_F12);
    EXPECT_FALSE(second->isLoaded());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(FormInputTest, AModalFormRunsUntilItIsUnloaded) {
    showAndActivate();
    SampleWindowForm dialog(runtime, WriteBackgroundPicture(folder.path()));
    dialog.ok->onClick = [&] { dialog.Unload(); };
    bool blocked = false;
    // ShowModal does not return until the dialog unloads; this zero-delay timer runs while it is
    // open, records whether the dialog's window is Qt's active modal widget, and clicks the
    // dialog's OK, whose handler unloads it.
    QTimer::singleShot(0, [&] {
        QWidget* shown = windows.windowOf(dialog);
        ASSERT_NE(shown, nullptr);
        blocked = QApplication::activeModalWidget() == shown;
        QTest::mouseClick(shown->findChild<QWidget*>("cmdOK"), Qt::LeftButton);
    });
    dialog.ShowModal();
    EXPECT_TRUE(blocked);
    EXPECT_FALSE(dialog.isLoaded());
    // After the modal dialog goes, the first form is still loaded and the runtime makes it the
    // active form again.
    EXPECT_TRUE(form->isLoaded());
    EXPECT_EQ(runtime.activeForm(), form.get());
}

}  // namespace
}  // namespace platform::qt::testing
