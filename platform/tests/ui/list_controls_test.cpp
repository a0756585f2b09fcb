// List and combo boxes: where entries go, which one is chosen, and the
// events the program's code and the user's choices raise.
#include <gtest/gtest.h>

#include "platform/tests/ui/sample_form.h"

namespace ui::testing {
namespace {

using Log = std::vector<std::string>;

// Each handler logs its event with the box's ListIndex or Text as read while it runs, so a test
// sees both the order of events and the state each one saw.
class ListControlsTest : public ::testing::Test {
protected:
    Desk desk;
    platform::Runtime& rt = desk.runtime;
    SampleForm form{rt};
    // Declared after form, so the form exists when these add their boxes; members are built in
    // declaration order.
    ListBox& list = form.add<ListBox>("lstFoods");
    ComboBox& combo = form.add<ComboBox>("cboFoods");

    ListControlsTest() {
        list.onClick = [this] { form.log.push_back("lst.Click " + std::to_string(list.ListIndex())); };
        list.onGotFocus = [this] { form.log.push_back("lst.GotFocus"); };
        combo.onClick = [this] { form.log.push_back("cbo.Click " + std::to_string(combo.ListIndex())); };
        combo.onChange = [this] { form.log.push_back("cbo.Change " + combo.Text()); };
        combo.onGotFocus = [this] { form.log.push_back("cbo.GotFocus"); };
        combo.onDropDown = [this] { form.log.push_back("cbo.DropDown"); };
        form.Show();
    }

