// "Zuvu'd er o Rizo?" without windows: building words from the given word, the evaluation's score, the
// records of the given words, the countdown and the settings dialog's rules.
#include "core/c_user.h"
#include "games/c_hry_cojevkrabici.h"
#include "games/krabice_slova.h"
#include "games/odpocet_tahu.h"
#include "support/hostile_texts.h"
#include "word_game_fixture.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

using games::KrabiceSlova;
using Pridani = KrabiceSlova::Pridani;

// The rows run in order against one list, so each outcome depends on the words added before it.
// Letters are matched without regard to case, while the comparisons with the given word and with
// earlier words are case sensitive: "Computer" goes in although "computer" counts as the given
// word, and "TOP" goes in after "top".
TEST(KrabiceSlova, BuildsWordsFromTheLettersOfTheGivenWord) {
    KrabiceSlova slova;
    slova.setZadane(QStringLiteral("computer"));
    struct Pripad {
        const char* text;
        Pridani vysledek;
        const char* zprava;
    };
    // "moot" fails on the number of letters, not on their presence: "computer" holds a single o.
    // The second "top" passes the letter check and is refused as a duplicate, so reordering the
    // rows changes the expected messages.
    const Pripad pripady[] = {
        {"computer", Pridani::Zadane, ""},
        {"Computer", Pridani::Pridano, ""},
        {"top", Pridani::Pridano, ""},
        {"moot", Pridani::Odmitnuto, "Slovíčko 'moot' nemůže být sestaveno z daných písmen"},
        {"top", Pridani::Odmitnuto, "Slovíčko 'top' již bylo přidáno"},
        {"TOP", Pridani::Pridano, ""},
        {"", Pridani::Odmitnuto, "Slovíčko '' nemůže být sestaveno z daných písmen"},
        {"o'clock", Pridani::Odmitnuto, "Slovíčko 'o'clock' nemůže být sestaveno z daných písmen"},
    };
    for (const Pripad& p : pripady) {
        QString zprava = QStringLiteral("before");
        EXPECT_EQ(slova.Pridej(QString::fromUtf8(p.text), zprava), p.vysledek) << p.text;
        // The text is compared for refusals alone; the empty strings of the other rows make no
        // claim about what Pridej leaves in zprava.
        if (p.vysledek == Pridani::Odmitnuto) {
            EXPECT_EQ(zprava, QString::fromUtf8(p.zprava)) << p.text;
        }
    }
    // Counted are "Computer", "top" and "TOP". The given word itself and the refused words leave
    // no entry.
    EXPECT_EQ(slova.Pocet(), 3);
    EXPECT_EQ(slova.Seznam().Item(0)->SeznamPolozka(0), QStringLiteral("Computer"));
}

TEST(KrabiceSlova, TheLetterCheckTakesAGivenWordOfAnyLength) {
    KrabiceSlova slova;
    // 26 letters and then 14 more, so a to n occur twice and o to z once.
    const QString dlouhe = QStringLiteral("abcdefghijklmnopqrstuvwxyzabcdefghijklmn"); // 40 letters
    slova.setZadane(dlouhe);
    EXPECT_TRUE(slova.LzeSestavit(dlouhe));
    EXPECT_TRUE(slova.LzeSestavit(QStringLiteral("NMLKJ")));
    // A third a is one more than the given word has, although each of its other letters is
    // covered.
    EXPECT_FALSE(slova.LzeSestavit(dlouhe + u'a'));
    // Refused on two counts: the space is no letter of the given word, and n is wanted three times
    // where there are two.
    EXPECT_FALSE(slova.LzeSestavit(QStringLiteral("nn n")));
}

TEST(KrabiceSlova, RemovingAndTheScoreOfTheEvaluation) {
    KrabiceSlova slova;
    slova.setZadane(QStringLiteral("computer"));
    QString zprava;
    for (const char* s : {"cut", "top", "cute", "tpo", "mupt", "rum"})
        ASSERT_EQ(slova.Pridej(QString::fromUtf8(s), zprava), Pridani::Pridano) << s;
    // Positions count from zero, so 5 takes away "rum", the sixth word. Position 17 lies past the
    // end and must change nothing, which leaves five.
    slova.Odeber(5);
    slova.Odeber(17);
    EXPECT_EQ(slova.Pocet(), 5);
    const QSet<QString> slovnik{QStringLiteral("cut"), QStringLiteral("top"), QStringLiteral("cute"),
                                QStringLiteral("rum")};
    QStringList hledana;
    // The score fits words found minus words not found: "cut", "top" and "cute" are in the set,
    // "tpo" and "mupt" are not, so 3 - 2 = 1. The lambda also records what it is asked for, to
    // show that each word is looked up once and in list order.
    EXPECT_EQ(slova.Vyhodnot([&](const QString& s) {
        hledana << s;
        return slovnik.contains(s);
    }),
              1);
    // "rum" is in the set of known words, so had it survived the removal it would show up here and
    // raise the score.
    EXPECT_EQ(hledana, QStringList({"cut", "top", "cute", "tpo", "mupt"}));
    // The method answers true for a word that is absent. "CUTE" counts as absent beside "cute", in
    // line with the case-sensitive duplicate check.
    EXPECT_TRUE(slova.NeniVSeznamu(QStringLiteral("rum")));
    EXPECT_FALSE(slova.NeniVSeznamu(QStringLiteral("cute")));
    EXPECT_TRUE(slova.NeniVSeznamu(QStringLiteral("CUTE")));
}

