#include "platform/qt/views/accessible_roles.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QVariant>
#include <algorithm>

#include "platform/qt/views/one_focus.h"

namespace platform::qt {

namespace {

constexpr char RoleProperty[] = "pantrivoAccessibleRole";
constexpr char NamedDropDownProperty[] = "pantrivoNamedDropDown";
constexpr char ValueProperty[] = "pantrivoAccessibleValue";

// A text a screen reader reads but cannot change, with no caret or
// selection: the entry a drop-down list shows, a display's value.
class ReadOnlyText : public QAccessibleTextInterface {
public:
    QString text(int start, int end) const override {
        const QString all = shownText();
        start = std::clamp(start, 0, static_cast<int>(all.size()));
        end = std::clamp(end < 0 ? static_cast<int>(all.size()) : end, start, static_cast<int>(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(shownText().size()); }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

protected:
    virtual QString shownText() const = 0;
};

// A drop-down box as Qt describes one (its open list and text line as its
// parts, the actions that open and close the list), named by its name.
class NamedDropDown final : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit NamedDropDown(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Value) return QAccessibleWidget::text(t);
        return shownText();
    }
    using ReadOnlyText::text;

    // The entry read as text, as the desktop's screen readers read a
    // drop-down box; a drop-down list has no text line to read it from.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    int childCount() const override { return box()->isEditable() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0) return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->isEditable()) return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* part) const override {
        if (!part) return -1;
        if (part->object() == box()->view()) return 0;
        if (box()->isEditable() && part->object() == box()->lineEdit()) return 1;
        return -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QAccessible::State state() const override {
        QAccessible::State s = WithOwnFocusOnly(QAccessibleWidget::state(), *box());
        s.expandable = true;
        s.expanded = box()->view()->isVisible();
        s.collapsed = !s.expanded;
        s.editable = box()->isEditable();
        return s;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction()) return;
        if (box()->view()->isVisible()) box()->hidePopup();
        else box()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
    QString shownText() const override {
        return box()->isEditable() ? box()->lineEdit()->text() : box()->currentText();
    }
};

// A widget showing a value under its name: text holding the value. Without
// a value, it reads in its plain role.
class ValueDisplay final : public QAccessibleWidget, public ReadOnlyText {
public:
    ValueDisplay(QWidget* widget, QAccessible::Role plainRole) : QAccessibleWidget(widget, plainRole) {}

    QAccessible::Role role() const override {
        return shownText().isEmpty() ? QAccessibleWidget::role() : QAccessible::StaticText;
    }
    QAccessible::State state() const override { return WithOwnFocusOnly(QAccessibleWidget::state(), *widget()); }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return shownText();
        return QAccessibleWidget::text(t);
    }
    using ReadOnlyText::text;
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface && !shownText().isEmpty())
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

private:
    QString shownText() const override { return widget()->property(ValueProperty).toString(); }
};

QAccessibleInterface* MarkedWidgets(const QString&, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    if (object->property(NamedDropDownProperty).toBool())
        if (auto* box = qobject_cast<QComboBox*>(object)) return new NamedDropDown(box);
    auto* widget = static_cast<QWidget*>(object);
    const QVariant role = object->property(RoleProperty);
    const auto plainRole = role.isValid() ? static_cast<QAccessible::Role>(role.toInt()) : QAccessible::Client;
    if (object->property(ValueProperty).isValid()) return new ValueDisplay(widget, plainRole);
    if (role.isValid()) return DescribePlainWidget(*widget, plainRole);
    return nullptr;
}

// Before the first widget is marked: Qt asks for a widget's description
// only once, and keeps it. After the descriptions of Qt's own kinds, so that
// a widget marked here reads as marked whatever its kind.
void InstallOnce() {
    ReportOneFocus();
    static const bool installed = [] {
        QAccessible::installFactory(&MarkedWidgets);
        return true;
    }();
    static_cast<void>(installed);
}

}  // namespace

void AnnounceAs(QWidget& widget, QAccessible::Role role) {
    InstallOnce();
    widget.setProperty(RoleProperty, static_cast<int>(role));
}

void KeepNameOfDropDown(QComboBox& box) {
    InstallOnce();
    box.setProperty(NamedDropDownProperty, true);
}

void ShowAccessibleValue(QWidget& widget, const QString& value) {
    InstallOnce();
    // Even an empty value marks the widget as one that may show one.
    widget.setProperty(ValueProperty, value);
}

QVariant EntryHeardAs(const QString& shown) {
    const QString words = shown.trimmed();
    return words.size() == shown.size() ? QVariant() : QVariant(words);
}

void AnnounceFocus(QWidget& widget, int part) {
    QAccessibleEvent moved(&widget, QAccessible::Focus);
    if (part >= 0) moved.setChild(part);
    QAccessible::updateAccessibility(&moved);
}

}  // namespace platform::qt
