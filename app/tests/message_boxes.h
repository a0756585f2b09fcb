#pragma once
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace app_testing {

// Answers every message box the program shows while it lives, as the user
// does: the answers given, in turn, by a click on their buttons, and every
// box after them by Return, which presses its default button (Esc where it
// has none). Keeps each box's text and picture: a test reads what was
// asked, and one that asks something unforeseen fails instead of waiting
// for ever.
class MessageBoxAnswers {
public:
    // One box's answer: its button clicked, after the user, where
    // `closeFirst` says so, tried to close the box without one: Esc, then
    // its close box (the request Alt+F4 makes too).
    struct Answer {
        // Not explicit: a button alone is the usual answer.
        Answer(QMessageBox::StandardButton clicked = QMessageBox::NoButton, bool triesClosing = false,
               std::function<void()> seeing = {})
            : button(clicked), closeFirst(triesClosing), whileOpen(std::move(seeing)) {}
        QMessageBox::StandardButton button;
        bool closeFirst;
        // What the test looks at in the window behind the box before answering it.
        std::function<void()> whileOpen;
    };

    explicit MessageBoxAnswers(std::vector<Answer> inTurn = {}) : inTurn_(std::move(inTurn)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { answerOpenBox(); });
        poll_.start(10);
        ++live();
    }
    ~MessageBoxAnswers() { --live(); }
    MessageBoxAnswers(const MessageBoxAnswers&) = delete;
    MessageBoxAnswers& operator=(const MessageBoxAnswers&) = delete;

    // How many answer boxes now.
    static int& live() {
        static int count = 0;
        return count;
    }

    // The texts of the boxes answered, in order; lines parted by a line break.
    const QStringList& texts() const { return texts_; }
    // How each box looked as it was answered.
    const std::vector<QImage>& pictures() const { return pictures_; }
    // For each box, whether trying to close it ended it, unanswered.
    const std::vector<bool>& closedUnanswered() const { return closedUnanswered_; }

private:
    void answerOpenBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The box just answered may still be closing.
        if (!box || box == last_ || !box->isVisible()) return;
        last_ = box;
        texts_ << box->text();
        pictures_.push_back(box->grab().toImage());
        const std::size_t turn = static_cast<std::size_t>(texts_.size()) - 1;
        const Answer answer = turn < inTurn_.size() ? inTurn_[turn] : Answer{};
        if (answer.whileOpen) answer.whileOpen();
        if (answer.closeFirst) {
            // The key goes where a key goes: to the box's button with the focus, and on to the box.
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Escape);
            if (box->isVisible()) box->windowHandle()->close();
        }
        closedUnanswered_.push_back(!box->isVisible());
        if (!box->isVisible()) return;
        QAbstractButton* button = answer.button != QMessageBox::NoButton ? box->button(answer.button) : nullptr;
        if (button) QTest::mouseClick(button, Qt::LeftButton);
        else QTest::keyClick(box, box->defaultButton() ? Qt::Key_Return : Qt::Key_Escape);
    }

    std::vector<Answer> inTurn_;
    QStringList texts_;
    std::vector<QImage> pictures_;
    std::vector<bool> closedUnanswered_;
    QPointer<QMessageBox> last_;
    QTimer poll_;
};

// While a test of the program on screen runs: a message box, or a popup
// menu, that stays open a while with nobody to answer it fails the test,
// naming it, and is closed by Esc (Cancel or No, where a box offers them),
// so that a test pressing what it expects to be unavailable ends at once
// instead of waiting for ever. A test's own MessageBoxAnswers, or its own
// hand on a box's buttons or a menu's items, answers well before then.
class UnansweredMessageBoxes {
public:
    UnansweredMessageBoxes() {
        QObject::connect(&poll_, &QTimer::timeout, [this] { look(); });
        poll_.start(100);
    }

private:
    void look() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QWidget* open = box && MessageBoxAnswers::live() == 0 ? box : QApplication::activePopupWidget();
        if (!open || !open->isVisible()) {
            seen_ = nullptr;
            return;
        }
        if (open != seen_) {
            seen_ = open;
            waited_ = 0;
            return;
        }
        if (++waited_ < 20) return;  // two seconds
        ADD_FAILURE() << (open == box ? "A message box nobody answered: " + box->text().toStdString()
                                      : std::string("A popup menu nobody closed"));
        seen_ = nullptr;
        QTest::keyClick(open, Qt::Key_Escape);
        if (box && open == box && box->isVisible()) box->reject();
        if (open->isVisible()) open->close();
    }

    QTimer poll_;
    QPointer<QWidget> seen_;
    int waited_ = 0;
};

}  // namespace app_testing
