// The control that holds the keyboard always shows it: every kind that can
// hold it paints differently while it does, whichever way the focus came
// (here from the program, as a window gives a panel's button the focus, no
// key moving it), on the desktop's colours and on a window's own dark ones,
// and shows as before once the focus has gone on; while the keyboard is off
// the window's controls (in its menus, in another window) no ring shows.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <functional>
#include <ostream>
#include <tuple>

#include "reported_focus.h"
#include "sample_window.h"
#include "shown_pixels.h"

namespace platform::qt::testing {
namespace {

// One kind of control for the parameterized test. name labels the case in output and test names;
// add builds the control, named "marked", on the form from the test's temporary folder path.
struct KindRow {
    const char* name;
    std::function<ui::Control&(SampleWindowForm&, const std::string& folder)> add;
};
// Lets gtest print a row by its name rather than its raw bytes in failure messages.
void PrintTo(const KindRow& row, std::ostream* out) { *out << row.name; }

// Every row goes through here, directly or through Listing, so each test finds its widget by the
// one name "marked" at the same place on the form.
template <class Kind>
Kind& Placed(SampleWindowForm& form, int width, int height) {
    auto& control = form.add<Kind>("marked");
    control.Move(240, 600, width, height);
    return control;
}

// Three entries with index 1 ("oats") chosen, so a chosen entry is painted both with and without
// the focus and the mark is what differs.
template <class Box>
ui::Control& Listing(SampleWindowForm& form, int height, std::optional<ui::ComboStyle> style = {}) {
    auto& box = Placed<Box>(form, 2400, height);
    // Only a ComboBox takes a style, so style is dereferenced only in this branch; the ListBox row
    // passes none.
    if constexpr (std::is_same_v<Box, ui::ComboBox>) box.setStyle(*style);
    for (const char* food : {"rye", "oats", "barley"}) box.AddItem(food);
    box.setListIndex(1);
    return box;
}

// clang-format off
const KindRow Kinds[] = {
    {"CommandButton", [](auto& form, auto&) -> ui::Control& {
         auto& button = Placed<ui::CommandButton>(form, 1200, 375);
         button.setCaption("&Marked");
         return button;
     }},
    {"CheckBox", [](auto& form, auto&) -> ui::Control& {
         auto& box = Placed<ui::CheckBox>(form, 2400, 255);
         box.setCaption("&Worksheet");
         return box;
     }},
    {"OptionButton", [](auto& form, auto&) -> ui::Control& {
         auto& option = Placed<ui::OptionButton>(form, 2400, 255);
         option.setCaption("&Lunch");
         option.setValue(true);
         return option;
     }},
    {"TextBox", [](auto& form, auto&) -> ui::Control& {
         auto& box = Placed<ui::TextBox>(form, 2400, 330);
         box.setText("Oatmeal");
         return box;
     }},
    {"MultiLineTextBox", [](auto& form, auto&) -> ui::Control& {
         auto& box = Placed<ui::TextBox>(form, 2400, 900);
         box.setMultiLine(true);
         box.setText("Stir the oats\r\ninto the milk.");
         return box;
     }},
    {"DropDownList", [](auto& form, auto&) -> ui::Control& {
         return Listing<ui::ComboBox>(form, 330, ui::ComboStyle::DropDownList);
     }},
    {"DropDownCombo", [](auto& form, auto&) -> ui::Control& {
         return Listing<ui::ComboBox>(form, 330, ui::ComboStyle::DropDownCombo);
     }},
    {"SimpleCombo", [](auto& form, auto&) -> ui::Control& {
         return Listing<ui::ComboBox>(form, 1200, ui::ComboStyle::SimpleCombo);
     }},
    {"ListBox", [](auto& form, auto&) -> ui::Control& { return Listing<ui::ListBox>(form, 900); }},
    {"Grid", [](auto& form, auto&) -> ui::Control& {
         auto& grid = Placed<ui::Grid>(form, 2400, 900);
         grid.setCols(2);
         grid.setTextMatrix(0, 0, "Item");
         grid.setTextMatrix(0, 1, "Amount");
         for (const char* item : {"Eggs", "Milk", "Bread"}) grid.AddRow({item, "1"});
         return grid;
     }},
    {"MonthView", [](auto& form, auto&) -> ui::Control& {
         auto& calendar = Placed<ui::MonthView>(form, 0, 2600);
         calendar.setValue({2004, 4, 13});
         return calendar;
     }},
    {"ChoosablePicture", [](auto& form, const std::string& folder) -> ui::Control& {
         auto& picture = Placed<ui::Image>(form, 1500, 1000);
         // A failed load is recorded as a test failure, but the row still returns the control so
         // the case runs on.
         EXPECT_TRUE(picture.LoadPicture(folder + "/back.jpg"));
         picture.setChoosable(true);
         return picture;
     }},
    {"DriveListBox", [](auto& form, auto&) -> ui::Control& { return Placed<ui::DriveListBox>(form, 1800, 330); }},
    {"DirListBox", [](auto& form, const std::string& folder) -> ui::Control& {
         auto& dirs = Placed<ui::DirListBox>(form, 1800, 1500);
         // Pointed at the test's temporary folder, so the folder and file lists show entries that
         // do not depend on the machine's own folders.
         EXPECT_TRUE(dirs.setPath(folder));
         return dirs;
     }},
    {"FileListBox", [](auto& form, const std::string& folder) -> ui::Control& {
         auto& files = Placed<ui::FileListBox>(form, 1800, 1500);
         EXPECT_TRUE(files.setPath(folder));
         return files;
     }},
};
// clang-format on

class FocusMarkTest : public QtFormTest, public ::testing::WithParamInterface<std::tuple<KindRow, bool>> {
protected:
    // The form's panel and kinds are hidden before any row adds its control to the form.
    FocusMarkTest() {
        form->panel->setVisible(false);
        form->kinds->setVisible(false);
    }
};

TEST_P(FocusMarkTest, TheControlHoldingTheKeyboardShowsAMark) {
    // Each case pairs one kind with a flag; true paints the control white on dark blue (16, 32,
    // 96), so the mark must show on the control's own colours too.
    const auto& [row, ownColours] = GetParam();
    ui::Control& marked = row.add(*form, folder.path().toStdString());
    if (ownColours) {
        marked.setBackColor(ui::Rgb(16, 32, 96));
        marked.setForeColor(ui::Rgb(255, 255, 255));
    }
    // The shelf holds the keyboard first, so the first grab shows the control without the focus.
    showWithFocusIn(*form->shelf);
    QWidget* shown = widget("marked");
    ASSERT_NE(shown, nullptr);
    // Pending paints and focus changes are let through before each grab, else an image could show
    // an earlier state.
    QApplication::processEvents();
    const QImage without = shown->grab().toImage();

    marked.SetFocus();
    QApplication::processEvents();
    // Some kinds hand the keyboard to a child widget, so focus on any descendant counts as the
    // control holding it.
    ASSERT_TRUE(shown->hasFocus() || shown->isAncestorOf(QApplication::focusWidget()));
    const QImage with = shown->grab().toImage();
    EXPECT_TRUE(PlainlyMarked(without, with)) << "holding the keyboard, it shows no mark";

    // Sending the focus on to the shelf must bring back the first image exactly, pixel for pixel.
    form->shelf->SetFocus();
    QApplication::processEvents();
    EXPECT_TRUE(shown->grab().toImage() == without) << "the mark stays once the focus went on";
}

// Combine crosses the 15 kinds with both flags, giving 30 cases named like
// CommandButtonOnOwnColours or GridOnDesktopColours.
INSTANTIATE_TEST_SUITE_P(EveryKind, FocusMarkTest, ::testing::Combine(::testing::ValuesIn(Kinds), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "OnOwnColours" : "OnDesktopColours");
                         });

// The widget the ring shows round in the window; null while it shows round none.
QWidget* RingShownOn(QWidget& window) {
    // findChild searches every descendant, not only direct children. A ring that exists but is
    // hidden counts as none, and the ring's parent is taken as the widget it marks.
    auto* ring = window.findChild<QWidget*>(QStringLiteral("focusMark"));
    return ring && ring->isVisible() ? ring->parentWidget() : nullptr;
}

class FocusMarkAwayTest : public QtFormTest {
protected:
    FocusMarkAwayTest() {
        form->panel->setVisible(false);
        form->kinds->setVisible(false);
    }
};

// Where the keyboard goes off the window's controls, whose ring then goes.
struct AwayRow {
    const char* name;
    // leave takes the keyboard off the window's controls; comeBack must return it to the control
    // that had it.
    std::function<void(QWidget& window)> leave;
    std::function<void(QWidget& window)> comeBack;
};
void PrintTo(const AwayRow& row, std::ostream* out) { *out << row.name; }

// clang-format off
const AwayRow Aways[] = {
    {"ToTheMenuBarByItsAccessKey",
     [](QWidget&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier); },
     [](QWidget&) { QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape); }},
    {"ToAnotherWindow",
     [](QWidget&) {
         // A separate top-level window with its own line edit. WA_DeleteOnClose deletes it once
         // comeBack closes it, so it does not outlive the case.
         auto* other = new QWidget;
         other->setObjectName("otherWindow");
         other->setAttribute(Qt::WA_DeleteOnClose);
         auto* box = new QLineEdit(other);
         other->show();
         // Activated before setFocus, so the line edit takes the keyboard in the window that is
         // now active.
         other->activateWindow();
         box->setFocus();
     },
     [](QWidget& window) {
         // The window is found by its object name, since leave keeps no pointer to it.
         for (QWidget* top : QApplication::topLevelWidgets())
             if (top->objectName() == "otherWindow") top->close();
         // Reactivating the form gives the keyboard back to the widget that last had the focus in
         // it, Cancel.
         window.activateWindow();
     }},
};
// clang-format on

