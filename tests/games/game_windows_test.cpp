// The Hangman and X-Word windows driven on the real windows over the running test's words: trying
// letters, the stages and the end of a puzzle, the score strip, a series to its message box or to the end
// of its words, the hints on the word being asked, typing and evaluating a crossword, Esc on a crossword,
// the next crossword, and long secret words.
#include "core/windows_fixture.h"
#include "games/c_hry_krizovka.h"
#include "games/c_hry_obesenec.h"
#include "games/windows/frm_hry_krizovka.h"
#include "games/windows/frm_hry_obesenec.h"
#include "games/windows/frm_otazkovac.h"
#include "games/windows/hry_zkouseni_oken.h"
#include "games/windows/okna_her_oken.h"
#include "games/windows/sibenice_score.h"
#include "learning/engine_fixture.h"
#include "platform/drawing/surface_widget.h"
#include "platform/numerics.h"
#include "support/built_skin.h"
#include "support/enter_keys.h"
#include "support/held_key.h"
#include "support/keyboard_walk.h"
#include "ui/controls/icon_area.h"
#include "ui/controls/pismenka.h"
#include "windows/frm_slovnik.h"

#include <QLabel>
#include <functional>

namespace {

using testsupport::klik;
using testsupport::naOkne;

// Runs the games over the fixture's running test "zk". Starting a game opens its window and comes
// back only once that window is closed, so a test hands its steps to naOkne first and starts the
// game after that. A flag or a counter set in those steps then shows that the window really came.
class GameWindows : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        hryOken.PoPrihlaseni();
    }

    // A Hangman window, not modal, on one puzzle.
    void hadej(games::frmHryObesenec& okno, const QString& slovo, int16_t chyb) {
        // The id starts at 100 to keep clear of the small ids that the tests give to their own
        // words.
        C_slovicko* s = pridej(100 + zk.Count(), slovo);
        games::c_hry_obesenec& obesenec = hryOken.Obesenec();
        // The word and the number of tries are set on the shared game before the window takes it
        // over, and the window is cleared for the new puzzle before it is shown.
        obesenec.setSlovicko(s);
        obesenec.setPocetChyb(chyb);
        okno.Obesenec(obesenec);
        okno.Vycisti();
        okno.show();
    }
    // Clicks the offered tile of the letter.
    static void klikniNabidku(games::frmHryObesenec& okno, QChar pismeno) {
        controls::Pismenka& nabidka = okno.PismenkaMoznosti();
        // The position of the letter in the offer's text is also the number of its tile, counted
        // from 0.
        const qsizetype i = nabidka.pismenka().indexOf(pismeno);
        // A letter that is not offered would give a click left of the tiles. ASSERT leaves only
        // this helper, so the calling test still goes on.
        ASSERT_GE(i, 0) << nabidka.pismenka().toStdString();
        // The tile size is kept in twips while the mouse works in pixels. The click goes to the
        // middle of the tile: for the third one, i = 2, that is 2.5 tile widths from the left and
        // half a tile down.
        const double t = platform::twipsToPixels(nabidka.velikostPolicka());
        QTest::mouseClick(&nabidka, Qt::LeftButton, {},
                          QPoint(static_cast<int>((i + 0.5) * t), static_cast<int>(t / 2)));
    }
    // "cat" as the running test's current word, and "act", "tab" and "bat", which cross it in a crossword;
    // nullptr when another word is current.
    C_slovicko* slovaKrizovky() {
        // "cat" is added alone and the next word is asked for before the others exist, so that
        // "cat" becomes the current word. Adding all four first would leave the choice open.
        C_slovicko* cat = pridej(1, QStringLiteral("cat"), QStringLiteral("kočka"));
        const C_slovicko* aktualni = zk.DalsiSlovicko();
        pridej(2, QStringLiteral("act"), QStringLiteral("čin"));
        pridej(3, QStringLiteral("tab"), QStringLiteral("záložka"));
        pridej(4, QStringLiteral("bat"), QStringLiteral("netopýr"));
        return aktualni == cat ? cat : nullptr;
    }
    // Opens the test's hint crossword, active with its grid focused, runs the test on it and closes it.
    void naAktivniKrizovce(const std::function<void(games::frmHryKrizovka&)>& test) {
        // Stays false if no crossword opens, in which case none of the checks in the steps below
        // would have run and the test would pass for nothing.
        bool videno = false;
        naOkne<games::frmHryKrizovka>([&](games::frmHryKrizovka& okno) {
            videno = true;
            // Closes the window on every way out of these steps. A failed ASSERT returns from them
            // early, and the game would otherwise go on waiting for its window.
            const testsupport::ZavriNaKonci zavri(okno);
            ASSERT_TRUE(testsupport::aktivuj(okno));
            ASSERT_EQ(QApplication::focusWidget(), &okno.picv());
            test(okno);
        });
        // Opens the crossword for the current word, so slovaKrizovky has to come before it.
        zk.NapovedaKrizovka();
        EXPECT_TRUE(videno);
    }
    // Counts the stored answers of this test alone. The callers take the number before and after a
    // game and compare the two.
    int pocetOdpovedi() {
        return db()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM slovnik_statistika WHERE idz = ?"),
                    {zk.IDZkouseni()})
            .toInt();
    }

    testsupport::BuiltSkin m_skin{QStringLiteral(TARVENIX_BUILT_PROGRAM_DIR)};
    // Each scoped object is declared after the object it is given, so it is built later and
    // destroyed earlier and does not outlive it.
    games::OknaHerOken okna;
    games::ScopedOknaHer m_okna{okna};
    games::HryZkouseniOken hryOken;
    ScopedHryZkouseni m_hryOken{hryOken};
    testsupport::HlidacOken hlidac;
};

