// The conversion window as a person sees it: one result line in single
// entry, then the results table of a range, on the offscreen screen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "app/tests/covering_controls.h"
#include "app/tests/cut_off_captions.h"
#include "app/tests/every_screen.h"
#include "app/tests/program_on_screen.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_window_system.h"
#include "platform/testing/test_folder.h"
#include "reference/conversions/conversion_table.h"
#include "reference/conversions/convform.h"
#include "shell/application.h"
#include "shell/startfrm.h"

namespace {

class ConversionWindowOnScreen : public app_testing::ProgramOnScreen {
protected:
    ConversionWindowOnScreen() {
        std::filesystem::copy(std::filesystem::path(PANTRIVO_PICTURE_DIR) / "toolbar", folder / "toolbar");
        conversions::RegisterConversions(app);
    }
    // The guide opened by its start window button, shown and active; null otherwise.
    conversions::Convform* openGuide() {
        app.Start();
        if (!QTest::qWaitForWindowActive(windows.windowOf(app.window<shell::Startfrm>()))) return nullptr;
        runtime.userClick(*app.window<shell::Startfrm>().SSCommand1[shell::Startfrm::MeasurementGuideButton]);
        conversions::Convform* guide = app.loadedWindow<conversions::Convform>();
        return guide && QTest::qWaitForWindowActive(windows.windowOf(*guide)) ? guide : nullptr;
    }
    void shoot(conversions::Convform& window, const char* name) {
        QApplication::processEvents();
        EXPECT_TRUE(windows.grab(window).save(QString(PANTRIVO_SCREENSHOT_DIR) + "/" + name)) << name;
    }
};

TEST_F(ConversionWindowOnScreen, ShowsAResultLineAndARangeTable) {
    app.Start();
    QWidget* start = windows.windowOf(app.window<shell::Startfrm>());
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(start));

    runtime.userClick(*app.window<shell::Startfrm>().SSCommand1[shell::Startfrm::MeasurementGuideButton]);
    conversions::Convform* w = app.loadedWindow<conversions::Convform>();
    ASSERT_NE(w, nullptr);
    QWidget* window = windows.windowOf(*w);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->windowTitle(), "Pantrivo - Food Measurement Guide");
    EXPECT_EQ(window->frameGeometry(), start->frameGeometry()) << "it covers the start window exactly";
    QDir().mkpath(PANTRIVO_SCREENSHOT_DIR);

    runtime.userFocused(*w->Text1);
    w->Text1->userEdited("2");
    runtime.userClick(*w->Option3D1[11]);
    EXPECT_EQ(w->Panel3D1->Caption(), "32");
    shoot(*w, "conversion-single-entry.png");

    runtime.userMenu(*w->mODo);
    runtime.userFocused(*w->Text1);
    w->Text1->userEdited("1");
    runtime.userFocused(*w->Text2);
    w->Text2->userEdited("12");
    runtime.userClick(*w->Option3D1[41]);
    ASSERT_TRUE(w->resultsShown());
    EXPECT_EQ(w->Grid1->TextMatrix(1, 1), "28.35");
    shoot(*w, "conversion-multiple-entry.png");

    // Typed and clicked as a user does: a decimal range reaches its end
    // amount, although 4.1 - 1.1 is a hair under 3 in binary.
    runtime.userClick(*w->Command1);  // the table closed, the boxes in reach
    QApplication::processEvents();
    auto retype = [&](const char* box, const char* text) {
        QWidget* edit = window->findChild<QWidget*>(QString::fromLatin1(box));
        ASSERT_NE(edit, nullptr) << box;
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, QString::fromLatin1(text));
    };
    retype("Text1", "1.1");
    retype("Text2", "4.1");
    QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("Option3D1(11)")), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(w->resultsShown());
    auto* table = window->findChild<QTableView*>(QStringLiteral("Grid1"));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->model()->rowCount(), 4);
    EXPECT_EQ(table->model()->index(3, 0).data().toString(), "4.1");
    EXPECT_EQ(table->model()->index(3, 1).data().toString(), "65.6");
}

