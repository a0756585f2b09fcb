// A caption too long for its control shows whole: the control grows into
// the room beside it, or the caption takes a smaller font; never a cut word.
#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

#include "platform/qt/qt_style.h"
#include "sample_window.h"

namespace platform::qt::testing {
namespace {

constexpr const char* Long = "Full Page Printout (2 Column Ingred.)";

class WholeCaptionsTest : public QtFormTest {
protected:
    WholeCaptionsTest() {
        // A column for the control on trial, with a neighbour to its right
        // that starts some 40 pixels past its right edge.
        form->panel->Move(240, 600, 5400, 1500);
        neighbour = &form->add<ui::CommandButton>("cmdNeighbour", -1, form->panel);
        neighbour->setCaption("Next");
        neighbour->Move(3600, 120, 900, 375);
    }

    // Shown, with the queued fitting done.
    void show() {
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
        QApplication::processEvents();
    }

    static int Advance(const QWidget& shown, const QString& text) {
        return QFontMetrics(shown.font()).horizontalAdvance(text);
    }
    // The room a widget's caption has in the font it is drawn in.
    static int CaptionRoom(const QWidget& shown) {
        if (auto* push = qobject_cast<const QPushButton*>(&shown)) return push->width() - 8;
        if (auto* button = qobject_cast<const QAbstractButton*>(&shown)) {
            QStyleOptionButton option;
            option.initFrom(button);
            const bool round = qobject_cast<const QRadioButton*>(button);
            return button->style()
                ->subElementRect(round ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button)
                .width();
        }
        return shown.width();
    }
    static bool ShowsWhole(const QWidget& shown, const QString& text) {
        return Advance(shown, text) <= CaptionRoom(shown);
    }
    // The blank pixels between the widget and the neighbour right of it.
    int gapToNeighbour(const QWidget& shown) const {
        return widget("cmdNeighbour")->x() - shown.geometry().right() - 1;
    }
    // A grown caption's room keeps this clear of its neighbour, so that it does not run into it.
    static constexpr int FewPixels = 3;

