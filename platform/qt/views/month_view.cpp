// A month calendar: one calendar widget for each month shown, side by side,
// the first showing the month the user paged to and the others the months
// after it. Paging by the mouse (the arrow buttons, the month menu, the year
// box, the wheel) shows other months and chooses nothing. The keys choose
// the day they move to (the arrows, Home and End; PageUp and PageDown a
// month on, paging with it) as the model's move by keys: SelChange, so
// that the day the keyboard is on is the chosen one. A click on a day, or
// Enter or Space on the keyboard's day, chooses it as the model's click:
// SelChange when the day is another, then DateClick.
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableView>
#include <QTextCharFormat>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/qt/views/accessible_roles.h"
#include "platform/qt/views/calendar_parts.h"
#include "platform/qt/views/control_view.h"
#include "platform/qt/views/keyboard_cell.h"
#include "platform/runtime.h"
#include "platform/ui/month_view.h"

namespace platform::qt {

namespace {

class MonthViewView final : public ControlView {
public:
    MonthViewView(Runtime& runtime, ui::MonthView& model, QWidget& parent)
        : ControlView(runtime, model, *new QWidget(&parent)), model_(model) {
        auto* row = new QHBoxLayout(&widget());
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        widget().setFocusPolicy(Qt::StrongFocus);
        for (std::size_t i = 0; i < calendars_.size(); ++i) {
            auto* calendar = new QCalendarWidget(&widget());
            calendar->setObjectName(QStringLiteral("month%1").arg(i + 1));
            calendar->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
            // Typing a date into the calendar would choose it behind the model's back.
            calendar->setDateEditEnabled(false);
            NameTitleBar(*calendar);
            row->addWidget(calendar);
            calendars_[i] = calendar;
            days_[i] = calendar->findChild<QTableView*>();
            if (days_[i]) {
                days_[i]->installEventFilter(this);
                keyboardDays_[i] = new KeyboardCell(*days_[i], calendar);
                watchPaging(i);
            }
            years_[i] = calendar->findChild<QSpinBox*>(QStringLiteral("qt_calendar_yearedit"));
            if (years_[i]) years_[i]->installEventFilter(this);
            const int at = static_cast<int>(i);
            connect(calendar, &QCalendarWidget::clicked, this, [this](QDate date) {
                if (!applying_) clicked(date);
            });
            // The widget pages itself and is still busy when it says so: the
            // months follow once it is done, unless a click on a day of the
            // next or last month paged it (the click shows its day itself).
            connect(calendar, &QCalendarWidget::currentPageChanged, this, [this, at](int year, int month) {
                if (applying_) return;
                paged_ = MonthIndex(year, month) - at;
                QMetaObject::invokeMethod(
                    this, [this] { followPaging(); }, Qt::QueuedConnection);
            });
        }
        firstMonth_ = MonthIndex(ToQDate(model_.Value()));
        startAtChosenDay();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (const auto paging = pagingBy_.find(watched); paging != pagingBy_.end()) {
            if (pagesBy(*event)) paging->second->bringBack();
            return false;
        }
        // Shown again (a date picker reopened): the chosen day is where the keyboard starts.
        if (watched == &widget() && event->type() == QEvent::Show && !event->spontaneous()) {
            startAtChosenDay();
            show();
        }
        const auto part = std::find(days_.begin(), days_.end(), watched);
        const bool year = std::find(years_.begin(), years_.end(), watched) != years_.end();
        if (part == days_.end() && !year) return ControlView::eventFilter(watched, event);
        if (part != days_.end() && event->type() == QEvent::Resize)
            fitDayNames(*calendars_[static_cast<std::size_t>(part - days_.begin())]);
        // The days of each month, and the year box, are where the focus lies: entering them is entering the calendar.
        if (event->type() == QEvent::FocusIn) return ControlView::eventFilter(&widget(), event);
        // The year box closing with the focus would hand it on to the next control: it goes back to the days.
        if (year && event->type() == QEvent::Hide && static_cast<QWidget*>(watched)->hasFocus())
            widget().setFocus(Qt::OtherFocusReason);
        if (event->type() != QEvent::KeyPress || year) return false;
        return keyPressed(static_cast<const QKeyEvent&>(*event));
    }

private:
    // A calendar pages by its arrows (held down, they repeat), its month
    // menu and the wheel from the day the keys move from, which it keeps as
    // its current cell: kept aside while the keyboard is elsewhere, it is
    // brought back for that.
    void watchPaging(std::size_t month) {
        QCalendarWidget& calendar = *calendars_[month];
        std::vector<QObject*> parts{days_[month]->viewport()};
        for (const char* name : {"qt_calendar_prevmonth", "qt_calendar_nextmonth"})
            if (auto* button = calendar.findChild<QToolButton*>(QString::fromLatin1(name))) parts.push_back(button);
        if (auto* menu = calendar.findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
            menu && menu->menu())
            parts.push_back(static_cast<QObject*>(menu->menu()));
        for (QObject* part : parts) {
            part->installEventFilter(this);
            pagingBy_.emplace(part, keyboardDays_[month]);
        }
    }
    static bool pagesBy(const QEvent& event) {
        switch (event.type()) {
            case QEvent::MouseButtonRelease:
            case QEvent::KeyPress:
            case QEvent::Timer:
            case QEvent::Wheel: return true;
            default: return false;
        }
    }

