// The games' main road in process, on the real frame and windows over a copy of the delivered database:
// the games page starts "RazeDiverer", its settings start a two-player game whose board replaces the page,
// a word dragged from the rack onto the board is evaluated, and "Ukončit" returns to the games page;
// "Hangman" plays a word group of the delivered game.dat to the win, "X-Word" records a typed crossword,
// "Zuvu'd er o Rizo?" and "Metamorphosis" play one game each with their records.
#include "app/games_fixture.h"
#include "games/c_hry_krizovka.h"
#include "games/c_hry_obesenec.h"
#include "games/c_hry_skupiny_slovicek.h"
#include "games/windows/frm_hry_krabice.h"
#include "games/windows/frm_hry_krabice_nastaveni.h"
#include "games/windows/frm_hry_krizovka.h"
#include "games/windows/frm_hry_krizovka_nastaveni.h"
#include "games/windows/frm_hry_obesenec.h"
#include "games/windows/frm_hry_obesenec_nastaveni.h"
#include "games/windows/frm_hry_promeny.h"
#include "games/windows/frm_hry_promeny_nastaveni.h"
#include "games/windows/frm_otazkovac.h"
#include "games/windows/pismenka_promeny.h"
#include "learning/engine_fixture.h"
#include "platform/database/connection.h"
#include "platform/drawing/surface_widget.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_kolekce.h"

