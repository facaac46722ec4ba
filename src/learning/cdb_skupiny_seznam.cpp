// The reading side of the lesson storage object: the lesson list query with its filters and order, and
// reading one lesson. The list with all its figures is one statement; nothing is asked per lesson.
#include "core/c_user.h"
#include "core/main_hlavni.h"
#include "learning/c_skupina.h"
#include "learning/c_skupina_kolekce.h"
#include "learning/cdb_skupiny.h"
#include "platform/database/connection.h"
#include "platform/numerics.h"
#include "vocabulary/cislovane_hodnoty.h"

namespace {

using platform::db::Cursor;
using platform::db::Value;

void trasuj(const char* procedura, const QString& detail = QString()) {
    Main_hlavni::ZapisDoLogu(QStringLiteral("db_skupiny"), QString::fromLatin1(procedura), detail);
}

// The lessons the user sees (c1): the shipped rows and the user's own, a shipped row dropped where the
// user has a row of the same lesson (c2), deleted ones left out. Their figures (b) come over the lessons'
// words for the user (ss1): a user's membership row takes the place of the shipped one, removed words drop
// out. A word counts as practised with the user's overall memory row (m), and in the level average as the
// user's copy (v) where there is one, else as the shipped word (d), only with a level above 0. Every join
// of the figures is an index look-up per membership. ?1 is the user.
const QString kZaklad = QStringLiteral(
    "SELECT c1.link, c1.link_puvodni, c1.titulek, c1.uvod, c1.keywords, b.pocet, b.pocetpouziti, b.prumer, "
    "b.prumeruroven "
    "FROM clanky AS c1 "
    "LEFT JOIN clanky AS c2 ON c2.user = ?1 AND c2.link_puvodni > 0 AND c1.link = c2.link_puvodni "
    "LEFT JOIN ("
    "SELECT ss1.idc AS idc, COUNT(ss1.idw) AS pocet, AVG(m.prumerposlednich) AS prumer, "
    "COUNT(m.ltm) AS pocetpouziti, "
    "AVG(CASE WHEN v.idw IS NOT NULL THEN (CASE WHEN v.uroven > 0 THEN v.ureven_norm END) "
    "WHEN d.uroven > 0 THEN d.ureven_norm END) AS prumeruroven "
    "FROM slovnik_spojeni AS ss1 "
    "LEFT JOIN slovnik AS v ON v.idw = ss1.idw AND v.user = ?1 AND v.idw_puvodni > 0 "
    "LEFT JOIN slovnik AS d ON d.idw = ss1.idw AND d.user = 0 "
    "LEFT JOIN slovnik_ltm AS m ON m.user = ?1 AND m.idw = ss1.idw AND m.pamettyp = 0 "
    "WHERE (ss1.user = 0 OR ss1.user = ?1) AND ss1.odebrat = 0 AND NOT EXISTS (SELECT 1 FROM "
    "slovnik_spojeni AS ss2 WHERE ss2.idc = ss1.idc AND ss2.idw = ss1.idw AND ss2.user = ?1 AND "
    "ss2.user <> ss1.user) "
    "GROUP BY ss1.idc"
    ") AS b ON b.idc = c1.link "
    "WHERE (c1.user = 0 OR c1.user = ?1) AND (c1.user = c2.user OR c2.titulek IS NULL) AND c1.odstraneno = "
    "0");

QString pripravFiltr(const C_skupina_kolekce& k, CislovaneHodnoty& h) {
    trasuj("PripravFiltr");
    QString filtr;
    if (!k.Filtr().isEmpty()) {
        const QString f = h.hodnota(k.Filtr());
        filtr += QStringLiteral(" AND (tx_contains(c1.titulek, %1) OR tx_contains(c1.uvod, %1))").arg(f);
    }
    if (!k.KeyWord().isEmpty())
        filtr += QStringLiteral(" AND c1.link IN (SELECT ids FROM stitky WHERE name = %1 AND user = ?1)")
                     .arg(h.hodnota(k.KeyWord()));
    if (k.FiltrEdit() == 1)
        filtr += QStringLiteral(" AND c1.user = ?1");
    else if (k.FiltrEdit() != 0)
        filtr += QStringLiteral(" AND c1.user = ?1 AND c1.link_puvodni = c1.link");
    if (k.FiltrUroven() > 0) {
        const QString od = h.hodnota(static_cast<int>(k.FiltrUroven()) - 1);
        filtr += QStringLiteral(" AND b.prumeruroven > %1 AND b.prumeruroven < %2")
                     .arg(od, h.hodnota(static_cast<int>(k.FiltrUroven()) + 1));
    }
    return filtr;
}

// Ties go by the lesson id and the owner, so equal names or counts come in the same order every time.
QString pripravOrder(const C_skupina_kolekce& k) {
    trasuj("PripravOrder");
    return k.SortBy() == 1 ? QStringLiteral(" ORDER BY b.pocet, c1.link, c1.user")
                           : QStringLiteral(" ORDER BY c1.titulek, c1.link, c1.user");
}

// A figure of the list, rounded half to even; none for a Null.
std::optional<int32_t> cislo(const Value& v) {
    if (v.isNull())
        return std::nullopt;
    return static_cast<int32_t>(platform::roundHalfEven(v.toDouble()));
}

// Copies a row into the lesson; a Null column leaves its field as it was.
void namapujZDB(const Cursor& r, C_skupina& s) {
    trasuj("namapujZDB");
    if (const auto v = r.field(QStringLiteral("titulek")).optString())
        s.setNazev(*v);
    if (const auto v = r.field(QStringLiteral("uvod")).optString())
        s.setPopis(*v);
    if (const auto v = r.field(QStringLiteral("keywords")).optString())
        s.setKeyWords(*v);
    if (r.fieldIndex(QStringLiteral("pocet")) < 0)
        return;
    if (const auto v = cislo(r.field(QStringLiteral("pocet"))))
        s.setCount(*v);
    if (const auto v = cislo(r.field(QStringLiteral("pocetpouziti"))))
        s.setCountUsage(*v);
    if (const auto v = cislo(r.field(QStringLiteral("prumer"))))
        s.setAVG(*v);
    if (const auto v = cislo(r.field(QStringLiteral("prumeruroven"))))
        s.setPrumerUroven(*v);
    // The knowledge of the practised words scaled by their share: unpractised words count as 0.
    if (s.Count() > 0)
        s.setAVG(static_cast<int32_t>(platform::roundHalfEven(
            static_cast<double>(static_cast<int64_t>(s.AVG()) * s.CountUsage()) / s.Count())));
}

} // namespace