// The amount box takes 10 typed characters, yet the amount the program
// writes back shows whole, and what shows is what the next run reads.
TEST_F(ConversionWindowOnScreen, TheAmountShowsWholeAsTheProgramWroteIt) {
    conversions::Convform* w = openGuide();
    ASSERT_NE(w, nullptr);
    QWidget* window = windows.windowOf(*w);
    auto* amount = window->findChild<QLineEdit*>("Text1");
    QWidget* cupsToTablespoons = window->findChild<QWidget*>("Option3D1(11)");
    QWidget* gramsToOunces = window->findChild<QWidget*>("Option3D1(38)");
    ASSERT_TRUE(amount && cupsToTablespoons && gramsToOunces);

    struct Run {
        const char* typed;
        const char* shown;
        const char* result;
    };
    for (const Run& run : {Run{"1234567890", "1,234,567,890", "19,753,086,240"},
                           Run{"1E16", "10,000,000,000,000,000", "160,000,000,000,000,000"},
                           Run{"12345.6789", "12,345.6789", "197,530.86"}}) {
        SCOPED_TRACE(run.typed);
        QTest::mouseClick(amount, Qt::LeftButton);
        amount->selectAll();
        QTest::keyClicks(amount, run.typed);
        QTest::mouseClick(cupsToTablespoons, Qt::LeftButton);
        EXPECT_EQ(amount->text(), run.shown);
        EXPECT_EQ(w->Text1->Text(), run.shown);
        EXPECT_EQ(w->Panel3D1->Caption(), run.result);
        if (run.typed == std::string("1E16")) shoot(*w, "conversion-long-amount.png");
    }

    // Back in the box the limit holds back typing again, and nothing of the shown amount goes.
    QTest::mouseClick(amount, Qt::LeftButton);
    amount->end(false);
    QTest::keyClicks(amount, "9");
    EXPECT_EQ(amount->text(), "12,345.6789");
    QTest::keyClick(amount, Qt::Key_Backspace);
    QTest::keyClicks(amount, "12");
    EXPECT_EQ(amount->text(), "12,345.678") << "a shorter text still takes no more than it held";
    QTest::mouseClick(gramsToOunces, Qt::LeftButton);
    EXPECT_EQ(amount->text(), "12,345.678");
    EXPECT_EQ(w->Text1->Text(), "12,345.678");
}

