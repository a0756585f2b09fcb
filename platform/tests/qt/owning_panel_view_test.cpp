// A panel that owns the window while it shows, on the screen: it takes the
// keyboard as it opens, even from a box it covers; what lies outside it,
// but the bars on the window's edges, looks unavailable, is reported so to
// a screen reader and takes no click, key or access key, even where its
// edge shows beside the panel; all comes back when the panel goes.
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QToolButton>

#include "sample_window.h"

namespace platform::qt::testing {
namespace {

using Log = std::vector<std::string>;

class OwningPanelViewTest : public QtFormTest {
protected:
    OwningPanelViewTest() {
        tools = &form->add<ui::Toolbar>("tbrMain");
        ui::ToolbarButton button;
        button.key = "new";
        button.toolTip = "New list";
        tools->addButton(button);
        tools->onButtonClick = [this](int number) { form->log.push_back("ButtonClick " + std::to_string(number)); };

        // Over the shelves and the shelf box whole, and the left end of OK.
        over = &form->add<ui::Panel>("pnlOver");
        over->setVisible(false);
        over->Move(120, 500, 3480, 2600);
        name = &form->add<ui::TextBox>("txtName", -1, over);
        name->Move(120, 120, 2000, 330);
        close = &form->add<ui::CommandButton>("cmdClose", -1, over);
        close->setCaption("Cl&ose");
        close->Move(120, 600, 1200, 375);
        close->onClick = [this] {
            form->log.push_back("cmdClose.Click");
            over->setVisible(false);
        };
        form->ownedBy(*over);
        // The panel's first tab stop comes before the shelf box in the Tab
        // order, and Close after it: the keyboard goes to the first, not on
        // as Tab would.
        int tab = 0;
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{name, form->shelf, form->ok, form->cancel, form->inner, close})
            c->setTabIndex(tab++);
        // OK, the default button, opens the panel.
        form->ok->onClick = [this] {
            form->log.push_back("cmdOK.Click");
            over->setVisible(true);
        };
        name->onGotFocus = [this] { form->log.push_back("txtName.GotFocus"); };
    }

    static bool ReadsAsUnavailable(QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->state().disabled;
    }

    ui::Toolbar* tools;
    ui::Panel* over;
    ui::TextBox* name;
    ui::CommandButton* close;
};

TEST_F(OwningPanelViewTest, ThePanelTakesTheKeyboardAndHoldsBackWhatLiesOutsideItUntilItGoes) {
    showWithFocusIn(*form->shelf);
    QTest::keyClick(widget("txtShelf"), Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_TRUE(widget("pnlOver")->isVisible());
    EXPECT_EQ(form->log, (Log{"cmdOK.Click", "txtName.GotFocus"}));
    EXPECT_EQ(runtime.focusedControl(), name) << "the panel's first tab stop";
    EXPECT_EQ(QApplication::focusWidget(), widget("txtName"));
    QTest::keyClicks(QApplication::focusWidget(), "Rye");
    EXPECT_EQ(name->Text(), "Rye");
    EXPECT_EQ(TabRound(), (std::vector<std::string>{"cmdClose", "txtName"}));

    for (const char* held : {"cmdOK", "cmdCancel", "txtShelf", "cmdInner"}) {
        EXPECT_FALSE(widget(held)->isEnabled()) << held;
        EXPECT_TRUE(ReadsAsUnavailable(widget(held))) << held;
    }
    EXPECT_TRUE(form->ok->Enabled()) << "the window's own setting stays";
    for (const char* free : {"tbrMain", "txtName", "cmdClose"}) {
        EXPECT_TRUE(widget(free)->isEnabled()) << free;
        EXPECT_FALSE(ReadsAsUnavailable(widget(free))) << free;
    }

    // OK's right end shows beside the panel: a click there, Enter and Esc do nothing.
    QWidget* ok = widget("cmdOK");
    QWidget* panel = widget("pnlOver");
    const QPoint panelEdge = ok->mapFrom(window(), panel->mapTo(window(), QPoint(panel->width(), 0)));
    ASSERT_GT(panelEdge.x(), 0) << "the panel covers OK's left end";
    ASSERT_LT(panelEdge.x(), ok->width() - 8) << "its right end shows";
    form->log.clear();
    QTest::mouseClick(ok, Qt::LeftButton, Qt::NoModifier, QPoint(ok->width() - 6, ok->height() / 2));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::AltModifier);
    QTest::qWait(150);  // a button pressed by its access key clicks a moment later
    EXPECT_EQ(form->log, Log{});
    EXPECT_EQ(runtime.focusedControl(), name);
    // The toolbar on the window's edge is no part of the window the panel holds.
    QTest::mouseClick(window()->findChild<QToolButton*>(), Qt::LeftButton);
    EXPECT_EQ(form->log, (Log{"ButtonClick 1"}));

    form->log.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !widget("pnlOver")->isVisible(); }, 5000));
    QApplication::processEvents();
    for (const char* given : {"cmdOK", "cmdCancel", "txtShelf", "cmdInner"}) {
        EXPECT_TRUE(widget(given)->isEnabled()) << given;
        EXPECT_FALSE(ReadsAsUnavailable(widget(given))) << given;
    }
    form->log.clear();
    QTest::mouseClick(ok, Qt::LeftButton, Qt::NoModifier, QPoint(ok->width() - 6, ok->height() / 2));
    QApplication::processEvents();
    EXPECT_EQ(form->log, (Log{"cmdOK.GotFocus", "cmdOK.Click", "txtName.GotFocus"})) << "OK takes clicks again";
}

}  // namespace
}  // namespace platform::qt::testing
