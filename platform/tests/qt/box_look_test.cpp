// How boxes look on the screen: a value in a filled label sits where a
// box's text sits, and a disabled box the user types into looks disabled,
// while a disabled list keeps its colours.
#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "platform/qt/qt_style.h"
#include "platform/qt/qt_text.h"
#include "sample_window.h"
#include "shown_pixels.h"

namespace platform::qt::testing {
namespace {

class BoxLookTest : public QtFormTest {
protected:
    BoxLookTest() {
        // Room where the panel and the frame were.
        form->panel->setVisible(false);
        form->kinds->setVisible(false);
    }

    ui::Label& addLabel(const char* name, const char* caption, bool filled, int height) {
        ui::Label& label = form->add<ui::Label>(name);
        label.setCaption(caption);
        label.setBackColor(ui::colors::WindowBackground);
        label.setTransparent(!filled);
        label.Move(labelLeft_, 600, 1500, height);
        labelLeft_ += 1800;
        return label;
    }

    // The focus on a button, so that no caret shows in a box.
    void showOnScreen() {
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
        form->ok->SetFocus();
        QApplication::processEvents();
    }

private:
    int labelLeft_ = 240;
};

TEST_F(BoxLookTest, AValueInAFilledLabelSitsInTheMiddleAsABoxsTextDoes) {
    // As high as the sample's box (330 twips), and higher.
    ui::Label& value = addLabel("lblValue", "12", true, 330);
    addLabel("lblTall", "12", true, 1200);
    ui::Label& caption = addLabel("lblCaption", "Shelf:", false, 330);
    // Room for two lines: a caption too long for one wraps (with room for one
    // line only, the label would widen into the room beside it instead).
    ui::Label& wrapped = addLabel("lblWrapped", "Twelve dozen rolls, glazed", true, 660);
    form->shelf->setText("24");
    showOnScreen();
    const int box = TextBelowMiddle(*widget("txtShelf"));

    for (const char* middle : {"lblValue", "lblTall"}) EXPECT_NEAR(TextBelowMiddle(*widget(middle)), box, 2) << middle;
    EXPECT_LT(TextBelowMiddle(*widget("lblCaption")), box - 3) << "a caption starts at the top";
    // A value too long for one line starts at the top too: its first line shows whole.
    EXPECT_NEAR(InkShown(*widget("lblWrapped")).top(), InkShown(*widget("lblCaption")).top(), 1);

    // Made one line, it sits in the middle; narrowed or given a second line, back at the top.
    wrapped.setCaption("Twelve rolls");
    EXPECT_NEAR(TextBelowMiddle(*widget("lblWrapped")), box, 2);
    wrapped.Move(wrapped.Left(), wrapped.Top(), 600, wrapped.Height());
    EXPECT_NEAR(InkShown(*widget("lblWrapped")).top(), InkShown(*widget("lblCaption")).top(), 1);
    value.setCaption("12\r\n24");
    value.Move(value.Left(), value.Top(), value.Width(), 1200);
    EXPECT_LT(TextBelowMiddle(*widget("lblValue")), box - 3);
    // A caption made a filled value.
    caption.setTransparent(false);
    EXPECT_NEAR(TextBelowMiddle(*widget("lblCaption")), box, 2);
}

// A filled label sized to its caption shows its colour round the words,
// which stand where the form puts the label; a see-through one is just its words.
TEST_F(BoxLookTest, AFilledLabelSizedToItsCaptionKeepsItsWordsOffItsEdges) {
    ui::Label* labels[2];
    for (const bool filled : {true, false}) {
        labels[filled] = &addLabel(filled ? "lblFilled" : "lblClear", "Pantrivo\r\nVersion 4.5", filled, 330);
        labels[filled]->setAutoSize(true);
    }
    showOnScreen();
    for (const bool filled : {true, false}) {
        SCOPED_TRACE(filled ? "filled" : "see-through");
        const ui::Label& label = *labels[filled];
        QWidget& shown = *widget(label.name().c_str());
        const QRect words = InkShown(shown);
        const QRect placed = shown.geometry().translated(-shown.pos());
        const int clear = std::min({words.left() - placed.left(), words.top() - placed.top(),
                                    placed.right() - words.right(), placed.bottom() - words.bottom()});
        if (filled) EXPECT_GE(clear, 2) << "the colour shows round the words";
        else EXPECT_LE(clear, 2) << "no room added round the words";
        EXPECT_NEAR(shown.mapTo(window(), words.topLeft()).x(), ToPixels(label.Left()), 2) << "the words stay put";
    }
}

// The program's colours while enabled; disabled, a box the user types into
// takes the desktop's disabled look, a list keeps its colours.
TEST_F(BoxLookTest, ADisabledBoxLooksDisabledAndADisabledListKeepsItsColours) {
    auto& unit = form->add<ui::ComboBox>("cboUnit");
    unit.Move(240, 600, 1500, 330);
    auto& foods = form->add<ui::ListBox>("lstFoods");
    foods.Move(2160, 600, 1800, 1200);
    form->shelf->setText("");
    const ui::OleColor programs = ui::Rgb(255, 255, 160);
    showOnScreen();

    const QColor desktopDisabled = QApplication::palette().color(QPalette::Disabled, QPalette::Base);
    ASSERT_NE(desktopDisabled, ToQColor(programs));
    // Each, with the widget and the point inside it where its back shows.
    struct Case {
        ui::Control& control;
        QWidget* shown;
        QPoint inside;
        bool looksDisabled;
    };
    auto* unitBox = widget<QComboBox>("cboUnit");
    ASSERT_NE(unitBox, nullptr);
    ASSERT_NE(unitBox->lineEdit(), nullptr);
    const Case cases[] = {
        {*form->shelf, widget("txtShelf"), widget("txtShelf")->rect().center(), true},
        {unit, unitBox, unitBox->lineEdit()->geometry().center(), true},
        {foods, widget("lstFoods"), widget("lstFoods")->rect().center(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control.name());
        c.control.setBackColor(programs);
        const auto back = [&] { return ColorShown(*c.shown, c.inside); };
        EXPECT_EQ(back(), NameOf(ToQColor(programs)));

        c.control.setEnabled(false);
        EXPECT_EQ(back(), NameOf(c.looksDisabled ? desktopDisabled : ToQColor(programs)));
        EXPECT_GE(ContrastRatio(c.shown->palette().color(QPalette::Disabled, QPalette::Text), QColor(back().c_str())),
                  ReadableContrast)
            << "its text still reads";

        // A colour set while disabled shows once it is enabled again.
        c.control.setBackColor(ui::Rgb(224, 255, 224));
        c.control.setEnabled(true);
        EXPECT_EQ(back(), NameOf(QColor(224, 255, 224)));
    }
}

}  // namespace
}  // namespace platform::qt::testing
