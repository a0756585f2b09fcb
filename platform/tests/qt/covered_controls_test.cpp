// A panel shown over part of a window: what it covers wholly leaves the
// screen, the Tab order, the access keys and a screen reader's view; what it
// covers in part still shows but the keyboard passes it by; the model keeps
// every control visible, and all comes back when the panel goes.
#include <QAccessible>
#include <QApplication>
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
    // The widgets Tab stops at, round from the focus and back.
    std::vector<std::string> tabRound() {
        std::vector<std::string> stops;
        QWidget* start = QApplication::focusWidget();
        do {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            stops.push_back(QApplication::focusWidget()->objectName().toStdString());
        } while (QApplication::focusWidget() != start && stops.size() < 20);
        return stops;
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
    EXPECT_EQ(tabRound(), (std::vector<std::string>{"cmdCancel", "cmdInner", "txtShelf", "cmdOK"}));

    showCover(true);
    EXPECT_TRUE(form->panel->Visible() && form->inner->Visible()) << "the model keeps them";
    EXPECT_FALSE(widget("cmdInner")->isVisible()) << "wholly covered";
    EXPECT_FALSE(widget("lblNote")->isVisible());
    EXPECT_FALSE(ReadsAsShowing(widget("cmdInner")));
    EXPECT_TRUE(widget("txtShelf")->isVisible()) << "partly covered, it shows";
    EXPECT_EQ(tabRound(), (std::vector<std::string>{"cmdCancel", "cmdClose", "cmdOK"}));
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
    EXPECT_EQ(tabRound(), (std::vector<std::string>{"cmdCancel", "cmdInner", "txtShelf", "cmdOK"}));
    form->log.clear();
    pressAlt(Qt::Key_I);
    expectLogBecomes({"cmdInner.GotFocus", "cmdInner.Click"});
}

// The focus never rests where the keyboard cannot reach: whether a panel
// comes over the control that has it, the program gives it to a covered one
// or to one put off the window, or the program disables or hides the control
// that has it and sends it nowhere, it moves on once, as Tab would, to the
// next control in sight (past the partly covered shelf box while the panel
// shows).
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
         {"cmdOK.GotFocus"},
         form->ok},
        // The model has the program's word first.
        {"the program gives it",
         [this] {
             showCover(true);
             form->log.clear();
             form->inner->SetFocus();
             QApplication::processEvents();
         },
         {"cmdInner.GotFocus", "cmdOK.GotFocus"},
         form->ok},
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

}  // namespace
}  // namespace platform::qt::testing
