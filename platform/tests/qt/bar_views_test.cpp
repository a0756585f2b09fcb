// Toolbars, status bars and progress bars on the screen: buttons and panels
// pressed by the user reach the model, and the bars keep to the window's
// edges as the model docks them.
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>

#include "sample_window.h"

namespace platform::qt::testing {
namespace {

using Log = std::vector<std::string>;

// Builds one form holding a toolbar of four buttons, a status bar of three panels and a progress
// bar, then checks the Qt widgets shown for them against the model. Only the first button gets a
// picture, a PNG written into the test's folder; button 3 starts disabled and button 4 hidden.
// Toolbar and panel click handlers append to form->log. Each test calls showOnScreen first, which
// empties that log, and then finds the shown widgets by name.
ui::ToolbarButton Button(const char* key, const char* toolTip, std::filesystem::path picture = {}) {
    ui::ToolbarButton button;
    button.key = key;
    button.toolTip = toolTip;
    button.picture = std::move(picture);
    return button;
}

class BarViewsTest : public QtFormTest {
protected:
    BarViewsTest() {
        // A 16×16 solid image is enough to give the first button an icon; EXPECT_TRUE reports a
        // failed save without stopping the setup.
        QImage picture(16, 16, QImage::Format_RGB32);
        picture.fill(QColor(180, 90, 40));
        const QString pictureFile = folder.path() + "/new.png";
        EXPECT_TRUE(picture.save(pictureFile));

        tools = &form->add<ui::Toolbar>("tbrMain");
        // This size is not kept once the bar is docked: the docking test expects the full client
        // width and a height of 28 pixels.
        tools->Move(0, 0, 1000, 420);
        tools->addButton(Button("new", "New list", pictureFile.toStdString()));
        tools->addButton(Button("open", "Open a cookbook"));
        tools->addButton(Button("save", "Save"));
        tools->addButton(Button("print", "Print"));
        // Buttons are numbered from 1, so this disables "save" and the next line hides "print".
        tools->setButtonEnabled(3, false);
        tools->setButtonVisible(4, false);
        tools->onButtonClick = [this](int number) { form->log.push_back("ButtonClick " + std::to_string(number)); };

        status = &form->add<ui::StatusBar>("sbStatus");
        status->Move(0, 0, 1000, 330);
        // Each panel is {text, visible, width in twips}; a width of 0 takes the room the other
        // panels leave.
        status->addPanel({"Ready", true, 0});
        status->addPanel({"Cookbook 1", true, 1500});
        status->addPanel({"Saved", false, 900});
        status->onPanelClick = [this](int number) { form->log.push_back("PanelClick " + std::to_string(number)); };

        progress = &form->add<ui::ProgressBar>("prgLoad");
        progress->Move(3480, 2280, 2160, 300);
    }

    void showOnScreen() {
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
        // Showing the form can log events such as focus changes; clearing the log means only the
        // test's own clicks are compared.
        form->log.clear();
    }
    QToolButton* button(int number) const {
        // Each shown button is named after its bar plus ":number", so a missing number yields a
        // null widget.
        return widget<QToolButton>(QStringLiteral("tbrMain:%1").arg(number).toUtf8().constData());
    }
    QLabel* panel(int number) const {
        return widget<QLabel>(QStringLiteral("sbStatus:%1").arg(number).toUtf8().constData());
    }
    // Docked geometry is measured against the main window's central widget, the area inside its
    // frame.
    QRect client() const { return static_cast<QMainWindow*>(window())->centralWidget()->rect(); }

