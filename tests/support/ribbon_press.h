// Pressing a tool bar button by its caption, as a user does: a click in the middle of its face.
#pragma once

#include "platform/numerics.h"
#include "ui/controls/my_ribbon.h"

#include <QTest>

namespace testsupport {

// The first item with this caption; -1 when there is none.
inline int polozkaRibbonu(const controls::MyRibbon& ribbon, const QString& text) {
    for (int i = 0; i < ribbon.pocet(); ++i)
        if (ribbon.text(i) == text)
            return i;
    return -1;
}

// False when no item has this caption.
inline bool stiskni(controls::MyRibbon& ribbon, const QString& text) {
    const int i = polozkaRibbonu(ribbon, text);
    if (i < 0)
        return false;
    QTest::mouseClick(&ribbon, Qt::LeftButton, {},
                      QPoint(platform::twipsToPixels(ribbon.levy(i) + 412), platform::twipsToPixels(500)));
    return true;
}

} // namespace testsupport
