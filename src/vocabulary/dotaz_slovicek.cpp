#include "vocabulary/dotaz_slovicek.h"

#include "core/database_schema.h"
#include "core/main_hlavni.h"
#include "platform/database/czech_collation.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "vocabulary/cislovane_hodnoty.h"

#include <QStringList>

namespace dotaz_slovicek {
namespace {

using platform::db::Value;

// The columns of the words that the load returns, with the user's memory row of kind 0 and note. The
// answer figures come from correlated look-ups on the (user, idw) index, made only for the rows returned.
const QString kSloupce = QStringLiteral(
    "SELECT s1.idw, s1.idw_puvodni, s1.slovo, s1.popis, s1.vysvetleni, s1.obrazek, s1.zvuk, "
    "s1.obsahujeobrazek, s1.obsahujezvuk, s1.vyslovnost, s5.note, s5.ico, s1.uroven, s1.druh, "
    "s1.nepravidelne, s1.forma, s1.anglictina, s3.ltm, s3.minp, "
    "(SELECT NULLIF(count(*), 0) FROM slovnik_statistika AS a WHERE a.user = ?1 AND a.idw = s1.idw) AS "
    "pocet, "
    "(SELECT avg(a.spravne) FROM slovnik_statistika AS a WHERE a.user = ?1 AND a.idw = s1.idw) AS prumer, "
    "s3.prumerposlednich");
const QString kPripojene =
    QStringLiteral(" LEFT JOIN slovnik_ltm AS s3 ON s3.user = ?1 AND s3.pamettyp = 0 AND s3.idw = s1.idw "
                   "LEFT JOIN poznamky AS s5 ON s5.user = ?1 AND s5.idw = s1.idw");
// The columns for the rows chosen (v.r, the rowids of the words). The chosen rows lead the join, so each
// is read once, in the order they were chosen.
const QString kVyber = kSloupce + QStringLiteral(" FROM (");
const QString kSatelity = QStringLiteral(") AS v CROSS JOIN slovnik AS s1 ON s1.rowid = v.r") + kPripojene;

// The user's view of the word table: every own row, and every shipped row that has no own copy.
const QString kPohled = QStringLiteral(
    " WHERE (s1.user = ?1 OR (s1.user = 0 AND s1.idw NOT IN (SELECT s2.idw_puvodni FROM slovnik AS s2 "
    "WHERE s2.user = ?1 AND s2.idw_puvodni > 0)))");

// The user's answer figures per answered word, in one pass over the user's answers.
const QString kOdpovedi = QStringLiteral(
    "(SELECT idw, count(*) AS pocet, count(*) + sum(spravne) AS pocetchyb FROM slovnik_statistika "
    "WHERE user = ?1 GROUP BY idw) AS s4");

const QString kPocetChyb = QStringLiteral(
    "(SELECT count(*) + sum(a.spravne) FROM slovnik_statistika AS a WHERE a.user = ?1 AND a.idw = s1.idw)");

// Builds the tail of the statement; the user id is always the first value (?1).
class Sestava : public CislovaneHodnoty {
public:
    explicit Sestava(int32_t uzivatel) : CislovaneHodnoty(uzivatel) {}

    void pridej(const QString& text) { m_sql += text; }
    // A list of decimal ids as bound values; items that are not whole numbers are left out.
    QString seznam(const QString& ids) {
        QStringList otazniky;
        for (const QString& cast : ids.split(QLatin1Char(','))) {
            bool ok = false;
            const qlonglong id = cast.trimmed().toLongLong(&ok);
            if (ok)
                otazniky << hodnota(Value(id));
        }
        return otazniky.isEmpty() ? QStringLiteral("NULL") : otazniky.join(QStringLiteral(", "));
    }
    // LIKE 'R' without a star at either end: equality unless the text holds a wildcard.
    QString odpovida(const QString& sloupec, const QString& r) {
        if (platform::db::hasWildcards(r))
            return QStringLiteral("tx_like(%1, %2)").arg(sloupec, hodnota(r));
        return QStringLiteral("%1 = %2").arg(sloupec, hodnota(r));
    }

