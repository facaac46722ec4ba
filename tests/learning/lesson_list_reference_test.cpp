// The lesson list query against its plain form (every part a subquery of its own, joined as written), on
// the fixture with override rows of every kind: for each user and each combination of text, group, edit and
// level filter and order, both give the same lessons with the same figures in the same order.
#include "core/c_user.h"
#include "learning/c_skupina.h"
#include "learning/c_skupina_kolekce.h"
#include "platform/database/connection.h"
#include "platform/database/transaction.h"
#include "platform/numerics.h"
#include "support/fixture_database.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {
using namespace testsupport::fixture;
using platform::db::Params;
using platform::db::Value;

// Builds the lesson list in two ways and compares them line by line. A Filtry value carries one
// combination of filters and order; prostyDotaz turns it into one SQL statement, while seznam
// hands the same settings to a C_skupina_kolekce and reads its lessons back. Both write a lesson
// as one text of eight fields, so comparing the lists checks content and order at once.
// pridejPripady adds the awkward rows beforehand. The statement gets its user as a parameter but
// the collection takes the one logged in, so the test must log that user in before each
// comparison.
struct Filtry {
    QString text, skupina;
    int edit = 0, uroven = 0, razeni = 0;
};

// The plain statement; ?1 is the user. Equal names or counts go by lesson id and owner, as in the list.
QStringList prostyDotaz(platform::db::Connection& db, int user, const Filtry& f) {
    // c2 is the user's own row for a lesson: where it has a title, that row stays and the shipped
    // one drops out. An own row without a title hides nothing, so both are listed. In b the
    // memberships are chosen in a similar way, then those marked odebrat are left out. The
    // uroven>0 test applies after the choice of word row, so an own copy of level 0 hides the
    // shipped word and is then dropped itself: the word counts in pocet but not in prumeruroven.
    QString sql = QStringLiteral(
        "SELECT c1.link, c1.link_puvodni, c1.titulek, c1.uvod, c1.keywords, b.pocet, b.pocetpouziti, "
        "b.prumer, "
        "b.prumeruroven FROM ((SELECT * FROM clanky WHERE user=0 OR user=?1) AS c1 "
        "LEFT JOIN (SELECT * FROM clanky WHERE user=?1 AND link_puvodni>0) AS c2 ON c1.link=c2.link_puvodni) "
        "LEFT JOIN (SELECT count(ss1.idw) AS pocet, avg(sLTM.prumerposlednich) AS prumer, "
        "count(sLTM.ltm) AS pocetpouziti, ss1.idc, avg(slovnik.ureven_norm) AS prumeruroven "
        "FROM (((SELECT * FROM slovnik_spojeni WHERE user=0 OR user=?1) AS ss1 "
        "LEFT JOIN (SELECT * FROM slovnik_spojeni WHERE user=?1) AS ss2 "
        "ON ss1.idc=ss2.idc AND ss1.idw=ss2.idw) "
        "LEFT JOIN (SELECT s1.idw, s1.ureven_norm, s1.user FROM slovnik AS s1 "
        "LEFT JOIN (SELECT * FROM slovnik WHERE user=?1 AND idw_puvodni>0) AS s2 ON s1.idw=s2.idw "
        "WHERE (s1.user=s2.user OR s2.slovo IS NULL) AND (s1.user=0 OR s1.user=?1) AND s1.uroven>0) AS "
        "slovnik "
        "ON ss1.idw=slovnik.idw) "
        "LEFT JOIN (SELECT * FROM slovnik_ltm WHERE user=?1 AND pamettyp=0) AS sLTM ON sLTM.idw=ss1.idw "
        "WHERE (ss2.idc IS NULL OR ss2.user=ss1.user) AND ss1.odebrat=0 GROUP BY ss1.idc) AS b "
        "ON b.idc=c1.link "
        "WHERE (c1.user=c2.user OR c2.titulek IS NULL) AND c1.odstraneno=0");
    Params p{user};
    // One bound value serves both uses of ?2, and the stars around it let the text stand anywhere
    // in the title or description.
    if (!f.text.isEmpty()) {
        sql += QStringLiteral(" AND (tx_like(c1.titulek, ?2) OR tx_like(c1.uvod, ?2))");
        p.push_back(QStringLiteral("*") + f.text + QStringLiteral("*"));
    }
    // The placeholder number follows from what is bound already: ?2 without a text, ?3 after one.
    // A fixed number would fit just one of these cases.
    if (!f.skupina.isEmpty()) {
        sql += QStringLiteral(" AND c1.link IN (SELECT ids FROM stitky WHERE name=?%1 AND user=?1)")
                   .arg(p.size() + 1);
        p.push_back(f.skupina);
    }
    // Edit 1 keeps the user's own rows. Other nonzero values also require link to equal
    // link_puvodni, which leaves out a row with link 0 or one like 207 with original 300.
    if (f.edit == 1)
        sql += QStringLiteral(" AND c1.user=?1");
    else if (f.edit != 0)
        sql += QStringLiteral(" AND c1.user=?1 AND c1.link_puvodni=c1.link");
    // Both bounds are exclusive: level 2 takes averages between 1 and 3, so 1.5 passes for level 1
    // and for level 2. A lesson without an average has Null here and fails the condition.
    if (f.uroven > 0)
        sql += QStringLiteral(" AND prumeruroven>%1 AND prumeruroven<%2").arg(f.uroven - 1).arg(f.uroven + 1);
    // The user is part of the order because a shipped row and an untitled own row can share both
    // link and count. Lessons without words have a Null pocet and sort first by it.
    sql += f.razeni == 1 ? QStringLiteral(" ORDER BY pocet, c1.link, c1.user")
                         : QStringLiteral(" ORDER BY c1.titulek, c1.link, c1.user");
    QStringList radky;
    for (auto r = db.query(sql, p); !r.eof(); r.moveNext()) {
        // A lesson with no row in b has Null figures, which become 0.
        const auto cislo = [&](int i) {
            return r.field(i).isNull() ? 0 : static_cast<int>(platform::roundHalfEven(r.field(i).toDouble()));
        };
        const int count = cislo(5), pouzito = cislo(6);
        int avg = cislo(7);
        // Scales the average of the practised words to the whole lesson: 80 with 4 of 10 words
        // used gives 32. The average is rounded before scaling and that order matters: 46.4
        // becomes 46, then 18.4 and 18, while the unrounded value would give 18.56 and 19.
        if (count > 0)
            avg = static_cast<int>(platform::roundHalfEven(static_cast<double>(avg) * pouzito / count));
        // A row with link 0 is written under its link_puvodni, so the pair 0 and 206 appears as
        // 206.
        const int64_t link = r.field(0).toInt64();
        radky << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                     .arg(link != 0 ? link : r.field(1).toInt64())
                     .arg(r.field(2).toString(), r.field(3).toString(), r.field(4).toString())
                     .arg(count)
                     .arg(pouzito)
                     .arg(avg)
                     .arg(cislo(8));
    }
    return radky;
}

