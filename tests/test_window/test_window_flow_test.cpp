// The test window's countdown and clock, the irregular-form rows, the picture mode, the tool bar with its
// figures and commands, the end dialog's ways on and closing the frame during a test.
#include "core/c_user.h"
#include "learning/c_zkouseni_kolekce.h"
#include "platform/numerics.h"
#include "test_window_fixture.h"
#include "ui/controls/my_ribbon.h"
#include "ui/controls/my_timer.h"
#include "windows/aktivace_formulare.h"
#include "windows/testing/frm_nastaveni_zkouseni_vyber.h"
#include "windows/testing/frm_zkouseni_konec.h"
#include "windows/testing/time_left.h"
#include "windows/testing/vyber_obrazku.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {
using namespace testwindow;
using namespace testsupport::fixture;

// Drives the window through manual timers and through signals emitted on its controls, so no test
// waits for real time. What a test expects is read from three places that must agree: the window,
// the engine in zk and the stored answer rows.
class Flow : public TestWindowFixture {
protected:
    // Advances the manual timers in separate steps of 100 ms, so that the countdown sees one tick
    // after another. With CasNaVzpomenuti at 8, eight steps bring it to 0 and the ninth evaluates.
    void tik(int pocet = 1) {
        for (int i = 0; i < pocet; ++i)
            casovace.advanceMs(100);
    }
    // The text of a tool bar item, by its command.
    static QString polozka(windows::frmzkouseni& o, const QString& idstr) {
        // Goes through the items by index and compares their commands; the first match wins.
        controls::MyRibbon& r = o.ribbon();
        for (int i = 0; i < r.pocet(); ++i)
            if (r.idstr(i) == idstr)
                return r.text(i);
        // A text of its own for a missing item, so that an item taken off the bar can be told from
        // one that shows an empty text.
        return QStringLiteral("<none>");
    }
    // The figures the tool bar should show for the answers the engine has recorded so far.
    QString figury() {
        // Built from the engine's counters and not from the window. Comparing it with the "stat"
        // item therefore fails when an answer was recorded but the tool bar was not refreshed.
        return QStringLiteral("Správně:|%1;Ve Zkoušení:|%2;Nevyzkoušeno:|%3;")
            .arg(zk.CountSpravne())
            .arg(zk.CountVeZkouseni())
            .arg(zk.CountNevyzkouseno());
    }
};

TEST_F(Flow, TheCountdownFallsByTicksAndEvaluatesOnTheNextOne) {
    pridej(kPuppy, QStringLiteral("puppy"), QStringLiteral("pes, hafan"));
    // The time is counted in ticks here: 8 means eight ticks from 100 percent down to 0.
    zk.Nastaveni().CasNaVzpomenuti = 8;
    windows::frmzkouseni& o = otevri();
    EXPECT_EQ(o.CasCelkem(), 8);
    EXPECT_TRUE(o.timeLeft().isVisible());
    EXPECT_EQ(o.timeLeft().Procenta(), 100);
    // The percentages are eighths with halves rounded to the even number: 7/8 is 87.5 and gives
    // 88, 5/8 is 62.5 and gives 62, 3/8 is 37.5 and gives 38, 1/8 is 12.5 and gives 12. Plain
    // rounding up would break the second and the last of these.
    for (int expected : {88, 75, 62, 50, 38, 25, 12, 0}) {
        tik();
        EXPECT_EQ(o.timeLeft().Procenta(), expected);
        // Reaching 0 does not evaluate yet; the learner keeps the whole last tick for an answer.
        EXPECT_FALSE(o.Vyhodnoceno());
    }
    // Counted after the countdown has reached 0, so that the new row can come from the next tick
    // alone.
    const int pred = radku();
    tik();
    EXPECT_TRUE(o.Vyhodnoceno());
    EXPECT_EQ(radku(), pred + 1);
    // The timer has to stop with the evaluation, or later ticks could judge the same question
    // again.
    EXPECT_FALSE(o.Timer1().isActive());
}

TEST_F(Flow, RecallWithTimePerLetterOnlyEvaluatesOnTheFirstTick) {
    pridej(kPuppy, QStringLiteral("puppy"), QStringLiteral("pes, hafan"));
    zk.Nastaveni().ZpusobZkouseni = 1;
    // The time per letter does not count in the recall mode: the total stays 0, so there is
    // nothing to count down and the first tick already evaluates.
    zk.Nastaveni().CasNaPismenko = 20;
    windows::frmzkouseni& o = otevri();
    EXPECT_EQ(o.CasCelkem(), 0);
    tik();
    EXPECT_TRUE(o.Vyhodnoceno());
    // Evaluation in this mode does not end the question: the learner still has to judge himself,
    // and the button for it appears now.
    EXPECT_TRUE(o.cmdSebeHodSparvne().isVisible());
}

