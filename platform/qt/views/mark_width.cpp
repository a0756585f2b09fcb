/*
 * Measures an option button or check box through the button's own style. Both functions fill the
 * same style option from the button and ask the style where one sub-element lies. The class of the
 * button decides whether the radio-button or the check-box element is asked for.
 */
#include "platform/qt/views/mark_width.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace platform::qt {

namespace {

QStyleOptionButton ButtonOption(const QAbstractButton& button, QSize size) {
    QStyleOptionButton option;
    option.initFrom(&button);
    // The button is laid out at the size asked for, not its own, so a width can be measured before
    // the button takes that size.
    option.rect = QRect(QPoint(0, 0), size);
    option.text = button.text();
    return option;
}

bool IsRound(const QAbstractButton& button) { return qobject_cast<const QRadioButton*>(&button); }

}  // namespace

int MarkWidth(const QAbstractButton& button, QSize size) {
    const QStyleOptionButton option = ButtonOption(button, size);
    const QRect caption = button.style()->subElementRect(
        IsRound(button) ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, &button);
    // What the caption's rect leaves is the mark and the space after it: a button 120 wide whose
    // caption rect is 100 wide gives 20.
    return size.width() - caption.width();
}

QRect CaptionFocusPart(const QAbstractButton& button) {
    const QStyleOptionButton option = ButtonOption(button, button.size());
    return button.style()->subElementRect(
        IsRound(button) ? QStyle::SE_RadioButtonFocusRect : QStyle::SE_CheckBoxFocusRect, &option, &button);
}

}  // namespace platform::qt
