// What a screen reader hears for each control, and that the widgets keep the
// model's names.
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "platform/qt/input_dialog.h"
#include "platform/ui/design_row.h"
#include "sample_window.h"

namespace platform::qt::testing {
namespace {

// Builds on the sample form from QtFormTest. place sets exact twip positions, which matter where a
// box is named by the label standing beside it.
class AccessibleNamesTest : public QtFormTest {
protected:
    // A control added to the sample form at a place of its own (twips), with its caption.
    template <class Kind>
    Kind& place(const char* name, ui::design::Rect where, const char* caption = "") {
        auto& control = form->add<Kind>(name);
        control.Move(where.left, where.top, where.width, where.height);
        // An empty caption leaves the control's caption as it was instead of setting it to empty.
        if (*caption) control.setCaption(caption);
        return control;
    }
};

TEST_F(AccessibleNamesTest, EachControlIsNamedByItsOwnNameItsCaptionOrItsTooltip) {
    form->shelf->setToolTipText("Which shelf");
    form->ok->setAccessibleName("Accept the address");
    form->background->setToolTipText("");
    // Index 2 makes the button a member of a control array, looked up below as cmdPick(2).
    auto& pick = form->add<ui::CommandButton>("cmdPick", 2);
    // Each "&&" is a literal ampersand and a lone "&" marks the access key, so what is heard is
    // "&Pick 2".
    pick.setCaption("&&Pick &2");
    form->Show();
    struct Case {
        const char* objectName;
        const char* heard;
    };
    const Case cases[] = {
        {"lblHeading", "Name & address"},  // the caption as it shows, without its access key
        {"cmdOK", "Accept the address"},   // a name of its own wins over the caption
        {"cmdCancel", "Cancel"},
        {"cmdPick(2)", "&Pick 2"},  // a control array's member keeps its index
        {"fraKinds", "Kinds"},
        {"lblNote", "Pantry\nshelves"},
        {"txtShelf", "Which shelf"},  // no caption: the tooltip
        {"imgBack", ""},
    };
    for (const Case& c : cases) {
        QWidget* shown = widget(c.objectName);
        ASSERT_NE(shown, nullptr) << c.objectName;
        // The name is read from the Qt widget itself, so this checks what the model pushed onto
        // the widget.
        EXPECT_EQ(shown->accessibleName(), QString::fromUtf8(c.heard)) << c.objectName;
    }
}

TEST_F(AccessibleNamesTest, ListsCombosAndBarsAreNamedWithTheirParts) {
    auto& foods = form->add<ui::ListBox>("lstFoods");
    foods.setAccessibleName("Foods");
    auto& amount = form->add<ui::ComboBox>("cboAmount");
    // A simple combo shows its text line and its list at once, and both child widgets must carry
    // the box's name.
    amount.setStyle(ui::ComboStyle::SimpleCombo);
    amount.setToolTipText("Amount");
    auto& unit = form->add<ui::ComboBox>("cboUnit");
    unit.setToolTipText("Unit");
    auto& tools = form->add<ui::Toolbar>("tbrMain");
    tools.setToolTipText("Main tools");
    ui::ToolbarButton open;
    open.key = "open";
    open.toolTip = "Open a cookbook";
    // Buttons are found by the bar's name and their place from 1: tbrMain:1 is open, tbrMain:2 the
    // bare one.
    tools.addButton(open);
    ui::ToolbarButton bare;
    bare.key = "blank";
    tools.addButton(bare);
    auto& load = form->add<ui::ProgressBar>("prgLoad");
    load.setAccessibleName("Loading the cookbook");
    form->Show();

    EXPECT_EQ(widget("lstFoods")->accessibleName(), "Foods");
    EXPECT_EQ(widget("cboUnit")->accessibleName(), "Unit");
    EXPECT_EQ(widget("prgLoad")->accessibleName(), "Loading the cookbook");
    // The simple combo's text line holds the focus: it is named as the box is.
    QWidget* simple = widget("cboAmount");
    EXPECT_EQ(simple->accessibleName(), "Amount");
    EXPECT_EQ(simple->findChild<QLineEdit*>()->accessibleName(), "Amount");
    EXPECT_EQ(simple->findChild<QListWidget*>()->accessibleName(), "Amount");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(simple)->role(), QAccessible::ComboBox);
    amount.setAccessibleName("How much");
    // A later rename reaches the text line too, so the name is kept in step and not copied once.
    EXPECT_EQ(simple->findChild<QLineEdit*>()->accessibleName(), "How much");
    // Each toolbar button by its tooltip, or by its key when it has none.
    EXPECT_EQ(widget("tbrMain")->accessibleName(), "Main tools");
    EXPECT_EQ(widget("tbrMain:1")->accessibleName(), "Open a cookbook");
    EXPECT_EQ(widget("tbrMain:2")->accessibleName(), "blank");
}

// What a screen reader asks a widget for, as it asks it.
QString Heard(QWidget* widget, QAccessible::Text what = QAccessible::Name) {
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget);
    // Returns an empty string when Qt offers no accessible interface for the widget.
    return reader ? reader->text(what) : QString();
}

