// The Print/View panel on a small window: the choice of days, the views in
// the grid, their messages, and the hand-over to the window.
#include "menu_planner/views/print_view_panel.h"

#include <memory>

#include "menu_planner/store/year_menu_file.h"
#include "platform/ui/design.h"
#include "shell/tests/program_fixture.h"

namespace menu_planner {
namespace {

using basic::CalendarDate;
using platform::answer::OK;

// The parent names the main panel row built below, and the rect places the Print/View panel inside
// it.
inline constexpr PrintViewDesign ViewDesign{"Panel3D1", {60, 60, 9600, 6000}};
constexpr int MainPanelHeight = 7000;

// A window carrying the panel over its main panel, with a host that notes what the panel asks.
class ViewWindow : public ui::Form {
public:
    explicit ViewWindow(shell::Application& app) : ui::Form(app.runtime(), "Zcalandar") {
        Move(0, 0, 12000, 9000);
        std::vector<ui::design::ControlRow> rows{
            {.kind = ui::ControlKind::Panel, .name = "Panel3D1", .rect = {0, 0, 11900, MainPanelHeight}},
        };
        // Tab stops start at 1, and AddPrintViewRows moves tab past the panel's own rows.
        int tab = 1;
        AddPrintViewRows(rows, ViewDesign, tab);
        // The controls are built before the panel is made, because the panel binds its members to
        // the built rows.
        ui::design::Build(*this, rows);
        panel = std::make_unique<PrintViewPanel>(app, *this, ViewDesign, host());
    }

    // Each callback reads or records the window's own fields, so a test steers the panel by
    // setting day and boxes and checks calls afterwards.
    PrintViewHost host() {
        return {
            .loadedDay = [this] { return day; },
            .entryTexts = [this] { return boxes; },
            .mainPanelHeight = [] { return MainPanelHeight; },
            .viewShown = [this] { calls.push_back("view shown"); },
            .print = [this] { calls.push_back("print"); },
            .closed = [this] { calls.push_back("closed"); },
            .unreadYear = [this](int year, basic::FileRead) { calls.push_back("unread " + std::to_string(year)); },
        };
    }

    // A Monday, so the day column starts at "Mon - Dec 20, 2004".
    std::optional<CalendarDate> day = CalendarDate{2004, 12, 20};
    // Twenty-one entry boxes, blank at first; the panel reads them through entryTexts to decide
    // whether there is anything to view or print.
    std::array<std::string, 21> boxes{};
    std::vector<std::string> calls;
    // Declared last, so it is destroyed before the fields that its host callbacks capture.
    std::unique_ptr<PrintViewPanel> panel;
};

class PrintViewPanelTest : public shell::testing::ProgramTest {
protected:
    PrintViewPanelTest() {
        // The window is shown before Open, which shows the panel and moves the keyboard to the
        // choice that is set.
        window.Show();
        panel.Open();
    }

    // Writes the entries straight into the year's menu file under the day's key, as a saved day,
    // and leaves the window's boxes alone.
    void save(CalendarDate day, std::initializer_list<std::pair<int, std::string>> entries) {
        DayMenuRecord record;
        for (const auto& [box, text] : entries) record.entries[static_cast<std::size_t>(box)] = text;
        ASSERT_TRUE(SaveDayMenu(app().folder(), day.year, DayKey(day), record));
    }
    void click(ui::Control& control) { runtime().userClick(control); }
    // The option is clicked first because that enables Combo5; the count is then typed the way a
    // user would.
    void chooseRange(const std::string& count) {
        click(*panel.SSOption1[1]);
        panel.Combo5->userEdited(count);
    }
    ui::Grid& grid() { return *panel.Grid1; }
    std::vector<std::string> column(int col) {
        std::vector<std::string> cells;
        for (int r = 0; r < grid().Rows(); ++r) cells.push_back(grid().TextMatrix(r, col));
        return cells;
    }
    const std::string& lastMessage() const { return desktop.dialogs.lastMessage().text; }

