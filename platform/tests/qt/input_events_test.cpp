// What real input on each kind of control raises: a table of a control, a
// mouse or key input sent to its widget as the desktop sends it, and every
// event of the form model that follows, in order. An event a row does not
// list must not come; so a click into a text box raises its Click, Tab
// raises no KeyPress, and a double click on a button is two clicks.
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <stdexcept>

#include "platform/ui/keys.h"
#include "sample_window.h"

namespace platform::qt::testing {
namespace {

using Log = std::vector<std::string>;

// A form with one control of each kind the user can reach, each writing
// down every event it raises as "name.Event detail".
class KindsForm : public ui::Form {
public:
    KindsForm(Runtime& runtime, const std::filesystem::path& folder) : Form(runtime, "frmKinds") {
        setCaption("Every kind");
        Move(600, 600, 9600, 7200);
        start = &add<ui::CommandButton>("cmdStart");
        start->setCaption("Start");
        start->Move(120, 120, 1200, 375);

        auto& line = add<ui::TextBox>("txtLine");
        line.setText("Rye");
        line.Move(1440, 120, 1800, 330);
        auto& lines = add<ui::TextBox>("txtLines");
        lines.setMultiLine(true);
        lines.setText("Oats");
        lines.Move(3360, 120, 1800, 720);
        auto& note = add<ui::Label>("lblNote");
        note.setCaption("Pantry");
        note.Move(5280, 120, 1200, 330);
        auto& go = add<ui::CommandButton>("cmdGo");
        go.setCaption("Go");
        go.Move(6600, 120, 1200, 375);

        auto& eggs = add<ui::CheckBox>("chkEggs");
        eggs.setCaption("Eggs");
        eggs.Move(120, 960, 1200, 330);
        auto& first = add<ui::OptionButton>("optFirst");
        first.setCaption("First");
        first.setValue(true);
        first.Move(1440, 960, 1200, 330);
        auto& second = add<ui::OptionButton>("optSecond");
        second.setCaption("Second");
        second.Move(2760, 960, 1200, 330);
        auto& unit = add<ui::ComboBox>("cboUnit");
        for (const char* u : {"cup", "ounce", "pound"}) unit.AddItem(u);
        unit.Move(4080, 960, 1500, 330);
        auto& kind = add<ui::ComboBox>("cboKind");
        kind.setStyle(ui::ComboStyle::DropDownList);
        for (const char* k : {"Dairy", "Grains"}) kind.AddItem(k);
        kind.Move(5700, 960, 1500, 330);

        auto& foods = add<ui::ListBox>("lstFoods");
        for (const char* f : {"rye", "oats", "barley"}) foods.AddItem(f);
        foods.Move(120, 1440, 1800, 1200);
        auto& items = add<ui::Grid>("grdItems");
        items.setCols(2);
        items.setTextMatrix(0, 0, "Item");
        items.setTextMatrix(0, 1, "Amount");
        for (const char* item : {"Milk", "Bread", "Eggs"}) items.AddRow({item, "1"});
        items.Move(2040, 1440, 3000, 1200);
        auto& calendar = add<ui::MonthView>("MonthView1");
        calendar.setValue({2004, 4, 12});
        calendar.Move(5160, 1440, 0, 2600);

        auto& drives = add<ui::DriveListBox>("Drive1");
        drives.Move(120, 2760, 1800, 330);
        auto& dirs = add<ui::DirListBox>("Dir1");
        dirs.Move(120, 3240, 1800, 1200);
        auto& files = add<ui::FileListBox>("File1");
        files.Move(2040, 2760, 1800, 1200);
        files.setPattern("*.lst");
        EXPECT_TRUE(dirs.setPath(folder.string()));
        EXPECT_TRUE(files.setPath(folder.string()));

        auto& picture = add<ui::Image>("imgPicture");
        EXPECT_TRUE(picture.LoadPicture(WriteBackgroundPicture(QString::fromStdString(folder.string()))));
        picture.setStretch(true);
        picture.Move(3960, 2760, 900, 600);
        auto& panel = add<ui::Panel>("pnlBox");
        panel.setCaption("Box");
        panel.Move(3960, 3480, 900, 600);
        auto& frame = add<ui::Frame>("fraGroup");
        frame.setCaption("Group");
        frame.Move(120, 4560, 1800, 900);

        auto& tools = add<ui::Toolbar>("tbrMain");
        ui::ToolbarButton button;
        button.key = "new";
        button.toolTip = "New";
        tools.addButton(button);
        // Where it is put: docked at the top it would cover the first row.
        tools.setAlign(ui::Align::None);
        tools.Move(2040, 4560, 1200, 420);
        auto& progress = add<ui::ProgressBar>("prgLoad");
        progress.Move(3360, 4560, 1500, 300);
        auto& status = add<ui::StatusBar>("sbStatus");
        status.addPanel({"Ready", true, 1500});
        status.addPanel({"Saved", true, 1500});
        status.Move(0, 6000, 9000, 330);

        // A pick list under the box it fills, only its button showing beside
        // it, as the recipe and menu windows have them: a choice fills the
        // box and moves on to the next box, whose entry hides the list.
        auto& fractions = add<ui::ComboBox>("cboFraction");
        fractions.setStyle(ui::ComboStyle::DropDownList);
        for (const char* f : {"1/4", "1/2"}) fractions.AddItem(f);
        fractions.Move(120, 5520, 1500, 330);
        auto& amountBox = add<ui::TextBox>("txtAmount");
        amountBox.Move(120, 5520, 1200, 330);
        auto& unitBox = add<ui::TextBox>("txtUnit");
        unitBox.Move(1800, 5520, 1200, 330);

        for (const auto& control : controls()) watch(*control);
        fractions.onClick = [this, &fractions, &amountBox, &unitBox] {
            this->note(fractions, "Click");
            amountBox.setText(fractions.Text());
            unitBox.SetFocus();
        };
        amountBox.onGotFocus = [this, &amountBox, &fractions] {
            this->note(amountBox, "GotFocus");
            fractions.setVisible(true);
        };
        unitBox.onGotFocus = [this, &unitBox, &fractions] {
            this->note(unitBox, "GotFocus");
            fractions.setVisible(false);
        };
    }

