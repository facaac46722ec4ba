// The hints of the real test window: the letter mask and its charging, the spelling, crossword and
// hangman hints with the kind kept in setting 47, the hint group of the tool bar, and struck pictures.
#include "core/c_user.h"
#include "learning/hry_zkouseni.h"
#include "test_window_fixture.h"
#include "ui/controls/my_ribbon.h"
#include "windows/testing/vyber_obrazku.h"

#include <QLabel>
#include <gtest/gtest.h>
#include <optional>

namespace {
using namespace testwindow;
using namespace testsupport::fixture;

// The user setting that keeps the kind of hint last asked for: 0 letters, 1 spelling, 2 crossword,
// 3 hangman. The hint button starts the kind kept here, so a test sets it before the click.
constexpr int kPosledniNapoveda = 47;

// Games that write down the hint games started.
class ZapsaneHry final : public HryZkouseni {
public:
    // One entry for each recorded game, its prefix and the English word, in the order of the
    // calls. The object lives through the whole test, so a test that opens several windows clears
    // it first.
    QStringList zaznam;

    // Only KrizovkaTajenka and ObesenecSlovicko write to the record; a call of any other game
    // function returns at once and leaves no trace there.
    bool KrizovkaNastaveni(C_zkouseni&) override { return false; }
    void KrizovkaNekonecne(C_zkouseni&) override {}
    void KrizovkaTajenka(C_zkouseni&, C_slovicko& t) override { zaznam << QStringLiteral("tajenka ") + t.Anglicky(); }
    bool ObesenecNastaveni(C_slovicko_kolekce&, bool) override { return false; }
    void ObesenecNekonecne(C_slovicko_kolekce&, bool) override {}
    void ObesenecSlovicko(C_slovicko& s) override { zaznam << QStringLiteral("obesenec ") + s.Anglicky(); }
    void Krabice() override {}
    void Promeny() override {}
    int16_t ScrableNastaveni(C_zkouseni&) override { return 0; }
    void ScrableSpustit(C_zkouseni&, int16_t) override {}
};

// Puts ZapsaneHry in the place of the games for each test, so a game hint leaves a recorded word
// and no game window has to be driven.
class Hints : public TestWindowFixture {
protected:
    // The key goes to the entry's inner widget by name, so the result does not hang on where the
    // focus is.
    static void f1(windows::Answer& box) { QTest::keyClick(box.entry()->plocha(), Qt::Key_F1); }
    static int posledniDruh() { return Uzivatel().GetVlastnost(kPosledniNapoveda).toInt(); }
    // Setting a kind other than the expected one shows whether a hint stored its own: 3 before a
    // letter hint has to become 0, while 2 before F1 has to stay 2.
    static void ulozDruh(int druh) { Uzivatel().SetVlastnost(kPosledniNapoveda, 1, druh, true); }
    // The commands of the tool bar, in order.
    static QStringList prikazy(windows::frmzkouseni& o) {
        QStringList vysledek;
        for (int i = 0; i < o.ribbon().pocet(); ++i)
            vysledek << o.ribbon().idstr(i);
        return vysledek;
    }
    // Takes what follows kat4_2 up to the end of the bar. If kat4_2 were absent, indexOf would
    // give -1 and the whole bar would come back from place 0, so the comparisons would fail and
    // not pass by chance.
    static QStringList skupinaNapovedy(windows::frmzkouseni& o) {
        const QStringList vse = prikazy(o);
        return vse.mid(vse.indexOf(QStringLiteral("kat4_2")) + 1);
    }

