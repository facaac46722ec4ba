// "Metamorphosis" without windows: the step test, the judging of a ladder with its records, the pair's
// records and challenges, the random pair, the settings dialog's checks and the end dialog's rule.
#include "core/c_user.h"
#include "games/c_hry_promeny.h"
#include "games/zebrik_promeny.h"
#include "support/hostile_texts.h"
#include "word_game_fixture.h"

#include <QSet>
#include <functional>
#include <gtest/gtest.h>

namespace {

using games::C_hry_Promeny;
using games::HodnoceniZebriku;

TEST(KontrolaKroku, AtMostOneLetterOfTheRowAboveChanges) {
    // Places are compared along the row above, without regard to case, and letters added at the
    // end of the row below cost nothing. BATS changes only the C of CAT, while CT differs at the
    // second place and has nothing at the third.
    const std::tuple<const char*, const char*, bool> pripady[] = {
        {"CAT", "COT", true},  {"cat", "COT", true}, {"CAT", "CAT", true},  {"CAT", "DOT", false},
        {"CAT", "CT", false},  {"CAT", "CATS", true}, {"CAT", "BATS", true}, {"", "A", true},
    };
    for (const auto& [nad, pod, vysledek] : pripady)
        EXPECT_EQ(games::KontrolaKroku(QString::fromUtf8(nad), QString::fromUtf8(pod)), vysledek) << nad << "→" << pod;
}

TEST(PocetRozdilnychPismen, ComparesUpToTheShorterWordAndAlwaysTheFirstLetter) {
    // The first place is compared even when one word is empty, so "" against "a" gives 1, while
    // two empty words give 0. Beyond that the longer word's tail is ignored, and "ab" against
    // "abcd" gives 0.
    const std::tuple<const char*, const char*, int> pripady[] = {
        {"DOG", "CAT", 3}, {"dog", "DOT", 1}, {"cat", "CAT", 0}, {"", "a", 1}, {"", "", 0}, {"ab", "abcd", 0},
    };
    for (const auto& [a, b, n] : pripady)
        EXPECT_EQ(C_hry_Promeny::PocetRozdilnychPismen(QString::fromUtf8(a), QString::fromUtf8(b)), n) << a << b;
}

TEST(NastaveniPromen, OkChecksThePairInOrder) {
    using K = C_hry_Promeny::Kontrola;
    // The order of the checks shows in the pairs that break two rules: "abcdef" with "ghi" is
    // reported for unequal length, not for being too long. Identical spelling gives Nic without a
    // message, but the comparison is exact, so "cat" with "CAT" is accepted.
    const std::tuple<const char*, const char*, K, const char*> pripady[] = {
        {"cat", "dogs", K::Chyba, "Obě slova musí být stejně dlouhá"},
        {"abcdef", "ghijkl", K::Chyba, "Slovo musí mít nejvýše 5 písmen"},
        {"abcdef", "ghi", K::Chyba, "Obě slova musí být stejně dlouhá"},
        {"a cat", "dog's", K::Chyba, "Slova mohou obsahovat pouze písmena"},
        {"ca-t", "dogs", K::Chyba, "Slova mohou obsahovat pouze písmena"},
        {"cat", "cat", K::Nic, ""},
        {"cat", "CAT", K::Prijmout, ""},
        {"a", "b", K::Prijmout, ""},
    };
    for (const auto& [a, b, vysledek, zprava] : pripady) {
        QString text;
        EXPECT_EQ(C_hry_Promeny::KontrolaDvojice(QString::fromUtf8(a), QString::fromUtf8(b), text), vysledek) << a;
        EXPECT_EQ(text, QString::fromUtf8(zprava)) << a;
    }
}

class Promeny : public gametest::HraSeZaznamy {
protected:
    // Writes the row directly, past the rules of the game, so a test can also set up two rows for
    // one pair that differ only in case.
    void pridejRekord(const QString& a, const QString& b, int rekord, const QString& jmeno) {
        databaze.db().insertRow(QStringLiteral("rekordyPromeny"), {"slovoa", "slovob", "rekord", "jmeno"},
                                {a, b, rekord, jmeno});
    }
    // Each row becomes text such as "cat|dog|2|name". The order by id shows whether a record was
    // replaced by a new row at the end.
    QStringList radky() {
        QStringList vysledek;
        for (auto r = databaze.db().query(
                 QStringLiteral("SELECT slovoa, slovob, rekord, jmeno FROM rekordyPromeny ORDER BY id"));
             !r.eof(); r.moveNext())
            vysledek << QStringList{r.field(0).toString(), r.field(1).toString(), r.field(2).toString(),
                                    r.field(3).toString()}
                            .join(u'|');
        return vysledek;
    }
    // One game on the pair as the settings dialog confirms it; the game window runs `hra`, and the next
    // settings dialog is closed by its close box.
    void hraj(const QString& a, const QString& b, const std::function<void()>& hra) {
        // The words are captured by value, because the script is stored in okna and runs later,
        // inside Spust.
        okna.promenyNastaveni = [a, b](C_hry_Promeny& p) {
            p.setSlovoA(a);
            p.setSlovoB(b);
        };
        // Confirming the same pair again would open another game, so the game script first swaps
        // the settings script for one that empties both words, which ends Spust. The swap is done
        // here because a settings script that replaced itself would destroy its own captures while
        // running.
        okna.promeny = [this, hra](C_hry_Promeny&) {
            okna.promenyNastaveni = [](C_hry_Promeny& p) {
                p.setSlovoA({});
                p.setSlovoB({});
            };
            hra();
        };
        promeny.Spust();
    }
    // Takes the start and target from promeny, so the words must be set before the call. The game
    // object is handed over as well, because a successful ladder also stores its record through
    // it.
    HodnoceniZebriku zebrik(const QStringList& radky) {
        return games::VyhodnotZebrik(promeny, promeny.SlovoA().toUpper(), radky, promeny.SlovoB().toUpper(),
                                     [this](const QString& s) { return slovnik.contains(s.toUpper()); });
    }

