// The games' main road in process, on the real frame and windows over a copy of the delivered database:
// the games page starts "Razediverer", its settings start a two-player game whose board replaces the page,
// a word dragged from the rack onto the board is evaluated, and "Ukončit" returns to the games page.
#include "app/games_fixture.h"
#include "learning/engine_fixture.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_kolekce.h"

namespace {

using testsupport::GamesRoad;
using testsupport::klik;
using testsupport::naOkne;

TEST_F(GamesRoad, ABoardGameIsStartedPlayedAndLeftBackToTheGamesPage) {
    auto* hry = qobject_cast<windows::frmHry*>(windows::OtevriStranku(5, m_zkouseni));
    ASSERT_NE(hry, nullptr);
    QPointer<windows::frmHry> stranaHer(hry);

    int stridani = 0;
    naOkne<games::frmHryScrableNastaveni>([&](games::frmHryScrableNastaveni& okno) {
        okno.cmbPocetPismen().setCurrentIndex(2);
        okno.cmbPocetHracu().setCurrentIndex(1);
        okno.txtJmeno1().setText(QStringLiteral("Kateřina"));
        okno.txtJmeno2().setText(QStringLiteral("Jiří"));
        naOkne<games::frmHryScrableStridani>([&](games::frmHryScrableStridani& dalsi) {
            ++stridani;
            EXPECT_FALSE(dalsi.Scrable().odpocet().bezi());
            klik(dalsi.cmdPokracovat());
        });
        klik(okno.cmdPokracovat());
    });
    // "Razediverer" is the games' last row.
    hry->Prehled1().ZobrazPrehled(4);
    klik(hry->cmdSpustit());
    ASSERT_EQ(stridani, 1) << "the first player's turn is announced";

    auto* deska = qobject_cast<games::frmHryScrable*>(Main_hlavni::AktualniFormular());
    ASSERT_NE(deska, nullptr) << "the board is the frame's current page";
    EXPECT_EQ(deska->parentWidget(), &app::frmmain());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(stranaHer.isNull()) << "the games page is gone while the board plays";
    games::C_hry_scrable& hra = deska->hra();
    EXPECT_EQ(hra.PocetPismen(), 7);
    EXPECT_EQ(hra.ZobrazJmenoAktualnihoHrace(), QStringLiteral("Kateřina"));
    EXPECT_EQ(hra.ZobrazPismenko(6, 6), QStringLiteral("A"));

    // The developer aid gives the rack the letters of the word.
    QTest::keyClicks(deska->findChild<QLineEdit*>(), QStringLiteral("ct"));
    for (auto* tlacitko : deska->findChildren<controls::ButtonW*>())
        if (tlacitko != &deska->cmdVyhodnotit() && tlacitko != &deska->cmdPokracovat())
            klik(*tlacitko);
    ASSERT_EQ(hra.ZobrazPismenkaAktualnihoHrace(), QStringLiteral("CT"));
    pretahni(*deska, 0, 5, 6);
    EXPECT_EQ(hra.ZobrazPismenko(5, 6), QStringLiteral("C"));
    EXPECT_EQ(deska->Pismenka().pismenka(), QStringLiteral("T"));
    pretahni(*deska, 0, 7, 6);
    EXPECT_EQ(hra.ZobrazPismenko(7, 6), QStringLiteral("T"));
    EXPECT_TRUE(deska->pismenoVRuce().isEmpty());

    klik(deska->cmdVyhodnotit());
    ASSERT_TRUE(deska->vyhodnoceno());
    ASSERT_EQ(deska->seznamSlov().Count(), 1);
    EXPECT_EQ(hra.VypisSlovSlovo(0).toUpper(), QStringLiteral("CAT"));
    EXPECT_TRUE(hra.VypisSlovSpravne(0));
    EXPECT_EQ(deska->lblSkoreTahu().text(), QStringLiteral("3"));

    naOkne<games::frmHryScrableStridani>([&](games::frmHryScrableStridani& dalsi) {
        ++stridani;
        klik(dalsi.cmdPokracovat());
    });
    klik(deska->cmdPokracovat());
    EXPECT_EQ(stridani, 2);
    EXPECT_EQ(hra.ZobrazJmenoAktualnihoHrace(), QStringLiteral("Jiří"));
    EXPECT_TRUE(hra.JeVyhodnoceny(7, 6)) << "the accepted word stays for good";

    QPointer<games::frmHryScrable> hlidana(deska);
    m_zpravy.answer(platform::MsgAnswer::Yes);
    ASSERT_TRUE(testsupport::stiskni(deska->MyRibbon1(), QStringLiteral("Ukončit")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(hlidana.isNull()) << "the board page is gone";
    auto* zpet = qobject_cast<windows::frmHry*>(Main_hlavni::AktualniFormular());
    ASSERT_NE(zpet, nullptr) << "the games page is current again";
    EXPECT_EQ(app::frmmain().windowTitle(), QStringLiteral("Hry - Tarvenix"));
    EXPECT_TRUE(m_zpravy.allAnswersUsed());
}

TEST_F(GamesRoad, TheGamesPageIsStoredAsTheStartPageAndFillsTheWordsWithFirstNouns) {
    Uzivatel().SetVlastnost(10, 1, 0, true);
    ASSERT_NE(qobject_cast<windows::frmHry*>(windows::OtevriStranku(5, m_zkouseni)), nullptr);
    EXPECT_EQ(Uzivatel().GetVlastnost(10).toInt(), 5);
    EXPECT_EQ(Uzivatel()
                  .Databaze()
                  .scalar(QStringLiteral("SELECT hodnota FROM user_set WHERE user = ? AND promena = '10'"),
                          {C_User::kVychoziUzivatel})
                  .toString(),
              QStringLiteral("5"))
        << "stored at once";
    // A user who has answered no word gets random nouns of the first three levels, at most 100.
    const C_slovicko_kolekce& slovicka = m_zkouseni.Kolekce_slovicek();
    ASSERT_EQ(slovicka.Count(), 100);
    for (int16_t i = 0; i < slovicka.Count(); ++i) {
        const C_slovicko& s = *slovicka.Item(i);
        EXPECT_EQ(s.SlovniDruh(), 1) << s.Anglicky().toStdString();
        EXPECT_GE(s.Uroven(), 1) << s.Anglicky().toStdString();
        EXPECT_LE(s.Uroven(), 3) << s.Anglicky().toStdString();
    }
}

TEST_F(GamesRoad, XWordAndHangmanNeedSixteenWordsWithoutBlanksOrMarks) {
    enginetest::SkriptovaneHry hry;
    ScopedHryZkouseni hryInstalled{hry};
    auto* stranka = qobject_cast<windows::frmHry*>(windows::OtevriStranku(5, m_zkouseni));
    ASSERT_NE(stranka, nullptr);
    // Words of letters only, and one with a blank that does not count.
    QStringList pismena;
    for (auto r =
             Uzivatel().Databaze().query(QStringLiteral("SELECT idw FROM slovnik WHERE user = 0 AND slovo "
                                                        "NOT GLOB '*[^A-Za-z]*' ORDER BY idw LIMIT 16"));
         !r.eof(); r.moveNext())
        pismena << r.field(0).toString();
    ASSERT_EQ(pismena.size(), 16);
    const QString sMezerou =
        Uzivatel()
            .Databaze()
            .scalar(QStringLiteral("SELECT min(idw) FROM slovnik WHERE user = 0 AND slovo GLOB '?* ?*'"))
            .toString();
    const struct {
        int pouzitelnych;
        int radek;
        const char* spusteno;
    } pripady[] = {{15, 0, nullptr},
                   {15, 1, nullptr},
                   {16, 0, "krizovka nastaveni"},
                   {16, 1, "obesenec nastaveni z her"}};
    for (const auto& p : pripady) {
        C_slovicko_kolekce kolekce;
        kolekce.SetFiltrIdwIN(QStringList(pismena.mid(0, p.pouzitelnych)).join(u',') + u',' + sMezerou);
        kolekce.NactiVse();
        ASSERT_EQ(kolekce.Count(), p.pouzitelnych + 1);
        m_zkouseni.setKolekce_slovicek(&kolekce);
        m_zkouseni.setZpusobNalozeniSeSlovicky(C_zkouseni::kKrabice);
        hry.zaznam.clear();
        const size_t boxu = m_zpravy.shown().size();
        if (!p.spusteno)
            m_zpravy.answer(platform::MsgAnswer::Ok);
        stranka->Prehled1().ZobrazPrehled(p.radek);
        klik(stranka->cmdSpustit());
        if (p.spusteno) {
            EXPECT_EQ(hry.zaznam.value(0), QString::fromUtf8(p.spusteno));
            EXPECT_EQ(m_zpravy.shown().size(), boxu);
        } else {
            EXPECT_TRUE(hry.zaznam.isEmpty()) << hry.zaznam.join(u';').toStdString();
            ASSERT_EQ(m_zpravy.shown().size(), boxu + 1);
            EXPECT_EQ(m_zpravy.shown().back().text, QStringLiteral("Zkoušení neobsahuje dostatek slovíček"));
            EXPECT_EQ(m_zpravy.shown().back().icon, platform::MsgIcon::Information);
            EXPECT_EQ(m_zkouseni.ZpusobNalozeniSeSlovicky(), C_zkouseni::kKrabice) << "the mode is kept";
        }
        m_zkouseni.setKolekce_slovicek(nullptr);
    }
}

} // namespace
