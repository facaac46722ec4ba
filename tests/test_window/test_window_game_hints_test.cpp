// The tool bar's hangman and crossword hints on the real test window: they open the real game windows on
// the word being asked, through the same controllers the games use.
#include "core/c_user.h"
#include "core/windows_fixture.h"
#include "games/c_hry_krizovka.h"
#include "games/windows/frm_hry_krizovka.h"
#include "games/windows/frm_hry_obesenec.h"
#include "games/windows/hry_zkouseni_oken.h"
#include "games/windows/okna_her_oken.h"
#include "support/held_key.h"
#include "support/keyboard_walk.h"
#include "test_window_fixture.h"
#include "ui/controls/my_ribbon.h"
#include "ui/controls/pismenka.h"

#include <gtest/gtest.h>

namespace {
using namespace testwindow;
using namespace testsupport::fixture;
using testsupport::naOkne;

class GameHints : public TestWindowFixture {
protected:
    void SetUp() override {
        TestWindowFixture::SetUp();
        hry.PoPrihlaseni();
    }
    // Four words of the same letters, from which X-Word builds its grid on the asked one.
    void slovaKrizovky() {
        pridej(kCat, QStringLiteral("cat"), QStringLiteral("kočka"));
        pridej(kDog, QStringLiteral("act"), QStringLiteral("čin"));
        pridej(kHorse, QStringLiteral("tab"), QStringLiteral("záložka"));
        pridej(kTea, QStringLiteral("bat"), QStringLiteral("netopýr"));
    }

    games::OknaHerOken oknaHer;
    games::ScopedOknaHer m_oknaHer{oknaHer};
    games::HryZkouseniOken hry;
    ScopedHryZkouseni m_hry{hry};
};

TEST_F(GameHints, SibeniceIsOnePuzzleOnTheAskedWordWithSetting38sTries) {
    pridej(kCat, QStringLiteral("cat"), QStringLiteral("kočka"));
    Uzivatel().SetVlastnost(38, 1, 7, true);
    windows::frmzkouseni& o = otevri();
    bool videno = false;
    naOkne<games::frmHryObesenec>([&](games::frmHryObesenec& okno) {
        videno = true;
        EXPECT_EQ(&okno.Obesenec(), &hry.Obesenec());
        EXPECT_EQ(okno.PocetChyb(), 7);
        EXPECT_EQ(okno.Pismenka1().pismenka(), QStringLiteral("___"));
        QTest::keyClicks(&okno, QStringLiteral("cat"));
        klik(okno.cmdPokracovat());
    });
    Q_EMIT o.ribbon().Click(QStringLiteral("sibenice"));
    EXPECT_TRUE(videno);
    EXPECT_TRUE(o.NapovedaPouzita());
    EXPECT_FALSE(zk.AktualniSlovicko()->PouzitoVeHre());
}

TEST_F(GameHints, KrizovkaRecordsItsRowsWithTheTestsIdz) {
    slovaKrizovky();
    windows::frmzkouseni& o = otevri();
    const int pred = radku();
    int sRadkem = 0;
    naOkne<games::frmHryKrizovka>([&](games::frmHryKrizovka& okno) {
        EXPECT_EQ(&okno.Krizovka(), &hry.Krizovka());
        EXPECT_EQ(okno.Krizovka().Tajenka(), zk.AktualniSlovicko());
        for (int r = 0; r < okno.mrizka().Radku(); ++r)
            sRadkem += okno.mrizka().MaSlovo(r) ? 1 : 0;
        klik(okno.cmdVyhodnotit());
        klik(okno.cmdZobrazit());
        klik(okno.cmdPokracovat());
    });
    Q_EMIT o.ribbon().Click(QStringLiteral("krizovka"));
    EXPECT_GT(sRadkem, 0);
    EXPECT_EQ(radku(), pred + sRadkem);
    EXPECT_TRUE(o.NapovedaPouzita());
}

// A key held down in a game opened as a hint acts in the game alone: a held letter is one guess in Hangman
// and types on from cell to cell in X-Word, and a held Esc closes the game once. Its repeats then reach the
// test window, which the window manager makes active again behind the game, and open no end dialog there.
TEST_F(GameHints, AHeldKeyActsInTheHintGameAloneAndAHeldEscClosesOnlyTheGame) {
    slovaKrizovky();
    windows::frmzkouseni& o = otevri();
    const testsupport::ZadneOknoBehem bezKonce(windows::frmZkouseniKonec::staticMetaObject);
    const auto drzVeHre = [](QDialog& hra, const std::function<void()>& pismeno) {
        const testsupport::ZavriNaKonci zavri(hra);
        ASSERT_TRUE(testsupport::aktivuj(hra));
        pismeno();
        testsupport::poZavreniAktivuj(hra, app::frmmain());
        testsupport::drzKlavesu(Qt::Key_Escape);
        EXPECT_FALSE(hra.isVisible());
    };
    const std::pair<const char*, std::function<void()>> hry[] = {
        {"sibenice",
         [&] {
             naOkne<games::frmHryObesenec>([&](games::frmHryObesenec& okno) {
                 drzVeHre(okno, [&] {
                     testsupport::drzKlavesu(Qt::Key_X);
                     EXPECT_EQ(okno.kolo().Chyby(), 1);
                     EXPECT_EQ(okno.pismenkaPouzita().pismenka(), QStringLiteral("X"));
                 });
             });
         }},
        {"krizovka",
         [&] {
             naOkne<games::frmHryKrizovka>([&](games::frmHryKrizovka& okno) {
                 drzVeHre(okno, [&] {
                     ASSERT_EQ(QApplication::focusWidget(), &okno.picv());
                     testsupport::drzKlavesu(Qt::Key_Z, 4);
                     const games::KrizovkaMrizka& mrizka = okno.mrizka();
                     int napsano = 0;
                     for (int r = 0; r < mrizka.Radku(); ++r)
                         for (int c = mrizka.PrvniSloupec(r); c <= mrizka.PosledniSloupec(r); ++c)
                             napsano += mrizka.Pismeno(r, c) == QStringLiteral("Z") ? 1 : 0;
                     EXPECT_EQ(napsano, 5) << "the first row's three cells and two of the next";
                     EXPECT_EQ(mrizka.KurzorRadek(), 1);
                 });
             });
         }},
    };
    for (const auto& [tlacitko, hra] : hry) {
        SCOPED_TRACE(tlacitko);
        app::frmmain().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&app::frmmain()));
        const int pred = radku();
        hra();
        Q_EMIT o.ribbon().Click(QString::fromLatin1(tlacitko));
        EXPECT_EQ(windows::testoveOkno(), &o);
        EXPECT_FALSE(o.Vyhodnoceno());
        EXPECT_EQ(radku(), pred);
    }
}
} // namespace
