// Word maintenance: the media pass and its progress, the level weights, the count of shipped words and
// the per-level summary of a user's answers.
#include "core/db_init.h"
#include "platform/database/connection.h"
#include "platform/database/transaction.h"
#include "vocabulary/cdb_slovicko.h"
#include "word_fixture.h"


namespace {
using namespace testsupport::fixture;
using platform::db::Value;
using wordtest::WordFixture;

TEST_F(WordFixture, TheMediaPassSetsTheFlagsFromTheBanksAndReportsEvery50Rows) {
    wordtest::ZnamaMedia media;
    media.obrazky << QStringLiteral("21.jpg") << QStringLiteral("<none");
    media.zvuky << QStringLiteral("stop") << QStringLiteral("hope");
    ScopedMedia m(media);
    // 23 rows in the fixture; 97 more without media make 120.
    platform::db::Transaction t(db());
    for (int i = 0; i < 97; ++i)
        db().insertRow(QStringLiteral("slovnik"),
                       {"idw", "user", "slovo", "obrazek", "zvuk", "obsahujeobrazek", "obsahujezvuk", "forma",
                        "anglictina"},
                       {3000 + i, 0, QStringLiteral("w%1").arg(i), QStringLiteral("<none>"),
                        QStringLiteral("<none>"), Value::boolean(false), Value::boolean(false), 0, 0});
    db().execute(QStringLiteral("UPDATE slovnik SET obrazek = '<none' WHERE idw = ?"), {kCat});
    t.commit();
    // Every row the pass writes, whether or not its values change.
    DB_Init::Databaze().executeScript(QStringLiteral(
        "CREATE TEMP TABLE zapsane (idw INTEGER);"
        "CREATE TEMP TRIGGER zapis AFTER UPDATE ON slovnik BEGIN INSERT INTO zapsane VALUES (new.idw); END;"));
    std::vector<int32_t> postup;
    DB_Init::Slovicko().SpravceSlovicek([&](int32_t n) { postup.push_back(n); });
    EXPECT_EQ(postup, (std::vector<int32_t>{50, 100}));
    auto vlajky = [&](int idw) {
        auto r = db().query(
            QStringLiteral("SELECT obsahujeobrazek, obsahujezvuk FROM slovnik WHERE idw = ? AND user = 0"),
            {idw});
        return std::pair{r.field(0).toInt(), r.field(1).toInt()};
    };
    EXPECT_EQ(vlajky(kStop), (std::pair{0, -1}));
    EXPECT_EQ(vlajky(kHope), (std::pair{-1, -1}));
    EXPECT_EQ(vlajky(kStudy), (std::pair{0, 0})) << "files gone: flags cleared";
    EXPECT_EQ(vlajky(kCat), (std::pair{0, 0})) << "\"<none\" names no file";
    // Rows already right are not written: hope's sound and study's two flags changed, nothing else.
    EXPECT_EQ(DB_Init::Databaze()
                  .scalar(QStringLiteral("SELECT group_concat(idw) FROM (SELECT idw FROM temp.zapsane ORDER BY idw)"))
                  .toString(),
              QStringLiteral("%1,%2,%2").arg(kHope).arg(kStudy));
}

TEST_F(WordFixture, LevelWeightsAreTwoToTheLevelLessOneAnd99ForNone) {
    db().execute(QStringLiteral("UPDATE slovnik SET ureven_norm = NULL"));
    DB_Init::Slovicko().NormalizovatUrovenALL();
    const std::pair<int, double> pripady[] = {
        {kMutt, 99}, {kDog, 1}, {kStop, 2}, {kHope, 4}, {kPessimist, 64}};
    for (const auto& [idw, vaha] : pripady)
        EXPECT_DOUBLE_EQ(
            db().scalar(QStringLiteral("SELECT ureven_norm FROM slovnik WHERE idw = ? AND user = 0"), {idw})
                .toDouble(),
            vaha)
            << idw;
    EXPECT_DOUBLE_EQ(db().scalar(QStringLiteral("SELECT ureven_norm FROM slovnik WHERE idw = ? AND user = ?"),
                                 {kPetrsDog, kPetr})
                         .toDouble(),
                     1);
    EXPECT_DOUBLE_EQ(
        db().scalar(QStringLiteral("SELECT ureven_norm FROM slovnik WHERE idw = ?"), {kOx}).toDouble(), 0.25);
    EXPECT_EQ(DB_Init::Slovicko().SlovicekCelkem(), 17);
}

TEST_F(WordFixture, TheSummaryPerLevel) {
    CDB_Slovicko& store = DB_Init::Slovicko();
    EXPECT_EQ(store.StatistikaPodleUrovnePocet(2), "");
    prihlas(3); // a user with no answers
    store.NactiStatistikuUrovne();
    for (int16_t u = 0; u <= 6; ++u) {
        EXPECT_EQ(store.StatistikaPodleUrovnePocet(u), "0");
        EXPECT_EQ(store.StatistikaPodleUrovnePrumer(u), "0");
    }
    EXPECT_EQ(store.StatistikaPodleUrovnePocet(7), "");
    // Two words of level 2: one always right (3 answers), one half right (2); an answer to a word that is
    // not in the word table, and one to the word of level -1, count nowhere.
    auto zapis = [&](int idw, bool spravne) {
        db().insertRow(QStringLiteral("slovnik_statistika"),
                       {"idw", "idz", "user", "odpoved", "MinCas", "spravne"},
                       {idw, 1, 3, QString(), kDnes, Value::boolean(spravne)});
    };
    for (int i = 0; i < 3; ++i)
        zapis(kStop, true);
    zapis(kPuppy, true);
    zapis(kPuppy, false);
    zapis(99999, true);
    zapis(kOx, true);
    zapis(kPessimist, false);
    store.NactiStatistikuUrovne();
    EXPECT_EQ(store.StatistikaPodleUrovnePocet(2), "5");
    EXPECT_EQ(store.StatistikaPodleUrovnePrumer(2), "-0.75");
    EXPECT_EQ(store.StatistikaPodleUrovnePocet(7), "1");
    EXPECT_EQ(store.StatistikaPodleUrovnePrumer(7), "0");
    EXPECT_EQ(store.StatistikaPodleUrovnePocet(1), "0");
    EXPECT_EQ(store.StatistikaPodleUrovnePocet(8), "");
}

} // namespace
