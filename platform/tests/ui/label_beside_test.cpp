// Which label captions a box for a screen reader.
#include <gtest/gtest.h>

#include "platform/tests/ui/sample_form.h"
#include "platform/ui/label_beside.h"

namespace ui::testing {
namespace {

class LabelBesideTest : public ::testing::Test {
protected:
    Desk desk;
    // Declared after desk, so desk.runtime is already built when the form is constructed from it,
    // since members are initialised in declaration order.
    SampleForm form{desk.runtime};
};

// The amount box at 1350, 360, 1400 x 338 with one label placed around it.
TEST_F(LabelBesideTest, ALabelEndingJustLeftOfABoxOnItsLineCaptionsIt) {
    auto& box = form.add<TextBox>("Text1", -1, form.panel);
    // The box spans 1350 to 2750 across and 360 to 698 down.
    box.Move(1350, 360, 1400, 338);
    struct Case {
        const char* where;
        int left, top, width, height;
        bool captions;
    };
    // The first label ends at 225 + 1080 = 1305, 45 short of the box, and its rows 300 to 734
    // cover the box's. The third ends at 1400, 50 inside the box's left edge. The fourth ends at
    // 1000. The fifth ends at 300 and the sixth starts at 720, both clear of rows 360 to 698.
    const Case cases[] = {
        {"just left, a wrapped caption over two lines", 225, 300, 1080, 434, true},
        {"touching the box", 250, 400, 1100, 240, true},
        {"reaching a little under its edge", 300, 400, 1100, 240, true},
        {"a wide gap away", 100, 400, 900, 240, false},
        {"on the line above", 225, 0, 1080, 300, false},
        {"on the line below", 225, 720, 1080, 300, false},
        {"right of the box", 2800, 400, 1000, 240, false},
        {"across the whole box", 0, 400, 3000, 240, false},
    };
    for (const Case& c : cases) {
        auto& label = form.add<Label>("Label9", -1, form.panel);
        label.Move(c.left, c.top, c.width, c.height);
        label.setCaption("Conversion Amount:");
        // Comparing with &label checks that this case's label, not some other control, is the one
        // returned.
        EXPECT_EQ(LabelBeside(box) == &label, c.captions) << c.where;
        label.setVisible(false);  // out of the next case's way
    }
}

// A result line: the words before the box end in "=", and the box shows what they equal.
TEST_F(LabelBesideTest, WordsEndingInAnEqualsSignCaptionNothing) {
    auto& box = form.add<Panel>("Panel3D1", -1, form.panel);
    box.Move(4815, 360, 1400, 338);
    auto& label = form.add<Label>("Label2", -1, form.panel);
    // It ends at 2805 + 1950 = 4755, 60 short of the box at 4815, on the box's rows, so only the
    // caption decides each case.
    label.Move(2805, 430, 1950, 240);  // long words, reaching just left of the box
    const struct {
        const char* caption;
        bool captions;
    } cases[] = {
        {"lb(s). Walnuts (In Shells) = ", false},
        {"Tablespoon(s) Cornstarch =", false},
        {"Cups = \r\n", false},
        {"Amount:", true},
        {"a = b, so", true},
    };
    // Trailing blanks and a line break after the "=" still count as ending in it; an "=" inside
    // the words does not.
    for (const auto& c : cases) {
        label.setCaption(c.caption);
        EXPECT_EQ(LabelBeside(box) == &label, c.captions) << c.caption;
    }
}

// Every label spans 300 to 734 down and 700 across. Against the box's left edge at 4320, their
// right edges are: hidden 4315, the empty one 4310, nearer and the one on the form 4300, farther
// 4150.
TEST_F(LabelBesideTest, TheNearestShownLabelWithACaptionOfTheSameContainerCaptionsIt) {
    auto& box = form.add<TextBox>("Text2", -1, form.panel);
    box.Move(4320, 360, 1400, 338);
    auto label = [&](const char* caption, int left, Control* container) -> Label& {
        auto& made = form.add<Label>("Label4", -1, container);
        made.Move(left, 300, 700, 434);
        made.setCaption(caption);
        return made;
    };
    label("Elsewhere:", 3600, nullptr);  // on the form, not in the box's panel
    label("", 3610, form.panel);         // no words to name it by
    Label& farther = label("Farther:", 3450, form.panel);
    Label& hidden = label("Hidden:", 3615, form.panel);
    hidden.setVisible(false);
    // Farther wins here although three labels lie closer: one is in another container, one has no
    // caption and one is hidden.
    EXPECT_EQ(LabelBeside(box), &farther);
    Label& nearer = label("Ending Amount:", 3600, form.panel);
    EXPECT_EQ(LabelBeside(box), &nearer);
    EXPECT_EQ(NameGivenBy(nearer), "Ending Amount");
    hidden.setVisible(true);
    // Shown again, the hidden label is 5 from the box against nearer's 20, so it wins.
    EXPECT_EQ(LabelBeside(box), &hidden);
    EXPECT_EQ(LabelBeside(nearer), nullptr) << "a label is named by its own caption";
}

TEST_F(LabelBesideTest, ALabelsNameIsItsCaptionAsShownWithoutItsEndingColon) {
    const struct {
        const char* caption;
        const char* name;
    } cases[] = {
        {"Beginning Entry:", "Beginning Entry"},
        {"&Printer Font:  ", "Printer Font"},
        {"Salt && pepper", "Salt & pepper"},
        {"Time: 12:00", "Time: 12:00"},
        {":", ""},
    };
    for (const auto& c : cases) {
        // The form's own caption label is reused, and each setCaption replaces the previous case's
        // words.
        form.caption->setCaption(c.caption);
        EXPECT_EQ(NameGivenBy(*form.caption), c.name) << c.caption;
    }
}

}  // namespace
}  // namespace ui::testing