    // Adds the same entries to both boxes, then clears the log so a test checks only the events
    // its own steps raise.
    void fill(std::initializer_list<const char*> items) {
        for (const char* item : items) {
            list.AddItem(item);
            combo.AddItem(item);
        }
        form.log.clear();
    }
};

TEST_F(ListControlsTest, SortedBoxesPlaceEntriesAlphabeticallyWithoutRegardToCase) {
    struct Case {
        std::vector<std::string> added;
        std::vector<std::string> shown;
    };
    // Case-insensitive order gives apple, Barley, oats, rice. In the last case the underscore
    // sorts after the letters.
    const Case cases[] = {
        {{"rice", "Barley", "oats", "apple"}, {"apple", "Barley", "oats", "rice"}},
        // Entries equal but for case keep the order they came in.
        {{"Salt", "salt", "SALT", "pepper"}, {"pepper", "Salt", "salt", "SALT"}},
        // A shorter text comes before the longer one it begins.
        {{"Tea bags", "tea", "Te"}, {"Te", "tea", "Tea bags"}},
        {{"b", "1 cup", "A", "_"}, {"1 cup", "A", "b", "_"}},
    };
    for (const Case& c : cases) {
        // New boxes are made each pass, so one case's entries never reach the next.
        ListBox& sortedList = form.add<ListBox>("lstSorted");
        ComboBox& sortedCombo = form.add<ComboBox>("cboSorted");
        sortedList.setSorted(true);
        sortedCombo.setSorted(true);
        for (const std::string& item : c.added) {
            sortedList.AddItem(item, 0);  // the place asked for is ignored
            sortedCombo.AddItem(item, 0);
        }
        EXPECT_EQ(sortedList.items(), c.shown) << c.added.front();
        EXPECT_EQ(sortedCombo.items(), c.shown) << c.added.front();
    }
}

// After fill, entry 1 is sugar. Yeast inserted at 0 pushes it to 2, and salt added at the end
// leaves it there. combo.AddItem with no place also adds at the end.
TEST_F(ListControlsTest, UnsortedBoxesPutEntriesWhereAskedAndTheChosenOneMovesAlong) {
    fill({"flour", "sugar"});
    list.setListIndex(1);
    combo.setListIndex(1);
    list.AddItem("yeast", 0);
    combo.AddItem("yeast", 0);
    list.AddItem("salt", 99);  // past the end: at the end
    combo.AddItem("salt");
    const Log expected{"yeast", "flour", "sugar", "salt"};
    EXPECT_EQ(list.items(), expected);
    EXPECT_EQ(combo.items(), expected);
    EXPECT_EQ(list.ListIndex(), 2);
    EXPECT_EQ(list.Text(), "sugar");
    EXPECT_EQ(combo.ListIndex(), 2);
    EXPECT_EQ(combo.Text(), "sugar");
}

TEST_F(ListControlsTest, RemovingAnEntryKeepsTheChosenOneOrChoosesNone) {
    struct Case {
        int removed;
        int chosenAfter;
    };
    // With c chosen at 2 of a, b, c, d: removing a or b shifts c to 1, and removing c chooses
    // none. Removing d, or the places -1 and 4 outside the list, leaves the choice at 2.
    const Case cases[] = {{0, 1}, {1, 1}, {2, -1}, {3, 2}, {-1, 2}, {4, 2}};
    for (const Case& c : cases) {
        ListBox& box = form.add<ListBox>("lstRemove");
        for (const char* item : {"a", "b", "c", "d"}) box.AddItem(item);
        box.setListIndex(2);
        box.RemoveItem(c.removed);
        EXPECT_EQ(box.ListIndex(), c.chosenAfter) << "removing " << c.removed;
        EXPECT_EQ(box.Text(), c.chosenAfter < 0 ? "" : "c") << "removing " << c.removed;
    }
}

TEST_F(ListControlsTest, RemovingTheChosenEntryEmptiesOnlyADropDownListsTextButClearEmptiesEvery) {
    for (const ComboStyle style : {ComboStyle::DropDownCombo, ComboStyle::SimpleCombo, ComboStyle::DropDownList}) {
        ComboBox& box = form.add<ComboBox>("cboRemove");
        box.setStyle(style);
        for (const char* item : {"dill", "sage"}) box.AddItem(item);
        box.setListIndex(1);
        box.RemoveItem(1);
        EXPECT_EQ(box.ListIndex(), -1);
        // Only the drop-down list loses "sage" from its text when its chosen entry goes; the other
        // styles keep the words in their text line.
        EXPECT_EQ(box.Text(), style == ComboStyle::DropDownList ? "" : "sage") << static_cast<int>(style);
        box.setListIndex(0);
        // The Change handler is set only now, so the log shows what Clear raises: nothing.
        box.onChange = [&form = form] { form.log.push_back("cboRemove.Change"); };
        form.log.clear();
        box.Clear();
        EXPECT_EQ(box.ListCount(), 0);
        EXPECT_EQ(box.ListIndex(), -1);
        // What the text line named is gone with the list; the program's own clear is no typing.
        EXPECT_EQ(box.Text(), "") << static_cast<int>(style);
        EXPECT_TRUE(form.log.empty()) << static_cast<int>(style);
        // Typed text that names no entry goes as well.
        if (style != ComboStyle::DropDownList) {
            box.setText("basil");
            box.Clear();
            EXPECT_EQ(box.Text(), "") << static_cast<int>(style);
        }
    }
}

TEST_F(ListControlsTest, ChoosingAComboEntryShowsItsTextWithChangeOnlyWhereTheTextCanBeTyped) {
    struct Case {
        ComboStyle style;
        Log events;
    };
    // OK has the focus first, so choosing moves it to the combo, and Change comes before Click.
    // The second, identical choice raises Click alone.
    const Case cases[] = {
        {ComboStyle::DropDownCombo, {"OK.LostFocus", "cbo.GotFocus", "cbo.Change oats", "cbo.Click 1", "cbo.Click 1"}},
        {ComboStyle::SimpleCombo, {"OK.LostFocus", "cbo.GotFocus", "cbo.Change oats", "cbo.Click 1", "cbo.Click 1"}},
        // A drop-down list's text is no text line of its own: no Change.
        {ComboStyle::DropDownList, {"OK.LostFocus", "cbo.GotFocus", "cbo.Click 1", "cbo.Click 1"}},
    };
    fill({"rye", "oats"});
    for (const Case& c : cases) {
        combo.setStyle(c.style);
        // Each style starts with nothing chosen, OK focused and an empty log, so all three are
        // counted from the same point.
        combo.setListIndex(-1);
        form.ok->SetFocus();
        form.log.clear();
        combo.userChose(1);
        combo.userChose(1);  // the same entry again is still a choice
        EXPECT_EQ(combo.Text(), "oats");
        EXPECT_EQ(form.log, c.events) << static_cast<int>(c.style);
    }
}

// Change follows each edit that alters the text. Typing "rye", which equals the chosen entry's
// text, alters nothing and raises nothing.
TEST_F(ListControlsTest, TypingInAComboLeavesTheChosenEntryUnlessItReadsTheSame) {
    fill({"rye", "oats"});
    combo.userChose(0);
    form.log.clear();
    combo.userEdited("rye");  // no change at all
    EXPECT_EQ(combo.ListIndex(), 0);
    combo.userEdited("ryes");
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(combo.Text(), "ryes");
    combo.userEdited("oats");
    EXPECT_EQ(combo.ListIndex(), -1) << "typing an entry's text does not choose it";
    EXPECT_EQ(form.log, (Log{"cbo.Change ryes", "cbo.Change oats"}));
}

// Only the two setText calls that change the choice raise events, each a Click. The rejected
// typing and the unknown text raise none.
TEST_F(ListControlsTest, ADropDownListTakesOnlyItsOwnEntriesAsText) {
    combo.setStyle(ComboStyle::DropDownList);
    fill({"rye", "oats"});
    combo.userEdited("wheat");
    EXPECT_EQ(combo.Text(), "");
    combo.setText("OATS");  // an entry's text in any case chooses it
    EXPECT_EQ(combo.ListIndex(), 1);
    EXPECT_EQ(combo.Text(), "oats");
    combo.setText("wheat");
    EXPECT_EQ(combo.Text(), "oats") << "not an entry: ignored";
    combo.setText("");
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(form.log, (Log{"cbo.Click 1", "cbo.Click -1"}));
}

TEST(EntryAsShownTest, AShownLengthShowsTheLeadingPartRightTrimmed) {
    // 53 characters: 11 of words, 41 blanks and a 7.
    const std::string entry = "Apple Crisp" + std::string(41, ' ') + "7";
    struct Case {
        std::string entry;
        int shownLength;
        std::string shown;
    };
    // EntryAsShown keeps the first shownLength characters and drops trailing blanks. The first 52
    // of entry are Apple Crisp plus 41 blanks, trimmed to Apple Crisp. A length of 0, or one past
    // the end, keeps all 53.
    const Case cases[] = {
        {entry, 52, "Apple Crisp"},
        {entry, 0, entry},  // no shown length: whole
        {entry, 200, entry},
        {"  Stew   ", 5, "  Ste"},  // leading blanks are the entry's own
        {"", 52, ""},
        {"Pie" + std::string(49, ' ') + "12345", 52, "Pie"},
    };
    for (const Case& c : cases) EXPECT_EQ(EntryAsShown(c.entry, c.shownLength), c.shown) << c.entry;
    // "Bread  " is shorter than 52 and still loses its trailing blanks.
    EXPECT_EQ(EntriesAsShown({entry, "Bread  "}, 52), (Log{"Apple Crisp", "Bread"}));
}

// The shown length changes only how entries look: Text and List still return all 53 characters,
// and a negative length is stored as 0.
TEST_F(ListControlsTest, AShownLengthLeavesTheEntriesAndTheTextWhole) {
    const std::string entry = "Apple Crisp" + std::string(41, ' ') + "7";
    list.setShownLength(52);
    combo.setShownLength(52);
    list.AddItem(entry);
    combo.AddItem(entry);
    list.userChose(0);
    combo.userChose(0);
    EXPECT_EQ(list.Text(), entry);
    EXPECT_EQ(list.List(0), entry);
    EXPECT_EQ(combo.Text(), entry);
    list.setShownLength(-3);
    EXPECT_EQ(list.ShownLength(), 0);
}

// The list had no focus, so the first choice logs GotFocus. A repeated choice still clicks, and
// the program's out-of-range setListIndex(5) logs nothing.
TEST_F(ListControlsTest, AListBoxChoiceRaisesClickAndItsTextIsTheEntrys) {
    fill({"rye", "oats"});
    list.userChose(1);
    list.userChose(1);
    EXPECT_EQ(list.Text(), "oats");
    list.setListIndex(5);
    EXPECT_EQ(list.ListIndex(), -1) << "outside the list: none chosen";
    EXPECT_EQ(list.Text(), "");
    EXPECT_EQ(form.log, (Log{"lst.GotFocus", "lst.Click 1", "lst.Click 1"}));
}

TEST_F(ListControlsTest, ChoicesAndDropDownsNeedAnEnabledVisibleBoxThatKeepsTheFocus) {
    fill({"rye", "oats"});
    list.setEnabled(false);
    list.userChose(1);
    // A focus handler that disables the box cancels the choice, as it does a click.
    combo.onGotFocus = [&] { combo.setEnabled(false); };
    combo.userChose(1);
    combo.userDroppedDown();
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(form.log, Log{});

    combo.setEnabled(true);
    // Enabled again, the combo drops down and takes typing, each raising its own event.
    combo.userDroppedDown();
    combo.userEdited("bran");
    EXPECT_EQ(form.log, (Log{"cbo.DropDown", "cbo.Change bran"}));
}

// A locked box keeps what the program put there: the user's choice only
// takes the focus, typing and the drop-down change nothing.
TEST_F(ListControlsTest, ALockedComboTakesTheFocusButNoChoiceTypingOrDropDown) {
    // Once locked, the choice logs only the focus, and userDroppedDown reports false.
    fill({"rye", "oats"});
    combo.setLocked(true);
    combo.userChose(1);
    combo.userEdited("bran");
    EXPECT_FALSE(combo.userDroppedDown());
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(combo.Text(), "");
    EXPECT_EQ(form.log, Log{"cbo.GotFocus"});

    combo.setListIndex(0);  // the program's own choice
    EXPECT_EQ(combo.Text(), "rye");
    combo.setLocked(false);
    // Unlocked, userDroppedDown returns true and typing goes into the text.
    EXPECT_TRUE(combo.userDroppedDown());
    combo.userEdited("bran");
    EXPECT_EQ(combo.Text(), "bran");
}

TEST_F(ListControlsTest, AFailingChoiceHandlerIsReportedAndTheBoxStillWorks) {
    fill({"rye", "oats"});
    combo.onClick = [] { throw std::runtime_error("no such food"); };
    // Registers the expected failure report, named for the form and the handler, before the choice
    // that throws.
    desk.desktop.dialogs.expectFailure("Sample.cboFoods_Click");
    combo.userChose(0);
    EXPECT_EQ(combo.ListIndex(), 0) << "the choice stands";
    ASSERT_EQ(desk.desktop.dialogs.failures().size(), 1u);
    EXPECT_EQ(desk.desktop.dialogs.failure(0).reason, "no such food");
    // The list, another control on the same form, still runs its handler after the failure.
    list.userChose(1);
    EXPECT_EQ(form.log.back(), "lst.Click 1");
}

}  // namespace
}  // namespace ui::testing
