/*
 * Lays out the menu planner's printouts on a print document: one saved day, or a start day and the
 * days after it. Each public function builds a MenuLayout for a single call. Start opens the
 * printout and writes the page header, and every path ends with EndPrintout. Vertical position
 * travels through doc_.CurrentY, and Marks records where blocks, column lines and the frame begin
 * and end. Each day's record is read from its own year's file. A range breaks pages near the foot
 * and numbers them when there is more than one page. A day split over a break repeats its header
 * marked "[Continued]".
 */
#include "menu_planner/printing/menu_print_layout.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "menu_planner/printing/menu_dates.h"
#include "menu_planner/store/year_menu_file.h"
#include "printing/page_writing.h"

namespace menu_planner {

using printing::WriteAt;
using printing::WriteCentred;

namespace {

// Positions across the page are fractions of its width, so the printout
// follows the paper and orientation of the page setup.
constexpr double kBreakfastHeadAt = 6.5;
constexpr double kLunchHeadAt = 2.05;
constexpr double kDinnerHeadAt = 1.22;
// These are divisors of the page width: on a page 12240 twips wide, lunch entries start at 12240 /
// 2.95 ≈ 4149.
constexpr double kLunchAt = 2.95;
constexpr double kDinnerAt = 1.5;
constexpr double kFirstColumnLineAt = 3.04;
constexpr double kSecondColumnLineAt = 1.52;

constexpr double kLeftX = 30;
constexpr double kEdge = 2;  // rules and the frame, in from the paper's edges
constexpr double kGap = 10;
constexpr double kThinPen = 15;
constexpr double kThickPen = 30;
constexpr double kColumnLinesFrom = 200;  // a block head above this is no head (none printed yet)
constexpr double kDayRoom = 1200;         // a day block starts on a new page this near the page's foot
constexpr double kRowRoom = 700;          // a day runs on to a new page when a row ends this near the foot
constexpr double kFooterUp = 200;
// Caps the page number's font at 10 points: a 12-point printout gets a 10-point footer, while an
// 8-point one stays at 8.
constexpr double kFooterMostSize = 10;
constexpr int kRows = 7;

constexpr std::string_view kNoMenuItems = "No menu items were found for this date.";

class MenuLayout {
public:
    MenuLayout(ui::PrintDocument& doc, const printing::PrintFontSettings& font, const basic::ProgramFolder& folder,
               const MenuPrintSetup& setup)
        : doc_(doc), font_(font), folder_(folder), setup_(setup) {}

    bool CurrentDate(const basic::CalendarDate& day) {
        Start("Menu " + MonthDayYearText(day));
        const LoadedDay loaded = ReadDayMenu(folder_, day.year, DayKey(day));
        // Any result but InUse, including a missing year file, ends the document holding only the
        // page header and returns false.
        if (loaded.result != DayRead::InUse) {
            printing::EndPrintout(doc_, font_);
            return false;
        }
        heading_ = LongDayText(day);
        // The block's top rule in the same pen as every other day block's.
        doc_.LineWidth = kThickPen;
        PrintTableHeader();
        for (int r = 0; r < kRows; ++r) PrintRow(loaded.record, r);
        marks_.printedBottom = doc_.CurrentY;
        // The column lines and the frame both end where the last printed row left CurrentY.
        marks_.columnsBottom = marks_.printedBottom;
        if (setup_.GridLinesOn) {
            DrawColumnLines();
            DrawPageFrame();
        }
        printing::EndPrintout(doc_, font_);
        return true;
    }

    void DateRange(const basic::CalendarDate& start, int followingDays) {
        // A negative count makes the loop below run no times, so only the page header prints. The
        // title names a range only when at least one day follows.
        const int following = std::min(followingDays, MostFollowingDays);
        Start(following > 0 ? "Menus " + MonthDayYearText(start) + " to " + MonthDayYearText(start.addDays(following))
                            : "Menu " + MonthDayYearText(start));
        // The first day block starts at the page header's end.
        marks_.printedBottom = doc_.CurrentY;
        for (int k = 0; k <= following; ++k) {
            // Only a row-driven page break inside SavedDay sets continued_, so each day starts out
            // unmarked.
            continued_ = false;
            const basic::CalendarDate day = start.addDays(k);
            heading_ = LongDayText(day);
            const LoadedDay loaded = ReadDayMenu(folder_, day.year, DayKey(day));
            if (loaded.result == DayRead::InUse) SavedDay(loaded.record);
            else UnsavedDay();
            // The frame is drawn again after every day, each time from the top edge down to the
            // latest bottom. The last frame on a page therefore encloses all its blocks.
            if (setup_.GridLinesOn) DrawPageFrame();
        }
        // Earlier pages got their numbers in NextPage. This numbers the last page, and only when
        // there are at least two.
        if (doc_.PageCount() > 1) PrintFooter();
        printing::EndPrintout(doc_, font_);
    }

private:
    // Vertical positions on the current page, in twips.
    struct Marks {
        double blockTop = 0;       // where the next day block starts
        double columnsTop = 0;     // the column lines start below the day's heading
        double printedBottom = 0;  // the bottom of what is printed, where the page frame ends
        double columnsBottom = 0;  // the column lines end here
    };