namespace {

using testsupport::GamesRoad;
using testsupport::klik;
using testsupport::naOkne;

// The handlers are nested as the windows open: each naOkne is set before the click that brings up
// its window, and has run by the time that klik returns. What a handler finds is therefore checked
// after the click.
TEST_F(GamesRoad, ABoardGameIsStartedPlayedAndLeftBackToTheGamesPage) {
    auto* hry = qobject_cast<windows::frmHry*>(windows::OtevriStranku(5, m_zkouseni));
    ASSERT_NE(hry, nullptr);
    // Shows later whether the games page was really deleted and not just hidden behind the board.
    QPointer<windows::frmHry> stranaHer(hry);

    // "RazeDiverer" is the games' last row, named there as its dialogs and its board are named.
    ASSERT_EQ(hry->Prehled1().ZobrazPrehled(4), 4);
    // Gathers all texts drawn in row 4, as a row can consist of several pieces.
    QStringList textyRadku;
    for (const Prehled::TextPolozky& t : hry->Prehled1().TextyViditelnych())
        if (t.polozka == 4)
            textyRadku << t.text;
    const QString nazev = QStringLiteral("RazeDiverer");
    EXPECT_TRUE(textyRadku.contains(nazev)) << textyRadku.join(u'|').toStdString();

    int stridani = 0;
    naOkne<games::frmHryScrableNastaveni>([&](games::frmHryScrableNastaveni& okno) {
        EXPECT_EQ(okno.windowTitle(), nazev + QStringLiteral(" - nastavení"));
        // The third choice gives seven letters and the second choice below gives two players; the
        // letter count is checked once the board is open.
        okno.cmbPocetPismen().setCurrentIndex(2);
        okno.cmbPocetHracu().setCurrentIndex(1);
        okno.txtJmeno1().setText(QStringLiteral("Kateřina"));
        okno.txtJmeno2().setText(QStringLiteral("Jiří"));
        // Set inside the settings handler, because the button clicked next is what opens the
        // announcement.
        naOkne<games::frmHryScrableStridani>([&](games::frmHryScrableStridani& dalsi) {
            ++stridani;
            // The clock of the turn must not run while the players change places.
            EXPECT_FALSE(dalsi.Scrable().odpocet().bezi());
            klik(dalsi.cmdPokracovat());
        });
        klik(okno.cmdPokracovat());
    });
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
    // The aid's button has no accessor, so it is found by leaving out the two buttons that would
    // evaluate or end the turn. The letters have to be typed before it is clicked.
    for (auto* tlacitko : deska->findChildren<controls::ButtonW*>())
        if (tlacitko != &deska->cmdVyhodnotit() && tlacitko != &deska->cmdPokracovat())
            klik(*tlacitko);
    ASSERT_EQ(hra.ZobrazPismenkaAktualnihoHrace(), QStringLiteral("CT"));
    // The centre square (6, 6) already holds "A", so "C" goes to its left and "T" to its right to
    // make CAT.
    pretahni(*deska, 0, 5, 6);
    EXPECT_EQ(hra.ZobrazPismenko(5, 6), QStringLiteral("C"));
    EXPECT_EQ(deska->Pismenka().pismenka(), QStringLiteral("T"));
    // Again tile 0: the rack closed up when "C" left it, and "T" moved to the first place.
    pretahni(*deska, 0, 7, 6);
    EXPECT_EQ(hra.ZobrazPismenko(7, 6), QStringLiteral("T"));
    // After the release no letter may still hang on the pointer.
    EXPECT_TRUE(deska->pismenoVRuce().isEmpty());

    klik(deska->cmdVyhodnotit());
    ASSERT_TRUE(deska->vyhodnoceno());
    ASSERT_EQ(deska->seznamSlov().Count(), 1);
    EXPECT_EQ(hra.VypisSlovSlovo(0).toUpper(), QStringLiteral("CAT"));
    EXPECT_TRUE(hra.VypisSlovSpravne(0));
    EXPECT_EQ(deska->lblSkoreTahu().text(), QStringLiteral("3"));

    // Continuing passes the turn to the second player and announces it, so a new handler is needed
    // for this click.
    naOkne<games::frmHryScrableStridani>([&](games::frmHryScrableStridani& dalsi) {
        ++stridani;
        klik(dalsi.cmdPokracovat());
    });
    klik(deska->cmdPokracovat());
    EXPECT_EQ(stridani, 2);
    EXPECT_EQ(hra.ZobrazJmenoAktualnihoHrace(), QStringLiteral("Jiří"));
    EXPECT_TRUE(hra.JeVyhodnoceny(7, 6)) << "the accepted word stays for good";

    QPointer<games::frmHryScrable> hlidana(deska);
    // The answer is queued before the button is pressed, since leaving the game asks first and the
    // question is answered during the press.
    m_zpravy.answer(platform::MsgAnswer::Yes);
    ASSERT_TRUE(testsupport::stiskni(deska->MyRibbon1(), QStringLiteral("Ukončit")));
    // The board is deleted through the event queue; without this it would still exist at the next
    // check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(hlidana.isNull()) << "the board page is gone";
    auto* zpet = qobject_cast<windows::frmHry*>(Main_hlavni::AktualniFormular());
    ASSERT_NE(zpet, nullptr) << "the games page is current again";
    EXPECT_EQ(app::frmmain().windowTitle(), QStringLiteral("Hry - Tarvenix"));
    // An answer left over would mean that the question was never asked.
    EXPECT_TRUE(m_zpravy.allAnswersUsed());
}

TEST_F(GamesRoad, TheGamesPageIsStoredAsTheStartPageAndFillsTheWordsWithFirstNouns) {
    // Starts from another value, so that the 5 below can only come from opening the page.
    Uzivatel().SetVlastnost(10, 1, 0, true);
    ASSERT_NE(qobject_cast<windows::frmHry*>(windows::OtevriStranku(5, m_zkouseni)), nullptr);
    EXPECT_EQ(Uzivatel().GetVlastnost(10).toInt(), 5);
    // Read straight from the table, because GetVlastnost alone would not show that the value has
    // reached the database.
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
    // Takes the place of the fixture's games for this test and records which game would start, so
    // no game window opens.
    enginetest::SkriptovaneHry hry;
    ScopedHryZkouseni hryInstalled{hry};
    auto* stranka = qobject_cast<windows::frmHry*>(windows::OtevriStranku(5, m_zkouseni));
    ASSERT_NE(stranka, nullptr);
    // Words of letters only, and one with a blank that does not count.
    QStringList pismena;
    // The pattern drops every word holding a character other than a letter; the first 16 by idw
    // keep the choice the same in each run.
    for (auto r =
             Uzivatel().Databaze().query(QStringLiteral("SELECT idw FROM slovnik WHERE user = 0 AND slovo "
                                                        "NOT GLOB '*[^A-Za-z]*' ORDER BY idw LIMIT 16"));
         !r.eof(); r.moveNext())
        pismena << r.field(0).toString();
    ASSERT_EQ(pismena.size(), 16);
    // Needs at least one character on each side of the blank, so this is an entry of two or more
    // words.
    const QString sMezerou =
        Uzivatel()
            .Databaze()
            .scalar(QStringLiteral("SELECT min(idw) FROM slovnik WHERE user = 0 AND slovo GLOB '?* ?*'"))
            .toString();
    // Both games on either side of the limit: 15 usable words are refused, 16 start the settings.
    // A null spusteno marks a refusal.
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
        // The entry with the blank is added in each case. With 15 usable words the collection
        // therefore holds 16 in all and is still refused, which proves that the game counts usable
        // words and not the size of the collection.
        kolekce.SetFiltrIdwIN(QStringList(pismena.mid(0, p.pouzitelnych)).join(u',') + u',' + sMezerou);
        kolekce.NactiVse();
        ASSERT_EQ(kolekce.Count(), p.pouzitelnych + 1);
        m_zkouseni.setKolekce_slovicek(&kolekce);
        // Set to a known mode, so that a refused start can be seen to leave it alone.
        m_zkouseni.setZpusobNalozeniSeSlovicky(C_zkouseni::kKrabice);
        hry.zaznam.clear();
        // The shown boxes add up over all cases, so each case compares with the count before its
        // click.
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
        // The collection is a local of this round and must be detached before it goes out of
        // scope.
        m_zkouseni.setKolekce_slovicek(nullptr);
    }
}

