// The running test's word set, counts, grade and overall knowledge, the run id, and the grade as marks,
// letters or a percentage.
#include "learning/engine_fixture.h"
#include "platform/database/connection.h"

#include <gtest/gtest.h>

namespace {
using namespace enginetest;
using namespace testsupport::fixture;
using platform::db::Value;

class RunningTestCounts : public EngineFixture {
protected:
    // Increments that make the knowledge easy to follow; no randomness.
    void prirustky(int smt, int mtm, int ltm, int potlac = 0) {
        NastaveniZkouseni& n = zk.Nastaveni();
        n.PrirustekSMT = static_cast<int16_t>(smt);
        n.PrirustekMTM = static_cast<int16_t>(mtm);
        n.PrirustekLTM = static_cast<int16_t>(ltm);
        n.PotlacOpakovani = static_cast<int16_t>(potlac);
    }
    C_slovicko* odpovez(bool spravne) {
        C_slovicko* s = zk.DalsiSlovicko();
        spravne ? zk.OdpovedSpravna(s->Anglicky()) : zk.OdpovedSpatna(QStringLiteral("?"));
        return s;
    }
};

TEST_F(RunningTestCounts, AFreshObjectHasNoAnswersFullGradeAndNoKnowledge) {
    EXPECT_EQ(zk.AktualniKolo(), 0);
    EXPECT_EQ(zk.Znamka(), 100);
    EXPECT_EQ(zk.CelkovaZnalost(), 0);
    EXPECT_EQ(zk.Count(), 0);
    EXPECT_EQ(zk.Item(-1), nullptr);
    EXPECT_EQ(zk.Item(0), nullptr);
    EXPECT_EQ(zk.DalsiSlovicko(), nullptr);
    EXPECT_TRUE(zk.JeKonec());
}

TEST_F(RunningTestCounts, CountsFollowTheAnswers) {
    prirustky(50, 0, 50);
    pridej(501, QStringLiteral("one"));
    pridej(502, QStringLiteral("two"));
    pridej(503, QStringLiteral("ice-cream"));
    pridej(504, QStringLiteral("four"))->SetVyrazenoZeZkouseni(true);
    zk.VygenerujNahodu(); // every word 1

    EXPECT_EQ(odpovez(true)->AktualniZnalost(), 101); // one: 1 + 50 + 50
    EXPECT_EQ(odpovez(false)->AktualniZnalost(), 0);  // two
    EXPECT_EQ(odpovez(true)->AktualniZnalost(), 50);  // two again, gap 1 with MTM 0
    EXPECT_EQ(zk.CountMuze(), 3);
    EXPECT_EQ(zk.CountVeZkouseni(), 1);   // two
    EXPECT_EQ(zk.CountNevyzkouseno(), 1); // ice-cream
    EXPECT_EQ(zk.CountSpravne(), 1);      // one
    EXPECT_EQ(zk.CountSpravneBezChyb(), 1);
    EXPECT_EQ(zk.CountVyrazeno(), 1);
    EXPECT_EQ(zk.CountGames(), 3);      // not "ice-cream"
    EXPECT_EQ(zk.Znamka(), 100);        // both asked words last answered right
    EXPECT_EQ(zk.CelkovaZnalost(), 50); // (100 + 50 + 0) / 3

    EXPECT_EQ(odpovez(false)->Anglicky(), QStringLiteral("ice-cream"));
    EXPECT_EQ(zk.Znamka(), 67); // 2 of 3
    EXPECT_EQ(zk.CountNevyzkouseno(), 0);
    EXPECT_EQ(zk.CountVeZkouseni(), 2);
    EXPECT_EQ(zk.AktualniKolo(), 4);
}

TEST_F(RunningTestCounts, AnExcludedWordIsCountedEvenWhenAFilterLeavesItOut) {
    zk.Nastaveni().FiltrCesky = true;
    pridej(501, QStringLiteral("one"), QString())->SetVyrazenoZeZkouseni(true);
    EXPECT_EQ(zk.CountVyrazeno(), 1);
    EXPECT_EQ(zk.CountMuze(), 0);
}

TEST_F(RunningTestCounts, KnowledgeOfExactly100CountsAsKnownButAddsOnlyOnceAnswered) {
    // Known words (recent success above Petr's 60) with the strong head start: Int(r x M) + 1 + 60.
    zk.Nastaveni().ZvyhodneniSlovicek = 2;
    nahoda({0.99});
    zk.Nastaveni().MiraNahody = 40;
    pridej(501, QStringLiteral("one"))->SetPrumerPoslednichX(80);
    zk.VygenerujNahodu();
    EXPECT_EQ(zk.Item(0)->AktualniZnalost(), 100);
    EXPECT_EQ(zk.CountSpravne(), 1);
    EXPECT_EQ(zk.CelkovaZnalost(), 0);
    EXPECT_TRUE(zk.JeKonec());

    // Above 100 it counts fully before it is asked.
    zk.Item(0)->RestrtZkouseni();
    zk.Nastaveni().MiraNahody = 50;
    zk.VygenerujNahodu();
    EXPECT_EQ(zk.Item(0)->AktualniZnalost(), 110);
    EXPECT_EQ(zk.CelkovaZnalost(), 100);

    // Answered up to exactly 100 it is learnt and no longer in the test.
    zk.Item(0)->RestrtZkouseni();
    zk.Nastaveni().MiraNahody = 0;
    prirustky(50, 0, 50);
    EXPECT_EQ(odpovez(true)->AktualniZnalost(), 100);
    EXPECT_EQ(zk.CountSpravne(), 1);
    EXPECT_EQ(zk.CountVeZkouseni(), 0);
    EXPECT_EQ(zk.CelkovaZnalost(), 100);
}

TEST_F(RunningTestCounts, TheOverallKnowledgeOfManyLearntWordsStaysTheirAverage) {
    // 400 words at 110: a 16-bit sum would have overflowed at the 328th.
    zk.Nastaveni().ZvyhodneniSlovicek = 2;
    zk.Nastaveni().MiraNahody = 50;
    nahoda({0.99});
    for (int i = 0; i < 400; ++i)
        pridej(1000 + i, QStringLiteral("w%1").arg(i))->SetPrumerPoslednichX(80);
    zk.VygenerujNahodu();
    EXPECT_EQ(zk.CelkovaZnalost(), 100);
    EXPECT_EQ(zk.CountSpravne(), 400);
}

TEST_F(RunningTestCounts, OnlyOnceTheFiguresStillCountTheAnsweredWords) {
    prirustky(20, 0, 100);
    zk.Nastaveni().FiltrJenJednou = true;
    pridej(501, QStringLiteral("one"));
    pridej(502, QStringLiteral("two"));
    zk.VygenerujNahodu();
    odpovez(true);
    odpovez(false);
    EXPECT_TRUE(zk.JeKonec());
    EXPECT_EQ(zk.DalsiSlovicko(), nullptr);
    EXPECT_FALSE(zk.MuzePouzitSlovicko(*zk.Item(0)));
    // The end of the run shows what was achieved, not "0" and 0 %.
    EXPECT_EQ(zk.CountMuze(), 2);
    EXPECT_EQ(zk.CountSpravne(), 1);
    EXPECT_EQ(zk.CountSpravneBezChyb(), 1);
    EXPECT_EQ(zk.CelkovaZnalost(), 50); // (100 + 0) / 2
    EXPECT_EQ(zk.Znamka(), 50);
    EXPECT_EQ(zk.CountVeZkouseni(), 1); // two, answered below the learnt mark
    EXPECT_EQ(zk.CountNevyzkouseno(), 0);
}

TEST_F(RunningTestCounts, OnlyOnceAWordAnsweredBelowTheLearntMarkIsStillInTheTest) {
    prirustky(20, 0, 20);
    zk.Nastaveni().FiltrJenJednou = true;
    pridej(501, QStringLiteral("one"));
    pridej(502, QStringLiteral("two"));
    pridej(503, QStringLiteral("three"));
    zk.VygenerujNahodu();
    C_slovicko* prvni = odpovez(true);
    ASSERT_LT(prvni->AktualniZnalost(), 100);
    EXPECT_FALSE(zk.MuzePouzitSlovicko(*prvni)); // not asked again
    // Every usable word is in one count: the answered one in the test, the other two not yet tested.
    EXPECT_EQ(zk.CountMuze(), 3);
    EXPECT_EQ(zk.CountVeZkouseni(), 1);
    EXPECT_EQ(zk.CountNevyzkouseno(), 2);
    EXPECT_EQ(zk.CountSpravne(), 0);
    odpovez(false);
    EXPECT_EQ(zk.CountVeZkouseni(), 2);
    EXPECT_EQ(zk.CountNevyzkouseno(), 1);
}

TEST_F(RunningTestCounts, UsableCountLeavesOutKnownWordsForStyle3AndIsCountedOnce) {
    zk.Nastaveni().ZvyhodneniSlovicek = 3;
    pridej(501, QStringLiteral("one"))->SetPrumerPoslednichX(59);
    pridej(502, QStringLiteral("two"))->SetPrumerPoslednichX(60); // equal to setting 18: left out
    pridej(503, QStringLiteral("three"))->SetPrumerPoslednichX(90);
    EXPECT_EQ(zk.CountMuzeOdstraneno(), 1);
    pridej(504, QStringLiteral("four"));
    EXPECT_EQ(zk.CountMuzeOdstraneno(), 1); // kept
    EXPECT_FALSE(zk.Nastav());
    EXPECT_EQ(zk.CountMuzeOdstraneno(), 2); // counted again after the settings dialog
}

TEST_F(RunningTestCounts, ATypeInAListShowsItsNameDescriptionAndTheWordsItWouldTest) {
    pridej(501, QStringLiteral("one"));
    pridej(502, QStringLiteral("two"), QString());
    C_zkouseni typ;
    typ.setNazev(QStringLiteral("Jen česky"));
    typ.setPopis(QStringLiteral("Slova s českým významem"));
    typ.Nastaveni().FiltrCesky = true;
    typ.setKolekce_slovicek(&zk.Kolekce_slovicek());
    EXPECT_EQ(typ.SeznamPolozka(0), QStringLiteral("Jen česky"));
    EXPECT_EQ(typ.SeznamPolozka(1), QStringLiteral("Slova s českým významem"));
    EXPECT_EQ(typ.SeznamPolozka(2), QStringLiteral("1"));
    EXPECT_EQ(typ.SeznamPolozka(3), QString());
    typ.setKolekce_slovicek(nullptr); // its own, empty collection again
    EXPECT_EQ(typ.Count(), 0);
}

TEST_F(RunningTestCounts, ClearRemovesTheWordsAndRestoreSetKeepsThem) {
    prirustky(20, 0, 0);
    pridej(501, QStringLiteral("one"));
    zk.Kolekce_slovicek().SetFiltr(QStringLiteral("x*"));
    odpovez(true);
    zk.RestoreSet();
    EXPECT_EQ(zk.Count(), 1);
    EXPECT_EQ(zk.AktualniKolo(), 0);
    EXPECT_EQ(zk.Kolekce_slovicek().Filtr(), QString());
    odpovez(true);
    zk.clear();
    EXPECT_EQ(zk.Count(), 0);
    EXPECT_EQ(zk.AktualniKolo(), 0);
    EXPECT_EQ(zk.AktualniSlovicko(), nullptr);
}

TEST_F(RunningTestCounts, TheRunIdIsTheHighestStoredPlusOneAndMayPass32767) {
    db().insertRow(QStringLiteral("slovnik_statistika"),
                   {"idw", "idz", "user", "odpoved", "MinCas", "spravne"},
                   {kCat, 32767, kJana, QStringLiteral("cat"), kDnes, Value::boolean(true)});
    pridej(501, QStringLiteral("one"));
    zk.DalsiSlovicko();
    zk.OdpovedSpravna(QStringLiteral("one"));
    EXPECT_EQ(zk.IDZkouseni(), 32768);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT idz FROM slovnik_statistika WHERE idw = 501")).toInt(),
              32768);
    // Drawn once: later answers keep it although the log has grown.
    zk.DalsiSlovicko();
    zk.OdpovedSpatna(QStringLiteral("x"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT MAX(idz) FROM slovnik_statistika")).toInt(), 32768);
}

// A run in which `zkouseno` words were each answered once, the first `spravne` of them right.
struct Pripad {
    int zkouseno, spravne, procent;
    const char* znamka;
    const char* pismeno;
};

class Grades : public RunningTestCounts, public ::testing::WithParamInterface<Pripad> {};

TEST_P(Grades, TheShareOfRightAnswersGivesTheMarkAndLetterOfTheSharedTable) {
    const Pripad& p = GetParam();
    prirustky(20, 0, 0, 1000); // nothing is asked twice
    for (int i = 0; i < p.zkouseno; ++i)
        pridej(600 + i, QStringLiteral("w%1").arg(i));
    for (int i = 0; i < p.zkouseno; ++i)
        odpovez(i < p.spravne);
    EXPECT_EQ(zk.Znamka(), p.procent);
    Uzivatel().SetVlastnost(35, 1, 1);
    EXPECT_EQ(zk.TextZnamky(), QString::fromLatin1(p.znamka));
    Uzivatel().SetVlastnost(35, 1, 2);
    EXPECT_EQ(zk.TextZnamky(), QString::fromLatin1(p.pismeno));
    Uzivatel().SetVlastnost(35, 1, 0);
    EXPECT_EQ(zk.TextZnamky(), QString::number(zk.CelkovaZnalost()) + QStringLiteral("%"));
}

INSTANTIATE_TEST_SUITE_P(Shares, Grades,
                         ::testing::Values(Pripad{3, 3, 100, "1*", "A+"}, Pripad{14, 13, 93, "1", "A"},
                                           Pripad{13, 12, 92, "1-", "A-"}, Pripad{13, 2, 15, "5+", "E"},
                                           Pripad{12, 1, 8, "5+", "E"}, Pripad{14, 1, 7, "5", "F"},
                                           Pripad{8, 1, 12, "5+", "E"}, Pripad{8, 3, 38, "4+", "D+"}),
                         [](const auto& info) { return "p" + std::to_string(info.param.procent); });

} // namespace