    ui::CommandButton* neighbour;
};

struct KindCase {
    const char* name;
    std::function<ui::Control&(ui::Form&, ui::Control* container)> add;
    bool grows;  // into the room beside it, else a smaller font only
};

void PrintTo(const KindCase& kind, std::ostream* out) { *out << kind.name; }

class EachKind : public WholeCaptionsTest, public ::testing::WithParamInterface<KindCase> {};

// With room beside it, the control grows and keeps its font, stopping short
// of the neighbour; a kind that keeps its size (a button) takes a smaller
// font instead. A caption that fits leaves it as designed.
TEST_P(EachKind, ATooLongCaptionGrowsIntoTheRoomBesideItOrTakesASmallerFont) {
    ui::Control& control = GetParam().add(*form, form->panel);
    control.Move(120, 120, 1800, 240);
    control.setCaption(Long);
    show();
    QWidget* shown = widget(control.name().c_str());
    ASSERT_NE(shown, nullptr);
    const QFont own = ToQFont(control.font());
    EXPECT_TRUE(ShowsWhole(*shown, Long));
    EXPECT_EQ(shown->x(), 8);
    if (GetParam().grows) {
        EXPECT_GT(shown->width(), 120) << "it grew";
        EXPECT_GE(gapToNeighbour(*shown), FewPixels) << "short of its neighbour";
    } else {
        EXPECT_EQ(shown->width(), 120);
        EXPECT_LT(shown->font().pointSizeF(), own.pointSizeF());
    }

    control.setCaption("Top Half");
    QApplication::processEvents();
    EXPECT_EQ(shown->width(), 120) << "as designed once it fits";
    EXPECT_EQ(shown->font(), own);
}

// Where the neighbour leaves too little room, the control grows up to it
// and the caption takes a smaller font; the neighbour hidden, it grows on
// and takes its own font back, and shown again, it gives the room back.
class EachGrowingKind : public EachKind {};

TEST_P(EachGrowingKind, TheRoomFollowsTheNeighbourBesideIt) {
    ui::Control& control = GetParam().add(*form, form->panel);
    control.Move(120, 120, 1800, 240);
    control.setCaption(Long);
    neighbour->setLeft(2400);
    show();
    QWidget* shown = widget(control.name().c_str());
    ASSERT_NE(shown, nullptr);
    const QFont own = ToQFont(control.font());
    EXPECT_TRUE(ShowsWhole(*shown, Long));
    EXPECT_GE(gapToNeighbour(*shown), FewPixels);
    EXPECT_LT(shown->font().pointSizeF(), own.pointSizeF());

    neighbour->setVisible(false);
    QApplication::processEvents();
    EXPECT_TRUE(ShowsWhole(*shown, Long));
    EXPECT_EQ(shown->font(), own) << "room enough now";

    neighbour->setVisible(true);
    QApplication::processEvents();
    EXPECT_GE(gapToNeighbour(*shown), FewPixels);
    EXPECT_TRUE(ShowsWhole(*shown, Long));
}

// clang-format off
const KindCase Kinds[] = {
    {"OptionButton", [](ui::Form& f, ui::Control* in) -> ui::Control& { return f.add<ui::OptionButton>("optTrial", -1, in); }, true},
    {"CheckBox", [](ui::Form& f, ui::Control* in) -> ui::Control& { return f.add<ui::CheckBox>("chkTrial", -1, in); }, true},
    {"Label", [](ui::Form& f, ui::Control* in) -> ui::Control& { return f.add<ui::Label>("lblTrial", -1, in); }, true},
    {"CommandButton", [](ui::Form& f, ui::Control* in) -> ui::Control& { return f.add<ui::CommandButton>("cmdTrial", -1, in); }, false},
};
// clang-format on

std::vector<KindCase> GrowingKinds() {
    std::vector<KindCase> growing;
    std::copy_if(std::begin(Kinds), std::end(Kinds), std::back_inserter(growing), [](auto& k) { return k.grows; });
    return growing;
}

INSTANTIATE_TEST_SUITE_P(Kinds, EachKind, ::testing::ValuesIn(Kinds),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Kinds, EachGrowingKind, ::testing::ValuesIn(GrowingKinds()),
                         [](const auto& info) { return std::string(info.param.name); });

// A frame's title stands on its top border, so what the frame holds where
// the design puts it (a line down) lies clear of it; a title too long for
// the frame is drawn smaller, ending short of the frame's edge.
TEST_F(WholeCaptionsTest, AFramesTitleStandsOnItsBorderAndFitsItsWidth) {
    auto& option = form->add<ui::OptionButton>("optHeld", -1, form->kinds);
    option.setCaption("Pantry");
    option.Move(120, 200, 1800, 225);
    show();
    auto* frame = widget<QGroupBox>("fraKinds");
    ASSERT_NE(frame, nullptr);
    QStyleOptionGroupBox look;
    look.initFrom(frame);
    look.text = frame->title();
    const auto where = [&](QStyle::SubControl part) {
        return frame->style()->subControlRect(QStyle::CC_GroupBox, &look, part, frame);
    };
    const QRect title = where(QStyle::SC_GroupBoxLabel);
    EXPECT_EQ(where(QStyle::SC_GroupBoxFrame).top(), title.height() / 2) << "the border runs through the title";
    EXPECT_FALSE(widget("optHeld")->geometry().intersects(title));

    form->kinds->setCaption("Fresh Produce, Dry Goods and Spices");
    QApplication::processEvents();
    look.text = frame->title();
    // Where the title is drawn, as long as its words are in the font they are drawn in.
    EXPECT_LE(where(QStyle::SC_GroupBoxLabel).right(), frame->width() - 6) << "within the frame";
}

// A list's entry too long for it is drawn smaller; one that fits keeps the list's font.
TEST_F(WholeCaptionsTest, AListEntryTooLongForTheListTakesASmallerFont) {
    auto& list = form->add<ui::ListBox>("lstTrial", -1, form->panel);
    list.Move(120, 120, 1800, 900);
    list.AddItem("Milk");
    list.AddItem(Long);
    show();
    auto* shown = widget<QListWidget>("lstTrial");
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->item(0)->data(Qt::FontRole).isValid());
    ASSERT_TRUE(shown->item(1)->data(Qt::FontRole).isValid());
    EXPECT_LT(QFontMetrics(shown->item(1)->font()).horizontalAdvance(Long), shown->viewport()->width());
}

}  // namespace
}  // namespace platform::qt::testing
