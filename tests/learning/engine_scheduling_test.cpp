// Which words take part, the initial knowledge, the choice of the next word with its hold-back, and the end
// of a test.
#include "learning/engine_fixture.h"

#include <gtest/gtest.h>

namespace {
using namespace enginetest;

class Scheduling : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        zk.Nastaveni().PrirustekSMT = 10;
        zk.Nastaveni().PrirustekLTM = 10;
    }
    // Asks `kolik` words, answering right or wrong in turn, and returns the words asked.
    QStringList ptejSe(int kolik) {
        QStringList poradi;
        for (int i = 0; i < kolik; ++i) {
            C_slovicko* s = zk.DalsiSlovicko();
            poradi << s->Anglicky();
            i % 2 ? zk.OdpovedSpatna(QStringLiteral("?")) : zk.OdpovedSpravna(s->Anglicky());
        }
        return poradi;
    }
};

TEST_F(Scheduling, EqualLowestKnowledgeTakesTheEarlierWord) {
    pridej(501, QStringLiteral("a"));
    pridej(502, QStringLiteral("b"));
    EXPECT_EQ(zk.DalsiSlovicko()->Anglicky(), QStringLiteral("a"));
    EXPECT_EQ(zk.AktualniSlovicko()->Anglicky(), QStringLiteral("a"));
}

TEST_F(Scheduling, AWordIsHeldBackForTheGivenNumberOfAnswers) {
    zk.Nastaveni().PotlacOpakovani = 2;
    pridej(501, QStringLiteral("a"));
    pridej(502, QStringLiteral("b"));
    pridej(503, QStringLiteral("c"));
    zk.VygenerujNahodu();
    const QStringList poradi = ptejSe(12);
    for (int i = 1; i < poradi.size(); ++i) {
        EXPECT_NE(poradi[i], poradi[i - 1]) << i;
        if (i >= 2) {
            EXPECT_NE(poradi[i], poradi[i - 2]) << i;
        }
    }
}

TEST_F(Scheduling, ASingleWordIsAskedAgainAndAgain) {
    zk.Nastaveni().PotlacOpakovani = 2;
    pridej(501, QStringLiteral("a"));
    EXPECT_EQ(ptejSe(5), QStringList(5, QStringLiteral("a")));
}

// The word just answered is held back; the next one is the lowest of the others below 1000, even when all
// of them are at 100 or more. Only when none of them is below 1000 does the held-back word come again.
TEST_F(Scheduling, TheNextWordIsTheLowestBelow1000OfThoseNotHeldBack) {
    struct Pripad {
        int b, c;              // the initial knowledge of the two words not held back
        const char* ocekavane; // the word asked next
    } const pripady[] = {
        {150, 100, "c"}, {999, 1000, "b"}, {1000, 1000, "a"}, {1000, 2000, "a"}, {1024, 999, "c"}};
    zk.Nastaveni().PotlacOpakovani = 1;
    zk.Nastaveni().MiraNahody = 2048;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::to_string(p.b) + " " + std::to_string(p.c));
        zk.clear();
        pridej(501, QStringLiteral("a"));
        pridej(502, QStringLiteral("b"));
        pridej(503, QStringLiteral("c"));
        // Int(2048 x r) + 1, so each word starts at exactly the knowledge wanted.
        nahoda({0.0, (p.b - 1) / 2048.0, (p.c - 1) / 2048.0});
        zk.VygenerujNahodu();
        ASSERT_EQ(zk.Item(1)->AktualniZnalost(), p.b);
        ASSERT_EQ(zk.Item(2)->AktualniZnalost(), p.c);
        ASSERT_EQ(zk.DalsiSlovicko()->Anglicky(), QStringLiteral("a"));
        zk.OdpovedSpatna(QStringLiteral("?"));
        EXPECT_FALSE(zk.JeKonec());
        EXPECT_EQ(zk.DalsiSlovicko()->Anglicky(), QString::fromLatin1(p.ocekavane));
    }
}

