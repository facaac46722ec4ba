// The eight-picture choice: the current word at a random place among seven other usable words with
// distinct pictures, over many random sequences; too few such words end the test normally; judging a
// picked picture.
#include "learning/engine_fixture.h"
#include "platform/database/connection.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {
using namespace enginetest;

class PictureChoice : public EngineFixture {
protected:
    C_slovicko* obrazek(int64_t id, const QString& anglicky) {
        C_slovicko* s = pridej(id, anglicky);
        s->SetObrazekStr(anglicky + QStringLiteral(".jpg"));
        s->SetObrazekExistuje(true);
        return s;
    }
    // Checks one choice: eight distinct English texts, the current word at the right place, every other a
    // usable word with a picture.
    void zkontrolujVyber() {
        QSet<QString> texty;
        for (int i = 0; i < C_zkouseni::kPocetObrazku; ++i) {
            C_slovicko* s = zk.SlovickoVyberu(i);
            ASSERT_NE(s, nullptr);
            texty.insert(s->Anglicky());
            if (i == zk.SlovickoVyberuSpravne()) {
                EXPECT_EQ(s, zk.AktualniSlovicko());
            } else {
                EXPECT_TRUE(zk.MuzePouzitSlovicko(*s));
                EXPECT_TRUE(s->ObsahujeObrazek());
            }
        }
        EXPECT_EQ(texty.size(), C_zkouseni::kPocetObrazku);
    }
};

TEST_F(PictureChoice, EightDistinctWordsWithTheRightOneAtItsPlaceOverAThousandSeeds) {
    pridej(500, QStringLiteral("current"));
    for (int i = 0; i < 12; ++i)
        obrazek(501 + i, QStringLiteral("w%1").arg(i));
    obrazek(520, QStringLiteral("w3"));      // the same text again
    obrazek(521, QStringLiteral("current")); // the current word's text
    pridej(522, QStringLiteral("no picture"));
    obrazek(523, QStringLiteral("excluded"))->SetVyrazenoZeZkouseni(true);
    ASSERT_EQ(zk.DalsiSlovicko()->Anglicky(), QStringLiteral("current"));

    QSet<int> mista;
    for (uint64_t seed = 1; seed <= 1000; ++seed) {
        platform::SeededRandom nahoda(seed);
        platform::ScopedServices sluzby({.random = &nahoda, .messages = &m_zpravy});
        ASSERT_TRUE(zk.GenerujVyber()) << seed;
        zkontrolujVyber();
        mista.insert(zk.SlovickoVyberuSpravne());
        if (HasFailure())
            FAIL() << "seed " << seed;
    }
    EXPECT_EQ(mista.size(), C_zkouseni::kPocetObrazku);
    EXPECT_EQ(zk.SlovickoVyberu(8), nullptr);
    EXPECT_EQ(zk.SlovickoVyberu(-1), nullptr);
}

TEST_F(PictureChoice, FiftyPicturesAmongTwoThousandWordsAlwaysSuffice) {
    for (int i = 0; i < C_slovicko_kolekce::kKapacita; ++i) {
        if (i % 40 == 0)
            obrazek(1000 + i, QStringLiteral("p%1").arg(i));
        else
            pridej(1000 + i, QStringLiteral("w%1").arg(i));
    }
    ASSERT_EQ(zk.Count(), 2000);
    ASSERT_NE(zk.DalsiSlovicko(), nullptr);
    for (uint64_t seed = 1; seed <= 1000; ++seed) {
        platform::SeededRandom nahoda(seed);
        platform::ScopedServices sluzby({.random = &nahoda, .messages = &m_zpravy});
        ASSERT_TRUE(zk.GenerujVyber()) << seed;
        zkontrolujVyber();
        if (HasFailure())
            FAIL() << "seed " << seed;
    }
    EXPECT_TRUE(okna.zaznam.isEmpty());
}

TEST_F(PictureChoice, TooFewPicturesEndTheTestThroughTheEndDialog) {
    obrazek(500, QStringLiteral("current"));
    for (int i = 0; i < 6; ++i)
        obrazek(501 + i, QStringLiteral("w%1").arg(i));
    obrazek(510, QStringLiteral("w0")); // another copy adds no picture of its own
    ASSERT_EQ(zk.DalsiSlovicko()->Anglicky(), QStringLiteral("current"));
    EXPECT_FALSE(zk.GenerujVyber());
    EXPECT_EQ(okna.zaznam, QStringList{"konec"});
    EXPECT_EQ(zk.SlovickoVyberu(0), nullptr);

    // A seventh distinct picture is enough; excluding one during the run is not.
    obrazek(511, QStringLiteral("w6"));
    EXPECT_TRUE(zk.GenerujVyber());
    zk.Item(3)->SetVyrazenoZeZkouseni(true);
    EXPECT_FALSE(zk.GenerujVyber());
    EXPECT_EQ(okna.zaznam, (QStringList{"konec", "konec"}));
}

TEST_F(PictureChoice, APickedPictureIsJudgedAndRecordedEachTime) {
    zk.Nastaveni().PrirustekSMT = 20;
    obrazek(500, QStringLiteral("current"));
    for (int i = 0; i < 7; ++i)
        obrazek(501 + i, QStringLiteral("w%1").arg(i));
    zk.DalsiSlovicko();
    ASSERT_TRUE(zk.GenerujVyber());
    const int spravne = zk.SlovickoVyberuSpravne();
    const int jine = (spravne + 1) % C_zkouseni::kPocetObrazku;
    EXPECT_FALSE(zk.PosudSpravnostVyber(jine));
    EXPECT_FALSE(zk.PosudSpravnostVyber(jine));
    EXPECT_TRUE(zk.PosudSpravnostVyber(spravne));
    EXPECT_EQ(zk.AktualniKolo(), 3);
    EXPECT_EQ(zk.AktualniSlovicko()->GrafShort(), QStringLiteral("--+"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM slovnik_statistika WHERE idw = 500 AND "
                                         "odpoved = '' AND spravne = 0"))
                  .toInt(),
              2);

    // Emptying the selection takes the offered pictures with it.
    zk.clear();
    for (int i = 0; i < C_zkouseni::kPocetObrazku; ++i)
        EXPECT_EQ(zk.SlovickoVyberu(i), nullptr) << i;
}

} // namespace
