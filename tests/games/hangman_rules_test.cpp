// One Hangman puzzle: tries by typing and by the offer, characters that cannot be tried, the loss, and
// the offer of eight letters.
#include "games/obesenec_kolo.h"
#include "platform/random_source.h"
#include "platform/services.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using games::ObesenecKolo;

class HangmanRules : public ::testing::Test {
protected:
    // The random source is declared before the services that hold its address, and both before
    // kolo, so they are built first and destroyed last.
    platform::SeededRandom m_nahoda{7};
    platform::ScopedServices m_sluzby{{.random = &m_nahoda}};
    ObesenecKolo kolo;
};

TEST_F(HangmanRules, EitherCaseOrTheOfferRevealsBothLettersOnce) {
    for (QChar tah : {QChar(u'e'), QChar(u'E')}) {
        // Starting a round has to clear the misses and the used letters, or the pass with the
        // capital E would begin with E already tried.
        kolo.Zacni(QStringLiteral("tree"), 9);
        EXPECT_TRUE(kolo.ZkusPismeno(tah));
        EXPECT_EQ(kolo.Zobrazeni(), QStringLiteral("__EE"));
        EXPECT_EQ(kolo.Chyby(), 0);
        // Repeating a letter that is in the word still returns true, but adds no miss and no
        // second entry to the used letters.
        EXPECT_TRUE(kolo.ZkusPismeno(u'e'));
        EXPECT_EQ(kolo.Chyby(), 0);
        EXPECT_EQ(kolo.Pouzita(), QStringLiteral("E"));
    }
}

TEST_F(HangmanRules, CharactersThatCountAndCharactersThatDoNot) {
    kolo.Zacni(QStringLiteral("tree"), 9);
    // The bracket is accepted as a try although it is no letter, so it costs a miss and is listed
    // like one. The characters in the loop below are refused and leave both untouched.
    EXPECT_TRUE(kolo.ZkusPismeno(u'['));
    EXPECT_EQ(kolo.Chyby(), 1);
    EXPECT_EQ(kolo.Pouzita(), QStringLiteral("["));
    for (QChar nic : {QChar(u'5'), QChar(u'\r'), QChar(u' '), QChar(u'é'), QChar(u'{')})
        EXPECT_FALSE(kolo.ZkusPismeno(nic));
    EXPECT_EQ(kolo.Chyby(), 1);
    EXPECT_EQ(kolo.Pouzita(), QStringLiteral("["));
}

TEST_F(HangmanRules, SeventhMissOfSevenShowsTheLastStageAndTheWord) {
    kolo.Zacni(QStringLiteral("tree"), 7);
    for (QChar z : QStringLiteral("abcdfg")) {
        kolo.ZkusPismeno(z);
        EXPECT_FALSE(kolo.Konec());
    }
    EXPECT_EQ(kolo.Chyby(), 6);
    // The six letters above are all absent from TREE, so the seventh miss is the one that reaches
    // the limit of 7.
    kolo.ZkusPismeno(u'h');
    EXPECT_TRUE(kolo.Prohra());
    EXPECT_EQ(kolo.Chyby(), ObesenecKolo::kPosledniObrazek);
    EXPECT_EQ(kolo.Zobrazeni(), QStringLiteral("TREE"));
    // The letter t is in the word and was not tried, yet a finished round refuses it.
    EXPECT_FALSE(kolo.ZkusPismeno(u't'));
}

TEST_F(HangmanRules, UntriableCharactersAreShownAndTheWordCanBeSolved) {
    kolo.Zacni(QStringLiteral("ice-cream"), 9);
    EXPECT_EQ(kolo.Zobrazeni(), QStringLiteral("___-_____"));
    // Six tries fill eight places, because c and e occur twice each. The hyphen is shown from the
    // start and needs no try.
    for (QChar z : QStringLiteral("icream"))
        kolo.ZkusPismeno(z);
    EXPECT_TRUE(kolo.Vyreseno());
    kolo.Zacni(QStringLiteral("Café 2"), 9);
    EXPECT_EQ(kolo.Zobrazeni(), QStringLiteral("___É 2"));
    EXPECT_TRUE(ObesenecKolo::LzeHadat(QStringLiteral("Café")));
    // A text can be guessed only if it has at least one letter that can be tried, and here there
    // is none.
    EXPECT_FALSE(ObesenecKolo::LzeHadat(QStringLiteral("éé 2")));
}

TEST_F(HangmanRules, CapitalisedWordIsSolvedByLowerCaseTries) {
    kolo.Zacni(QStringLiteral("Monday"), 9);
    for (QChar z : QStringLiteral("mondaY"))
        kolo.ZkusPismeno(z);
    EXPECT_TRUE(kolo.Vyreseno());
    EXPECT_EQ(kolo.Zobrazeni(), QStringLiteral("MONDAY"));
}

// Over many seeds and puzzle states the offer keeps its rules.
TEST_F(HangmanRules, OfferOverAThousandSeeds) {
    const QStringList slova{QStringLiteral("tree"), QStringLiteral("zebra"), QStringLiteral("quick"),
                            QStringLiteral("ice cream")};
    // The seed fixes the word, the number of tries and the letters. Seed 3 plays "ice cream" and
    // tries v, a and f. Steps of 5 through 26 letters do not repeat within the 19 tries at most.
    for (uint64_t seed = 0; seed < 1000; ++seed) {
        m_nahoda.seed(seed);
        const QString slovo = slova[static_cast<int>(seed % 4)];
        kolo.Zacni(slovo, 9);
        // Some tries first, more in later seeds, so that late offers are short.
        for (int i = 0; i < static_cast<int>(seed % 20) && !kolo.Konec(); ++i)
            kolo.ZkusPismeno(QChar(static_cast<char16_t>(u'a' + (seed * 7 + i * 5) % 26)));
        if (kolo.Konec())
            continue;
        const QString nabidka = kolo.Nabidka();
        ASSERT_LE(nabidka.size(), ObesenecKolo::kDelkaNabidky) << seed;
        ASSERT_FALSE(nabidka.isEmpty());
        if (!slovo.contains(u'z')) {
            EXPECT_FALSE(nabidka.contains(u'Z')) << seed;
        }
        int zeSlova = 0;
        for (QChar z : nabidka) {
            EXPECT_FALSE(kolo.Pouzita().contains(z)) << seed << " " << nabidka.toStdString();
            if (slovo.contains(z, Qt::CaseInsensitive))
                ++zeSlova;
        }
        // The round is still open and used letters are excluded, so a letter counted here is one
        // the player has yet to find.
        EXPECT_GE(zeSlova, 1) << seed;
    }
}

} // namespace
