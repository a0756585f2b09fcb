// With a screen reader listening, whose keys reach the program a turn
// later, and the desktop handing the activation back as a window manager
// does: after each thing a user does in a window, by the keys, and after
// every question it asks, however answered, the keyboard is on a control of
// the window, ringed, and that control is what the reader heard of last.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusFrame>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>

#include "app/tests/every_screen.h"
#include "app/tests/grid_cells_on_screen.h"
#include "app/tests/keyboard_in_sight.h"
#include "app/tests/storage_samples.h"
#include "app/tests/visible_part.h"
#include "food_storage/storage_window.h"
#include "menu_planner/menu_planner_window.h"
#include "platform/testing/test_folder.h"
#include "platform/tests/qt/desktop_activation.h"
#include "platform/tests/qt/real_input.h"
#include "platform/tests/qt/reported_focus.h"
#include "recipes/recipe_window.h"
#include "recipes/store/tests/cookbook_bytes.h"
#include "shopping/list_dialog/open1.h"
#include "shopping/shoplist.h"
#include "shopping/store/list_file_name.h"

namespace {

using app_testing::PressWhereTheKeyboardIs;
using app_testing::ProgramWithSamples;
using app_testing::TypeWhereTheKeyboardIs;
using platform::qt::KeyboardHolder;
using platform::qt::testing::DesktopActivatesTheWindowBelow;
using platform::qt::testing::FocusEventsHeard;
using platform::qt::testing::KeysThroughTheReader;

// How the user answers a question.
enum class Way { Enter, AltLetter, TabSpace, Click };

const char* NameOf(Way way) {
    switch (way) {
        case Way::Enter: return "ByEnter";
        case Way::AltLetter: return "ByAltLetter";
        case Way::TabSpace: return "ByTabAndSpace";
        case Way::Click: return "ByClick";
    }
    return "";
}

// Answers each question the program asks with the button given, the way
// given, through the keys and the mouse as the desktop delivers them.
class Answering {
public:
    Answering(Way way, QMessageBox::StandardButton button) : way_(way), button_(button) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { answerOpenBox(); });
        poll_.start(10);
    }
    int asked() const { return asked_; }

private:
    void answerOpenBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == last_ || !box->isVisible() || !box->isActiveWindow()) return;
        last_ = box;
        ++asked_;
        QAbstractButton* wanted = box->button(button_);
        if (!wanted) wanted = box->defaultButton();
        QWidget* keys = box->focusWidget() ? box->focusWidget() : box;
        switch (way_) {
            case Way::Enter: QTest::keyClick(keys, Qt::Key_Return); break;
            case Way::AltLetter: {
                // A button without an access key (a lone OK) is answered by Enter.
                const QString text = wanted->text();
                const int amp = text.indexOf('&');
                if (amp < 0 || amp + 1 >= text.size()) {
                    QTest::keyClick(keys, Qt::Key_Return);
                    break;
                }
                QTest::keyClick(keys, static_cast<Qt::Key>(text[amp + 1].toUpper().unicode()), Qt::AltModifier);
                break;
            }
            case Way::TabSpace:
                for (int tab = 0; tab < 4 && box->focusWidget() != wanted; ++tab) {
                    QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Tab);
                    QApplication::processEvents();
                }
                QTest::keyClick(wanted, Qt::Key_Space);
                break;
            case Way::Click: QTest::mouseClick(wanted, Qt::LeftButton); break;
        }
    }

    Way way_;
    QMessageBox::StandardButton button_;
    QTimer poll_;
    QPointer<QMessageBox> last_;
    int asked_ = 0;
};

class HeardLast;

using Act = std::function<void(HeardLast&, QWidget&)>;

// What the reader must hear besides the control that holds the keyboard
// last: nothing but it (what the keys reached, the window opened), or not
// it before the question the row asks (a day the calendar moves to).
enum class Heard { LastOnly, OnlyIt, NotItBeforeTheQuestion };

// One thing a user does in a window, and the answer to the question it asks, if any.
struct HeardRow {
    const char* name;
    // Opens the window the row works in; null where it did not come up.
    std::function<ui::Form*(HeardLast&)> open;
    Act setUp;  // what comes before, unheard
    Act act;    // none: the opening is what is heard
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
    Heard heard = Heard::LastOnly;
    // The control the keyboard is back on once the question is answered: the
    // one it was on as the question came (the button whose access key asked it).
    const char* backOn = nullptr;
};