TEST_F(Flow, ATimeOutWithGuessingAgainStoresExactlyOneRow) {
    pridej(kPuppy, QStringLiteral("puppy"), QStringLiteral("pes, hafan"));
    zk.Nastaveni().HadatZnovu = true;
    zk.Nastaveni().CasNaVzpomenuti = 3;
    windows::frmzkouseni& o = otevri();
    const int pred = radku();
    // Far more ticks than the countdown of 3 needs: the fourth one evaluates and the other sixteen
    // must change nothing. Guessing again leaves a question open after a wrong answer, which is
    // where a time-out could store a row repeatedly.
    tik(20);
    EXPECT_TRUE(o.Vyhodnoceno());
    EXPECT_EQ(radku(), pred + 1);
    EXPECT_FALSE(posledniSpravne());
}

TEST_F(Flow, ALongMeaningIsHeldToTheLongestCountdown) {
    // The expected answer is the English text, here 200 letters long. At 180 a letter that comes
    // to 36000, and the window must report its upper bound instead.
    pridej(kPuppy, QString(200, u'a'), QStringLiteral("pes"));
    zk.Nastaveni().CasNaPismenko = 180;
    windows::frmzkouseni& o = otevri();
    EXPECT_EQ(o.CasCelkem(), windows::frmzkouseni::kNejdelsiOdpocet);
}

TEST_F(Flow, TheClockCountsSecondsIntoTheToolBar) {
    pridej(kPuppy, QStringLiteral("puppy"), QStringLiteral("pes, hafan"));
    windows::frmzkouseni& o = otevri();
    // Emitting Tick by hand works whether the clock runs or not, so its running is checked
    // separately, before the ticks.
    EXPECT_TRUE(o.MyTimer1().myEnabled());
    Q_EMIT o.MyTimer1().Tick();
    Q_EMIT o.MyTimer1().Tick();
    EXPECT_EQ(o.Sekundy(), 2);
    EXPECT_EQ(polozka(o, QStringLiteral("cas")), QStringLiteral("2"));
}

TEST_F(Flow, FourFormRowsAreWalkedWithEnterAndJudgedAtTheLast) {
    // The forms of types 1, 2 and 3 fill the second, third and fourth row. The first row, the
    // infinitive, has no record here because it is the word itself.
    for (const auto& [tvar, typ] : {std::pair{"stopped", 1}, {"stopped", 2}, {"stops", 3}})
        db().insertRow(QStringLiteral("ntvary"), {"idw", "user", "tvar", "typ", "vyslovnost", "zvuk"},
                       {kStop, 0, QString::fromUtf8(tvar), typ, QString(), QString()});
    pridej(kStop, QStringLiteral("stop"), QStringLiteral("zastavit"));
    NastaveniZkouseni& n = zk.Nastaveni();
    // All four flags are needed for four rows; a form stored in the table is not asked unless its
    // flag is set.
    n.ZkousetNepravidelnyTvarNormal = n.ZkousetNepravidelnyTvarMin = n.ZkousetNepravidelnyTvarPricesti =
        n.ZkousetNepravidelnyTvarMnozne = true;
    windows::frmzkouseni& o = otevri();
    ASSERT_EQ(o.PocetTvaru(), 4);
    // The form rows take the place of the ordinary answer box, so the two are not shown together.
    EXPECT_FALSE(o.txtSecond().isVisible());
    const char* popisy[] = {"infinitiv:  ", "min:  ", "příčestí:  ", "množné číslo:  "};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(o.txtNeprav(i).isVisible());
        EXPECT_EQ(o.lblneprav(i).text(), QString::fromUtf8(popisy[i]));
    }
    const int pred = radku();
    // The third answer lacks a letter ("stoped" for "stopped") and the other three are right. One
    // wrong row is enough to make the whole question wrong.
    const char* odpovedi[] = {"stop", "stopped", "stoped", "stops"};
    for (int i = 0; i < 4; ++i) {
        // Checked before each answer: Enter in the first three rows moves on without judging, even
        // after the wrong third one.
        EXPECT_FALSE(o.Vyhodnoceno()) << i;
        napis(o.txtNeprav(i), QString::fromUtf8(odpovedi[i]));
    }
    EXPECT_TRUE(o.Vyhodnoceno());
    // The four boxes make up one question and store one row between them.
    EXPECT_EQ(radku(), pred + 1);
    EXPECT_FALSE(posledniSpravne());
    EXPECT_TRUE(o.lblSpatne().isVisible());
    // The correction appears at the wrong row and gives the expected form; the right rows stay
    // without one, as the check of row 1 shows.
    EXPECT_TRUE(o.txtNeprav(2).ZobrazOdpoved());
    EXPECT_EQ(o.txtNeprav(2).Odpoved(), QStringLiteral("stopped"));
    EXPECT_FALSE(o.txtNeprav(1).ZobrazOdpoved());
}

