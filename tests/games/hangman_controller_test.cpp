// The Hangman controller: the draw of a series, its end, the hint, setting 38, and a word group as the
// source of the running test's words; and the engine's part around a series.
#include "games/c_hry_obesenec.h"
#include "games/c_hry_skupiny_slovicek.h"
#include "games/c_otazkovac.h"
#include "learning/engine_fixture.h"
#include "support/scripted_game_windows.h"

#include <QFile>
#include <QTemporaryDir>
#include <set>

namespace {

using games::c_hry_obesenec;

class HangmanController : public enginetest::EngineFixture {
protected:
    // The base SetUp runs first, then the controller is pointed at the running test's own
    // collection, so words a test adds with pridej are the ones it draws from.
    void SetUp() override {
        EngineFixture::SetUp();
        obesenec.setKolekce(&zk.Kolekce_slovicek());
    }
    // Declaration order matters from here down: m_herni is built on herni, and obesenec on
    // otazkovac and bezSkupin, so each must exist before its user and outlive it.
    testsupport::ScriptedOknaHer herni;
    games::ScopedOknaHer m_herni{herni};
    games::C_otazkovac otazkovac;
    // No game.dat: no groups.
    games::c_Hry_skupiny_slovicek bezSkupin{QString()};
    c_hry_obesenec obesenec{otazkovac, bezSkupin};
};

TEST_F(HangmanController, SeriesDrawsOnlyUsableWordsEachOnce) {
    pridej(1, QStringLiteral("ice cream"));
    pridej(2, QStringLiteral("don't"));
    pridej(3, QStringLiteral("dog"))->SetVyrazenoZeZkouseni(true);
    pridej(4, QStringLiteral("2020"));
    pridej(5, QStringLiteral("cat"));
    pridej(6, QStringLiteral("Café"));
    std::set<QString> tazena;
    // The loop ends only when a draw fails, and the set's insert reports a word that comes up a
    // second time.
    while (obesenec.GenerujDalsiSlovicko()) {
        EXPECT_TRUE(obesenec.Slovicko()->PouzitoVeHre());
        EXPECT_TRUE(tazena.insert(obesenec.Slovicko()->Anglicky()).second);
    }
    // Four of the six drop out: "ice cream" for its space, "don't" for its apostrophe, "2020" for
    // its digits, and "dog" because it is excluded from the test. The accented letter in "Café" is
    // no obstacle.
    EXPECT_EQ(tazena, (std::set<QString>{QStringLiteral("cat"), QStringLiteral("Café")}));
}

// The cases share one controller, so their order counts. With 3 solved, 8 failures lose but 7 only
// run out of words; 8 solved win even beside 8 failures.
TEST_F(HangmanController, SeriesEndsTable) {
    pridej(1, QStringLiteral("cat"));
    pridej(2, QStringLiteral("dog"));
    struct Pripad {
        int vyreseno, neuspesne;
        c_hry_obesenec::Dalsi dalsi;
    };
    using D = c_hry_obesenec::Dalsi;
    // Each case draws one word; the second draws the last one, later ones find none.
    for (const Pripad& p : {Pripad{0, 0, D::Hrat}, Pripad{8, 0, D::Vyhra}, Pripad{3, 8, D::Prohra},
                            Pripad{3, 7, D::Nedostatek}, Pripad{8, 8, D::Vyhra}})
        EXPECT_EQ(obesenec.DalsiKolo(p.vyreseno, p.neuspesne), p.dalsi) << p.vyreseno << " " << p.neuspesne;
}

TEST_F(HangmanController, SeriesWithoutUsableWordShowsNoWindow) {
    pridej(1, QStringLiteral("ice cream"));
    // The answer is queued beforehand because the message appears inside the call that follows.
    m_zpravy.answer(platform::MsgAnswer::Ok);
    obesenec.SpustnekonecneZkouseni();
    EXPECT_TRUE(herni.zaznam.isEmpty());
    ASSERT_EQ(m_zpravy.shown().size(), 1U);
    EXPECT_EQ(m_zpravy.shown()[0].text, QStringLiteral("Zkoušení neobsahuje dostatek slovíček"));
}

TEST_F(HangmanController, HintUsesSetting38AndLeavesTheMark) {
    C_slovicko* slovo = pridej(1, QStringLiteral("ice-cream"));
    struct Pripad {
        int ulozeno;
        int16_t povoleno;
    };
    // Stored values 7, 8 and 9 are taken as they are; 6 and 12 fall outside and both give 9.
    for (const Pripad& p : {Pripad{9, 9}, Pripad{8, 8}, Pripad{7, 7}, Pripad{6, 9}, Pripad{12, 9}}) {
        Uzivatel().SetVlastnost(38, 1, p.ulozeno, true);
        // Starting from 0 makes a case fail if the window never opens, since the callback alone
        // fills this in.
        int16_t videno = 0;
        herni.obesenec = [&](c_hry_obesenec& o) {
            videno = o.PocetChyb();
            EXPECT_FALSE(o.NekonecneZkouseni());
            EXPECT_EQ(o.Slovicko(), slovo);
        };
        obesenec.setSlovicko(slovo);
        obesenec.Zobraz();
        EXPECT_EQ(videno, p.povoleno) << p.ulozeno;
    }
    EXPECT_FALSE(slovo->PouzitoVeHre());
}

TEST_F(HangmanController, SettingsConfirmedOnlyWithTries) {
    // With no callback nothing sets the tries, so the window counts as not confirmed, though it is
    // still recorded.
    EXPECT_FALSE(obesenec.ZobrazNastaveni());
    herni.obesenecNastaveni = [](c_hry_obesenec& o) { o.setPocetChyb(7); };
    EXPECT_TRUE(obesenec.ZobrazNastaveni());
    EXPECT_EQ(herni.zaznam, QStringList({"obesenec nastaveni", "obesenec nastaveni"}));
}

TEST_F(HangmanController, WordGroupReplacesTheTestsWordsAndItsFilterStays) {
    pridej(1, QStringLiteral("cat"));
    // A sort order other than 0 is set first, so that the reset to 0 checked below can be seen.
    zk.Kolekce_slovicek().SetRaditPodle(3);
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(QStringLiteral("game.dat"));
    QFile soubor(cesta);
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.write("Nic@999999\r\nPsi@" + QByteArray::number(testsupport::fixture::kPetrsDog) + "\r\n");
    // Closing writes out the buffered bytes before the groups are built from the path.
    soubor.close();
    games::c_Hry_skupiny_slovicek skupiny(cesta);
    // This local controller hides the fixture's, which has no groups, and needs its own setKolekce
    // because SetUp served only the other one.
    c_hry_obesenec obesenec(otazkovac, skupiny);
    obesenec.setKolekce(&zk.Kolekce_slovicek());
    // Groups count from 0, so 1 picks the second line, "Psi"; "cat" gives way to the one word
    // whose id that line lists.
    obesenec.PouzijSkupinu(1);
    EXPECT_EQ(skupiny.Aktualni(), 1);
    EXPECT_EQ(zk.Kolekce_slovicek().FiltrIdwIN(), QString::number(testsupport::fixture::kPetrsDog));
    EXPECT_EQ(zk.Kolekce_slovicek().RaditPodle(), 0);
    ASSERT_EQ(zk.Count(), 1);
    EXPECT_EQ(zk.Item(0)->Anglicky(), QStringLiteral("Dog"));
}

// The engine plays the chooser's hangman, clears the marks afterwards and drops its current word.
TEST_F(HangmanController, ChooserSeriesClearsMarksAndDropsTheCurrentWord) {
    // The suffixes run from a to p, keeping all 16 words free of digits.
    for (int i = 0; i < 16; ++i)
        pridej(i + 1, QStringLiteral("word") + QChar(u'a' + i));
    Uzivatel().SetVlastnost(2, 0, true);
    okna.volby = {{C_zkouseni::kObesenec, -1}};
    // This gives the engine a current word, without which the final null check would prove
    // nothing; the record is then cleared so it holds the series alone.
    zk.DalsiSlovicko();
    hry.zaznam.clear();
    // One mark is set by hand so that the clearing has something to remove.
    zk.Kolekce_slovicek().Item(3)->SetPouzitoVeHre(true);
    EXPECT_EQ(zk.SpustZkouseni(false), VysledekSpusteni::Zruseno);
    EXPECT_EQ(hry.zaznam, QStringList({"obesenec nastaveni", "obesenec"}));
    for (int i = 0; i < zk.Count(); ++i)
        EXPECT_FALSE(zk.Item(i)->PouzitoVeHre());
    EXPECT_EQ(zk.AktualniSlovicko(), nullptr);
}

} // namespace