void PrintTo(const HeardRow& row, std::ostream* out) { *out << row.name; }

using Display = ProgramWithSamples::Display;

class HeardLast : public ProgramWithSamples, public ::testing::WithParamInterface<std::tuple<HeardRow, Way, Display>> {
public:
    HeardLast() : ProgramWithSamples(std::get<2>(GetParam())) {}

    QWidget* widget(QWidget& window, const char* name) const { return window.findChild<QWidget*>(name); }
    // Tab pressed until the keyboard reaches the control (or a part of it).
    void tabTo(QWidget& window, const char* name) {
        const QWidget* control = widget(window, name);
        ASSERT_NE(control, nullptr) << name;
        const auto reached = [control] {
            const QWidget* focus = QApplication::focusWidget();
            return focus && (focus == control || control->isAncestorOf(focus));
        };
        for (int tabs = 0; tabs < 60 && !reached(); ++tabs) press(window, Qt::Key_Tab);
        ASSERT_TRUE(reached()) << name;
    }
    // A key where the keyboard is; the events it brings run, the screen reader's turn among them.
    static void press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // An open menu or list takes the keys, as the desktop hands them to it.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            QTest::keyClick(popup->focusWidget() ? popup->focusWidget() : popup, key, modifiers);
            QApplication::processEvents();
        } else {
            PressWhereTheKeyboardIs(window, key, modifiers);
        }
        // A button's access key clicks it a moment later.
        if (modifiers & Qt::AltModifier) QTest::qWait(250);
        settleAWhile();
    }
    static void type(QWidget& window, const QString& text) {
        for (const QChar c : text) {
            TypeWhereTheKeyboardIs(window, QString(c));
            settleAWhile();
        }
    }
    // Long enough for every key the reader holds to come back, and what it sets off to run.
    static void settleAWhile() { QTest::qWait(20); }

    DesktopActivatesTheWindowBelow desktop;
    FocusEventsHeard heard;
    KeysThroughTheReader keys;
};

// What is wrong with where the keyboard is and what was heard: empty when
// the keyboard is on a control of the window, ringed, and the reader heard
// of it last (and as the row asks besides).
std::string KeyboardNotHeardWhereItIs(QWidget& window, FocusEventsHeard& heard, Heard rule) {
    const std::vector<const QObject*> of = heard.of();
    const std::vector<bool> asking = heard.inMessageBox();
    const std::string all = heard.take();
    QWidget* holder = KeyboardHolder();
    if (!holder || holder->window() != &window) return "no control of the window holds the keyboard; heard: " + all;
    const QFocusFrame* ring = window.findChild<QFocusFrame*>("focusMark");
    if (!ring || !ring->isVisible()) return "no ring shows where the keyboard is; heard: " + all;
    const std::string where = ", but the keyboard is on " + holder->objectName().toStdString() + "; heard: " + all;
    if (heard.lastOf() != holder) return "heard last: " + heard.lastName() + where;
    // A question's own buttons are heard while it is asked.
    std::size_t firstAsking = of.size();
    std::size_t heardOfHolder = 0;
    for (std::size_t i = 0; i < of.size(); ++i) {
        if (asking[i]) {
            firstAsking = std::min(firstAsking, i);
            continue;
        }
        const bool ofHolder = of[i] == holder;
        if (rule == Heard::OnlyIt && !ofHolder) return "heard more than the control that holds the keyboard" + where;
        if (rule == Heard::NotItBeforeTheQuestion && ofHolder && i < firstAsking)
            return "heard before the question" + where;
        heardOfHolder += ofHolder ? 1 : 0;
    }
    if (rule == Heard::NotItBeforeTheQuestion && firstAsking == of.size()) return "no question heard" + where;
    if (rule == Heard::NotItBeforeTheQuestion && heardOfHolder != 1) return "heard more than once" + where;
    return {};
}

