// Whether this process, or another one, has a file of that name mapped: a loaded shared object shows in
// its maps.
#pragma once

#include <QFile>
#include <QString>

namespace testsupport {

inline bool mapovano(const char* soubor, const QString& proces = QStringLiteral("self")) {
    QFile mapy(QStringLiteral("/proc/%1/maps").arg(proces));
    return mapy.open(QIODevice::ReadOnly) && mapy.readAll().contains(soubor);
}

} // namespace testsupport