TEST(OdpocetKrabice, OneMinuteShowsZeroOnTheSixtiethTickAndEndsOnTheNext) {
    games::OdpocetTahu odpocet{games::OdpocetTahu::Podil::PoKroku};
    // Index 1 stands for 60 seconds. The first tick leaves 59 of 60, which is 98.3 percent and
    // shows as 98.
    odpocet.Spust(games::c_hry_cojevkrabici::SekundyLimitu(1));
    ASSERT_EQ(odpocet.Tick(), games::OdpocetTahu::Krok::Procenta);
    EXPECT_EQ(odpocet.Procenta(), 98);
    for (int tick = 2; tick <= 60; ++tick)
        ASSERT_EQ(odpocet.Tick(), games::OdpocetTahu::Krok::Procenta) << tick;
    // Zero percent is not yet the end: the sixtieth tick still reports a percentage, the next one
    // reports the end once, and ticks after that report nothing.
    EXPECT_EQ(odpocet.Procenta(), 0);
    EXPECT_EQ(odpocet.Tick(), games::OdpocetTahu::Krok::KonecTahu);
    EXPECT_EQ(odpocet.Tick(), games::OdpocetTahu::Krok::Nic);
}

TEST(NastaveniKrabice, LimitsAndTheLengthOfTheWord) {
    // Index 3 and the tested indexes outside 0 to 3 all give 300 seconds, so an unexpected index
    // still yields a limit rather than an unlimited round.
    const std::pair<int, int16_t> limity[] = {{0, 0}, {1, 60}, {2, 120}, {3, 300}, {7, 300}, {-1, 300}};
    for (const auto& [index, sekundy] : limity)
        EXPECT_EQ(games::c_hry_cojevkrabici::SekundyLimitu(index), sekundy) << index;
    // An empty message means the word is accepted. The rows sit on both sides of the limits: 6
    // letters are too few, 7 and 15 pass, 16 are too many.
    const std::pair<const char*, const char*> slova[] = {
        {"letter", "Zvolené slovo je příliš krátké"},
        {"letters", ""},
        {"abcdefghijklmno", ""},
        {"abcdefghijklmnop", "Zvolené slovo je příliš dlouhé"},
    };
    for (const auto& [slovo, zprava] : slova)
        EXPECT_EQ(games::c_hry_cojevkrabici::KontrolaSlova(QString::fromUtf8(slovo)), QString::fromUtf8(zprava))
            << slovo;
}

// The members of the base class are built before krabice, so the database, the random source and
// the scripted windows are already in place when it is constructed. The login follows in SetUp.
class RekordyKrabice : public gametest::HraSeZaznamy {
protected:
    // Writes the row directly instead of through UlozRekord, so a test can choose the letter case
    // and the holder's name freely.
    void pridejRekord(const QString& slovo, int score, const QString& user) {
        databaze.db().insertRow(QStringLiteral("rekordyKrabice"), {"slovo", "score", "user"}, {slovo, score, user});
    }
    QStringList radky() {
        QStringList vysledek;
        for (auto r = databaze.db().query(QStringLiteral("SELECT slovo, score, user FROM rekordyKrabice ORDER BY id"));
             !r.eof(); r.moveNext())
            vysledek << r.field(0).toString() + u'|' + r.field(1).toString() + u'|' + r.field(2).toString();
        return vysledek;
    }

    games::c_hry_cojevkrabici krabice;
};

TEST_F(RekordyKrabice, AWordFindsItsRecordInAnyLetterCaseAndSavingLeavesOneRow) {
    pridejRekord(QStringLiteral("Horse"), 1, QStringLiteral("Eva"));
    krabice.setSlovo(QStringLiteral("horse"));
    krabice.NactiRekord();
    // The 3 by Tarvenix comes from a row the fixture database already holds; the row just added,
    // with 1 by Eva, does not win over it.
    EXPECT_EQ(krabice.RekordPocet(), 3);
    EXPECT_EQ(krabice.RekordOd(), QStringLiteral("Tarvenix"));
    krabice.UlozRekord(4);
    // This is the whole table: saving replaced both earlier rows, whatever their letter case, by
    // one with the word as set and the logged-in user.
    EXPECT_EQ(radky(), QStringList{QStringLiteral("horse|4|Petr")});
    EXPECT_EQ(krabice.RekordOd(), QStringLiteral("Petr"));

    krabice.setSlovo(QStringLiteral("elephant"));
    krabice.NactiRekord();
    // A word without a record must clear the values loaded for "horse", or they would pass for its
    // own.
    EXPECT_EQ(krabice.RekordPocet(), 0);
    EXPECT_TRUE(krabice.RekordOd().isEmpty());
}

