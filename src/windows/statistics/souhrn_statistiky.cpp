/*
 * Reads one user's statistics from the database and turns an average into a percentage. nacti runs
 * its queries one after another on the connection from DB_Init and returns the filled struct by
 * value. procentoSpravnych stands apart and takes a plain average, so an empty prumer has to be
 * dealt with before calling it.
 */
#include "windows/statistics/souhrn_statistiky.h"

#include "core/db_init.h"
#include "platform/database/connection.h"

#include <cmath>

namespace windows {
namespace {

constexpr double kTolerance = 1e-9;

// Counts by stepping through the rows. For a GROUP BY query that is the number of distinct groups;
// the selected column is not read.
int32_t pocetRadku(platform::db::Connection& db, const QString& sql, int32_t uzivatel) {
    int32_t pocet = 0;
    for (platform::db::Cursor r = db.query(sql, {uzivatel}); !r.eof(); r.moveNext())
        ++pocet;
    return pocet;
}

} // namespace

// The minus sign turns floor into rounding up: -1/3 gives floor(-33.33) = -34 and so 34. An
// average of 0 gives 0.
int32_t procentoSpravnych(double prumer) {
    return static_cast<int32_t>(-std::floor(100.0 * prumer + kTolerance));
}

SouhrnStatistiky SouhrnStatistiky::nacti(int32_t uzivatel) {
    platform::db::Connection& db = DB_Init::Databaze();
    const platform::db::Params u{uzivatel};
    SouhrnStatistiky s;
    // A user's edited copy of a shipped word keeps the shipped id: the shipped rows and the user's new
    // words are each counted once.
    s.slovicekVProgramu = static_cast<int32_t>(
        db.scalar(QStringLiteral("SELECT count(*) FROM slovnik AS s1 WHERE s1.user = 0 OR (s1.user = ?1 AND "
                                 "NOT EXISTS (SELECT 1 FROM slovnik AS s0 WHERE s0.user = 0 AND s0.idw = "
                                 "s1.idw))"),
                  u)
            .toInt64());
    s.vyzkouseno = static_cast<int32_t>(
        db.scalar(QStringLiteral("SELECT count(*) FROM slovnik_ltm WHERE user = ?1 AND pamettyp = 0"), u)
            .toInt64());
    // avg over no rows is NULL in SQL, which is why this figure is read as an optional and not as
    // 0.
    s.prumer = db.scalar(QStringLiteral("SELECT avg(spravne) FROM slovnik_statistika WHERE user = ?1"), u)
                   .optDouble();
    s.dnu = pocetRadku(db,
                       QStringLiteral("SELECT count(mincas) FROM slovnik_statistika WHERE user = ?1 "
                                      "GROUP BY mincas"),
                       uzivatel);
    s.zkouseni = pocetRadku(
        db, QStringLiteral("SELECT count(idz) FROM slovnik_statistika WHERE user = ?1 GROUP BY idz"), uzivatel);
    // Kinds 1 to 5 land at indexes 0 to 4; kind 0 is counted above as vyzkouseno.
    for (int druh = 1; druh <= 5; ++druh)
        s.pameti[static_cast<size_t>(druh - 1)] = static_cast<int32_t>(
            db.scalar(QStringLiteral("SELECT count(idw) FROM slovnik_ltm WHERE user = ?1 AND pamettyp = ?2"),
                      {uzivatel, druh})
                .toInt64());
    // The query returns the count first and the day second, the reverse of DenGrafu. A day without
    // newly tested words yields no row, so the days in graf may have gaps.
    for (platform::db::Cursor r = db.query(QStringLiteral("SELECT count(*), prvnip FROM slovnik_ltm WHERE "
                                                          "user = ?1 AND pamettyp = 0 GROUP BY prvnip ORDER "
                                                          "BY prvnip"),
                                           u);
         !r.eof(); r.moveNext())
        s.graf.push_back({static_cast<int32_t>(r.field(1).toInt64()), static_cast<int32_t>(r.field(0).toInt64())});
    return s;
}

} // namespace windows