TEST_F(Flow, FormRowsWithCzechExpectedGiveWayToTheAnswerBox) {
    // The word has a stored form and its flag is set below, so the missing rows can be put down to
    // the expected language alone.
    db().insertRow(QStringLiteral("ntvary"), {"idw", "user", "tvar", "typ", "vyslovnost", "zvuk"},
                   {kStop, 0, QStringLiteral("stopped"), 1, QString(), QString()});
    pridej(kStop, QStringLiteral("stop"), QStringLiteral("zastavit"));
    zk.Nastaveni().OcekavanaAnglicky = false;
    zk.Nastaveni().ZkousetNepravidelnyTvarMin = true;
    windows::frmzkouseni& o = otevri();
    EXPECT_EQ(o.PocetTvaru(), 0);
    EXPECT_TRUE(o.txtSecond().isVisible());
}

class Pictures : public Flow {
protected:
    // The base goes first because it sets English as the expected language, while the picture
    // words set it to Czech. In the other order the base would undo that.
    void SetUp() override {
        Flow::SetUp();
        pridejObrazkovaSlovicka();
    }
    // The cell after the right one, wrapped over the eight cells: 3 gives 4 and 7 gives 0, so it
    // is never the right one. The right cell belongs to the current question, so ask again after a
    // new one comes up.
    int spatneMisto() const { return (zk.SlovickoVyberuSpravne() + 1) % 8; }

    // Must stay declared before m_media, which is built from it. Members are destroyed in reverse
    // order, so m_media goes while this object still exists.
    Obrazky media;
    ScopedMedia m_media{media};
};

TEST_F(Pictures, AWrongPickThenARightOneStoreTwoRows) {
    zk.Nastaveni().HadatZnovu = true;
    windows::frmzkouseni& o = otevri();
    EXPECT_TRUE(o.vyberObrazku().isVisible());
    EXPECT_FALSE(o.cmdOk().isVisible());
    const int pred = radku();
    int16_t misto = static_cast<int16_t>(spatneMisto());
    // The signal reports the pick as the grid would, without a mouse click at a computed position.
    Q_EMIT o.vyberObrazku().Vybrano(misto);
    // With guessing again a wrong pick is stored but does not settle the word, so the next pick is
    // still accepted.
    EXPECT_FALSE(o.Vyhodnoceno());
    EXPECT_FALSE(o.cmdPokracovat().isVisible()) << "the grid stays open for another pick";
    misto = static_cast<int16_t>(zk.SlovickoVyberuSpravne());
    Q_EMIT o.vyberObrazku().Vybrano(misto);
    EXPECT_TRUE(o.Vyhodnoceno());
    EXPECT_TRUE(o.lblSpravne().isVisible());
    // One row for the wrong pick and one for the right one; the later row is the one
    // posledniSpravne() reads.
    EXPECT_EQ(radku(), pred + 2);
    EXPECT_TRUE(posledniSpravne());
}

