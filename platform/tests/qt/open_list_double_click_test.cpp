// An entry of an open drop-down's list double- or triple-clicked: each kind
// of drop-down takes the entry as one click does, and what lay under the
// entry (a box, or the drop-down itself, whose press would open the list
// again) hears nothing of the further clicks; a click of the user's own
// after them, and any double click after a list closed without a choice,
// goes where it is aimed.
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "sample_window.h"

namespace platform::qt::testing {
namespace {

// Three drop-downs, each of whose lists opens over a box.
class DropDownsOverABox : public QtFormTest {
public:
    DropDownsOverABox() {
        form->panel->setVisible(false);
        form->kinds->setVisible(false);
        list = &form->add<ui::ComboBox>("cboList");
        list->setStyle(ui::ComboStyle::DropDownList);
        list->Move(240, 600, 1800, 330);
        typed = &form->add<ui::ComboBox>("cboTyped");
        typed->setStyle(ui::ComboStyle::DropDownCombo);
        typed->Move(2160, 600, 1800, 330);
        for (ui::ComboBox* box : {list, typed}) {
            for (const char* entry : {"Breads", "Cakes", "Desserts", "Dips", "Drinks"}) box->AddItem(entry);
            box->onClick = [this, box] { form->log.push_back(box->name() + ".Click"); };
        }
        drive = &form->add<ui::DriveListBox>("Drive1");
        drive->Move(4080, 600, 1800, 330);
        drive->onChange = [this] { form->log.push_back("Drive1.Change"); };
        // What the lists open over.
        under = &form->add<ui::TextBox>("txtUnder");
        under->Move(240, 1000, 5640, 1200);
        under->onGotFocus = [this] { form->log.push_back("txtUnder.GotFocus"); };
        under->onClick = [this] { form->log.push_back("txtUnder.Click"); };
        under->onDblClick = [this] { form->log.push_back("txtUnder.DblClick"); };
    }

    // The list of cboList opened by a click on its button, and the log cleared.
    QComboBox& openList() {
        showWithFocusIn(*form->shelf);
        auto& box = *widget<QComboBox>("cboList");
        ClickDropDownButton(box);
        EXPECT_TRUE(box.view()->isVisible());
        form->log.clear();
        return box;
    }

