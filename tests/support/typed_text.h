// A text typed into a widget key by key, as the keyboard gives it: a Czech letter (or any other that is not
// ASCII) arrives as a key that carries its text, as a layout that has the letter on a key sends it, and a
// character beyond 16 bits (an emoji) as one key that carries both halves of its UTF-16 pair.
#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

namespace testsupport {

inline void napisText(QWidget* kam, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar znak = text[i];
        if (znak.unicode() < 0x80) {
            QTest::keyClick(kam, static_cast<char>(znak.unicode()));
            continue;
        }
        const qsizetype delka = znak.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, kam, Qt::Key_unknown, text.mid(i, delka), Qt::NoModifier);
        i += delka - 1;
    }
}

} // namespace testsupport
