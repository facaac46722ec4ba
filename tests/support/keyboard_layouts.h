// The keyboard layouts the keyboard tests run the program under on their X server: the US one, and the
// Czech one most of the program's users have, whose main row gives "+ěščřžýáíé" and the digits only with
// Shift.
#pragma once

#include <QString>
#include <QStringList>

namespace testsupport {

inline const QStringList& keyboardLayouts() {
    static const QStringList layouts{QStringLiteral("us"), QStringLiteral("cz")};
    return layouts;
}

// The xdotool name of the main row's key of the digit (0 to 9) as the layout gives it without Shift: "6"
// on the US layout, "zcaron" on the Czech one.
inline QString mainRowKey(const QString& layout, int digit) {
    static const QStringList czech{QStringLiteral("eacute"), QStringLiteral("plus"),
                                   QStringLiteral("ecaron"), QStringLiteral("scaron"),
                                   QStringLiteral("ccaron"), QStringLiteral("rcaron"),
                                   QStringLiteral("zcaron"), QStringLiteral("yacute"),
                                   QStringLiteral("aacute"), QStringLiteral("iacute")};
    return layout == QStringLiteral("cz") ? czech.at(digit) : QString::number(digit);
}

} // namespace testsupport
