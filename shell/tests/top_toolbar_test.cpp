/*
 * Tests for the top toolbar, run on a bare window that carries only a toolbar and a status bar
 * with one panel. TopToolbar is given two counting callbacks, one for the exit path and one for
 * help, so a test can see which path a button took. Buttons are pressed by their 1-based number,
 * and the results are read from the counters, the buttons' enabled and visible flags, the status
 * panel and the recorded shell calls.
 */
#include "shell/top_toolbar.h"

#include "platform/ui/controls.h"
#include "shell/tests/program_fixture.h"

namespace shell {
namespace {

// The window holds only what TopToolbar needs: its caption, a toolbar and a status bar.
class ToolbarWindow : public ui::Form {
public:
    explicit ToolbarWindow(platform::Runtime& runtime) : ui::Form(runtime, "Kitchen") {
        setCaption("Kitchen Window");
        bar = &add<ui::Toolbar>("Toolbar1");
        status = &add<ui::StatusBar>("StatusBar1");
        status->addPanel({});
    }
    ui::Toolbar* bar;
    ui::StatusBar* status;
};

class TopToolbarTest : public testing::ProgramTest {
protected:
    // The window is shown before the 49 buttons are added to its empty toolbar.
    TopToolbarTest() {
        window.Show();
        toolbar.addButtons();
    }
    ToolbarWindow window{runtime()};
    int exits = 0;
    int helps = 0;
    // TopToolbar sets the bar's click handler, so a press reaches ButtonClick; it is declared
    // after window so that the bar exists when it is built.
    TopToolbar toolbar{app(), window, *window.bar, *window.status, [this] { ++exits; }, [this] { ++helps; }};

    void press(int button) { window.bar->userPressed(button); }
};

TEST_F(TopToolbarTest, ActivityButtonsRunTheExitPathAndTheOthersTheirOwnCommand) {
    ASSERT_EQ(window.bar->ButtonCount(), 49);
    // Buttons 45 and 46 are pressed while still enabled, to show they do nothing even then.
    press(45);  // left enabled, as in the recipe window, the idle buttons do nothing
    press(46);
    EXPECT_EQ(exits, 0);
    // For the food guide, only button 29 and the two idle buttons end up disabled.
    toolbar.disableOwnAndIdle(TopButton::FoodGuide);
    for (int button = 1; button <= 49; ++button)
        EXPECT_EQ(window.bar->Button(button).enabled, button != 29 && button != 45 && button != 46) << button;
    EXPECT_EQ(window.bar->Button(28).toolTip, "Recipe File");
    EXPECT_EQ(window.bar->Button(47).toolTip, "Web Site");
    // Activity buttons all take the exit path; the status text "Loading" set by them is not
    // cleared.
    for (int button : {1, 2, 28, 32, 44}) press(button);
    EXPECT_EQ(exits, 5);
    EXPECT_EQ(window.status->Panel(1).text, "Loading");
    press(29);  // the window's own activity (the food guide here) is disabled
    press(45);
    press(46);
    EXPECT_EQ(exits, 5);
    // Button 49 takes the exit path too, and button 48 calls help instead.
    press(49);
    EXPECT_EQ(exits, 6);
    press(48);
    EXPECT_EQ(helps, 1);

    // The web site button makes one shell call and then restores the window's caption in the
    // status panel.
    press(47);
    ASSERT_EQ(desktop.shell.calls().size(), 1u);
    EXPECT_EQ(desktop.shell.calls()[0].verb, "Open");
    EXPECT_EQ(desktop.shell.calls()[0].file, "https://www.pantrivo.example/");
    EXPECT_EQ(window.status->Panel(1).text, "Kitchen Window");
}

// Restore reads the registry once. A layout naming no button leaves the bar alone, while one
// naming buttons 1, 28 and 49 hides every other button.
TEST_F(TopToolbarTest, ASavedLayoutIsPutBackAndAnythingElseIgnored) {
    toolbar.Restore();
    EXPECT_EQ(desktop.registry.reads(), 1);
    EXPECT_TRUE(window.bar->Button(5).visible);

    desktop.registry.set("Pantrivo42", "User1", "Toolbar1", "no such button");
    toolbar.Restore();
    EXPECT_TRUE(window.bar->Button(5).visible);

    const auto key = [this](int button) { return window.bar->Button(button).key; };
    desktop.registry.set("Pantrivo42", "User1", "Toolbar1", key(1) + "," + key(28) + "," + key(49));
    toolbar.Restore();
    EXPECT_TRUE(window.bar->Button(28).visible);
    EXPECT_FALSE(window.bar->Button(5).visible);
}

}  // namespace
}  // namespace shell