TEST_P(HeardLast, IsTheControlThatHoldsTheKeyboard) {
    const auto& [row, way, display] = GetParam();
    Answering answering(way, row.answer);
    // The user is in the start window, heard there, before the row begins.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&windowOf(app.window<shell::Startfrm>())));
    settleAWhile();
    static_cast<void>(heard.take());
    if (row.act) {
        ASSERT_NE(row.open(*this), nullptr) << "the window did not come up";
        settleAWhile();
        if (row.setUp) row.setUp(*this, *QApplication::activeWindow());
        settleAWhile();
        static_cast<void>(heard.take());
    }
    const int askedBefore = answering.asked();
    ui::Form* form = row.act ? runtime.activeForm() : row.open(*this);
    ASSERT_NE(form, nullptr) << "the window did not come up";
    QWidget& window = windowOf(*form);
    if (row.act) row.act(*this, window);
    settleAWhile();
    if (row.answer != QMessageBox::NoButton) {
        EXPECT_EQ(answering.asked() - askedBefore, 1) << "one question was asked";
    }
    if (row.backOn) {
        EXPECT_EQ(QApplication::focusWidget(), window.findChild<QWidget*>(row.backOn)) << "back on " << row.backOn;
    }
    EXPECT_EQ(KeyboardNotHeardWhereItIs(window, heard, row.heard), "");
}

// --- the windows as the rows open them

ui::Form* ShoppingList(ProgramWithSamples& t) {
    basic::testing::WriteBytes(t.folder / shopping::ListFileName(t.runtime.today()).value(),
                               "\"  Milk\"\r\n\"1 gal\"\r\n\"  Eggs\"\r\n\"1 dozen\"\r\n");
    return t.open<shopping::Shoplist>(&shell::Startfrm::mRS);
}

ui::Form* Storage(ProgramWithSamples& t) {
    app_testing::WriteSampleStorage(t.folder);
    t.runtime.setBundledFolder(PANTRIVO_PICTURE_DIR);
    return t.open<food_storage::Form24>(&shell::Startfrm::mREmerg);
}

ui::Form* RecipeFile(ProgramWithSamples& t) {
    using recipes::testing::EntryText;
    using recipes::testing::RecordBytes;
    basic::testing::WriteBytes(t.folder / "Recipe2.db1", std::string(RecordBytes().line(1, "1", "cup", "cornmeal")) +
                                                             std::string(RecordBytes().line(1, "3", "cups", "flour")));
    basic::testing::WriteBytes(
        t.folder / "Breanfil.db1",
        recipes::testing::IndexFileBytes({EntryText("Corn Bread", 1), EntryText("Dinner Rolls", 2)}));
    return t.open<recipes::Form5>(&shell::Startfrm::mRF);
}

// The recipe window viewing Breads, the keyboard on the first name.
ui::Form* RecipeNames(ProgramWithSamples& t) {
    auto* recipe = static_cast<recipes::Form5*>(RecipeFile(t));
    if (!recipe) return nullptr;
    recipe->Combo1->setText("Breads");
    t.runtime.userMenu(*recipe->mOV);
    if (recipe->Combo2->ListCount() != 2) return nullptr;
    recipe->Combo2->userChose(0);
    recipe->Combo2->SetFocus();
    ProgramWithSamples::settle();
    return recipe;
}

ui::Form* Planner(ProgramWithSamples& t) { return t.open<menu_planner::Zcalandar>(&shell::Startfrm::mRMenu); }

QTableView& GridOf(QWidget& window) { return *window.findChild<QTableView*>("Grid1"); }

void TypeAnItem(HeardLast& t, QWidget& w, const char* item) {
    t.tabTo(w, "Text1(0)");
    t.type(w, item);
    t.press(w, Qt::Key_Return);
}