TEST_F(AccessibleNamesTest, ADropDownBoxKeepsItsNameOnceAnEntryIsChosenWhichIsItsValue) {
    auto& type = form->add<ui::ComboBox>("cboType");
    type.setAccessibleName("Recipe type");
    auto& kind = form->add<ui::ComboBox>("cboKind");
    // cboType keeps the default style, which the reader reports as editable with a text line.
    // cboKind is a drop-down list.
    kind.setStyle(ui::ComboStyle::DropDownList);
    kind.setAccessibleName("Kind");
    for (ui::ComboBox* box : {&type, &kind}) {
        box->AddItem("Breads");
        box->AddItem("Soups");
    }
    form->Show();
    type.setListIndex(0);
    kind.setListIndex(1);
    // After a choice, the box's own name stays the Name and the chosen entry is read as the Value.
    EXPECT_EQ(Heard(widget("cboType")), "Recipe type");
    EXPECT_EQ(Heard(widget("cboType"), QAccessible::Value), "Breads");
    EXPECT_EQ(Heard(widget("cboKind")), "Kind");
    EXPECT_EQ(Heard(widget("cboKind"), QAccessible::Value), "Soups");
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget("cboType"));
    EXPECT_EQ(reader->role(), QAccessible::ComboBox);
    EXPECT_TRUE(reader->state().editable);
    // Child 0 is the list and child 1 the text line. indexOfChild must map child 0 back to 0 for a
    // reader to walk them.
    ASSERT_EQ(reader->childCount(), 2) << "its list and its text line";
    EXPECT_EQ(reader->child(1)->object(), widget<QComboBox>("cboType")->lineEdit());
    EXPECT_EQ(reader->indexOfChild(reader->child(0)), 0);
}

// The whole text a screen reader reads from a widget's text, or "(none)"
// when the widget offers none.
QString TextRead(QWidget* widget) {
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget);
    QAccessibleTextInterface* text = reader ? reader->textInterface() : nullptr;
    // characterCount is the end offset, so the whole text is read. "(none)" tells a widget with no
    // text interface apart from one whose text is empty.
    return text ? text->text(0, text->characterCount()) : QStringLiteral("(none)");
}

