#pragma once
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <string>
#include <vector>

namespace app_testing {

// Answers every message box the program shows while it lives, as the user
// would with the mouse, and keeps their texts: a test reads what was asked,
// and one that asks something unforeseen fails instead of waiting for ever.
class MessageBoxAnswers {
public:
    // The button pressed, the box's default one where it has not this one.
    explicit MessageBoxAnswers(QMessageBox::StandardButton answer = QMessageBox::NoButton) : answer_(answer) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { answerOpenBox(); });
        poll_.start(10);
    }

    // The texts of the boxes answered, in order; lines parted by a line break.
    std::vector<std::string> seen;

private:
    void answerOpenBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        seen.push_back(box->text().toStdString());
        QAbstractButton* button = answer_ != QMessageBox::NoButton ? box->button(answer_) : nullptr;
        if (!button) button = box->defaultButton();
        if (button) button->click();
        else box->close();
    }

    QMessageBox::StandardButton answer_;
    QTimer poll_;
};

}  // namespace app_testing
