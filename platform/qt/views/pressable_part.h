#pragma once
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QHash>

namespace platform::qt {

// A part of a widget that a screen reader finds but that is no widget of
// its own (a page tab, a link in a text), with no parts of its own, which
// the reader may press.
class PressablePart : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (isValid() && action == pressAction()) press();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

protected:
    virtual void press() = 0;
};

// The parts of one widget that a screen reader has asked for, each by its
// place, kept for as long as the widget's description lives.
class KeptParts {
public:
    KeptParts() = default;
    KeptParts(const KeptParts&) = delete;
    KeptParts& operator=(const KeptParts&) = delete;
    ~KeptParts() {
        for (const QAccessible::Id id : std::as_const(ids_)) QAccessible::deleteAccessibleInterface(id);
    }

    template <class Make>
    QAccessibleInterface* at(int index, Make make) {
        if (const QAccessible::Id id = ids_.value(index)) return QAccessible::accessibleInterface(id);
        QAccessibleInterface* part = make();
        ids_.insert(index, QAccessible::registerAccessibleInterface(part));
        return part;
    }
    int indexOf(const QAccessibleInterface* part) const {
        for (auto at = ids_.cbegin(); at != ids_.cend(); ++at)
            if (QAccessible::accessibleInterface(at.value()) == part) return at.key();
        return -1;
    }

private:
    QHash<int, QAccessible::Id> ids_;
};

}  // namespace platform::qt