TEST_F(Pictures, WithoutGuessingAgainOneWrongPickShowsTheAnswerButKeepsTheCardClosed) {
    windows::frmzkouseni& o = otevri();
    int16_t misto = static_cast<int16_t>(spatneMisto());
    Q_EMIT o.vyberObrazku().Vybrano(misto);
    EXPECT_TRUE(o.lblSpatne().isVisible());
    EXPECT_TRUE(o.cmdPokracovat().isVisible());
    // The question is closed for picking although Vyhodnoceno() stays false below. Code that asks
    // whether another pick is possible cannot rely on Vyhodnoceno() alone.
    EXPECT_TRUE(o.vyberObrazku().Zamceno());
    EXPECT_TRUE(o.vyberObrazku().JizVybrana(misto));
    EXPECT_FALSE(o.Vyhodnoceno());
    // The grid is rendered to an image because the marking of the cells is checked by its colour.
    const QImage mrizka = o.vyberObrazku().grab().toImage();
    const double s = o.vyberObrazku().width() / 4.0;
    auto barva = [&](int bunka) {
        // Takes a point 3 pixels inside the top left corner of the cell, off the middle where the
        // picture would hide the marking. The cells lie four to a row in two rows: cell 5 is in
        // column 1 and row 1, so the point is at a quarter of the width and half the height, plus
        // 3 each way.
        return mrizka.pixelColor(static_cast<int>((bunka % 4) * s + 3),
                                 (bunka / 4) * o.vyberObrazku().height() / 2 + 3);
    };
    // The number has blue in its highest byte: 0x8080FF is blue 0x80, green 0x80 and red 0xFF.
    EXPECT_EQ(barva(misto), platform::colorFromBgr(0x8080FF)) << "the wrong cell is light red";
    EXPECT_EQ(barva(zk.SlovickoVyberuSpravne()), platform::colorFromBgr(0x00FF00))
        << "the right cell is green";

    // The answer is queued before the click, since the message is shown and answered while the
    // click is being handled.
    m_zpravy.answer(platform::MsgAnswer::Ok);
    Q_EMIT o.ribbon().Click(QStringLiteral("editw"));
    // An assertion rather than an expectation, because the next line reads the first message and
    // there may be none.
    ASSERT_EQ(m_zpravy.shown().size(), 1u);
    EXPECT_EQ(m_zpravy.shown()[0].text, QStringLiteral("Kartu o slovíčku lze zobrazit až po vyhodnocení"));
}

TEST_F(Pictures, EveryPickIsCountedInTheFiguresAtOnce) {
    zk.Nastaveni().HadatZnovu = true;
    windows::frmzkouseni& o = otevri();
    // Remembered before the pick, since the wrong pick alone must lower it by one although the
    // word is still open.
    const int nevyzkouseno = zk.CountNevyzkouseno();
    int16_t misto = static_cast<int16_t>(spatneMisto());
    Q_EMIT o.vyberObrazku().Vybrano(misto);
    EXPECT_EQ(zk.CountNevyzkouseno(), nevyzkouseno - 1);
    // Compared after the wrong pick and again after the right one, so a tool bar refreshed only
    // when the word is settled would fail here.
    EXPECT_EQ(polozka(o, QStringLiteral("stat")), figury());
    EXPECT_EQ(polozka(o, QStringLiteral("prubeh")), QString::number(zk.CelkovaZnalost()));
    misto = static_cast<int16_t>(zk.SlovickoVyberuSpravne());
    Q_EMIT o.vyberObrazku().Vybrano(misto);
    EXPECT_EQ(polozka(o, QStringLiteral("stat")), figury());
    EXPECT_EQ(polozka(o, QStringLiteral("prubeh")), QString::number(zk.CelkovaZnalost()));
}

TEST_F(Pictures, AfterAWrongPickWithGuessingAgainTheLearnerMayStillStrikePicturesOrGiveUp) {
    zk.Nastaveni().HadatZnovu = true;
    windows::frmzkouseni& o = otevri();
    const int pred = radku();
    int16_t misto = static_cast<int16_t>(spatneMisto());
    Q_EMIT o.vyberObrazku().Vybrano(misto);
    ASSERT_TRUE(o.cmdNevim().isVisible()) << "the word is not settled";
    ASSERT_TRUE(o.cmdNapovedaVyber().isVisible());
    // The count is already 2 after the wrong pick, so the 3 below is the hint's own step.
    EXPECT_EQ(o.PocetNapoved(), 2);
    klik(o.cmdNapovedaVyber());
    EXPECT_EQ(o.PocetNapoved(), 3) << "the picture hint was given";
    EXPECT_FALSE(o.Vyhodnoceno());
    EXPECT_TRUE(o.cmdNevim().isVisible());

    // Giving up settles the word: it locks the grid, takes away both helping buttons and stores a
    // second row marked wrong.
    klik(o.cmdNevim());
    EXPECT_TRUE(o.Vyhodnoceno());
    EXPECT_TRUE(o.vyberObrazku().Zamceno());
    EXPECT_TRUE(o.cmdPokracovat().isVisible());
    EXPECT_FALSE(o.cmdNevim().isVisible());
    EXPECT_FALSE(o.cmdNapovedaVyber().isVisible());
    EXPECT_EQ(radku(), pred + 2) << "the wrong pick and the given-up word";
    EXPECT_FALSE(posledniSpravne());

    // Once the word is settled by a wrong pick without guessing again, neither comes back.
    o.Uvolni();
    // Delivers the deferred deletion at once, since no event loop comes round to do it during the
    // test. The reference o must not be used after this; the next window gets one of its own.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    zk.Nastaveni().HadatZnovu = false;
    windows::frmzkouseni& dalsi = otevri();
    misto = static_cast<int16_t>(spatneMisto());
    Q_EMIT dalsi.vyberObrazku().Vybrano(misto);
    EXPECT_FALSE(dalsi.cmdNevim().isVisible());
    EXPECT_FALSE(dalsi.cmdNapovedaVyber().isVisible());
}

