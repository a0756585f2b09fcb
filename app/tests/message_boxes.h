#pragma once
#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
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
    explicit MessageBoxAnswers(std::vector<QMessageBox::StandardButton> inTurn = {}) : inTurn_(std::move(inTurn)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { answerOpenBox(); });
        poll_.start(10);
    }

    // The texts of the boxes answered, in order; lines parted by a line break.
    const QStringList& texts() const { return texts_; }
    // How each box looked as it was answered.
    const std::vector<QImage>& pictures() const { return pictures_; }

private:
    void answerOpenBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The box just answered may still be closing.
        if (!box || box == last_ || !box->isVisible()) return;
        last_ = box;
        texts_ << box->text();
        pictures_.push_back(box->grab().toImage());
        const std::size_t turn = static_cast<std::size_t>(texts_.size()) - 1;
        QAbstractButton* button = turn < inTurn_.size() ? box->button(inTurn_[turn]) : nullptr;
        if (button) QTest::mouseClick(button, Qt::LeftButton);
        else QTest::keyClick(box, box->defaultButton() ? Qt::Key_Return : Qt::Key_Escape);
    }

    std::vector<QMessageBox::StandardButton> inTurn_;
    QStringList texts_;
    std::vector<QImage> pictures_;
    QPointer<QMessageBox> last_;
    QTimer poll_;
};

}  // namespace app_testing
