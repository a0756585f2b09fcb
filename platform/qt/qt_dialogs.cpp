/*
 * Shows the program's modal dialogs through Qt: message boxes, text input, colour choice and
 * failure reports. MessageBox maps the request's button set and icon to Qt's, picks the default
 * button by its number from 1, and, where the button set gives no answer for closing, uses
 * AnswerRequiredBox so that only a button ends the box. Every dialog here is parented to the
 * active window, and all but the input box call ReportOneFocus before opening.
 */
#include "platform/qt/qt_dialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "platform/qt/input_dialog.h"
#include "platform/qt/qt_style.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/views/one_focus.h"

namespace platform::qt {

namespace {

// A Qt button with the answer it returns; MessageBox adds buttons in the order ChoicesOf lists
// them and indexes both vectors alike.
struct Choice {
    QMessageBox::StandardButton button;
    int answer;
};

// The buttons of each set, from the left.
std::vector<Choice> ChoicesOf(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::OKCancel: return {{QMessageBox::Ok, answer::OK}, {QMessageBox::Cancel, answer::Cancel}};
        case MsgButtons::AbortRetryIgnore:
            return {{QMessageBox::Abort, answer::Abort},
                    {QMessageBox::Retry, answer::Retry},
                    {QMessageBox::Ignore, answer::Ignore}};
        case MsgButtons::YesNoCancel:
            return {
                {QMessageBox::Yes, answer::Yes}, {QMessageBox::No, answer::No}, {QMessageBox::Cancel, answer::Cancel}};
        case MsgButtons::YesNo: return {{QMessageBox::Yes, answer::Yes}, {QMessageBox::No, answer::No}};
        case MsgButtons::RetryCancel:
            return {{QMessageBox::Retry, answer::Retry}, {QMessageBox::Cancel, answer::Cancel}};
        case MsgButtons::OK: break;
    }
    // MsgButtons::OK, and any value the switch does not name, gives a single OK button.
    return {{QMessageBox::Ok, answer::OK}};
}

QMessageBox::Icon IconOf(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Critical: return QMessageBox::Critical;
        case MsgIcon::Question: return QMessageBox::Question;
        case MsgIcon::Exclamation: return QMessageBox::Warning;
        case MsgIcon::Information: return QMessageBox::Information;
        case MsgIcon::None: break;
    }
    // MsgIcon::None, and any value the switch does not name, gives no icon.
    return QMessageBox::NoIcon;
}

// A message box with no answer for being closed: Esc does nothing and the
// close box (greyed where the desktop can) and Alt+F4 leave it up, until a
// button is chosen.
class AnswerRequiredBox : public QMessageBox {
public:
    explicit AnswerRequiredBox(QWidget* parent) : QMessageBox(parent) {
        // CustomizeWindowHint lets the title bar's hints be chosen one by one, so the title stays
        // while the close button goes.
        setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) & ~Qt::WindowCloseButtonHint);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // QMessageBox would otherwise close on Esc.
        if (event->matches(QKeySequence::Cancel)) return;
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        // Until a button is clicked, clickedButton is null, so every request to close is refused;
        // after that the box closes as usual.
        if (!clickedButton()) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }
};

}  // namespace

int QtDialogs::MessageBox(const MessageBoxRequest& request) {
    // A screen reader hears the button with the keyboard, not the row of buttons too.
    ReportOneFocus();
    // The answer that Esc or closing stands for, or nothing when the button set has none.
    const std::optional<int> closedAnswer = AnswerWhenClosed(request.buttons);
    std::unique_ptr<QMessageBox> box = closedAnswer ? std::make_unique<QMessageBox>(QApplication::activeWindow())
                                                    : std::make_unique<AnswerRequiredBox>(QApplication::activeWindow());
    box->setWindowTitle(ToQt(request.title));
    box->setTextFormat(Qt::PlainText);
    box->setText(ToQt(request.text));
    box->setIcon(IconOf(request.icon));
    const std::vector<Choice> choices = ChoicesOf(request.buttons);
    std::vector<QPushButton*> buttons;
    for (const Choice& choice : choices) buttons.push_back(box->addButton(choice.button));
    // defaultButton counts from 1 and is clamped to the buttons there are: for YesNoCancel, 0
    // gives Yes and 5 gives Cancel.
    const auto defaultIndex = static_cast<std::size_t>(std::clamp(request.defaultButton, 1, int(choices.size())) - 1);
    box->setDefaultButton(buttons[defaultIndex]);
    // Esc presses the button whose answer is closedAnswer; with no closedAnswer, no escape button
    // is set.
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (closedAnswer && choices[i].answer == *closedAnswer) box->setEscapeButton(buttons[i]);
    box->exec();
    // Buttons and choices share their indices, so the clicked button's position gives its answer.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (box->clickedButton() == buttons[i]) return choices[i].answer;
    // Closed by no button of the user's (the program ending under it): as by
    // Esc where the box has such an answer, else as Cancel.
    return closedAnswer.value_or(answer::Cancel);
}

std::string QtDialogs::InputBox(const InputBoxRequest& request) {
    std::optional<QPoint> topLeft;
    // A position is used only when either coordinate is given; a missing one counts as 0.
    if (request.left || request.top)
        topLeft = QPoint(ToPixels(request.left.value_or(0)), ToPixels(request.top.value_or(0)));
    const auto typed =
        AskForText(ToQt(request.title), ToQt(request.prompt), ToQt(request.defaultText), topLeft, request.maxLength);
    // A cancelled box gives an empty string, the same as an empty text accepted.
    return typed ? FromQt(*typed) : std::string();
}

std::optional<ui::OleColor> QtDialogs::ChooseColor(ui::OleColor initial) {
    ReportOneFocus();
    const QColor chosen = QColorDialog::getColor(ToQColor(initial), QApplication::activeWindow());
    // getColor gives an invalid colour when the dialog is cancelled.
    if (!chosen.isValid()) return std::nullopt;
    return FromQColor(chosen);
}

void QtDialogs::ReportFailure(const HandlerFailure& failure) {
    ReportOneFocus();
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QStringLiteral("Pantrivo"));
    box.setIcon(QMessageBox::Critical);
    box.setTextFormat(Qt::PlainText);
    // With the plain text format set above, the reason is never read as markup.
    box.setText(QStringLiteral("The last action could not be finished and was stopped: %1.").arg(ToQt(failure.reason)));
    box.setInformativeText(QStringLiteral("Pantrivo goes on; what was saved before is kept."));
    // The handler's name goes in the details the box shows only on request.
    box.setDetailedText(QStringLiteral("Failed in %1").arg(ToQt(failure.handler)));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

}  // namespace platform::qt