void CDB_skupiny::NactiKolekci(C_skupina_kolekce& Kolekce) {
    trasuj("NactiKolekci");
    const int32_t volno = C_skupina_kolekce::kKapacita - Kolekce.Count();
    if (volno <= 0)
        return;
    CislovaneHodnoty h(m_uzivatel.GetId());
    QString sql = kZaklad + pripravFiltr(Kolekce, h) + pripravOrder(Kolekce);
    // Never more rows than the list has room for, so no lesson overwrites its last slot.
    sql += QStringLiteral(" LIMIT ") + h.hodnota(volno);
    for (Cursor r = m_db.query(sql, h.hodnoty()); !r.eof(); r.moveNext()) {
        const int64_t link = r.field(0).toInt64();
        const int64_t id = link != 0 ? link : r.field(1).toInt64();
        namapujZDB(r, Kolekce.Add(QString::number(id)));
    }
}

QString CDB_skupiny::VolnyNazev(const QString& nazev) const {
    // A lesson the user sees: shipped or theirs, not deleted, and not replaced by a row of their own.
    const auto obsazeny = [&](const QString& kandidat) {
        return !m_db.query(QStringLiteral("SELECT 1 FROM clanky AS c1 WHERE (c1.user = 0 OR c1.user = ?1) "
                                          "AND c1.odstraneno = 0 "
                                          "AND c1.titulek = ?2 AND NOT EXISTS (SELECT 1 FROM clanky AS c2 "
                                          "WHERE c2.user = ?1 "
                                          "AND c2.user <> c1.user AND c2.link_puvodni = c1.link) LIMIT 1"),
                           {m_uzivatel.GetId(), kandidat})
                    .eof();
    };
    QString kandidat = nazev;
    for (int poradi = 2; obsazeny(kandidat); ++poradi)
        kandidat = QStringLiteral("%1 (%2)").arg(nazev, QString::number(poradi));
    return kandidat;
}

void CDB_skupiny::NactiSkupinu(C_skupina& Skupina) {
    trasuj("NactiSkupinu", Skupina.ID());
    const int user = m_uzivatel.GetId();
    const Value id(static_cast<long long>(Skupina.IdCislo()));
    const Cursor r = m_db.query(
        QStringLiteral("SELECT titulek, uvod, keywords FROM clanky WHERE (user = 0 OR user = ?1) AND "
                       "(link = ?2 OR link_puvodni = ?2) ORDER BY link, user = ?1 DESC LIMIT 1"),
        {user, id});
    if (!r.eof())
        namapujZDB(r, Skupina);
}