    // The words are held in capitals, which is why the look-up in zebrik raises its argument
    // first. CXT and DT are missing on purpose for the failing ladders.
    const QSet<QString> slovnik{"CAT", "COT", "DOT", "DOG", "COG", "CAB", "TAB", "TAG", "BAG"};
    C_hry_Promeny promeny;
};

TEST_F(Promeny, JudgingALadder) {
    struct Pripad {
        const char* nazev;
        const char* a;
        const char* b;
        QStringList radky;
        HodnoceniZebriku::Konec konec;
        // Rows count from 1. It is the row of the target or of the first error, and 0 when there
        // is no verdict.
        int radek;
        const char* text;
        // One flag for each row that is judged. Empty rows at the end are cut off first, so the
        // list can be shorter than radky, but a ladder of empty rows keeps one.
        std::vector<bool> spravne;
    };
    using K = HodnoceniZebriku::Konec;
    // The number of tries is the target's row less one: DOG in row 3 gives 2, and CAT in row 1
    // gives 0. Rows after the target or after the first error stay false, even if they hold good
    // words. From 5 on the message takes another plural form.
    const Pripad pripady[] = {
        {"two steps", "cat", "dog", {"COT", "DOT", "DOG"}, K::Uspech, 3, "Správně na 2 pokusy", {true, true, true}},
        {"straight to the target", "cot", "cat", {"CAT"}, K::Uspech, 1, "Správně na 0 pokusy", {true}},
        {"five steps", "cat", "dog", {"CAT", "CAT", "COT", "COT", "DOT", "DOG", "DOG"}, K::Uspech, 6,
         "Správně na 5 pokusů", {true, true, true, true, true, true, false}},
        {"a gap", "cat", "dog", {"COT", "DT", "DOG"}, K::Chyba, 2, "Slovo nevyhovuje", {true, false, false}},
        {"two letters at once", "cat", "dog", {"DOT", "DOG"}, K::Chyba, 1, "Slovo nevyhovuje", {false, false}},
        {"no word", "cat", "dog", {"COT", "CXT", "DOG"}, K::Chyba, 2, "Není anglické slovo", {true, false, false}},
        {"no target reached", "cat", "dog", {"COT", "COG"}, K::BezVerdiktu, 0, "", {true, true}},
        {"an empty row between words", "cat", "dog", {"COT", "", "DOT", "DOG"}, K::Chyba, 2, "Slovo nevyhovuje",
         {true, false, false, false}},
        {"empty rows after the last word", "cat", "dog", {"COT", "DOT", "", ""}, K::BezVerdiktu, 0, "",
         {true, true}},
        {"empty rows after the target", "cat", "dog", {"COT", "DOT", "DOG", ""}, K::Uspech, 3,
         "Správně na 2 pokusy", {true, true, true}},
        {"only empty rows", "cat", "dog", {"", ""}, K::Chyba, 1, "Slovo nevyhovuje", {false}},
    };
    for (const Pripad& p : pripady) {
        promeny.setSlovoA(QString::fromUtf8(p.a));
        promeny.setSlovoB(QString::fromUtf8(p.b));
        // A success in an earlier case leaves its result as the record in promeny, so each case
        // starts again from none.
        promeny.NastavRekord(C_hry_Promeny::kBezRekordu, QStringLiteral("?"));
        const HodnoceniZebriku h = zebrik(p.radky);
        EXPECT_EQ(h.konec, p.konec) << p.nazev;
        EXPECT_EQ(h.radek, p.radek) << p.nazev;
        EXPECT_EQ(h.text, QString::fromUtf8(p.text)) << p.nazev;
        EXPECT_EQ(h.spravne, p.spravne) << p.nazev;
    }
}

TEST_F(Promeny, ASuccessStoresABetterResultUnderTheUsersName) {
    hraj(QStringLiteral("cat"), QStringLiteral("dog"), [this] {
        // The fixture's row is for DOG to CAT, the opposite direction, so this pair starts with
        // 999 and "?", which stand for no record.
        EXPECT_EQ(promeny.Rekord(), 999);
        EXPECT_EQ(promeny.RekordOd(), QStringLiteral("?"));
        EXPECT_FALSE(promeny.MaRekord());
        zebrik({"COT", "DOT", "DOG"});
        EXPECT_EQ(radky(), QStringList({"DOG|CAT|5|Tarvenix", "cat|dog|2|Petr"}));
        EXPECT_EQ(promeny.Rekord(), 2);
        EXPECT_TRUE(promeny.MaRekord());
    });
    // The next game finds the stored record; an equal result stores nothing.
    hraj(QStringLiteral("CAT"), QStringLiteral("DOG"), [this] {
        // The pair is found although it is now written in capitals. Had the equal result been
        // stored, the row would show the new spelling, so the unchanged lower-case row below
        // proves that nothing was written.
        EXPECT_EQ(promeny.Rekord(), 2);
        EXPECT_EQ(promeny.RekordOd(), QStringLiteral("Petr"));
        zebrik({"COT", "DOT", "DOG"});
    });
    EXPECT_EQ(radky(), QStringList({"DOG|CAT|5|Tarvenix", "cat|dog|2|Petr"}));
}

TEST_F(Promeny, ALaterWeakerResultInTheSameWindowIsNotStored) {
    pridejRekord(QStringLiteral("Cat"), QStringLiteral("Dog"), 5, QStringLiteral("Eva"));
    pridejRekord(QStringLiteral("CAT"), QStringLiteral("DOG"), 6, QStringLiteral("Eva"));
    hraj(QStringLiteral("cat"), QStringLiteral("dog"), [this] {
        // Both rows belong to the pair whatever their case, and the game starts from the better
        // one, 5.
        EXPECT_EQ(promeny.Rekord(), 5);
        zebrik({"COT", "COG", "COG", "DOG"});
        // The first ladder reaches DOG in row 4 and stores 3. This one takes 4 tries, better than
        // the 5 the game began with but not than the 3 just stored, so the record in memory has to
        // follow each success.
        zebrik({"COT", "COT", "COG", "COG", "DOG"});
    });
    // The new record replaces both earlier rows of the pair, not just one.
    EXPECT_EQ(radky(), QStringList({"DOG|CAT|5|Tarvenix", "cat|dog|3|Petr"}));
}

TEST_F(Promeny, DirectedPairsKeepTheirOwnRecords) {
    hraj(QStringLiteral("Cat"), QStringLiteral("Dog"), [this] {
        EXPECT_EQ(promeny.Rekord(), 999);
        promeny.UlozRekord(4);
    });
    hraj(QStringLiteral("dog"), QStringLiteral("cat"), [this] {
        // The 4 stored a moment ago for Cat to Dog must not be found here, since the opposite
        // direction has its own row.
        EXPECT_EQ(promeny.Rekord(), 5);
        EXPECT_EQ(promeny.RekordOd(), QStringLiteral("Tarvenix"));
        promeny.UlozRekord(3);
    });
    // The old DOG to CAT row is gone and the new one stands last, in the spelling the player used.
    EXPECT_EQ(radky(), QStringList({"Cat|Dog|4|Petr", "dog|cat|3|Petr"}));
}

// A pair of words with quotes, wildcards, a comment, Czech letters or an injection has no record until
// one is stored, and then finds it as the pair itself.
TEST_F(Promeny, APairWithQuotesWildcardsOrCzechLettersIsLookedUpAndStoredAsItself) {
    const qsizetype pred = radky().size();
    const QStringList slova = testsupport::hostileTexts();
    for (const QString& slovo : slova) {
        SCOPED_TRACE(slovo.left(40).toStdString());
        hraj(slovo, QStringLiteral("cat"), [this] {
            EXPECT_EQ(promeny.Rekord(), C_hry_Promeny::kBezRekordu);
            promeny.UlozRekord(4);
        });
        hraj(slovo, QStringLiteral("cat"), [this] {
            EXPECT_EQ(promeny.Rekord(), 4);
            EXPECT_EQ(promeny.RekordOd(), QStringLiteral("Petr"));
        });
        EXPECT_TRUE(radky().contains(slovo + QStringLiteral("|cat|4|Petr")));
    }
    // Each text adds exactly one row. A wildcard that matched another pair, or a quote that broke
    // the statement, would change this count.
    EXPECT_EQ(radky().size(), pred + slova.size());
}

TEST_F(Promeny, TheGamesEndWhenTheSettingsLeaveNoStartWord) {
    okna.promenyNastaveni = [](C_hry_Promeny& p) { p.setSlovoA({}); };
    promeny.Spust();
    // Only the settings dialog is in the log, so the game window was never opened.
    EXPECT_EQ(okna.zaznam, QStringList{"promeny nastaveni"});
    EXPECT_EQ(promeny.Rekord(), 999);
}

TEST_F(Promeny, TheChallengePrefersAPairWhoseRecordCanBeBeaten) {
    databaze.db().execute(QStringLiteral("DELETE FROM rekordyPromeny"));
    // With no records there is nothing to challenge, and the words stay empty.
    EXPECT_FALSE(promeny.PripravVyzvu());
    EXPECT_TRUE(promeny.SlovoA().isEmpty());

    // In the random order COT→CAT (record 0, at its minimum) comes first, then BAG→TAB.
    pridejRekord(QStringLiteral("BAG"), QStringLiteral("TAB"), 4, QStringLiteral("Eva"));
    // COT and CAT differ in one letter, so 0 tries cannot be beaten. BAG and TAB differ in two and
    // need at least 1, so their 4 can be, and that pair is chosen although it comes second.
    pridejRekord(QStringLiteral("COT"), QStringLiteral("CAT"), 0, QStringLiteral("Tarvenix"));
    nahoda = platform::FixedRandom{{0.6, 0.1}};
    ASSERT_TRUE(promeny.PripravVyzvu());
    EXPECT_EQ(promeny.SlovoA(), QStringLiteral("bag"));
    EXPECT_EQ(promeny.SlovoB(), QStringLiteral("tab"));
    EXPECT_EQ(promeny.Rekord(), 4);
    EXPECT_EQ(promeny.RekordOd(), QStringLiteral("Eva"));

    databaze.db().execute(QStringLiteral("UPDATE rekordyPromeny SET rekord = 1"));
    // The same random values are set again to get the same order. With every record at 1, BAG to
    // TAB is at its minimum, while COT to CAT can still be done in 0.
    nahoda = platform::FixedRandom{{0.6, 0.1}};
    ASSERT_TRUE(promeny.PripravVyzvu());
    EXPECT_EQ(promeny.SlovoA(), QStringLiteral("cot"));
    EXPECT_EQ(promeny.Rekord(), 1);
}

TEST_F(Promeny, TheRandomPairNeedsTwoWordsOfTheLength) {
    promeny.setSlovoA(QStringLiteral("old"));
    promeny.setSlovoB(QStringLiteral("new"));
    // The fixture holds one word of five letters ("horse", "sugar" and "house" are three: one is enough
    // to take away the pair).
    promeny.setDelkaSlov(2);
    // A failed draw must leave the earlier pair as it was, not half replaced.
    EXPECT_FALSE(promeny.VygenerujSlova());
    EXPECT_EQ(promeny.SlovoA(), QStringLiteral("old"));
    promeny.setDelkaSlov(3);
    ASSERT_TRUE(promeny.VygenerujSlova());
    EXPECT_EQ(promeny.SlovoA().size(), 3);
    EXPECT_EQ(promeny.SlovoB().size(), 3);
    EXPECT_NE(promeny.SlovoA(), promeny.SlovoB());
}

TEST_F(Promeny, TheEndDialogsRecordRule) {
    struct Pripad {
        const char* nazev;
        int16_t rekord;
        int16_t kroku;
        bool vyhra;
        bool novy;
    };
    const Pripad pripady[] = {
        {"a loss", 999, 1, false, false},
        {"a win equal to the record", 4, 4, true, false},
        {"a win against no record", 999, 7, true, true},
    };
    for (const Pripad& p : pripady) {
        // The table is emptied for each case, so the row count below shows whether this case alone
        // stored something.
        databaze.db().execute(QStringLiteral("DELETE FROM rekordyPromeny"));
        promeny.setSlovoA(QStringLiteral("cat"));
        promeny.setSlovoB(QStringLiteral("dog"));
        promeny.NastavRekord(p.rekord, QStringLiteral("?"));
        // The call both answers whether the result is a new record and stores it, so the answer
        // and the table must agree. A loss is no record even with 1 step against 999.
        EXPECT_EQ(games::NovyRekordPromeny(promeny, p.kroku, p.vyhra), p.novy) << p.nazev;
        EXPECT_EQ(radky().size(), p.novy ? 1 : 0) << p.nazev;
    }
}

} // namespace
