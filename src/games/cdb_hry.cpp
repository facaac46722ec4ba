/*
 * Moves records between the two record tables and the game controllers. Loading looks up a word or
 * a pair and hands the controller either the row found or a default, so that no record of an
 * earlier word remains there. Saving replaces the old rows without comparing results, and the
 * challenge methods let the database shuffle the rows and load one of them. The object keeps
 * nothing but the connection, so each call depends only on its arguments and the tables.
 */
#include "games/cdb_hry.h"

#include "core/db_init.h"
#include "games/c_hry_cojevkrabici.h"
#include "games/c_hry_promeny.h"
#include "platform/database/connection.h"
#include "platform/database/db_failure.h"

using platform::db::Value;

CDB_Hry::CDB_Hry() : CDB_Hry(DB_Init::Databaze()) {}

// Only a reference is kept, so the connection must outlive this object.
CDB_Hry::CDB_Hry(platform::db::Connection& databaze) : m_db(databaze) {}

// The look-up uses aSlovo, and the controller's own Slovo is neither read nor set here.
void CDB_Hry::NactiRekordDoKrabice(games::c_hry_cojevkrabici& Krabice, const QString& aSlovo) {
    auto r = m_db.query(QStringLiteral("SELECT user, score FROM rekordyKrabice WHERE slovo = ? LIMIT 1"), {aSlovo});
    if (r.eof())
        Krabice.NastavRekord({}, 0);
    else
        Krabice.NastavRekord(r.field(0).toString(), static_cast<int16_t>(r.field(1).toInt()));
}

// Overwrites even a better record, so the caller must have compared the scores before.
bool CDB_Hry::UlozRekordKrabice(const games::c_hry_cojevkrabici& Krabice) {
    return platform::db::save(m_db, [&] {
        // The delete has to come first, as it would otherwise remove the new row as well.
        m_db.execute(QStringLiteral("DELETE FROM rekordyKrabice WHERE slovo = ?"), {Krabice.Slovo()});
        m_db.insertRow(QStringLiteral("rekordyKrabice"), {"slovo", "score", "user"},
                       {Krabice.Slovo(), Krabice.RekordPocet(), Krabice.RekordOd()});
    });
}

bool CDB_Hry::PripravRekordKrabice(games::c_hry_cojevkrabici& Krabice) {
    auto r = m_db.query(QStringLiteral("SELECT slovo, user, score FROM rekordyKrabice ORDER BY rnd(id) LIMIT 1"));
    if (r.eof())
        return false;
    Krabice.setSlovo(r.field(0).toString().toLower());
    Krabice.NastavRekord(r.field(1).toString(), static_cast<int16_t>(r.field(2).toInt()));
    return true;
}

void CDB_Hry::NactiRekordPromeny(games::C_hry_Promeny& Promeny) {
    auto r = m_db.query(
        QStringLiteral("SELECT rekord, jmeno FROM rekordyPromeny WHERE slovoa = ? AND slovob = ? LIMIT 1"),
        {Promeny.SlovoA(), Promeny.SlovoB()});
    if (r.eof())
        Promeny.NastavRekord(games::C_hry_Promeny::kBezRekordu, QStringLiteral("?"));
    else
        Promeny.NastavRekord(static_cast<int16_t>(r.field(0).toInt()), r.field(1).toString());
}

// Steps and name come from the arguments, and the controller's own record stays as it was, even
// after a successful save.
bool CDB_Hry::UlozRekordPromeny(const games::C_hry_Promeny& Promeny, int16_t mPocetKroku, const QString& jmeno) {
    return platform::db::save(m_db, [&] {
        m_db.execute(QStringLiteral("DELETE FROM rekordyPromeny WHERE slovoa = ? AND slovob = ?"),
                     {Promeny.SlovoA(), Promeny.SlovoB()});
        m_db.insertRow(QStringLiteral("rekordyPromeny"), {"slovoa", "slovob", "rekord", "jmeno"},
                       {Promeny.SlovoA(), Promeny.SlovoB(), mPocetKroku, jmeno});
    });
}

bool CDB_Hry::PripravRekordPromeny(games::C_hry_Promeny& Promeny) {
    bool prvni = true;
    for (auto r = m_db.query(QStringLiteral("SELECT slovoa, slovob, rekord, jmeno FROM rekordyPromeny ORDER BY rnd(id)"));
         !r.eof(); r.moveNext()) {
        const QString a = r.field(0).toString();
        const QString b = r.field(1).toString();
        const auto rekord = static_cast<int16_t>(r.field(2).toInt());
        // One less than the number of differing letters is taken as the fewest steps possible.
        // With 3 differing letters that is 2, so a record of 3 can be beaten and a record of 2
        // cannot.
        const bool lzePrekonat = games::C_hry_Promeny::PocetRozdilnychPismen(a, b) - 1 < rekord;
        // The first row is loaded in any case as the fallback; later rows that cannot be beaten
        // are passed over and leave it in place.
        if (prvni || lzePrekonat) {
            Promeny.setSlovoA(a.toLower());
            Promeny.setSlovoB(b.toLower());
            Promeny.NastavRekord(rekord, r.field(3).toString());
        }
        if (lzePrekonat)
            return true;
        prvni = false;
    }
    // prvni is still true here only when the query gave no row at all.
    return !prvni;
}
