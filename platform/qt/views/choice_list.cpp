#include "platform/qt/views/choice_list.h"

#include <QEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QStyle>
#include <utility>

#include "platform/qt/qt_style.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/views/accessible_roles.h"

namespace platform::qt {

ChoiceList::ChoiceList(QWidget* parent) : QListWidget(parent), keyboardCell_(new KeyboardCell(*this)) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && !keyboardCell_->moving()) chosen(row);
    });
}

void ChoiceList::showEntries(const std::vector<std::string>& entries, int chosen) {
    const QScopedValueRollback<bool> showing(showing_, true);
    entries_.update(
        entries, [this](int at) { delete takeItem(at); },
        [this](int at, const std::string& entry) {
            const QString shown = ToQt(entry);
            insertItem(at, shown);
            item(at)->setData(Qt::AccessibleTextRole, EntryHeardAs(shown));
        });
    fitEntries();
    showChoice(chosen);
}

// Each entry within the room the list's rows give their text.
void ChoiceList::fitEntries() {
    const int room = viewport()->width() - 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    for (int row = 0; row < count(); ++row) {
        QListWidgetItem& entry = *item(row);
        const QFont fitting = FontFitting(font(), entry.text(), room);
        entry.setData(Qt::FontRole, fitting == font() ? QVariant() : QVariant(fitting));
    }
}

void ChoiceList::changeEvent(QEvent* event) {
    QListWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) fitEntries();
}

void ChoiceList::resizeEvent(QResizeEvent* event) {
    QListWidget::resizeEvent(event);
    fitEntries();
}

void ChoiceList::showChoice(int chosen) {
    if (chosen == currentRow()) return;
    const QScopedValueRollback<bool> showing(showing_, true);
    // An entry outside the list clears the choice and the highlight.
    setCurrentRow(chosen);
}

// Qt makes the first entry current when the focus enters a list without a
// choice: in a file list that would choose a file the user never picked.
// The list stays without one until a click or a key moves the choice.
void ChoiceList::focusInEvent(QFocusEvent* event) {
    const int before = currentRow();
    const QScopedValueRollback<bool> showing(showing_, true);
    QListWidget::focusInEvent(event);
    if (before < 0 && currentRow() >= 0) setCurrentRow(-1);
}

// A new entry is chosen as the button goes down; the chosen one pressed
// again counts once the button comes up on it, unless that ends a double click.
void ChoiceList::mousePressEvent(QMouseEvent* event) {
    const int before = currentRow();
    QListWidget::mousePressEvent(event);
    const QModelIndex pressed = indexAt(event->position().toPoint());
    const bool again = event->button() == Qt::LeftButton && pressed.isValid() && pressed.row() == before;
    pressedAgain_ = again ? before : -1;
}

void ChoiceList::mouseDoubleClickEvent(QMouseEvent* event) {
    pressedAgain_ = -1;
    QListWidget::mouseDoubleClickEvent(event);
}

void ChoiceList::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    const int row = std::exchange(pressedAgain_, -1);
    if (row >= 0 && event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).row() == row) chosen(row);
}

void ChoiceList::chosen(int row) {
    if (!showing_ && onChosen) onChosen(row);
}

}  // namespace platform::qt