TEST_F(Flow, TheToolBarShowsTheFigures) {
    pridej(kPuppy, QStringLiteral("puppy"), QStringLiteral("pes, hafan"));
    pridej(kStop, QStringLiteral("stop"), QStringLiteral("zastavit"));
    Uzivatel().SetVlastnost(35, 1, 1);
    windows::frmzkouseni& o = otevri();
    EXPECT_EQ(polozka(o, QStringLiteral("statSum")), QStringLiteral("-")) << "no answer yet";
    EXPECT_EQ(polozka(o, QStringLiteral("stat")),
              QStringLiteral("Správně:|0;Ve Zkoušení:|0;Nevyzkoušeno:|2;"));
    // Giving up moves one word from Nevyzkoušeno to Ve Zkoušení, so the three figures go from 0,
    // 0, 2 to 0, 1, 1 and still add up to both words.
    klik(o.cmdNevim());
    EXPECT_EQ(polozka(o, QStringLiteral("stat")),
              QStringLiteral("Správně:|0;Ve Zkoušení:|1;Nevyzkoušeno:|1;"));
    EXPECT_EQ(polozka(o, QStringLiteral("statSum")), QStringLiteral("0"));
    EXPECT_EQ(polozka(o, QStringLiteral("cas")), QStringLiteral("0"));
    // Switched off while the window is open. The next question must take the clock off the bar,
    // and polozka() then reports the item as missing.
    Uzivatel().SetVlastnost(76, 0, false);
    klik(o.cmdPokracovat());
    EXPECT_EQ(polozka(o, QStringLiteral("cas")), QStringLiteral("<none>"));
}

