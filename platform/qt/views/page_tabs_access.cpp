/*
 * Describes a tab bar to a screen reader: PageTabList stands for the bar and hands out a PageTab
 * for each tab index through tabs_, which also answers which index a given part holds. Each
 * PageTab holds the bar by QPointer and reads its state, place and text from the bar by index as
 * it answers, so a destroyed bar or a removed tab makes it report itself invalid. Pressing a tab
 * makes it the bar's current one.
 */
#include "platform/qt/views/page_tabs_access.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QTabBar>

#include "platform/qt/views/pressable_part.h"

namespace platform::qt {

namespace {

// Drops each single '&' and keeps "&&" as one '&': "Save && &Exit" parks the pair as \x01 ("Save
// \x01 &Exit"), loses the lone '&' ("Save \x01 Exit"), then restores it ("Save & Exit").
QString Shown(const QString& caption) {
    QString text = caption;
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove('&').replace('\x01', '&');
}

class PageTab final : public PressablePart {
public:
    PageTab(QTabBar* bar, int index) : bar_(bar), index_(index) {}

    // False once the bar is destroyed (the QPointer goes null) or tabs are removed past this
    // index.
    bool isValid() const override { return bar_ && index_ < bar_->count(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(bar_.data()); }
    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.focusable = bar_->focusPolicy() != Qt::NoFocus;
        s.selected = index_ == bar_->currentIndex();
        s.focused = s.selected && bar_->hasFocus();
        s.disabled = !bar_->isTabEnabled(index_) || !bar_->isEnabled();
        s.invisible = !bar_->isVisible() || !bar_->isTabVisible(index_);
        return s;
    }
    QRect rect() const override {
        if (!isValid()) return {};
        // tabRect is in the bar's own coordinates; a screen reader wants screen ones, so only the
        // corner is mapped.
        const QRect tab = bar_->tabRect(index_);
        return {bar_->mapToGlobal(tab.topLeft()), tab.size()};
    }
    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        switch (t) {
            case QAccessible::Name: {
                const QString own = bar_->accessibleTabName(index_);
                return own.isEmpty() ? Shown(bar_->tabText(index_)) : own;
            }
            case QAccessible::Description: return bar_->tabToolTip(index_);
            default: return {};
        }
    }

    void press() override { bar_->setCurrentIndex(index_); }

private:
    QPointer<QTabBar> bar_;
    int index_;
};

class PageTabList final : public QAccessibleWidget {
public:
    explicit PageTabList(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}

    int childCount() const override { return bar()->count(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= bar()->count()) return nullptr;
        return tabs_.at(index, [&] { return new PageTab(bar(), index); });
    }
    int indexOfChild(const QAccessibleInterface* part) const override { return tabs_.indexOf(part); }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The reverse of rect(): screen point to bar coordinates, then to a tab index, -1 meaning
        // no tab.
        const int index = bar()->tabAt(bar()->mapFromGlobal(QPoint(x, y)));
        return index < 0 ? nullptr : child(index);
    }
    // Known by the page it shows, as Qt names a tab bar.
    QString text(QAccessible::Text t) const override {
        // An empty bar has currentIndex -1, so it falls back to Qt's text.
        if (t == QAccessible::Name && bar()->accessibleName().isEmpty() && bar()->currentIndex() >= 0)
            return Shown(bar()->tabText(bar()->currentIndex()));
        return QAccessibleWidget::text(t);
    }

private:
    QTabBar* bar() const { return static_cast<QTabBar*>(widget()); }
    mutable KeptParts tabs_;
};

}  // namespace

QAccessibleInterface* DescribePageTabs(QTabBar& bar) { return new PageTabList(&bar); }

}  // namespace platform::qt
