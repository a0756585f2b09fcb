/*
 * Builds the shared fixture for tests of the Qt front end: a JPEG background written into a
 * temporary folder, a sample form with labels, buttons, a panel, a frame, a text box, an image and
 * menus, and a gtest fixture that owns the runtime, services and window system around that form.
 * Each handler on the form appends a "name.Event" string to its log, so a test drives input and
 * compares the log with the expected sequence. A test usually calls showWithFocusIn first, which
 * clears the log after showing the window, and then reads widgets by object name through widget().
 * The helpers at the end read list highlights, walk the Tab order and act inside modal dialogs.
 */
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>
#include <QRadialGradient>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/qt_services.h"
#include "platform/qt/qt_window_system.h"
#include "platform/runtime.h"
#include "platform/tests/qt/counted_beeps.h"
#include "platform/tests/qt/quit_request.h"
#include "platform/tests/qt/real_input.h"
#include "platform/ui/controls.h"

namespace platform::qt::testing {

// A background picture as the program's forms use them, written as JPEG.
inline std::filesystem::path WriteBackgroundPicture(const QString& folder) {
    // The image is drawn with a vertical gradient and then a translucent radial glow over it, so
    // the picture is not one flat colour.
    QImage image(392, 249, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, image.height());
    sky.setColorAt(0, QColor(236, 224, 196));
    sky.setColorAt(1, QColor(198, 170, 128));
    painter.fillRect(image.rect(), sky);
    QRadialGradient glow(300, 60, 160);
    glow.setColorAt(0, QColor(255, 248, 226, 200));
    glow.setColorAt(1, QColor(255, 248, 226, 0));
    painter.fillRect(image.rect(), glow);
    painter.end();
    const QString file = folder + "/back.jpg";
    image.save(file, "JPG", 92);
    // The return value of save is not checked here; the form's constructor checks the picture
    // through LoadPicture instead.
    return file.toStdString();
}

// A form with one control of each kind the front end shows, and menus; its
// handlers write down what happened, in order.
class SampleWindowForm : public ui::Form {
public:
    SampleWindowForm(Runtime& runtime, const std::filesystem::path& picture) : Form(runtime, "frmSample") {
        setCaption("Caf\xE9 sample");
        Move(1200, 900, 6000, 4500);
        setBackColor(ui::Rgb(236, 224, 196));

        ui::Font headingFont;
        headingFont.size = 12;
        headingFont.bold = true;
        heading = &add<ui::Label>("lblHeading");
        heading->setCaption("&Name && address");
        heading->setFont(headingFont);
        heading->setForeColor(ui::Rgb(72, 40, 16));
        heading->setTransparent(true);
        heading->Move(240, 150, 4200, 360);

        ok = &add<ui::CommandButton>("cmdOK");
        ok->setCaption("OK");
        ok->setDefault(true);
        ok->Move(3360, 2880, 1080, 375);
        cancel = &add<ui::CommandButton>("cmdCancel");
        cancel->setCaption("&Cancel");
        cancel->setCancel(true);
        cancel->Move(4560, 2880, 1080, 375);

        panel = &add<ui::Panel>("pnlShelves");
        panel->setBackColor(ui::Rgb(250, 244, 230));
        panel->Move(240, 600, 3000, 1500);
        note = &add<ui::Label>("lblNote", -1, panel);
        note->setCaption("Pantry\r\nshelves");
        note->setBackColor(ui::Rgb(250, 244, 230));
        note->Move(120, 90, 1500, 480);
        inner = &add<ui::CommandButton>("cmdInner", -1, panel);
        inner->setCaption("&Inner");
        inner->Move(120, 960, 1200, 375);

        file = &addMenu("mnuFile", "&File");
        open = &file->add("mnuFileOpen", "&Open...");
        file->addSeparator("mnuFileBar");
        recent = &file->add("mnuFileRecent", "&Recent");
        recentPantry = &recent->add("mnuRecent", "&1 Pantry list", 0);
        file->add("mnuFileExit", "E&xit");
        view = &addMenu("mnuView", "&View");
        grid = &view->add("mnuViewGrid", "&Grid");
        grid->setChecked(true);

        // Added last, yet a background: it fills the client area below the menu bar.
        kinds = &add<ui::Frame>("fraKinds");
        kinds->setCaption("&Kinds");
        kinds->setBackColor(ui::Rgb(250, 244, 230));
        kinds->Move(3480, 600, 2160, 1500);
        kindsNote = &add<ui::Label>("lblKinds", -1, kinds);
        kindsNote->setCaption("Dry goods, fresh produce and spices");
        kindsNote->setBackColor(ui::Rgb(250, 244, 230));
        kindsNote->Move(150, 360, 1860, 900);

        shelf = &add<ui::TextBox>("txtShelf");
        shelf->setText("Top shelf");
        shelf->Move(240, 2280, 3000, 330);

        background = &add<ui::Image>("imgBack");
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a constructor; a failed load
        // is reported and the test goes on.
        EXPECT_TRUE(background->LoadPicture(picture)) << "the sample picture";
        // The image is sized from the form's own scale width and height, so it covers the whole
        // client area.
        background->Move(0, 0, ScaleWidth(), ScaleHeight());

        // Each button gets the same pair of handlers, so focusing OK logs "cmdOK.GotFocus" and
        // clicking it logs "cmdOK.Click".
        for (ui::CommandButton* b : {ok, cancel, inner}) {
            b->onGotFocus = [this, b] { log.push_back(b->name() + ".GotFocus"); };
            b->onClick = [this, b] { log.push_back(b->name() + ".Click"); };
        }
        for (ui::Menu* m : {file, open, recent, recentPantry, view}) {
            m->onClick = [this, m] { log.push_back(m->name() + ".Click"); };
        }
        // The Grid menu flips its own check on each click: it starts checked, so the first click
        // leaves it unchecked.
        grid->onClick = [this] {
            log.push_back("mnuViewGrid.Click");
            grid->setChecked(!grid->Checked());
        };
        // The entry carries the text after the edit; typing "R" into an empty box logs
        // "txtShelf.Change R".
        shelf->onChange = [this] { log.push_back("txtShelf.Change " + shelf->Text()); };
        onResize = [this] { log.push_back("Resize"); };
    }

