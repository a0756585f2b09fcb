#pragma once
#include <QTextBrowser>
#include <QTextCursor>
#include <QVector>

namespace platform::qt {

// The help window's topic text. Tab goes from link to link while the topic
// has the keyboard, and on out of it past the last one (Shift+Tab the
// other way); Ctrl+Tab leaves it at once. Enter follows the link reached.
// A screen reader reads it as a document whose links are links, and hears
// each link Tab reaches as the focus.
class TopicBrowser final : public QTextBrowser {
public:
    TopicBrowser();

    // Where each link of the topic shown lies, in reading order.
    QVector<QTextCursor> links() const;
    // The link Tab reached while the topic holds the keyboard; -1 for none.
    int linkWithKeyboard() const;
    void follow(int link);

protected:
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Puts the keyboard on a link, or on the topic itself for -1, and tells a screen reader.
    void reach(int link);
    void putKeyboardOn(int link);
    void dropLink();
};

}  // namespace platform::qt
