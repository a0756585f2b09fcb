// The ingredient copy option dialog as the user meets it: where it stands,
// which option it opens on, and what it hands back.
#include "recipes/printing/copyfrm1.h"

#include "recipes/printing/copy_hand_over.h"
#include "shell/hinfo1.h"
#include "shell/tests/program_fixture.h"

namespace printing {
namespace {

// Each test starts the whole program. It then drives the dialog through the fixture's simulated
// desktop and reads the result from the shared CopyHandOver state.
class CopyOptionDialogTest : public shell::testing::ProgramTest {
protected:
    CopyOptionDialogTest() { startProgram(); }

    // Shows the dialog as the recipe window does; `inside` is what the user does there.
    std::int16_t show(std::function<void(Copyfrm1&)> inside) {
        // The handler for the "Copyfrm1" form runs while the dialog is shown modally, so `inside`
        // acts on the live dialog before ShowModal returns.
        desktop.windows.onModal("Copyfrm1", [inside](ui::Form& form) { inside(static_cast<Copyfrm1&>(form)); });
        app().window<Copyfrm1>().ShowModal();
        // Every action a caller passes ends the dialog, so once ShowModal returns no loaded
        // instance may remain.
        EXPECT_EQ(app().loadedWindow<Copyfrm1>(), nullptr) << "OK closed it";
        // The layout is read from shared state because the dialog is gone by now. That state
        // outlives one showing, which lets a later showing be checked for resetting it.
        return app().state<CopyHandOver>().IngredientCopyLayout;
    }
    void clickOk(Copyfrm1& d) { runtime().userClick(*d.SSCommand1); }

public:
    using ProgramTest::runtime;
    // This is public so the case lambdas below, which get the fixture as a parameter, can call it.
    void pressEsc(Copyfrm1& d) {
        // Esc is sent as a key press only when the key-down is not reported as taken. Either path
        // of handling it therefore counts as backing out.
        if (!runtime().userKeyDown(d, ui::keys::Escape, 0)) runtime().userKeyPress(d, ui::keys::Escape);
    }
};

// A one-column choice is handed back once, but the next showing opens on two columns again and
// hands that back on OK without any click.
TEST_F(CopyOptionDialogTest, OpensOnTwoColumnsEvenAfterOneColumnWasChosen) {
    const auto chooseOneColumn = [&](Copyfrm1& d) {
        runtime().userClick(*d.SSOption1[Copyfrm1::OneColumn]);
        clickOk(d);
    };
    EXPECT_EQ(show(chooseOneColumn), CopyHandOver::OneColumn);
    EXPECT_EQ(show([&](Copyfrm1& d) {
                  EXPECT_EQ(d.Caption(), "Recipe Ingredients Copy Option");
                  EXPECT_TRUE(d.SSOption1[Copyfrm1::TwoColumns]->Value());
                  EXPECT_FALSE(d.SSOption1[Copyfrm1::OneColumn]->Value());
                  EXPECT_EQ(d.SSOption1[Copyfrm1::TwoColumns]->Caption(), "Copy Ingredients in Two Columns");
                  EXPECT_EQ(d.SSOption1[Copyfrm1::OneColumn]->Caption(), "Copy Ingredients in One Column");
                  clickOk(d);
              }),
              CopyHandOver::TwoColumns);
}

// Each click writes the layout into the shared state at once, not only on OK, and the last click
// decides.
TEST_F(CopyOptionDialogTest, EachOptionClickSetsTheLayout) {
    const auto clicks = [&](Copyfrm1& d) {
        runtime().userClick(*d.SSOption1[Copyfrm1::OneColumn]);
        EXPECT_EQ(app().state<CopyHandOver>().IngredientCopyLayout, CopyHandOver::OneColumn);
        runtime().userClick(*d.SSOption1[Copyfrm1::TwoColumns]);
        EXPECT_EQ(app().state<CopyHandOver>().IngredientCopyLayout, CopyHandOver::TwoColumns);
        runtime().userClick(*d.SSOption1[Copyfrm1::OneColumn]);
        EXPECT_FALSE(d.SSOption1[Copyfrm1::TwoColumns]->Value()) << "the options exclude each other";
        clickOk(d);
    };
    EXPECT_EQ(show(clicks), CopyHandOver::OneColumn);
}

// The close box and Esc back out, whichever option was clicked; Esc in an
// option or on OK alike. The next showing hands back a layout again.
TEST_F(CopyOptionDialogTest, ClosedWithoutOkHandsBackNoLayout) {
    // Each case has a label for SCOPED_TRACE, the option clicked before closing, and the closing
    // action.
    const struct {
        const char* how;
        int clicked;  // the option clicked first, -1 for none
        std::function<void(CopyOptionDialogTest&, Copyfrm1&)> close;
    } cases[] = {
        {"close box", Copyfrm1::OneColumn, [](CopyOptionDialogTest& t, Copyfrm1& d) { t.runtime().userClose(d); }},
        {"close box", -1, [](CopyOptionDialogTest& t, Copyfrm1& d) { t.runtime().userClose(d); }},
        {"Esc in an option", Copyfrm1::OneColumn, [](CopyOptionDialogTest& t, Copyfrm1& d) { t.pressEsc(d); }},
        {"Esc on OK", -1,
         [](CopyOptionDialogTest& t, Copyfrm1& d) {
             t.runtime().userFocused(*d.SSCommand1);
             t.pressEsc(d);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        EXPECT_EQ(show([&](Copyfrm1& d) {
                      // The -1 sentinel skips the click; otherwise the index is cast to pick the
                      // option.
                      if (c.clicked >= 0) runtime().userClick(*d.SSOption1[static_cast<std::size_t>(c.clicked)]);
                      c.close(*this, d);
                  }),
                  CopyHandOver::NoCopy);
        // OK right after a back-out returns TwoColumns. Neither NoCopy nor the clicked option is
        // carried into the next showing.
        EXPECT_EQ(show([&](Copyfrm1& d) { clickOk(d); }), CopyHandOver::TwoColumns);
    }
}

// BeginWait raises the busy pointer before the dialog opens, and the pointer must be gone by the
// time the user can act in it.
TEST_F(CopyOptionDialogTest, EndsTheBusyPointerWhenItShows) {
    shell::BeginWait(app());
    show([&](Copyfrm1& d) {
        EXPECT_FALSE(desktop.display.busy());
        clickOk(d);
    });
}

TEST_F(CopyOptionDialogTest, StandsOverTheStoredStartWindowSize100TwipsLow) {
    // The start window's own size differs from the one stored: the stored one counts.
    start().Move(1000, 500, 8000, 6000);
    app().vars.StartWidth = 12000;
    app().vars.StartHeight = 9000;
    show([&](Copyfrm1& d) {
        // The stored start window is 12000 wide at Left 1000, so its centre is 1000 + 6000. Half
        // the dialog's width is taken off that to centre it.
        EXPECT_EQ(d.Left(), 1000 + 6000 - d.Width() / 2);
        // The vertical centre is 500 + 9000 / 2 = 5000, less half the dialog's height, plus 100.
        EXPECT_EQ(d.Top(), 500 + 4500 - d.Height() / 2 + 100);
        EXPECT_EQ(d.ScaleWidth(), Copyfrm1::InsideWidth) << "wide enough for the caption";
        EXPECT_EQ(d.ScaleHeight(), 1560);
        d.setWidth(4620);
        d.setHeight(1950);
        // After resizing to 4620 by 1950, recentring gives Left 7000 - 2310 = 4690 and Top 5000 -
        // 975 + 100 = 4125.
        d.CentreOverStartWindow();
        EXPECT_EQ(d.Left(), 4690);
        EXPECT_EQ(d.Top(), 4125);
        EXPECT_FALSE(d.elasticResize());
        clickOk(d);
    });
}

}  // namespace
}  // namespace printing