    ui::CommandButton* start;
    Log log;

private:
    void note(const ui::Control& control, const std::string& event) { log.push_back(control.name() + "." + event); }

    void watch(ui::Control& c) {
        c.onClick = [this, &c] { note(c, "Click"); };
        c.onDblClick = [this, &c] { note(c, "DblClick"); };
        c.onGotFocus = [this, &c] { note(c, "GotFocus"); };
        c.onLostFocus = [this, &c] { note(c, "LostFocus"); };
        c.onKeyDown = [this, &c](int& key, int) { note(c, "KeyDown " + std::to_string(key)); };
        c.onKeyPress = [this, &c](int& ascii) { note(c, "KeyPress " + std::to_string(ascii)); };
        c.onKeyUp = [this, &c](int& key, int) { note(c, "KeyUp " + std::to_string(key)); };
        c.onMouseDown = [this, &c](int button, int, double, double) { note(c, "MouseDown " + std::to_string(button)); };
        c.onMouseUp = [this, &c](int button, int, double, double) { note(c, "MouseUp " + std::to_string(button)); };
        if (auto* box = dynamic_cast<ui::TextBox*>(&c)) box->onChange = [this, &c] { note(c, "Change"); };
        if (auto* box = dynamic_cast<ui::ComboBox*>(&c)) {
            box->onChange = [this, &c] { note(c, "Change"); };
            box->onDropDown = [this, &c] { note(c, "DropDown"); };
        }
        if (auto* box = dynamic_cast<ui::DriveListBox*>(&c)) box->onChange = [this, &c] { note(c, "Change"); };
        if (auto* box = dynamic_cast<ui::DirListBox*>(&c)) box->onChange = [this, &c] { note(c, "Change"); };
        if (auto* grid = dynamic_cast<ui::Grid*>(&c))
            grid->onSelectCell = [this, &c](int row, int col) {
                note(c, "SelectCell " + std::to_string(row) + "," + std::to_string(col));
            };
        if (auto* month = dynamic_cast<ui::MonthView*>(&c)) {
            month->onDateClick = [this, &c](const basic::CalendarDate& d) {
                note(c, "DateClick " + std::to_string(d.day));
            };
            month->onSelChange = [this, &c](const basic::CalendarDate&, const basic::CalendarDate& end, bool&) {
                note(c, "SelChange " + std::to_string(end.day));
            };
        }
        if (auto* bar = dynamic_cast<ui::Toolbar*>(&c))
            bar->onButtonClick = [this, &c](int n) { note(c, "ButtonClick " + std::to_string(n)); };
        if (auto* bar = dynamic_cast<ui::StatusBar*>(&c))
            bar->onPanelClick = [this, &c](int n) { note(c, "PanelClick " + std::to_string(n)); };
    }
};

class InputEventsTest;
// One input to one control, as the user gives it.
using Input = std::function<void(InputEventsTest&)>;

struct Case {
    const char* name;
    Input input;
    Log expected;
    // The control the keyboard is in afterwards, on the screen and for the program; nullptr: not looked at.
    const char* focused = nullptr;
};

class InputEventsTest : public ::testing::TestWithParam<Case> {
public:
    // The part of a control's widget the user points at, and where.
    struct Spot {
        QWidget* part;
        QPoint at;
    };

