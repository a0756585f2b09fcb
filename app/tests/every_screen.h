#pragma once
// Every window of the program, and each of its panels, opened on the
// offscreen screen as the user opens it, over a little of everything to
// show: the walk the whole-program screen tests go.
#include <QWidget>
#include <functional>
#include <ostream>
#include <vector>

#include "app/tests/program_on_screen.h"

namespace food_storage {
class Form24;
}
namespace recipes {
class Form5;
}

namespace app_testing {

// The program with a recipe, a master list and every window registered,
// started in one of its display modes.
class ProgramWithSamples : public ProgramOnScreen {
public:
    enum class Display { FullScreen, Smaller };
    explicit ProgramWithSamples(Display display = Display::FullScreen);

    // The window, shown and active, once the start window's menu opened it.
    template <class Window>
    Window* open(ui::Menu* shell::Startfrm::*item) {
        runtime.userMenu(*(app.window<shell::Startfrm>().*item));
        return shown<Window>();
    }
    template <class Window>
    Window* shown() {
        Window* form = app.loadedWindow<Window>();
        if (!form || !QTest::qWaitForWindowActive(windows.windowOf(*form))) return nullptr;
        settle();
        return form;
    }
    // The recipe window with the one bread recipe on screen.
    recipes::Form5* recipeOnScreen();
    // The food storage window of a storage kind.
    food_storage::Form24* storage(int kind);
    QWidget& windowOf(const ui::Form& form) { return *windows.windowOf(form); }
    static void settle();

    using ProgramOnScreen::app;
    using ProgramOnScreen::folder;
    using ProgramOnScreen::runtime;
    using ProgramOnScreen::windows;
};

// A window, or a window with one of its panels open, as the window's own
// commands open it; null where it did not come up.
struct ScreenCase {
    const char* name;
    const char* panel;  // the panel's control; none for a window alone, or what opens is no panel (a calendar)
    std::function<ui::Form*(ProgramWithSamples&)> open;
};

inline void PrintTo(const ScreenCase& screen, std::ostream* out) { *out << screen.name; }

// Each window with no panel open.
const std::vector<ScreenCase>& EveryWindow();
// Each window with one of its panels open, but the menu planner's
// (PlannerPanels, walked in a test program of their own too).
const std::vector<ScreenCase>& EveryPanel();
// Windows showing the longest texts they set while in use, beyond their
// design's: the widest conversion result lines, printouts titled with the
// longest family name.
const std::vector<ScreenCase>& LongestTexts();

}  // namespace app_testing
