// The food storage window's panels own it while they are up: what a person
// does by the mouse and by the keys with what shows beside the preview or
// the rollup changes no cell, no view, no file and no page of the preview,
// and the keyboard stays within the panel; in both display modes, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <ostream>
#include <tuple>

#include "app/tests/program_on_screen.h"
#include "app/tests/visible_part.h"
#include "food_storage/storage_window.h"
#include "platform/testing/test_folder.h"
#include "shell/settings_files.h"
#include "shell/startfrm.h"

namespace {

using food_storage::Form24;

// What the user does while a panel is up: opens it, then acts beside it.
struct PanelRow {
    const char* name;
    std::function<void(platform::Runtime&, Form24&)> open;
    std::function<void(Form24&, QWidget&)> act;
};

void PrintTo(const PanelRow& row, std::ostream* out) { *out << row.name; }

class FoodStoragePanelsOnScreen : public app_testing::ProgramOnScreen,
                                  public ::testing::WithParamInterface<std::tuple<PanelRow, bool>> {
protected:
    FoodStoragePanelsOnScreen() {
        std::filesystem::copy(std::filesystem::path(PANTRIVO_PICTURE_DIR) / "toolbar", folder / "toolbar");
        // The Grains row with an amount on hand; the other 59 rows empty.
        std::string table;
        for (int cell = 0; cell < 60 * 8; ++cell)
            table += cell == 0 ? "\"Grains\"\r\n" : cell == 4 ? "\"250 lbs\"\r\n" : "\"\"\r\n";
        basic::testing::WriteBytes(folder / "FdsB1.Fil", table);
        basic::testing::WriteBytes(folder / "FdsB2.Fil", "\"4\"\r\n");
        food_storage::RegisterFoodStorage(app);
    }

    static std::string TableTexts(Form24& storage) {
        std::string texts;
        for (int r = 0; r < storage.Grid1->Rows(); ++r)
            for (int c = 0; c < storage.Grid1->Cols(); ++c) texts += storage.Grid1->TextMatrix(r, c) + "\n";
        return texts;
    }
};

// The strip of the grid that shows beside the panel clicked, "9" typed and Enter.
void GridStripTyped(Form24&, QWidget& window) {
    auto* grid = window.findChild<QTableView*>("Grid1");
    EXPECT_TRUE(app_testing::ClickWhereItShows(window, *grid->viewport())) << "a strip of the grid shows";
    app_testing::TypeWhereTheKeyboardIs(window, "9");
    app_testing::PressWhereTheKeyboardIs(window, Qt::Key_Return);
}
void SideButtonsClicked(Form24&, QWidget& window) {
    for (QToolButton* button : window.findChild<QWidget*>("Toolbar2")->findChildren<QToolButton*>()) {
        const bool own = button->toolTip() == "Help" || button->toolTip() == "Exit" ||
                         button->toolTip().startsWith("Grid") || button->toolTip() == "Panel Color";
        if (!window.findChild<QWidget*>("SSPanel80")->isVisible() && own) continue;
        EXPECT_FALSE(button->isEnabled()) << button->toolTip().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
}
void AccessKeysAndTab(Form24&, QWidget& window) {
    for (const Qt::Key key : {Qt::Key_S, Qt::Key_I, Qt::Key_A, Qt::Key_X})
        app_testing::PressWhereTheKeyboardIs(window, key, Qt::AltModifier);
    for (int tab = 0; tab < 6; ++tab) app_testing::PressWhereTheKeyboardIs(window, Qt::Key_Tab);
}

void OpenPreview(platform::Runtime& runtime, Form24& w) { runtime.userClick(*w.Command1); }
void OpenRollup(platform::Runtime& runtime, Form24& w) { runtime.userMenu(*w.mR); }

// clang-format off
const PanelRow Rows[] = {
    {"PreviewGridStripTyped", OpenPreview, GridStripTyped},
    {"PreviewSideButtonsClicked", OpenPreview, SideButtonsClicked},
    {"PreviewAccessKeysAndTab", OpenPreview, AccessKeysAndTab},
    {"RollupGridStripTyped", OpenRollup, GridStripTyped},
    {"RollupCategoryClicked", OpenRollup, [](Form24&, QWidget& window) {
         EXPECT_TRUE(app_testing::ClickWhereItShows(window, *window.findChild<QWidget*>("Command3D1(1)"))) << "its edge shows";
     }},
    {"RollupSideButtonsClicked", OpenRollup, SideButtonsClicked},
    {"RollupAccessKeysAndTab", OpenRollup, AccessKeysAndTab},
};
// clang-format on

TEST_P(FoodStoragePanelsOnScreen, WhatShowsBesideAPanelChangesNothingAndTheKeyboardStaysInIt) {
    const auto& [row, smaller] = GetParam();
    if (smaller) {
        ASSERT_TRUE(chooseSmallerDisplay());
    }
    app.Start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(windows.windowOf(app.window<shell::Startfrm>())));
    app.vars.StorageKind = 0;  // the basic kind, with its rollup
    app.window<Form24>().Show();
    Form24* storage = app.loadedWindow<Form24>();
    ASSERT_NE(storage, nullptr);
    QWidget& window = *windows.windowOf(*storage);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const std::string table = basic::testing::ReadBytes(folder / "FdsB1.Fil");
    const std::string family = basic::testing::ReadBytes(folder / "FdsB2.Fil");
    const std::string cells = TableTexts(*storage);

    row.open(runtime, *storage);
    QApplication::processEvents();
    const ui::Control* owner = storage->owningPanel();
    ASSERT_NE(owner, nullptr) << "the panel owns the window";
    // Enter may press the panel's own button that has the keyboard, which closes it.
    const QWidget* ownerWidget = window.findChild<QWidget*>(QString::fromStdString(owner->name()));
    const std::string pages = storage->preview().isOpen() ? app_testing::PageTexts(storage->preview().document()) : "";
    row.act(*storage, window);
    QApplication::processEvents();

    ASSERT_TRUE(storage->isLoaded());
    EXPECT_EQ(storage->state().CurrentCategory, 0) << "the All view stays";
    EXPECT_EQ(TableTexts(*storage), cells);
    EXPECT_FALSE(storage->state().document.changed);
    if (storage->preview().isOpen()) {
        EXPECT_EQ(app_testing::PageTexts(storage->preview().document()), pages) << "what will print";
    }
    EXPECT_EQ(basic::testing::ReadBytes(folder / "FdsB1.Fil"), table);
    EXPECT_EQ(basic::testing::ReadBytes(folder / "FdsB2.Fil"), family);
    EXPECT_EQ(app_testing::KeyboardOutOfSight(window, ownerWidget).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(EachPanel, FoodStoragePanelsOnScreen,
                         ::testing::Combine(::testing::ValuesIn(Rows), ::testing::Bool()),
                         app_testing::RowInDisplayMode);

}  // namespace
