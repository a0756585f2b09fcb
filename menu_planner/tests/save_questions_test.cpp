// The questions about changed entries before an action, with each answer and
// each way of closing them: the action goes on or stops, and what was typed
// stays on screen, still marked changed, unless it was written or the user
// chose No before an action that replaces it.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "menu_planner/store/year_menu_file.h"
#include "menu_planner/tests/menu_planner_fixture.h"
#include "platform/testing/file_size_limit.h"
#include "platform/testing/scripted_dialogs.h"
#include "shell/tests/fake_backup_window.h"

namespace menu_planner {
namespace {

using platform::answer::No;
using platform::answer::Yes;
using platform::testing::ClosedUnanswered;

enum class Action { OtherDay, Backup, Restore, RestoreNothing, PrintView, Exit, CloseBox };

// What the user does at the question.
struct Answer {
    const char* name;
    std::vector<int> replies;
    bool writeFails = false;
};
const Answer Written{"Written", {Yes}};
const Answer Declined{"Declined", {No}};
const Answer Failed{"Failed", {Yes}, true};
// A question of Yes and No stays up when closed: the user answers it then.
const Answer ClosedThenYes{"ClosedThenYes", {ClosedUnanswered, Yes}};
// A question with Cancel: closing it cancels.
const Answer Closed{"Closed", {ClosedUnanswered}};

struct Case {
    Action action;
    Answer answer;
    bool ran;      // the action went ahead
    bool kept;     // the typed entry is still in its box (while the window is open)
    bool changed;  // and still marked changed
    bool written;  // the day's record holds it
};

const char* NameOf(Action action) {
    switch (action) {
        case Action::OtherDay: return "OtherDay";
        case Action::Backup: return "Backup";
        case Action::Restore: return "Restore";
        case Action::RestoreNothing: return "RestoreNothing";
        case Action::PrintView: return "PrintView";
        case Action::Exit: return "Exit";
        case Action::CloseBox: return "CloseBox";
    }
    return "?";
}

void PrintTo(const Case& c, std::ostream* out) { *out << NameOf(c.action) << " " << c.answer.name; }

constexpr basic::CalendarDate Today{2004, 3, 5};
constexpr basic::CalendarDate NextDay{2004, 3, 6};

class SaveQuestionsTest : public testing::MenuPlannerFixture, public ::testing::WithParamInterface<Case> {
protected:
    void act(Zcalandar& w, Action action) {
        switch (action) {
            case Action::OtherDay: w.MonthView1->userClickedDate(NextDay); break;
            case Action::Backup: chooseMenu(w, "mUB"); break;
            case Action::Restore:
            case Action::RestoreNothing: chooseMenu(w, "mUR"); break;
            case Action::PrintView: runtime().userClick(*w.Command7); break;
            case Action::Exit: runtime().userClick(*w.Command2); break;
            case Action::CloseBox: static_cast<void>(runtime().userClose(w)); break;
        }
    }
    bool ran(Zcalandar& w, Action action) const {
        switch (action) {
            case Action::OtherDay: return w.state().LoadedDate == NextDay;
            case Action::Backup:
            case Action::Restore:
            case Action::RestoreNothing: return !backup.shown.empty();
            case Action::PrintView: return w.printView().isOpen();
            case Action::Exit:
            case Action::CloseBox: break;
        }
        return !w.isLoaded();
    }
    std::string firstEntryOnDisk() const {
        return ReadDayMenu(basic::ProgramFolder(folder.path()), Today.year, DayKey(Today)).record.entries[0];
    }

    shell::testing::FakeBackupWindow backup{app()};
};

TEST_P(SaveQuestionsTest, NothingTypedIsLostUnlessTheUserChoseSo) {
    const Case& c = GetParam();
    // A year with a day saved: there is something to back up.
    DayMenuRecord newYear;
    newYear.entries[0] = "Brunch";
    ASSERT_TRUE(SaveDayMenu(basic::ProgramFolder(folder.path()), Today.year, DayKey({Today.year, 1, 1}), newYear));
    Zcalandar& w = open();
    type(box(w, 0), "Eggs");
    backup.restores = c.action != Action::RestoreNothing;
    for (const int reply : c.answer.replies) {
        // However often the user tries to close it, the question leaves the entries be.
        desktop.dialogs.expectMessage("Menu Planner", reply, [&] {
            EXPECT_EQ(box(w, 0).Text(), "Eggs");
            EXPECT_TRUE(w.state().EntriesChanged);
        });
    }
    if (c.answer.writeFails) desktop.dialogs.expectMessage("Menu Planner");  // "could not be saved"
    {
        std::optional<basic::testing::FileSizeLimit> diskFull;
        if (c.answer.writeFails) diskFull.emplace(0);
        act(w, c.action);
    }
    EXPECT_EQ(ran(w, c.action), c.ran);
    EXPECT_EQ(firstEntryOnDisk() == "Eggs", c.written);
    if (!w.isLoaded()) return;
    // The Print/View panel's Close shows the day again: not over unsaved entries.
    if (w.printView().isOpen()) runtime().userClick(*w.printView().Command13);
    EXPECT_EQ(box(w, 0).Text() == "Eggs", c.kept);
    EXPECT_EQ(w.state().EntriesChanged, c.changed);
}

// clang-format off
const Case Cases[] = {
    // action                 answer         ran    kept   changed written
    {Action::OtherDay,       Written,       true,  false, false, true},
    {Action::OtherDay,       Declined,      true,  false, false, false},
    {Action::OtherDay,       Failed,        false, true,  true,  false},
    {Action::OtherDay,       ClosedThenYes, true,  false, false, true},
    {Action::Backup,         Written,       true,  true,  false, true},
    {Action::Backup,         Declined,      true,  true,  true,  false},
    {Action::Backup,         Failed,        false, true,  true,  false},
    {Action::Backup,         ClosedThenYes, true,  true,  false, true},
    {Action::Restore,        Declined,      true,  false, false, false},
    {Action::RestoreNothing, Declined,      true,  true,  true,  false},
    {Action::RestoreNothing, Written,       true,  true,  false, true},
    {Action::Restore,        Failed,        false, true,  true,  false},
    {Action::Restore,        ClosedThenYes, true,  true,  false, true},
    {Action::PrintView,      Written,       true,  true,  false, true},
    {Action::PrintView,      Declined,      true,  true,  true,  false},
    {Action::PrintView,      Failed,        false, true,  true,  false},
    {Action::PrintView,      Closed,        false, true,  true,  false},
    {Action::Exit,           Written,       true,  false, false, true},
    {Action::Exit,           Declined,      true,  false, false, false},
    {Action::Exit,           Failed,        false, true,  true,  false},
    {Action::Exit,           Closed,        false, true,  true,  false},
    {Action::CloseBox,       Declined,      true,  false, false, false},
    {Action::CloseBox,       Failed,        false, true,  true,  false},
    {Action::CloseBox,       Closed,        false, true,  true,  false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(EachActionAndAnswer, SaveQuestionsTest, ::testing::ValuesIn(Cases), [](const auto& info) {
    return std::string(NameOf(info.param.action)) + info.param.answer.name;
});

}  // namespace
}  // namespace menu_planner
