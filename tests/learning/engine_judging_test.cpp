// Judging typed answers in both directions, irregular forms, and what the last judgement found.
#include "learning/engine_fixture.h"

#include <gtest/gtest.h>

namespace {
using namespace enginetest;
using namespace testsupport::fixture;

class Judging : public EngineFixture {
protected:
    // Makes a word of that id and texts the only selected word and the current one.
    void aktualni(int64_t id, const QString& anglicky, const QString& cesky) {
        zk.clear();
        pridej(id, anglicky, cesky);
        ASSERT_NE(zk.DalsiSlovicko(), nullptr);
    }
};

struct PripadHodnoceni {
    const char* slovo;   // the English text of the current word
    const char* cesky;   // its Czech text
    const char* odpoved; // typed
    int32_t kod;
    const char* upravena; // the answer afterwards
    const char* spatne;   // English text of SlovickoSpatne, "" for none
};

TEST_F(Judging, EnglishAnswersAreJudgedWithTolerance) {
    zk.Nastaveni().OcekavanaAnglicky = true;
    const PripadHodnoceni pripady[] = {
        {"puppy", "pes, hafan", "puppy", 0, "puppy", ""},
        {"puppy", "pes, hafan", "  puppy ", 0, "puppy", ""},
        {"puppy", "pes, hafan", "the puppy", 0, "puppy", ""},
        {"puppy", "pes, hafan", "a puppy", 0, "puppy", ""},
        {"go", "jít", "to go", 0, "go", ""},
        {"puppy", "pes, hafan", "Puppy", 2, "Puppy", ""}, // letter case is one difference
        {"puppy", "pes, hafan", "pupy", 2, "pupy", ""},
        {"puppy", "pes, hafan", "puppy dog", 1, "puppy dog", ""}, // extra words
        {"puppy", "pes, hafan", "mutt", 3, "mutt", "mutt"},       // shares "pes" and "hafan"
        {"puppy", "pes, hafan", "hound", 3, "hound", "hound"},    // "velký pes" holds " pes"
        {"puppy", "(malý) pes", "mutt", 3, "mutt", "mutt"},       // the note before "pes" is dropped
        {"puppy", "pes, hafan", "stop", 1, "stop", "stop"},       // a stored word, other meaning
        {"puppy", "pes, hafan", "xyzzy", 1, "xyzzy", ""},
        {"puppy", "pes, hafan", "", 1, "", ""},
        {"puppy", "pes, hafan", "   ", 1, "", ""},
        {"go", "jít", "went", 3, "went", "go"}, // an irregular form of the word itself
        {"go", "jít", "gone", 3, "gone", "go"},
        // An empty meaning after a trailing comma matches nothing, so another stored word whose Czech
        // text has a blank is no synonym.
        {"steed", "oř,", "hound", 1, "hound", "hound"},
        {"steed", "(kniž.)", "hound", 1, "hound", "hound"},
    };
    for (const PripadHodnoceni& p : pripady) {
        aktualni(501, QString::fromUtf8(p.slovo), QString::fromUtf8(p.cesky));
        QString odpoved = QString::fromUtf8(p.odpoved);
        EXPECT_EQ(zk.PosudSpravnost(odpoved), p.kod) << p.slovo << " / " << p.odpoved;
        EXPECT_EQ(odpoved, QString::fromUtf8(p.upravena)) << p.odpoved;
        const C_slovicko* spatne = zk.SlovickoSpatne();
        EXPECT_EQ(spatne ? spatne->Anglicky() : QString(), QString::fromUtf8(p.spatne)) << p.odpoved;
    }
}

TEST_F(Judging, CzechAnswersMatchOneMeaning) {
    const PripadHodnoceni pripady[] = {
        {"dog", "pes, čokl (hovor.)", "Čokl", 0, "Čokl", ""},
        {"dog", "pes, čokl (hovor.)", "pes", 0, "pes", ""},
        {"dog", "pes, čokl (hovor.)", "PES", 0, "PES", ""},
        {"dog", "pes, čokl (hovor.)", "velký pes", 0, "velký pes", ""},
        {"dog", "pes, čokl (hovor.)", "pes, čokl", 0, "pes, čokl", ""},
        {"dog", "pes, čokl (hovor.)", "Velký Pes", 1, "Velký Pes", ""}, // containment keeps letter case
        {"dog", "pes, čokl (hovor.)", "kočka", 1, "kočka", ""},
        {"dog", "pes, čokl (hovor.)", " pes ", 0, " pes ", ""}, // not tidied
        // Every note after a meaning is cut off, not only the last one.
        {"dog", "pes (hovor.) (zast.)", "pes", 0, "pes", ""},
        {"dog", "pes (hovor.) (zast.)", "pes (hovor.)", 0, "pes (hovor.)", ""},
        {"dog", "čokl, pes (hovor.) (zast.)", "pes", 0, "pes", ""},
        // Notes before a meaning are dropped as well.
        {"fear", "(se) bát", "bát", 0, "bát", ""},
        {"fear", "(se) bát", "bát se", 0, "bát se", ""},
        {"fear", "(se) bát", "Bát", 0, "Bát", ""},
        {"fear", "(se) bát", "se", 1, "se", ""},
        {"fear", "(se) (kniž.) bát (hovor.)", "bát se", 0, "bát se", ""},
        {"fear", "strach, (se) bát", "bát se", 0, "bát se", ""},
        // Empty meanings accept nothing; a meaning that is only a note keeps its text.
        {"dog", "pes,", "velký kůň", 1, "velký kůň", ""},
        {"dog", "pes,", "pes", 0, "pes", ""},
        {"dog", "", "", 1, "", ""},
        {"dog", "", "a b", 1, "a b", ""},
        {"dog", "(hovor.)", "něco jiného", 1, "něco jiného", ""},
        {"dog", "(hovor.)", "(hovor.)", 0, "(hovor.)", ""},
        {"dog", "(hovor.", "(hovor.", 0, "(hovor.", ""},
        {"dog", "pes, (hovor.)", "x y", 1, "x y", ""},
    };
    for (const PripadHodnoceni& p : pripady) {
        aktualni(501, QString::fromUtf8(p.slovo), QString::fromUtf8(p.cesky));
        QString odpoved = QString::fromUtf8(p.odpoved);
        EXPECT_EQ(zk.PosudSpravnost(odpoved), p.kod) << p.cesky << " / " << p.odpoved;
        EXPECT_EQ(odpoved, QString::fromUtf8(p.upravena));
    }
}

TEST_F(Judging, ACzechJudgementForgetsTheWordAnEnglishOneFound) {
    zk.Nastaveni().OcekavanaAnglicky = true;
    aktualni(501, QStringLiteral("puppy"), QStringLiteral("pes, hafan"));
    QString odpoved = QStringLiteral("mutt");
    ASSERT_EQ(zk.PosudSpravnost(odpoved), C_zkouseni::kSynonymum);
    ASSERT_NE(zk.SlovickoSpatne(), nullptr);
    zk.Nastaveni().OcekavanaAnglicky = false;
    odpoved = QStringLiteral("pes");
    EXPECT_EQ(zk.PosudSpravnost(odpoved), C_zkouseni::kSpravne);
    EXPECT_EQ(zk.SlovickoSpatne(), nullptr);
}

TEST_F(Judging, IrregularFormsAreComparedExactly) {
    aktualni(kGo, QStringLiteral("go"), QStringLiteral("jít"));
    EXPECT_EQ(zk.PosudSpravnostNepravidelne(QStringLiteral("went"), 1), 0);
    EXPECT_EQ(zk.PosudSpravnostNepravidelne(QStringLiteral("Went"), 1), 1);
    EXPECT_EQ(zk.PosudSpravnostNepravidelne(QStringLiteral("wend"), 1), 1);
    EXPECT_EQ(zk.PosudSpravnostNepravidelne(QStringLiteral("gone"), 1), 1);
    EXPECT_EQ(zk.PosudSpravnostNepravidelne(QStringLiteral("gone"), 2), 0);
    EXPECT_EQ(zk.PosudSpravnostNepravidelne(QStringLiteral("went"), 3), 1);
}

TEST_F(Judging, JudgingRecordsNothing) {
    zk.Nastaveni().OcekavanaAnglicky = true;
    aktualni(501, QStringLiteral("puppy"), QStringLiteral("pes"));
    QString odpoved = QStringLiteral("puppy");
    zk.PosudSpravnost(odpoved);
    EXPECT_EQ(zk.AktualniKolo(), 0);
    EXPECT_EQ(zk.Item(0)->CoutUsageZk(), 0);
}

} // namespace