// Hangman from the games page: the dialog picks 7 tries and the group "Domácí zvířata", whose words the
// test then holds; eight solved puzzles end in the winner's box, and no word keeps its game mark.
TEST_F(GamesRoad, HangmanPlaysAWordGroupFromTheGamesPageToTheWin) {
    auto* hry = qobject_cast<windows::frmHry*>(windows::OtevriStranku(5, m_zkouseni));
    ASSERT_NE(hry, nullptr);
    // Filled inside the handlers and checked after the game. They are declared out here because
    // the windows are gone by then.
    QStringList mimoSkupinu;
    int slovTestu = 0;
    QString zprava, titulek;
    bool obrazek = false;
    naOkne<games::frmHryObesenecNastaveni>([&](games::frmHryObesenecNastaveni& nastaveni) {
        nastaveni.cmbPokusu()->setCurrentText(QStringLiteral("7"));
        nastaveni.cmbSkupiny()->setCurrentText(QStringLiteral("Domácí zvířata"));
        naOkne<games::frmHryObesenec>([&](games::frmHryObesenec& okno) {
            EXPECT_EQ(okno.PocetChyb(), 7);
            // The group gives its words as ids split by commas, and each word of the test has to
            // be among them.
            const QStringList skupina = m_hry.Obesenec().Skupiny().GetSlovicka().split(u',');
            C_slovicko_kolekce& slova = m_zkouseni.Kolekce_slovicek();
            slovTestu = slova.Count();
            for (int16_t i = 0; i < slova.Count(); ++i)
                if (!skupina.contains(slova.Item(i)->ID()))
                    mimoSkupinu << slova.Item(i)->Anglicky();
            // Read before the first round, while the collection is as the dialog filled it.
            for (int kolo = 0; kolo < 8; ++kolo) {
                // Typing the whole secret word guesses each of its letters, so the round is solved
                // without a wrong try.
                QTest::keyClicks(&okno, okno.kolo().Tajenka());
                ASSERT_TRUE(okno.lblSpravne().isVisible()) << okno.kolo().Tajenka().toStdString();
                // Only the eighth continue brings the winner's box. Its handler is set before that
                // click and closes the box, or the click would not return.
                if (kolo == 7)
                    naOkne<games::frmOtazkovac>([&](games::frmOtazkovac& box) {
                        titulek = box.windowTitle();
                        obrazek = box.Image1()->isVisible();
                        zprava = box.Label1()->text();
                        klik(*box.cmdOk());
                    });
                klik(okno.cmdPokracovat());
            }
        });
        klik(*nastaveni.cmdOk());
    });
    // The row is selected last, just before the start, because the start button acts on the
    // selected game.
    hry->Prehled1().ZobrazPrehled(1);
    klik(hry->cmdSpustit());

    // Property 38 keeps the number of tries chosen in the dialog.
    EXPECT_EQ(Uzivatel().GetVlastnost(38).toInt(), 7);
    EXPECT_EQ(Uzivatel().GetVlastnost(48).toInt(), 1);
    // Nine words or more give each of the eight rounds a word of its own with one to spare.
    EXPECT_GE(slovTestu, 9);
    EXPECT_TRUE(mimoSkupinu.isEmpty()) << mimoSkupinu.join(u' ').toStdString();
    EXPECT_EQ(zprava, QStringLiteral("Gratulujeme k vítězství!"));
    EXPECT_EQ(titulek, QStringLiteral("Výhra"));
    EXPECT_TRUE(obrazek);
    C_slovicko_kolekce& slova = m_zkouseni.Kolekce_slovicek();
    for (int16_t i = 0; i < slova.Count(); ++i)
        EXPECT_FALSE(slova.Item(i)->PouzitoVeHre()) << slova.Item(i)->Anglicky().toStdString();
}

