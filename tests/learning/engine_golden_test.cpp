// A whole test, headless: a scripted answerer, a fixed random sequence and a set clock on three words. The
// expected values were worked out by hand from the memory model (increments SMT 20, MTM 30, LTM 48,
// randomness 10, hold-back 1) and are not recorded from a run.
#include "learning/engine_fixture.h"
#include "platform/database/connection.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {
using namespace enginetest;
using namespace testsupport::fixture;
using platform::db::Value;

struct Krok {
    const char* slovo;
    const char* odpoved;
    bool spravne;
    int znalost;
    int znamka;
    int celkova;
};

class GoldenTrace : public EngineFixture {};

TEST_F(GoldenTrace, AWholeTestAsksRecordsAndEndsAsTheMemoryModelSays) {
    smazTypy();
    pridejTyp({QStringLiteral("Zlatý"),
               {{QStringLiteral("ocekavanaanglicky"), Value::boolean(true)},
                {QStringLiteral("ZpusobZkouseni"), 0},
                {QStringLiteral("zvuknazacatku"), Value::boolean(true)},
                {QStringLiteral("zobrazprvni"), Value::boolean(true)},
                {QStringLiteral("stm"), 20},
                {QStringLiteral("mtm"), 30},
                {QStringLiteral("ltm"), 48},
                {QStringLiteral("nahoda"), 10},
                {QStringLiteral("opakovani"), 1}}});
    // The highest stored run id is 41, so this run is 42.
    db().insertRow(QStringLiteral("slovnik_statistika"),
                   {"idw", "idz", "user", "odpoved", "MinCas", "spravne"},
                   {kCat, 41, kJana, QStringLiteral("cat"), kDnes - 5, Value::boolean(true)});
    // Int(10 x r): 3, 1, 5, 0, 9, 2, 7, 4, then again from the front.
    nahoda({0.32, 0.17, 0.58, 0.04, 0.93, 0.26, 0.71, 0.49});
    pridej(501, QStringLiteral("dog"), QStringLiteral("pes"));
    pridej(502, QStringLiteral("cat"), QStringLiteral("kočka"));
    pridej(503, QStringLiteral("horse"), QStringLiteral("kůň"));

    ASSERT_EQ(zk.SpustZkouseni(false), VysledekSpusteni::Spusteno);
    EXPECT_EQ(okna.zaznam, QStringList{QStringLiteral("test")});
    EXPECT_EQ(zk.Nazev(), QStringLiteral("Zlatý"));
    // Initial knowledge Int(10 r) + 1: dog 4, cat 2, horse 6.
    EXPECT_EQ(zk.Item(0)->AktualniZnalost(), 4);
    EXPECT_EQ(zk.Item(1)->AktualniZnalost(), 2);
    EXPECT_EQ(zk.Item(2)->AktualniZnalost(), 6);

    // Each answer the scripted user gives to a word, in turn.
    std::map<QString, QStringList> skript{
        {QStringLiteral("dog"), {"xyz", "dog", "dog", "dog", "dog"}},
        {QStringLiteral("cat"), {"cat", "cat"}},
        {QStringLiteral("horse"), {"horse", "xyz", "horse", "horse"}},
    };
    const Krok ocekavane[] = {
        {"cat", "cat", true, 70, 100, 23},       {"dog", "xyz", false, 0, 50, 23},
        {"horse", "horse", true, 83, 67, 51},    {"dog", "dog", true, 25, 100, 59},
        {"cat", "cat", true, 106, 100, 69},      {"dog", "dog", true, 52, 100, 78},
        {"horse", "xyz", false, 63, 67, 72},     {"dog", "dog", true, 78, 67, 80},
        {"horse", "horse", true, 87, 100, 88},   {"dog", "dog", true, 106, 100, 96},
        {"horse", "horse", true, 110, 100, 100},
    };
    size_t n = 0;
    while (!zk.JeKonec()) {
        ASSERT_LT(n, std::size(ocekavane)) << "the test did not end after the last expected answer";
        const Krok& k = ocekavane[n];
        C_slovicko* slovo = zk.DalsiSlovicko();
        ASSERT_NE(slovo, nullptr);
        EXPECT_EQ(slovo->Anglicky(), QString::fromUtf8(k.slovo)) << "answer " << n + 1;
        QString odpoved = skript[slovo->Anglicky()].takeFirst();
        const int32_t kod = zk.PosudSpravnost(odpoved);
        EXPECT_EQ(kod == C_zkouseni::kSpravne, k.spravne) << "answer " << n + 1;
        if (kod == C_zkouseni::kSpravne)
            zk.OdpovedSpravna(odpoved);
        else
            zk.OdpovedSpatna(odpoved);
        EXPECT_EQ(slovo->AktualniZnalost(), k.znalost) << "answer " << n + 1;
        EXPECT_EQ(zk.Znamka(), k.znamka) << "answer " << n + 1;
        EXPECT_EQ(zk.CelkovaZnalost(), k.celkova) << "answer " << n + 1;
        EXPECT_EQ(zk.AktualniKolo(), static_cast<int>(n + 1));
        ++n;
    }
    EXPECT_EQ(n, std::size(ocekavane)) << "JeKonec turned true after the 11th answer";
    zk.UkonciZkouseni();
    EXPECT_EQ(okna.zaznam, (QStringList{QStringLiteral("test"), QStringLiteral("konec")}));
    EXPECT_EQ(zk.CountMuze(), 3);
    EXPECT_EQ(zk.CountSpravne(), 3);
    EXPECT_EQ(zk.CountSpravneBezChyb(), 1); // only the cat was never answered wrong
    EXPECT_EQ(zk.TextZnamky(), QStringLiteral("100%"));

    // One answer row per answer, in order, with the run's id.
    platform::db::Cursor radky = db().query(QStringLiteral(
        "SELECT idw, idz, user, odpoved, spravne, MinCas FROM slovnik_statistika WHERE idw > 500 "
        "ORDER BY id"));
    n = 0;
    const int idw[] = {502, 501, 503, 501, 502, 501, 503, 501, 503, 501, 503};
    for (; !radky.eof(); radky.moveNext(), ++n) {
        ASSERT_LT(n, std::size(ocekavane));
        EXPECT_EQ(radky.field(0).toInt(), idw[n]);
        EXPECT_EQ(radky.field(1).toInt(), 42);
        EXPECT_EQ(radky.field(2).toInt(), kPetr);
        EXPECT_EQ(radky.field(3).toString(), QString::fromUtf8(ocekavane[n].odpoved));
        EXPECT_EQ(radky.field(4).toInt() != 0, ocekavane[n].spravne);
        EXPECT_EQ(radky.field(5).toInt(), kDnes);
    }
    EXPECT_EQ(n, std::size(ocekavane));

    // Memory rows of kinds 0 (always), 1 (recording as the question), 2 (typed English) and 4 (the
    // question side shown); none of 3 and 5. All on one day: a new row is 7, a right answer the same day
    // keeps it, a wrong one halves it (horse: 7 -> 3.5 -> 4).
    struct Pamet {
        int idw, pocet, spravne, ltm;
        double prumer;
    };
    const Pamet pameti[] = {{501, 5, 4, 7, 100.0}, {502, 2, 2, 7, 100.0}, {503, 4, 3, 4, 200.0 / 3.0}};
    for (const Pamet& p : pameti) {
        platform::db::Cursor r = db().query(
            QStringLiteral(
                "SELECT pamettyp, pocet, spravne, ltm, prumerposlednich, minp, prvnip FROM slovnik_ltm "
                "WHERE idw = ? AND user = ? ORDER BY pamettyp"),
            {p.idw, kPetr});
        std::vector<int> druhy;
        for (; !r.eof(); r.moveNext()) {
            druhy.push_back(r.field(0).toInt());
            EXPECT_EQ(r.field(1).toInt(), p.pocet) << p.idw;
            EXPECT_EQ(r.field(2).toInt(), p.spravne) << p.idw;
            EXPECT_EQ(r.field(3).toInt(), p.ltm) << p.idw;
            EXPECT_NEAR(r.field(4).toDouble(), r.field(0).toInt() == 0 ? p.prumer : 0.0, 1e-6) << p.idw;
            EXPECT_EQ(r.field(5).toInt(), kDnes);
            EXPECT_EQ(r.field(6).toInt(), kDnes);
        }
        EXPECT_EQ(druhy, (std::vector<int>{0, 1, 2, 4})) << p.idw;
    }
}

} // namespace
