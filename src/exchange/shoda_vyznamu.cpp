/*
 * Compares the comma-separated meanings of a word with a row's meaning, one after another, and
 * stops at the first that fits.
 */
#include "exchange/shoda_vyznamu.h"

#include <QStringList>

namespace exchange {

bool ShodaCasti(const QString& cast, const QString& vyznamRadku) {
    QString p = cast;
    const qsizetype zavorka = p.indexOf(u'(');
    if (zavorka >= 0)
        p = p.left(zavorka).trimmed();
    // An empty part would be found beside every blank or comma.
    if (p.isEmpty())
        return false;
    const QString& c = vyznamRadku;
    // Letter case is ignored by the equality alone: "Pes" fits "pes" but not "pes, fena", while
    // "pes" fits both.
    return p.compare(c, Qt::CaseInsensitive) == 0 || c.contains(p + u' ') || c.contains(u' ' + p) ||
           c.contains(p + u',') || c.contains(u',' + p);
}

bool ShodaVyznamu(const QString& vyznamSlova, const QString& vyznamRadku) {
    const QStringList casti = vyznamSlova.split(u',');
    for (const QString& cast : casti)
        if (ShodaCasti(cast.trimmed(), vyznamRadku))
            return true;
    return false;
}

} // namespace exchange
