// Every question before an action in the recipe window, with every answer:
// an edit is dropped only after a No before an action that replaces it. A
// Yes that wrote nothing, a question closed unanswered, and an action that
// replaced nothing leave the edit on screen, still to be saved.
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "platform/basic/text.h"
#include "platform/testing/file_size_limit.h"
#include "platform/ui/keys.h"
#include "recipe_search/transfer/importfrm.h"
#include "recipes/store/recipe_store.h"
#include "recipes/store/tests/cookbook_bytes.h"
#include "recipes/tests/recipe_window_fixture.h"

namespace recipes {
namespace {

using platform::answer::Cancel;
using platform::answer::No;
using platform::answer::Yes;
using testing::EntryText;
using testing::IndexFileBytes;
using testing::RecordBytes;

// How "Save Current Recipe before next action or exiting?" is answered.
enum class Answer {
    Closed,  // Esc or the box's close box, which count as Cancel
    No,
    YesWritten,
    YesFailed,  // the disk takes nothing: "could not be written"
    YesNoName,  // a new recipe without a name: "Please enter Recipe Name in order to save!"
};

const char* NameOf(Answer a) {
    switch (a) {
        case Answer::Closed: return "closed unanswered";
        case Answer::No: return "No";
        case Answer::YesWritten: return "Yes, written";
        case Answer::YesFailed: return "Yes, write failed";
        case Answer::YesNoName: return "Yes, no name";
    }
    return "";
}

// A Yes that did not end in a written record, or no answer: the action stops.
bool Stops(Answer a) { return a == Answer::Closed || a == Answer::YesFailed || a == Answer::YesNoName; }

// A user action, given whether it goes on past the question, so that it can
// script what it asks after it.
struct Action {
    const char* name;
    std::function<void(Form5&, bool goesOn)> run;
    bool leaves = false;                       // the window closes when the action goes on
    bool replaces = true;                      // going on, it replaces what the editor shows
    int asksWhenKept = 1;                      // the list asks once on entering it and again on the choice
    std::function<void(Form5&)> prepare = {};  // what leads up to it
};

class UnsavedEditsTest : public testing::RecipeWindowFixture {
protected:
    // Breads: Rolls (record 1, a yield of 12) and Rye (record 2).
    void writeCookbook() {
        writeFile("Recipe2.db1", std::string(RecordBytes().line(1, "2", "cups", "flour").put(2004, 5, "12")) +
                                     std::string(RecordBytes().line(1, "3", "cups", "rye meal")));
        writeFile("Breanfil.db1", IndexFileBytes({EntryText("Rolls", 1), EntryText("Rye", 2)}));
    }
    // A new program on the cookbook as written above.
    void fresh() {
        restart();
        RegisterRecipeFile(app());
        writeCookbook();
    }
    void type(ui::TextBox& box, const std::string& text) {
        runtime().userFocused(box);
        box.userEdited(text);
    }
    // Rolls in modify mode, its flour turned into rye flour.
    Form5& modifyRolls() {
        Form5& w = open();
        view(w);
        chooseType(w, "Breads");
        w.Combo2->userChose(0);
        runtime().userClick(*w.Command5);
        type(*w.Text5[0], "rye flour");
        return w;
    }
    // A new recipe typed in create mode: Scones, with cream.
    Form5& createScones() {
        Form5& w = open();
        desktop.dialogs.expectMessage("Recipe Files");  // the first type has no recipes
        runtime().userClick(*w.Command1);
        chooseType(w, "Breads");
        type(*w.Text8, "Scones");
        type(*w.Text5[0], "cream");
        return w;
    }
    std::string stored(int k) { return basic::RTrim(RecipeStore(app().folder(), 1).ReadRecord(k).ingredients[0]); }