QStringList seznam(const Filtry& f) {
    // A new collection for each call, so that no filter carries over from the previous
    // combination.
    C_skupina_kolekce k;
    k.setFiltr(f.text);
    k.setKeyWord(f.skupina);
    k.setFiltrEdit(f.edit);
    k.setFiltrUroven(static_cast<int16_t>(f.uroven));
    k.setSortBy(f.razeni);
    k.NactiVse();
    QStringList radky;
    for (int i = 0; i < k.Count(); ++i) {
        const C_skupina& s = *k.Item(i);
        // The fields must keep the places they have in prostyDotaz, as the two texts are compared
        // whole.
        radky << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                     .arg(s.ID(), s.Nazev(), s.Popis(), s.KeyWords())
                     .arg(s.Count())
                     .arg(s.CountUsage())
                     .arg(s.AVG())
                     .arg(s.PrumerUroven());
    }
    return radky;
}

// Lessons and memberships beside the fixture's: a lesson mixing shipped, removed, re-added and own words,
// words missing from the dictionary, an own copy of level 0 over a shipped word of a level, memory rows of
// the other kind and with a Null part; an own row without a title, deleted rows, rows of another user,
// names differing in letter case, a lesson without a title, rows with link 0 and with another original.
void pridejPripady(platform::db::Connection& db) {
    platform::db::Transaction t(db);
    const auto lekce = [&](int link, int puvodni, int user, Value titulek, Value uvod, bool smazana) {
        db.insertRow(QStringLiteral("clanky"),
                     {"link", "link_puvodni", "user", "titulek", "uvod", "keywords", "odstraneno"},
                     {link, puvodni, user, titulek, uvod, QStringLiteral("klíč"), Value::boolean(smazana)});
    };
    const auto clen = [&](int idc, int idw, int user, bool odebrat) {
        db.insertRow(QStringLiteral("slovnik_spojeni"), {"idc", "idw", "user", "odebrat"},
                     {idc, idw, user, Value::boolean(odebrat)});
    };
    const auto slovo = [&](int idw, int user, int uroven, double norm) {
        db.insertRow(QStringLiteral("slovnik"),
                     {"idw", "idw_puvodni", "user", "slovo", "popis", "obrazek", "zvuk", "uroven",
                      "ureven_norm", "forma", "anglictina"},
                     {idw, idw, user, QStringLiteral("w"), QStringLiteral("s"), QString(), QString(), uroven,
                      norm, 0, 0});
    };
    const auto pamet = [&](int idw, int typ, Value ltm, Value prumer) {
        db.insertRow(QStringLiteral("slovnik_ltm"), {"idw", "user", "pamettyp", "ltm", "prumerposlednich"},
                     {idw, kPetr, typ, ltm, prumer});
    };
    // These rows give Petr 13 words in lesson 200: eleven shipped ones less kStop, which he
    // removed, plus kCat, kPetrsDog and 1000001. His row for kHope replaces the shipped one
    // instead of counting twice, and 99999 counts although it has no dictionary row here.
    lekce(200, 200, 0, QStringLiteral("Směs"), QStringLiteral("Popis směsi"), false);
    for (int w : {kStop, kHope, kStudy, kPuppy, kMutt, kHound, kCanine, kPessimist, kDamn, kOx, 99999})
        clen(200, w, 0, false);
    clen(200, kDog, 0, true);
    clen(200, kStop, kPetr, true);
    clen(200, kHope, kPetr, false);
    clen(200, kCat, kPetr, false);
    clen(200, kPetrsDog, kPetr, false);
    clen(200, kHorse, kJana, false);
    clen(200, 1000001, kPetr, false);
    // The weight 16 must not reach the average, since level 0 drops the row. The memory rows part
    // the two figures: kCanine adds to the average but not to the used count, kPuppy the other way
    // round, and kHound's row of type 1 to neither.
    slovo(kHound, kPetr, 0, 16.0);
    slovo(kCanine, kPetr, 2, 2.0);
    slovo(1000001, kPetr, 3, 4.0);
    pamet(kHound, 1, 7, 10.0);
    pamet(kCanine, 0, Value(), 33.0);
    pamet(kPuppy, 0, 5, Value());
    lekce(201, 201, 0, QStringLiteral("Bez názvu u Petra"), Value(), false);
    lekce(201, 201, kPetr, Value(), QStringLiteral("Petrův popis"), false);
    lekce(202, 202, 0, QStringLiteral("Smazaná"), QStringLiteral("x"), false);
    // Petr's titled row hides the shipped lesson and is then left out as deleted, so 202 vanishes
    // for him and stays for the others.
    lekce(202, 202, kPetr, QStringLiteral("Smazaná"), QStringLiteral("x"), true);
    lekce(2050000005, 2050000005, kPetr, QStringLiteral("Petrova smazaná"), QStringLiteral("x"), true);
    lekce(2050000006, 2050000006, kJana, QStringLiteral("Janina"), QStringLiteral("x"), false);
    lekce(203, 203, 0, QStringLiteral("zvířata"), QStringLiteral("y"), false);
    lekce(204, 204, 0, QStringLiteral("ZVÍŘATA"), QStringLiteral("y"), false);
    lekce(205, 205, 0, Value(), Value(), false);
    lekce(0, 206, kPetr, QStringLiteral("Nula"), QStringLiteral("z"), false);
    lekce(206, 206, 0, QStringLiteral("Nula dodaná"), QStringLiteral("z"), false);
    // The original 300 lets this row hide the shipped lesson 300, while the row itself is still
    // listed as 207.
    lekce(207, 300, kPetr, QStringLiteral("Jiný původ"), QStringLiteral("z"), false);
    lekce(300, 300, 0, QStringLiteral("Původ 300"), QStringLiteral("z"), false);
    for (int w : {kStop, kHope})
        clen(203, w, 0, false);
    clen(204, kCanine, 0, false);
    clen(205, kStudy, 0, false);
    // Petr and Jana each have a group called Tom's holding different lessons, so a group filter
    // that ignored the user would show up.
    for (const auto& [user, ids, name] :
         {std::tuple{kPetr, 200, "čísla"}, {kPetr, 203, "Tom's"}, {kJana, 204, "Tom's"}})
        db.insertRow(QStringLiteral("stitky"), {"user", "ids", "name"}, {user, ids, QString::fromUtf8(name)});
    t.commit();
}