// "tree" has two letters E, so one guess has to turn "____" into "__EE", whichever way the letter
// is given.
TEST_F(GameWindows, TypingEitherCaseOrClickingTheOfferRevealsBothLettersOnce) {
    enum class Jak { Male, Velke, Nabidka };
    for (const Jak jak : {Jak::Male, Jak::Velke, Jak::Nabidka}) {
        games::frmHryObesenec okno;
        hadej(okno, QStringLiteral("tree"), 9);
        EXPECT_EQ(okno.Pismenka1().pismenka(), QStringLiteral("____"));
        EXPECT_FALSE(okno.lblPismenkaPouzita().isVisible());
        if (jak == Jak::Nabidka)
            klikniNabidku(okno, u'E');
        else
            QTest::keyClick(&okno, jak == Jak::Male ? 'e' : 'E',
                            jak == Jak::Male ? Qt::NoModifier : Qt::ShiftModifier);
        EXPECT_EQ(okno.Pismenka1().pismenka(), QStringLiteral("__EE")) << static_cast<int>(jak);
        // The same letter again, sent this time to the row of the word instead of the window: it
        // adds no miss and no second "E" to the tried letters.
        QTest::keyClick(&okno.Pismenka1(), 'e');
        EXPECT_EQ(okno.kolo().Chyby(), 0);
        EXPECT_EQ(okno.zobrazenyStupen(), 0);
        EXPECT_EQ(okno.pismenkaPouzita().pismenka(), QStringLiteral("E"));
        EXPECT_EQ(okno.pismenkaPouzita().Stisknuta(), QStringLiteral("E"));
        EXPECT_TRUE(okno.lblPismenkaPouzita().isVisible());
        // A tried letter leaves the offer, so it cannot be clicked twice.
        EXPECT_FALSE(okno.PismenkaMoznosti().pismenka().contains(u'E'));
    }
}

TEST_F(GameWindows, AWrongLetterTriedAgainByKeyOrTileCostsNothing) {
    enum class Jak { Klavesa, Nabidka };
    for (const Jak jak : {Jak::Klavesa, Jak::Nabidka}) {
        SCOPED_TRACE(jak == Jak::Klavesa ? "key first" : "tile first");
        nahoda({0.95, 0.5}); // an offer with the decoys X and M beside a letter of the word
        games::frmHryObesenec okno;
        hadej(okno, QStringLiteral("tree"), 9);
        // Stays a null character if the offer holds only letters of "tree", which the ASSERT below
        // catches. With more than one decoy the last of them is kept.
        QChar spatne;
        for (const QChar z : okno.PismenkaMoznosti().pismenka())
            if (!QStringLiteral("TRE").contains(z))
                spatne = z;
        ASSERT_FALSE(spatne.isNull()) << okno.PismenkaMoznosti().pismenka().toStdString();
        const char klavesa = spatne.toLower().toLatin1();
        if (jak == Jak::Nabidka)
            klikniNabidku(okno, spatne);
        else
            QTest::keyClick(&okno, klavesa);
        ASSERT_EQ(okno.kolo().Chyby(), 1);
        // Again: on the window, on the offered tiles, and in upper case.
        QTest::keyClick(&okno, klavesa);
        // The offer row may have the focus after a click on it, so a key sent there has to count
        // as the same letter too.
        QTest::keyClick(&okno.PismenkaMoznosti(), klavesa);
        QTest::keyClick(&okno, spatne.toLatin1(), Qt::ShiftModifier);
        // Four attempts in all, the first and three repeats, and still one miss, one stage and one
        // entry among the tried letters.
        EXPECT_EQ(okno.kolo().Chyby(), 1);
        EXPECT_EQ(okno.zobrazenyStupen(), 1);
        EXPECT_EQ(okno.pismenkaPouzita().pismenka(), QString(spatne));
        EXPECT_EQ(okno.Pismenka1().pismenka(), QStringLiteral("____"));
    }
}