// A result too long for its box shows whole: the box widens to the right,
// its unit following, as long as the unit stays clear of Exit, and past that
// the number shows smaller; the amount written back shows whole too, until
// the user edits it.
TEST_F(ConversionWindowOnScreen, AResultTooLongForItsBoxShowsWhole) {
    conversions::Convform* w = openGuide();
    ASSERT_NE(w, nullptr);
    QWidget* window = windows.windowOf(*w);
    auto* amount = window->findChild<QLineEdit*>("Text1");
    QWidget* result = window->findChild<QWidget*>("Panel3D1");
    QWidget* unit = window->findChild<QWidget*>("Label3");
    QWidget* exit = window->findChild<QWidget*>("Command2");
    ASSERT_TRUE(amount && result && unit && exit);
    const int boxWidth = result->width();
    const double boxFont = amount->font().pointSizeF();

    struct Case {
        const char* typed;
        int conversion;
        bool byKey;  // chosen with Space, else by a click
        const char* shown;
        bool takesAllRoom;  // and shows smaller still
    };
    runtime.userMenu(*w->mORNo);
    for (const Case& c : {Case{"9999999999", 41, false, "283,495,229,971.651", false},
                          Case{"9999999999", 11, true, "159,999,999,984", false},
                          Case{"1E-29", 41, false, ".00000000000000000000000000028349523", true}}) {
        SCOPED_TRACE(c.shown);
        QTest::mouseClick(amount, Qt::LeftButton);
        amount->selectAll();
        QTest::keyClicks(amount, c.typed);
        QWidget* option = window->findChild<QWidget*>(QString("Option3D1(%1)").arg(c.conversion));
        if (c.byKey) {
            option->setFocus();
            QTest::keyClick(option, Qt::Key_Space);
        } else {
            QTest::mouseClick(option, Qt::LeftButton);
        }
        QApplication::processEvents();
        ASSERT_EQ(w->Panel3D1->Caption(), c.shown);
        EXPECT_TRUE(app_testing::ShowsWhole(*result));
        EXPECT_GT(result->width(), boxWidth);
        EXPECT_GT(unit->x(), result->geometry().right()) << "the unit follows the box";
        EXPECT_LT(unit->geometry().right(), exit->x()) << "and stays clear of Exit";
        EXPECT_EQ(exit->x() - unit->geometry().right() < 10, c.takesAllRoom);
        if (c.conversion == 41 && !c.takesAllRoom) shoot(*w, "conversion-long-result.png");
    }

    // An amount the box writes back too long for it shows whole until the box is edited.
    QTest::mouseClick(amount, Qt::LeftButton);
    amount->selectAll();
    QTest::keyClicks(amount, "1E16");
    QTest::mouseClick(window->findChild<QWidget*>("Option3D1(11)"), Qt::LeftButton);
    ASSERT_EQ(amount->text(), "10,000,000,000,000,000");
    EXPECT_TRUE(app_testing::ShowsWhole(*amount));
    QTest::mouseClick(amount, Qt::LeftButton);
    EXPECT_EQ(amount->font().pointSizeF(), boxFont) << "edited in the box's own font";
    QTest::keyClick(amount, Qt::Key_Tab);
    EXPECT_TRUE(app_testing::ShowsWhole(*amount));
}

// The amount boxes are known by the captions beside them, which change with the entry mode.
TEST_F(ConversionWindowOnScreen, TheAmountBoxesAreNamedByTheCaptionsBesideThem) {
    conversions::Convform* w = openGuide();
    ASSERT_NE(w, nullptr);
    QWidget* window = windows.windowOf(*w);
    const auto heard = [window](const char* name) {
        return QAccessible::queryAccessibleInterface(window->findChild<QWidget*>(name))->text(QAccessible::Name);
    };
    EXPECT_EQ(heard("Text1"), "Conversion Amount");

    QTest::mouseClick(window->findChild<QWidget*>("Toolbar2:2"), Qt::LeftButton);  // Multiple Entry
    ASSERT_EQ(w->Label1->Caption(), "Beginning Entry:");
    EXPECT_EQ(heard("Text1"), "Beginning Entry");
    EXPECT_EQ(heard("Text2"), "Ending Amount");

    QTest::mouseClick(window->findChild<QWidget*>("Toolbar2:1"), Qt::LeftButton);  // Single Entry
    EXPECT_EQ(heard("Text1"), "Conversion Amount");
}

// --- in use, in both display modes

using Display = app_testing::ProgramWithSamples::Display;

class ConversionGuideInUse : public app_testing::ProgramWithSamples, public ::testing::WithParamInterface<Display> {
protected:
    ConversionGuideInUse() : ProgramWithSamples(GetParam()) {}

    conversions::Convform* guide = open<conversions::Convform>(&shell::Startfrm::mRC);
    QWidget* window = guide ? &windowOf(*guide) : nullptr;

