// An entry of an open drop-down's list double-clicked: each kind of
// drop-down takes the entry as one click does, and what lay under the entry
// (a box, or the drop-down itself, whose press would open the list again)
// hears nothing of the second click; a double click after a list closed
// without a choice goes where it is aimed.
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
    // What the form hears of the double click.
    std::vector<std::string> heard;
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
    ASSERT_EQ(DoubleClickOpenEntry(*box, GetParam().entry), widget(GetParam().lyingUnder));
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
    OpenListKind{"DriveList", "Drive1", 0, "Drive1", [](T& t) { return t.drive->ListIndex(); }, {}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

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