TEST_F(AccessibleNamesTest, ADropDownListSetByTheProgramReadsItsEntryAsTextAndMarksItInItsList) {
    auto& recipe = form->add<ui::ComboBox>("cboRecipe");
    recipe.setStyle(ui::ComboStyle::DropDownList);
    recipe.setAccessibleName("Recipe, page 1, top");
    recipe.Move(240, 3360, 2800, 315);
    recipe.AddItem("Dinner Rolls");
    recipe.AddItem("Scones");
    // The form is shown with focus in the box, so the arrow key below goes to it.
    showWithFocusIn(recipe);
    auto* box = widget<QComboBox>("cboRecipe");
    // The entry the list marks as chosen, as a screen reader finds it there.
    const auto marked = [box] {
        // Child 0 of the combo is its list. Every selected entry is collected and joined by
        // commas, so two marked entries would show as two.
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(box)->child(0);
        QStringList names;
        for (int i = 0; list && i < list->childCount(); ++i)
            if (list->child(i)->state().selected) names << list->child(i)->text(QAccessible::Name);
        return names.join(',');
    };
    EXPECT_EQ(TextRead(box), "");
    EXPECT_EQ(marked(), "");

    recipe.setText("Scones");  // as the program sets the recipe on screen
    EXPECT_EQ(Heard(box), "Recipe, page 1, top") << "the name stays the box's purpose";
    EXPECT_EQ(Heard(box, QAccessible::Value), "Scones");
    EXPECT_EQ(TextRead(box), "Scones");
    EXPECT_EQ(marked(), "Scones");

    // Up from Scones at index 1 moves to index 0, Dinner Rolls.
    QTest::keyClick(box, Qt::Key_Up);  // the user chooses the entry above
    ASSERT_EQ(recipe.ListIndex(), 0);
    EXPECT_EQ(TextRead(box), "Dinner Rolls");
    EXPECT_EQ(marked(), "Dinner Rolls");

    // Index -1 clears the choice, so both the text and the mark go.
    recipe.setListIndex(-1);
    EXPECT_EQ(TextRead(box), "");
    EXPECT_EQ(marked(), "");
}

// The names a screen reader finds for a list's entries, in order.
QStringList EntriesHeard(QWidget* list) {
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(list);
    QStringList names;
    // A null reader gives an empty list.
    for (int i = 0; reader && i < reader->childCount(); ++i) names << reader->child(i)->text(QAccessible::Name);
    return names;
}

// Entries indented or padded on screen are heard by their words alone.
TEST_F(AccessibleNamesTest, EntriesAreHeardByTheirWordsWithoutTheBlanksThatPlaceThem) {
    auto& items = form->add<ui::ListBox>("lstItems");
    // Both leading blanks and the long run of trailing blanks must be trimmed from what is heard.
    for (const char* entry : {"  Milk", "Eggs", "        Pantrivo", "Full Test                               "})
        items.AddItem(entry);
    form->Show();
    auto* itemList = widget<QListWidget>("lstItems");
    EXPECT_EQ(EntriesHeard(itemList), QStringList({"Milk", "Eggs", "Pantrivo", "Full Test"}));
    EXPECT_EQ(itemList->item(0)->text(), "  Milk") << "shown as the program put it";
}

TEST_F(AccessibleNamesTest, ABoxWithoutANameIsNamedByTheLabelBesideItAsTheLabelReads) {
    // The box's top at 2760 lies within the label's span of 2700 to 3134. Its left at 1365 is just
    // past the label's right edge at 240 + 1080 = 1320.
    auto& caption = place<ui::Label>("lblAmount", {240, 2700, 1080, 434}, "Conversion Amount:");
    auto& amount = place<ui::TextBox>("txtAmount", {1365, 2760, 1400, 338});
    auto& endCaption = place<ui::Label>("lblEnding", {2880, 2700, 720, 434}, "Ending Amount:");
    endCaption.setVisible(false);
    auto& ending = place<ui::TextBox>("txtEnding", {3610, 2760, 1400, 338});
    ending.setVisible(false);
    form->Show();
    QWidget* amountBox = widget("txtAmount");
    QWidget* endingBox = widget("txtEnding");
    // The label's trailing colon is dropped from the name.
    EXPECT_EQ(Heard(amountBox), "Conversion Amount");
    EXPECT_EQ(Heard(endingBox), "") << "no shown label stands beside it";

    caption.setCaption("Beginning Entry:");
    endCaption.setVisible(true);
    ending.setVisible(true);
    EXPECT_EQ(Heard(amountBox), "Beginning Entry");
    EXPECT_EQ(Heard(endingBox), "Ending Amount");

    amount.setAccessibleName("Amount to convert");
    EXPECT_EQ(Heard(amountBox), "Amount to convert") << "a name of its own wins";
    amount.setAccessibleName("");
    // At top 3300 the label spans 3300 to 3734, off the box's line of 2760 to 3098.
    caption.Move(240, 3300, 1080, 434);
    EXPECT_EQ(Heard(amountBox), "") << "a label moved off its line names it no more";
    // At top 3360 the box spans 3360 to 3698, inside the moved label's span again.
    amount.setTop(3360);
    EXPECT_EQ(Heard(amountBox), "Beginning Entry") << "a box moved beside a label takes its words";
}