// Words with quotes, wildcards, a comment, Czech letters or an injection find no record, play, and their
// record is stored and found again as the word itself.
TEST_F(RekordyKrabice, AWordWithQuotesWildcardsOrCzechLettersIsLookedUpAndStoredAsItself) {
    const QStringList slova = QStringList{QStringLiteral("o'clock")} + testsupport::hostileTexts();
    // Counted before the loop because the fixture's table is not empty.
    const qsizetype pred = radky().size();
    for (const QString& slovo : slova) {
        SCOPED_TRACE(slovo.left(40).toStdString());
        krabice.setSlovo(slovo);
        krabice.NactiRekord();
        EXPECT_EQ(krabice.RekordPocet(), 0);
        krabice.UlozRekord(2);
        // Wipes the record held in memory, so the values checked next can come only from the
        // table.
        krabice.NastavRekord({}, 0);
        krabice.NactiRekord();
        EXPECT_EQ(krabice.RekordPocet(), 2);
        EXPECT_EQ(krabice.RekordOd(), QStringLiteral("Petr"));
        EXPECT_TRUE(radky().contains(slovo + QStringLiteral("|2|Petr")));
    }
    // Exactly one row more for each word: a text that acted as a pattern or as SQL could replace
    // or delete other rows and upset the total.
    EXPECT_EQ(radky().size(), pred + slova.size());
}

// The installed services hold a pointer to nahoda, so assigning a new source to the same object
// takes effect without installing anything again.
TEST_F(RekordyKrabice, TheChallengeTakesTheDrawnRowInLowerCaseAndNothingFromAnEmptyTable) {
    pridejRekord(QStringLiteral("SUPERMARKET"), 30, QStringLiteral("Tarvenix"));
    // The rows draw 0.5 and 0.1 in turn: the second row, SUPERMARKET, comes first.
    nahoda = platform::FixedRandom{{0.5, 0.1}};
    ASSERT_TRUE(krabice.PripravVyzvu());
    EXPECT_EQ(krabice.Slovo(), QStringLiteral("supermarket"));
    EXPECT_EQ(krabice.RekordPocet(), 30);
    EXPECT_EQ(krabice.RekordOd(), QStringLiteral("Tarvenix"));

    databaze.db().execute(QStringLiteral("DELETE FROM rekordyKrabice"));
    EXPECT_FALSE(krabice.PripravVyzvu());
    // A failed draw leaves the previous word and its record untouched.
    EXPECT_EQ(krabice.Slovo(), QStringLiteral("supermarket"));
    EXPECT_EQ(krabice.RekordPocet(), 30);
}

TEST_F(RekordyKrabice, TheGamesRunUntilTheSettingsLeaveNoWord) {
    int nastaveni = 0;
    QStringList hry;
    // The first two openings of the settings supply a word, the third an empty one, which is what
    // ends the loop in Spustit.
    okna.krabiceNastaveni = [&](games::c_hry_cojevkrabici& k) {
        k.setSlovo(++nastaveni < 3 ? QStringLiteral("HORSEMAN") : QString());
    };
    okna.krabice = [&](games::c_hry_cojevkrabici& k) { hry << k.Slovo() + u'|' + QString::number(k.RekordPocet()); };
    pridejRekord(QStringLiteral("horseman"), 6, QStringLiteral("Eva"));
    krabice.Spustit();
    EXPECT_EQ(okna.zaznam, QStringList({"krabice nastaveni", "krabice", "krabice nastaveni", "krabice",
                                        "krabice nastaveni"}));
    // The test never loads a record itself: Spustit has done so by the time the game window opens,
    // and finds "horseman" for "HORSEMAN".
    EXPECT_EQ(hry, QStringList({"HORSEMAN|6", "HORSEMAN|6"}));
}

TEST_F(RekordyKrabice, TheRandomWordSkipsShortWordsAndPunctuation) {
    // The fixture's words are all shorter than 7 letters; of the two long ones added here one holds an
    // apostrophe, and a third one a space.
    EXPECT_TRUE(games::c_hry_cojevkrabici::NahodneSlovo().isEmpty());
    // All three replacements have at least 7 characters, so length cannot be what rules out
    // "o'clocks" and "ice cream"; the apostrophe and the space do.
    databaze.db().execute(QStringLiteral("UPDATE slovnik SET slovo = ? WHERE idw = ? AND user = 0"),
                          {QStringLiteral("o'clocks"), testsupport::fixture::kHorse});
    databaze.db().execute(QStringLiteral("UPDATE slovnik SET slovo = ? WHERE idw = ? AND user = 0"),
                          {QStringLiteral("elephants"), testsupport::fixture::kTea});
    databaze.db().execute(QStringLiteral("UPDATE slovnik SET slovo = ? WHERE idw = ? AND user = 0"),
                          {QStringLiteral("ice cream"), testsupport::fixture::kSugar});
    for (int pokus = 0; pokus < 3; ++pokus)
        EXPECT_EQ(games::c_hry_cojevkrabici::NahodneSlovo(), QStringLiteral("elephants"));
}

} // namespace