    ZapsaneHry hry;
    // Has to stay below hry: members are destroyed in reverse order, so this scope ends while the
    // object it refers to still exists.
    ScopedHryZkouseni m_hry{hry};
};

TEST_F(Hints, CatWithFreeHintsShowsTheCountFreeThenChargesEachLetter) {
    pridej(kCat, QStringLiteral("cat"), QStringLiteral("kočka"));
    zk.Nastaveni().NapovedaZdarma = true;
    // The button repeats the stored kind, so 0 makes the click below a letter hint.
    ulozDruh(0);
    windows::frmzkouseni& o = otevri();
    EXPECT_TRUE(o.cmdNapoveda().isVisible());
    EXPECT_EQ(o.txtSecond().Napoveda(), QString());

    klik(o.cmdNapoveda());
    EXPECT_EQ(o.txtSecond().Napoveda(), QStringLiteral("___"));
    EXPECT_FALSE(o.NapovedaPouzita()) << "the letter count is free";
    EXPECT_EQ(posledniDruh(), 0);

    // Each F1 opens the next place from the left. The fourth finds no hidden place in "cat": the
    // mask stays as it is and the hint stays charged.
    const char* masky[] = {"c__", "ca_", "cat", "cat"};
    for (const char* maska : masky) {
        f1(o.txtSecond());
        EXPECT_EQ(o.txtSecond().Napoveda(), QString::fromUtf8(maska));
        EXPECT_TRUE(o.NapovedaPouzita()) << maska;
    }
    // Letter hints leave this count at 0 however many are taken; a game hint sets it to 3.
    EXPECT_EQ(o.PocetNapoved(), 0);

    const int pred = radku();
    napis(o.txtSecond(), QStringLiteral("cat"));
    // The screen and the stored row part here: the user sees the answer accepted, while the row
    // carries the penalty for the hint.
    EXPECT_TRUE(o.lblSpravne().isVisible());
    EXPECT_EQ(radku(), pred + 1);
    EXPECT_FALSE(posledniSpravne()) << "a right answer after a charged hint is stored wrong";
}

TEST_F(Hints, TheFirstUseIsChargedWithoutFreeHintsAndTheMaskKeepsSpaces) {
    pridej(kCat, QStringLiteral("ice cream"), QStringLiteral("zmrzlina"));
    windows::frmzkouseni& o = otevri();
    Q_EMIT o.ribbon().Click(QStringLiteral("napovedaklavesnice"));
    EXPECT_EQ(o.txtSecond().Napoveda(), QStringLiteral("___ _____"));
    EXPECT_TRUE(o.NapovedaPouzita());
    // The first underscore of "ic_ _____" is at index 2, where the text has "e", and only that
    // place changes. In "ab__" the underscores stand at 2 and 3, past the end of "ab", so the mask
    // comes back unchanged.
    EXPECT_EQ(windows::frmzkouseni::ZapisJedenZnak(QStringLiteral("ic_ _____"), QStringLiteral("ice cream")),
              QStringLiteral("ice _____"));
    EXPECT_EQ(windows::frmzkouseni::ZapisJedenZnak(QStringLiteral("ab__"), QStringLiteral("ab")),
              QStringLiteral("ab__"))
        << "no hidden place within the text's length";
}

// The automatic mask takes the place of the first, counting step, so the first F1 already goes on
// to a letter.
TEST_F(Hints, WithTheFirstHintAutomaticTheFirstF1RevealsALetter) {
    pridej(kCat, QStringLiteral("cat"), QStringLiteral("kočka"));
    zk.Nastaveni().NapovedaPrvniAutomaticky = true;
    windows::frmzkouseni& o = otevri();
    EXPECT_EQ(o.txtSecond().Napoveda(), QStringLiteral("___"));
    // Free hints are off here, yet the automatic mask is not charged, unlike the same mask asked
    // for from the tool bar.
    EXPECT_FALSE(o.NapovedaPouzita());
    ulozDruh(2);
    f1(o.txtSecond());
    EXPECT_EQ(o.txtSecond().Napoveda(), QStringLiteral("c__"));
    EXPECT_TRUE(o.NapovedaPouzita());
    EXPECT_EQ(posledniDruh(), 2) << "F1 stores no kind";
}

TEST_F(Hints, InCzechALetterHintDoesNothingButStoresItsKind) {
    pridej(kCat, QStringLiteral("cat"), QStringLiteral("kočka"));
    zk.Nastaveni().OcekavanaAnglicky = false;
    // Switched on so that the empty mask after opening shows that the expected language outweighs
    // the automatic hint.
    zk.Nastaveni().NapovedaPrvniAutomaticky = true;
    ulozDruh(3);
    windows::frmzkouseni& o = otevri();
    EXPECT_EQ(o.txtSecond().Napoveda(), QString());
    Q_EMIT o.ribbon().Click(QStringLiteral("napovedaklavesnice"));
    EXPECT_EQ(o.txtSecond().Napoveda(), QString());
    EXPECT_FALSE(o.NapovedaPouzita());
    // The kind moves from 3 to 0 although the command gave no letters and charged nothing: storing
    // does not depend on the hint having an effect.
    EXPECT_EQ(posledniDruh(), 0);
}

TEST_F(Hints, FormRowsShowEveryCountThenALetterInEveryRow) {
    // This form is what the second row asks for. Its seven letters give the longer mask below,
    // against four for "stop".
    db().insertRow(QStringLiteral("ntvary"), {"idw", "user", "tvar", "typ", "vyslovnost", "zvuk"},
                   {kStop, 0, QStringLiteral("stopped"), 1, QString(), QString()});
    pridej(kStop, QStringLiteral("stop"), QStringLiteral("zastavit"));
    zk.Nastaveni().ZkousetNepravidelnyTvarNormal = zk.Nastaveni().ZkousetNepravidelnyTvarMin = true;
    zk.Nastaveni().NapovedaZdarma = true;
    zk.Nastaveni().NapovedaPrvniAutomaticky = true;
    windows::frmzkouseni& o = otevri();
    ASSERT_EQ(o.PocetTvaru(), 2);
    EXPECT_EQ(o.txtSecond().Napoveda(), QString()) << "no automatic mask for form rows";
    f1(o.txtNeprav(0));
    EXPECT_EQ(o.txtNeprav(0).Napoveda(), QString()) << "F1 gives letters in the answer box only";
    Q_EMIT o.ribbon().Click(QStringLiteral("napovedaklavesnice"));
    EXPECT_EQ(o.txtNeprav(0).Napoveda(), QStringLiteral("____"));
    EXPECT_EQ(o.txtNeprav(1).Napoveda(), QStringLiteral("_______"));
    // The masks are in place now, so the same command goes on to letters and opens the first place
    // of each row separately.
    Q_EMIT o.ribbon().Click(QStringLiteral("napovedaklavesnice"));
    EXPECT_EQ(o.txtNeprav(0).Napoveda(), QStringLiteral("s___"));
    EXPECT_EQ(o.txtNeprav(1).Napoveda(), QStringLiteral("s______"));
    EXPECT_FALSE(o.NapovedaPouzita()) << "free hints are never charged on form rows";
}

// One word with one tool bar command; povoleno tells whether the game starts or the message of
// refusal comes.
struct Odmitnuti {
    const char* slovo;
    const char* prikaz;
    bool povoleno;
};

TEST_F(Hints, TheRibbonRefusesWordsItsGamesCannotTakeAndTheButtonDoesNot) {
    // The rows sit on both sides of each limit. Hangman takes 19 letters and refuses 20, and it
    // accepts a space but not a hyphen; the crossword refuses the space and the apostrophe.
    const Odmitnuti pripady[] = {
        {"ice-cream", "sibenice", false},
        {"ice cream", "sibenice", true},
        {"abcdefghijklmnopqrst", "sibenice", false},
        {"abcdefghijklmnopqrs", "sibenice", true},
        {"ice cream", "krizovka", false},
        {"o'clock", "krizovka", false},
        {"cat", "krizovka", true},
    };
    for (const Odmitnuti& p : pripady) {
        const QString slovo = QString::fromUtf8(p.slovo);
        const QString prikaz = QString::fromUtf8(p.prikaz);
        SCOPED_TRACE((slovo + u' ' + prikaz).toStdString());
        // Each round keeps a single word, so the word asked, and with it the expected record, is
        // known.
        zk.clear();
        pridej(kCat, slovo, QStringLiteral("x"));
        windows::frmzkouseni& o = otevri();
        // Spelling belongs to neither command, so a 1 that survives proves that nothing was
        // stored, and a 2 or 3 can only come from this click.
        ulozDruh(1);
        hry.zaznam.clear();
        // Queued before the click, because the message is shown and answered while Click is still
        // being handled.
        m_zpravy.answer(platform::MsgAnswer::Ok);
        // The list of messages is not emptied between rounds, so a refusal is measured as growth
        // by one.
        const size_t zprav = m_zpravy.shown().size();
        Q_EMIT o.ribbon().Click(prikaz);
        if (p.povoleno) {
            EXPECT_EQ(hry.zaznam,
                      QStringList{(prikaz == QStringLiteral("krizovka") ? QStringLiteral("tajenka ")
                                                                        : QStringLiteral("obesenec ")) +
                                  slovo});
            EXPECT_EQ(posledniDruh(), prikaz == QStringLiteral("krizovka") ? 2 : 3);
            EXPECT_TRUE(o.NapovedaPouzita());
            EXPECT_EQ(o.PocetNapoved(), 3);
        } else {
            ASSERT_EQ(m_zpravy.shown().size(), zprav + 1);
            EXPECT_EQ(m_zpravy.shown().back().text,
                      QStringLiteral("Pro toto slovíčko nelze použít tuto nápovědu. "));
            EXPECT_EQ(posledniDruh(), 1) << "a refused hint leaves setting 47 alone";
            EXPECT_TRUE(hry.zaznam.isEmpty());
            EXPECT_FALSE(o.NapovedaPouzita());

            // The button makes no check: with hangman last it starts on the same word.
            ulozDruh(3);
            klik(o.cmdNapoveda());
            // Kind 3 makes the button start hangman, so only the rows refused for hangman show it
            // taking a word that the tool bar turned down.
            if (prikaz == QStringLiteral("sibenice")) {
                EXPECT_EQ(hry.zaznam, QStringList{QStringLiteral("obesenec ") + slovo});
                EXPECT_TRUE(o.NapovedaPouzita());
                EXPECT_EQ(o.PocetNapoved(), 3);
            }
        }
        // A deferred delete waits for the event loop, to which this loop does not return. Sending
        // it by hand removes the old window before the next round opens its own.
        o.Uvolni();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Until the games are installed the game hints open nothing and are charged all the same.
class HintsWithoutGames : public TestWindowFixture {};

TEST_F(HintsWithoutGames, OpenNothingAndAreStillCharged) {
    pridej(kCat, QStringLiteral("cat"), QStringLiteral("kočka"));
    windows::frmzkouseni& o = otevri();
    for (const char* prikaz : {"krizovka", "sibenice"}) {
        Q_EMIT o.ribbon().Click(QString::fromUtf8(prikaz));
        EXPECT_TRUE(o.NapovedaPouzita()) << prikaz;
        // Still 3 after the second game: the hint sets the count and does not add to it.
        EXPECT_EQ(o.PocetNapoved(), 3);
    }
    // Hangman comes last in the loop, so its kind is the one left.
    EXPECT_EQ(Uzivatel().GetVlastnost(kPosledniNapoveda).toInt(), 3);
    EXPECT_TRUE(m_zpravy.shown().empty());
    EXPECT_FALSE(o.Vyhodnoceno());
}

TEST_F(Hints, OnAnEvaluatedQuestionAHintOnlyStoresItsKind) {
    pridej(kCat, QStringLiteral("cat"), QStringLiteral("kočka"));
    windows::frmzkouseni& o = otevri();
    napis(o.txtSecond(), QStringLiteral("dog"));
    ASSERT_TRUE(o.Vyhodnoceno());
    EXPECT_FALSE(o.cmdNapoveda().isVisible());
    EXPECT_TRUE(skupinaNapovedy(o).isEmpty()) << skupinaNapovedy(o).join(u',').toStdString();
    const int pred = radku();
    // The kinds rise by one, so each command after the first has to replace the value left by the
    // one before it.
    const std::pair<const char*, int> prikazy[] = {
        {"napovedaklavesnice", 0}, {"hlaskovani", 1}, {"krizovka", 2}, {"sibenice", 3}};
    // The commands are gone from the bar by now, so the signal is emitted directly to reach the
    // handler behind them.
    for (const auto& [prikaz, druh] : prikazy) {
        Q_EMIT o.ribbon().Click(QString::fromUtf8(prikaz));
        EXPECT_EQ(posledniDruh(), druh) << prikaz;
    }
    EXPECT_FALSE(o.NapovedaPouzita());
    EXPECT_EQ(o.PocetNapoved(), 0);
    EXPECT_EQ(o.txtSecond().Napoveda(), QString());
    EXPECT_TRUE(hry.zaznam.isEmpty());
    EXPECT_EQ(radku(), pred);
}

TEST_F(Hints, TheHintGroupFollowsTheModeAndTheExpectedLanguage) {
    struct Pripad {
        int zpusob;
        bool anglicky;
        QStringList skupina;
    };
    const QStringList hry3{QStringLiteral("krizovka"), QStringLiteral("sibenice"),
                           QStringLiteral("hlaskovani")};
    const QStringList pismena{QStringLiteral("kat5"), QStringLiteral("napovedaklavesnice")};
    // Letter commands need a typed answer (mode 0), and the three others need English expected;
    // mode 1 with Czech therefore has no hints at all. The lists are compared in order, so the
    // order on the bar is checked too.
    const Pripad pripady[] = {
        {0, true, pismena + hry3 + QStringList{QStringLiteral("kat5_2")}},
        {0, false, pismena + QStringList{QStringLiteral("kat5_2")}},
        {1, true, hry3},
        {1, false, {}},
    };
    for (const Pripad& p : pripady) {
        // Mode and language in one number: mode 1 with English gives 11, mode 0 with Czech gives
        // 0.
        SCOPED_TRACE(p.zpusob * 10 + p.anglicky);
        zk.clear();
        pridej(kCat, QStringLiteral("cat"), QStringLiteral("kočka"));
        zk.Nastaveni().ZpusobZkouseni = p.zpusob;
        zk.Nastaveni().OcekavanaAnglicky = p.anglicky;
        windows::frmzkouseni& o = otevri();
        EXPECT_EQ(skupinaNapovedy(o), p.skupina);
        // The button depends on the mode alone; the language does not hide it.
        EXPECT_EQ(o.cmdNapoveda().isVisible(), p.zpusob == 0);
        o.Uvolni();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

class PictureHints : public TestWindowFixture {
protected:
    void SetUp() override {
        TestWindowFixture::SetUp();
        pridejObrazkovaSlovicka();
    }
    // Random values that land on the given places.
    void nahoda(std::initializer_list<int> mista) {
        std::vector<double> hodnoty;
        // The middle of the place's eighth, so multiplying by 8 and cutting the fraction gives the
        // place back without trouble at the edges: place 3 gives 0.4375, which becomes 3.5 and
        // then 3.
        for (int m : mista)
            hodnoty.push_back((m + 0.5) / 8);
        m_vlastniNahoda.emplace(std::move(hodnoty));
        // The random source has to exist before its address is taken. On a repeated call emplace
        // ends the old scope before it begins the new one, so scopes do not pile up. The clock and
        // messages stay those of the fixture.
        m_vlastniSluzby.emplace(
            platform::Services{.clock = &m_hodiny, .random = &*m_vlastniNahoda, .messages = &m_zpravy});
    }
    int struck(windows::frmzkouseni& o) const {
        int pocet = 0;
        for (int16_t k = 0; k < 8; ++k)
            pocet += o.vyberObrazku().JizVybrana(k);
        return pocet;
    }

    Obrazky media;
    ScopedMedia m_media{media};
    // Declared before the services that point to it, so it outlives them.
    std::optional<platform::FixedRandom> m_vlastniNahoda;
    std::optional<platform::ScopedServices> m_vlastniSluzby;
};

TEST_F(PictureHints, StrikeAtMostTwoCellsNeverTheRightOneAndWriteNoRow) {
    zk.Nastaveni().NapovedaZdarma = true;
    windows::frmzkouseni& o = otevri();
    ASSERT_TRUE(o.cmdNapovedaVyber().isVisible());
    EXPECT_FALSE(o.cmdNapoveda().isVisible());
    const int spravne = zk.SlovickoVyberuSpravne();
    // Offsets 1 and 5 round the eight places give two different wrong ones: with the right place
    // at 6, a is 7 and b is 3.
    const int a = (spravne + 1) % 8, b = (spravne + 5) % 8;
    // The first strike meets the right place twice, the second the place just struck.
    nahoda({spravne, spravne, a, a, b});
    const int pred = radku();
    klik(o.cmdNapovedaVyber());
    EXPECT_TRUE(o.vyberObrazku().JizVybrana(static_cast<int16_t>(a)));
    EXPECT_TRUE(o.vyberObrazku().JizVybrana(static_cast<int16_t>(b)));
    EXPECT_EQ(struck(o), 2);
    EXPECT_FALSE(o.NapovedaPouzita()) << "the first free hint";
    // The count goes by clicks and not by cells: two were struck, one hint is counted.
    EXPECT_EQ(o.PocetNapoved(), 1);

    // Only the right place and struck ones come up: nothing is struck, the hint still counts.
    nahoda({spravne, a});
    // That this click returns at all shows that the search gives up after a limited number of
    // tries.
    klik(o.cmdNapovedaVyber());
    EXPECT_EQ(struck(o), 2);
    EXPECT_TRUE(o.NapovedaPouzita());
    EXPECT_EQ(o.PocetNapoved(), 2);
    EXPECT_FALSE(o.vyberObrazku().JizVybrana(static_cast<int16_t>(spravne)));
    EXPECT_FALSE(o.Vyhodnoceno());
    EXPECT_EQ(radku(), pred) << "a picture hint records no answer";
}

TEST_F(PictureHints, AreChargedAtOnceWithoutFreeHintsAndNeverStrikeTheRightPlace) {
    windows::frmzkouseni& o = otevri();
    const int spravne = zk.SlovickoVyberuSpravne();
    nahoda({0, 1, 2, 3, 4, 5, 6, 7});
    for (int i = 1; i <= 5; ++i) {
        klik(o.cmdNapovedaVyber());
        EXPECT_TRUE(o.NapovedaPouzita());
        // At most two new cells a click, and only seven wrong ones exist, so the bounds run 2, 4,
        // 6, 7, 7.
        EXPECT_LE(struck(o), std::min(2 * i, 7));
        EXPECT_FALSE(o.vyberObrazku().JizVybrana(static_cast<int16_t>(spravne)));
    }
    // By the fifth click each wrong place is struck and the right one alone remains.
    EXPECT_EQ(struck(o), 7);
}

} // namespace