    ui::ComboBox* list;
    ui::ComboBox* typed;
    ui::DriveListBox* drive;
    ui::TextBox* under;
};

struct OpenListKind {
    const char* name;
    const char* widget;
    int entry;
    // What lies under the entry in the open list.
    const char* lyingUnder;
    // The entry the model holds chosen.
    std::function<int(DropDownsOverABox&)> chosen;
    // What the form hears of the clicks.
    std::vector<std::string> heard;
    // Clicks on the entry, each this share (%) of the double-click time after the one before.
    int clicks = 2;
    int percentBetween = 25;
};

void PrintTo(const OpenListKind& kind, std::ostream* out) { *out << kind.name; }

class OpenListDoubleClickTest : public DropDownsOverABox, public ::testing::WithParamInterface<OpenListKind> {};

TEST_P(OpenListDoubleClickTest, TakesTheEntryAsOneClickAndTheBoxUnderHearsNothing) {
    showWithFocusIn(*form->shelf);
    auto* box = widget<QComboBox>(GetParam().widget);
    ASSERT_NE(box, nullptr);
    ClickDropDownButton(*box);
    ASSERT_TRUE(box->view()->isVisible());
    form->log.clear();
    const int msBetween = QApplication::doubleClickInterval() * GetParam().percentBetween / 100;
    ASSERT_EQ(MultiClickOpenEntry(*box, GetParam().entry, GetParam().clicks, msBetween), widget(GetParam().lyingUnder));
    EXPECT_EQ(GetParam().chosen(*this), GetParam().entry);
    EXPECT_FALSE(box->view()->isVisible());
    EXPECT_EQ(form->log, GetParam().heard);
    EXPECT_EQ(QApplication::focusWidget(), box) << "the keyboard stays where the click left it";
}

using T = DropDownsOverABox;

// clang-format off
INSTANTIATE_TEST_SUITE_P(EachKindOfDropDown, OpenListDoubleClickTest, ::testing::Values(
    OpenListKind{"DropDownList", "cboList", 3, "txtUnder", [](T& t) { return t.list->ListIndex(); }, {"cboList.Click"}},
    OpenListKind{"DropDownCombo", "cboTyped", 3, "txtUnder", [](T& t) { return t.typed->ListIndex(); }, {"cboTyped.Click"}},
    // The test machine lists one drive, which shows over the box.
    OpenListKind{"DriveList", "Drive1", 0, "Drive1", [](T& t) { return t.drive->ListIndex(); }, {}},
    // Qt pairs the first two clicks and makes a new press of the third.
    OpenListKind{"DropDownList_TripleClick", "cboList", 3, "txtUnder", [](T& t) { return t.list->ListIndex(); }, {"cboList.Click"}, 3},
    OpenListKind{"DropDownCombo_TripleClick", "cboTyped", 3, "txtUnder", [](T& t) { return t.typed->ListIndex(); }, {"cboTyped.Click"}, 3},
    OpenListKind{"DriveList_TripleClick", "Drive1", 0, "Drive1", [](T& t) { return t.drive->ListIndex(); }, {}, 3},
    // The fourth pairs with the third.
    OpenListKind{"DropDownList_FourClicks", "cboList", 3, "txtUnder", [](T& t) { return t.list->ListIndex(); }, {"cboList.Click"}, 4},
    // Each click within the double-click time of the one before, the third past it from the first.
    OpenListKind{"DropDownList_SlowingTripleClick", "cboList", 3, "txtUnder", [](T& t) { return t.list->ListIndex(); }, {"cboList.Click"}, 3, 60}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// A click the user makes after picking an entry by one click or more.
struct LaterClick {
    const char* name;
    int clicksOnEntry;
    // That share (%) of the double-click time after the last click on the entry.
    int percentAfter;
    // That far right of where the entry was clicked.
    int pixelsAside;
};

void PrintTo(const LaterClick& click, std::ostream* out) { *out << click.name; }

class ClickAfterPickTest : public DropDownsOverABox, public ::testing::WithParamInterface<LaterClick> {};

TEST_P(ClickAfterPickTest, ReachesTheBoxUnderTheList) {
    QComboBox& box = openList();
    const QPoint spot = OpenEntrySpot(box, 3);
    MultiClickOpenEntry(box, 3, GetParam().clicksOnEntry);
    ASSERT_EQ(list->ListIndex(), 3);
    form->log.clear();
    NextPressAfter(QApplication::doubleClickInterval() * GetParam().percentAfter / 100);
    ClickThroughWindow(*box.window()->windowHandle(), spot + QPoint(GetParam().pixelsAside, 0));
    QApplication::processEvents();
    EXPECT_EQ(form->log, (std::vector<std::string>{"txtUnder.GotFocus", "txtUnder.Click"}));
    EXPECT_EQ(QApplication::focusWidget(), widget("txtUnder"));
}

INSTANTIATE_TEST_SUITE_P(OfItsOwn, ClickAfterPickTest,
                         ::testing::Values(LaterClick{"PastTheTimeAfterADoubleClick", 2, 100, 0},
                                           LaterClick{"PastTheTimeAfterATripleClick", 3, 100, 0},
                                           LaterClick{"ElsewhereSoonAfterOneClick", 1, 25, 60},
                                           LaterClick{"ElsewhereSoonAfterADoubleClick", 2, 25, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

// The list closed by a click on the box beside it: that click and the next
// make a double click there, all of which the box hears.
TEST_F(DropDownsOverABox, AListClosedByAClickOutsideItLetsThatClicksDoubleClickThrough) {
    QComboBox& box = openList();
    QWidget& beside = *widget("txtUnder");
    DoubleClickThroughWindow(beside, QPoint(beside.width() - 20, beside.height() / 2));
    EXPECT_FALSE(box.view()->isVisible());
    EXPECT_EQ(std::ranges::count(form->log, "txtUnder.DblClick"), 1) << ::testing::PrintToString(form->log);
    EXPECT_EQ(QApplication::focusWidget(), &beside);
}

// The list opened by a click on its button, whose release falls on the
// list shown over the box, and closed by Esc at once: a click there
// straight after, which Qt makes a double click of with the opening one,
// opens the list again.
TEST_F(DropDownsOverABox, AListClosedByEscLetsTheNextClickOnItsButtonOpenItAgain) {
    showWithFocusIn(*form->shelf);
    auto& box = *widget<QComboBox>("cboList");
    QWindow& window = *box.window()->windowHandle();
    const QPoint button = box.mapToGlobal(QPoint(box.width() - 4, box.height() / 2));
    ClickThroughWindow(window, button);
    QApplication::processEvents();
    ASSERT_TRUE(box.view()->isVisible());
    QTest::keyClick(box.view(), Qt::Key_Escape);
    ASSERT_FALSE(box.view()->isVisible());
    NextPressAfter(QApplication::doubleClickInterval() / 4);
    ClickThroughWindow(window, button);
    QApplication::processEvents();
    EXPECT_TRUE(box.view()->isVisible());
}

}  // namespace
}  // namespace platform::qt::testing