TEST_F(Flow, TheFiguresCountAnAnswerAsSoonAsItIsJudgedWhateverTheRoad) {
    // One way to answer a question. nastav runs before the window opens, so that the settings and
    // forms are in place when the question is put, and odpovez acts on the open window.
    struct Cesta {
        const char* nazev;
        std::function<void()> nastav;
        std::function<void(windows::frmzkouseni&)> odpovez;
    };
    // The countdown road needs three ticks for a time of 2: two to reach 0 and one more to
    // evaluate.
    const Cesta cesty[] = {
        {"right", [] {}, [](windows::frmzkouseni& o) { napis(o.txtSecond(), QStringLiteral("stop")); }},
        {"wrong", [] {}, [](windows::frmzkouseni& o) { napis(o.txtSecond(), QStringLiteral("xyzzy")); }},
        {"Nevím", [] {}, [](windows::frmzkouseni& o) { klik(o.cmdNevim()); }},
        {"countdown", [this] { zk.Nastaveni().CasNaVzpomenuti = 2; },
         [this](windows::frmzkouseni&) { tik(3); }},
        {"form rows",
         [this] {
             db().insertRow(QStringLiteral("ntvary"), {"idw", "user", "tvar", "typ", "vyslovnost", "zvuk"},
                            {kStop, 0, QStringLiteral("stopped"), 1, QString(), QString()});
             zk.Nastaveni().ZkousetNepravidelnyTvarMin = true;
         },
         [](windows::frmzkouseni& o) {
             // A failed assertion leaves just this function, not the test; the checks after
             // odpovez still run.
             ASSERT_EQ(o.PocetTvaru(), 1);
             napis(o.txtNeprav(0), QStringLiteral("stopped"));
         }},
    };
    Uzivatel().SetVlastnost(35, 1, 1);
    for (const Cesta& c : cesty) {
        SCOPED_TRACE(c.nazev);
        zk.clear();
        // Fresh settings for each road, or the countdown of 2 would carry over to the form rows.
        // This also drops what SetUp chose, so the expected language has to be set again.
        zk.Nastaveni() = NastaveniZkouseni{};
        zk.Nastaveni().OcekavanaAnglicky = true;
        pridej(kStop, QStringLiteral("stop"), QStringLiteral("zastavit"));
        c.nastav();
        windows::frmzkouseni& o = otevri();
        EXPECT_EQ(polozka(o, QStringLiteral("stat")),
                  QStringLiteral("Správně:|0;Ve Zkoušení:|0;Nevyzkoušeno:|1;"));
        EXPECT_EQ(polozka(o, QStringLiteral("statSum")), QStringLiteral("-"));
        c.odpovez(o);
        EXPECT_TRUE(o.Vyhodnoceno());
        // Shows that the engine has counted the answer. Without it the tool bar and figury() could
        // agree on figures that are both out of date.
        EXPECT_EQ(zk.CountNevyzkouseno(), 0) << "the answer was recorded";
        EXPECT_EQ(polozka(o, QStringLiteral("stat")), figury());
        EXPECT_EQ(polozka(o, QStringLiteral("prubeh")), QString::number(zk.CelkovaZnalost()));
        EXPECT_EQ(polozka(o, QStringLiteral("statSum")), QString::number(zk.Znamka()));
        o.Uvolni();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Flow, TheEndDialogOpensOverFiguresThatCountTheLastSelfAssessedAnswer) {
    pridej(kStop, QStringLiteral("stop"), QStringLiteral("zastavit"));
    zk.Nastaveni().ZpusobZkouseni = 1;
    // With each word asked once and a single word in the test, settling that word finishes the
    // test and brings up the end dialog.
    zk.Nastaveni().FiltrJenJednou = true;
    windows::frmzkouseni& o = otevri();
    klik(o.cmdOk());
    QString stat, ocekavane;
    // Queued before the click that opens the dialog. Both texts are taken while the dialog is
    // open, because finishing empties the test and the figures could no longer be compared.
    naOkne<windows::frmZkouseniKonec>([&](windows::frmZkouseniKonec& d) {
        stat = polozka(o, QStringLiteral("stat"));
        ocekavane = figury();
        klik(*d.ukoncit());
    });
    klik(o.cmdSebeHodSparvne());
    // Had the dialog not opened, both texts would be empty and equal, so the literal value is
    // needed as well. One answer judged by the learner puts the word in Ve Zkoušení, not yet in
    // Správně.
    EXPECT_EQ(ocekavane, QStringLiteral("Správně:|0;Ve Zkoušení:|1;Nevyzkoušeno:|0;")) << "the dialog opened";
    EXPECT_EQ(stat, ocekavane);
}

TEST_F(Flow, DelAnsweredYesTakesTheWordOutAndMovesOn) {
    pridej(kPuppy, QStringLiteral("puppy"), QStringLiteral("pes, hafan"));
    pridej(kStop, QStringLiteral("stop"), QStringLiteral("zastavit"));
    windows::frmzkouseni& o = otevri();
    C_slovicko* prvni = o.AktualniSlovicko();
    // The answers are used in order: the first click on "del" gets No and must keep the word, the
    // second gets Yes.
    m_zpravy.answer(platform::MsgAnswer::No).answer(platform::MsgAnswer::Yes);
    Q_EMIT o.ribbon().Click(QStringLiteral("del"));
    EXPECT_EQ(o.AktualniSlovicko(), prvni);
    Q_EMIT o.ribbon().Click(QStringLiteral("del"));
    // The word is marked as taken out and not destroyed, which is why the pointer can still be
    // read here.
    EXPECT_TRUE(prvni->VyrazenoZeZkouseni());
    EXPECT_NE(o.AktualniSlovicko(), prvni);
    ASSERT_EQ(m_zpravy.shown().size(), 2u);
    EXPECT_EQ(m_zpravy.shown()[1].text, QStringLiteral("Opravdu chcete toto slovíčko odebrat ze zkoušení"));
}

TEST_F(Flow, EndThenContinueKeepsTheQuestionAndTheClockRunsAgain) {
    pridej(kPuppy, QStringLiteral("puppy"), QStringLiteral("pes, hafan"));
    pridej(kStop, QStringLiteral("stop"), QStringLiteral("zastavit"));
    windows::frmzkouseni& o = otevri();
    C_slovicko* slovo = o.AktualniSlovicko();
    QString titulek;
    naOkne<windows::frmZkouseniKonec>([&](windows::frmZkouseniKonec& d) {
        // The dialog has one label for a test ended early and one for a finished test; the visible
        // one tells which case it took.
        titulek = d.predcasne()->isVisible() ? d.predcasne()->text() : d.dokonceno()->text();
        klik(*d.pokracovat());
    });
    Q_EMIT o.ribbon().Click(QStringLiteral("end"));
    EXPECT_EQ(titulek, QStringLiteral("Zkoušení NENÍ dokončeno"));
    EXPECT_EQ(o.AktualniSlovicko(), slovo);
    EXPECT_TRUE(o.MyTimer1().myEnabled());
}

TEST_F(Flow, RestartWithTheChooserClosedAsksTheNextWordAndStoresNothing) {
    // With this property set the restart goes through the chooser; without it the test would leave
    // the second queued action unused.
    Uzivatel().SetVlastnost(2, 0, true);
    pridej(kPuppy, QStringLiteral("puppy"), QStringLiteral("pes, hafan"));
    pridej(kStop, QStringLiteral("stop"), QStringLiteral("zastavit"));
    windows::frmzkouseni& o = otevri();
    const int pred = radku();
    naOkne<windows::frmZkouseniKonec>([](windows::frmZkouseniKonec& d) { klik(*d.restartovat()); });
    // Closes the chooser without a choice. The restart must then fall back to the running test and
    // leave a question open in the same window.
    naOkne<windows::frmNastaveniZkouseniVyber>([](windows::frmNastaveniZkouseniVyber& v) { v.reject(); });
    Q_EMIT o.ribbon().Click(QStringLiteral("end"));
    EXPECT_EQ(windows::testoveOkno(), &o) << "the same window";
    EXPECT_NE(o.AktualniSlovicko(), nullptr);
    EXPECT_FALSE(o.Vyhodnoceno());
    EXPECT_EQ(radku(), pred);
}

TEST_F(Flow, FinishingUnloadsTheWindowAndOpensTheLastMainPage) {
    pridej(kPuppy, QStringLiteral("puppy"), QStringLiteral("pes, hafan"));
    windows::frmzkouseni& o = otevri();
    naOkne<windows::frmZkouseniKonec>([](windows::frmZkouseniKonec& d) { klik(*d.ukoncit()); });
    Q_EMIT o.ribbon().Click(QStringLiteral("end"));
    EXPECT_EQ(windows::testoveOkno(), nullptr);
    // The window is no longer the current one, but its deletion is deferred, so o can still be
    // read. Sending the deferred deletions before this line would leave the reference dangling.
    EXPECT_FALSE(o.Timer1().isActive());
    EXPECT_EQ(zk.Count(), 0);
    ASSERT_NE(Main_hlavni::AktualniFormular(), nullptr);
    EXPECT_EQ(Main_hlavni::AktualniFormular()->objectName(), QStringLiteral("frmVyberSkupiny"));
}

TEST_F(Flow, ClosingTheFrameDuringATestOpensTheEndDialogInsteadOfAsking) {
    pridej(kPuppy, QStringLiteral("puppy"), QStringLiteral("pes, hafan"));
    pridej(kStop, QStringLiteral("stop"), QStringLiteral("zastavit"));
    windows::frmzkouseni& o = otevri();
    C_slovicko* slovo = o.AktualniSlovicko();
    bool otevren = false;
    naOkne<windows::frmZkouseniKonec>([&](windows::frmZkouseniKonec& d) {
        otevren = true;
        klik(*d.pokracovat());
    });
    // close() returns false when the close event is refused: the learner chose to continue, so the
    // frame has to stay open.
    EXPECT_FALSE(app::frmmain().close());
    EXPECT_TRUE(otevren);
    EXPECT_TRUE(m_zpravy.shown().empty()) << "no shutdown question";
    EXPECT_EQ(o.AktualniSlovicko(), slovo);
}

TEST_F(Flow, DeveloperControlsShowOnlyInDeveloperMode) {
    pridej(kPuppy, QStringLiteral("puppy"), QStringLiteral("pes, hafan"));
    windows::frmzkouseni& o = otevri();
    EXPECT_FALSE(o.picTop().isVisible());
    o.Uvolni();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The window is opened anew after the switch, so this checks the mode at opening and not a
    // change under an open window. The flag is static and outlives the test; SetUp turns it off
    // for the next one.
    Main_hlavni::RezimVyvojare = true;
    windows::frmzkouseni& vyvojar = otevri();
    EXPECT_TRUE(vyvojar.picTop().isVisible());
}

} // namespace

