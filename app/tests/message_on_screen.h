#pragma once
#include <memory>

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>

namespace app_testing {

// Presses key on the next message box the program shows on the screen, once
// it is up, as a user would, and adds its text to shown (and its picture to
// shot, when given). It gives up after a few seconds without one (the test
// then finds shown short).
inline void PressOnNextMessage(Qt::Key key, QStringList& shown, QImage* shot = nullptr) {
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, key, &shown, shot] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box && ++*tries < 500) return;
        timer->stop();
        timer->deleteLater();
        if (!box) return;
        shown << box->text();
        if (shot) *shot = box->grab().toImage();
        QTest::keyClick(box, key);
    });
    timer->start(10);
}

}  // namespace app_testing