TEST(LessonListReference, EveryFilterCombinationGivesThePlainStatementsRows) {
    testsupport::FixtureDatabase fixture;
    fixture.logInProgramUser(kPetr);
    testsupport::fillWordCases(fixture.db());
    testsupport::fillLessonCases(fixture.db());
    pridejPripady(fixture.db());
    // The empty text adds no condition, while "*" goes through the text condition. "%" and "_" are
    // wildcards of SQL LIKE and have to count as plain characters here.
    const QStringList texty{"", "zví", "s?s", "*", "Tom's", "%", "_", "úvod"};
    const QStringList skupiny{"", "Oblíbené", "ČÍSLA", "Tom's"};
    for (int user : {kPetr, kJana, 3}) {
        Uzivatel().Login(static_cast<int16_t>(user));
        for (const QString& text : texty)
            for (const QString& skupina : skupiny)
                for (int edit : {0, 1, 2})
                    for (int razeni : {0, 1})
                        for (int uroven : {0, 1, 2, 3, 6}) {
                            // Levels above 1 run with each text but without group, edit filter or
                            // other order. That leaves 51 combinations for a text and 1224
                            // comparisons in all, instead of 2880.
                            if (uroven > 1 && (edit != 0 || razeni != 0 || !skupina.isEmpty()))
                                continue;
                            const Filtry f{text, skupina, edit, uroven, razeni};
                            EXPECT_EQ(seznam(f), prostyDotaz(fixture.db(), user, f))
                                << "user " << user << ", text " << text.toStdString() << ", group "
                                << skupina.toStdString() << ", edit " << edit << ", level " << uroven
                                << ", order " << razeni;
                        }
    }
}

} // namespace