    // The window is declared first, so it is built before panel binds a reference to the panel it
    // owns.
    ViewWindow window{app()};
    PrintViewPanel& panel = *window.panel;
};

TEST_F(PrintViewPanelTest, OpensOnCurrentDateOnlyWithTheDayCountsOneTo31AndTheGridHidden) {
    EXPECT_TRUE(panel.isOpen());
    EXPECT_TRUE(panel.SSPanel3->Visible());
    EXPECT_FALSE(grid().Visible());
    EXPECT_EQ(panel.SSFrame1->Caption(), "Select Menu to Print/View");
    EXPECT_EQ(panel.SSOption1[0]->Caption(), "Current Date Only");
    EXPECT_EQ(panel.SSOption1[1]->Caption(), "Current Date plus the next");
    EXPECT_EQ(panel.Label5->Caption(), "days");
    EXPECT_TRUE(panel.currentDateOnly());
    EXPECT_FALSE(panel.Combo5->Enabled());
    ASSERT_EQ(panel.Combo5->ListCount(), 31);
    EXPECT_EQ(panel.Combo5->List(0), "1");
    EXPECT_EQ(panel.Combo5->List(30), "31");
    EXPECT_EQ(panel.Combo5->Text(), "");
    EXPECT_EQ(panel.followingDays(), 0);
    panel.FillDayCounts();
    // A second fill must replace the list rather than add to it, so 31 items remain.
    EXPECT_EQ(panel.Combo5->ListCount(), 31) << "filled afresh, never twice";
}

TEST_F(PrintViewPanelTest, TheRangeOf31DaysFrom20DecemberShows32RowsAndJanuaryWithoutItsFile) {
    save({2004, 12, 24}, {{0, "Waffles"}, {2, "Juice"}, {16, "Turkey"}});
    chooseRange("31");
    EXPECT_TRUE(panel.Combo5->Enabled());
    click(*panel.Command5);

    // Thirty-one following days plus the day itself give 32 day rows, and the header row makes 33.
    ASSERT_EQ(grid().Rows(), 33);
    ASSERT_EQ(grid().Cols(), 4);
    EXPECT_EQ(column(0)[0], "Day");
    EXPECT_EQ(column(0)[1], "Mon - Dec 20, 2004");
    // Dec 20 plus 31 days is Jan 20, 2005, in row 32.
    EXPECT_EQ(column(0)[32], "Thu - Jan 20, 2005");
    EXPECT_EQ(grid().TextMatrix(0, 1), "Breakfast");
    EXPECT_EQ(grid().TextMatrix(0, 2), "Lunch");
    EXPECT_EQ(grid().TextMatrix(0, 3), "Dinner");
    // Dec 24 is four days after the first day, so it sits in row 1 + 4 = 5; its two Breakfast
    // entries each end in "\r", and those two lines make the row 448 high, twice the 224 of one
    // entry.
    EXPECT_EQ(grid().TextMatrix(5, 1), "Waffles\rJuice\r");
    EXPECT_EQ(grid().TextMatrix(5, 3), "Turkey\r");
    // Rows 13 to 32 are Jan 1 to Jan 20, 2005, because Dec 31 is row 12; nothing was saved for
    // 2005, so every one of them reads as empty.
    for (int r = 13; r <= 32; ++r) EXPECT_EQ(grid().TextMatrix(r, 1), "No menu items were found") << r;
    // A day with entries is as high as its longest meal; the others keep the grid's height.
    EXPECT_EQ(grid().RowHeight(5), 448);
    EXPECT_EQ(grid().RowHeight(1), 0);
    EXPECT_EQ(grid().TextMatrix(1, 1), "No menu items were found");
    EXPECT_TRUE(grid().Visible());
    // A view that succeeds tells the window once, through viewShown.
    EXPECT_EQ(window.calls, std::vector<std::string>{"view shown"});
    // The columns share the grid's width as laid out.
    EXPECT_EQ(grid().ColWidth(0), std::lround(grid().Width() * 0.18));
    EXPECT_EQ(grid().ColWidth(3), std::lround(grid().Width() * 0.27));
    EXPECT_EQ(grid().ColAlignment(0), ui::CellAlignment::Center);
    EXPECT_EQ(grid().ColAlignment(1), ui::CellAlignment::Left);
    // A range that reaches into 2005 is read without creating that year's file.
    EXPECT_FALSE(std::filesystem::exists(folder / " 2005.Mnu"));
}

TEST_F(PrintViewPanelTest, AnEmptyCountBecomesOneAndACountAbove31Becomes31AtOnce) {
    save({2004, 12, 21}, {{7, "Soup"}});
    // An empty count is replaced by "1" when View is clicked, so the range is the day and Dec 21.
    chooseRange("");
    click(*panel.Command5);
    EXPECT_EQ(panel.Combo5->Text(), "1");
    EXPECT_EQ(column(0), (std::vector<std::string>{"Day", "Mon - Dec 20, 2004", "Tue - Dec 21, 2004"}));

    // A count above 31 is cut to 31 as soon as it is typed, before any View.
    panel.Combo5->userEdited("45");
    EXPECT_EQ(panel.Combo5->Text(), "31");
    // 0: the day alone, which was never saved.
    panel.Combo5->userEdited("0");
    desktop.dialogs.expectMessage("View", OK);
    click(*panel.Command5);
    EXPECT_EQ(lastMessage(), "There are no enteries to view.");
    EXPECT_FALSE(grid().Visible());
}

TEST_F(PrintViewPanelTest, CurrentDateOnly) {
    // Nothing typed: nothing to view.
    desktop.dialogs.expectMessage("Print", OK);
    // With every box blank and the day alone chosen, View stops at the box check before telling
    // the window, so calls stays empty until the next click.
    click(*panel.Command5);
    EXPECT_EQ(lastMessage(), "There are no Entries to view.");

    // Typed but never saved.
    window.boxes[3] = "Eggs";
    desktop.dialogs.expectMessage("View", OK);
    // Text in a box passes the box check, but the file holds nothing for the day, which gives a
    // different message; the window has already been told.
    click(*panel.Command5);
    EXPECT_EQ(lastMessage(), "There are no enteries to view.");
    EXPECT_FALSE(grid().Visible());
    EXPECT_EQ(window.calls, std::vector<std::string>{"view shown"}) << "the day's commands go off either way";

    save({2004, 12, 20}, {{3, "Eggs"}});
    click(*panel.Command5);
    EXPECT_TRUE(grid().Visible());
    EXPECT_EQ(column(0), (std::vector<std::string>{"Day", "Mon - Dec 20, 2004"}));
    EXPECT_EQ(grid().TextMatrix(1, 1), "Eggs\r");
    // One entry makes the row 224 high.
    EXPECT_EQ(grid().RowHeight(1), 224);
}

TEST_F(PrintViewPanelTest, AShownViewFollowsTheOtherOptionAndAPickedCount) {
    save({2004, 12, 20}, {{0, "Eggs"}});
    window.boxes[0] = "Eggs";
    click(*panel.Command5);
    ASSERT_EQ(grid().Rows(), 2);

    // While a view is shown, switching the option redraws it at once; the empty count counts as 1,
    // which gives the header and two days.
    click(*panel.SSOption1[1]);
    EXPECT_EQ(grid().Rows(), 3) << "the range of the day and one more";
    runtime().userClick(*panel.Combo5);
    // Index 4 holds "5", so the header, the day and five more make 7 rows.
    panel.Combo5->userChose(4);  // "5"
    EXPECT_EQ(grid().Rows(), 7);
    // Going back to the day alone redraws the view and disables the count.
    click(*panel.SSOption1[0]);
    EXPECT_EQ(grid().Rows(), 2);
    EXPECT_FALSE(panel.Combo5->Enabled());
}

// The keyboard opens on the choice that is set and stays on the command a
// view was asked by, so that Space there never switches the range.
TEST_F(PrintViewPanelTest, TheKeyboardStaysOnTheChoiceSetOrTheCommandUsed) {
    save({2004, 12, 20}, {{0, "Eggs"}});
    window.boxes[0] = "Eggs";
    // Open puts the keyboard on the choice set at the start, the first option.
    EXPECT_EQ(runtime().focusedControl(), panel.SSOption1[0]);
    click(*panel.SSOption1[1]);
    click(*panel.Command5);
    EXPECT_TRUE(grid().Visible());
    EXPECT_EQ(runtime().focusedControl(), panel.Command5);
    click(*panel.SSOption1[0]);
    EXPECT_EQ(runtime().focusedControl(), panel.SSOption1[0]) << "the view follows the choice";

    click(*panel.SSOption1[1]);
    // After Close, the option chosen before closing stays set, and the next Open gives it the
    // keyboard.
    click(*panel.Command13);
    panel.Open();
    EXPECT_EQ(runtime().focusedControl(), panel.SSOption1[1]) << "opened again on the choice kept";
}

TEST_F(PrintViewPanelTest, PrintAndCloseGoToTheWindow) {
    // The day alone with every box blank: nothing to print.
    window.boxes[5] = "   ";
    desktop.dialogs.expectMessage("Print", OK);
    click(*panel.Command6);
    EXPECT_EQ(lastMessage(), "There are no Entries to print.");
    EXPECT_TRUE(window.calls.empty());
    // A range prints whatever the boxes hold.
    click(*panel.SSOption1[1]);
    click(*panel.Command6);
    EXPECT_EQ(window.calls, std::vector<std::string>{"print"});
    click(*panel.Command13);
    EXPECT_FALSE(panel.isOpen());
    EXPECT_FALSE(panel.SSPanel3->Visible());
    EXPECT_EQ(window.calls, (std::vector<std::string>{"print", "closed"}));
}

TEST_F(PrintViewPanelTest, ThePrintoutIsTheLayoutOfThePanelsChoice) {
    ui::PrintDocument doc{desktop.printer};
    printing::PrintFontSettings font;
    font.PrintFontName = "Times New Roman";
    font.PrintFontSize = 12;
    const MenuPrintSetup setup{.familyName = "", .printedOn = {2004, 12, 20}};
    auto texts = [&] {
        std::vector<std::string> all;
        for (const auto& page : doc.pages())
            for (const auto& run : page.runs) all.push_back(run.text);
        return all;
    };

    desktop.dialogs.expectMessage("Print", OK);
    panel.RenderPrintout(doc, font, setup);
    // A day that was never saved starts nothing on the document.
    EXPECT_EQ(lastMessage(), "There are no Entries to print.") << "the day was never saved";
    EXPECT_FALSE(doc.building());

    save({2004, 12, 20}, {{0, "Eggs"}});
    panel.RenderPrintout(doc, font, setup);
    // One saved day gives seven runs, and the third is the day's heading with a leading space.
    EXPECT_EQ(texts().size(), 7u);
    EXPECT_EQ(texts()[2], " Monday - December 20, 2004");

    chooseRange("2");
    panel.RenderPrintout(doc, font, setup);
    // Dec 22 was never saved, so the last day's heading is followed by the not-found line.
    EXPECT_EQ(texts().back(), "No menu items were found for this date.");
    EXPECT_EQ(texts()[texts().size() - 2], " Wednesday - December 22, 2004");
}

TEST_F(PrintViewPanelTest, NoDayLoadedShowsNothing) {
    // Without a loaded day even a range has nothing to view, and the grid stays hidden.
    window.day.reset();
    chooseRange("3");
    desktop.dialogs.expectMessage("View", OK);
    click(*panel.Command5);
    EXPECT_EQ(lastMessage(), "There are no enteries to view.");
    EXPECT_FALSE(grid().Visible());
}

}  // namespace
}  // namespace menu_planner