class FocusMarkAway : public FocusMarkAwayTest, public ::testing::WithParamInterface<AwayRow> {};

// No ring stays on a control that no longer holds the keyboard, and it comes back with the keyboard.
TEST_P(FocusMarkAway, TheRingGoesWhileNoControlOfTheWindowHoldsTheKeyboard) {
    // The unmarked image of Cancel is taken while the shelf holds the keyboard. Cancel then gets
    // the focus from the program, with no key, and the ring must be on it before leaving.
    showWithFocusIn(*form->shelf);
    QWidget* cancel = widget("cmdCancel");
    QApplication::processEvents();
    const QImage unmarked = cancel->grab().toImage();
    form->cancel->SetFocus();
    QApplication::processEvents();
    ASSERT_EQ(RingShownOn(*window()), cancel);

    GetParam().leave(*window());
    QApplication::processEvents();
    // The keyboard must have gone somewhere other than Cancel, else the ring checks below would
    // prove nothing.
    ASSERT_TRUE(QApplication::focusWidget() && !cancel->hasFocus()) << "the keyboard left Cancel";
    EXPECT_EQ(RingShownOn(*window()), nullptr);
    // Compared with the image taken before Cancel ever had the focus.
    EXPECT_TRUE(cancel->grab().toImage() == unmarked) << "Cancel still shows a ring";

    GetParam().comeBack(*window());
    QApplication::processEvents();
    // qWaitFor keeps running the event loop, since the focus may come back only on a later turn of
    // it.
    EXPECT_TRUE(QTest::qWaitFor([cancel] { return cancel->hasFocus(); })) << "the keyboard came back to Cancel";
    EXPECT_EQ(RingShownOn(*window()), cancel);
}