    Spot spotOn(const std::string& name) const {
        QWidget* shown = widget(name);
        if (!shown) return {nullptr, {}};
        if (auto* lines = qobject_cast<QPlainTextEdit*>(shown)) return {lines->viewport(), QPoint(8, 8)};
        if (auto* list = qobject_cast<QListWidget*>(shown))
            return {list->viewport(), list->visualItemRect(list->item(1)).center()};
        if (auto* table = qobject_cast<QTableView*>(shown))
            return {table->viewport(), table->visualRect(table->model()->index(1, 0)).center()};
        if (auto* calendar = shown->findChild<QCalendarWidget*>(); calendar && name == "MonthView1") {
            auto* days = calendar->findChild<QTableView*>();
            return {days->viewport(), DayCell(*days, 20)};
        }
        if (auto* button = shown->findChild<QToolButton*>(); button && name == "tbrMain")
            return {button, button->rect().center()};
        if (auto* panel = shown->findChild<QLabel*>(); panel && name == "sbStatus")
            return {panel, panel->rect().center()};
        return {shown, shown->rect().center()};
    }

    // Each control's widget is named after it.
    QWidget* widget(const std::string& name) const {
        QWidget* window = windows.windowOf(*form);
        return window ? window->findChild<QWidget*>(QString::fromStdString(name)) : nullptr;
    }

    ui::Control& control(const std::string& name) const {
        for (const auto& c : form->controls())
            if (c->name() == name) return *c;
        throw std::runtime_error("no control " + name);
    }

