// A combo box. A drop-down combo is an editable QComboBox and a drop-down
// list a fixed one; a simple combo is a text line above a list that is
// always open, in one widget. What the user types or chooses goes to the
// runtime, and a list drops down only once the program's DropDown handler
// has run (it may fill the list first).
#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <utility>

#include "platform/qt/qt_style.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/views/accessible_roles.h"
#include "platform/qt/views/choice_list.h"
#include "platform/qt/views/control_view.h"
#include "platform/qt/views/drop_down_combo_box.h"
#include "platform/qt/views/keyboard_cell.h"
#include "platform/qt/views/shown_entries.h"
#include "platform/runtime.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/list_items.h"

namespace platform::qt {

namespace {

// A combo box whose list opens only when the program lets it.
class DropDownBox final : public DropDownComboBox {
public:
    explicit DropDownBox(QWidget* parent) : DropDownComboBox(parent) {
        // Entries come from the program alone: Enter never adds the typed text.
        setInsertPolicy(QComboBox::NoInsert);
        KeepNameOfDropDown(*this);
        new KeyboardCell(*view());
    }

    // Runs before the list opens, told whether a press of the mouse opens
    // it; false keeps it shut.
    std::function<bool(bool byMouse)> onDropDown;
    // The list closed, with or without a choice (which Qt reports after this).
    std::function<void()> onClosed;

    void showPopup() override {
        if (!onDropDown || onDropDown(pressing_)) QComboBox::showPopup();
    }

    void hidePopup() override {
        const bool wasOpen = view()->isVisible();
        QComboBox::hidePopup();
        if (wasOpen && onClosed) onClosed();
    }

    // Where its text shows, beside the button.
    QRect textPart() const {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        const QScopedValueRollback<bool> pressing(pressing_, true);
        QComboBox::mousePressEvent(event);
    }

private:
    bool pressing_ = false;
};

// A text line above a list that is always open. The focus stays in the
// text line; the list only shows and takes the choice.
class SimpleComboBox final : public QWidget {
public:
    explicit SimpleComboBox(QWidget* parent) : QWidget(parent), line(new QLineEdit(this)), list(new ChoiceList(this)) {
        list->setFocusPolicy(Qt::NoFocus);
        setFocusPolicy(Qt::StrongFocus);
        setFocusProxy(line);
        AnnounceAs(*this, QAccessible::ComboBox);
    }

    QLineEdit* line;
    ChoiceList* list;

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        layOut();
    }
    void changeEvent(QEvent* event) override {
        QWidget::changeEvent(event);
        if (event->type() == QEvent::FontChange) layOut();
    }

private:
    // The list shows below the text line where it has room for a whole
    // entry. Lower, the box is its text line alone, at the box's height: a
    // sliver of the list would cut the line short and show a strip of
    // another entry under the one chosen.
    void layOut() {
        const int lineHeight = std::min(height(), line->sizeHint().height());
        const int entry = list->count() > 0 ? list->sizeHintForRow(0) : list->fontMetrics().height();
        const bool listShows = height() - lineHeight >= entry + 2 * list->frameWidth();
        line->setGeometry(0, 0, width(), listShows ? lineHeight : height());
        list->setGeometry(0, lineHeight, width(), height() - lineHeight);
        list->setVisible(listShows);
    }
};

// The widget is chosen once: a simple combo is a design setting.
QWidget& NewComboBox(const ui::ComboBox& box, QWidget& parent) {
    if (box.Style() == ui::ComboStyle::SimpleCombo) return *new SimpleComboBox(&parent);
    return *new DropDownBox(&parent);
}

class ComboBoxView final : public ControlView {
public:
    ComboBoxView(Runtime& runtime, ui::ComboBox& box, QWidget& parent)
        : ControlView(runtime, box, NewComboBox(box, parent)), box_(box) {
        if (DropDownBox* drop = dropDown()) {
            drop->onDropDown = [this](bool byMouse) {
                returnTo_ = byMouse ? std::exchange(focusBeforePress_, nullptr) : nullptr;
                return userDroppedDown();
            };
            drop->onClosed = [this] { QTimer::singleShot(0, this, [this] { giveKeyboardBack(); }); };
            connect(drop, &QComboBox::activated, this, [this](int index) { userChose(index); });
            return;
        }
        SimpleComboBox& simple = *simpleBox();
        watchMouseOf(*simple.line);
        watchMouseOf(*simple.list->viewport());
        simple.list->onChosen = [this](int row) { userChose(row); };
        // Its text line is a plain one: any change the program did not make
        // is the user's, typed, pasted or set by a screen reader.
        connect(simple.line, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (!showing_ && text != shownText()) userEdited(text);
        });
    }

private:
    DropDownBox* dropDown() const { return dynamic_cast<DropDownBox*>(&widget()); }
    SimpleComboBox* simpleBox() const { return dynamic_cast<SimpleComboBox*>(&widget()); }
    // The text line; none for a drop-down list.
    QLineEdit* line() const {
        if (DropDownBox* drop = dropDown()) return drop->lineEdit();
        return simpleBox()->line;
    }

