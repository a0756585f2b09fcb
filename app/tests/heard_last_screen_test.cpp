// With a screen reader listening, whose keys reach the program a turn
// later, and the desktop handing the activation back as a window manager
// does: after each thing a user does in a window, by the keys, and after
// every question it asks, however answered, the keyboard is on a control of
// the window, ringed, and that control is what the reader heard of last.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFocusFrame>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>

#include "app/tests/every_screen.h"
#include "app/tests/visible_part.h"
#include "platform/testing/test_folder.h"
#include "platform/tests/qt/desktop_activation.h"
#include "platform/tests/qt/reported_focus.h"
#include "shopping/shoplist.h"

namespace {

using app_testing::PressWhereTheKeyboardIs;
using app_testing::ProgramWithSamples;
using app_testing::TypeWhereTheKeyboardIs;
using platform::qt::testing::DesktopActivatesTheWindowBelow;
using platform::qt::testing::FocusEventsHeard;
using platform::qt::testing::KeyboardHolder;
using platform::qt::testing::KeysThroughTheReader;

// How the user answers a question.
enum class Way { Enter, AltLetter, TabSpace, Click };

const char* NameOf(Way way) {
    switch (way) {
        case Way::Enter: return "ByEnter";
        case Way::AltLetter: return "ByAltLetter";
        case Way::TabSpace: return "ByTabAndSpace";
        case Way::Click: return "ByClick";
    }
    return "";
}

// Answers each question the program asks with the button given, the way
// given, through the keys and the mouse as the desktop delivers them.
class Answering {
public:
    Answering(Way way, QMessageBox::StandardButton button) : way_(way), button_(button) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { answerOpenBox(); });
        poll_.start(10);
    }
    int asked() const { return asked_; }

private:
    void answerOpenBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == last_ || !box->isVisible() || !box->isActiveWindow()) return;
        last_ = box;
        ++asked_;
        QAbstractButton* wanted = box->button(button_);
        if (!wanted) wanted = box->defaultButton();
        QWidget* keys = box->focusWidget() ? box->focusWidget() : box;
        switch (way_) {
            case Way::Enter: QTest::keyClick(keys, Qt::Key_Return); break;
            case Way::AltLetter: {
                const QString text = wanted->text();
                const int amp = text.indexOf('&');
                const QChar letter = amp >= 0 && amp + 1 < text.size() ? text[amp + 1].toUpper() : text[0].toUpper();
                QTest::keyClick(keys, static_cast<Qt::Key>(letter.unicode()), Qt::AltModifier);
                break;
            }
            case Way::TabSpace:
                for (int tab = 0; tab < 4 && box->focusWidget() != wanted; ++tab) {
                    QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Tab);
                    QApplication::processEvents();
                }
                QTest::keyClick(wanted, Qt::Key_Space);
                break;
            case Way::Click: QTest::mouseClick(wanted, Qt::LeftButton); break;
        }
    }

    Way way_;
    QMessageBox::StandardButton button_;
    QTimer poll_;
    QPointer<QMessageBox> last_;
    int asked_ = 0;
};

class HeardLast;

// One thing a user does in a window, and the answer to the question it asks, if any.
struct HeardRow {
    const char* name;
    // Opens the window the row works in; null where it did not come up.
    std::function<ui::Form*(HeardLast&)> open;
    std::function<void(HeardLast&, QWidget&)> act;
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
};

void PrintTo(const HeardRow& row, std::ostream* out) { *out << row.name; }

using Display = ProgramWithSamples::Display;

class HeardLast : public ProgramWithSamples, public ::testing::WithParamInterface<std::tuple<HeardRow, Way, Display>> {
public:
    HeardLast() : ProgramWithSamples(std::get<2>(GetParam())) {}

    QWidget* widget(QWidget& window, const char* name) const { return window.findChild<QWidget*>(name); }
    // Tab pressed until the keyboard reaches the control.
    void tabTo(QWidget& window, const char* name) {
        for (int tabs = 0; tabs < 60 && QApplication::focusWidget() != widget(window, name); ++tabs)
            press(window, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), widget(window, name)) << name;
    }
    // A key where the keyboard is; the events it brings run, the screen reader's turn among them.
    static void press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        PressWhereTheKeyboardIs(window, key, modifiers);
        settleAWhile();
    }
    static void type(QWidget& window, const QString& text) {
        for (const QChar c : text) {
            TypeWhereTheKeyboardIs(window, QString(c));
            settleAWhile();
        }
    }
    // Long enough for every key the reader holds to come back, and what it sets off to run.
    static void settleAWhile() { QTest::qWait(20); }

    DesktopActivatesTheWindowBelow desktop;
    FocusEventsHeard heard;
    KeysThroughTheReader keys;
};

// What is wrong with where the keyboard is and what was heard: empty when
// the keyboard is on a control of the window, ringed, and the last thing
// heard was of it.
std::string KeyboardNotHeardWhereItIs(QWidget& window, FocusEventsHeard& heard) {
    const std::string all = heard.take();
    QWidget* holder = KeyboardHolder();
    if (!holder || holder->window() != &window) return "no control of the window holds the keyboard; heard: " + all;
    const QFocusFrame* ring = window.findChild<QFocusFrame*>("focusMark");
    if (!ring || !ring->isVisible()) return "no ring shows where the keyboard is; heard: " + all;
    if (heard.lastOf() != holder)
        return "heard last: " + heard.lastName() + ", but the keyboard is on " + holder->objectName().toStdString() +
               "; heard: " + all;
    return {};
}

TEST_P(HeardLast, IsTheControlThatHoldsTheKeyboard) {
    const auto& [row, way, display] = GetParam();
    ui::Form* form = row.open(*this);
    ASSERT_NE(form, nullptr) << "the window did not come up";
    QWidget& window = windowOf(*form);
    settleAWhile();
    static_cast<void>(heard.take());
    Answering answering(way, row.answer);
    row.act(*this, window);
    settleAWhile();
    if (row.answer != QMessageBox::NoButton) {
        EXPECT_GE(answering.asked(), 1) << "a question was asked";
    }
    EXPECT_EQ(KeyboardNotHeardWhereItIs(window, heard), "");
}

// --- the windows as the rows open them

ui::Form* ShoppingList(HeardLast& t) {
    basic::testing::WriteBytes(t.folder / "14Dec26.Lst", "\"  Milk\"\r\n\"1 gal\"\r\n\"  Eggs\"\r\n\"1 dozen\"\r\n");
    return t.open<shopping::Shoplist>(&shell::Startfrm::mRS);
}

// clang-format off
const HeardRow Rows[] = {
    {"ShoppingOpened", ShoppingList, [](HeardLast&, QWidget&) {}},
    {"ShoppingItemEntered", ShoppingList, [](HeardLast& t, QWidget& w) {
         t.tabTo(w, "Text1(0)");
         t.type(w, "Eggs");
         t.press(w, Qt::Key_Return);
     }},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(EachRow, HeardLast,
                         ::testing::Combine(::testing::ValuesIn(Rows), ::testing::Values(Way::Enter),
                                            ::testing::Values(Display::FullScreen, Display::Smaller)),
                         [](const auto& info) {
                             const Display display = std::get<2>(info.param);
                             return std::string(std::get<0>(info.param).name) + NameOf(std::get<1>(info.param)) +
                                    (display == Display::Smaller ? "Smaller" : "FullScreen");
                         });

}  // namespace
