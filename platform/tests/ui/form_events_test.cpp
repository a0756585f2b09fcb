/*
 * Drives SampleForm through the runtime's user-input calls (clicks, keys, menus and closes) and
 * checks the order of the events each one raises, recorded as strings in form.log. Each test owns
 * a Desk whose runtime is exercised and whose desktop records help requests, modal windows, quit
 * requests and reported failures. Tests clear the log after Show, so only the events under test
 * remain. Most user calls return whether the input was handled. Handlers cancel by changing a
 * by-reference argument or by disabling or hiding a control.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/tests/ui/sample_form.h"
#include "platform/ui/keys.h"

namespace ui::testing {
namespace {

using Log = std::vector<std::string>;

// rt refers into desk, so desk must be declared first.
class FormEventsTest : public ::testing::Test {
protected:
    Desk desk;
    platform::Runtime& rt = desk.runtime;
};

// The second Show adds nothing: a form already loaded and active is neither loaded nor activated
// again.
TEST_F(FormEventsTest, ShowLoadsThenActivatesOnce) {
    SampleForm form(rt);
    form.Show();
    form.Show();
    EXPECT_EQ(form.log, (Log{"Load", "Activate"}));
    EXPECT_EQ(rt.activeForm(), &form);
}

// A click moves focus to the control before its Click. Moving from OK to Cancel raises OK's
// LostFocus before Cancel's GotFocus.
TEST_F(FormEventsTest, FocusComesBeforeTheClick) {
    SampleForm form(rt);
    form.Show();
    form.log.clear();
    rt.userClick(*form.ok);
    rt.userClick(*form.cancel);
    EXPECT_EQ(form.log, (Log{"OK.GotFocus", "OK.Click", "OK.LostFocus", "Cancel.GotFocus", "Cancel.Click"}));
}

// The replaced GotFocus handler logs nothing, so the empty log shows that the Click was dropped
// once the button became disabled during the focus change.
TEST_F(FormEventsTest, AFocusHandlerThatDisablesTheButtonCancelsTheClick) {
    SampleForm form(rt);
    form.Show();
    form.ok->onGotFocus = [&] { form.ok->setEnabled(false); };
    form.log.clear();
    rt.userClick(*form.ok);
    EXPECT_EQ(form.log, Log{});
}

// inner sits inside panel. With the panel disabled, neither a user click nor SetFocus reaches it.
TEST_F(FormEventsTest, ADisabledContainerDisablesItsControls) {
    SampleForm form(rt);
    form.Show();
    form.panel->setEnabled(false);
    form.log.clear();
    rt.userClick(*form.inner);
    form.inner->SetFocus();
    EXPECT_EQ(form.log, Log{});
    EXPECT_NE(rt.focusedControl(), form.inner);
}

// The visible control with the lowest tab index takes the focus. With Deep (10) hidden, Second
// (20) wins over inner (30). Once Deep is shown it wins, even though it sits inside a frame nested
// in the panel.
TEST_F(FormEventsTest, FocusGivenToAPanelGoesToItsFirstControlInTabOrder) {
    SampleForm form(rt);
    auto& second = form.add<CommandButton>("Second", -1, form.panel);
    auto& nested = form.add<Frame>("Frame1", -1, form.panel);
    auto& deep = form.add<CommandButton>("Deep", -1, &nested);
    form.Show();
    form.ok->SetFocus();
    form.inner->setTabIndex(30);
    second.setTabIndex(20);
    deep.setTabIndex(10);
    deep.setVisible(false);  // a hidden control takes nothing
    form.panel->SetFocus();
    EXPECT_EQ(rt.focusedControl(), &second);
    deep.setVisible(true);
    form.panel->SetFocus();
    EXPECT_EQ(rt.focusedControl(), &deep) << "also from within a frame on the panel";

    form.ok->SetFocus();
    form.panel->setVisible(false);
    form.panel->SetFocus();
    EXPECT_EQ(rt.focusedControl(), form.ok) << "a hidden panel hands nothing on";
    form.caption->SetFocus();
    EXPECT_EQ(rt.focusedControl(), form.ok) << "a label holds no controls";
}

// With key preview on, the form's KeyDown runs first. Setting the key to 0 for F9 stops it there,
// and userKeyDown returns true. F1 passes on to the focused OK button and, with no help file set,
// returns false. The log shows the two keys as 120 and 112.
TEST_F(FormEventsTest, KeyPreviewSeesKeysFirstAndMaySwallowThem) {
    SampleForm form(rt);
    form.Show();
    form.setKeyPreview(true);
    form.onKeyDown = [&](int& key, int) {
        form.log.push_back("Form.KeyDown " + std::to_string(key));
        if (key == keys::F9) key = 0;
    };
    form.ok->onKeyDown = [&](int& key, int) { form.log.push_back("OK.KeyDown " + std::to_string(key)); };
    form.ok->SetFocus();
    form.log.clear();
    EXPECT_TRUE(rt.userKeyDown(form, keys::F9, 0));
    EXPECT_FALSE(rt.userKeyDown(form, keys::F1, 0));
    EXPECT_EQ(form.log, (Log{"Form.KeyDown 120", "Form.KeyDown 112", "OK.KeyDown 112"}));
}

// F1 asks for help only once both a help file and the form's HelpContextID are set. When the
// form's KeyDown zeroes F1, userKeyDown still returns true but no second request is sent, so
// exactly one request, for topic 3030, is recorded.
TEST_F(FormEventsTest, F1OpensTheWindowsHelpTopicUnlessAHandlerTookIt) {
    SampleForm form(rt);
    form.Show();
    EXPECT_FALSE(rt.userKeyDown(form, keys::F1, 0));  // no help file yet
    rt.setHelpFile("Pantrivo.hlp");
    EXPECT_FALSE(rt.userKeyDown(form, keys::F1, 0));  // no topic for this window
    form.setHelpContextID(3030);
    EXPECT_TRUE(rt.userKeyDown(form, keys::F1, 0));
    form.setKeyPreview(true);
    form.onKeyDown = [](int& key, int) {
        if (key == keys::F1) key = 0;
    };
    EXPECT_TRUE(rt.userKeyDown(form, keys::F1, 0));
    const auto& requests = desk.desktop.help.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].file, "Pantrivo.hlp");
    EXPECT_EQ(requests[0].command, platform::HelpCommand::Topic);
    EXPECT_EQ(requests[0].topic, 3030);
}

// Escape clicks the visible cancel button even with focus in inner, and Return clicks OK. Once the
// cancel button is hidden, Escape is not handled and raises nothing.
TEST_F(FormEventsTest, EnterAndEscPressTheDefaultAndCancelButtons) {
    SampleForm form(rt);
    form.Show();
    form.inner->SetFocus();
    form.log.clear();
    EXPECT_TRUE(rt.userKeyDown(form, keys::Escape, 0));
    EXPECT_EQ(form.log.back(), "Cancel.Click");
    rt.setFocus(form);  // the first control in tab order takes it
    form.caption->onClick = nullptr;
    EXPECT_TRUE(rt.userKeyDown(form, keys::Return, 0));
    EXPECT_EQ(form.log.back(), "OK.Click");
    form.cancel->setVisible(false);
    form.log.clear();
    EXPECT_FALSE(rt.userKeyDown(form, keys::Escape, 0));
    EXPECT_EQ(form.log, Log{});
}

// Choosing mOI clicks its parent menu mO first and then the item. After the item is disabled,
// userMenu on it adds nothing.
TEST_F(FormEventsTest, OpeningAMenuClicksItAndDisabledItemsDoNothing) {
    SampleForm form(rt);
    form.Show();
    form.log.clear();
    platform::testing::ChooseMenu(rt, form, "mOI");
    form.item->setEnabled(false);
    rt.userMenu(*form.item);
    EXPECT_EQ(form.log, (Log{"mO.Click", "mOI.Click"}));
}

// The onModal handler runs while ShowModal is in progress, with the dialog active, and unloads the
// dialog so that ShowModal returns. Afterwards the owner is active again and has logged a single
// Activate.
TEST_F(FormEventsTest, ModalFormsRunTheirHandlerAndHandBackActivation) {
    SampleForm owner(rt, "Owner");
    owner.Show();
    SampleForm dialog(rt, "Dialog");
    desk.desktop.windows.onModal("Dialog", [&](Form& f) {
        EXPECT_EQ(rt.activeForm(), &f);
        rt.userActivated(owner);  // the owner cannot be activated while the dialog is open
        EXPECT_EQ(rt.activeForm(), &f);
        f.Unload();
    });
    owner.log.clear();
    dialog.ShowModal();
    EXPECT_FALSE(dialog.isLoaded());
    EXPECT_TRUE(dialog.wasUnloaded());
    EXPECT_EQ(rt.activeForm(), &owner);
    EXPECT_EQ(owner.log, Log{"Activate"});
}

// A QueryUnload that sets cancel keeps the form and makes userClose return false; the mode it
// receives tells a close box apart from code. The quit request comes only when the second form,
// the last one loaded, unloads.
TEST_F(FormEventsTest, QueryUnloadCanKeepAFormAndTheLastFormEndsTheProgram) {
    SampleForm first(rt, "First");
    SampleForm second(rt, "Second");
    first.Show();
    second.Show();
    UnloadMode seen = UnloadMode::Code;
    bool refuse = true;
    first.onQueryUnload = [&](bool& cancel, UnloadMode mode) {
        seen = mode;
        cancel = refuse;
    };
    EXPECT_FALSE(rt.userClose(first));
    EXPECT_EQ(seen, UnloadMode::CloseBox);
    EXPECT_TRUE(first.isLoaded());
    refuse = false;
    EXPECT_TRUE(first.Unload());
    EXPECT_FALSE(desk.desktop.windows.quitRequested());
    EXPECT_TRUE(second.Unload());
    EXPECT_TRUE(desk.desktop.windows.quitRequested());
}

// end() unloads without asking QueryUnload, leaving loadedForms empty.
TEST_F(FormEventsTest, EndUnloadsEveryFormWithoutTheirEvents) {
    SampleForm form(rt);
    form.Show();
    bool asked = false;
    form.onQueryUnload = [&](bool&, UnloadMode) { asked = true; };
    rt.end();
    EXPECT_FALSE(asked);
    EXPECT_FALSE(form.isLoaded());
    EXPECT_TRUE(rt.loadedForms().empty());
}

// Destroying a shown form clears the runtime's focused control and active form rather than leaving
// them pointing at it.
TEST_F(FormEventsTest, AForgottenFormLeavesNoDanglingFocus) {
    auto form = std::make_unique<SampleForm>(rt);
    form->Show();
    form->ok->SetFocus();
    form.reset();
    EXPECT_EQ(rt.focusedControl(), nullptr);
    EXPECT_EQ(rt.activeForm(), nullptr);
}

// Change fires for user edits and setText alike, once for each distinct new text. Edits to a
// locked or a disabled box are dropped, so the text stays "2".
TEST_F(FormEventsTest, ATextBoxRaisesChangeForEveryNewTextButNotWhenLocked) {
    SampleForm form(rt);
    auto& box = form.add<TextBox>("Text1");
    form.Show();
    std::vector<std::string> changes;
    box.onChange = [&] { changes.push_back(box.Text()); };
    box.userEdited("1 1/2");
    box.userEdited("1 1/2");  // the same text again: no change
    box.setText("2");
    box.setLocked(true);
    box.userEdited("3");
    box.setLocked(false);
    box.setEnabled(false);
    box.userEdited("4");
    EXPECT_EQ(changes, (Log{"1 1/2", "2"}));
    EXPECT_EQ(box.Text(), "2");
    EXPECT_TRUE(box.canHoldFocus());
}

// A throwing handler is reported under the form, control and event names. The busy pointer it
// switched on is switched off again, and the runtime keeps running.
TEST_F(FormEventsTest, AFailingHandlerIsReportedAndTheProgramGoesOn) {
    SampleForm form(rt);
    form.Show();
    form.ok->onClick = [&] {
        desk.desktop.display.SetBusyPointer(true);
        form.log.push_back("OK.Click");
        throw std::runtime_error("disk full");
    };
    desk.desktop.dialogs.expectFailure("Sample.OK_Click");
    rt.userClick(*form.ok);
    ASSERT_EQ(desk.desktop.dialogs.failures().size(), 1u);
    EXPECT_EQ(desk.desktop.dialogs.failure(0).reason, "disk full");
    EXPECT_FALSE(desk.desktop.display.busy()) << "nothing else would end the wait the failed action began";

    // The window still works, and so does a menu and a key that fail.
    rt.userClick(*form.cancel);
    EXPECT_EQ(form.log.back(), "Cancel.Click");
    // throw 42 is not a std::exception, so this second failure is reported with the reason "an
    // error of unknown kind".
    form.item->onClick = [] { throw 42; };
    desk.desktop.dialogs.expectFailure("Sample.mOI_Click");
    platform::testing::ChooseMenu(rt, form, "mOI");
    form.setKeyPreview(true);
    form.onKeyDown = [](int&, int) { throw std::logic_error("bad key"); };
    desk.desktop.dialogs.expectFailure("Sample.Form_KeyDown");
    // A KeyDown that throws counts as not handled.
    EXPECT_FALSE(rt.userKeyDown(form, keys::F9, 0));
    EXPECT_EQ(desk.desktop.dialogs.failure(1).reason, "an error of unknown kind");
}

// A QueryUnload that throws is reported and treated as a refusal: the form stays loaded until the
// handler is removed.
TEST_F(FormEventsTest, AFailingUnloadQuestionKeepsTheWindowAndWhatItHolds) {
    SampleForm form(rt);
    form.Show();
    form.onQueryUnload = [](bool&, UnloadMode) { throw std::runtime_error("cannot save"); };
    desk.desktop.dialogs.expectFailure("Sample.Form_QueryUnload");
    EXPECT_FALSE(rt.userClose(form));
    EXPECT_TRUE(form.isLoaded());
    form.onQueryUnload = nullptr;
    EXPECT_TRUE(form.Unload());
}

}  // namespace
}  // namespace ui::testing