// X-Word from the games page: the first row typed right, the others left empty; "Vyhodnotit" records one
// answer per row that has a word, with the run's idz, and "Pokračovat >" builds another secret word.
TEST_F(GamesRoad, CrosswordFromTheGamesPageRecordsEveryRowWithTheRunsIdz) {
    auto* hry = qobject_cast<windows::frmHry*>(windows::OtevriStranku(5, m_zkouseni));
    ASSERT_NE(hry, nullptr);
    // Reads the idz at every call, so the count after the evaluation is for the run that is
    // current at that time.
    const auto odpovedi = [this] {
        return DB_Init::Databaze()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM slovnik_statistika WHERE idz = ?"),
                    {m_zkouseni.IDZkouseni()})
            .toInt();
    };
    const int pred = odpovedi();
    // The starting values are the opposite of what the test expects, so it fails if the handlers
    // never run.
    int radkuSeSlovem = -1, zapsano = -1;
    bool prvniDobre = false, druhyDobre = true;
    QString prvni, druha;
    naOkne<games::frmHryKrizovkaNastaveni>([&](games::frmHryKrizovkaNastaveni& nastaveni) {
        naOkne<games::frmHryKrizovka>([&](games::frmHryKrizovka& okno) {
            const games::KrizovkaMrizka& m = okno.mrizka();
            // Noted before the continue button replaces the crossword, to be compared with the
            // next secret word.
            prvni = okno.Krizovka().Tajenka()->Anglicky();
            radkuSeSlovem = 0;
            for (int r = 0; r < m.Radku(); ++r)
                radkuSeSlovem += m.MaSlovo(r) ? 1 : 0;
            // Looks for the first row that has a word, as a row may have none; the grid must hold
            // at least one word for the loop to end.
            int r = 0;
            while (!m.MaSlovo(r))
                ++r;
            // The click puts the cursor on the first cell of the row's word, from where the typed
            // letters run on.
            QTest::mouseClick(&okno.picv(), Qt::LeftButton, {}, okno.stredBunky(r, m.PrvniSloupec(r)));
            QTest::keyClicks(&okno.picv(), okno.Krizovka().SlovoVKrizovce(r)->Anglicky());
            klik(okno.cmdVyhodnotit());
            zapsano = odpovedi() - pred;
            // The secret column is used to ask for the row's result, since it is the one column
            // that crosses every row with a word.
            prvniDobre = m.Spravne(r, games::c_hry_Krizovka::kTajnySloupec);
            // One wrong row is enough to turn the flag false; it stays true only if all the rows
            // left empty were judged right.
            for (int dalsi = r + 1; dalsi < m.Radku(); ++dalsi)
                if (m.MaSlovo(dalsi))
                    druhyDobre = druhyDobre && m.Spravne(dalsi, games::c_hry_Krizovka::kTajnySloupec);
            klik(okno.cmdZobrazit());
            // Builds the next crossword in the same window, so the secret word is read again
            // through okno.
            klik(okno.cmdPokracovat());
            druha = okno.Krizovka().Tajenka()->Anglicky();
            // Ends the game window and with it the dialog's click that is still waiting below.
            okno.close();
        });
        klik(*nastaveni.cmdOk());
    });
    hry->Prehled1().ZobrazPrehled(0);
    klik(hry->cmdSpustit());

    // With a single row there would be none left empty, and the check of the wrong rows would
    // prove nothing.
    ASSERT_GT(radkuSeSlovem, 1);
    EXPECT_EQ(zapsano, radkuSeSlovem);
    EXPECT_TRUE(prvniDobre);
    EXPECT_FALSE(druhyDobre) << "empty cells make their rows wrong";
    // Compared in lower case, so that the same word in other capitals does not pass for a new one.
    EXPECT_NE(prvni.toLower(), druha.toLower());
}

