/*
 * These tests cover the family-name prompt reached through the start window's menu, the pause
 * helpers against a scripted clock, the busy pointer, and the colour conflict message.
 * FamilyNameTest runs one table case per answer, each made of a stored record, what is typed (or
 * Cancel), and the reply to any delete question. Each case checks the 40-character record, the
 * module's FamilyName and the start window's caption. PauseTest sets a fake clock's time and sleep
 * step to see where the pauses return.
 */
#include "shell/hinfo1.h"

#include "shell/settings_files.h"
#include "shell/tests/program_fixture.h"

namespace shell::testing {
namespace {

using namespace std::chrono_literals;
using platform::answer::No;
using platform::answer::Yes;

struct FamilyNameCase {
    const char* description;
    std::optional<std::string> stored;
    std::optional<std::string> typed;  // nullopt: Cancel
    std::optional<int> deleteReply;    // the delete question, when it is asked
    // This is what the record, FamilyName and caption should all hold afterwards.
    std::string expected;
};

// PrintTo lets gtest name a failing case by its description instead of dumping its bytes.
void PrintTo(const FamilyNameCase& c, std::ostream* os) { *os << c.description; }

class FamilyNameTest : public ProgramTest, public ::testing::WithParamInterface<FamilyNameCase> {};

TEST_P(FamilyNameTest, StoresAndShowsTheAnswer) {
    const auto& c = GetParam();
    if (c.stored) writeFile("HINVNAME.FIL", textRecord(*c.stored, 40));
    Startfrm& w = startProgram();
    desktop.dialogs.expectInput("Family Name", c.typed);
    if (c.deleteReply) desktop.dialogs.expectMessage("Family Name", *c.deleteReply);
    // MessageAnswer is set to 2 first so that, when the delete question is asked, its reset to 0
    // can be seen.
    app().vars.MessageAnswer = 2;
    chooseMenu(w, "mON");

    EXPECT_EQ(desktop.dialogs.lastInput().defaultText, c.stored.value_or(""));
    EXPECT_EQ(record("HINVNAME.FIL", 40, 1), textRecord(c.expected, 40));
    EXPECT_EQ(app().vars.FamilyName, c.expected);
    // An empty name leaves the title bare; otherwise the name and a space go in front of it.
    EXPECT_EQ(w.Caption(), c.expected.empty() ? "Pantrivo" : c.expected + " Pantrivo");
    if (c.deleteReply) {
        EXPECT_EQ(desktop.dialogs.lastMessage().text, "Delete Family Name - " + *c.stored + "?");
        EXPECT_EQ(desktop.dialogs.lastMessage().buttons, platform::MsgButtons::YesNo);
        EXPECT_EQ(desktop.dialogs.lastMessage().defaultButton, 2);
        EXPECT_EQ(app().vars.MessageAnswer, 0);
    }
}

// Cancel or a cleared box asks whether to delete a stored name, and with no stored name nothing is
// asked. Typed names are cut to fifteen characters, blanks count as a name, and a byte above 127
// passes through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Answers, FamilyNameTest,
    ::testing::Values(FamilyNameCase{"KeepOnCancelThenNo", "Smith", std::nullopt, No, "Smith"},
                      FamilyNameCase{"DeleteOnCancelThenYes", "Smith", std::nullopt, Yes, ""},
                      FamilyNameCase{"NoQuestionWithoutAName", std::nullopt, std::nullopt, std::nullopt, ""},
                      FamilyNameCase{"ClearedBoxAsksLikeCancel", "Smith", "", No, "Smith"},
                      FamilyNameCase{"NewName", "Smith", "Jones", std::nullopt, "Jones"},
                      FamilyNameCase{"CutToFifteen", std::nullopt, "Abcdefghijklmnopqrst", std::nullopt,
                                     "Abcdefghijklmno"},
                      FamilyNameCase{"BlanksCount", std::nullopt, "   ", std::nullopt, "   "},
                      FamilyNameCase{"WindowsLatinLetters", std::nullopt, "M\xFCller", std::nullopt, "M\xFCller"}),
    [](const auto& info) { return std::string(info.param.description); });

// The box takes no more than the fifteen characters kept.
TEST_F(FamilyNameTest, ThePromptHasItsFiveLinesAndTheBoxTakesWhatIsKept) {
    startProgram();
    desktop.dialogs.expectInput("Family Name", "Smith");
    AskFamilyName(app());
    EXPECT_EQ(desktop.dialogs.lastInput().prompt,
              "Please Enter Family Name for use in the Various Program areas.\rTo Accept name,\rclick OK.\r"
              "To Delete name,\rclick Cancel or press <Esc> key.");
    EXPECT_EQ(desktop.dialogs.lastInput().maxLength, 15);
}

TEST_F(FamilyNameTest, AnUnreadableRecordProposesNoName) {
    writeFile("HINVNAME.FIL", std::string("\x27\x00", 2) + std::string(38, 'x'));  // 39 characters cannot fit
    Startfrm& w = startProgram();
    // The unreadable record gives the bare caption at start, and answering Smith replaces it with
    // a proper record.
    EXPECT_EQ(w.Caption(), "Pantrivo");
    desktop.dialogs.expectInput("Family Name", "Smith");
    chooseMenu(w, "mON");
    EXPECT_EQ(desktop.dialogs.lastInput().defaultText, "");
    EXPECT_EQ(record("HINVNAME.FIL", 40, 1), textRecord("Smith", 40));
}

class PauseTest : public ProgramTest {
protected:
    // A time of day at the given second (and milliseconds) of some minute.
    static platform::LocalTime At(int second, int millis = 0) {
        // The base is whole days plus 7 minutes, so At(60) is the start of the next minute, whose
        // seconds field is 0.
        return platform::LocalTime(std::chrono::hours(24 * 20000) + std::chrono::minutes(7) +
                                   std::chrono::seconds(second) + std::chrono::milliseconds(millis));
    }
};

// From 59.3 s, PauseOneSecond returns at 60.0, and from 58.9 s PauseTwoSeconds also returns at
// 60.0. Each waits for the seconds boundary one or two seconds past the current second, not for a
// full interval.
TEST_F(PauseTest, WaitsForTheNextSecondOrTwo) {
    desktop.clock.setNow(At(59, 300));
    PauseOneSecond(app());
    EXPECT_EQ(desktop.clock.Now(), At(60));
    EXPECT_EQ(platform::SecondsFieldOf(desktop.clock.Now()), 0);

    desktop.clock.setNow(At(58, 900));
    PauseTwoSeconds(app());
    EXPECT_EQ(platform::SecondsFieldOf(desktop.clock.Now()), 0);
    EXPECT_EQ(desktop.clock.Now(), At(60));
}

TEST_F(PauseTest, ASkippedSecondDoesNotProlongTheWait) {
    desktop.clock.setSleepStep(std::chrono::milliseconds(2500));  // the clock jumps past the target second
    desktop.clock.setNow(At(10, 100));
    PauseOneSecond(app());
    // From 10.1 s with a 2.5 s sleep step, one sleep lands at 12.6 s, past second 11, and the
    // pause returns there.
    EXPECT_EQ(desktop.clock.Now(), At(12, 600));
}

TEST_F(PauseTest, AClockSetBackDoesNotHoldTheProgram) {
    // Each sleep takes the clock back 30 minutes, so the target second is never reached by the
    // clock.
    desktop.clock.setSleepStep(-std::chrono::minutes(30));
    desktop.clock.setNow(At(20, 500));
    PauseTwoSeconds(app());
    EXPECT_LT(desktop.clock.Now(), At(20, 500)) << "returned after its two seconds of sleep";
}

// Two BeginWait calls are undone by a single EndWait, so calls are not counted; an extra EndWait
// leaves the pointer off.
TEST_F(ProgramTest, TheBusyPointerDoesNotCount) {
    BeginWait(app());
    BeginWait(app());
    EXPECT_TRUE(desktop.display.busy());
    EndWait(app());
    EXPECT_FALSE(desktop.display.busy());
    EndWait(app());
    EXPECT_FALSE(desktop.display.busy());
}

TEST_F(ProgramTest, ColorConflictMessage) {
    desktop.dialogs.expectMessage("Color Conflict");
    // MessageAnswer is preset to 7 to show that ShowColorConflict leaves it unchanged.
    app().vars.MessageAnswer = 7;
    ShowColorConflict(app());
    const auto& shown = desktop.dialogs.lastMessage();
    EXPECT_EQ(shown.text, "Selected Color would cause a conflict with Text and Background Colors!");
    EXPECT_EQ(shown.icon, platform::MsgIcon::Critical);
    EXPECT_EQ(app().vars.MessageAnswer, 7);
}

}  // namespace
}  // namespace shell::testing