TEST_F(AccessibleNamesTest, ADisplayPanelReadsItsCaptionAsTextUnderTheNameOfItsLabelOrItsOwn) {
    auto& label = place<ui::Label>("lblOrientation", {240, 2740, 1100, 240}, "Orientation:");
    // The caption's leading blank is dropped where it is read.
    auto& orientation = place<ui::Panel>("pnlOrientation", {1390, 2700, 1790, 322}, " Portrait");
    auto& clock = place<ui::Panel>("pnlClock", {3360, 2700, 1800, 322}, "10:15:02 AM");
    clock.setAccessibleName("Time");
    place<ui::Panel>("pnlTitle", {240, 3300, 3000, 400}, "Menu Planner");
    // A panel that holds controls is a group under its title, whatever label stands beside it.
    place<ui::Label>("lblUnit", {240, 3800, 600, 240}, "Unit:");
    auto& names = place<ui::Panel>("pnlNames", {900, 3760, 2000, 400}, "Current Recipe Names");
    // The button is placed inside the names panel, and the table below expects that panel to read
    // as a group.
    form->add<ui::CommandButton>("cmdName", -1, &names).setCaption("Name");
    form->Show();
    struct Case {
        const char* objectName;
        QAccessible::Role role;
        const char* name;
        const char* value;
        const char* text;
    };
    // pnlShelves comes from the sample form itself and is a group with no name.
    const Case cases[] = {
        {"pnlOrientation", QAccessible::StaticText, "Orientation", "Portrait", "Portrait"},
        {"pnlClock", QAccessible::StaticText, "Time", "10:15:02 AM", "10:15:02 AM"},
        {"pnlTitle", QAccessible::StaticText, "Menu Planner", "", "(none)"},        // titled by its caption
        {"pnlNames", QAccessible::Grouping, "Current Recipe Names", "", "(none)"},  // a group of what it holds
        {"pnlShelves", QAccessible::Grouping, "", "", "(none)"},
    };
    for (const Case& c : cases) {
        QWidget* shown = widget(c.objectName);
        ASSERT_NE(shown, nullptr) << c.objectName;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(shown)->role(), c.role) << c.objectName;
        EXPECT_EQ(Heard(shown), c.name) << c.objectName;
        EXPECT_EQ(Heard(shown, QAccessible::Value), c.value) << c.objectName;
        // A display panel gives its caption both as Value and as text. A titled panel or a group
        // has no text interface, hence "(none)".
        EXPECT_EQ(TextRead(shown), c.text) << c.objectName;
    }
    orientation.setCaption(" Landscape");
    clock.setCaption("10:15:03 AM");
    EXPECT_EQ(TextRead(widget("pnlOrientation")), "Landscape");
    EXPECT_EQ(TextRead(widget("pnlClock")), "10:15:03 AM");
    label.setVisible(false);
    // With its label hidden, the panel's caption becomes its name and it no longer offers text.
    EXPECT_EQ(Heard(widget("pnlOrientation")), "Landscape") << "alone, its caption names it";
    EXPECT_EQ(TextRead(widget("pnlOrientation")), "(none)");
}