    void takeEdits(QLineEdit& edit) {
        connect(&edit, &QLineEdit::textEdited, this, [this](const QString& text) { userEdited(text); });
    }

    void applyStyle() override {
        DropDownBox* drop = dropDown();
        const bool typed = box_.Style() != ui::ComboStyle::DropDownList;
        if (drop && drop->isEditable() != typed) {
            drop->setEditable(typed);
            if (typed) {
                // No completion: the text line holds what the user typed.
                drop->setCompleter(nullptr);
                // Leaving the text line would pick the entry it spells: a
                // choice the user never made. The model keeps the text.
                QObject::disconnect(drop->lineEdit(), &QLineEdit::editingFinished, drop, nullptr);
                takeEdits(*drop->lineEdit());
            }
            applySelection();
        }
        if (QLineEdit* edit = line()) {
            fitLineLimit(*edit, edit->text());
            edit->setReadOnly(box_.Locked());
        }
    }

    // The box's limit holds back typing only: a longer text the program puts
    // there shows whole, and typing may not make it longer still.
    void fitLineLimit(QLineEdit& edit, const QString& text) {
        const int limit = box_.MaxLength() > 0 ? box_.MaxLength() : 32767;
        const int wanted = std::max<int>(limit, static_cast<int>(text.size()));
        if (edit.maxLength() != wanted) edit.setMaxLength(wanted);
    }

    // What the text line shows of the model's text.
    QString shownText() const { return ToQt(ui::EntryAsShown(box_.Text(), box_.ShownLength())); }

    void applyItems() override {
        const std::vector<std::string> shown = ui::EntriesAsShown(box_.items(), box_.ShownLength());
        if (SimpleComboBox* simple = simpleBox()) {
            simple->list->showEntries(shown, box_.ListIndex());
            return;
        }
        DropDownBox& drop = *dropDown();
        entries_.update(
            shown, [&drop](int at) { drop.removeItem(at); },
            [&drop](int at, const std::string& entry) { drop.insertItem(at, ToQt(entry)); });
        applySelection();
    }

    void applySelection() override {
        if (SimpleComboBox* simple = simpleBox()) {
            simple->list->showChoice(box_.ListIndex());
            return;
        }
        DropDownBox& drop = *dropDown();
        QLineEdit* edit = drop.lineEdit();
        const int cursor = edit ? edit->cursorPosition() : 0;
        drop.setCurrentIndex(box_.ListIndex());
        // The closed list marks the chosen entry too: a screen reader finds
        // it there, however the program or the user chose it (as the chosen
        // one, not as the focus, which the list has only while it is open).
        if (QItemSelectionModel* marks = drop.view()->selectionModel())
            marks->setCurrentIndex(drop.model()->index(box_.ListIndex(), drop.modelColumn()),
                                   QItemSelectionModel::ClearAndSelect);
        // Qt shows the chosen entry's text in the line; the model's text
        // stays, and so does the cursor of a user typing away from an entry.
        if (edit && edit->text() != shownText()) {
            const QScopedValueRollback<bool> showing(showing_, true);
            fitLineLimit(*edit, shownText());
            edit->setText(shownText());
            edit->setCursorPosition(cursor);
        }
    }