TEST_F(GameWindows, BracketCostsATryDigitsAndEnterDoNothing) {
    games::frmHryObesenec okno;
    hadej(okno, QStringLiteral("tree"), 9);
    // The bracket is accepted as a guess like a letter. As "tree" does not have it, it costs a try
    // and is listed.
    QTest::keyClick(&okno, '[');
    EXPECT_EQ(okno.kolo().Chyby(), 1);
    EXPECT_EQ(okno.zobrazenyStupen(), 1);
    EXPECT_EQ(okno.pismenkaPouzita().pismenka(), QStringLiteral("["));
    QTest::keyClick(&okno, '5');
    QTest::keyClick(&okno, Qt::Key_Return);
    // The Enter of the keypad is a key of its own in Qt, sent with the keypad modifier, so it is
    // tried beside Return.
    QTest::keyClick(&okno, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(okno.kolo().Chyby(), 1);
    EXPECT_EQ(okno.pismenkaPouzita().pismenka(), QStringLiteral("["));
    EXPECT_TRUE(okno.isVisible());
}

// Esc ends a hint puzzle or a series as the close box does: the window closes at once, with no message and
// no answer stored, whether the window or the offer row (after a click on it) has the focus.
TEST_F(GameWindows, EscClosesHangmanAsTheCloseBoxDoes) {
    const QStringList slova{"cat", "dog", "sun", "milk"};
    for (int i = 0; i < slova.size(); ++i)
        pridej(i + 1, slova[i]);
    // The hint plays the current word of the test, so one has to be current before the hint is
    // asked for.
    ASSERT_EQ(zk.DalsiSlovicko()->Anglicky(), QStringLiteral("cat"));
    hryOken.Obesenec().setPocetChyb(9);
    // One way to close the window, with its name for the trace of a failure.
    struct Konec {
        const char* jak;
        std::function<void(games::frmHryObesenec&)> zavri;
    };
    const Konec konce[] = {
        {"close box", [](games::frmHryObesenec& okno) { okno.close(); }},
        {"Esc", [](games::frmHryObesenec& okno) { QTest::keyClick(&okno, Qt::Key_Escape); }},
        {"Esc in the offer",
         [this](games::frmHryObesenec& okno) {
             // The click is itself a guess, right or wrong. What matters here is that it moves the
             // focus to the offer, which the next line makes sure of before Esc is sent there.
             klikniNabidku(okno, okno.PismenkaMoznosti().pismenka().at(0));
             ASSERT_EQ(QApplication::focusWidget(), &okno.PismenkaMoznosti());
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
         }},
    };
    // Both ways to start a game, each closed in all three ways, which makes six runs. The numbers
    // of answers and messages are taken anew before each run.
    const std::pair<const char*, std::function<void()>> hry[] = {
        {"hint", [&] { zk.NapovedaObesenec(); }},
        {"series", [&] { hryOken.ObesenecNekonecne(zk.Kolekce_slovicek(), true); }}};
    for (const auto& [hra, spust] : hry) {
        for (const Konec& k : konce) {
            SCOPED_TRACE(std::string(hra) + ", " + k.jak);
            const int odpovedi = pocetOdpovedi();
            const size_t zpravy = m_zpravy.shown().size();
            bool zavreno = false;
            naOkne<games::frmHryObesenec>([&](games::frmHryObesenec& okno) {
                okno.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
                // None of the four words has a "z", so the puzzle is already begun, with one miss,
                // when it is closed.
                QTest::keyClick(&okno, 'z');
                k.zavri(okno);
                // The result is noted before the fallback closes the window. If Esc did nothing,
                // the test then fails on the flag instead of waiting in the open window.
                zavreno = !okno.isVisible();
                if (!zavreno)
                    okno.close();
            });
            spust();
            EXPECT_TRUE(zavreno);
            EXPECT_EQ(m_zpravy.shown().size(), zpravy);
            EXPECT_EQ(pocetOdpovedi(), odpovedi);
        }
    }
}

// "_" stands for a letter not yet guessed and is also a character that can be tried, so the text
// of a row alone cannot tell the two apart; jePrazdne does.
TEST_F(GameWindows, ATriedUnderscoreShowsAsItselfInTheTriedListWhileTheWordKeepsItsBlanks) {
    games::frmHryObesenec okno;
    hadej(okno, QStringLiteral("tree"), 9);
    QTest::keyClick(&okno, '[');
    QTest::keyClick(&okno, '_');
    ASSERT_EQ(okno.pismenkaPouzita().pismenka(), QStringLiteral("[_"));
    // Tiles are counted from 1 here: the second tile of "[_" is the tried underscore.
    EXPECT_FALSE(okno.pismenkaPouzita().jePrazdne(2)) << "the tried \"_\" is a tile with its character";
    EXPECT_EQ(okno.Pismenka1().pismenka(), QStringLiteral("____"));
    EXPECT_TRUE(okno.Pismenka1().jePrazdne(1)) << "a letter not yet guessed stays a blank tile";
}

TEST_F(GameWindows, SeventhMissOfSevenShowsTheLastStageAndTheWordToLookUp) {
    games::frmHryObesenec okno;
    hadej(okno, QStringLiteral("tree"), 7);
    EXPECT_EQ(okno.PocetChyb(), 7);
    // Six misses, as "e" is left out because "tree" has it. With seven tries the stage is still
    // the number of misses, 6.
    QTest::keyClicks(&okno, QStringLiteral("abcdfg"));
    EXPECT_EQ(okno.zobrazenyStupen(), 6);
    EXPECT_FALSE(okno.cmdPokracovat().isVisible());
    QTest::keyClick(&okno, 'h');
    // The seventh miss is the last one allowed, so the picture goes from stage 6 straight to 9,
    // the complete one, and does not stop at 7.
    EXPECT_EQ(okno.zobrazenyStupen(), 9);
    EXPECT_NE(okno.obrazek(), QImage()) << "the hanged man is drawn";
    // A lost puzzle uncovers the whole word, though none of its letters was guessed.
    EXPECT_EQ(okno.Pismenka1().pismenka(), QStringLiteral("TREE"));
    EXPECT_TRUE(okno.lblSpatne().isVisible());
    EXPECT_FALSE(okno.lblSpravne().isVisible());
    EXPECT_TRUE(okno.cmdPokracovat().isVisible());
    EXPECT_TRUE(okno.cmdVyhledat().isVisible());
    EXPECT_EQ(okno.neuspesne(), 1);
    // "t" is in the word, but the puzzle is over, so the key is ignored and does not join the
    // tried letters.
    QTest::keyClick(&okno, 't');
    EXPECT_EQ(okno.pismenkaPouzita().pismenka(), QStringLiteral("ABCDFGH"));

    QString hledane;
    // Set before the click below, as the dictionary opens in answer to it. The looked-up word is
    // the stored "tree", not the capitals shown on the tiles.
    naOkne<windows::frmSlovnik>([&](windows::frmSlovnik& slovnik) {
        hledane = slovnik.hledaneSlovo();
        slovnik.close();
    });
    klik(okno.cmdVyhledat());
    EXPECT_EQ(hledane, QStringLiteral("tree"));
    windows::uvolniSlovnik();
}

// A finished puzzle, won or lost, offers no letters to pick and no prompt to pick one; the next puzzle of
// the series offers them again.
TEST_F(GameWindows, AFinishedPuzzleHidesTheOfferAndItsPromptUntilTheNextPuzzle) {
    pridej(1, QStringLiteral("cat"));
    pridej(2, QStringLiteral("dog"));
    pridej(3, QStringLiteral("sun"));
    hryOken.Obesenec().setPocetChyb(7);
    // The offer and both parts of the prompt have to show and hide together. The text says at
    // which moment of the series a check failed.
    const auto nabidka = [](games::frmHryObesenec& okno, bool videt, const char* kdy) {
        SCOPED_TRACE(kdy);
        EXPECT_EQ(okno.PismenkaMoznosti().isVisible(), videt);
        EXPECT_EQ(okno.vyzva(0).isVisible(), videt);
        EXPECT_EQ(okno.vyzva(1).isVisible(), videt);
    };
    naOkne<games::frmHryObesenec>([&](games::frmHryObesenec& okno) {
        nabidka(okno, true, "a new puzzle");
        // Typing the word itself wins the puzzle. The word is read from the window, since the test
        // does not fix the order in which the series takes its words.
        QTest::keyClicks(&okno, okno.kolo().Tajenka());
        EXPECT_TRUE(okno.lblSpravne().isVisible());
        nabidka(okno, false, "won");
        // Moving the mouse over the window must not bring the prompt back once the puzzle is
        // finished.
        QTest::mouseMove(&okno, QPoint(10, 10));
        nabidka(okno, false, "the mouse over the window after the win");
        klik(okno.cmdPokracovat());
        nabidka(okno, true, "the next puzzle");
        const QString tajenka = okno.kolo().Tajenka();
        // Loses the puzzle by trying, from "a" on, the letters the word does not have, until the
        // round says it is over. For "dog" and seven tries these are a, b, c, e, f, h and i.
        for (QChar z = u'a'; !okno.kolo().Konec(); z = QChar(z.unicode() + 1))
            if (!tajenka.contains(z))
                QTest::keyClick(&okno, z.toLatin1());
        EXPECT_TRUE(okno.lblSpatne().isVisible());
        nabidka(okno, false, "lost");
        // The series has a third word left, so the window is closed here to end it.
        okno.close();
    });
    hryOken.ObesenecNekonecne(zk.Kolekce_slovicek(), true);
}

// A series of Hangman played to its end through the real windows, won and lost.
TEST_F(GameWindows, EightSolvedOrFailedPuzzlesEndTheSeriesInTheMessageBox) {
    // Ten words for eight puzzles: a ninth word is drawn behind the final message, so eight would
    // not be enough.
    const QStringList slova{"cat", "dog", "sun", "milk", "fish", "bird", "lamp", "rain", "book", "cup"};
    struct Pripad {
        bool vyhra;
        QString text, titulek;
    };
    for (const Pripad& p : {Pripad{true, "Gratulujeme k vítězství!", "Výhra"},
                            Pripad{false, "Nevadí, snad příště...", "Prohra"}}) {
        // Both cases play from a fresh list, so the words used up by the won series are there
        // again for the lost one.
        zk.clear();
        for (int i = 0; i < slova.size(); ++i)
            pridej(i + 1, slova[i]);
        hryOken.Obesenec().setPocetChyb(9);
        QString zprava, titulek;
        bool obrazek = false, jenOk = false;
        QStringList skore;
        naOkne<games::frmHryObesenec>([&](games::frmHryObesenec& okno) {
            for (int kolo = 0; kolo < 8; ++kolo) {
                // Read again in each round, before the puzzle is played, since "Pokračovat >"
                // replaces it with the next word.
                const QString tajenka = okno.kolo().Tajenka();
                if (p.vyhra) {
                    QTest::keyClicks(&okno, tajenka);
                } else {
                    // Nine misses lose a puzzle here. For "cat" they are b, d, e, f, g, h, i, j
                    // and k.
                    for (QChar z = u'a'; okno.kolo().Chyby() < 9; z = QChar(z.unicode() + 1))
                        if (!tajenka.contains(z))
                            QTest::keyClick(&okno, z.toLatin1());
                }
                // Rounds count from 0, so 7 is the eighth. The message box opens during the click
                // below, so its steps have to be set just before that click and in no earlier
                // round.
                if (kolo == 7)
                    naOkne<games::frmOtazkovac>([&](games::frmOtazkovac& box) {
                        zprava = box.Label1()->text();
                        titulek = box.windowTitle();
                        obrazek = box.Image1()->isVisible();
                        jenOk = box.cmdOk()->isVisible() && !box.cmdYes()->isVisible();
                        EXPECT_NE(okno.kolo().Tajenka(), tajenka) << "the next word stands behind the box";
                        klik(*box.cmdOk());
                    });
                klik(okno.cmdPokracovat());
                skore << okno.lblscore().text();
                // The strip draws the solved puzzles as flowers and the failed ones as crosses.
                games::SibeniceScore& pruh = okno.sibeniceScore1();
                // The strip is its own reference: its picture is kept, then it is told to draw the
                // expected numbers, and the two pictures have to match. After the third won puzzle
                // these are 3 flowers and 0 crosses, after the third lost one 0 and 3.
                const QImage nakresleno = pruh.surface().image();
                pruh.ZobrazSibenici(p.vyhra ? kolo + 1 : 0, p.vyhra ? 0 : kolo + 1);
                EXPECT_EQ(nakresleno, pruh.surface().image()) << "after puzzle " << kolo + 1;
            }
        });
        hryOken.ObesenecNekonecne(zk.Kolekce_slovicek(), true);
        EXPECT_EQ(zprava, p.text);
        EXPECT_EQ(titulek, p.titulek);
        EXPECT_TRUE(obrazek);
        EXPECT_TRUE(jenOk);
        EXPECT_EQ(skore.last(), p.vyhra ? QStringLiteral("Správně: 8, špatně: 0")
                                        : QStringLiteral("Správně: 0, špatně: 8"));
    }
}

TEST_F(GameWindows, ASeriesOutOfWordsSaysSoAndCloses) {
    pridej(1, QStringLiteral("cat"));
    pridej(2, QStringLiteral("dog"));
    hryOken.Obesenec().setPocetChyb(9);
    // The answer to the message is prepared before the series starts, as the message comes while
    // the series is still running.
    m_zpravy.answer(platform::MsgAnswer::Ok);
    int kol = 0;
    naOkne<games::frmHryObesenec>([&](games::frmHryObesenec& okno) {
        // Nothing in these steps closes the window. The loop ends only because the series closes
        // it when the second "Pokračovat >" finds no third word.
        while (okno.isVisible()) {
            ++kol;
            QTest::keyClicks(&okno, okno.kolo().Tajenka());
            klik(okno.cmdPokracovat());
        }
    });
    hryOken.ObesenecNekonecne(zk.Kolekce_slovicek(), true);
    EXPECT_EQ(kol, 2);
    ASSERT_EQ(m_zpravy.shown().size(), 1U);
    EXPECT_EQ(m_zpravy.shown()[0].text, QStringLiteral("Zkoušení neobsahuje dostatek slovíček"));
}

// Crosses stand in the first row of the strip alone, and 400 twips lower once there is a flower.
TEST_F(GameWindows, ScoreStripPutsTheCrossesUnderTheFlowers) {
    // Counts the pixel rows from "od" up to, but without, "po" that have at least one clearly red
    // pixel, which is how a cross is told from the background. With green at 100 the red has to be
    // 161 or more. The break makes a row count once, however many such pixels it has.
    const auto barevnychRadku = [](const QImage& obrazek, int od, int po) {
        int radku = 0;
        for (int y = od; y < po && y < obrazek.height(); ++y)
            for (int x = 0; x < obrazek.width(); ++x)
                if (obrazek.pixelColor(x, y).red() > obrazek.pixelColor(x, y).green() + 60) {
                    ++radku;
                    break;
                }
        return radku;
    };
    games::SibeniceScore pruh;
    pruh.resize(platform::twipsToPixels(3615), platform::twipsToPixels(750));
    // The border between the two rows of the strip, changed from twips to pixels as the picture is
    // measured in pixels.
    const int druhaRada = platform::twipsToPixels(400);
    // The first number is the flowers, the second the crosses. Without a flower the lower part of
    // the strip has to stay free of red.
    pruh.ZobrazSibenici(0, 2);
    const QImage jenKrize = pruh.surface().image();
    EXPECT_GT(barevnychRadku(jenKrize, 0, druhaRada), 0);
    EXPECT_EQ(barevnychRadku(jenKrize, druhaRada, pruh.height()), 0);
    pruh.ZobrazSibenici(3, 2);
    EXPECT_GT(barevnychRadku(pruh.surface().image(), druhaRada, pruh.height()), 0);
}

TEST_F(GameWindows, HangmanHintOnTheAskedWordClosesOnContinue) {
    C_slovicko* slovo = pridej(1, QStringLiteral("ice-cream"));
    ASSERT_EQ(zk.DalsiSlovicko(), slovo);
    // Stored before the hint opens: the window has to come up with these 8 tries.
    Uzivatel().SetVlastnost(38, 1, 8, true);
    bool videno = false;
    naOkne<games::frmHryObesenec>([&](games::frmHryObesenec& okno) {
        videno = true;
        EXPECT_EQ(&okno.Obesenec(), &hryOken.Obesenec());
        EXPECT_EQ(okno.PocetChyb(), 8);
        // The hyphen is shown from the start and need not be guessed; only letters are blank.
        EXPECT_EQ(okno.Pismenka1().pismenka(), QStringLiteral("___-_____"));
        // Six different letters solve the nine characters, as "c" and "e" each uncover two places.
        QTest::keyClicks(&okno, QStringLiteral("icream"));
        EXPECT_TRUE(okno.lblSpravne().isVisible());
        EXPECT_EQ(okno.Pismenka1().pismenka(), QStringLiteral("ICE-CREAM"));
        klik(okno.cmdPokracovat());
        EXPECT_FALSE(okno.isVisible());
    });
    zk.NapovedaObesenec();
    EXPECT_TRUE(videno);
    // A hint leaves the word unmarked, so a later game may still use it.
    EXPECT_FALSE(slovo->PouzitoVeHre());
}

// A solved word hands the focus to "Pokračovat >", since the offer that had it is gone: Enter, main or
// keypad, goes on at once.
TEST_F(GameWindows, ASolvedWordHandsTheFocusToContinue) {
    C_slovicko* slovo = pridej(1, QStringLiteral("cat"));
    ASSERT_EQ(zk.DalsiSlovicko(), slovo);
    // The same word serves for every kind of Enter, since a hint does not use it up.
    for (const testsupport::Klavesa& enter : testsupport::kEnterKeys) {
        SCOPED_TRACE(enter.nazev);
        bool videno = false;
        naOkne<games::frmHryObesenec>([&](games::frmHryObesenec& okno) {
            videno = true;
            const testsupport::ZavriNaKonci zavri(okno);
            ASSERT_TRUE(testsupport::aktivuj(okno));
            // Keys go to the control with the focus, or to the window while none has it.
            for (const char znak : {'c', 'a', 't'}) {
                // No control may have the focus at first, and keyClick needs a widget, so the
                // window takes the key then.
                QWidget* fokus = QApplication::focusWidget();
                QTest::keyClick(fokus ? fokus : &okno, znak);
            }
            ASSERT_TRUE(okno.lblSpravne().isVisible());
            ASSERT_EQ(QApplication::focusWidget(), &okno.cmdPokracovat());
            QTest::keyClick(QApplication::focusWidget(), enter.klavesa, enter.modifikatory);
            EXPECT_FALSE(okno.isVisible()) << "the hint closes on continue";
        });
        zk.NapovedaObesenec();
        EXPECT_TRUE(videno);
    }
}

// A letter held down is one guess: a wrong one costs one try, a right one shows its letters, and the offer
// drawn after the guess stays while the key is held, as no repeat guesses again. Enter or Space held on
// "Pokračovat >" after a solved word goes on to one next word.
TEST_F(GameWindows, AHeldLetterIsOneGuessAndAHeldContinueGoesOnOnce) {
    // A sequence whose draws give a new offer each time one is drawn.
    nahoda({0.05, 0.93, 0.41, 0.77, 0.12, 0.58, 0.36, 0.88, 0.24, 0.69, 0.47});
    // The key that is held, and what the word, the tried letters and the misses have to be
    // afterwards.
    struct Pismeno {
        Qt::Key klavesa;
        const char *tajenka, *pouzita;
        int chyby;
    };
    // "X" is not in "tree" and costs one try; "E" is there twice and costs none. With nine tries
    // the stage equals the number of misses, so one number serves both checks.
    for (const Pismeno& p : {Pismeno{Qt::Key_X, "____", "X", 1}, Pismeno{Qt::Key_E, "__EE", "E", 0}}) {
        SCOPED_TRACE(p.pouzita);
        games::frmHryObesenec okno;
        hadej(okno, QStringLiteral("tree"), 9);
        ASSERT_TRUE(testsupport::aktivuj(okno));
        const testsupport::DrzenaKlavesa pismeno{p.klavesa};
        pismeno.stiskni();
        // Taken between the first press and the repeats. A repeat that guessed again would draw a
        // new offer, and the comparison below would show it.
        const QString nabidka = okno.PismenkaMoznosti().pismenka();
        pismeno.opakuj();
        EXPECT_EQ(okno.kolo().Chyby(), p.chyby);
        EXPECT_EQ(okno.zobrazenyStupen(), p.chyby);
        EXPECT_EQ(okno.Pismenka1().pismenka(), QString::fromLatin1(p.tajenka));
        EXPECT_EQ(okno.pismenkaPouzita().pismenka(), QString::fromLatin1(p.pouzita));
        EXPECT_EQ(okno.PismenkaMoznosti().pismenka(), nabidka);
    }

    pridej(1, QStringLiteral("cat"));
    pridej(2, QStringLiteral("dog"));
    pridej(3, QStringLiteral("sun"));
    hryOken.Obesenec().setPocetChyb(9);
    naOkne<games::frmHryObesenec>([&](games::frmHryObesenec& okno) {
        const testsupport::ZavriNaKonci zavri(okno);
        ASSERT_TRUE(testsupport::aktivuj(okno));
        // Two puzzles in one series: the score has to grow by one for each held key, the first
        // time with Enter and the second with Space.
        const std::pair<Qt::Key, const char*> dal[] = {{Qt::Key_Return, "Správně: 1, špatně: 0"},
                                                       {Qt::Key_Space, "Správně: 2, špatně: 0"}};
        for (const auto& [klavesa, skore] : dal) {
            SCOPED_TRACE(skore);
            // The code of a Latin capital is also its Qt key. With 0 repeats each letter is a
            // plain press, so the word is typed normally and only the key on the button is held.
            for (const QChar znak : okno.kolo().Tajenka())
                testsupport::DrzenaKlavesa{Qt::Key(znak.toUpper().unicode())}.drz(0);
            ASSERT_TRUE(okno.lblSpravne().isVisible());
            ASSERT_EQ(QApplication::focusWidget(), &okno.cmdPokracovat());
            testsupport::DrzenaKlavesa{klavesa}.drz();
            EXPECT_EQ(okno.lblscore().text(), QString::fromUtf8(skore));
            EXPECT_FALSE(okno.lblSpravne().isVisible());
            // The next word is all blanks, so the key still held neither solved nor guessed
            // anything in it.
            EXPECT_EQ(okno.Pismenka1().pismenka(), QString(okno.kolo().Tajenka().size(), u'_'));
        }
    });
    hryOken.ObesenecNekonecne(zk.Kolekce_slovicek(), true);
}

// The secret word's button above the secret column is a Tab stop after the grid and shows its focus; Space
// or either Enter on it does what its click does: nothing before the evaluation, the secret word in the
// legend after it.
TEST_F(GameWindows, TheSecretWordButtonWorksFromTheKeyboard) {
    // The crossword has a row for each letter of "cat": "act", "tab" and "bat" from the top.
    ASSERT_NE(slovaKrizovky(), nullptr);
    games::c_hry_Krizovka& krizovka = hryOken.Krizovka();
    krizovka.setZobrazitCesky(true);
    krizovka.setZobrazitObrazek(false);
    naAktivniKrizovce([&](games::frmHryKrizovka& okno) {
        OblastIkony& tajenka = okno.cmdTajenka();
        // A deep copy, as the button draws its focus on the same surface afterwards and the
        // picture has to stay as it was.
        const QImage bezFokusu = tajenka.surface().image().copy();
        // One Tab from the grid has to reach the button.
        testsupport::ocekavejTab({&tajenka});
        EXPECT_NE(tajenka.surface().image(), bezFokusu) << "the button shows the focus";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        // "čin" belongs to "act", the word of the first row, where the caret still is. The legend
        // would show "kočka" if the key gave the secret word away.
        EXPECT_EQ(okno.lblCesky().text(), QStringLiteral("čin"))
            << "the secret word waits for the evaluation";

        testsupport::ocekavejTab({&okno.cmdVyhodnotit()});
        EXPECT_EQ(tajenka.surface().image(), bezFokusu) << "and no more once it left";
        // The evaluation runs on an empty grid; the crossword need not be filled in first.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_TRUE(okno.cmdZobrazit().isVisible());
        for (const testsupport::Klavesa& k : testsupport::kKlavesyStisku) {
            SCOPED_TRACE(k.nazev);
            // Puts the legend back to the second row (rows count from 0) and the focus into the
            // grid. Without this the secret word shown by one key would still stand there and the
            // next key would pass without doing anything.
            QTest::mouseClick(&okno.picv(), Qt::LeftButton, {}, okno.stredBunky(1, 14));
            ASSERT_EQ(okno.lblCesky().text(), QStringLiteral("záložka"));
            testsupport::ocekavejTab({&tajenka});
            QTest::keyClick(QApplication::focusWidget(), k.klavesa, k.modifikatory);
            EXPECT_EQ(okno.lblAnglicky().text(), QStringLiteral("cat"));
            EXPECT_EQ(okno.lblCesky().text(), QStringLiteral("kočka"));
        }
    });
}

// The grid types as a text box does: a letter held down fills the cells on, into the next row past the end of
// one, and Backspace held empties them back.
TEST_F(GameWindows, ALetterHeldInTheCrosswordFillsCellAfterCell) {
    ASSERT_NE(slovaKrizovky(), nullptr);
    hryOken.Krizovka().setZobrazitObrazek(false);
    naAktivniKrizovce([&](games::frmHryKrizovka& okno) {
        const games::KrizovkaMrizka& mrizka = okno.mrizka();
        // The letters of one row from its first to its last cell, with "_" for an empty one, so
        // that the gaps can be compared as well.
        const auto radek = [&](int r) {
            QString pismena;
            for (int sloupec = mrizka.PrvniSloupec(r); sloupec <= mrizka.PosledniSloupec(r); ++sloupec)
                pismena +=
                    mrizka.Pismeno(r, sloupec).isEmpty() ? QStringLiteral("_") : mrizka.Pismeno(r, sloupec);
            return pismena;
        };
        // One press and four repeats give five letters: three fill the first row and two go into
        // the second, which leaves the caret on its empty third cell.
        testsupport::drzKlavesu(Qt::Key_A, 4);
        EXPECT_EQ(radek(0), QStringLiteral("AAA"));
        EXPECT_EQ(radek(1), QStringLiteral("AA_"));
        // Backspace empties the caret's cell, then steps back.
        testsupport::drzKlavesu(Qt::Key_Backspace, 2);
        EXPECT_EQ(radek(1), QStringLiteral("___"));
        EXPECT_EQ(radek(0), QStringLiteral("AAA"));
        // The caret stops on the first cell of the second row, which it has just emptied, and the
        // full row above is untouched.
        EXPECT_EQ(mrizka.KurzorRadek(), 1);
        EXPECT_EQ(mrizka.KurzorSloupec(), mrizka.PrvniSloupec(1));
    });
}

TEST_F(GameWindows, CrosswordHintIsTypedEvaluatedAndRecordedWithTheTestsIdz) {
    C_slovicko* cat = slovaKrizovky();
    ASSERT_NE(cat, nullptr);
    cat->SetVysvetleni(QStringLiteral("a small animal"));
    games::c_hry_Krizovka& krizovka = hryOken.Krizovka();
    krizovka.setZobrazitCesky(true);
    krizovka.setZobrazitVysvetleni(true);
    krizovka.setZobrazitObrazek(false);
    // The number of answers stored so far, so that only the rows added by this crossword are
    // compared later.
    const int pred = pocetOdpovedi();
    bool videno = false;
    naOkne<games::frmHryKrizovka>([&](games::frmHryKrizovka& okno) {
        videno = true;
        EXPECT_EQ(&okno.Krizovka(), &krizovka);
        EXPECT_EQ(okno.focusWidget(), &okno.picv());
        EXPECT_EQ(okno.lblLegenda().text(), QStringLiteral("Legenda pro 1. řádek"));
        EXPECT_EQ(okno.lblCesky().text(), QStringLiteral("čin"));
        EXPECT_FALSE(okno.lblAnglicky().isVisible());
        QTest::mouseClick(&okno.cmdTajenka(), Qt::LeftButton);
        EXPECT_EQ(okno.lblCesky().text(), QStringLiteral("čin"))
            << "the secret word waits for the evaluation";

        // The third letter fills the first row, and the caret goes on to the second by itself,
        // taking the legend with it.
        QTest::keyClicks(&okno.picv(), QStringLiteral("act"));
        EXPECT_EQ(okno.mrizka().KurzorRadek(), 1);
        EXPECT_EQ(okno.lblLegenda().text(), QStringLiteral("Legenda pro 2. řádek"));
        EXPECT_EQ(okno.lblCesky().text(), QStringLiteral("záložka"));
        // Only two of the three letters of "tab", so this row is wrong later. Enter then moves on
        // to the third row without filling the gap.
        QTest::keyClicks(&okno.picv(), QStringLiteral("ta"));
        QTest::keyClick(&okno.picv(), Qt::Key_Return);
        QTest::keyClicks(&okno.picv(), QStringLiteral("bat"));
        // Back to the first row before the evaluation, because the legend checked after it is that
        // of the row with the caret.
        QTest::mouseClick(&okno.picv(), Qt::LeftButton, {}, okno.stredBunky(0, 14));
        EXPECT_EQ(okno.mrizka().KurzorRadek(), 0);
        EXPECT_EQ(okno.mrizka().KurzorSloupec(), 14);

        klik(okno.cmdVyhodnotit());
        // Each row is the word's id, an empty middle part and the result, -1 for right and 0 for
        // wrong. "act" and "bat" are right, "tab" lacks its last letter. The secret word "cat", id
        // 1, gets no answer of its own.
        EXPECT_EQ(testsupport::answerRows(db(), zk.IDZkouseni(), pred),
                  (QStringList{"2||-1", "3||0", "4||-1"}));
        EXPECT_TRUE(okno.mrizka().Spravne(0, 14));
        EXPECT_FALSE(okno.mrizka().Spravne(1, okno.mrizka().PosledniSloupec(1))) << "an empty cell is wrong";
        // The three buttons take turns: evaluate, then show the solution, then continue.
        EXPECT_FALSE(okno.cmdVyhodnotit().isVisible());
        EXPECT_TRUE(okno.cmdZobrazit().isVisible());
        EXPECT_FALSE(okno.cmdPokracovat().isVisible());
        EXPECT_TRUE(okno.lblAnglicky().isVisible()) << "the caret's row shows its English at once";
        EXPECT_EQ(okno.lblAnglicky().text(), QStringLiteral("act"));
        QTest::keyClick(&okno.picv(), Qt::Key_Down);
        EXPECT_TRUE(okno.lblAnglicky().isVisible());
        EXPECT_EQ(okno.lblAnglicky().text(), QStringLiteral("tab"));
        // The same click did nothing before the evaluation; now it puts the secret word into the
        // legend in place of the row's word.
        QTest::mouseClick(&okno.cmdTajenka(), Qt::LeftButton);
        EXPECT_EQ(okno.lblAnglicky().text(), QStringLiteral("cat"));
        EXPECT_EQ(okno.lblCesky().text(), QStringLiteral("kočka"));
        EXPECT_EQ(okno.lblVysvetleni().text(), QStringLiteral("a small animal"));

        klik(okno.cmdZobrazit());
        // Showing the solution fills the cell left empty, the "B" of "tab".
        EXPECT_EQ(okno.mrizka().TextBunky(1, okno.mrizka().PosledniSloupec(1)), QStringLiteral("B"));
        ASSERT_TRUE(okno.cmdPokracovat().isVisible());
        klik(okno.cmdPokracovat());
        EXPECT_FALSE(okno.isVisible());
    });
    zk.NapovedaKrizovka();
    EXPECT_TRUE(videno);
}

// Esc on the grid ends the crossword, a hint or an endless game, as the close box does: nothing judged,
// nothing recorded.
TEST_F(GameWindows, EscClosesTheCrosswordWithoutEvaluation) {
    const QStringList slova{"cat", "act", "tab", "bat", "tea", "ant", "arc", "cart"};
    for (int i = 0; i < slova.size(); ++i)
        pridej(i + 1, slova[i]);
    ASSERT_EQ(zk.DalsiSlovicko()->Anglicky(), QStringLiteral("cat"));
    // A hint for the current word, and an endless game that chooses its own secret word.
    const std::function<void()> hry[] = {[&] { zk.NapovedaKrizovka(); },
                                         [&] { hryOken.KrizovkaNekonecne(zk); }};
    for (const auto& hra : hry) {
        const int pred = pocetOdpovedi();
        bool zavreno = false;
        naOkne<games::frmHryKrizovka>([&](games::frmHryKrizovka& okno) {
            // Something is typed but not finished, so an evaluation on closing would have an
            // answer to store.
            QTest::keyClicks(&okno.picv(), QStringLiteral("ac"));
            QTest::keyClick(&okno.picv(), Qt::Key_Escape);
            // Noted before the fallback closes the window, which keeps a failing Esc from leaving
            // the game waiting.
            zavreno = !okno.isVisible();
            if (!zavreno)
                okno.close();
            EXPECT_FALSE(okno.mrizka().Vyhodnoceno());
        });
        hra();
        EXPECT_TRUE(zavreno);
        EXPECT_EQ(pocetOdpovedi(), pred);
    }
}

TEST_F(GameWindows, EndlessCrosswordContinuesWithAnotherSecretWord) {
    const QStringList slova{"tree", "rabbit", "elephant", "eagle",  "banana",  "tiger", "river", "apple",
                            "Tea",  "orange", "night",    "garden", "teacher", "rat",   "bee",   "cart"};
    for (int i = 0; i < slova.size(); ++i)
        pridej(i + 1, slova[i]);
    QString prvni, druha;
    naOkne<games::frmHryKrizovka>([&](games::frmHryKrizovka& okno) {
        // The word is copied as text at once, as the game has another secret word after
        // "Pokračovat >".
        prvni = okno.Krizovka().Tajenka()->Anglicky();
        // The grid may be evaluated empty. The three clicks go in the only order the buttons
        // allow, since each one appears after the one before it.
        klik(okno.cmdVyhodnotit());
        klik(okno.cmdZobrazit());
        klik(okno.cmdPokracovat());
        druha = okno.Krizovka().Tajenka()->Anglicky();
        // The grid is built anew for the second word, with one row for each of its letters.
        EXPECT_EQ(okno.mrizka().Radku(), druha.size());
        EXPECT_TRUE(okno.cmdVyhodnotit().isVisible());
        EXPECT_FALSE(okno.cmdPokracovat().isVisible());
        EXPECT_FALSE(okno.mrizka().Vyhodnoceno());
        okno.close();
    });
    hryOken.KrizovkaNekonecne(zk);
    EXPECT_FALSE(prvni.isEmpty());
    // Compared without regard to case, so a word that differs only in its capitals would not count
    // as another one.
    EXPECT_NE(prvni.toLower(), druha.toLower());
}

// No word has the "Q" of "qat", so the first row has none. Its legend shows no English line before the
// evaluation, as a first row with a word shows none: neither when an endless game goes on from an evaluated
// crossword that showed one, nor when the window opens. Once evaluated, a row with a word shows its English.
TEST_F(GameWindows, AFirstRowWithoutAWordShowsNoEnglishLineBeforeTheEvaluation) {
    // The endless game takes the first word it may as its secret word: "cat", then "qat".
    nahoda({0.0});
    pridej(1, QStringLiteral("cat"));
    // Kept as a pointer, to check later that this very word is the secret one and to start a
    // crossword with it.
    C_slovicko* qat = pridej(2, QStringLiteral("qat"));
    pridej(3, QStringLiteral("act"));
    pridej(4, QStringLiteral("tab"));
    pridej(5, QStringLiteral("bat"));
    // The caption and the word are two labels; either of them alone would already be an English
    // line.
    const auto anglickyViditelny = [](const games::frmHryKrizovka& okno) {
        return okno.lblAnglickyPopis().isVisible() || okno.lblAnglicky().isVisible();
    };
    // Evaluates the crossword and moves the caret down to the first row with a word, whose English shows.
    const auto vyhodnotANajdiSlovo = [&](games::frmHryKrizovka& okno) {
        klik(okno.cmdVyhodnotit());
        int radek = okno.mrizka().KurzorRadek();
        // The second condition ends the search on the last row. Without it a crossword with no
        // word at all would keep the loop running, as Down cannot go further there.
        while (!okno.Krizovka().SlovoVKrizovce(radek) && radek + 1 < okno.mrizka().Radku()) {
            QTest::keyClick(&okno.picv(), Qt::Key_Down);
            radek = okno.mrizka().KurzorRadek();
        }
        // Fails if the search ended on a row without a word. It leaves only this helper, not the
        // steps that called it.
        ASSERT_NE(okno.Krizovka().SlovoVKrizovce(radek), nullptr);
        EXPECT_TRUE(anglickyViditelny(okno));
        EXPECT_EQ(okno.lblAnglicky().text(), okno.Krizovka().SlovoVKrizovce(radek)->Anglicky());
    };
    int videno = 0;
    naOkne<games::frmHryKrizovka>([&](games::frmHryKrizovka& okno) {
        ++videno;
        const testsupport::ZavriNaKonci zavri(okno);
        ASSERT_TRUE(testsupport::aktivuj(okno));
        ASSERT_EQ(okno.Krizovka().Tajenka()->Anglicky(), QStringLiteral("cat"));
        // Has the English line showing before the game goes on. That is the state the next
        // crossword must not take over into its first row.
        vyhodnotANajdiSlovo(okno);
        klik(okno.cmdZobrazit());
        klik(okno.cmdPokracovat());
        ASSERT_EQ(okno.Krizovka().Tajenka(), qat);
        // Only "qat" itself has a "q", and the secret word cannot cross itself, so its first row
        // is left without a word.
        ASSERT_EQ(okno.Krizovka().SlovoVKrizovce(0), nullptr);
        EXPECT_FALSE(okno.mrizka().Vyhodnoceno());
        EXPECT_FALSE(anglickyViditelny(okno)) << "the next crossword of an endless game";
    });
    hryOken.KrizovkaNekonecne(zk);
    EXPECT_EQ(videno, 1);

    naOkne<games::frmHryKrizovka>([&](games::frmHryKrizovka& okno) {
        ++videno;
        const testsupport::ZavriNaKonci zavri(okno);
        ASSERT_TRUE(testsupport::aktivuj(okno));
        ASSERT_EQ(okno.Krizovka().SlovoVKrizovce(0), nullptr);
        EXPECT_EQ(okno.lblLegenda().text(), QStringLiteral("Legenda pro 1. řádek"));
        EXPECT_FALSE(anglickyViditelny(okno)) << "a new window";
        // Leaves the first row and comes back, as moving the caret fills the legend again; the
        // line has to stay hidden this time too.
        QTest::keyClick(&okno.picv(), Qt::Key_Down);
        QTest::keyClick(&okno.picv(), Qt::Key_Up);
        EXPECT_FALSE(anglickyViditelny(okno));
        // For "qat" the search starts on a row without a word, so it has to move down before it
        // finds the English line.
        vyhodnotANajdiSlovo(okno);
    });
    // Starts with "qat" given as the secret word, so here the wordless first row is met by a new
    // window instead of one that goes on.
    hryOken.KrizovkaTajenka(zk, *qat);
    EXPECT_EQ(videno, 2);
}

TEST_F(GameWindows, LongSecretWordsFitTheGrownWindowAndTooLongOnesGiveTheMessage) {
    // Secret words of 20 and 26 letters, 26 being the longest one this test sees accepted.
    for (const QString& slovo :
         {QStringLiteral("internationalisation"), QStringLiteral("abcdefghijklmnopqrstuvwxyz")}) {
        C_slovicko* s = pridej(zk.Count() + 1, slovo);
        naOkne<games::frmHryKrizovka>([&](games::frmHryKrizovka& okno) {
            EXPECT_EQ(okno.mrizka().Radku(), slovo.size());
            const QRect mrizka = okno.picv().geometry();
            // The button stands above the grid and the grid grows with the word, so a window that
            // did not grow enough would push the button over its top edge or the grid over its
            // bottom one.
            EXPECT_GE(okno.cmdTajenka().y(), 0) << slovo.toStdString();
            EXPECT_LE(mrizka.bottom(), okno.height()) << slovo.toStdString();
            EXPECT_TRUE(okno.rect().contains(okno.cmdVyhodnotit().geometry()));
            okno.close();
        });
        hryOken.KrizovkaTajenka(zk, *s);
    }
    // The alphabet and one more "a", 27 letters. No steps are set for a window here, since the
    // message has to come in its place.
    C_slovicko* dlouhe = pridej(99, QStringLiteral("abcdefghijklmnopqrstuvwxyza"));
    m_zpravy.answer(platform::MsgAnswer::Ok);
    hryOken.KrizovkaTajenka(zk, *dlouhe);
    // Exactly one message in the whole test, so the two shorter words gave none.
    ASSERT_EQ(m_zpravy.shown().size(), 1U);
    EXPECT_EQ(m_zpravy.shown()[0].text, QStringLiteral("S touto tajenkou nelze sestavit křížovku"));
}

} // namespace