    double W() const { return doc_.PageWidth(); }
    double H() const { return doc_.PageHeight(); }

    void Start(std::string title) {
        // StartPrintout must come before the header, which writes into the document it opens.
        printing::StartPrintout(doc_, font_, std::move(title));
        PrintPageHeader();
    }

    void Rule(double y) {
        // Rules, like the frame and column lines, print only with grid lines on, but they keep
        // their place in the layout either way.
        if (setup_.GridLinesOn) doc_.DrawLine(kEdge, y, W() - kEdge, y);
    }

    void PrintPageHeader() {
        doc_.CurrentY = 0;
        doc_.TextColor = font_.PrintFontColor;
        const std::string title = setup_.familyName.empty() ? "Menu Planner" : setup_.familyName + " Menu Planner";
        // The title prints two points above the print size and the date line two below, so 12
        // points gives 14 and 10.
        doc_.font.size = font_.PrintFontSize + 2;
        WriteCentred(doc_, W() / 2, title);
        doc_.font.size = font_.PrintFontSize - 2;
        // With the date off its line stays, empty, so every page keeps its height.
        if (setup_.PrintDateOn) WriteCentred(doc_, W() / 2, "Printed on " + MonthDayYearText(setup_.printedOn));
        else doc_.CurrentY += doc_.LineHeight();
        doc_.CurrentY += kGap;
        marks_.blockTop = doc_.CurrentY;
        // The rest of the page returns to the print size.
        doc_.font.size = font_.PrintFontSize;
    }

    // The day's heading and the meals' heads, between rules.
    void PrintTableHeader() {
        doc_.CurrentY = marks_.blockTop;
        // This first rule is drawn in whatever pen the caller set; the pen turns thin right after
        // it.
        Rule(doc_.CurrentY);
        doc_.LineWidth = kThinPen;
        WriteAt(doc_, kLeftX, " " + heading_ + (continued_ ? " [Continued]" : ""));
        doc_.CurrentY += kGap;
        Rule(doc_.CurrentY);
        marks_.columnsTop = doc_.CurrentY;
        doc_.CurrentY += kGap;
        // WriteCentred moves CurrentY down, so each head goes back to rowTop_ and all three share
        // one line.
        rowTop_ = doc_.CurrentY;
        WriteCentred(doc_, W() / kBreakfastHeadAt, "Breakfast");
        doc_.CurrentY = rowTop_;
        WriteCentred(doc_, W() / kLunchHeadAt, "Lunch");
        doc_.CurrentY = rowTop_;
        WriteCentred(doc_, W() / kDinnerHeadAt, "Dinner");
        doc_.CurrentY += kGap;
        Rule(doc_.CurrentY);
        doc_.CurrentY += kGap;
        rowTop_ = doc_.CurrentY;
        // The first row starts below the heads' rule, and until rows print, that is the bottom of
        // the block.
        marks_.printedBottom = doc_.CurrentY;
    }

    // Row r (0 to 6) of the three meals; a row without entries takes no room.
    void PrintRow(const DayMenuRecord& record, int r) {
        const auto entry = [&](int meal) -> const std::string& {
            // The same meal * 7 + r indexing as the day's boxes: dinner's row 6 is entry 20.
            return record.entries[static_cast<std::size_t>(meal * kRows + r)];
        };
        // Breakfast is written at the current Y, which equals rowTop_ when a row begins. Lunch and
        // dinner go back to rowTop_ so all three share the row's line.
        if (!entry(0).empty()) WriteAt(doc_, kLeftX, " " + entry(0));
        if (!entry(1).empty()) {
            doc_.CurrentY = rowTop_;
            WriteAt(doc_, W() / kLunchAt, entry(1));
        }
        if (!entry(2).empty()) {
            doc_.CurrentY = rowTop_;
            WriteAt(doc_, W() / kDinnerAt, entry(2));
        }
        // The next row starts where the last written entry left CurrentY. A row with no entries
        // leaves it unchanged.
        rowTop_ = doc_.CurrentY;
    }

    void DrawColumnLines() {
        if (marks_.columnsTop < kColumnLinesFrom) return;
        for (const double at : {kFirstColumnLineAt, kSecondColumnLineAt})
            doc_.DrawLine(W() / at, marks_.columnsTop, W() / at, marks_.columnsBottom);
        // Zeroing both ends makes a later call draw nothing until a new table header sets
        // columnsTop again.
        marks_.columnsTop = 0;
        marks_.columnsBottom = 0;
    }

    void DrawPageFrame() {
        const double w = W(), bottom = marks_.printedBottom;
        doc_.LineWidth = kThickPen;
        doc_.DrawLine(kEdge, kEdge, w - kEdge, kEdge);
        doc_.DrawLine(kEdge, kEdge, kEdge, bottom);
        doc_.DrawLine(w - kEdge, kEdge, w - kEdge, bottom);
        doc_.DrawLine(kEdge, bottom, w - kEdge, bottom);
        // The frame uses the thick pen and leaves the thin one set for what follows.
        doc_.LineWidth = kThinPen;
    }