    ui::Toolbar* tools;
    ui::StatusBar* status;
    ui::ProgressBar* progress;
};

TEST_F(BarViewsTest, ToolbarButtonsShowTheirPictureOrTextAndPressByNumber) {
    showOnScreen();
    for (int number = 1; number <= 4; ++number) ASSERT_NE(button(number), nullptr) << number;
    EXPECT_FALSE(button(1)->icon().isNull());
    EXPECT_EQ(button(1)->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_EQ(button(2)->toolButtonStyle(), Qt::ToolButtonTextOnly) << "no picture: the tooltip's text shows";
    EXPECT_EQ(button(2)->text(), "Open a cookbook");
    EXPECT_EQ(button(1)->toolTip(), "New list");
    EXPECT_EQ(button(1)->accessibleName(), "New list");
    EXPECT_FALSE(button(3)->isEnabled());
    EXPECT_FALSE(button(4)->isVisible());
    EXPECT_GT(button(2)->x(), button(1)->x()) << "a bar at the top is a row";

    form->shelf->SetFocus();
    QTest::mouseClick(button(2), Qt::LeftButton);
    // Button 3 is disabled, so this click logs nothing and the expected log skips it.
    QTest::mouseClick(button(3), Qt::LeftButton);
    QTest::mouseClick(button(1), Qt::LeftButton);
    EXPECT_EQ(form->log, (Log{"ButtonClick 2", "ButtonClick 1"}));
    // The shelf box was focused before the clicks; pressing toolbar buttons must not move the
    // model's or Qt's focus.
    EXPECT_EQ(runtime.focusedControl(), form->shelf) << "a toolbar takes no focus";
    EXPECT_TRUE(widget("txtShelf")->hasFocus());

    // A handler may disable the very button being pressed.
    tools->onButtonClick = [this](int number) {
        tools->setButtonEnabled(number, false);
        tools->setButtonVisible(4, true);
    };
    // The handler disables button 2 and shows button 4 while the click is still being handled,
    // which must not fail.
    QTest::mouseClick(button(2), Qt::LeftButton);
    EXPECT_FALSE(button(2)->isEnabled());
    EXPECT_TRUE(button(4)->isVisible());
}

TEST_F(BarViewsTest, DockedBarsKeepToTheEdgesOfTheWindowsInside) {
    showOnScreen();
    QWidget* top = widget("tbrMain");
    QWidget* bottom = widget("sbStatus");
    EXPECT_EQ(top->geometry(), QRect(0, 0, client().width(), 28));
    EXPECT_EQ(bottom->geometry(), QRect(0, client().height() - 22, client().width(), 22));

    window()->resize(500, 360);
    EXPECT_EQ(top->width(), client().width());
    EXPECT_EQ(bottom->geometry().bottom(), client().bottom());
    EXPECT_EQ(bottom->width(), client().width());

    // Docked at the left, the bar stands upright between the others.
    tools->setAlign(ui::Align::Left);
    // 450 twips at 15 twips per pixel gives the 30-pixel width; the height stops 22 pixels short,
    // above the status bar.
    tools->setWidth(450);
    EXPECT_EQ(top->geometry(), QRect(0, 0, 30, client().height() - 22));
    EXPECT_GT(button(2)->y(), button(1)->y());
    EXPECT_EQ(button(2)->x(), button(1)->x());
}

TEST_F(BarViewsTest, StatusPanelsShowTheirTextAndWidthAndTakeClicks) {
    showOnScreen();
    ASSERT_NE(panel(3), nullptr);
    EXPECT_EQ(panel(1)->text(), "Ready");
    // 1500 twips ÷ 15 = 100 pixels.
    EXPECT_EQ(panel(2)->width(), 100) << "1500 twips";
    EXPECT_GT(panel(1)->width(), panel(2)->width()) << "the room that is left";
    EXPECT_FALSE(panel(3)->isVisible());

    // The model's "\x85" character is expected to show as the Unicode ellipsis.
    status->setPanelText(1, "Saving\x85");
    EXPECT_EQ(panel(1)->text(), QString::fromUtf8("Saving\u2026"));
    status->setPanelVisible(3, true);
    EXPECT_TRUE(panel(3)->isVisible());

    QTest::mouseClick(panel(2), Qt::LeftButton);
    // A right-click logs nothing; only left-clicks on panels 2 and 3 appear in the log.
    QTest::mouseClick(panel(2), Qt::RightButton);
    QTest::mouseClick(panel(3), Qt::LeftButton);
    EXPECT_EQ(form->log, (Log{"PanelClick 2", "PanelClick 3"}));
}

TEST_F(BarViewsTest, AProgressBarShowsTheModelsValueInItsRange) {
    showOnScreen();
    auto* bar = widget<QProgressBar>("prgLoad");
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isTextVisible());
    progress->setRange(10, 30);
    progress->setValue(25);
    EXPECT_EQ(bar->minimum(), 10);
    EXPECT_EQ(bar->maximum(), 30);
    EXPECT_EQ(bar->value(), 25);
    // In Qt, a minimum and maximum of 0 draw a busy bar, so the view is expected to keep its
    // maximum above its minimum and show the value at the minimum.
    progress->setRange(0, 0);
    EXPECT_GT(bar->maximum(), bar->minimum()) << "an empty range is an empty bar, not a busy one";
    EXPECT_EQ(bar->value(), bar->minimum());
}

}  // namespace
}  // namespace platform::qt::testing
