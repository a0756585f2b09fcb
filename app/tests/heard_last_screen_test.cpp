// With a screen reader listening, whose keys reach the program a turn
// later, and the desktop handing the activation back as a window manager
// does: after each thing a user does in a window, by the keys, and after
// every question it asks, however answered, the keyboard is on a control of
// the window, ringed, and that control is what the reader heard of last.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>

#include "app/tests/every_screen.h"
#include "app/tests/grid_cells_on_screen.h"
#include "app/tests/program_heard.h"
#include "app/tests/storage_samples.h"
#include "app/tests/visible_part.h"
#include "food_storage/storage_window.h"
#include "menu_planner/menu_planner_window.h"
#include "platform/testing/test_folder.h"
#include "platform/tests/qt/real_input.h"
#include "recipes/recipe_window.h"
#include "recipes/store/tests/cookbook_bytes.h"
#include "shopping/shoplist.h"
#include "shopping/store/list_file_name.h"

namespace {

using app_testing::Heard;
using app_testing::KeyboardNotHeardWhereItIs;
using app_testing::ProgramHeard;
using app_testing::ProgramWithSamples;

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

class HeardLast : public ProgramHeard, public ::testing::WithParamInterface<std::tuple<HeardRow, Way, Display>> {
public:
    HeardLast() : ProgramHeard(std::get<2>(GetParam())) {}
};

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

}  // namespace