    ui::Label* heading;
    ui::CommandButton* ok;
    ui::CommandButton* cancel;
    ui::Panel* panel;
    ui::Label* note;
    ui::CommandButton* inner;
    ui::Frame* kinds;
    ui::Label* kindsNote;
    ui::TextBox* shelf;
    ui::Image* background;
    ui::Menu* file;
    ui::Menu* open;
    ui::Menu* recent;
    ui::Menu* recentPantry;
    ui::Menu* view;
    ui::Menu* grid;
    std::vector<std::string> log;
};

// The real front end and services around one sample form.
class QtFormTest : public ::testing::Test {
protected:
    // The form is built in the initializer list, but members are initialized in declaration order,
    // so folder, the services and runtime exist before it.
    QtFormTest() : form(std::make_unique<SampleWindowForm>(runtime, WriteBackgroundPicture(folder.path()))) {}

    ~QtFormTest() override {
        // A test may already have ended the runtime; ending it only when still running avoids a
        // second end.
        if (!runtime.ended()) runtime.end();
        // Widgets released with deleteLater are destroyed here, before the next test builds its
        // own form.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ClearQuitRequest();
    }

    // Shows the window, active, with the focus in one control and an empty log.
    void showWithFocusIn(ui::Control& control) {
        form->Show();
        // On failure the ASSERT returns from this method, so the focus is not set and the log is
        // not cleared.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
        control.SetFocus();
        // Clearing the log drops the focus entries caused by Show and SetFocus, so a test's log
        // starts at its own actions.
        form->log.clear();
    }

    // This gives nullptr while the form has no window, and widget() then also returns nullptr.
    QWidget* window() const { return windows.windowOf(*form); }
    template <class T = QWidget>
    T* widget(const char* name) const {
        // findChild searches all descendants by object name, so controls inside the panel or frame
        // are found as well.
        return window() ? window()->findChild<T*>(name) : nullptr;
    }

    QTemporaryDir folder;
    QtServices services;
    CountedBeeps display{services.display};
    QtWindowSystem windows;
    // The runtime takes display and windows, which must be declared before it so that they are
    // built first.
    Runtime runtime{WithCountedBeeps(services, display), windows, basic::ProgramFolder(folder.path().toStdString())};
    std::unique_ptr<SampleWindowForm> form;
};

// The entry a list shows highlighted as chosen; -1 for none. The list's
// current entry is where its keys move from, which it keeps only while it
// holds the keyboard.
inline int HighlightedRow(const QListWidget& list) {
    const QModelIndexList rows = list.selectionModel()->selectedRows();
    // Any count of selected rows other than one, including a multiple selection, gives -1.
    return rows.size() == 1 ? rows.front().row() : -1;
}

// The widgets Tab stops at, round from the focus and back.
inline std::vector<std::string> TabRound() {
    std::vector<std::string> stops;
    QWidget* start = QApplication::focusWidget();
    do {
        // Each stop is read after its Tab press, so when the round closes, the last entry is the
        // name of the widget it started from.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops.push_back(QApplication::focusWidget()->objectName().toStdString());
    } while (QApplication::focusWidget() != start && stops.size() < 20);
    return stops;
}

// Runs once the next dialog is open: what the user does in it.
inline void WhenTheDialogOpens(std::function<void(QWidget&)> act) {
    // A zero-delay timer fires on the next event loop pass, which runs inside the modal dialog's
    // own loop once the dialog is open.
    QTimer::singleShot(0, [act] {
        QWidget* dialog = QApplication::activeModalWidget();
        // A failed ASSERT here returns only from this lambda, not from the test.
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
    });
}

}  // namespace platform::qt::testing
