#include "platform/qt/views/mark_width.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace platform::qt {

int MarkWidth(const QAbstractButton& button, QSize size) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect = QRect(QPoint(0, 0), size);
    option.text = button.text();
    const bool round = qobject_cast<const QRadioButton*>(&button);
    const QRect caption = button.style()->subElementRect(
        round ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, &button);
    return size.width() - caption.width();
}

}  // namespace platform::qt
