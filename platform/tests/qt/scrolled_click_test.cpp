// A click chooses what was under the pointer as the button went down in
// every kind of list and grid, however far the wheel scrolled it from the
// entry it last chose and wherever the keyboard was: the view stays where it
// was from the press to the release.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <string>
#include <vector>

#include "sample_window.h"

namespace platform::qt::testing {
namespace {

class ScrolledClickTest;

// A kind of view with more entries than it shows, its third chosen and the
// keyboard elsewhere.
struct ScrolledView {
    const char* name;
    // The item view the wheel and the click go to, shown.
    std::function<QAbstractItemView*(ScrolledClickTest&)> open;
    // The entry the model holds chosen, counted from 0 as the view shows them.
    std::function<int(ScrolledClickTest&)> chosen;
};

void PrintTo(const ScrolledView& view, std::ostream* out) { *out << view.name; }

class ScrolledClickTest : public QtFormTest, public ::testing::WithParamInterface<ScrolledView> {
public:
    ScrolledClickTest() {
        form->panel->setVisible(false);
        form->kinds->setVisible(false);
        grid = &form->add<ui::Grid>("grdFound");
        grid->Move(240, 600, 2400, 1600);
        grid->setCols(2);
        grid->setTextMatrix(0, 0, "Recipe");
        grid->setTextMatrix(0, 1, "Minutes");
        foods = &form->add<ui::ListBox>("lstFoods");
        foods->Move(2760, 600, 1300, 1500);
        for (int i = 1; i <= 40; ++i) {
            grid->AddRow({"Recipe " + std::to_string(i), "30"});
            foods->AddItem("Food " + std::to_string(i));
        }
        grid->SelectRow(3);
        foods->setListIndex(2);
        // A disk of 40 folders below the folders of its path, the third entry marked.
        const QString disk = folder.path() + "/disk";
        for (int i = 1; i <= 40; ++i) QDir(disk).mkpath(QStringLiteral("Folder%1").arg(i, 2, 10, QLatin1Char('0')));
        dirs = &form->add<ui::DirListBox>("Dir1");
        dirs->Move(4200, 600, 1500, 1500);
        EXPECT_TRUE(dirs->setPath(disk.toStdString()));
        dirs->setListIndex(2);
        kind = &form->add<ui::ComboBox>("cboKind");
        kind->setStyle(ui::ComboStyle::DropDownList);
        kind->Move(3480, 2280, 2160, 330);
        // An open drop-down list is as tall as the screen lets it be.
        for (int i = 1; i <= 120; ++i) kind->AddItem("Kind " + std::to_string(i));
        kind->setListIndex(2);
    }