namespace {

// The program's windows of a test, with a chooser that picks the named type.
class SkriptovanyVyber final : public OknaZkouseni {
public:
    explicit SkriptovanyVyber(QString typ) : m_typ(std::move(typ)) {}
    // Finds the type by name and returns its position in the list, so the test does not depend on
    // the order of the types. Without a match the choice is empty.
    VolbaTypu VyberTypZkouseni(C_zkouseni&, C_zkouseni_kolekce& typy, int, bool, bool) override {
        ++otevreno;
        for (int i = 0; i < typy.Count(); ++i)
            if (typy.Item(i)->Nazev() == m_typ)
                return {C_zkouseni::kTest, i};
        return {};
    }
    // The remaining calls go to the real windows, so the test window and the end dialog are the
    // real ones and just the chooser is scripted.
    void NastaveniZkouseni(C_zkouseni& z) override { m_okna.NastaveniZkouseni(z); }
    void NastaveniPameti(C_zkouseni& z) override { m_okna.NastaveniPameti(z); }
    void PrehledZkouseni(C_zkouseni& z) override { m_okna.PrehledZkouseni(z); }
    void ZobrazTest(C_zkouseni& z) override { m_okna.ZobrazTest(z); }
    void KonecZkouseni(C_zkouseni& z) override { m_okna.KonecZkouseni(z); }
    void ZobrazStranku(int stranka, C_zkouseni& z) override { m_okna.ZobrazStranku(stranka, z); }

