// The top toolbar of each activity window as a person finds it on screen:
// which buttons can be pressed once the window has loaded.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QToolButton>

#include "app/every_window.h"
#include "app/tests/program_on_screen.h"
#include "food_storage/storage_window.h"
#include "menu_planner/menu_planner_window.h"
#include "recipes/recipe_window.h"
#include "reference/conversions/convform.h"
#include "reference/food_guide/foodg.h"
#include "shell/startfrm.h"
#include "shopping/shoplist.h"

namespace {

using shell::Startfrm;

// The constructor copies the toolbar pictures into the test's program folder and registers every
// window with the application, so each test body only has to start it.
class TopToolbarOnScreen : public app_testing::ProgramOnScreen {
protected:
    TopToolbarOnScreen() {
        std::filesystem::copy(std::filesystem::path(PANTRIVO_PICTURE_DIR) / "toolbar", folder / "toolbar");
        program::RegisterEveryWindow(app);
    }
};

// Wraps loadedWindow in a plain function with one signature, so windows of different types can
// share one column of the case table.
template <class Window>
ui::Form* Loaded(shell::Application& app) {
    return app.loadedWindow<Window>();
}

TEST_F(TopToolbarOnScreen, EachWindowOffersNeitherItsOwnButtonNorTheTwoIdleOnes) {
    const struct {
        const char* window;
        int startButton;
        ui::Form* (*loaded)(shell::Application&);
        int own;  // 0: every button stays enabled
    } cases[] = {
        {"shopping list", Startfrm::ShoppingListButton, &Loaded<shopping::Shoplist>, 32},
        {"menu planner", Startfrm::MenuPlannerButton, &Loaded<menu_planner::Zcalandar>, 31},
        {"food storage", Startfrm::EmergencyStorageButton, &Loaded<food_storage::Form24>, 6},
        {"food guide", Startfrm::FoodGuideButton, &Loaded<food_guide::Foodg>, 29},
        {"conversions", Startfrm::MeasurementGuideButton, &Loaded<conversions::Convform>, 30},
        {"recipe file", Startfrm::RecipeFileButton, &Loaded<recipes::Form5>, 0},
    };
    app.Start();
    QWidget* start = windows.windowOf(app.window<Startfrm>());
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(start));

    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        // Opens the case's window by clicking the start window's button at the index the row
        // gives.
        runtime.userClick(*app.window<Startfrm>().SSCommand1[c.startButton]);
        ui::Form* form = c.loaded(app);
        ASSERT_NE(form, nullptr);
        QWidget* window = windows.windowOf(*form);
        ASSERT_NE(window, nullptr);
        // Waiting until the window is exposed and running pending events settles the toolbar's
        // enabled states before they are read.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        QApplication::processEvents();
        auto button = [&](int number) {
            return window->findChild<QToolButton*>(QStringLiteral("Toolbar1:%1").arg(number));
        };
        // Every one of the 49 toolbar buttons must exist in the window, whether enabled or not.
        for (int number = 1; number <= 49; ++number) {
            QToolButton* shown = button(number);
            ASSERT_NE(shown, nullptr) << number;
            // For the shopping list (own 32), buttons 32, 45 and 46 must be greyed and the other
            // 46 enabled; for the recipe file (own 0), all 49 stay enabled.
            const bool offered = c.own == 0 || (number != c.own && number != 45 && number != 46);
            EXPECT_EQ(shown->isEnabled(), offered) << "button " << number;
        }
        // A click on an idle button leaves the window as it was, greyed or not.
        QTest::mouseClick(button(45), Qt::LeftButton);
        QTest::mouseClick(button(46), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(form->isLoaded());
        // Button 49 unloads the window, so the next case opens its window again from the start
        // window.
        QTest::mouseClick(button(49), Qt::LeftButton);  // Exit
        QApplication::processEvents();
        EXPECT_FALSE(form->isLoaded());
    }
}

}  // namespace