// clang-format off
const HeardRow Rows[] = {
    {"ShoppingOpened", ShoppingList, {}, {}, QMessageBox::NoButton, Heard::OnlyIt},
    {"ShoppingItemEntered", ShoppingList, {}, [](HeardLast& t, QWidget& w) { TypeAnItem(t, w, "Eggs"); }},
    {"ShoppingAmountEntered", ShoppingList, [](HeardLast& t, QWidget& w) {
         TypeAnItem(t, w, "Milk");
         app_testing::ReachCellByKeys(w, GridOf(w), 1, 1);
         t.press(w, Qt::Key_Space);
         t.type(w, "2 gal");
     }, [](HeardLast& t, QWidget& w) { t.press(w, Qt::Key_Return); }},
    // The list is saved over its own file: the question whether to replace it.
    {"ShoppingSavedOverItsFileAnsweredNo", ShoppingList, [](HeardLast& t, QWidget& w) { TypeAnItem(t, w, "Bread"); },
     [](HeardLast& t, QWidget& w) { t.press(w, Qt::Key_S, Qt::AltModifier); }, QMessageBox::No, Heard::LastOnly,
     "Command1(5)"},
    {"ShoppingSavedOverItsFileAnsweredYes", ShoppingList, [](HeardLast& t, QWidget& w) { TypeAnItem(t, w, "Bread"); },
     [](HeardLast& t, QWidget& w) { t.press(w, Qt::Key_S, Qt::AltModifier); }, QMessageBox::Yes, Heard::LastOnly,
     "Command1(5)"},
    {"ShoppingAccessKey", ShoppingList, {}, [](HeardLast& t, QWidget& w) { t.press(w, Qt::Key_C, Qt::AltModifier); },
     QMessageBox::NoButton, Heard::OnlyIt},
    {"StorageOpened", Storage, {}, {}, QMessageBox::NoButton, Heard::OnlyIt},
    {"StorageAccessKey", Storage, {}, [](HeardLast& t, QWidget& w) { t.press(w, Qt::Key_W, Qt::AltModifier); },
     QMessageBox::NoButton, Heard::OnlyIt},
    {"StorageAmountEntered", Storage, [](HeardLast& t, QWidget& w) {
         app_testing::ReachCellByKeys(w, GridOf(w), 3, 2);
         t.press(w, Qt::Key_Space);
         t.type(w, "6 cans");
     }, [](HeardLast& t, QWidget& w) { t.press(w, Qt::Key_Return); }},
    {"StorageSavedBySpace", Storage, [](HeardLast& t, QWidget& w) {
         app_testing::ReachCellByKeys(w, GridOf(w), 3, 2);
         t.press(w, Qt::Key_Space);
         t.type(w, "6 cans");
         t.press(w, Qt::Key_Return);
         t.tabTo(w, "Command6");
     }, [](HeardLast& t, QWidget& w) { t.press(w, Qt::Key_Space); }},
    {"StorageTabOutOfTheArmedBox", Storage, [](HeardLast& t, QWidget& w) {
         app_testing::ReachCellByKeys(w, GridOf(w), 3, 2);
         t.press(w, Qt::Key_Space);
     }, [](HeardLast& t, QWidget& w) { t.press(w, Qt::Key_Tab); }},
    {"StorageItemDefaults", Storage, {}, [](HeardLast& t, QWidget& w) { t.press(w, Qt::Key_I, Qt::AltModifier); },
     QMessageBox::Yes, Heard::LastOnly, "Command4"},
    {"StorageApproximateAmounts", Storage, {},
     [](HeardLast& t, QWidget& w) { t.press(w, Qt::Key_A, Qt::AltModifier); }, QMessageBox::Yes, Heard::LastOnly,
     "Command5"},
    {"RecipeCreateOnATypeWithoutRecipes", RecipeFile, {},
     [](HeardLast& t, QWidget& w) { t.press(w, Qt::Key_C, Qt::AltModifier); }, QMessageBox::Ok},
    {"RecipeDownInTheNames", RecipeNames, {}, [](HeardLast& t, QWidget& w) { t.press(w, Qt::Key_Down); }},
    // The type next to Breads, chosen in the open type list, has no recipes.
    {"RecipeViewATypeWithoutRecipes", RecipeNames, [](HeardLast& t, QWidget& w) {
         t.tabTo(w, "Combo1");
         t.press(w, Qt::Key_Down, Qt::AltModifier);
     }, [](HeardLast& t, QWidget& w) {
         t.press(w, Qt::Key_Up);
         t.press(w, Qt::Key_Return);
     }, QMessageBox::Ok},
    {"RecipeViewATypeWithoutRecipesByMouse", RecipeNames, {}, [](HeardLast&, QWidget& w) {
         auto& types = *w.findChild<QComboBox*>("Combo1");
         ASSERT_TRUE(platform::qt::testing::PickByMouse(types, types.currentIndex() - 1));
         HeardLast::settleAWhile();
     }, QMessageBox::Ok},
    {"PlannerOpened", Planner, {}, {}, QMessageBox::NoButton, Heard::OnlyIt},
    {"PlannerAccessKey", Planner, {}, [](HeardLast& t, QWidget& w) { t.press(w, Qt::Key_S, Qt::AltModifier); },
     QMessageBox::NoButton, Heard::OnlyIt},
    {"RecipeAccessKey", RecipeNames, {}, [](HeardLast& t, QWidget& w) { t.press(w, Qt::Key_V, Qt::AltModifier); },
     QMessageBox::NoButton, Heard::OnlyIt},
    {"PlannerEntryTypedThenRightInTheCalendar", Planner, [](HeardLast& t, QWidget& w) {
         t.tabTo(w, "Text1(0)");
         t.type(w, "Waffles");
         for (int tabs = 0; tabs < 40 && QApplication::focusWidget()->objectName() != "qt_calendar_calendarview"; ++tabs)
             t.press(w, Qt::Key_Tab, Qt::ShiftModifier);
     }, [](HeardLast& t, QWidget& w) { t.press(w, Qt::Key_Right); }, QMessageBox::Yes,
     Heard::NotItBeforeTheQuestion},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(EachRow, HeardLast,
                         ::testing::Combine(::testing::ValuesIn(Rows),
                                            ::testing::Values(Way::Enter, Way::AltLetter, Way::TabSpace, Way::Click),
                                            ::testing::Values(Display::FullScreen, Display::Smaller)),
                         [](const auto& info) {
                             const Display display = std::get<2>(info.param);
                             return std::string(std::get<0>(info.param).name) + NameOf(std::get<1>(info.param)) +
                                    (display == Display::Smaller ? "Smaller" : "FullScreen");
                         });

// --- every window and panel, walked round by Tab and Shift+Tab

class EachScreenWalked : public ProgramWithSamples,
                         public ::testing::WithParamInterface<std::tuple<app_testing::ScreenCase, Display>> {
public:
    EachScreenWalked() : ProgramWithSamples(std::get<1>(GetParam())) {}

    DesktopActivatesTheWindowBelow desktop;
    FocusEventsHeard heard;
    KeysThroughTheReader keys;
};

// Each Tab and Shift+Tab is heard as the control it reached, and nothing
// else; a notice a control brings up as it takes the keyboard is closed,
// and the keyboard is back, heard there last.
TEST_P(EachScreenWalked, EachTabIsHeardAsTheControlItReached) {
    ui::Form* form = std::get<0>(GetParam()).open(*this);
    ASSERT_NE(form, nullptr) << "the screen did not come up";
    QWidget& window = windowOf(*form);
    HeardLast::settleAWhile();
    static_cast<void>(heard.take());
    const app_testing::ModalWindowsClosed closed(&window);
    QStringList wrong;
    int stops = 0;
    for (const QWidget* widget : window.findChildren<QWidget*>())
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(&window) && widget->isEnabled()) ++stops;
    for (const Qt::KeyboardModifier direction : {Qt::NoModifier, Qt::ShiftModifier}) {
        for (int step = 0; step < stops + 2; ++step) {
            const qsizetype noticesBefore = closed.titles().size();
            PressWhereTheKeyboardIs(window, Qt::Key_Tab, direction);
            HeardLast::settleAWhile();
            // Where a notice came up, the keyboard goes back where it was before it moves on.
            const bool notice = closed.titles().size() != noticesBefore;
            const std::string why = KeyboardNotHeardWhereItIs(window, heard, notice ? Heard::LastOnly : Heard::OnlyIt);
            if (!why.empty() && !wrong.contains(QString::fromStdString(why))) wrong << QString::fromStdString(why);
        }
    }
    EXPECT_EQ(wrong.join("\n").toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, EachScreenWalked,
                         ::testing::Combine(::testing::ValuesIn([] {
                                                std::vector<app_testing::ScreenCase> screens =
                                                    app_testing::EveryWindow();
                                                const auto& panels = app_testing::EveryPanel();
                                                screens.insert(screens.end(), panels.begin(), panels.end());
                                                return screens;
                                            }()),
                                            ::testing::Values(Display::FullScreen, Display::Smaller)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Display::Smaller ? "Smaller" : "FullScreen");
                         });