    // Text the line shows already is left alone, cursor and all. The shown
    // part of an entry reads from its first character, however narrow the line.
    void applyText() override {
        QLineEdit* edit = line();
        const QString text = shownText();
        if (!edit || edit->text() == text) return;
        const QScopedValueRollback<bool> showing(showing_, true);
        fitLineLimit(*edit, text);
        edit->setText(text);
        if (box_.ShownLength() > 0) edit->home(false);
    }

    void applyColors() override { ApplyEntryColors(widget(), box_.BackColor(), box_.ForeColor()); }

    void applyDropDown() override {
        if (DropDownBox* drop = dropDown(); drop && drop->isVisible() && drop->isEnabled()) drop->showPopup();
    }

    void showAccessibleName(const QString& name) override {
        widget().setAccessibleName(name);
        if (SimpleComboBox* simple = simpleBox()) {
            simple->line->setAccessibleName(name);
            simple->list->setAccessibleName(name);
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // A press on the box gives it the focus (before the box hears of the
        // press): where it came from is the way back, for this press alone.
        if (watched == &widget() && runtime()) {
            if (event->type() == QEvent::FocusIn &&
                static_cast<const QFocusEvent&>(*event).reason() == Qt::MouseFocusReason)
                focusBeforePress_ = runtime()->focusedControl();
            else if (event->type() == QEvent::MouseButtonRelease) focusBeforePress_ = nullptr;
        }
        if (event->type() == QEvent::KeyPress && runtime()) {
            const int key = static_cast<const QKeyEvent&>(*event).key();
            // Enter reached the form already; in the text line it would choose the entry typed.
            if (watched == &widget() && dropDown() && (key == Qt::Key_Return || key == Qt::Key_Enter)) return true;
            // The arrows in a simple combo's text line step through the list.
            if (SimpleComboBox* simple = simpleBox();
                simple && watched == simple->line && (key == Qt::Key_Up || key == Qt::Key_Down)) {
                step(key == Qt::Key_Up ? -1 : 1);
                return true;
            }
        }
        return ControlView::eventFilter(watched, event);
    }

    void step(int by) {
        if (box_.ListCount() == 0) return;
        const int next = box_.ListIndex() < 0 ? 0 : std::clamp(box_.ListIndex() + by, 0, box_.ListCount() - 1);
        if (next != box_.ListIndex()) userChose(next);
    }

    void userEdited(const QString& text) {
        report([&] { box_.userEdited(FromQt(text)); }, [this] { applyText(); });
    }

    void userChose(int index) {
        report([&] { box_.userChose(index); }, [this] { applySelection(); });
    }

    // Whether the list may still open: the handler may have disabled, hidden
    // or unloaded the box.
    bool userDroppedDown() {
        if (!runtime()) return false;
        QPointer<ComboBoxView> self(this);
        const bool mayOpen = box_.userDroppedDown();
        return mayOpen && self && runtime() && box_.effectivelyEnabled() && box_.effectivelyVisible();
    }

    QRect textPart() const override {
        if (DropDownBox* drop = dropDown()) return drop->textPart();
        return widget().rect();
    }

    // A list the mouse opened from a box of which only the button shows has
    // closed (a choice's Click has run by now): where its Click moved the
    // focus, it stays; where the focus is still in the box, whose typing the
    // user could not see, it goes back to the control it came from.
    void giveKeyboardBack() {
        ui::Control* to = std::exchange(returnTo_, nullptr);
        if (!to || !runtime() || runtime()->focusedControl() != &box_ || cover() != Cover::TextPart) return;
        if (&to->form() == &box_.form()) runtime()->setFocus(*to);
    }

    ui::ComboBox& box_;
    ShownEntries entries_;
    ui::Control* focusBeforePress_ = nullptr;
    ui::Control* returnTo_ = nullptr;  // where the keyboard was before the mouse opened the list
    bool showing_ = false;             // the program's text is being shown
};

}  // namespace

std::unique_ptr<ControlView> MakeComboBoxView(Runtime& runtime, ui::Control& control, QWidget& parent) {
    return std::make_unique<ComboBoxView>(runtime, static_cast<ui::ComboBox&>(control), parent);
}

}  // namespace platform::qt
