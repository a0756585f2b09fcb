/*
 * Gives a menu bar, its menus and their items descriptions a screen reader can walk and act on.
 * The bar and each menu list their actions as children through ItemList. Each action is a MenuItem
 * whose one child, where it has one, is the menu it opens, so the tree runs bar, title, menu,
 * item, submenu. A menu's parent is the item it opens from, where a bar or menu still lists that
 * item. Focus is told only where the keys go: the bar while no popup is open, the menu opened
 * last, and an item only as its owner's active action while that owner holds the keys.
 */
#include "platform/qt/views/menu_access.h"

#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>

#include "platform/qt/qt_text.h"
#include "platform/ui/caption.h"

namespace platform::qt {

namespace {

// The keys go to the bar itself, from title to title, and to no menu.
// (Qt keeps the bar the focus widget in its keyboard mode, a menu open or not.)
bool BarHoldsTheKeyboard(const QMenuBar& bar) {
    return QApplication::focusWidget() == &bar && !QApplication::activePopupWidget();
}

// The keys go to the menu: the one open last. (Qt leaves the focus widget
// where it was, or on the menu a submenu opened from.)
bool MenuHoldsTheKeyboard(const QMenu& menu) { return QApplication::activePopupWidget() == &menu; }

// A caption without its access key's mark.
QString Shown(const QString& caption) { return ToQt(ui::CaptionAsShown(FromQt(caption))); }

// Only a bar or a menu can hold the keys in this sense; the items of any other owner never read as
// focused.
bool HoldsTheKeyboard(const QWidget& owner) {
    if (const auto* bar = qobject_cast<const QMenuBar*>(&owner)) return BarHoldsTheKeyboard(*bar);
    if (const auto* menu = qobject_cast<const QMenu*>(&owner)) return MenuHoldsTheKeyboard(*menu);
    return false;
}

// Null for an owner that is neither, which leaves an item's focused flag off.
QAction* ActiveAction(const QWidget& owner) {
    if (const auto* bar = qobject_cast<const QMenuBar*>(&owner)) return bar->activeAction();
    if (const auto* menu = qobject_cast<const QMenu*>(&owner)) return menu->activeAction();
    return nullptr;
}

// A bar or a menu, read as the list of its items.
template <class Owner>
class ItemList : public QAccessibleWidget {
public:
    ItemList(Owner* owner, QAccessible::Role role) : QAccessibleWidget(owner, role) {}

    // The children are the owner's actions in their order, separators included, so a child's index
    // is its place in actions().
    int childCount() const override { return static_cast<int>(owner()->actions().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QAction*> items = owner()->actions();
        return index >= 0 && index < items.size() ? QAccessible::queryAccessibleInterface(items.at(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* part) const override {
        // A part with no action behind it, or an action the owner no longer lists, gives -1.
        auto* item = part ? qobject_cast<QAction*>(part->object()) : nullptr;
        return item ? static_cast<int>(owner()->actions().indexOf(item)) : -1;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // The widget's own focus flag is replaced, not combined: it follows where the keys go, not
        // the focus widget.
        s.focused = HoldsTheKeyboard(*owner());
        return s;
    }

protected:
    Owner* owner() const { return static_cast<Owner*>(widget()); }
};

class MenuBarAccess final : public ItemList<QMenuBar> {
public:
    explicit MenuBarAccess(QMenuBar* bar) : ItemList(bar, QAccessible::MenuBar) {}
};

class MenuAccess final : public ItemList<QMenu> {
public:
    explicit MenuAccess(QMenu* menu) : ItemList(menu, QAccessible::PopupMenu) {}

    // Named by its title, as the item it opens from reads.
    QString text(QAccessible::Text t) const override {
        const QString own = QAccessibleWidget::text(t);
        // A name set on the widget wins, and other kinds of text pass through. Otherwise the
        // window title is used, else the menu's title, read without its access key's mark.
        if (!own.isEmpty() || t != QAccessible::Name) return own;
        return Shown(owner()->windowTitle().isEmpty() ? owner()->title() : owner()->windowTitle());
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The point comes in screen coordinates and is mapped into the menu first; a separator
        // under it counts as nothing.
        QAction* item = owner()->actionAt(owner()->mapFromGlobal(QPoint(x, y)));
        return item && !item->isSeparator() ? QAccessible::queryAccessibleInterface(item) : nullptr;
    }
    // Below the title or the item it opens from.
    QAccessibleInterface* parent() const override {
        QAction* opener = owner()->menuAction();
        // The opening action may be shown in several widgets; only a bar or menu that still lists
        // it counts, else the widget's own parent is used.
        for (QObject* shown : opener->associatedObjects()) {
            auto* from = qobject_cast<QWidget*>(shown);
            if ((qobject_cast<QMenu*>(from) || qobject_cast<QMenuBar*>(from)) && from->actions().contains(opener))
                return QAccessible::queryAccessibleInterface(opener);
        }
        return QAccessibleWidget::parent();
    }
};

class MenuItem final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuItem(QWidget* owner, QAction* item) : owner_(owner), item_(item) {}

    // Both pointers are guarded, so the item turns invalid once the owner widget or the action is
    // destroyed.
    bool isValid() const override { return owner_ && item_; }
    QObject* object() const override { return item_; }
    QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner_.data()); }

