#include <gtest/gtest.h>

#include <algorithm>

#include "platform/tests/ui/sample_form.h"
#include "platform/ui/design_row.h"
#include "platform/ui/keys.h"

namespace ui::testing {
namespace {

using Log = std::vector<std::string>;

// The sample form with a main panel holding a box and a button, a panel laid
// over it that owns the window while it shows, a toolbar on the window's
// edge and a background picture.
class OwningPanelTest : public ::testing::Test {
protected:
    OwningPanelTest() {
        mainPanel = &form.add<Panel>("Main");
        box = &form.add<TextBox>("Text1", -1, mainPanel);
        command = &form.add<CommandButton>("Command1", -1, mainPanel);
        command->onClick = [this] { form.log.push_back("Command1.Click"); };
        over = &form.add<Panel>("Over", -1, mainPanel);
        close = &form.add<CommandButton>("Close", -1, over);
        close->onClick = [this] { form.log.push_back("Close.Click"); };
        bar = &form.add<Toolbar>("Toolbar1");
        picture = &form.add<Image>("Image1");
        design::ControlRow row;
        row.kind = ControlKind::Panel;
        row.flags = design::Hidden | design::OwnsWindow;
        over->applyDesign(row);
        form.Show();
        form.log.clear();
    }

    Desk desk;
    platform::Runtime& rt = desk.runtime;
    SampleForm form{rt};
    Panel* mainPanel;
    TextBox* box;
    CommandButton* command;
    Panel* over;
    CommandButton* close;
    Toolbar* bar;
    Image* picture;
};

TEST_F(OwningPanelTest, WhileItShowsOnlyWhatItHoldsAndTheBarsOnTheEdgesTakeInput) {
    EXPECT_EQ(form.owningPanel(), nullptr);
    EXPECT_TRUE(command->effectivelyEnabled());
    over->setVisible(true);
    EXPECT_EQ(form.owningPanel(), over);
    // The panel lies in the main panel, which stays: what else it holds does not.
    for (const Control* held : std::initializer_list<const Control*>{box, command, form.ok, form.panel, form.inner})
        EXPECT_FALSE(held->effectivelyEnabled()) << held->name();
    for (const Control* free : std::initializer_list<const Control*>{mainPanel, over, close, bar, picture})
        EXPECT_TRUE(free->effectivelyEnabled()) << free->name();
    // Their own Enabled is what the window set: the panel only holds them back.
    EXPECT_TRUE(command->Enabled());

    rt.userClick(*command);
    box->userEdited("typed");
    rt.userKeyDown(form, keys::Return, 0);  // the default button is held back too
    rt.userClick(*close);
    EXPECT_EQ(form.log, (Log{"Close.Click"}));
    EXPECT_EQ(box->Text(), "");

    over->setVisible(false);
    EXPECT_EQ(form.owningPanel(), nullptr);
    rt.userClick(*command);
    EXPECT_EQ(form.log, (Log{"Close.Click", "Command1.Click"}));
}

TEST_F(OwningPanelTest, OfTwoPanelsShownTheLastShownOwnsTheWindowAndHoldsTheOther) {
    auto& second = form.add<Panel>("Second");
    auto& pick = form.add<CommandButton>("Pick", -1, &second);
    form.ownedBy(second);
    second.setVisible(false);
    over->setVisible(true);
    second.setVisible(true);
    EXPECT_EQ(form.owningPanel(), &second);
    EXPECT_FALSE(close->effectivelyEnabled());
    EXPECT_TRUE(pick.effectivelyEnabled());
    second.setVisible(false);
    EXPECT_EQ(form.owningPanel(), over);
    EXPECT_TRUE(close->effectivelyEnabled());
    // Hidden with what holds it, a panel owns the window no longer.
    mainPanel->setVisible(false);
    EXPECT_EQ(form.owningPanel(), nullptr);
}

// A front end learns of each control whose availability the panel changed.
TEST_F(OwningPanelTest, ShowingAndHidingItTellsTheFrontEndWhatChanged) {
    struct Watch : FormObserver {
        std::vector<const Control*> enabledChanged;
        void controlChanged(Control& c, Property what) override {
            if (what == Property::Enabled) enabledChanged.push_back(&c);
        }
        void menuChanged(Menu& /*menu*/) override {}
        void formChanged(Form& /*form*/, Property /*what*/) override {}
    } watch;
    FormObserver* before = form.observer();
    form.setObserver(&watch);
    over->setVisible(true);
    const auto told = [&](const Control* c) {
        return std::find(watch.enabledChanged.begin(), watch.enabledChanged.end(), c) != watch.enabledChanged.end();
    };
    EXPECT_TRUE(told(command));
    EXPECT_TRUE(told(box));
    watch.enabledChanged.clear();
    close->setVisible(false);  // the owner stays the same: nothing to tell
    EXPECT_TRUE(watch.enabledChanged.empty());
    over->setVisible(false);
    EXPECT_TRUE(told(command));
    form.setObserver(before);
}

}  // namespace
}  // namespace ui::testing