    QTemporaryDir folder;
    QtServices services;
    QtWindowSystem windows;
    Runtime runtime{services.services(), windows, basic::ProgramFolder(folder.path().toStdString())};
    std::unique_ptr<KindsForm> form;

protected:
    void SetUp() override {
        for (const char* name : {"05Jan04.Lst", "08Dec04.Lst"}) {
            QFile file(folder.path() + "/" + name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        form = std::make_unique<KindsForm>(runtime, folder.path().toStdString());
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(windows.windowOf(*form)));
        form->start->SetFocus();
        QApplication::processEvents();
        form->log.clear();
    }

    void TearDown() override {
        if (!runtime.ended()) runtime.end();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ClearQuitRequest();
    }
};

// A left click where the user points at the control.
Input Click(std::string name, Qt::MouseButton button = Qt::LeftButton) {
    return [name, button](InputEventsTest& t) {
        const auto spot = t.spotOn(name);
        ASSERT_NE(spot.part, nullptr) << name;
        QTest::mouseClick(spot.part, button, Qt::NoModifier, spot.at);
    };
}

Input DoubleClickOn(std::string name) {
    return [name](InputEventsTest& t) {
        const auto spot = t.spotOn(name);
        ASSERT_NE(spot.part, nullptr) << name;
        DoubleClick(spot.part, spot.at);
    };
}

// A key pressed and let go in the control, which the program gave the focus first.
Input Key(std::string name, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return [name, key, modifiers](InputEventsTest& t) {
        t.control(name).SetFocus();
        QApplication::processEvents();
        t.form->log.clear();
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr) << name;
        QTest::keyClick(focused, key, modifiers);
    };
}

// A drop-down's list, the keyboard in another control (from) first: then
// what the user does with the list (its button clicked, an entry picked).
Input WithList(std::string list, std::string from, std::function<void(QComboBox&)> then) {
    return [list, from, then](InputEventsTest& t) {
        t.control(from).SetFocus();
        QApplication::processEvents();
        t.form->log.clear();
        auto* box = qobject_cast<QComboBox*>(t.widget(list));
        ASSERT_NE(box, nullptr) << list;
        then(*box);
    };
}

void PickHalf(QComboBox& list) { ASSERT_TRUE(PickByMouse(list, "1/2")); }

void OpenThenEscape(QComboBox& list) {
    ClickDropDownButton(list);
    ASSERT_TRUE(list.view()->isVisible());
    QTest::keyClick(list.view(), Qt::Key_Escape);
}

// clang-format off
const Case kCases[] = {
    // A text box: the click and double click the desktop raises, the
    // characters that type, and keys that only move raise no KeyPress.
    {"TextBoxClick", Click("txtLine"),
        {"cmdStart.LostFocus", "txtLine.GotFocus", "txtLine.MouseUp 1", "txtLine.Click"}},
    {"TextBoxDoubleClick", DoubleClickOn("txtLine"),
        {"cmdStart.LostFocus", "txtLine.GotFocus", "txtLine.MouseUp 1", "txtLine.Click", "txtLine.DblClick",
         "txtLine.MouseUp 1"}},
    {"MultiLineBoxClick", Click("txtLines"),
        {"cmdStart.LostFocus", "txtLines.GotFocus", "txtLines.MouseUp 1", "txtLines.Click"}},
    {"MultiLineBoxDoubleClick", DoubleClickOn("txtLines"),
        {"cmdStart.LostFocus", "txtLines.GotFocus", "txtLines.MouseUp 1", "txtLines.Click", "txtLines.DblClick",
         "txtLines.MouseUp 1"}},
    {"TextBoxLetter", Key("txtLine", Qt::Key_A),
        {"txtLine.KeyDown 65", "txtLine.KeyPress 97", "txtLine.Change", "txtLine.KeyUp 65"}},
    {"TextBoxSpace", Key("txtLine", Qt::Key_Space),
        {"txtLine.KeyDown 32", "txtLine.KeyPress 32", "txtLine.Change", "txtLine.KeyUp 32"}},
    {"TextBoxBackspace",
        [](InputEventsTest& t) {
            static_cast<ui::TextBox&>(t.control("txtLine")).setSelStart(3);
            Key("txtLine", Qt::Key_Backspace)(t);
        },
        {"txtLine.KeyDown 8", "txtLine.KeyPress 8", "txtLine.Change", "txtLine.KeyUp 8"}},
    {"TextBoxEnter", Key("txtLine", Qt::Key_Return),
        {"txtLine.KeyDown 13", "txtLine.KeyPress 13", "txtLine.KeyUp 13"}},
    {"TextBoxEscape", Key("txtLine", Qt::Key_Escape),
        {"txtLine.KeyDown 27", "txtLine.KeyPress 27", "txtLine.KeyUp 27"}},
    {"TextBoxCtrlLetter", Key("txtLine", Qt::Key_A, Qt::ControlModifier),
        {"txtLine.KeyDown 17", "txtLine.KeyDown 65", "txtLine.KeyPress 1", "txtLine.KeyUp 65", "txtLine.KeyUp 17"}},
    {"TextBoxDelete",
        [](InputEventsTest& t) {
            static_cast<ui::TextBox&>(t.control("txtLine")).setSelStart(0);
            Key("txtLine", Qt::Key_Delete)(t);
        },
        {"txtLine.KeyDown 46", "txtLine.Change", "txtLine.KeyUp 46"}},
    {"TextBoxHome", Key("txtLine", Qt::Key_Home), {"txtLine.KeyDown 36", "txtLine.KeyUp 36"}},
    {"TextBoxArrow", Key("txtLine", Qt::Key_Left),
        {"txtLine.KeyDown 37", "txtLine.KeyUp 37"}},
    {"TextBoxFunctionKey", Key("txtLine", Qt::Key_F5),
        {"txtLine.KeyDown 116", "txtLine.KeyUp 116"}},
    {"TextBoxAltLetter", Key("txtLine", Qt::Key_Q, Qt::AltModifier),
        {"txtLine.KeyDown 18", "txtLine.KeyDown 81", "txtLine.KeyUp 81", "txtLine.KeyUp 18"}},
    {"TextBoxTab", Key("txtLine", Qt::Key_Tab),
        {"txtLine.KeyDown 9", "txtLine.LostFocus", "txtLines.GotFocus", "txtLines.KeyUp 9"}},
    {"TextBoxShiftTab", Key("txtLine", Qt::Key_Backtab, Qt::ShiftModifier),
        {"txtLine.KeyDown 16", "txtLine.KeyDown 9", "txtLine.LostFocus", "cmdStart.GotFocus", "cmdStart.KeyUp 9",
         "cmdStart.KeyUp 16"}},
    {"MultiLineBoxEnter", Key("txtLines", Qt::Key_Return),
        {"txtLines.KeyDown 13", "txtLines.KeyPress 13", "txtLines.Change", "txtLines.KeyUp 13"}},
    {"MultiLineBoxTab", Key("txtLines", Qt::Key_Tab),
        {"txtLines.KeyDown 9", "txtLines.LostFocus", "cmdGo.GotFocus", "cmdGo.KeyUp 9"}},

    // A label takes no focus: the mouse alone.
    {"LabelClick", Click("lblNote"), {"lblNote.MouseUp 1", "lblNote.Click"}},
    {"LabelDoubleClick", DoubleClickOn("lblNote"),
        {"lblNote.MouseUp 1", "lblNote.Click", "lblNote.DblClick", "lblNote.MouseUp 1"}},
    {"LabelRightClick", Click("lblNote", Qt::RightButton), {"lblNote.MouseUp 2"}},

    // A button clicks on release, on Space and on Enter; a double click is two clicks.
    {"ButtonClick", Click("cmdGo"), {"cmdStart.LostFocus", "cmdGo.GotFocus", "cmdGo.MouseUp 1", "cmdGo.Click"}},
    {"ButtonDoubleClick", DoubleClickOn("cmdGo"),
        {"cmdStart.LostFocus", "cmdGo.GotFocus", "cmdGo.MouseUp 1", "cmdGo.Click", "cmdGo.MouseUp 1",
         "cmdGo.Click"}},
    {"ButtonRightClick", Click("cmdGo", Qt::RightButton), {"cmdGo.MouseUp 2"}},
    {"ButtonSpace", Key("cmdGo", Qt::Key_Space),
        {"cmdGo.KeyDown 32", "cmdGo.KeyPress 32", "cmdGo.KeyUp 32", "cmdGo.Click"}},
    {"ButtonEnter", Key("cmdGo", Qt::Key_Return), {"cmdGo.KeyDown 13", "cmdGo.Click", "cmdGo.KeyUp 13"}},
    {"ButtonTab", Key("cmdGo", Qt::Key_Tab),
        {"cmdGo.KeyDown 9", "cmdGo.LostFocus", "chkEggs.GotFocus", "chkEggs.KeyUp 9"}},

    // Check and option boxes click as they turn over or are chosen.
    {"CheckBoxClick", Click("chkEggs"),
        {"cmdStart.LostFocus", "chkEggs.GotFocus", "chkEggs.MouseUp 1", "chkEggs.Click"}},
    {"CheckBoxSpace", Key("chkEggs", Qt::Key_Space),
        {"chkEggs.KeyDown 32", "chkEggs.KeyPress 32", "chkEggs.KeyUp 32", "chkEggs.Click"}},
    {"OptionClick", Click("optSecond"),
        {"cmdStart.LostFocus", "optSecond.GotFocus", "optSecond.MouseUp 1", "optSecond.Click"}},
    {"OptionChosenAgainClicksAgain", Click("optFirst"),
        {"cmdStart.LostFocus", "optFirst.GotFocus", "optFirst.MouseUp 1", "optFirst.Click"}},
    {"OptionArrow", Key("optFirst", Qt::Key_Down),
        {"optFirst.KeyDown 40", "optFirst.LostFocus", "optSecond.GotFocus", "optSecond.Click", "optSecond.KeyUp 40"}},

    // Combo boxes: typing changes, a choice clicks (and changes the text of
    // a box the user may type in).
    {"ComboTyped", Key("cboUnit", Qt::Key_C),
        {"cboUnit.KeyDown 67", "cboUnit.KeyPress 99", "cboUnit.Change", "cboUnit.KeyUp 67"}},
    {"ComboArrowChooses", Key("cboUnit", Qt::Key_Down),
        {"cboUnit.KeyDown 40", "cboUnit.Change", "cboUnit.Click", "cboUnit.KeyUp 40"}},
    {"DropDownListArrowChooses", Key("cboKind", Qt::Key_Down),
        {"cboKind.KeyDown 40", "cboKind.Click", "cboKind.KeyUp 40"}},
    // A mouse pick from a pick list (only its button shows, beside the box
    // it fills): the keyboard goes where its Click sent it, though the list
    // hid as the keyboard left it; closed without a pick, the list gives the
    // keyboard back to the box, never keeping it in its own hidden text. A
    // drop-down whose text shows keeps it.
    {"PickListMousePick", WithList("cboFraction", "txtAmount", PickHalf),
        {"txtAmount.LostFocus", "cboFraction.GotFocus", "cboFraction.DropDown", "cboFraction.Click", "txtAmount.Change",
         "cboFraction.LostFocus", "txtUnit.GotFocus"},
        "txtUnit"},
    {"PickListEscape", WithList("cboFraction", "txtAmount", OpenThenEscape),
        {"txtAmount.LostFocus", "cboFraction.GotFocus", "cboFraction.DropDown", "cboFraction.LostFocus",
         "txtAmount.GotFocus"},
        "txtAmount"},
    {"DropDownListEscape", WithList("cboKind", "cmdStart", OpenThenEscape),
        {"cmdStart.LostFocus", "cboKind.GotFocus", "cboKind.DropDown"}, "cboKind"},

    // Lists choose as the button goes down; a double click is the list's.
    {"ListClick", Click("lstFoods"),
        {"cmdStart.LostFocus", "lstFoods.GotFocus", "lstFoods.Click", "lstFoods.MouseUp 1"}},
    {"ListDoubleClick", DoubleClickOn("lstFoods"),
        {"cmdStart.LostFocus", "lstFoods.GotFocus", "lstFoods.Click", "lstFoods.MouseUp 1", "lstFoods.DblClick",
         "lstFoods.MouseUp 1"}},
    {"ListArrow", Key("lstFoods", Qt::Key_Down), {"lstFoods.KeyDown 40", "lstFoods.Click", "lstFoods.KeyUp 40"}},
    {"FolderListClick", Click("Dir1"), {"cmdStart.LostFocus", "Dir1.GotFocus", "Dir1.Click", "Dir1.MouseUp 1"}},
    {"FolderListDoubleClickOpens", DoubleClickOn("Dir1"),
        {"cmdStart.LostFocus", "Dir1.GotFocus", "Dir1.Click", "Dir1.MouseUp 1", "Dir1.Change", "Dir1.MouseUp 1"}},
    {"FileListClick", Click("File1"),
        {"cmdStart.LostFocus", "File1.GotFocus", "File1.Click", "File1.MouseUp 1"}},
    {"FileListDoubleClick", DoubleClickOn("File1"),
        {"cmdStart.LostFocus", "File1.GotFocus", "File1.Click", "File1.MouseUp 1", "File1.DblClick",
         "File1.MouseUp 1"}},

    // A grid: a press chooses the cell, a double click opens it.
    {"GridClick", Click("grdItems"),
        {"cmdStart.LostFocus", "grdItems.GotFocus", "grdItems.MouseDown 1", "grdItems.SelectCell 2,0",
         "grdItems.Click", "grdItems.MouseUp 1"}},
    {"GridDoubleClick", DoubleClickOn("grdItems"),
        {"cmdStart.LostFocus", "grdItems.GotFocus", "grdItems.MouseDown 1", "grdItems.SelectCell 2,0",
         "grdItems.Click", "grdItems.MouseUp 1", "grdItems.DblClick", "grdItems.MouseUp 1"}},
    {"GridArrow", Key("grdItems", Qt::Key_Down), {"grdItems.KeyDown 40", "grdItems.Click", "grdItems.KeyUp 40"}},

    // A calendar: a click on a day moves the choice there and clicks it.
    {"CalendarDayClick", Click("MonthView1"),
        {"cmdStart.LostFocus", "MonthView1.GotFocus", "MonthView1.SelChange 20", "MonthView1.DateClick 20"}},
    {"CalendarEnter", Key("MonthView1", Qt::Key_Return),
        {"MonthView1.KeyDown 13", "MonthView1.KeyPress 13", "MonthView1.DateClick 12", "MonthView1.KeyUp 13"}},

    // Pictures, panels and frames click without taking the focus.
    {"PictureClick", Click("imgPicture"), {"imgPicture.MouseUp 1", "imgPicture.Click"}},
    {"PictureDoubleClick", DoubleClickOn("imgPicture"),
        {"imgPicture.MouseUp 1", "imgPicture.Click", "imgPicture.DblClick", "imgPicture.MouseUp 1"}},
    {"PanelClick", Click("pnlBox"), {"pnlBox.MouseUp 1", "pnlBox.Click"}},
    {"FrameClick", Click("fraGroup"), {"fraGroup.MouseUp 1", "fraGroup.Click"}},

    // Bars: a button or panel pressed is the bar's own event.
    {"ToolbarButton", Click("tbrMain"), {"tbrMain.ButtonClick 1"}},
    {"StatusBarPanel", Click("sbStatus"), {"sbStatus.PanelClick 1", "sbStatus.MouseUp 1"}},
    {"ProgressBarClick", Click("prgLoad"), {"prgLoad.MouseUp 1"}},
};
// clang-format on

TEST_P(InputEventsTest, RaisesTheDesktopsEventsAndNoOthers) {
    GetParam().input(*this);
    QApplication::processEvents();
    EXPECT_EQ(form->log, GetParam().expected);
    if (const char* name = GetParam().focused) {
        ASSERT_NE(runtime.focusedControl(), nullptr);
        EXPECT_EQ(runtime.focusedControl()->name(), name);
        EXPECT_EQ(QApplication::focusWidget(), widget(name));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, InputEventsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform::qt::testing
