// Every caption shows whole: in each window, with each of its panels open
// and in each dialog, in both display modes, every label, button, option
// button, check box, frame title and entry of a list fits its control in
// the font it is drawn in, clear of its frame's title and border.
#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "app/every_window.h"
#include "app/tests/covering_controls.h"
#include "app/tests/cut_off_captions.h"
#include "app/tests/every_screen.h"
#include "app/tests/keyboard_in_sight.h"
#include "app/tests/planner_panels.h"
#include "menu_planner/store/year_menu_file.h"
#include "recipe_search/transfer/importfrm.h"
#include "recipes/printing/copyfrm1.h"
#include "shell/about1.h"
#include "shopping/list_dialog/open1.h"

namespace {

using app_testing::ProgramWithSamples;
using Display = ProgramWithSamples::Display;

// A window or dialog of the program brought up and looked at while it shows.
struct Screen {
    std::string name;
    std::function<void(ProgramWithSamples&, const std::function<void(ui::Form&)>& look)> show;
};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

// A window, or a window with a panel open; a message that comes up on the
// way is closed, and named.
Screen Modeless(std::string name, std::function<ui::Form*(ProgramWithSamples&)> open) {
    return {std::move(name), [open](ProgramWithSamples& t, const auto& look) {
                const app_testing::ModalWindowsClosed closed;
                ui::Form* form = open(t);
                EXPECT_EQ(closed.titles().join(", ").toStdString(), "") << "a message came up";
                if (!form) return ADD_FAILURE() << "it did not come up";
                t.settle();
                look(*form);
            }};
}

// A dialog, looked at while its modal loop runs, then closed: show brings
// it up as its opener does (ShowModal, unless given).
Screen Modal(std::string name, std::function<ui::Form&(ProgramWithSamples&)> dialog,
             std::function<void(ProgramWithSamples&, ui::Form&)> show = {}) {
    if (!show) show = [](ProgramWithSamples&, ui::Form& form) { form.ShowModal(); };
    return {std::move(name), [dialog, show](ProgramWithSamples& t, const auto& look) {
                ui::Form& form = dialog(t);
                bool looked = false;
                QTimer::singleShot(0, [&] {
                    QWidget* shown = t.windows.windowOf(form);
                    if (shown && QTest::qWaitForWindowExposed(shown)) {
                        t.settle();
                        look(form);
                        looked = true;
                    }
                    form.Unload();
                });
                show(t, form);
                EXPECT_TRUE(looked) << "it did not come up";
            }};
}

std::vector<Screen> EveryScreen() {
    std::vector<Screen> screens;
    for (const auto& window : app_testing::EveryWindow()) screens.push_back(Modeless(window.name, window.open));
    for (const auto& panel : app_testing::EveryPanel()) screens.push_back(Modeless(panel.name, panel.open));
    for (const auto& shown : app_testing::LongestTexts()) screens.push_back(Modeless(shown.name, shown.open));
    // The planner on a day with a menu, which its views show.
    for (const auto& panel : app_testing::PlannerPanels())
        screens.push_back(Modeless(std::string("Planner") + panel.name, [panel](ProgramWithSamples& t) -> ui::Form* {
            menu_planner::DayMenuRecord day;
            day.entries[0] = "Pancakes";
            const basic::CalendarDate today = t.runtime.today();
            if (!menu_planner::SaveDayMenu(basic::ProgramFolder(t.folder.path()), today.year,
                                           menu_planner::DayKey(today), day))
                return nullptr;
            auto* planner = t.open<menu_planner::Zcalandar>(&shell::Startfrm::mRMenu);
            if (planner) panel.open(t.runtime, *planner);
            return planner;
        }));
    screens.push_back(Modal("About", [](auto& t) -> ui::Form& { return t.app.template window<shell::About1>(); }));
    // With no list file to choose, the dialog closes before it shows.
    screens.push_back(Modal("ListFileDialog", [](auto& t) -> ui::Form& {
        basic::testing::WriteBytes(t.folder / "08Dec04.Lst", "\"Milk\"\r\n");
        return t.app.template window<shopping::Open1>();
    }));
    for (const std::int16_t mode : {recipe_search::TransferHandOver::Import, recipe_search::TransferHandOver::Export})
        screens.push_back(Modal(mode == recipe_search::TransferHandOver::Import ? "TransferImport" : "TransferExport",
                                [mode](auto& t) -> ui::Form& {
                                    auto& handOver = t.app.template state<recipe_search::TransferHandOver>();
                                    handOver.TransferMode = mode;
                                    handOver.TransferType = "Breads";
                                    handOver.TransferTitle = "Dinner Rolls";
                                    return t.app.template window<recipe_search::Importfrm>();
                                }));
    screens.push_back(
        Modal("CopyOptions", [](auto& t) -> ui::Form& { return t.app.template window<printing::Copyfrm1>(); }));
    // The restore's texts are the longer.
    for (const bool restoring : {false, true})
        screens.push_back(Modal(
            restoring ? "Restore" : "Backup",
            [restoring](auto& t) -> ui::Form& {
                t.app.vars.BackupFamily = restoring ? 1 : 0;
                t.app.vars.RestoreMode = restoring ? 99 : 0;
                return t.app.template window<backup::Backup1>();
            },
            [](ProgramWithSamples& t, ui::Form&) { t.app.showBackupWindow(); }));
    return screens;
}

class CaptionsWhole : public ProgramWithSamples, public ::testing::WithParamInterface<std::tuple<Screen, Display>> {
public:
    CaptionsWhole() : ProgramWithSamples(std::get<1>(GetParam())) {}
};

TEST_P(CaptionsWhole, EveryCaptionFitsItsControl) {
    const auto& [screen, display] = GetParam();
    screen.show(*this, [&](ui::Form& form) {
        QWidget& window = windowOf(form);
        EXPECT_EQ(app_testing::CutOffCaptions(window).join(", ").toStdString(), "");
        // Kept to be looked at: the captions as the user sees them.
        QDir().mkpath(PANTRIVO_SCREENSHOT_DIR "/captions");
        const QString name =
            QString::fromStdString(screen.name) + (display == Display::Smaller ? "-smaller.png" : "-full-screen.png");
        EXPECT_TRUE(windows.grab(form).save(PANTRIVO_SCREENSHOT_DIR "/captions/" + name));
    });
}

// Nothing lies over what the design lays nothing over: no frame over a
// frame, no control over another or over its panel's edge, no label's
// words running into the control beside them.
TEST_P(CaptionsWhole, NoControlCoversAnother) {
    std::get<0>(GetParam()).show(*this, [&](ui::Form& form) {
        EXPECT_EQ(app_testing::CoveringControls(windowOf(form)).join(", ").toStdString(), "");
    });
}

// The About box draws its words in boxes over its picture: they keep a few
// pixels from every edge of their box, and from the box beside them.
class AboutBox : public ProgramWithSamples, public ::testing::WithParamInterface<Display> {
public:
    AboutBox() : ProgramWithSamples(GetParam()) {}
};

TEST_P(AboutBox, ItsWordsKeepClearOfTheirBoxes) {
    constexpr int Clear = 3;
    // Where a label draws its words, in its own pixels.
    const auto wordsOf = [](const QLabel& label) {
        const int m = label.margin();
        return QFontMetrics(label.font())
            .boundingRect(label.contentsRect().adjusted(m, m, -m, -m), static_cast<int>(label.alignment()),
                          label.text());
    };
    Modal("About", [](auto& t) -> ui::Form& {
        return t.app.template window<shell::About1>();
    }).show(*this, [&](ui::Form& form) {
        const QWidget& window = windowOf(form);
        for (const char* name : {"Label1", "Label4", "Label5"}) {
            SCOPED_TRACE(name);
            const auto* label = window.findChild<QLabel*>(name);
            ASSERT_NE(label, nullptr);
            ASSERT_TRUE(label->autoFillBackground()) << "its box shows";
            const QRect words = wordsOf(*label);
            EXPECT_GE(words.left(), Clear);
            EXPECT_GE(words.top(), Clear);
            EXPECT_LE(words.right(), label->width() - 1 - Clear);
            EXPECT_LE(words.bottom(), label->height() - 1 - Clear);
        }
        const auto* name = window.findChild<QLabel*>("Label4");
        const auto* site = window.findChild<QLabel*>("Label5");
        ASSERT_TRUE(name && site);
        EXPECT_GE(site->x() + wordsOf(*site).left() - (name->x() + wordsOf(*name).right()) - 1, 2 * Clear)
            << "between Web Site: and the address";
    });
}

INSTANTIATE_TEST_SUITE_P(BothDisplays, AboutBox, ::testing::Values(Display::Smaller, Display::FullScreen),
                         [](const auto& info) { return info.param == Display::Smaller ? "Smaller" : "FullScreen"; });

INSTANTIATE_TEST_SUITE_P(EveryScreen, CaptionsWhole,
                         ::testing::Combine(::testing::ValuesIn(EveryScreen()),
                                            ::testing::Values(Display::Smaller, Display::FullScreen)),
                         [](const auto& info) {
                             return std::get<0>(info.param).name +
                                    (std::get<1>(info.param) == Display::Smaller ? "_Smaller" : "_FullScreen");
                         });

}  // namespace