    // Scripts the answer; the list asks again when its first answer kept the edit.
    void script(Answer a, int asksWhenKept) {
        const int asks = Stops(a) ? asksWhenKept : 1;
        for (int i = 0; i < asks; ++i) {
            desktop.dialogs.expectMessage("Recipe File", a == Answer::Closed ? Cancel : a == Answer::No ? No : Yes);
            if (a == Answer::YesFailed || a == Answer::YesNoName) desktop.dialogs.expectMessage("Save");
        }
    }
    // The action, answered; a failing write as on a full disk.
    void act(Form5& w, const Action& action, Answer a) {
        if (action.prepare) action.prepare(w);
        script(a, action.asksWhenKept);
        std::optional<basic::testing::FileSizeLimit> diskFull;
        if (a == Answer::YesFailed) diskFull.emplace(0);
        action.run(w, !Stops(a));
    }
};

// Rolls being modified: each action that may drop the edit, with each answer.
TEST_F(UnsavedEditsTest, AModifiedRecipeIsDroppedOnlyAfterANo) {
    const std::vector<Action> actions = {
        {"another recipe chosen from the list", [](Form5& w, bool) { w.Combo2->userChose(1); }, false, true, 2},
        {"a type chosen", [this](Form5& w, bool) { chooseType(w, "Breads"); }},
        {"Create", [this](Form5& w, bool) { runtime().userClick(*w.Command1); }},
        {"View Selected Recipe of a name search", [this](Form5& w, bool) { runtime().userClick(*w.Command15); }, false,
         true, 1,
         [this](Form5& w) {
             // The search asked first, and No let it open over the edit.
             desktop.dialogs.expectMessage("Recipe File", No);
             runtime().userClick(*w.Command16);
             runtime().userClick(*w.Command11);
             w.Text10->userEdited("rye");
             runtime().userClick(*w.Command14);
             w.Grid1->userChoseCell(1, 1);
         }},
        {"Exit", [this](Form5& w, bool) { runtime().userClick(*w.Command3); }, true},
        {"the close box", [this](Form5& w, bool) { runtime().userClose(w); }, true},
        {"Esc", [this](Form5& w, bool) { runtime().userKeyPress(w, ui::keys::Escape); }, true},
    };
    for (const Action& action : actions) {
        for (const Answer answer : {Answer::Closed, Answer::No, Answer::YesWritten, Answer::YesFailed}) {
            SCOPED_TRACE(std::string(action.name) + ", " + NameOf(answer));
            fresh();
            Form5& w = modifyRolls();
            act(w, action, answer);
            const bool open = app().loadedWindow<Form5>() != nullptr;
            EXPECT_EQ(open, Stops(answer) || !action.leaves);
            if (open && w.SSPanel2->Visible()) {
                // The search, still up, covers the edited recipe: the side
                // toolbar deletes, copies and prints none of it.
                for (int button : {3, 4, 5}) EXPECT_FALSE(w.Toolbar2->Button(button).enabled) << button;
                runtime().userClick(*w.Command13);
            }
            if (open) {
                EXPECT_EQ(w.Text5[0]->Text() == "rye flour", Stops(answer)) << "the edit on screen";
                EXPECT_EQ(w.state().unsavedEdits(), Stops(answer)) << "marked as changed";
                if (Stops(answer)) {
                    EXPECT_TRUE(w.Command6->Enabled()) << "Save offered";
                }
            }
            EXPECT_EQ(stored(1), answer == Answer::YesWritten ? "rye flour" : "flour");
            EXPECT_EQ(stored(2), "rye meal");
            EXPECT_TRUE(desktop.dialogs.scriptDone());
        }
    }
}

// A recipe being created: Import replaces nothing when its dialog is
// cancelled or its file cannot be read, so the typed recipe stays marked.
TEST_F(UnsavedEditsTest, ARecipeBeingCreatedOutlivesAnImportThatBringsNothing) {
    writeFile("half.rc1", "\"Breads\"\r\n\"Half a recipe\"\r\n");
    int dialogs = 0;
    const auto import = [&](std::function<void(recipe_search::Importfrm&)> inDialog, bool cannotBeRead) {
        return [this, &dialogs, inDialog, cannotBeRead](Form5& w, bool goesOn) {
            desktop.windows.onModal("Importfrm", [&dialogs, inDialog](ui::Form& form) {
                ++dialogs;
                inDialog(static_cast<recipe_search::Importfrm&>(form));
            });
            if (goesOn && cannotBeRead) desktop.dialogs.expectMessage("Import Recipe", Cancel);  // "Cannot read disk."
            chooseMenu(w, "mOIm");
        };
    };
    const std::vector<Action> actions = {
        {"Import, its dialog cancelled",
         import([this](recipe_search::Importfrm& d) { runtime().userClick(*d.Command2); }, false), false, false},
        {"Import, its dialog closed by its close box",
         import([this](recipe_search::Importfrm& d) { runtime().userClose(d); }, false), false, false},
        {"Import of a file that cannot be read",
         import(
             [this](recipe_search::Importfrm& d) {
                 choose(*d.File1, "half.rc1");
                 runtime().userClick(*d.Command1);
             },
             true),
         false, false},
        {"View Recipe", [this](Form5& w, bool) { chooseMenu(w, "mOV"); }},
        {"Exit", [this](Form5& w, bool) { runtime().userClick(*w.Command3); }, true},
    };
    for (const Action& action : actions) {
        for (const Answer answer :
             {Answer::Closed, Answer::No, Answer::YesWritten, Answer::YesFailed, Answer::YesNoName}) {
            SCOPED_TRACE(std::string(action.name) + ", " + NameOf(answer));
            fresh();
            dialogs = 0;
            Form5& w = createScones();
            if (answer == Answer::YesNoName) w.Text8->userEdited("");
            act(w, action, answer);
            const bool open = app().loadedWindow<Form5>() != nullptr;
            EXPECT_EQ(open, Stops(answer) || !action.leaves);
            // Kept: stopped, or declined for an action that replaced nothing.
            const bool kept = Stops(answer) || (answer == Answer::No && !action.replaces);
            if (open) {
                EXPECT_EQ(w.Text5[0]->Text() == "cream", kept) << "the typed recipe on screen";
                EXPECT_EQ(w.state().unsavedEdits(), kept) << "marked as changed";
                EXPECT_EQ(w.Command6->Enabled(), kept) << "Save offered";
                if (kept) {
                    EXPECT_TRUE(w.state().creating());
                }
            }
            if (!action.replaces) {
                EXPECT_EQ(dialogs, Stops(answer) ? 0 : 1) << "the import dialog";
            }
            EXPECT_EQ(bytesOf("Breanfil.db1").find("Scones") != std::string::npos, answer == Answer::YesWritten);
            EXPECT_TRUE(desktop.dialogs.scriptDone());
        }
    }
}

// Calculate, then Change Recipe Name answered No: the new amounts are gone
// and the boxes show the stored recipe. While the panel is up it owns the
// window: the side toolbar waits, and every way out asks about a new name
// typed (and about nothing else).
TEST_F(UnsavedEditsTest, ANewNameInTheRenamePanelIsAskedAboutOnEveryWayOut) {
    const std::vector<Action> ways = {
        {"the close box", [this](Form5& w, bool) { runtime().userClose(w); }, true},
        {"the top toolbar", [](Form5& w, bool) { w.Toolbar1->userPressed(28); }, true},
        {"the start window's Exit", [this](Form5&, bool) { chooseMenu(start(), "mOe"); }, true},
    };
    const std::string rolls = EntryText("Rolls", 1);
    for (const Action& way : ways) {
        for (const Answer answer : {Answer::Closed, Answer::No, Answer::YesWritten, Answer::YesFailed}) {
            SCOPED_TRACE(std::string(way.name) + ", " + NameOf(answer));
            fresh();
            const std::string index = bytesOf("Breanfil.db1");
            Form5& w = open();
            view(w);
            chooseType(w, "Breads");
            w.Combo2->userChose(0);
            runtime().userClick(*w.Command8);
            w.Text9->userEdited("24");
            runtime().userClick(*w.Command9);
            runtime().userClick(*w.Command10);
            ASSERT_EQ(w.Text1[0]->Text(), "4");
            desktop.dialogs.expectMessage("Recipe File", No);
            chooseMenu(w, "mOChange");
            ASSERT_TRUE(w.SSPanel10->Visible());
            EXPECT_EQ(w.Text1[0]->Text(), "2") << "the new amounts were declined";
            EXPECT_EQ(w.Text6->Text(), "12");
            w.Toolbar2->userPressed(8);
            EXPECT_NE(app().loadedWindow<Form5>(), nullptr) << "the side toolbar waits for the panel";
            w.Text16->userEdited("Buns");

            const bool stays = answer == Answer::Closed || answer == Answer::YesFailed;
            desktop.dialogs.expectMessage("Recipe Name Change", answer == Answer::Closed ? Cancel
                                                                : answer == Answer::No   ? No
                                                                                         : Yes);
            if (answer == Answer::YesFailed) desktop.dialogs.expectMessage("Recipe Name Change");
            {
                std::optional<basic::testing::FileSizeLimit> diskFull;
                if (answer == Answer::YesFailed) diskFull.emplace(0);
                way.run(w, !stays);
            }
            const auto& said = desktop.dialogs.messages();
            EXPECT_TRUE(std::any_of(said.begin(), said.end(), [](const platform::MessageBoxRequest& m) {
                return m.text == "Save Changed Recipe Name before exiting?";
            }));
            EXPECT_EQ(app().loadedWindow<Form5>() != nullptr, stays);
            EXPECT_EQ(bytesOf("Breanfil.db1").find("Buns") != std::string::npos, answer == Answer::YesWritten);
            if (answer != Answer::YesWritten) {
                EXPECT_EQ(bytesOf("Breanfil.db1"), index);
            }
            EXPECT_EQ(basic::RTrim(RecipeStore(app().folder(), 1).ReadRecord(1).amounts[0]), "2")
                << "the record keeps its amounts";
            if (stays) {
                EXPECT_TRUE(w.SSPanel10->Visible()) << "the panel stays as it was";
                EXPECT_EQ(w.Text16->Text(), "Buns");
            }
            EXPECT_TRUE(desktop.dialogs.scriptDone());
        }
    }
    // With no new name typed, nothing is asked.
    fresh();
    Form5& w = open();
    view(w);
    chooseType(w, "Breads");
    w.Combo2->userChose(0);
    chooseMenu(w, "mOChange");
    runtime().userClose(w);
    EXPECT_EQ(app().loadedWindow<Form5>(), nullptr);
}

}  // namespace
}  // namespace recipes