    void applyValue() override {
        startAtChosenDay();
        show();
    }
    void applyStyle() override {
        bringIntoView(cursor_);
        show();
    }
    void applyColors() override {}

    void showAccessibleName(const QString& name) override {
        widget().setAccessibleName(name);
        for (std::size_t i = 0; i < calendars_.size(); ++i) {
            const QString part = calendars_.size() > 1 && model_.MonthColumns() > 1
                                     ? QStringLiteral("%1, month %2").arg(name).arg(i + 1)
                                     : name;
            calendars_[i]->setAccessibleName(part);
            if (days_[i]) days_[i]->setAccessibleName(part);
        }
    }

    bool keyPressed(const QKeyEvent& key) {
        if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        switch (key.key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Space: choose(cursor_); return true;
            case Qt::Key_PageUp: page(-1); break;
            case Qt::Key_PageDown: page(1); break;
            default: {
                const QDate to = KeyMove(key.key(), cursor_);
                if (!to.isValid()) return false;
                putCursor(to);
            }
        }
        moveTo(cursor_);
        return true;
    }

    // The keys choose the day they reached; where the program keeps the old
    // one, the keyboard goes back to it.
    void moveTo(QDate date) {
        const basic::CalendarDate day = FromQDate(date);
        report(
            [&] {
                // The day is heard once the program has taken it (after its question,
                // if it asks one), not as the program starts to take it.
                const QScopedValueRollback<bool> quiet(movingByKeys_, true);
                model_.userMovedToDate(day);
            },
            [this] {
                startAtChosenDay();
                show();
            });
    }

    // The months shown move on by months, and the keyboard's day with them:
    // the same day of the month, or the month's last where it has fewer.
    void page(int months) {
        firstMonth_ += months;
        const QDate month = QDate(cursor_.year(), cursor_.month(), 1).addMonths(months);
        cursor_ = QDate(month.year(), month.month(), std::min(cursorDay_, month.daysInMonth()));
        show();
    }

    void followPaging() {
        if (!paged_) return;
        const int months = *paged_ - firstMonth_;
        paged_.reset();
        page(months);
    }

    void clicked(QDate date) {
        paged_.reset();
        choose(date);
    }

    void choose(QDate date) {
        putCursor(date);
        const basic::CalendarDate day = FromQDate(date);
        report([&] { model_.userClickedDate(day); }, [this] { show(); });
    }

    void startAtChosenDay() { putCursor(ToQDate(model_.Value())); }

    void putCursor(QDate date) {
        cursor_ = date;
        cursorDay_ = date.day();
        bringIntoView(date);
    }

    // The fewest months paged that show the day.
    void bringIntoView(QDate date) {
        const int month = MonthIndex(date);
        const int columns = model_.MonthColumns();
        if (month < firstMonth_) firstMonth_ = month;
        else if (month >= firstMonth_ + columns) firstMonth_ = month - columns + 1;
    }

    void fitDayNames(QCalendarWidget& calendar) const {
        const auto at =
            static_cast<std::size_t>(std::find(calendars_.begin(), calendars_.end(), &calendar) - calendars_.begin());
        if (at < days_.size() && days_[at]) FitDayNames(calendar, *days_[at]);
    }

