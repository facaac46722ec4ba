/*
 * Pure text functions that clean the command line, classify it and shorten it for messages.
 */
#include "app/command_line.h"

namespace app {

QString cistyPrikazovyRadek(const QString& raw) {
    QString radek = raw.trimmed();
    // A line of one lone quote becomes empty here, and the test for a trailing quote then finds
    // nothing.
    if (radek.startsWith(u'"'))
        radek.remove(0, 1);
    if (radek.endsWith(u'"'))
        radek.chop(1);
    return radek;
}

bool jeSouborLekce(const QString& radek) {
    return radek.trimmed().endsWith(QStringLiteral(".LTX"), Qt::CaseInsensitive);
}

bool jeLadeni(const QString& cisty) {
    return cisty.compare(QStringLiteral("debug"), Qt::CaseInsensitive) == 0;
}

bool RychloPrihlaseni(const QString& cisty, bool jinaInstanceBezi) {
    if (cisty.isEmpty())
        return false;
    // "debug" gives true here as well, so jeLadeni has to be asked separately.
    return jinaInstanceBezi || !jeSouborLekce(cisty);
}

QString radekProZpravu(const QString& text) {
    constexpr qsizetype kNejvice = 60;
    if (text.size() <= kNejvice)
        return text;
    qsizetype zacatek = kNejvice / 2;
    // 30 characters from the start, 29 from the end and the ellipsis make 60.
    qsizetype konec = kNejvice - zacatek - 1;
    // A character beyond the basic plane is two code units: it is kept whole or left out.
    if (text.at(zacatek - 1).isHighSurrogate())
        --zacatek;
    if (text.at(text.size() - konec).isLowSurrogate())
        --konec;
    return text.left(zacatek) + u'…' + text.right(konec);
}

} // namespace app
