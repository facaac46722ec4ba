/*
 * Turns a C_Stitky list or a group name into statements on the table stitky, each limited to the
 * user id read from m_uzivatel at the time of the call. The two loading methods add to the list
 * through Insert without emptying it first. Saving and renaming need several statements, so they
 * run inside platform::db::save and return its result; the deletions are single statements and
 * return nothing.
 */
#include "learning/cdb_stitky.h"

#include "core/c_user.h"
#include "core/db_init.h"
#include "core/main_hlavni.h"
#include "learning/c_stitky.h"
#include "platform/database/connection.h"
#include "platform/database/db_failure.h"
#include "vocabulary/cislovane_hodnoty.h"

namespace {

using platform::db::Cursor;
using platform::db::Value;

void trasuj(const char* procedura, const QString& detail = QString()) {
    Main_hlavni::ZapisDoLogu(QStringLiteral("DB_Stitky"), QString::fromLatin1(procedura), detail);
}

Value lekce(int64_t idLekce) {
    return Value(static_cast<long long>(idLekce));
}

} // namespace

CDB_stitky::CDB_stitky() : CDB_stitky(DB_Init::Databaze(), Uzivatel()) {}

CDB_stitky::CDB_stitky(platform::db::Connection& databaze, const C_User& uzivatel)
    : m_db(databaze), m_uzivatel(uzivatel) {}

void CDB_stitky::NactiStitky(C_Stitky& stitky) {
    trasuj("NactiStitky");
    // The user id given here is ?1 in the text below. zacina may add further values, so hodnoty()
    // is read only once the whole text is built.
    CislovaneHodnoty hodnoty(m_uzivatel.GetId());
    QString sql = QStringLiteral("SELECT name, COUNT(name) AS pocet FROM stitky WHERE user = ?1");
    if (!stitky.Filtr().isEmpty())
        sql += QStringLiteral(" AND ") + hodnoty.zacina(QStringLiteral("name"), stitky.Filtr());
    sql += QStringLiteral(" GROUP BY name");
    sql += stitky.OrderByCount() ? QStringLiteral(" ORDER BY COUNT(name) DESC, name")
                                 : QStringLiteral(" ORDER BY name");
    for (Cursor c = m_db.query(sql, hodnoty.hodnoty()); !c.eof(); c.moveNext())
        stitky.Insert(0, c.field(0).toString(), c.field(1).toInt());
}

void CDB_stitky::NactiStitkySkupiny(C_Stitky& stitky) {
    trasuj("NactiStitkySkupiny");
    // Row order is the order in which SaveStitkySkupiny inserted the names. The count is passed as
    // 0, since this query works out none.
    for (Cursor c =
             m_db.query(QStringLiteral("SELECT name FROM stitky WHERE user = ? AND ids = ? ORDER BY rowid"),
                        {m_uzivatel.GetId(), lekce(stitky.Skupina())});
         !c.eof(); c.moveNext())
        stitky.Insert(0, c.field(0).toString(), 0);
}

void CDB_stitky::OdstranStitkySkupiny(int64_t idLekce) {
    trasuj("OdstranStitkySkupiny");
    m_db.execute(QStringLiteral("DELETE FROM stitky WHERE user = ? AND ids = ?"),
                 {m_uzivatel.GetId(), lekce(idLekce)});
}

bool CDB_stitky::SaveStitkySkupiny(C_Stitky& stitky) {
    trasuj("SaveStitkySkupiny");
    const int user = m_uzivatel.GetId();
    const Value id = lekce(stitky.Skupina());
    const bool ulozeno = platform::db::save(m_db, [&] {
        // The old rows go first, so a name dropped from the list disappears and the check below
        // meets only names inserted in this run.
        m_db.execute(QStringLiteral("DELETE FROM stitky WHERE user = ? AND ids = ?"), {user, id});
        // Names that the name order holds equal ("A" and "a") are one group: the lesson is in it once.
        for (int i = 0; i < stitky.Count(); ++i) {
            const QString& nazev = stitky.Item(i)->Nazev();
            if (nazev.isEmpty())
                continue;
            // The first three values form the new row, the last three the check. For A, a, B the
            // second name finds the first row and inserts nothing, which leaves the rows A and B.
            m_db.execute(
                QStringLiteral("INSERT INTO stitky (user, ids, name) SELECT ?, ?, ? WHERE NOT EXISTS "
                               "(SELECT 1 FROM stitky WHERE user = ? AND ids = ? AND name = ?)"),
                {user, id, nazev, user, id, nazev});
        }
    });
    stitky.MoveFirst();
    return ulozeno;
}

bool CDB_stitky::PrejmenovatStitek(const QString& minNazev, const QString& NovyNazev) {
    trasuj("PrejmenovatStitek", minNazev);
    const int user = m_uzivatel.GetId();
    return platform::db::save(m_db, [&] {
        // The update comes first, so both groups carry one name when duplicates are sought. With
        // lesson 7 in row 3 as x and in row 9 as y, renaming x to y makes both y; row 3 is the
        // lowest for lesson 7 and stays, row 9 goes.
        m_db.execute(QStringLiteral("UPDATE stitky SET name = ? WHERE user = ? AND name = ?"),
                     {NovyNazev, user, minNazev});
        // A lesson that was in both groups keeps one row of the merged group.
        m_db.execute(
            QStringLiteral("DELETE FROM stitky WHERE user = ? AND name = ? AND rowid NOT IN "
                           "(SELECT MIN(rowid) FROM stitky WHERE user = ? AND name = ? GROUP BY ids)"),
            {user, NovyNazev, user, NovyNazev});
    });
}

void CDB_stitky::OdstranSkupinu(const QString& Nazev) {
    trasuj("OdstranSkupinu", Nazev);
    m_db.execute(QStringLiteral("DELETE FROM stitky WHERE user = ? AND name = ?"),
                 {m_uzivatel.GetId(), Nazev});
}

void CDB_stitky::OdstranLekciZeSkupiny(const QString& NazevSkupiny, int64_t IDlekce) {
    trasuj("OdstranLekciZeSkupiny", NazevSkupiny);
    m_db.execute(QStringLiteral("DELETE FROM stitky WHERE user = ? AND name = ? AND ids = ?"),
                 {m_uzivatel.GetId(), NazevSkupiny, lekce(IDlekce)});
}