TEST_F(Scheduling, OnlyOnceAsksEachWordOnceAndEndsWhateverTheKnowledge) {
    zk.Nastaveni().FiltrJenJednou = true;
    for (int i = 0; i < 3; ++i)
        pridej(501 + i, QString(QChar(u'a' + i)));
    zk.VygenerujNahodu();
    QStringList poradi;
    while (!zk.JeKonec()) {
        ASSERT_LT(poradi.size(), 3);
        poradi << ptejSe(1);
    }
    EXPECT_EQ(poradi, (QStringList{"a", "b", "c"}));
    EXPECT_LT(zk.Item(0)->AktualniZnalost(), 100);
}

TEST_F(Scheduling, FiltersDecideWhichWordsTakePart) {
    struct Pripad {
        const char* nazev;
        bool NastaveniZkouseni::*filtr;
        std::function<void(C_slovicko&)> uprav; // makes the word pass the filter
    };
    const Pripad pripady[] = {
        {"picture", &NastaveniZkouseni::FiltrObrazek,
         [](C_slovicko& s) {
             s.SetObrazekStr(QStringLiteral("a.jpg"));
             s.SetObrazekExistuje(true);
         }},
        {"recording", &NastaveniZkouseni::FiltrZvuk,
         [](C_slovicko& s) {
             s.SetZvukStr(QStringLiteral("a"));
             s.SetZvukExistuje(true);
         }},
        {"explanation", &NastaveniZkouseni::FiltrVysvetleni,
         [](C_slovicko& s) { s.SetVysvetleni(QStringLiteral("ab")); }},
        {"irregular", &NastaveniZkouseni::FiltrNepravidelne,
         [](C_slovicko& s) { s.NepravidelnyTvarAdd()->SetTvar(QStringLiteral("went")); }},
        {"Czech", &NastaveniZkouseni::FiltrCesky, [](C_slovicko& s) { s.SetCesky(QStringLiteral("pes")); }},
    };
    for (const Pripad& p : pripady) {
        C_zkouseni typ;
        C_slovicko* s = typ.Kolekce_slovicek().Add(501);
        s->SetVysvetleni(QStringLiteral("a")); // one character is too short
        EXPECT_TRUE(typ.MuzePouzitSlovicko(*s)) << p.nazev;
        typ.Nastaveni().*p.filtr = true;
        EXPECT_FALSE(typ.MuzePouzitSlovicko(*s)) << p.nazev;
        p.uprav(*s);
        EXPECT_TRUE(typ.MuzePouzitSlovicko(*s)) << p.nazev;
        s->SetVyrazenoZeZkouseni(true);
        EXPECT_FALSE(typ.MuzePouzitSlovicko(*s)) << p.nazev;
    }
}

TEST_F(Scheduling, ASelectionOfExcludedWordsEndsAtOnce) {
    pridej(501, QStringLiteral("a"))->SetVyrazenoZeZkouseni(true);
    EXPECT_TRUE(zk.JeKonec());
    EXPECT_EQ(zk.DalsiSlovicko(), nullptr);
}

TEST_F(Scheduling, InitialKnowledgeIsRandomPlusOneWithTheHeadStartOfKnownWords) {
    nahoda({0.5});
    zk.Nastaveni().MiraNahody = 10;
    pridej(501, QStringLiteral("a"));                           // not known
    pridej(502, QStringLiteral("b"))->SetPrumerPoslednichX(61); // known (setting 18 is 60)
    pridej(503, QStringLiteral("c"))->SetPrumerPoslednichX(60); // equal: not known
    const int styly[][3] = {{6, 6, 6}, {6, 36, 6}, {6, 66, 6}, {6, 6, 6}};
    for (int16_t styl = 0; styl < 4; ++styl) {
        zk.Nastaveni().ZvyhodneniSlovicek = styl;
        for (int i = 0; i < 3; ++i) {
            zk.Item(i)->RestrtZkouseni();
            zk.Item(i)->SetVyrazenoZeZkouseni(false);
        }
        zk.VygenerujNahodu();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(zk.Item(i)->AktualniZnalost(), styly[styl][i]) << styl << " " << i;
        EXPECT_EQ(zk.Item(1)->VyrazenoZeZkouseni(), styl == 3);
    }
    zk.Nastaveni().MiraNahody = 0;
    zk.Nastaveni().ZvyhodneniSlovicek = 0;
    zk.Item(0)->RestrtZkouseni();
    zk.VygenerujNahodu();
    EXPECT_EQ(zk.Item(0)->AktualniZnalost(), 1);
}

} // namespace