// "Zuvu'd er o Rizo?" and "Metamorphosis" from the games page: a typed word or pair, one game each with
// its record, and the settings dialog's close box back to the page.
TEST_F(GamesRoad, WordBoxAndMetamorphosisAreStartedFromTheGamesPage) {
    auto* hry = qobject_cast<windows::frmHry*>(windows::OtevriStranku(5, m_zkouseni));
    ASSERT_NE(hry, nullptr);

    // Set by the innermost handler; without it, a game that never opened would pass unnoticed, as
    // the checks inside would not run.
    bool hrano = false;
    naOkne<games::frmHryKrabiceNastaveni>([&](games::frmHryKrabiceNastaveni& okno) {
        QTest::keyClicks(&okno.txtSlovo(), QStringLiteral("computer"));
        naOkne<games::frmHryKrabice>([&](games::frmHryKrabice& hra) {
            hrano = true;
            EXPECT_EQ(hra.lblRekord().text(), QStringLiteral("Rekord: Tarvenix (15)"));
            // All three use only letters of "computer", but "tpo" is no word. It is still counted
            // among the three on entry; only the evaluation judges the words.
            for (const QString& slovo : {QStringLiteral("top"), QStringLiteral("cute"), QStringLiteral("tpo")}) {
                QTest::keyClicks(&hra.txtVstup(), slovo);
                klik(hra.cmdVstup());
            }
            EXPECT_EQ(hra.lblCelkemSlov().text(), QStringLiteral("3"));
            // The evaluation asks for consent, so the answer has to be waiting before the click.
            m_zpravy.answer(platform::MsgAnswer::Yes);
            klik(hra.cmdVyhodnotit());
            EXPECT_EQ(hra.lblInfo().text(), QStringLiteral("Celkem bodů: 1"));
            // One point does not beat the 15 stored, so the record line stays as it was.
            EXPECT_EQ(hra.lblRekord().text(), QStringLiteral("Rekord: Tarvenix (15)"));
            // Leaving the game brings the settings dialog up again. This handler closes it, which
            // leads back to the games page.
            naOkne<games::frmHryKrabiceNastaveni>([](games::frmHryKrabiceNastaveni& dalsi) { dalsi.close(); });
            klik(hra.cmdUkoncit());
        });
        klik(okno.cmdOk());
    });
    hry->Prehled1().ZobrazPrehled(2);
    klik(hry->cmdSpustit());
    EXPECT_TRUE(hrano);

    // Used again for the second game, so it has to be cleared first.
    hrano = false;
    naOkne<games::frmHryPromenyNastaveni>([&](games::frmHryPromenyNastaveni& okno) {
        QTest::keyClicks(&okno.txtSlovoA(), QStringLiteral("DOG"));
        QTest::keyClicks(&okno.txtSlovoB(), QStringLiteral("CAT"));
        naOkne<games::frmHryPromeny>([&](games::frmHryPromeny& hra) {
            hrano = true;
            // The record to beat for this pair is 5; the game below needs 2 and replaces it.
            EXPECT_EQ(hra.lblRekord().text(), QStringLiteral("5"));
            hra.activateWindow();
            // Key events need the active window, so the typing waits until the game has it.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&hra));
            hra.radek(1).setFocus();
            // The chain is DOG, dot, cot, cat, with one letter changed each time. The row count is
            // read anew for each word, so the word goes into the row that is last at that moment.
            // The last word is the target itself, which leaves two words in between and gives the
            // 2 in the result.
            for (const QString& slovo : {QStringLiteral("dot"), QStringLiteral("cot"), QStringLiteral("cat")})
                QTest::keyClicks(&hra.radek(hra.PocetRadku()), slovo);
            klik(hra.cmdVyhodnotit());
            EXPECT_EQ(hra.lblPopis().text(), QStringLiteral("Správně na 2 pokusy"));
            naOkne<games::frmHryPromenyNastaveni>([](games::frmHryPromenyNastaveni& dalsi) { dalsi.close(); });
            klik(hra.cmdKonec());
        });
        klik(okno.cmdOk());
    });
    hry->Prehled1().ZobrazPrehled(3);
    klik(hry->cmdSpustit());
    EXPECT_TRUE(hrano);
    // Looks for the pair in the order and capitals in which it was typed into the dialog.
    auto r = DB_Init::Databaze().query(
        QStringLiteral("SELECT rekord, jmeno FROM rekordyPromeny WHERE slovoa = 'DOG' AND slovob = 'CAT'"));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.field(0).toInt(), 2);
    // The record carries the name held in property 21 of the user.
    EXPECT_EQ(r.field(1).toString(), Uzivatel().GetVlastnost(21).toString());
    // A second row would mean that the better result was added beside the old record instead of
    // taking its place.
    r.moveNext();
    EXPECT_TRUE(r.eof());
    // The same page object is still current: these two games open over it, while the board game
    // replaces it.
    EXPECT_EQ(qobject_cast<windows::frmHry*>(Main_hlavni::AktualniFormular()), hry);
    EXPECT_TRUE(m_zpravy.allAnswersUsed());
}

} // namespace
