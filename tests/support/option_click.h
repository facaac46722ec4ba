// A click on a check box or an option button where the user clicks it: on its mark at the left. A box as
// wide as its page would take a click on its middle for a click beside its caption, and ignore it.
#pragma once

#include <QAbstractButton>
#include <QTest>

namespace testsupport {

inline void klikNaVolbu(QAbstractButton& volba) {
    QTest::mouseClick(&volba, Qt::LeftButton, Qt::NoModifier, QPoint(6, volba.height() / 2));
}

} // namespace testsupport
