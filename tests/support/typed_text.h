// A text typed into a widget key by key, as the keyboard gives it: a Czech letter (or any other that is not
// ASCII) arrives as a key that carries its text, as a layout that has the letter on a key sends it.
#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

namespace testsupport {

inline void napisText(QWidget* kam, const QString& text) {
    for (const QChar znak : text) {
        if (znak.unicode() < 0x80)
            QTest::keyClick(kam, static_cast<char>(znak.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, kam, Qt::Key_unknown, QString(znak), Qt::NoModifier);
    }
}

} // namespace testsupport