    QWidget* widget(const QString& name) const { return window->findChild<QWidget*>(name); }
    QWidget* option(int index) const { return widget(QStringLiteral("Option3D1(%1)").arg(index)); }
    // What the widget holding the keyboard shows, for a failure to name.
    static std::string keyboardOn() {
        const auto* button = qobject_cast<const QAbstractButton*>(QApplication::focusWidget());
        if (button) return button->text().toStdString();
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing";
    }
    void type(const char* box, const char* text) {
        QTest::mouseClick(widget(box), Qt::LeftButton);
        QTest::keyClick(widget(box), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(widget(box), text);
    }
    void choose(int index, bool byKey) {
        if (byKey) {
            option(index)->setFocus(Qt::TabFocusReason);
            QTest::keyClick(option(index), Qt::Key_Space);
        } else {
            // On its caption, as a user clicks it.
            QTest::mouseClick(option(index), Qt::LeftButton, {}, QPoint(24, option(index)->height() / 2));
        }
        settle();
    }
};

// The option chosen keeps the keyboard, whatever the choice shows beside
// it, and a screen reader hears the result with the conversion it answers,
// on the option chosen (a change of it Qt tells the reader at once).
TEST_P(ConversionGuideInUse, TheOptionChosenKeepsTheKeyboardAndTellsItsResult) {
    ASSERT_NE(guide, nullptr);
    struct Case {
        bool multiple;
        const char* amount;
        int conversion;
        bool byKey;
        const char* heard;
    };
    for (const Case& c : {Case{false, "3", 8, true, "3 Teaspoons = 1 Tablespoon"},
                          Case{false, "3", 9, false, "3 Tablespoons = 9 Teaspoons"},
                          Case{true, "1", 11, false, "1 to 12 Cups in Tablespoons, in the table of amounts"},
                          Case{true, "1", 12, true, "1 to 12 Cups in Ounces, in the table of amounts"}}) {
        SCOPED_TRACE(c.heard);
        if (c.multiple && guide->state().EntryMode != conversions::EntryMode::Multiple)
            QTest::mouseClick(widget("Toolbar2:2"), Qt::LeftButton);
        if (guide->resultsShown()) QTest::mouseClick(widget("Command1"), Qt::LeftButton);
        type("Text1", c.amount);
        if (c.multiple) type("Text2", "12");
        choose(c.conversion, c.byKey);
        EXPECT_EQ(QApplication::focusWidget(), option(c.conversion)) << "the keyboard is on " << keyboardOn();
        EXPECT_EQ(runtime.focusedControl(), guide->Option3D1[static_cast<std::size_t>(c.conversion)]);
        EXPECT_TRUE(static_cast<QAbstractButton*>(option(c.conversion))->isChecked());
        EXPECT_EQ(QAccessible::queryAccessibleInterface(option(c.conversion))->text(QAccessible::Description), c.heard);
        for (const conversions::ConversionEntry& other : conversions::Conversions()) {
            if (other.index == c.conversion) continue;
            EXPECT_EQ(QAccessible::queryAccessibleInterface(option(other.index))->text(QAccessible::Description), "")
                << other.caption;
        }
    }
}

// Every conversion's result line, singular and plural, shows whole: its
// words clear of the result box and of Exit; and a screen reader hears the
// result box as the result, however near the words before it end.
TEST_P(ConversionGuideInUse, EveryResultLineShowsWholeAndItsBoxIsHeardAsTheResult) {
    ASSERT_NE(guide, nullptr);
    for (const conversions::ConversionEntry& entry : conversions::Conversions()) {
        for (const char* amount : {"1", "8"}) {
            SCOPED_TRACE(std::string(entry.caption) + ", " + amount);
            type("Text1", amount);
            choose(entry.index, false);
            ASSERT_TRUE(guide->Panel3D1->Visible());
            EXPECT_EQ(app_testing::CoveringControls(*window).join(", ").toStdString(), "");
            EXPECT_EQ(app_testing::CutOffCaptions(*window).join(", ").toStdString(), "");
            QAccessibleInterface* result = QAccessible::queryAccessibleInterface(widget("Panel3D1"));
            EXPECT_EQ(result->text(QAccessible::Name).toStdString(), guide->Panel3D1->Caption());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothDisplays, ConversionGuideInUse, ::testing::Values(Display::Smaller, Display::FullScreen),
                         [](const auto& info) { return info.param == Display::Smaller ? "Smaller" : "FullScreen"; });

}  // namespace