// --- the list file dialog, the crash's way in, every way in and out, round after round

enum class DialogIn { MenuByKeys, SideButtonByMouse };
enum class DialogOut { EnterInTheList, SpaceOnOK, Esc, CloseBox };

class ListFileDialogWithAReader : public ProgramWithSamples,
                                  public ::testing::WithParamInterface<std::tuple<DialogIn, DialogOut, Display>> {
public:
    ListFileDialogWithAReader() : ProgramWithSamples(std::get<2>(GetParam())) {}

    // Leaves the dialog the test's way once it is up with the keyboard.
    void leaveWhenUp() {
        watch.disconnect();
        watch.callOnTimeout([this] {
            auto* dialog = app.loadedWindow<shopping::Open1>();
            QWidget* shown = dialog ? windows.windowOf(*dialog) : nullptr;
            if (!shown || !shown->isActiveWindow()) return;
            watch.stop();
            ++shownRounds;
            const auto press = [shown](Qt::Key key) { HeardLast::press(*shown, key); };
            switch (std::get<1>(GetParam())) {
                case DialogOut::EnterInTheList:
                    press(Qt::Key_Tab);
                    press(Qt::Key_Down);
                    press(Qt::Key_Return);
                    break;
                case DialogOut::SpaceOnOK:
                    press(Qt::Key_Tab);
                    press(Qt::Key_Down);
                    for (int tabs = 0; tabs < 5 && QApplication::focusWidget()->objectName() != "Command1"; ++tabs)
                        press(Qt::Key_Tab);
                    press(Qt::Key_Space);
                    break;
                case DialogOut::Esc: press(Qt::Key_Escape); break;
                case DialogOut::CloseBox: shown->windowHandle()->close(); break;
            }
        });
        watch.start(5);
    }

    QTimer watch;
    int shownRounds = 0;
    DesktopActivatesTheWindowBelow desktop;
    FocusEventsHeard heard;
    KeysThroughTheReader keys;
};

