// The shopping list's panels own the window while they are up: what a
// person does by the mouse and by the keys with what shows beside a panel
// changes no list, no file, and no page of the preview, and the keyboard
// stays within the panel; in both display modes, on the offscreen screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <ostream>
#include <tuple>

#include "app/tests/program_on_screen.h"
#include "app/tests/visible_part.h"
#include "platform/tests/qt/reported_focus.h"
#include "platform/testing/test_folder.h"
#include "shell/settings_files.h"
#include "shell/startfrm.h"
#include "shopping/shoplist.h"
#include "shopping/store/list_file_name.h"

namespace {

using shopping::Shoplist;

class ShoppingListPanelsOnScreen;

// What the user does while a panel is up: opens it, then acts beside it.
struct PanelRow {
    const char* name;
    std::function<void(ShoppingListPanelsOnScreen&, Shoplist&, QWidget&)> open;
    std::function<void(ShoppingListPanelsOnScreen&, Shoplist&, QWidget&)> act;
};

void PrintTo(const PanelRow& row, std::ostream* out) { *out << row.name; }

// The list's preview opened by a click on "&Print", as the user opens it.
void OpenPreview(ShoppingListPanelsOnScreen&, Shoplist&, QWidget& window) {
    QTest::mouseClick(window.findChild<QWidget*>("Command1(4)"), Qt::LeftButton);
    QApplication::processEvents();
}

// The list's preview opened by the side toolbar's printer.
void OpenPreviewFromSideToolbar(ShoppingListPanelsOnScreen&, Shoplist&, QWidget& window) {
    for (QToolButton* button : window.findChild<QWidget*>("Toolbar2")->findChildren<QToolButton*>())
        if (button->toolTip() == "Print") QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
}

class ShoppingListPanelsOnScreen : public app_testing::ProgramOnScreen,
                                   public ::testing::WithParamInterface<std::tuple<PanelRow, bool>> {
public:
    using ProgramOnScreen::folder;
    using ProgramOnScreen::runtime;

    ShoppingListPanelsOnScreen() {
        std::filesystem::copy(std::filesystem::path(PANTRIVO_PICTURE_DIR) / "toolbar", folder / "toolbar");
        basic::testing::WriteBytes(folder / "LISTNAME.Fil", "\"Eggs\"\r\n\"Bread\"\r\n");
        shopping::RegisterShoppingList(app);
    }

    QWidget* widget(QWidget& window, const char* name) const { return window.findChild<QWidget*>(name); }
    // The widget of the panel that owns the window, if one does.
    static const QWidget* Owner(Shoplist& list, QWidget& window) {
        const ui::Control* owner = list.owningPanel();
        return owner ? window.findChild<QWidget*>(QString::fromStdString(owner->name())) : nullptr;
    }
};

// clang-format off
const PanelRow Rows[] = {
    // The amount box's strip beside the preview clicked, "2 lbs" typed and Enter.
    {"PreviewAmountBoxTyped", OpenPreview, [](auto& t, Shoplist&, QWidget& window) {
         EXPECT_TRUE(app_testing::ClickWhereItShows(window, *t.widget(window, "Text1(1)"))) << "its strip shows";
         app_testing::TypeWhereTheKeyboardIs(window, "2 lbs");
         app_testing::PressWhereTheKeyboardIs(window, Qt::Key_Return);
     }},
    {"PreviewRecipeSelectClicked", OpenPreview, [](auto& t, Shoplist& w, QWidget& window) {
         EXPECT_TRUE(app_testing::ClickWhereItShows(window, *t.widget(window, "Command1(8)"))) << "its edge shows";
         EXPECT_FALSE(w.recipeSelect().isOpen());
     }},
    // The keyboard on Cancel, as the preview gives it, shows there.
    {"PreviewFromSideToolbarKeyboardShows", OpenPreviewFromSideToolbar, [](auto&, Shoplist&, QWidget& window) {
         EXPECT_TRUE(window.findChild<QWidget*>("SSCommand80(2)")->hasFocus());
         EXPECT_EQ(app_testing::KeyboardPlaceUnmarked(window).toStdString(), "") << "shows no focus mark";
     }},
    // A menu opened by its access key and closed: the focus is back where the keyboard is.
    {"PreviewFromSideToolbarEditMenuClosed", OpenPreviewFromSideToolbar, [](auto&, Shoplist&, QWidget& window) {
         QWidget* cancel = window.findChild<QWidget*>("SSCommand80(2)");
         EXPECT_TRUE(cancel->hasFocus()) << "the preview gave Cancel the keyboard";
         app_testing::PressWhereTheKeyboardIs(window, Qt::Key_E, Qt::AltModifier);
         ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the Edit menu opened";
         QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
         QApplication::processEvents();
         EXPECT_TRUE(cancel->hasFocus());
         EXPECT_EQ(platform::qt::testing::FocusedWithoutTheKeyboard(window).join(", ").toStdString(), "");
     }},
    // The right button beside the worksheet's preview: no Options popup over it.
    {"WorksheetRightButton", [](auto& t, Shoplist& w, QWidget&) { t.runtime.userMenu(*w.mOW); },
     [](auto& t, Shoplist&, QWidget& window) {
         // A popup that came up waits for an answer: it is closed, and counted.
         bool popped = false;
         const QObject watch;
         QTimer::singleShot(300, &watch, [&popped] {
             if (QWidget* popup = QApplication::activePopupWidget()) {
                 popped = true;
                 popup->close();
             }
         });
         EXPECT_TRUE(app_testing::ClickWhereItShows(window, *t.widget(window, "Panel3D1"), Qt::RightButton, false));
         QTest::qWait(400);
         EXPECT_FALSE(popped) << "no Options popup";
     }},
    {"WorksheetSideButtonsClicked", [](auto& t, Shoplist& w, QWidget&) { t.runtime.userMenu(*w.mOW); },
     [](auto&, Shoplist&, QWidget& window) {
         for (QToolButton* button : window.findChild<QWidget*>("Toolbar2")->findChildren<QToolButton*>()) {
             EXPECT_FALSE(button->isEnabled()) << button->toolTip().toStdString();
             QTest::mouseClick(button, Qt::LeftButton);
         }
     }},
    // The access keys of what the preview covers.
    {"PreviewAccessKeys", OpenPreview, [](auto&, Shoplist&, QWidget& window) {
         for (const Qt::Key key : {Qt::Key_R, Qt::Key_Q, Qt::Key_S, Qt::Key_D, Qt::Key_X})
             app_testing::PressWhereTheKeyboardIs(window, key, Qt::AltModifier);
     }},
    {"QuickSelectSideButtonsClicked", [](auto& t, Shoplist& w, QWidget&) { t.runtime.userMenu(*w.mOSel); },
     [](auto&, Shoplist&, QWidget& window) {
         for (QToolButton* button : window.findChild<QWidget*>("Toolbar2")->findChildren<QToolButton*>()) {
             if (button->toolTip() == "Print Worksheet" || button->toolTip() == "Help" || button->toolTip() == "Exit")
                 continue;
             EXPECT_FALSE(button->isEnabled()) << button->toolTip().toStdString();
             QTest::mouseClick(button, Qt::LeftButton);
         }
     }},
    {"QuickSelectTabAndAccessKeys", [](auto& t, Shoplist& w, QWidget&) { t.runtime.userMenu(*w.mOSel); },
     [](auto&, Shoplist&, QWidget& window) {
         for (int tab = 0; tab < 8; ++tab) app_testing::PressWhereTheKeyboardIs(window, Qt::Key_Tab);
         for (const Qt::Key key : {Qt::Key_S, Qt::Key_C, Qt::Key_D, Qt::Key_A, Qt::Key_P})
             app_testing::PressWhereTheKeyboardIs(window, key, Qt::AltModifier);
     }},
    // Recipe Select reads the cookbook its own menu chooses, which stays at hand.
    {"RecipeSelectCookbookByKeys", [](auto& t, Shoplist& w, QWidget&) { t.runtime.userMenu(*w.mOR); },
     [](auto&, Shoplist& w, QWidget& window) {
         app_testing::PressWhereTheKeyboardIs(window, Qt::Key_O, Qt::AltModifier);
         ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the Options menu opened";
         // "Select Cook&book", the menu's first item, shares its letter with a
         // covered item: it is reached by the arrows, its submenu by Right.
         auto* options = qobject_cast<QMenu*>(QApplication::activePopupWidget());
         ASSERT_NE(options, nullptr);
         if (!options->activeAction()) QTest::keyClick(options, Qt::Key_Down);
         ASSERT_EQ(options->activeAction(), options->actions().front());
         QTest::keyClick(options, Qt::Key_Right);
         ASSERT_NE(QApplication::activePopupWidget(), options) << "Select Cookbook opened";
         // Its items carry the titles, without access keys: the second by the arrow.
         QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
         QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
         QApplication::processEvents();
         EXPECT_TRUE(w.mOCB1[1]->Checked());
         EXPECT_TRUE(w.recipeSelect().isOpen());
     }},
};
// clang-format on

TEST_P(ShoppingListPanelsOnScreen, WhatShowsBesideAPanelChangesNothingAndTheKeyboardStaysInIt) {
    const auto& [row, smaller] = GetParam();
    if (smaller) {
        ASSERT_TRUE(chooseSmallerDisplay());
    }
    Shoplist* list = openFromStartMenu<Shoplist>(&shell::Startfrm::mRS);
    ASSERT_NE(list, nullptr);
    QWidget& window = *windows.windowOf(*list);
    list->AddSelections({{"Eggs", ""}, {"Bread", ""}}, false);
    runtime.userClick(*list->Command1[Shoplist::SaveButton]);
    const auto date = shopping::ParseDateBoxText(list->Text1[Shoplist::DateBox]->Text());
    ASSERT_TRUE(date);
    const std::filesystem::path listFile = folder / shopping::ListFileName(*date).value_or("");
    ASSERT_TRUE(std::filesystem::exists(listFile));
    const std::string listBytes = basic::testing::ReadBytes(listFile);
    const std::string masterBytes = basic::testing::ReadBytes(folder / "LISTNAME.Fil");
    list->Grid1->userChoseCell(1, 1);  // Eggs' amount: the keypad opens on it
    ASSERT_FALSE(list->SSPanel4->Visible());

    row.open(*this, *list, window);
    QApplication::processEvents();
    const QWidget* owner = Owner(*list, window);
    ASSERT_NE(owner, nullptr) << "the panel owns the window";
    const std::string pages = list->preview().isOpen() ? app_testing::PageTexts(list->preview().document()) : "";
    row.act(*this, *list, window);
    QApplication::processEvents();

    ASSERT_TRUE(list->isLoaded());
    EXPECT_EQ(list->Grid1->TextMatrix(1, 0), "  Eggs");
    EXPECT_EQ(list->Grid1->TextMatrix(1, 1), "") << "the grid holds what the preview shows";
    EXPECT_EQ(list->Grid1->TextMatrix(2, 0), "  Bread");
    EXPECT_EQ(list->list().LineCount(), 2);
    if (list->preview().isOpen() && !pages.empty()) {
        EXPECT_EQ(app_testing::PageTexts(list->preview().document()), pages) << "what will print";
    }
    EXPECT_EQ(basic::testing::ReadBytes(listFile), listBytes);
    EXPECT_EQ(basic::testing::ReadBytes(folder / "LISTNAME.Fil"), masterBytes);
    EXPECT_EQ(app_testing::KeyboardOutOfSight(window, Owner(*list, window)).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(EachPanel, ShoppingListPanelsOnScreen,
                         ::testing::Combine(::testing::ValuesIn(Rows), ::testing::Bool()),
                         app_testing::RowInDisplayMode);

}  // namespace