    // A submenu, or a title's menu, is its one part.
    int childCount() const override { return menu() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && menu() ? QAccessible::queryAccessibleInterface(menu()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* part) const override {
        return part && menu() && part->object() == menu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Only an open submenu can be hit by a point.
        QAccessibleInterface* shown = menu() && menu()->isVisible() ? child(0) : nullptr;
        return shown && shown->rect().contains(x, y) ? shown : nullptr;
    }

    QRect rect() const override {
        if (!isValid()) return {};
        QRect at;
        // The geometry is in the owner's coordinates; an owner of any other kind gives an empty
        // rect at its top left corner.
        if (auto* bar = qobject_cast<QMenuBar*>(owner_.data())) at = bar->actionGeometry(item_);
        else if (auto* menu = qobject_cast<QMenu*>(owner_.data())) at = menu->actionGeometry(item_);
        return {owner_->mapToGlobal(at.topLeft()), at.size()};
    }
    QAccessible::Role role() const override {
        return item_ && item_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.invisible = !owner_->isVisible() || !item_->isVisible();
        // A separator reads as disabled, whatever its action's enabled state.
        s.disabled = !item_->isEnabled() || item_->isSeparator();
        // Both must hold: the item active in its owner, and the owner holding the keys; an item
        // highlighted in a menu without the keyboard is not focused.
        s.focused = ActiveAction(*owner_) == item_ && HoldsTheKeyboard(*owner_);
        s.hotTracked = owner_->style()->styleHint(QStyle::SH_Menu_MouseTracking, nullptr, owner_);
        s.checkable = item_->isCheckable();
        s.checked = item_->isChecked();
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        switch (t) {
            case QAccessible::Name: return Shown(item_->text());
            case QAccessible::Accelerator:
                // The shortcut where one is set, else the key of the caption's access-key mark,
                // both in the platform's own spelling.
                return item_->shortcut().isEmpty()
                           ? QKeySequence::mnemonic(item_->text()).toString(QKeySequence::NativeText)
                           : item_->shortcut().toString(QKeySequence::NativeText);
            default: return {};
        }
    }
    // The reader cannot change an item's text.
    void setText(QAccessible::Text, const QString&) override {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        // Only the action interface is offered; any other kind gives null.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    // An item with a menu opens it, or closes it when open; one without runs its command.
    QStringList actionNames() const override {
        if (!item_ || item_->isSeparator()) return {};
        // One action for each item: show-menu for an item with a menu, press for any other; a
        // separator has none.
        return {menu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& action) override {
        // Ignored for an invalid or disabled item, and for a name not in actionNames.
        if (!isValid() || !item_->isEnabled() || !actionNames().contains(action)) return;
        // An item with a closed menu is made its owner's active action; an owner that is neither a
        // bar nor a menu leaves it as it is.
        if (!menu()) item_->trigger();
        else if (menu()->isVisible()) menu()->hide();
        else if (auto* bar = qobject_cast<QMenuBar*>(owner_.data())) bar->setActiveAction(item_);
        else if (auto* from = qobject_cast<QMenu*>(owner_.data())) from->setActiveAction(item_);
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        // Only the press action has a key binding, and only where a shortcut is set; the access
        // key is not listed.
        if (!item_ || action != pressAction() || item_->shortcut().isEmpty()) return {};
        return {item_->shortcut().toString(QKeySequence::NativeText)};
    }

private:
    QMenu* menu() const { return item_ ? item_->menu() : nullptr; }

    QPointer<QWidget> owner_;
    QPointer<QAction> item_;
};

}  // namespace

// Each call makes a new description.
QAccessibleInterface* DescribeMenuBar(QMenuBar& bar) { return new MenuBarAccess(&bar); }

QAccessibleInterface* DescribeMenu(QMenu& menu) { return new MenuAccess(&menu); }

// The owner is the bar or menu the item is shown in; its class decides the item's rect, its focus
// and how its menu is opened.
QAccessibleInterface* DescribeMenuItem(QWidget& owner, QAction& item) { return new MenuItem(&owner, &item); }

}  // namespace platform::qt