    // Raised before the search, so it also counts an opening that ends without a choice.
    int otevreno = 0;

private:
    QString m_typ;
    windows::OknaTestovani m_okna;
};

TEST_F(Flow, AFinishedEachWordOnceTestRestartsThroughTheChooserInTheSameWindowAskingOneWord) {
    // In the yes or no columns -1 means yes: English expected, the first word shown and each word
    // asked once. The last of these lets the test come to its end.
    db().insertRow(
        QStringLiteral("zkouseni"),
        {"idz_puvodni", "user", "nazev", "ocekavanaanglicky", "zobrazprvni", "filtrjenjednou", "stm"},
        {0, 0, QStringLiteral("Rychlý test na čas"), -1, -1, -1, 20});
    Uzivatel().SetVlastnost(2, 0, true);
    const char* slova[] = {"stop", "hope", "study", "puppy", "mutt", "hound"};
    for (int i = 0; i < 6; ++i)
        pridej(kStop + i, QString::fromUtf8(slova[i]), QStringLiteral("x"));
    SkriptovanyVyber vyber(QStringLiteral("Rychlý test na čas"));
    // Declared after vyber, so it is destroyed first and does not outlast the object it refers to.
    const ScopedOknaZkouseni instalace(vyber);
    // Started through the engine and not with otevri(), because the chooser has to be asked at the
    // start as well.
    ASSERT_EQ(zk.SpustZkouseni(false), VysledekSpusteni::Spusteno);
    windows::frmzkouseni* o = windows::testoveOkno();
    ASSERT_NE(o, nullptr);

    QString titulek;
    naOkne<windows::frmZkouseniKonec>([&](windows::frmZkouseniKonec& d) {
        titulek = d.dokonceno()->isVisible() ? d.dokonceno()->text() : d.predcasne()->text();
        klik(*d.restartovat());
    });
    // Answers the current word whatever the order. The dialog fills titulek during the click on
    // the sixth word, which ends the loop before a word of the restarted test is answered; the
    // limit of six keeps a test that does not finish from looping on.
    for (int i = 0; i < 6 && titulek.isEmpty(); ++i) {
        napis(o->txtSecond(), o->AktualniSlovicko()->Anglicky());
        klik(o->cmdPokracovat());
    }
    EXPECT_EQ(titulek, QStringLiteral("Zkoušení je dokončeno"));
    // One opening for the start and one for the restart.
    EXPECT_EQ(vyber.otevreno, 2) << "the restart chose again and was not refused";
    EXPECT_EQ(windows::testoveOkno(), o) << "the same window";
    EXPECT_NE(o->AktualniSlovicko(), nullptr);
    EXPECT_FALSE(o->Vyhodnoceno());
    EXPECT_EQ(o->AktualniSlovicko(), zk.AktualniSlovicko()) << "one word asked";
    // All six words are untested again, so the restart has put a question without recording an
    // answer.
    EXPECT_EQ(zk.CountNevyzkouseno(), 6);
}

} // namespace