    QString m_sql;
};

void lekce(Sestava& s, const QString& skupiny) {
    // A lesson's words for this user: the user's own membership row of a word takes the place of the
    // shipped one, and removed memberships are left out.
    s.pridej(
        QStringLiteral(" AND s1.idw IN (SELECT ss1.idw FROM slovnik_spojeni AS ss1 WHERE ss1.idc IN (") +
        s.seznam(skupiny) +
        QStringLiteral(") AND (ss1.user = 0 OR ss1.user = ?1) AND ss1.odebrat = 0 AND NOT EXISTS (SELECT 1 "
                       "FROM slovnik_spojeni AS ss2 WHERE ss2.user = ?1 AND ss2.idc = ss1.idc AND "
                       "ss2.idw = ss1.idw AND ss2.user <> ss1.user))"));
}

// A meaning matches where it begins with the text or holds it after a space. The word of the meaning at
// such a place (core/slova_popisu.h) begins with the text, or, for a text of several words, equals its
// first word: the condition on the stored words that a match needs, or nothing where they cannot serve (a
// wildcard, a text that begins with a space).
QString podminkaSlovPopisu(Sestava& s, const QString& r) {
    const QString prvni = r.section(u' ', 0, 0);
    if (platform::db::hasWildcards(r) || prvni.isEmpty())
        return {};
    return prvni == r ? s.zacina(QStringLiteral("p.slovo"), r)
                      : QStringLiteral("p.slovo = ") + s.hodnota(prvni);
}

// A rare text's rows come from the stored words by index; a common text's rows come soon enough along the
// order, where the meaning itself is matched row by row until the list has its rows.
QString ceskyZacina(Sestava& s, const QString& r, bool ridke) {
    const QString vyznam = QStringLiteral("(tx_starts(s1.popis, %1) OR tx_contains(s1.popis, %2))")
                               .arg(s.hodnota(r), s.hodnota(QStringLiteral(" ") + r));
    const QString slova = ridke ? podminkaSlovPopisu(s, r) : QString();
    if (slova.isEmpty())
        return vyznam;
    const QString radky =
        QStringLiteral("s1.rowid IN (SELECT w.rowid FROM popis_slova AS p CROSS JOIN slovnik AS "
                       "w ON w.idw = p.idw AND w.user = p.user WHERE ") +
        slova + QStringLiteral(")");
    return r.contains(u' ') ? radky + QStringLiteral(" AND ") + vyznam : radky;
}

// The rows of the English search besides those whose word begins with the text: the words that are the
// text's base form (its ending taken off), and the words one of whose irregular forms (of any user) begins
// with it. UNION ALL: an IN list keeps each row once anyway.
QString zakladyATvary(Sestava& s, const QString& r) {
    QString vyber;
    const QString b = ZakladniTvar(r);
    if (b != r)
        for (const QString& zaklad : {b, b + QStringLiteral("e")})
            vyber += QStringLiteral("SELECT rowid FROM slovnik WHERE ") +
                     s.odpovida(QStringLiteral("slovo"), zaklad) + QStringLiteral(" UNION ALL ");
    return vyber +
           QStringLiteral("SELECT w.rowid FROM slovnik AS w WHERE w.idw IN (SELECT idw FROM ntvary WHERE ") +
           s.zacina(QStringLiteral("tvar"), r) + QStringLiteral(")");
}

void hledani(Sestava& s, const C_slovicko_kolekce& k, const Okolnosti& o) {
    const QString r = k.Filtr();
    if (k.FiltrCesky()) {
        auto like = [&](const QString& vzor) {
            return QStringLiteral("tx_like(s1.popis, %1)").arg(s.hodnota(vzor));
        };
        if (k.FiltrPresne())
            s.pridej(QStringLiteral(" AND (") + like(r) + QStringLiteral(" OR ") +
                     like(r + QStringLiteral(",*")) + QStringLiteral(" OR ") +
                     like(QStringLiteral("* ") + r + QStringLiteral(",*")) + QStringLiteral(" OR ") +
                     like(QStringLiteral("* ") + r) + QStringLiteral(")"));
        else
            s.pridej(QStringLiteral(" AND ") + ceskyZacina(s, r, o.ridkeCeskeHledani));
        return;
    }
    // English: the word or one of its irregular forms. Each branch uses its own index.
    QString vyber;
    if (k.FiltrPresne())
        vyber = QStringLiteral("SELECT rowid FROM slovnik WHERE slovo = %1 UNION ALL SELECT w.rowid FROM "
                               "slovnik AS w WHERE w.idw IN (SELECT idw FROM ntvary WHERE tvar = %1)")
                    .arg(s.hodnota(r));
    else
        vyber = QStringLiteral("SELECT rowid FROM slovnik WHERE ") + s.zacina(QStringLiteral("slovo"), r) +
                QStringLiteral(" UNION ALL ") + zakladyATvary(s, r);
    s.pridej(QStringLiteral(" AND s1.rowid IN (") + vyber + QStringLiteral(")"));
}

// Whether the rows of sort 7 are read length by length (podleDelky): an English search for the words
// beginning with a text without wildcards.
bool hledaPodleDelky(const C_slovicko_kolekce& k) {
    return k.RaditPodle() == 7 && !k.Filtr().isEmpty() && !k.FiltrCesky() && !k.FiltrPresne() &&
           !platform::db::hasWildcards(k.Filtr());
}

// The rows of an English search in sort 7 (length, level weight, key), as parts that each come in that
// order, which the engine merges and stops at the limit. For each range of the words that begin with the
// text, its words length by length along the (length, word) index: the engine sorts only the words of one
// length at a time. Then the base forms, the forms' words and the words longer than the table of lengths
// lists, few rows sorted once. Each part has the conditions of the view and filter (podminky).
QString podleDelky(Sestava& s, const QString& r, const QString& podminky) {
    QString sql;
    for (const platform::db::CzechRange& rozsah : platform::db::czechPrefixRanges(r))
        sql += QStringLiteral(
                   "SELECT d.n, s1.ureven_norm, s1.idw, s1.user, s1.rowid AS r FROM slovnik_delky AS "
                   "d CROSS JOIN slovnik AS s1 INDEXED BY slovnik_delka_slovo ON length(s1.slovo) = d.n") +
               podminky + QStringLiteral(" AND s1.slovo >= ") + s.hodnota(rozsah.from) +
               QStringLiteral(" AND s1.slovo < ") + s.hodnota(rozsah.to) + QStringLiteral(" UNION ");
    return sql +
           QStringLiteral(
               "SELECT length(s1.slovo), s1.ureven_norm, s1.idw, s1.user, s1.rowid FROM slovnik AS s1") +
           podminky + QStringLiteral(" AND s1.rowid IN (") + zakladyATvary(s, r) +
           QStringLiteral(
               " UNION ALL SELECT rowid FROM slovnik INDEXED BY slovnik_delka WHERE length(slovo) > ") +
           s.hodnota(core::kNejdelsiRazenaDelka) + QStringLiteral(" AND ") +
           s.zacina(QStringLiteral("slovo"), r) + QStringLiteral(") ORDER BY 1, 2, 3, 4");
}

void uroven(Sestava& s, int32_t u, int32_t omezeni) {
    switch (omezeni) {
    case 0:
        s.pridej(QStringLiteral(" AND s1.uroven = ") + s.hodnota(u));
        break;
    case 1:
        s.pridej(QStringLiteral(" AND s1.uroven >= ") + s.hodnota(u - 1) +
                 QStringLiteral(" AND s1.uroven <= ") + s.hodnota(u + 1) +
                 QStringLiteral(" AND s1.uroven > 0"));
        break;
    case 2:
        s.pridej(QStringLiteral(" AND s1.uroven >= ") + s.hodnota(u));
        break;
    case 3:
        s.pridej(QStringLiteral(" AND s1.uroven <= ") + s.hodnota(u) + QStringLiteral(" AND s1.uroven > 0"));
        break;
    default:
        break;
    }
}

// The day number of the calendar date n days before today, so the window holds exactly the dates the date
// dialog shows, across months shorter than 31 days too.
int32_t denPred(const QDate& dnes, int n) {
    return Main_hlavni::CisloDne(dnes.addDays(-n));
}

// The conditions of the filter; the search's own only where the statement does not read the search's rows
// itself (podleDelky).
void filtr(Sestava& s, const C_slovicko_kolekce& k, const Okolnosti& o, bool sHledanim) {
    if (!o.skupiny.isEmpty())
        lekce(s, o.skupiny);
    if (sHledanim && !k.Filtr().isEmpty())
        hledani(s, k, o);
    if (o.bezVulgarnich)
        s.pridej(QStringLiteral(" AND s1.forma < 5"));
    if (k.PouzePouzita())
        s.pridej(QStringLiteral(" AND EXISTS (SELECT 1 FROM slovnik_statistika AS a WHERE a.user = ?1 AND "
                                "a.idw = s1.idw)"));
    // The revision page lists the user's own practice, so only the user's answers count.
    if (k.FiltrDatumMensi() >= 0 || k.FiltrDatumVetsi() >= 0) {
        s.pridej(
            QStringLiteral(" AND s1.idw IN (SELECT a.idw FROM slovnik_statistika AS a WHERE a.user = ?1"));
        if (k.FiltrDatumMensi() >= 0)
            s.pridej(QStringLiteral(" AND a.MinCas <= ") + s.hodnota(denPred(o.dnes, k.FiltrDatumMensi())));
        if (k.FiltrDatumVetsi() >= 0)
            s.pridej(QStringLiteral(" AND a.MinCas >= ") + s.hodnota(denPred(o.dnes, k.FiltrDatumVetsi())));
        s.pridej(QStringLiteral(")"));
    }
    if (k.Uroven() != 0)
        uroven(s, k.Uroven(), k.UrovenOmezeni());
    if (k.FiltrSlovniDruh() != 0)
        s.pridej(QStringLiteral(" AND s1.druh = ") + s.hodnota(k.FiltrSlovniDruh()));
    if (k.FiltrSpecial())
        s.pridej(QStringLiteral(" AND s1.uroven > -1"));
    if (k.DelkaSlova() > 0)
        s.pridej(QStringLiteral(" AND length(s1.slovo) = ") + s.hodnota(k.DelkaSlova()));
    if (k.FiltrZvuk())
        s.pridej(QStringLiteral(" AND s1.obsahujezvuk = -1"));
    if (k.FiltrObrazek())
        s.pridej(QStringLiteral(" AND s1.obsahujeobrazek = -1"));
    if (!k.FiltrIdwIN().isEmpty())
        s.pridej(QStringLiteral(" AND s1.idw IN (") + s.seznam(k.FiltrIdwIN()) + QStringLiteral(")"));
}

// Ties are broken by the key, so equal rows come in the same order every time.
void poradi(Sestava& s, int32_t raditPodle, const QString& klicNahody) {
    const QString klic = QStringLiteral("s1.idw, s1.user");
    switch (raditPodle) {
    case 0:
    case 2:
        s.pridej(QStringLiteral(" ORDER BY s1.slovo, ") + klic);
        break;
    case 1:
        s.pridej(QStringLiteral(" ORDER BY ") + kPocetChyb + QStringLiteral(" DESC, ") + klic);
        break;
    case 3:
        s.pridej(QStringLiteral(" ORDER BY pocet DESC, ") + klic);
        break;
    case 4:
        s.pridej(QStringLiteral(" ORDER BY s1.uroven, ") + klic);
        break;
    case 5:
        s.pridej(QStringLiteral(" ORDER BY tx_sortkey(") + klicNahody + QStringLiteral(", s1.idw), ") + klic);
        break;
    case 6:
        s.pridej(QStringLiteral(" ORDER BY s3.prumerposlednich, ") + klic);
        break;
    case 7:
        s.pridej(QStringLiteral(" ORDER BY length(s1.slovo), s1.ureven_norm, ") + klic);
        break;
    default:
        s.pridej(QStringLiteral(" ORDER BY ") + klic);
        break;
    }
}

} // namespace

// The text that f adds to the statement, taken out of it, so that it can stand in several places (the
// values it binds are numbered, so each place refers to the same values).
template <typename F> QString zachyt(Sestava& s, F f) {
    QString predtim = std::move(s.m_sql);
    s.m_sql.clear();
    f();
    QString text = std::move(s.m_sql);
    s.m_sql = std::move(predtim);
    return text;
}

// Sort 7 without a search reads the words in the order of the (length, level weight, key) index, so one
// pass reads each row returned once and sorts nothing. Otherwise the rows are chosen first, by their keys
// alone and with the limit; only the chosen rows get their memory row, note and answer figures. Where the key
// lies in another table (answer figures, recent success), the words with a key and the words without one are
// chosen apart, each part along an index, and the rows returned are ordered and limited once more. Rows
// passed over are passed over where the order is whole: in the one choice of a single part, else in the final
// order, each part then choosing as many rows as are passed over and returned.
Dotaz sestav(const C_slovicko_kolekce& kolekce, const Okolnosti& okolnosti) {
    Sestava s(okolnosti.uzivatel);
    const int32_t kod = kolekce.RaditPodle();
    const bool dveCasti = kod == 1 || kod == 3 || kod == 6;
    const QString klicNahody = s.hodnota(okolnosti.nahodnyKlic);
    const QString limit = s.hodnota(okolnosti.nejvyse);
    const QString preskocit = s.hodnota(okolnosti.preskocit);
    const QString limitCasti = dveCasti ? s.hodnota(okolnosti.nejvyse + okolnosti.preskocit) : limit;
    const bool delky = okolnosti.hledaniPodleIndexu && hledaPodleDelky(kolekce);
    const QString podminky = kPohled + zachyt(s, [&] { filtr(s, kolekce, okolnosti, !delky); });
    const QString klic = QStringLiteral(" ORDER BY s1.idw, s1.user LIMIT ") + limitCasti;
    if (kod == 7 && kolekce.Filtr().isEmpty()) {
        s.pridej(kSloupce + QStringLiteral(" FROM slovnik AS s1") + kPripojene + podminky);
        poradi(s, kod, klicNahody);
        s.pridej(QStringLiteral(" LIMIT ") + limit + QStringLiteral(" OFFSET ") + preskocit);
        return {s.m_sql, s.hodnoty()};
    }
    s.pridej(kVyber);
    // The parts follow each other in the final order (the words with a key first, the words without one
    // last, or the reverse for sort 6), so the rows are chosen from the parts in turn up to the limit: the
    // second part is read only when the first is short, and no more rows than needed get their columns.
    if (dveCasti)
        s.pridej(QStringLiteral("SELECT r FROM ("));
    if (kod == 1 || kod == 3) {
        s.pridej(QStringLiteral("SELECT r FROM (SELECT s1.rowid AS r FROM ") + kOdpovedi +
                 QStringLiteral(" CROSS JOIN slovnik AS s1 ON s1.idw = s4.idw") + podminky +
                 QStringLiteral(" ORDER BY ") +
                 (kod == 1 ? QStringLiteral("s4.pocetchyb") : QStringLiteral("s4.pocet")) +
                 QStringLiteral(" DESC, s1.idw, s1.user LIMIT ") + limitCasti +
                 QStringLiteral(") UNION ALL SELECT r FROM (SELECT s1.rowid AS r FROM slovnik AS s1") +
                 podminky +
                 QStringLiteral(
                     " AND s1.idw NOT IN (SELECT a.idw FROM slovnik_statistika AS a WHERE a.user = ?1)") +
                 klic + QStringLiteral(")"));
    } else if (kod == 6) {
        s.pridej(QStringLiteral("SELECT r FROM (SELECT s1.rowid AS r FROM slovnik AS s1") + podminky +
                 QStringLiteral(
                     " AND NOT EXISTS (SELECT 1 FROM slovnik_ltm AS m WHERE m.user = ?1 AND m.pamettyp = 0 "
                     "AND m.idw = s1.idw AND m.prumerposlednich IS NOT NULL)") +
                 klic +
                 QStringLiteral(") UNION ALL SELECT r FROM (SELECT s1.rowid AS r FROM slovnik_ltm AS s3 JOIN "
                                "slovnik AS s1 ON s1.idw = s3.idw") +
                 podminky +
                 QStringLiteral(
                     " AND s3.user = ?1 AND s3.pamettyp = 0 AND s3.prumerposlednich IS NOT NULL ORDER BY "
                     "s3.prumerposlednich, s1.idw, s1.user LIMIT ") +
                 limitCasti + QStringLiteral(")"));
    } else if (delky) {
        s.pridej(QStringLiteral("SELECT r FROM (") + podleDelky(s, kolekce.Filtr(), podminky) +
                 QStringLiteral(" LIMIT ") + limit + QStringLiteral(" OFFSET ") + preskocit +
                 QStringLiteral(")"));
    } else {
        s.pridej(QStringLiteral("SELECT s1.rowid AS r FROM slovnik AS s1") + podminky);
        poradi(s, kod, klicNahody);
        s.pridej(QStringLiteral(" LIMIT ") + limit + QStringLiteral(" OFFSET ") + preskocit);
    }
    if (dveCasti)
        s.pridej(QStringLiteral(") LIMIT ") + limitCasti);
    s.pridej(kSatelity);
    poradi(s, kod, klicNahody);
    s.pridej(QStringLiteral(" LIMIT ") + limit);
    if (dveCasti)
        s.pridej(QStringLiteral(" OFFSET ") + preskocit);
    return {s.m_sql, s.hodnoty()};
}

bool RidkeCeskeHledani(platform::db::Connection& db, const C_slovicko_kolekce& kolekce) {
    if (!kolekce.FiltrCesky() || kolekce.FiltrPresne() || kolekce.Filtr().isEmpty())
        return false;
    Sestava s(kRidkychSlovPopisu + 1);
    const QString podminka = podminkaSlovPopisu(s, kolekce.Filtr());
    return !podminka.isEmpty() &&
           db.scalar(QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM popis_slova AS p WHERE ") +
                         podminka + QStringLiteral(" LIMIT ?1)"),
                     s.hodnoty())
                   .toInt() <= kRidkychSlovPopisu;
}

QString ZakladniTvar(const QString& filtr) {
    QString t = filtr;
    t.remove(QLatin1Char('\''));
    const qsizetype l = t.size();
    auto konci = [&](std::initializer_list<const char*> konce) {
        for (const char* k : konce)
            if (t.endsWith(QLatin1String(k)))
                return true;
        return false;
    };
    // Positions counted from 1, as the rules are written.
    auto stejne = [&](qsizetype a, qsizetype b) { return a >= 1 && t.at(a - 1) == t.at(b - 1); };
    if (konci({"ily", "ied", "ier", "ies"}) && l > 4)
        return t.left(l - 3) + QStringLiteral("y");
    if (konci({"iest"}) && l > 5)
        return t.left(l - 4) + QStringLiteral("y");
    if (konci({"est", "ing"}) && l > 4)
        return t.left(l - (stejne(l - 4, l - 3) ? 4 : 3));
    if (konci({"er", "ed"}) && l > 3)
        return t.left(l - (stejne(l - 3, l - 2) ? 3 : 2));
    if (konci({"es", "ly"}) && l > 3)
        return t.left(l - 2);
    if (konci({"s"}) && l > 3)
        return t.left(l - 1);
    return t;
}

} // namespace dotaz_slovicek