    // The months, the chosen day, the keyboard's day, the week numbers, the
    // first weekday and today's mark as the model and the user left them.
    void show() {
        const QDate chosen = ToQDate(model_.Value());
        const int columns = model_.MonthColumns();
        const bool hadFocus = widget().isAncestorOf(QApplication::focusWidget());
        // Qt tells a screen reader of every cell made current in each month's
        // days as it sets them out, as though each held the keyboard, days of
        // other months among them: they keep quiet until all is set, and it
        // hears of the keyboard's day alone.
        std::vector<QSignalBlocker> quiet;
        quiet.reserve(days_.size());
        for (QTableView* days : days_)
            if (days) quiet.emplace_back(days->selectionModel());
        applying_ = true;
        QTextCharFormat todayMark;
        todayMark.setFontWeight(QFont::Bold);
        todayMark.setFontUnderline(true);
        const QDate today = ToQDate(model_.Today());
        QCalendarWidget* holding = calendars_[0];
        QTableView* holdingDays = days_[0];
        for (std::size_t i = 0; i < calendars_.size(); ++i) {
            QCalendarWidget& calendar = *calendars_[i];
            const int month = firstMonth_ + static_cast<int>(i);
            calendar.setVisible(static_cast<int>(i) < columns);
            calendar.setFirstDayOfWeek(ToQtDay(model_.StartOfWeek()));
            calendar.setVerticalHeaderFormat(model_.ShowWeekNumbers() ? QCalendarWidget::ISOWeekNumbers
                                                                      : QCalendarWidget::NoVerticalHeader);
            fitDayNames(calendar);
            calendar.setDateTextFormat(QDate(), QTextCharFormat());
            if (model_.ShowToday() && today.isValid()) calendar.setDateTextFormat(today, todayMark);
            calendar.setSelectedDate(chosen);
            calendar.setCurrentPage(month / 12, month % 12 + 1);
            if (month == MonthIndex(cursor_) && days_[i]) {
                PlaceCursor(*days_[i], model_.ShowWeekNumbers(), cursor_);
                holding = &calendar;
                holdingDays = days_[i];
            }
        }
        quiet.clear();
        for (std::size_t i = 0; i < days_.size(); ++i) {
            if (!days_[i]) continue;
            days_[i]->viewport()->update();
            keyboardDays_[i]->cellsMovedQuietly();
        }
        widget().setFocusProxy(holding);
        // Tab reaches the month with the keyboard's day alone, then leaves the calendar.
        for (std::size_t i = 0; i < calendars_.size(); ++i)
            if (days_[i]) days_[i]->setFocusPolicy(calendars_[i] == holding ? Qt::StrongFocus : Qt::ClickFocus);
        applying_ = false;
        if (hadFocus) holding->setFocus(Qt::OtherFocusReason);
        const QString spoken = QLocale().toString(cursor_, QLocale::LongFormat);
        for (QTableView* days : days_)
            if (days) days->setAccessibleDescription(spoken);
        if (!movingByKeys_) tellKeyboardDay(holdingDays);
    }

    // A screen reader hears of the keyboard's day once as the keys move it to another.
    void tellKeyboardDay(QTableView* days) {
        if (!days || !days->hasFocus()) {
            told_ = QDate();
            return;
        }
        if (cursor_ == told_ || !QAccessible::isActive()) return;
        told_ = cursor_;
        const QModelIndex cell = days->currentIndex();
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(days);
        QAccessibleTableInterface* cells = table ? table->tableInterface() : nullptr;
        QAccessibleInterface* part = cells && cell.isValid() ? cells->cellAt(cell.row(), cell.column()) : nullptr;
        if (part) AnnounceFocus(*days, table->indexOfChild(part));
    }

    ui::MonthView& model_;
    std::array<QCalendarWidget*, 3> calendars_{};
    std::array<QTableView*, 3> days_{};
    std::array<QSpinBox*, 3> years_{};
    std::array<KeyboardCell*, 3> keyboardDays_{};
    // The parts of each calendar that page it, and its days' keyboard cell.
    std::unordered_map<const QObject*, KeyboardCell*> pagingBy_;
    // The month the first calendar shows.
    int firstMonth_ = 0;
    // The day the keys move from and Enter chooses; always on a month shown.
    QDate cursor_;
    // The day of the month the keyboard was put on, which paging keeps where the month has it.
    int cursorDay_ = 1;
    // The first month shown as the user paged a calendar, until the paging is done.
    std::optional<int> paged_;
    // The keyboard's day a screen reader was last told of, while the calendar holds the keyboard.
    QDate told_;
    bool applying_ = false;
    // The keys moved the day, and the program is taking it.
    bool movingByKeys_ = false;
};

}  // namespace

std::unique_ptr<ControlView> MakeMonthViewView(Runtime& runtime, ui::Control& control, QWidget& parent) {
    return std::make_unique<MonthViewView>(runtime, static_cast<ui::MonthView&>(control), parent);
}

}  // namespace platform::qt