TEST_P(ListFileDialogWithAReader, ClosesWithTheProgramRunningAndTheKeyboardHeardWhereItIs) {
    const auto& [in, out, display] = GetParam();
    basic::testing::WriteBytes(folder / "01Dec26.Lst", "\"  Bread\"\r\n\"2 loaves\"\r\n");
    auto* list = static_cast<shopping::Shoplist*>(ShoppingList(*this));
    ASSERT_NE(list, nullptr);
    QWidget& window = windowOf(*list);
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        HeardLast::settleAWhile();
        static_cast<void>(heard.take());
        leaveWhenUp();
        if (in == DialogIn::MenuByKeys) {
            HeardLast::press(window, Qt::Key_O, Qt::AltModifier);
            const auto chosen = [] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                return menu && menu->activeAction() && menu->activeAction()->text() == "&Open an Existing List";
            };
            for (int down = 0; down < 8 && !chosen(); ++down) HeardLast::press(window, Qt::Key_Down);
            ASSERT_TRUE(chosen()) << "the menu item reached";
            HeardLast::press(window, Qt::Key_Return);
        } else {
            ASSERT_TRUE(app_testing::ClickWhereItShows(window, *window.findChild<QWidget*>("Toolbar2:2")));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownRounds == round && !app.loadedWindow<shopping::Open1>(); }, 3000))
            << "the dialog came up and closed";
        HeardLast::settleAWhile();
        const bool chosen = out == DialogOut::EnterInTheList || out == DialogOut::SpaceOnOK;
        if (chosen) {
            EXPECT_EQ(list->Text1[shopping::Shoplist::DateBox]->Text(), "12/01/26") << "the list opened";
            EXPECT_EQ(QString::fromStdString(list->Grid1->TextMatrix(1, 0)).trimmed(), "Bread");
        }
        EXPECT_EQ(KeyboardNotHeardWhereItIs(window, heard, Heard::LastOnly), "");
    }
}

std::string DialogRoundName(const std::tuple<DialogIn, DialogOut, Display>& round) {
    static const char* const ins[] = {"MenuByKeys", "SideButtonByMouse"};
    static const char* const outs[] = {"EnterInTheList", "SpaceOnOK", "Esc", "CloseBox"};
    return std::string(ins[static_cast<int>(std::get<0>(round))]) + "Then" +
           outs[static_cast<int>(std::get<1>(round))] +
           (std::get<2>(round) == Display::Smaller ? "Smaller" : "FullScreen");
}

INSTANTIATE_TEST_SUITE_P(EveryWay, ListFileDialogWithAReader,
                         ::testing::Combine(::testing::Values(DialogIn::MenuByKeys, DialogIn::SideButtonByMouse),
                                            ::testing::Values(DialogOut::EnterInTheList, DialogOut::SpaceOnOK,
                                                              DialogOut::Esc, DialogOut::CloseBox),
                                            ::testing::Values(Display::FullScreen, Display::Smaller)),
                         [](const auto& info) { return DialogRoundName(info.param); });

}  // namespace
