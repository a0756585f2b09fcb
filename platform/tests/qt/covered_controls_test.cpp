// A panel shown over part of a window: what it covers wholly leaves the
// screen, the Tab order, the access keys and a screen reader's view; what it
// covers in part still shows and takes the keyboard, by a click on what
// shows or by Tab; the model keeps every control visible, and all comes back
// when the panel goes. A drop-down whose text part alone lies under a box
// (only its button showing) takes clicks on its button, but Tab passes it by.
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <functional>

#include "sample_window.h"

namespace platform::qt::testing {
namespace {

using Log = std::vector<std::string>;

class CoveredControlsTest : public QtFormTest {
protected:
    CoveredControlsTest() {
        // Over the shelves panel whole and the top of the shelf box.
        cover = &form->add<ui::Panel>("pnlCover");
        cover->Move(120, 500, 3300, 1950);
        cover->setVisible(false);
        close = &form->add<ui::CommandButton>("cmdClose", -1, cover);
        close->setCaption("Cl&ose");
        close->Move(120, 120, 1200, 375);
        close->onClick = [this] { form->log.push_back("cmdClose.Click"); };
        // Off the window's top left corner, last in the Tab order.
        aside = &form->add<ui::CommandButton>("cmdAside");
        aside->Move(-100, -104, 90, 90);
        int tab = 0;
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{form->inner, form->shelf, form->ok, form->cancel, close, aside})
            c->setTabIndex(tab++);
        for (ui::Control* c : std::initializer_list<ui::Control*>{form->shelf, close, aside})
            c->onGotFocus = [this, c] { form->log.push_back(c->name() + ".GotFocus"); };
    }

    void showCover(bool shown) {
        cover->setVisible(shown);
        QApplication::processEvents();
    }
    void pressAlt(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier); }
    // A button pressed by its access key clicks a moment later: the log is
    // waited for until it holds what it should.
    void expectLogBecomes(const Log& expected) {
        static_cast<void>(QTest::qWaitFor([&] { return form->log == expected; }, 5000));
        EXPECT_EQ(form->log, expected);
    }
    static bool ReadsAsShowing(QWidget* widget) {
        return !QAccessible::queryAccessibleInterface(widget)->state().invisible;
    }

    ui::Panel* cover;
    ui::CommandButton* close;
    ui::CommandButton* aside;
};

TEST_F(CoveredControlsTest, TheKeyboardPassesOverWhatAShownPanelCoversUntilItGoes) {
    showWithFocusIn(*form->ok);
    EXPECT_EQ(TabRound(), (std::vector<std::string>{"cmdCancel", "cmdInner", "txtShelf", "cmdOK"}));

    showCover(true);
    EXPECT_TRUE(form->panel->Visible() && form->inner->Visible()) << "the model keeps them";
    EXPECT_FALSE(widget("cmdInner")->isVisible()) << "wholly covered";
    EXPECT_FALSE(widget("lblNote")->isVisible());
    EXPECT_FALSE(ReadsAsShowing(widget("cmdInner")));
    EXPECT_TRUE(widget("txtShelf")->isVisible()) << "partly covered, it shows";
    EXPECT_EQ(TabRound(), (std::vector<std::string>{"cmdCancel", "cmdClose", "txtShelf", "cmdOK"}));
    form->log.clear();
    // The covered Inner's access key does nothing: had it pressed Inner, its
    // click would come before Close's.
    pressAlt(Qt::Key_I);
    pressAlt(Qt::Key_O);
    expectLogBecomes({"cmdClose.GotFocus", "cmdClose.Click"});

    showCover(false);
    EXPECT_TRUE(widget("cmdInner")->isVisible());
    EXPECT_TRUE(ReadsAsShowing(widget("cmdInner")));
    form->ok->SetFocus();
    EXPECT_EQ(TabRound(), (std::vector<std::string>{"cmdCancel", "cmdInner", "txtShelf", "cmdOK"}));
    form->log.clear();
    pressAlt(Qt::Key_I);
    expectLogBecomes({"cmdInner.GotFocus", "cmdInner.Click"});
}

