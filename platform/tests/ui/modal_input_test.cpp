// Nothing the user does reaches a window under a modal question, nor a window
// under a modal window: no click, key, menu item, list choice, typing or close
// box runs a handler or takes a window away while the code that asked is
// still running in it. Answered, the same input works again.
#include <gtest/gtest.h>

#include <functional>

#include "platform/tests/ui/sample_form.h"
#include "platform/ui/keys.h"

namespace ui::testing {
namespace {

using Log = std::vector<std::string>;

// The sample form with a list and a text box, and OK asking a question.
class AskingForm : public SampleForm {
public:
    explicit AskingForm(platform::Runtime& runtime) : SampleForm(runtime, "Asking") {
        list = &add<ListBox>("List1");
        list->AddItem("Eggs");
        list->onClick = [this] { log.push_back("List1.Click"); };
        text = &add<TextBox>("Text1");
        text->onChange = [this] { log.push_back("Text1.Change"); };
        onMouseUp = [this](int, int, double, double) { log.push_back("MouseUp"); };
        ok->onClick = [this, &runtime] {
            log.push_back("OK.Click");
            runtime.services().dialogs.MessageBox(
                {"Question", "Go on?", platform::MsgIcon::Question, platform::MsgButtons::YesNo, 1});
        };
    }
    ListBox* list;
    TextBox* text;
};

TEST(ModalInputTest, NothingTheUserDoesReachesAWindowUnderItsQuestion) {
    const struct {
        const char* what;
        std::function<void(platform::Runtime&, AskingForm&)> input;
        Log handled;  // once the question is answered
    } cases[] = {
        {"a click",
         [](auto& rt, auto& f) { rt.userClick(*f.cancel); },
         {"OK.LostFocus", "Cancel.GotFocus", "Cancel.Click"}},
        {"Esc", [](auto& rt, auto& f) { rt.userKeyDown(f, keys::Escape, 0); }, {"Cancel.Click"}},
        {"a menu item", [](auto& rt, auto& f) { rt.userMenu(*f.item); }, {"mOI.Click"}},
        {"a list's choice", [](auto&, auto& f) { f.list->userChose(0); }, {"OK.LostFocus", "List1.Click"}},
        {"typing", [](auto&, auto& f) { f.text->userEdited("milk"); }, {"Text1.Change"}},
        {"a mouse button", [](auto& rt, auto& f) { rt.userMouseUp(f, nullptr, mouse::Left, 0, 1, 1); }, {"MouseUp"}},
        {"the close box", [](auto& rt, auto& f) { rt.userClose(f); }, {}},
        {"its own code unloading it", [](auto&, auto& f) { f.Unload(); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Desk desk;
        AskingForm form(desk.runtime);
        form.Show();
        desk.desktop.dialogs.expectMessage("Question", platform::answer::No, [&] { c.input(desk.runtime, form); });
        form.log.clear();
        desk.runtime.userClick(*form.ok);
        EXPECT_EQ(form.log, (Log{"OK.GotFocus", "OK.Click"}));
        ASSERT_TRUE(form.isLoaded());
        form.log.clear();
        c.input(desk.runtime, form);
        EXPECT_EQ(form.log, c.handled);
        if (c.handled.empty()) {
            EXPECT_FALSE(form.isLoaded());
        }
    }
}

TEST(ModalInputTest, AWindowUnderAModalWindowTakesNothingTheModalWindowTakesItsInput) {
    Desk desk;
    platform::Runtime& rt = desk.runtime;
    SampleForm owner(rt, "Owner");
    owner.Show();
    SampleForm dialog(rt, "Dialog");
    desk.desktop.windows.onModal("Dialog", [&](Form&) {
        owner.log.clear();
        rt.userClick(*owner.cancel);
        rt.userMenu(*owner.item);
        EXPECT_TRUE(rt.userKeyDown(owner, keys::Return, 0));
        EXPECT_FALSE(rt.userClose(owner));
        EXPECT_EQ(owner.log, Log{});
        EXPECT_TRUE(owner.isLoaded());
        dialog.log.clear();
        rt.userClick(*dialog.cancel);
        EXPECT_EQ(dialog.log, (Log{"OK.LostFocus", "Cancel.GotFocus", "Cancel.Click"}));
        EXPECT_TRUE(rt.userClose(dialog));
    });
    dialog.ShowModal();
    EXPECT_FALSE(dialog.isLoaded());
    owner.log.clear();
    rt.userMenu(*owner.item);
    EXPECT_EQ(owner.log, Log{"mOI.Click"});
}

}  // namespace
}  // namespace ui::testing
