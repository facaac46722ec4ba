/*
 * Compares two sets of keys, one read from popis_slova and one computed afresh from the meanings
 * in slovnik, and reports the differences both ways.
 */
#include "support/slova_popisu_check.h"

#include "core/slova_popisu.h"

#include <QSet>

namespace testsupport {

QStringList rozdilySlovPopisu(platform::db::Connection& db) {
    // Word row 12 of user 3 with the word "dum" gives "12|3|dum". As the keys go into sets, a word
    // stored twice counts once and is not reported.
    auto klic = [](const platform::db::Value& idw, const platform::db::Value& user, const QString& slovo) {
        return idw.toString() + u'|' + user.toString() + u'|' + slovo;
    };
    QSet<QString> ulozene;
    for (auto r = db.query(QStringLiteral("SELECT idw, user, slovo FROM popis_slova")); !r.eof();
         r.moveNext())
        ulozene.insert(klic(r.field(0), r.field(1), r.field(2).toString()));
    QSet<QString> ocekavane;
    for (auto r = db.query(QStringLiteral("SELECT idw, user, popis FROM slovnik")); !r.eof(); r.moveNext())
        for (const QString& slovo : core::slovaPopisu(r.field(2).toString()))
            ocekavane.insert(klic(r.field(0), r.field(1), slovo));
    QStringList rozdily;
    for (const QString& k : ulozene - ocekavane)
        rozdily << QStringLiteral("navíc ") + k;
    for (const QString& k : ocekavane - ulozene)
        rozdily << QStringLiteral("chybí ") + k;
    // QSet has no fixed order, so sorting keeps the report the same from run to run.
    rozdily.sort();
    return rozdily;
}

int pocetSlovPopisu(platform::db::Connection& db) {
    return db.scalar(QStringLiteral("SELECT count(*) FROM popis_slova")).toInt();
}

} // namespace testsupport
