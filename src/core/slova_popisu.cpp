/*
 * Keeps the table popis_slova in step with the meanings in slovnik, one row for each distinct word
 * of a meaning under its idw and user. Writing one meaning replaces its words, and a rebuild
 * refills the whole table.
 */
#include "core/slova_popisu.h"

#include "core/database_schema.h"
#include "platform/database/connection.h"
#include "platform/database/transaction.h"

namespace core {
namespace {

void vlozSlova(platform::db::Connection& db, const platform::db::Value& idw, const platform::db::Value& user,
               const QString& popis) {
    for (const QString& slovo : slovaPopisu(popis))
        db.execute(QStringLiteral("INSERT INTO popis_slova (idw, user, slovo) VALUES (?, ?, ?)"),
                   {idw, user, slovo});
}

} // namespace

QStringList slovaPopisu(const QString& popis) {
    // "on  je on" gives "on" and "je": the double space adds no empty word, and the repeat is
    // dropped.
    QStringList slova = popis.split(u' ', Qt::SkipEmptyParts);
    slova.removeDuplicates();
    return slova;
}

bool maSlovaPopisu(platform::db::Connection& db) {
    return db.scalar(QStringLiteral("PRAGMA user_version")).toInt() >= kVerzeHledani;
}

void zapisSlovaPopisu(platform::db::Connection& db, const platform::db::Value& idw,
                      const platform::db::Value& user, const QString& popis) {
    if (!maSlovaPopisu(db))
        return;
    // Without this, words of the earlier meaning would still be found.
    db.execute(QStringLiteral("DELETE FROM popis_slova WHERE idw = ? AND user = ?"), {idw, user});
    vlozSlova(db, idw, user, popis);
}

void smazSlovaPopisuUzivatelu(platform::db::Connection& db) {
    if (maSlovaPopisu(db))
        db.execute(QStringLiteral("DELETE FROM popis_slova WHERE user <> 0"));
}

// No version check here, unlike in the other writers: popis_slova must already exist.
void obnovSlovaPopisu(platform::db::Connection& db) {
    platform::db::Transaction transaction(db);
    db.execute(QStringLiteral("DELETE FROM popis_slova"));
    for (auto radky =
             db.query(QStringLiteral("SELECT idw, user, popis FROM slovnik WHERE popis IS NOT NULL"));
         !radky.eof(); radky.moveNext())
        vlozSlova(db, radky.field(0), radky.field(1), radky.field(2).toString());
    transaction.commit();
}

} // namespace core
