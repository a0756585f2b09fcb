#include "platform/qt/menu_mirror.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "platform/qt/qt_text.h"
#include "platform/ui/caption.h"

namespace platform::qt {

namespace {

// An access key in an open menu reaches only what can be chosen, as on the
// desktop: the one item that can be chosen with the letter is chosen at
// once; items that share it are reached in turn, a press each, and Enter
// chooses. (Qt counts greyed and hidden items too, and rests on a greyed one.)
class AccessKeys : public QObject {
public:
    explicit AccessKeys(QMenu& menu) : QObject(&menu), menu_(menu) { menu.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &menu_ || event->type() != QEvent::KeyPress) return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.modifiers() & ~(Qt::ShiftModifier | Qt::AltModifier | Qt::KeypadModifier)) return false;
        QList<QAction*> choosable;
        bool marked = false;
        for (QAction* action : menu_.actions()) {
            if (action->isSeparator() || !action->isVisible() || !Marks(*action, key.key())) continue;
            marked = true;
            if (action->isEnabled()) choosable << action;
        }
        if (choosable.isEmpty()) return marked;  // the letter of a greyed item does nothing
        if (choosable.size() == 1) {
            moveTo(*choosable.front());
            // Enter chooses the item; Right opens a submenu on its first item.
            press(choosable.front()->menu() ? Qt::Key_Right : Qt::Key_Return);
            return true;
        }
        moveTo(*nextAfterActive(choosable));
        return true;
    }

private:
    static bool Marks(const QAction& action, int key) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(action.text());
        return !mnemonic.isEmpty() && mnemonic[0].key() == key;
    }

    // The first of them below the active item, else the first of all.
    QAction* nextAfterActive(const QList<QAction*>& choosable) const {
        const QList<QAction*> all = menu_.actions();
        const qsizetype active = all.indexOf(menu_.activeAction());
        for (QAction* action : choosable)
            if (all.indexOf(action) > active) return action;
        return choosable.front();
    }

    // The arrow keys move the highlight without opening a submenu on the way.
    void moveTo(QAction& action) {
        QPointer<QMenu> alive(&menu_);
        for (qsizetype step = 0; step <= menu_.actions().size() && alive && menu_.activeAction() != &action; ++step)
            press(Qt::Key_Down);
    }

    void press(Qt::Key key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&menu_, &event);
    }

    QMenu& menu_;
};

}  // namespace

MenuMirror::MenuMirror(Handler onOpen, Handler onChoose) : onOpen_(std::move(onOpen)), onChoose_(std::move(onChoose)) {}

void MenuMirror::fillMenuBar(QMenuBar& bar, const std::vector<std::unique_ptr<ui::Menu>>& menus) {
    for (const auto& menu : menus) {
        QAction* action = nullptr;
        if (menu->items().empty()) {
            // A top-level menu without items acts like a command.
            action = bar.addAction(QString());
            if (onChoose_) {
                ui::Menu* item = menu.get();
                QObject::connect(action, &QAction::triggered, action, [this, item] { onChoose_(*item); });
            }
        } else {
            auto* qmenu = new QMenu(&bar);
            fillMenu(*qmenu, *menu);
            watchOpening(*qmenu, *menu);
            action = bar.addMenu(qmenu);
        }
        remember(action, *menu);
    }
}

void MenuMirror::fillMenu(QMenu& target, ui::Menu& menu) {
    new AccessKeys(target);
    for (const auto& item : menu.items()) addTo(target, *item);
}

QAction* MenuMirror::addTo(QMenu& target, ui::Menu& item) {
    QAction* action = nullptr;
    if (!item.items().empty()) {
        auto* submenu = new QMenu(&target);
        fillMenu(*submenu, item);
        watchOpening(*submenu, item);
        action = target.addMenu(submenu);
    } else {
        action = target.addAction(QString());
        if (onChoose_) {
            ui::Menu* chosen = &item;
            QObject::connect(action, &QAction::triggered, action, [this, chosen] { onChoose_(*chosen); });
        }
    }
    remember(action, item);
    return action;
}

void MenuMirror::watchOpening(QMenu& qmenu, ui::Menu& menu) {
    ui::Menu* opened = &menu;
    QObject::connect(&qmenu, &QMenu::aboutToShow, &qmenu, [this, opened] {
        if (onOpen_) onOpen_(*opened);
    });
}

void MenuMirror::remember(QAction* action, ui::Menu& item) {
    actions_[&item] = action;
    items_[action] = &item;
    update(item);
}

void MenuMirror::update(ui::Menu& menu) {
    const auto found = actions_.find(&menu);
    if (found == actions_.end()) return;
    QAction* action = found->second;
    action->setSeparator(menu.isSeparator());
    QString text = menu.isSeparator() ? QString() : ToQt(menu.Caption());
    // The menu bar keeps the access keys of hidden titles too: a hidden title
    // shows without one, so that its key goes to what else marks it.
    if (!menu.parent() && !menu.Visible()) text = ToQt(ui::CaptionAsShown(menu.Caption())).replace('&', "&&");
    action->setText(text);
    // Only a checked item shows a check box, as the desktop's menus do.
    action->setCheckable(menu.Checked());
    action->setChecked(menu.Checked());
    action->setEnabled(menu.Enabled());
    action->setVisible(menu.Visible());
}

ui::Menu* MenuMirror::itemOf(const QAction* action) const {
    const auto found = items_.find(action);
    return found == items_.end() ? nullptr : found->second;
}

}  // namespace platform::qt