TEST_F(AccessibleNamesTest, AGridsRowsAreHeardByTheirPlaceThoughNoRowHeaderShowsAndItsCellsByTheirWords) {
    auto& grid = form->add<ui::Grid>("grdItems");
    grid.Move(240, 2700, 5400, 1500);
    grid.setCols(2);
    grid.setTextMatrix(0, 0, "Item");
    grid.setTextMatrix(0, 1, "Amount");
    grid.AddRow({"  Flour", "2 cups"});
    grid.AddRow({"Salt", "1 tsp."});
    form->Show();
    // Pending events run before the reader's children are walked.
    QCoreApplication::processEvents();
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget("grdItems"));
    QStringList rows;
    QStringList columns;
    for (int i = 0; i < reader->childCount(); ++i) {
        QAccessibleInterface* part = reader->child(i);
        // Row headers are reported although the vertical header is hidden, named by their place as
        // Row 1 and Row 2.
        if (part->role() == QAccessible::RowHeader) rows << part->text(QAccessible::Name);
        if (part->role() == QAccessible::ColumnHeader) columns << part->text(QAccessible::Name);
    }
    EXPECT_EQ(rows, QStringList({"Row 1", "Row 2"}));
    EXPECT_EQ(columns, QStringList({"Item", "Amount"}));
    EXPECT_FALSE(widget<QTableView>("grdItems")->verticalHeader()->isVisible());
    // The blanks that place a cell's words are not read; the cell still shows them.
    EXPECT_EQ(reader->tableInterface()->cellAt(0, 0)->text(QAccessible::Name), "Flour");
    EXPECT_EQ(widget<QTableView>("grdItems")->model()->index(0, 0).data().toString(), "  Flour");
}

TEST_F(AccessibleNamesTest, TheInputBoxIsNamedByItsTitleAndExplainedByItsPrompt) {
    QString name;
    QString description;
    // The callback runs while the dialog is open. It reads the line edit's texts, then types and
    // presses Return, which closes the dialog so AskForText returns.
    WhenTheDialogOpens([&](QWidget& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>();
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(edit);
        name = reader->text(QAccessible::Name);
        description = reader->text(QAccessible::Description);
        QTest::keyClicks(edit, "Smith");
        QTest::keyClick(edit, Qt::Key_Return);
    });
    const auto typed =
        AskForText("Family Name", "Please Enter Family Name for use in the Various Program areas.", "", std::nullopt);
    EXPECT_EQ(typed, "Smith");
    EXPECT_EQ(name, "Family Name");
    EXPECT_EQ(description, "Please Enter Family Name for use in the Various Program areas.");
}

TEST_F(AccessibleNamesTest, BarsReadAsBarsAndAPanelsTitleWithoutTheLineBreakThatPlacesIt) {
    auto& tools = form->add<ui::Toolbar>("tbrMain");
    tools.setToolTipText("Main tools");
    auto& status = form->add<ui::StatusBar>("stbMain");
    status.addPanel({});
    auto& rename = form->add<ui::Panel>("pnlRename");
    // The leading carriage return that moves the title down is dropped from the name.
    rename.setCaption("\rRecipe Name Change");
    rename.Move(240, 2400, 3000, 900);
    form->Show();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(widget("tbrMain"))->role(), QAccessible::ToolBar);
    EXPECT_EQ(Heard(widget("tbrMain")), "Main tools");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(widget("stbMain"))->role(), QAccessible::StatusBar);
    EXPECT_EQ(Heard(widget("pnlRename")), "Recipe Name Change");
    // The CR LF in front and the two trailing blanks are all trimmed.
    rename.setCaption("\r\nRecipe Name Change  ");
    EXPECT_EQ(widget("pnlRename")->accessibleName(), "Recipe Name Change");
}

TEST_F(AccessibleNamesTest, TheNameFollowsTheModelsChanges) {
    form->Show();
    QWidget* cancel = widget("cmdCancel");
    // The access key marker is dropped, so "&Close" is heard as Close.
    form->cancel->setCaption("&Close");
    EXPECT_EQ(cancel->accessibleName(), "Close");
    form->cancel->setToolTipText("Close the window");
    EXPECT_EQ(cancel->accessibleName(), "Close") << "the caption still comes first";
    form->cancel->setCaption("");
    // With no caption, the tooltip names the button.
    EXPECT_EQ(cancel->accessibleName(), "Close the window");
    form->cancel->setAccessibleName("Leave without saving");
    EXPECT_EQ(cancel->accessibleName(), "Leave without saving");
    form->cancel->setAccessibleName("");
    // Clearing its own name falls back to the tooltip, because the caption is now empty. The order
    // is own name, then caption, then tooltip.
    EXPECT_EQ(cancel->accessibleName(), "Close the window");
    // The object name stays the model's name whatever accessible name is set.
    EXPECT_EQ(cancel->objectName(), "cmdCancel");
}

}  // namespace
}  // namespace platform::qt::testing
