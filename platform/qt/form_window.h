#pragma once
#include <QEventLoop>
#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "platform/qt/covered_views.h"
#include "platform/qt/focus_in_sight.h"
#include "platform/qt/focus_mark.h"
#include "platform/qt/menu_mirror.h"
#include "platform/qt/views/control_view.h"
#include "platform/qt/window_placement.h"
#include "platform/ui/form.h"
#include "platform/window_system.h"

class QMenu;

namespace platform::qt {

// The real window of one form: its frame, its menus and a view for each
// control. It mirrors every change of the form at once and reports the
// user's input to the runtime. Once the form is unloaded (detach) it no
// longer touches the form.
class FormWindow : public QMainWindow, public ui::FormObserver {
public:
    FormWindow(Runtime& runtime, ui::Form& form, WindowPlacement::FrameReport reportFrame);
    ~FormWindow() override;

    Runtime& runtime() const { return runtime_; }
    // Null once the form was unloaded.
    ui::Form* form() const { return form_; }
    // The form is unloaded: forget it and hide (the window system deletes the window).
    void detach();

    // Shows the window in the form's state and brings it to the front.
    void showFromModel();
    void hideFromModel();
    // A modal loop that must end when the form is hidden or unloaded.
    void setModalLoop(QEventLoop* loop) { modalLoop_ = loop; }
    // The form is still loaded and its window on the screen.
    bool showsForm() const { return form_ && isVisible(); }
    // The desktop's frame changed: the window's outer size is the form's again.
    void reapplyGeometry() { placement_.applyGeometry(); }

    QWidget* widgetOf(const ui::Control& control) const;
    void focusControl(ui::Control& control);
    // Takes the controls that shown siblings now cover off the screen's
    // keyboard, when something moved, showed or hid since the last look;
    // before any key, so that no key reaches what the user cannot see.
    void settleCover();
    // Shows one of the form's menus as a popup at the mouse; returns the item
    // chosen (its click not yet run), or nullptr.
    ui::Menu* popup(ui::Menu& menu);
    // Opens the first menu of the menu bar that can open, as F10 does;
    // false when there is none.
    bool openMenuBar();

    // --- ui::FormObserver
    void formChanged(ui::Form& form, ui::Property what) override;
    void controlChanged(ui::Control& control, ui::Property what) override;
    void menuChanged(ui::Menu& menu) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyFlags();
    void applyCaption();
    void applyBackColor();
    void applyMenuBarVisibility();
    void applyAccessKeys();
    void renameBesideLabel(const ui::Control& label, ui::Property what);

    void buildMenuBar();
    void buildControls();
    void stackControls();
    ControlView* createView(ui::Control& control);
    void orderTabs();
    // The room beside the controls of a container (nullptr: the form's
    // own) may have changed: their captions are fitted again soon.
    void roomChanged(const ui::Control* container);
    void fitCaptions();

    bool formMouseReleased(const QMouseEvent& event);
    void menuOpened(ui::Menu& menu);
    void menuChosen(ui::Menu& item);

    Runtime& runtime_;
    ui::Form* form_;
    QWidget* client_ = nullptr;
    WindowPlacement placement_;
    MenuMirror menus_;
    MenuMirror* popupMenus_ = nullptr;
    ViewsByControl views_;
    FocusInSight focus_{*this, runtime_, views_};
    FocusMark focusMark_{*this, views_};
    std::unordered_set<const ui::Control*> roomChangedIn_;
    QPointer<QEventLoop> modalLoop_;
    QPointer<QMenu> openPopup_;
};

}  // namespace platform::qt