INSTANTIATE_TEST_SUITE_P(Ways, FocusMarkAway, ::testing::ValuesIn(Aways),
                         [](const auto& info) { return std::string(info.param.name); });

// Right in an open menu opens the next one: the keyboard stays in the menus,
// where no control's ring shows, until Esc gives it back to the control
// that had it, which shows its ring again and alone holds the focus.
TEST_F(FocusMarkAwayTest, RightFromOneOpenMenuToTheNextKeepsTheKeyboardInTheMenus) {
    // Cancel holds the keyboard from the start, so Esc has a control to give it back to.
    showWithFocusIn(*form->cancel);
    QWidget* cancel = widget("cmdCancel");
    QApplication::processEvents();
    // Alt+F opens the File menu; the popup is checked by its title "&File" before going on.
    QTest::keyClick(cancel, Qt::Key_F, Qt::AltModifier);
    QApplication::processEvents();
    auto* file = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(file && file->title() == "&File");

    // Right in File opens View. While a menu is open, no control's ring shows and no widget is
    // reported focused beside the menus.
    QTest::keyClick(file, Qt::Key_Right);
    QApplication::processEvents();
    auto* view = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(view && view->title() == "&View") << "the View menu is open";
    EXPECT_EQ(RingShownOn(*window()), nullptr);
    EXPECT_EQ(FocusedWithoutTheKeyboard(*window()).join(", ").toStdString(), "");

    // Esc closes View and leaves no popup. Focus, ring and what a screen reader hears must then
    // all be on Cancel alone.
    QTest::keyClick(view, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), cancel);
    EXPECT_EQ(RingShownOn(*window()), cancel);
    EXPECT_EQ(HeardFocused(*window()), "cmdCancel");
}

}  // namespace
}  // namespace platform::qt::testing
