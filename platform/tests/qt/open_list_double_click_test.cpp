// An entry of an open drop-down's list double-clicked: each kind of
// drop-down takes the entry as one click does, and what lay under the entry
// (a box, or the drop-down itself, whose press would open the list again)
// hears nothing of the second click.
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "sample_window.h"

namespace platform::qt::testing {
namespace {

class OpenListDoubleClickTest;

struct OpenListKind {
    const char* name;
    const char* widget;
    int entry;
    // What lies under the entry in the open list.
    const char* lyingUnder;
    // The entry the model holds chosen.
    std::function<int(OpenListDoubleClickTest&)> chosen;
    // What the form hears of the double click.
    std::vector<std::string> heard;
};

void PrintTo(const OpenListKind& kind, std::ostream* out) { *out << kind.name; }

class OpenListDoubleClickTest : public QtFormTest, public ::testing::WithParamInterface<OpenListKind> {
public:
    OpenListDoubleClickTest() {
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

    ui::ComboBox* list;
    ui::ComboBox* typed;
    ui::DriveListBox* drive;
    ui::TextBox* under;
};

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

using T = OpenListDoubleClickTest;

// clang-format off
INSTANTIATE_TEST_SUITE_P(EachKindOfDropDown, OpenListDoubleClickTest, ::testing::Values(
    OpenListKind{"DropDownList", "cboList", 3, "txtUnder", [](T& t) { return t.list->ListIndex(); }, {"cboList.Click"}},
    OpenListKind{"DropDownCombo", "cboTyped", 3, "txtUnder", [](T& t) { return t.typed->ListIndex(); }, {"cboTyped.Click"}},
    // The test machine lists one drive, which shows over the box.
    OpenListKind{"DriveList", "Drive1", 0, "Drive1", [](T& t) { return t.drive->ListIndex(); }, {}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace platform::qt::testing