    // "Page n" near the page's foot, kept on its page.
    void PrintFooter() {
        doc_.font.size = std::min(doc_.font.size, kFooterMostSize);
        // The footer stands a fixed 200 twips above the page's foot, whatever printed above it.
        doc_.CurrentY = H() - kFooterUp;
        const double bottom = doc_.MarginBottom;
        // The bottom margin is lowered only for this one write and is put back right after it.
        doc_.MarginBottom = -doc_.LineHeight();
        WriteCentred(doc_, W() / 2, "Page " + std::to_string(doc_.PageCount()));
        doc_.MarginBottom = bottom;
    }

    void NextPage() {
        // The footer reads PageCount before NewPage, so it numbers the page being left. The header
        // then resets blockTop for the new page.
        PrintFooter();
        doc_.NewPage();
        PrintPageHeader();
    }

    // Either the printed bottom or the write position counts. On a page 15840 twips high, a room
    // of 1200 means at or below 14640.
    bool Near(double room) const { return marks_.printedBottom >= H() - room || doc_.CurrentY >= H() - room; }

    void SavedDay(const DayMenuRecord& record) {
        doc_.LineWidth = kThickPen;
        if (Near(kDayRoom)) {
            // A block that would start this close to the foot moves to a new page whole.
            NextPage();
            marks_.printedBottom = doc_.CurrentY;
        }
        marks_.blockTop = marks_.printedBottom;
        PrintTableHeader();
        doc_.LineWidth = kThinPen;
        marks_.printedBottom = doc_.CurrentY;
        rowTop_ = doc_.CurrentY;
        for (int r = 0; r < kRows; ++r) {
            PrintRow(record, r);
            // After each row, when near the foot, this page's part of the day is closed: bottoms
            // extended, column lines and frame drawn, then a new page.
            if (!Near(kRowRoom)) continue;
            marks_.printedBottom = std::max(marks_.printedBottom, doc_.CurrentY);
            marks_.columnsBottom = std::max(marks_.columnsBottom, doc_.CurrentY);
            if (setup_.GridLinesOn) {
                DrawColumnLines();
                DrawPageFrame();
            }
            NextPage();
            // Rows remain, so the day's header is repeated on the new page, marked continued and
            // in the thick pen. After the last row, no header is repeated.
            if (r < kRows - 1) {
                continued_ = true;
                doc_.LineWidth = kThickPen;
                PrintTableHeader();
                continued_ = false;
                doc_.LineWidth = kThinPen;
            } else {
                rowTop_ = doc_.CurrentY;
            }
            marks_.printedBottom = doc_.CurrentY;
        }
        marks_.printedBottom = std::max(marks_.printedBottom, doc_.CurrentY);
        marks_.columnsBottom = std::max(marks_.columnsBottom, doc_.CurrentY);
        doc_.CurrentY = rowTop_;
        // Only the column lines are drawn here; DateRange draws the frame after each day.
        if (setup_.GridLinesOn) DrawColumnLines();
    }

    void UnsavedDay() {
        doc_.LineWidth = kThickPen;
        // An unsaved day starts at the bottom of what is printed, under a rule in the thick pen.
        doc_.CurrentY = marks_.printedBottom;
        Rule(doc_.CurrentY);
        // Only CurrentY is tested, against the smaller row room, since this block takes one line.
        if (doc_.CurrentY >= H() - kRowRoom) {
            NextPage();
            Rule(doc_.CurrentY);
            marks_.printedBottom = doc_.CurrentY;
        }
        doc_.CurrentY += kGap;
        rowTop_ = doc_.CurrentY;
        WriteAt(doc_, kLeftX, " " + heading_);
        doc_.CurrentY = rowTop_;
        // The note goes back to the heading's line and sits in the lunch column.
        WriteAt(doc_, W() / kLunchAt, kNoMenuItems);
        marks_.printedBottom = doc_.CurrentY;
    }

    // These are references, held only for the one call that builds the layout.
    ui::PrintDocument& doc_;
    const printing::PrintFontSettings& font_;
    const basic::ProgramFolder& folder_;
    const MenuPrintSetup& setup_;
    Marks marks_;
    // The top of the line the next row writes on.
    double rowTop_ = 0;
    std::string heading_;
    // Set only while the repeated header of a split day prints.
    bool continued_ = false;
};

}  // namespace

bool LayoutCurrentDate(ui::PrintDocument& doc, const printing::PrintFontSettings& font,
                       const basic::ProgramFolder& folder, const basic::CalendarDate& day,
                       const MenuPrintSetup& setup) {
    // A temporary layout: nothing carries over from one printout to the next.
    return MenuLayout(doc, font, folder, setup).CurrentDate(day);
}

void LayoutDateRange(ui::PrintDocument& doc, const printing::PrintFontSettings& font,
                     const basic::ProgramFolder& folder, const basic::CalendarDate& start, int followingDays,
                     const MenuPrintSetup& setup) {
    MenuLayout(doc, font, folder, setup).DateRange(start, followingDays);
}

}  // namespace menu_planner