    using QtFormTest::widget;
    ui::Grid* grid;
    ui::ListBox* foods;
    ui::DirListBox* dirs;
    ui::ComboBox* kind;
};

TEST_P(ScrolledClickTest, AClickChoosesTheEntryUnderThePointerAndTheViewStaysPut) {
    showWithFocusIn(*form->shelf);
    QAbstractItemView* view = GetParam().open(*this);
    ASSERT_NE(view, nullptr);
    QWidget& cells = *view->viewport();
    QScrollBar& bar = *view->verticalScrollBar();
    const int top = bar.value();
    TurnWheel(&cells, cells.rect().center(), -2);
    // The pointer on the lowest entry showing, maybe cut off by the bottom edge.
    const QPoint spot(cells.width() / 2, cells.height() - 3);
    QTest::mouseMove(&cells, spot);
    QApplication::processEvents();
    const int scrolled = bar.value();
    ASSERT_GT(scrolled, top) << "the wheel scrolls the view";
    const int under = view->indexAt(spot).row();
    ASSERT_GT(under, 5);
    QTest::mousePress(&cells, Qt::LeftButton, Qt::NoModifier, spot);
    EXPECT_EQ(bar.value(), scrolled) << "pressed";
    QTest::mouseRelease(&cells, Qt::LeftButton, Qt::NoModifier, spot);
    EXPECT_EQ(bar.value(), scrolled) << "released";
    QApplication::processEvents();
    EXPECT_EQ(GetParam().chosen(*this), under);
}

using T = ScrolledClickTest;

// clang-format off
INSTANTIATE_TEST_SUITE_P(EachKindOfView, ScrolledClickTest, ::testing::Values(
    ScrolledView{"Grid",
        [](T& t) { return t.widget<QAbstractItemView>("grdFound"); },
        [](T& t) { return t.grid->Row() - 1; }},
    ScrolledView{"ListBox",
        [](T& t) { return t.widget<QAbstractItemView>("lstFoods"); },
        [](T& t) { return t.foods->ListIndex(); }},
    ScrolledView{"FolderList",
        [](T& t) { return t.widget<QAbstractItemView>("Dir1"); },
        [](T& t) { return t.dirs->ListIndex(); }},
    ScrolledView{"DropDownList",
        [](T& t) -> QAbstractItemView* {
            auto* box = t.widget<QComboBox>("cboKind");
            ClickDropDownButton(*box);
            return box->view()->isVisible() ? box->view() : nullptr;
        },
        [](T& t) { return t.kind->ListIndex(); }}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

class ClosedDropDownWheelTest;

// A kind of drop-down, closed, its third entry chosen where it has one.
struct ClosedDropDown {
    const char* name;
    const char* widget;
    std::function<int(ClosedDropDownWheelTest&)> chosen;
    // Has more than one entry: the test machine may list one drive only.
    bool hasNext;
};

void PrintTo(const ClosedDropDown& box, std::ostream* out) { *out << box.name; }

// A closed drop-down turns with the wheel only while it holds the keyboard:
// the wheel passing over it on the way down a window chooses nothing and
// goes on to what lies round it.
class ClosedDropDownWheelTest : public QtFormTest, public ::testing::WithParamInterface<ClosedDropDown> {
public:
    ClosedDropDownWheelTest() {
        form->panel->setVisible(false);
        form->kinds->setVisible(false);
        list = &form->add<ui::ComboBox>("cboList");
        list->setStyle(ui::ComboStyle::DropDownList);
        list->Move(240, 600, 2160, 330);
        typed = &form->add<ui::ComboBox>("cboTyped");
        typed->setStyle(ui::ComboStyle::DropDownCombo);
        typed->Move(240, 1080, 2160, 330);
        for (ui::ComboBox* box : {list, typed}) {
            for (const char* entry : {"Breads", "Cakes", "Desserts", "Dips", "Drinks"}) box->AddItem(entry);
            box->setListIndex(2);
            box->onClick = [this, box] { form->log.push_back(box->name() + ".Click"); };
        }
        drive = &form->add<ui::DriveListBox>("Drive1");
        drive->Move(240, 1560, 2160, 330);
        drive->onChange = [this] { form->log.push_back("Drive1.Change"); };
    }

    ui::ComboBox* list;
    ui::ComboBox* typed;
    ui::DriveListBox* drive;
};

TEST_P(ClosedDropDownWheelTest, TurnsOnlyWhileItHoldsTheKeyboard) {
    showWithFocusIn(*form->shelf);
    QWidget* box = widget(GetParam().widget);
    ASSERT_NE(box, nullptr);
    const int before = GetParam().chosen(*this);
    TurnWheel(box, box->rect().center(), -1);
    QApplication::processEvents();
    EXPECT_EQ(runtime.focusedControl(), form->shelf) << "the wheel moves no keyboard";
    EXPECT_EQ(GetParam().chosen(*this), before);
    EXPECT_EQ(form->log, std::vector<std::string>{});

    // Holding the keyboard, it turns as a drop-down does.
    if (!GetParam().hasNext) return;
    box->setFocus(Qt::TabFocusReason);
    TurnWheel(box, box->rect().center(), -1);
    QApplication::processEvents();
    EXPECT_EQ(GetParam().chosen(*this), before + 1);
}

using W = ClosedDropDownWheelTest;

// clang-format off
INSTANTIATE_TEST_SUITE_P(EachKindOfDropDown, ClosedDropDownWheelTest, ::testing::Values(
    ClosedDropDown{"DropDownList", "cboList", [](W& t) { return t.list->ListIndex(); }, true},
    ClosedDropDown{"DropDownCombo", "cboTyped", [](W& t) { return t.typed->ListIndex(); }, true},
    ClosedDropDown{"DriveList", "Drive1", [](W& t) { return t.drive->ListIndex(); }, false}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace platform::qt::testing