// The focus never rests where the keyboard cannot reach: whether a panel
// comes over the control that has it, the program gives it to a covered one
// or to one put off the window, or the program disables or hides the control
// that has it and sends it nowhere, it moves on once, as Tab would, to the
// next control in sight (the shelf box, which the panel covers in part).
TEST_F(CoveredControlsTest, TheFocusMovesOnFromWhereTheKeyboardCannotReachToTheNextInSight) {
    const struct {
        const char* how;
        std::function<void()> act;
        Log events;
        ui::Control* next;
    } cases[] = {
        {"the panel comes over it",
         [this] {
             form->inner->SetFocus();
             form->log.clear();
             showCover(true);
         },
         {"txtShelf.GotFocus"},
         form->shelf},
        // The model has the program's word first.
        {"the program gives it",
         [this] {
             showCover(true);
             form->log.clear();
             form->inner->SetFocus();
             QApplication::processEvents();
         },
         {"cmdInner.GotFocus", "txtShelf.GotFocus"},
         form->shelf},
        {"the program gives it to one off the window",
         [this] {
             aside->SetFocus();
             QApplication::processEvents();
         },
         {"cmdAside.GotFocus", "cmdInner.GotFocus"},
         form->inner},
        // As a Save button does once it has saved.
        {"a click on it disables it",
         [this] {
             form->inner->onClick = [this] {
                 form->log.push_back("cmdInner.Click");
                 form->inner->setEnabled(false);
             };
             QTest::mouseClick(widget("cmdInner"), Qt::LeftButton);
             QApplication::processEvents();
         },
         {"cmdInner.GotFocus", "cmdInner.Click", "txtShelf.GotFocus"},
         form->shelf},
        {"the program hides it",
         [this] {
             form->inner->SetFocus();
             form->log.clear();
             form->inner->setVisible(false);
             QApplication::processEvents();
         },
         {"txtShelf.GotFocus"},
         form->shelf},
    };
    showWithFocusIn(*form->cancel);
    for (const auto& c : cases) {
        showCover(false);
        form->inner->setEnabled(true);
        form->inner->setVisible(true);
        form->cancel->SetFocus();
        form->log.clear();
        c.act();
        EXPECT_EQ(form->log, c.events) << c.how;
        EXPECT_EQ(runtime.focusedControl(), c.next) << c.how;
        EXPECT_EQ(QApplication::focusWidget(), widget(c.next->name().c_str())) << c.how;
    }
}

// A click on the part of the shelf box that shows below the panel gives it
// the keyboard, and what is typed lands there, even where entering the box
// changes the window (as a window shows a pick list beside the box entered).
TEST_F(CoveredControlsTest, AClickOnWhatShowsOfAPartlyCoveredBoxTakesTheTyping) {
    showWithFocusIn(*form->cancel);
    showCover(true);
    form->shelf->onGotFocus = [this] {
        form->log.push_back("txtShelf.GotFocus");
        form->ok->setTop(form->ok->Top() + 15);
    };
    QWidget* box = widget("txtShelf");
    QWidget* cover = widget("pnlCover");
    const QRect panel(box->mapFrom(window(), cover->mapTo(window(), QPoint(0, 0))), cover->size());
    ASSERT_TRUE(panel.intersects(box->rect()) && !panel.contains(box->rect())) << "the panel covers part of it";
    const QPoint below(box->width() - 8, (panel.bottom() + 1 + box->height()) / 2);
    ASSERT_FALSE(panel.contains(below));
    form->log.clear();
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, below);
    QApplication::processEvents();
    EXPECT_EQ(form->log, (Log{"txtShelf.GotFocus"}));
    QTest::keyClicks(QApplication::focusWidget(), ", left");
    QApplication::processEvents();
    EXPECT_EQ(runtime.focusedControl(), form->shelf);
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(form->shelf->Text(), "Top shelf, left");
}

// A pick list placed under the box it fills, so that only its button shows
// beside the box: Tab and Shift+Tab pass it by, as typing there would show
// nowhere; its button still opens it. Once the box above it hides, its text
// shows and Tab stops at it again.
class PickListUnderABoxTest : public QtFormTest {
protected:
    PickListUnderABoxTest() {
        form->panel->setVisible(false);
        form->kinds->setVisible(false);
        list = &form->add<ui::ComboBox>("cboMeals");
        for (const char* meal : {"Oatmeal", "Pancakes"}) list->AddItem(meal);
        list->Move(240, 900, 1500, 330);
        box = &form->add<ui::TextBox>("txtMeal");
        box->Move(240, 900, 1200, 330);
        int tab = 0;
        for (ui::Control* c : std::initializer_list<ui::Control*>{box, form->shelf, list, form->ok, form->cancel})
            c->setTabIndex(tab++);
    }
    // The controls Tab, or Shift+Tab, stops at, round from the OK button and back.
    std::vector<std::string> round(Qt::KeyboardModifiers keys) {
        form->ok->SetFocus();
        QApplication::processEvents();
        std::vector<std::string> stops;
        do {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, keys);
            QApplication::processEvents();
            stops.push_back(runtime.focusedControl() ? runtime.focusedControl()->name() : "nothing");
        } while (runtime.focusedControl() != form->ok && stops.size() < 10);
        return stops;
    }

    ui::ComboBox* list;
    ui::TextBox* box;
};

TEST_F(PickListUnderABoxTest, TabPassesByAPickListWhoseTextLiesUnderTheBox) {
    showWithFocusIn(*form->ok);
    auto* shown = widget<QComboBox>("cboMeals");
    ASSERT_TRUE(shown->isVisible()) << "its button shows";
    EXPECT_EQ(round(Qt::NoModifier), (std::vector<std::string>{"cmdCancel", "txtMeal", "txtShelf", "cmdOK"}));
    EXPECT_EQ(round(Qt::ShiftModifier), (std::vector<std::string>{"txtShelf", "txtMeal", "cmdCancel", "cmdOK"}));

    ClickDropDownButton(*shown);
    EXPECT_TRUE(shown->view()->isVisible()) << "its button opens it";
    QTest::keyClick(shown->view(), Qt::Key_Escape);
    QApplication::processEvents();

    box->setVisible(false);
    QApplication::processEvents();
    EXPECT_EQ(round(Qt::NoModifier), (std::vector<std::string>{"cmdCancel", "txtShelf", "cboMeals", "cmdOK"}));
}

}  // namespace
}  // namespace platform::qt::testing
