#include "platform/qt/views/one_focus.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>

#include "platform/qt/views/drop_down_text_line.h"
#include "platform/qt/views/menu_access.h"
#include "platform/qt/views/page_tabs_access.h"

namespace platform::qt {

namespace {

// A widget as Qt describes a plain one of its kind, in the same role.
class OwnFocusWidget final : public QAccessibleWidget {
public:
    OwnFocusWidget(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}
    QAccessible::State state() const override { return WithOwnFocusOnly(QAccessibleWidget::state(), *widget()); }
};

// The menu bar or menu an item shows in; null for one in neither (a toolbar's).
QWidget* MenuOf(const QAction& item) {
    QWidget* menu = nullptr;
    for (QObject* shown : item.associatedObjects()) {
        if (auto* bar = qobject_cast<QMenuBar*>(shown)) return bar;
        if (!menu) menu = qobject_cast<QMenu*>(shown);
    }
    return menu;
}

// Asked with each class of the object in turn, from its own up, before Qt's
// own descriptions of the same class: the kinds Qt describes as plain
// widgets (a QWidget of no kind Qt knows, a tab widget or a box of the
// program's own among them) keep the role Qt gives them. Qt may ask while
// the widget is being made, so nothing here is read from what the widget
// takes on later (its focus proxy): the descriptions read that as they answer.
QAccessibleInterface* DescribedWithOneFocus(const QString& kind, QObject* object) {
    if (!object) return nullptr;
    if (kind == QLatin1String("QAction")) {
        auto* item = static_cast<QAction*>(object);
        QWidget* menu = MenuOf(*item);
        return menu ? DescribeMenuItem(*menu, *item) : nullptr;
    }
    if (!object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (kind == QLatin1String("QWidget")) return DescribePlainWidget(*widget, QAccessible::Client);
    if (kind == QLatin1String("QDialogButtonBox")) return DescribePlainWidget(*widget, QAccessible::Grouping);
    if (kind == QLatin1String("QCalendarWidget")) return DescribePlainWidget(*widget, QAccessible::Table);
    if (kind == QLatin1String("QTabBar")) return DescribePageTabs(static_cast<QTabBar&>(*widget));
    if (kind == QLatin1String("QMenuBar")) return DescribeMenuBar(static_cast<QMenuBar&>(*widget));
    if (kind == QLatin1String("QMenu")) return DescribeMenu(static_cast<QMenu&>(*widget));
    // Asked as the box makes it, before the box takes its focus: by where it lies.
    if (kind == QLatin1String("QLineEdit"))
        if (auto* box = qobject_cast<QComboBox*>(widget->parentWidget()))
            return DescribeTextLineOf(*box, static_cast<QLineEdit&>(*widget));
    return nullptr;
}

}  // namespace

void ReportOneFocus() {
    static const bool installed = [] {
        QAccessible::installFactory(&DescribedWithOneFocus);
        return true;
    }();
    static_cast<void>(installed);
}

QAccessible::State WithOwnFocusOnly(QAccessible::State state, const QWidget& widget) {
    // Qt counts a widget focused when the focus is on the widget it hands the keyboard to.
    state.focused = QApplication::focusWidget() == &widget;
    return state;
}

QAccessibleInterface* DescribePlainWidget(QWidget& widget, QAccessible::Role role) {
    return new OwnFocusWidget(&widget, role);
}

}  // namespace platform::qt
