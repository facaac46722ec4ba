// The windows of "Zuvu'd er o Rizo?" and "Metamorphosis" driven with keys and clicks: the word row, both
// settings dialogs, the game windows' evaluation with its records, and the end dialog.
#include "core/windows_fixture.h"
#include "games/c_hry_cojevkrabici.h"
#include "games/c_hry_promeny.h"
#include "games/c_otazkovac.h"
#include "games/windows/frm_hry_krabice.h"
#include "games/windows/frm_hry_krabice_nastaveni.h"
#include "games/windows/frm_hry_promeny.h"
#include "games/windows/frm_hry_promeny_konec.h"
#include "games/windows/frm_hry_promeny_nastaveni.h"
#include "games/windows/pismenka_promeny.h"
#include "platform/numerics.h"
#include "platform/random_source.h"
#include "support/enter_keys.h"
#include "support/focus_contrast.h"
#include "support/held_key.h"
#include "support/keyboard_walk.h"
#include "support/scripted_game_windows.h"
#include "ui/controls/my_timer.h"
#include "ui/controls/pismenka.h"
#include "ui/list/prehled.h"
#include "windows/frm_slovnik.h"
#include "windows/testing/time_left.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <optional>

namespace {

using namespace testsupport;

// Adds to the general windows fixture what both word games need: dictionary words for the
// evaluation, a fixed random source and scripted replacements for the windows the games open. The
// helpers come in two kinds, those that send keys to a given widget and those that follow the
// focus.
class WordGameWindows : public WindowsFixture {
protected:
    // The base class goes first, so the words are added to a database that is already set up.
    // "tpo" and "ptu", typed in the score cases, are not among them and therefore count as misses.
    void SetUp() override {
        WindowsFixture::SetUp();
        for (const char* s : {"top", "cute", "cut", "cot", "dot", "dog", "cat", "horse", "o'clock"})
            fixture.db().insertRow(QStringLiteral("anglSLova"), {"slovo"}, {QString::fromUtf8(s)});
    }
    // Starts from a copy of the services now installed and swaps the random source alone, so the
    // clock and the message boxes of the base fixture stay in force.
    static platform::Services sNahodou(platform::RandomSource& nahoda) {
        platform::Services s = platform::services();
        s.random = &nahoda;
        return s;
    }
    // Rows come back as "slovo|score|user" in the order of their ids, so one comparison covers the
    // content, the number and the order of the records.
    QStringList rekordyKrabice() {
        QStringList vysledek;
        for (auto r = fixture.db().query(
                 QStringLiteral("SELECT slovo, score, user FROM rekordyKrabice ORDER BY id"));
             !r.eof(); r.moveNext())
            vysledek << r.field(0).toString() + u'|' + r.field(1).toString() + u'|' + r.field(2).toString();
        return vysledek;
    }
    // Sends the keys to the given widget wherever the focus is; tests about the focus itself need
    // stiskni instead.
    void napis(QWidget& w, const QString& text) { QTest::keyClicks(&w, text); }
    // Keys where the focus is at each key, as a user types.
    static void stiskni(const QString& text) {
        // The focus is asked for anew at each letter, because a filled ladder row hands it to the
        // next row in the middle of a text: "cotdotdox" fills three rows this way.
        for (const QChar znak : text)
            QTest::keyClick(QApplication::focusWidget(), znak.toLatin1());
    }
    static void stiskni(Qt::Key klavesa) { QTest::keyClick(QApplication::focusWidget(), klavesa); }
    // The word the dictionary window is opened for by the action.
    QString hledaneVeSlovniku(const std::function<void()>& akce) {
        QString hledane;
        // The handler is registered before the action runs, since the action is what opens the
        // window. If no dictionary window comes up, hledane stays empty and the caller's
        // comparison fails.
        naOkne<windows::frmSlovnik>([&](windows::frmSlovnik& slovnik) {
            hledane = slovnik.hledaneSlovo();
            slovnik.close();
        });
        akce();
        // Releases the dictionary window after each lookup, so that the next call does not start
        // with the one used here.
        windows::uvolniSlovnik();
        return hledane;
    }
    // A double click on a row of the list as it now lies.
    static void dvojklik(Prehled& prehled, int32_t i) {
        // Read at each call, because removing a word shifts the rows below it. The click goes to
        // the middle of the row, and the division by 15 turns the geometry's units into pixels:
        // edges at 300 and 600 give 450, which is y = 30.
        const PrehledGeometrie g = prehled.geometrie();
        const QPoint kde(50, static_cast<int>((g.horni(i) + g.dolni(i)) / 2 / 15));
        QTest::mouseClick(&prehled.plocha(), Qt::LeftButton, Qt::NoModifier, kde);
        QTest::mouseDClick(&prehled.plocha(), Qt::LeftButton, Qt::NoModifier, kde);
    }
    // The ladder DOG to CAT shown and active, with the words typed row after row.
    void zebrik(games::frmHryPromeny& okno, const QStringList& slova) {
        okno.show();
        okno.activateWindow();
        // A failed assertion here leaves this helper, not the test that called it, so callers
        // check the resulting rows or focus themselves.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
        okno.radek(1).setFocus();
        // PocetRadku is evaluated again for each word. A filled row opens the next one, so the
        // last row is where the next word belongs; a row that reaches the target opens none, and
        // DOT, COT, CAT end with three rows.
        for (const QString& slovo : slova)
            QTest::keyClicks(&okno.radek(okno.PocetRadku()), slovo);
    }

    // A round on "computer", its window shown with the focus in the word box.
    games::frmHryKrabice& koloComputer() {
        // The word has to be set before the window is built from the round. The returned reference
        // holds until the next call, which replaces the window, or until the test ends.
        krabiceComputer.setSlovo(QStringLiteral("computer"));
        oknoKrabice.emplace(krabiceComputer);
        oknoKrabice->show();
        oknoKrabice->txtVstup().setFocus();
        return *oknoKrabice;
    }

    // Declared ahead of the services that take its address: members are built in this order and
    // destroyed in reverse, so the source outlives the scope that points to it. The same holds for
    // okna and its installer below.
    platform::FixedRandom nahoda{{0.5}};
    platform::ScopedServices sluzbySNahodou{sNahodou(nahoda)};
    testsupport::ScriptedOknaHer okna;
    games::ScopedOknaHer oknaInstalled{okna};
    // Stands before the window's optional, so that the window built on this round is destroyed
    // first.
    games::c_hry_cojevkrabici krabiceComputer;
    std::optional<games::frmHryKrabice> oknoKrabice;
};

// Drives a single row outside any game window: each case sets text, caret and judged state, sends
// keys, and then checks the text left and how often each signal came.
TEST_F(WordGameWindows, WordRowKeys) {
    struct Pripad {
        const char* nazev;
        const char* text; // the row before
        int psat;         // the caret before
        bool vyhodnoceno;
        std::vector<int> klavesy; // Qt keys; 0 types the letters of `psani`
        const char* psani;
        const char* vysledek;
        int konecRadku, smazatRadek, sipkaLeft;
    };
    // Text() leaves out emptied cells, hence "CT" with a gap in the middle and "AT" after the
    // first. Backspace in cell 0 both clears its letter and asks for the row's removal; whether
    // the row really goes is up to the window. A judged row ignores typed letters yet still lets
    // Delete through.
    const Pripad pripady[] = {
        {"three letters", "", 0, false, {0}, "dog", "dog", 1, 0, 0},
        {"backspace in cell 2", "CAT", 2, false, {Qt::Key_Backspace}, "", "CA", 0, 0, 0},
        {"backspace in cell 0", "CAT", 0, false, {Qt::Key_Backspace}, "", "AT", 0, 1, 0},
        {"a gap", "CAT", 1, false, {Qt::Key_Delete}, "", "CT", 0, 0, 0},
        {"evaluated refuses letters", "CAT", 1, true, {0, Qt::Key_Delete}, "x", "CT", 0, 0, 0},
        {"home and end", "CAT", 1, false, {Qt::Key_End, Qt::Key_Home}, "", "CAT", 0, 0, 0},
        {"right in the last cell", "CAT", 2, false, {Qt::Key_Right}, "", "CAT", 1, 0, 0},
        {"left in the first cell", "CAT", 0, false, {Qt::Key_Left}, "", "CAT", 0, 0, 1},
        {"enter", "CAT", 1, false, {Qt::Key_Return}, "", "CAT", 1, 0, 0},
        {"keypad enter", "CAT", 1, false, {Qt::Key_Enter}, "", "CAT", 1, 0, 0},
    };
    for (const Pripad& p : pripady) {
        games::PismenkaPromeny radek;
        radek.resize(180, 25);
        radek.setDelkaSlova(3);
        radek.setText(QString::fromUtf8(p.text));
        radek.setVyhodnoceno(p.vyhodnoceno);
        radek.NastavPsani(static_cast<int16_t>(p.psat));
        // The spies are attached after the row is prepared, so signals caused by setting the text
        // or the caret are not counted.
        QSignalSpy konec(&radek, &games::PismenkaPromeny::KonecRadku);
        QSignalSpy smazat(&radek, &games::PismenkaPromeny::SmazatRadek);
        QSignalSpy vlevo(&radek, &games::PismenkaPromeny::SipkaLeft);
        QSignalSpy stisknuto(&radek, &games::PismenkaPromeny::NecoStisknuto);
        for (int k : p.klavesy) {
            if (k == 0)
                QTest::keyClicks(&radek, QString::fromUtf8(p.psani));
            else
                QTest::keyClick(&radek, static_cast<Qt::Key>(k),
                                k == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        }
        EXPECT_EQ(radek.Text(), QString::fromUtf8(p.vysledek)) << p.nazev;
        // The end of the row is reported by the letter that fills the last cell, by Right in that
        // cell, and by either Enter from any cell.
        EXPECT_EQ(konec.count(), p.konecRadku) << p.nazev;
        EXPECT_EQ(smazat.count(), p.smazatRadek) << p.nazev;
        EXPECT_EQ(vlevo.count(), p.sipkaLeft) << p.nazev;
        // One signal for each typed letter: "dog" gives 3, editing and arrow keys give none, and a
        // judged row gives none even for letters.
        EXPECT_EQ(stisknuto.count(), p.vyhodnoceno ? 0 : QString::fromUtf8(p.psani).size()) << p.nazev;
    }
}

TEST_F(WordGameWindows, WordBoxSettings) {
    games::c_hry_cojevkrabici krabice;
    krabice.setSlovo(QStringLiteral("previous"));
    {
        games::frmHryKrabiceNastaveni okno(krabice);
        okno.show();
        // Opening the dialog clears the previous word at once, before anything is typed.
        EXPECT_TRUE(krabice.Slovo().isEmpty());
        // Five letters are too short for a word of the game, so no record is shown. Two more make
        // "horsema" with 7, and the status then shows 0 for a word without a record.
        napis(okno.txtSlovo(), QStringLiteral("horse"));
        EXPECT_TRUE(okno.lblStatus().text().isEmpty());
        napis(okno.txtSlovo(), QStringLiteral("ma"));
        EXPECT_EQ(okno.lblStatus().text(), QStringLiteral("0"));
        okno.txtSlovo().setText(QStringLiteral("abcdefghijklmnop"));
        okno.cmbCas().setCurrentIndex(1);
        // The answer is queued before the click, because the message box is shown and answered
        // while the click is still being handled.
        zpravy.answer(platform::MsgAnswer::Ok);
        klik(okno.cmdOk());
        ASSERT_EQ(zpravy.shown().size(), 1u);
        EXPECT_EQ(zpravy.shown().back().text, QStringLiteral("Zvolené slovo je příliš dlouhé"));
        EXPECT_TRUE(okno.isVisible());
        // The chosen time limit is stored and passed to the round even though the word was
        // refused, so the player's choice survives the error.
        EXPECT_EQ(radek(fixture::kPetr, 49), QStringLiteral("1"));
        EXPECT_EQ(krabice.PocetSekund(), 60);
        // Esc keeps the word last typed.
        QTest::keyClick(&okno, Qt::Key_Escape);
        EXPECT_FALSE(okno.isVisible());
        EXPECT_EQ(krabice.Slovo(), QStringLiteral("abcdefghijklmnop"));
    }
    {
        games::frmHryKrabiceNastaveni okno(krabice);
        okno.show();
        // A new dialog takes its time limit from the stored setting, not from the previous window.
        EXPECT_EQ(okno.cmbCas().currentIndex(), 1);
        // "Výzva" on the one row there is.
        fixture.db().execute(QStringLiteral("UPDATE rekordyKrabice SET slovo = 'SUPERMARKET', score = 30"));
        klik(okno.cmdVyzva());
        EXPECT_EQ(okno.txtSlovo().text(), QStringLiteral("supermarket"));
        EXPECT_EQ(okno.lblStatus().text(), QStringLiteral("30"));
        napis(okno.txtSlovo(), QStringLiteral("shoe"));
        okno.close();
        // After close() the round holds no word, whereas Esc above left the typed one in place.
        EXPECT_TRUE(krabice.Slovo().isEmpty());
    }
    fixture.db().execute(QStringLiteral("DELETE FROM rekordyKrabice"));
    // A stored value of 9 comes up as the first entry of the list instead of leaving the box
    // without a selection.
    Uzivatel().SetVlastnost(49, 1, 9, true);
    games::frmHryKrabiceNastaveni okno(krabice);
    okno.show();
    EXPECT_EQ(okno.cmbCas().currentIndex(), 0);
    // With no record to draw and no dictionary word that is long enough, both buttons must leave
    // the box empty.
    klik(okno.cmdVyzva());
    klik(okno.cmdNahodne());
    EXPECT_TRUE(okno.txtSlovo().text().isEmpty());
}

// Each case starts with its own single record or none, plays a round by keyboard and checks the
// score, the announcement and the table. "COMPUTER" is stored in capitals and "computer" played,
// so the lookup across letter case is covered along the way.
TEST_F(WordGameWindows, WordBoxEvaluationAndRecords) {
    struct Pripad {
        const char* nazev;
        int rekord; // -1: no row
        QStringList slova;
        const char* celkem;
        bool novyRekord;
        QStringList radky;
    };
    // Scores are words found minus words not found: "top", "cute", "tpo" give 2 - 1 = 1, which
    // only equals the record and changes nothing. "top" with "ptu" gives 0 and stores no row.
    // Beating a record of 0 stores the new score but is not announced, while beating 1 with 3 does
    // both.
    const Pripad pripady[] = {
        {"equal", 1, {"top", "cute", "tpo"}, "Celkem bodů: 1", false, {}},
        {"above a record", 1, {"top", "cute", "cut"}, "Celkem bodů: 3", true, {"computer|3|Petr"}},
        {"above no record", -1, {"top", "ptu"}, "Celkem bodů: 0", false, {}},
        {"above a record of 0", 0, {"top"}, "Celkem bodů: 1", false, {"computer|1|Petr"}},
    };
    for (const Pripad& p : pripady) {
        // Clears the fixture's row and whatever the previous case stored, so the final comparison
        // sees this case alone.
        fixture.db().execute(QStringLiteral("DELETE FROM rekordyKrabice"));
        if (p.rekord >= 0)
            fixture.db().insertRow(QStringLiteral("rekordyKrabice"), {"slovo", "score", "user"},
                                   {QStringLiteral("COMPUTER"), p.rekord, QStringLiteral("Eva")});
        QStringList boxy;
        // Set again in each round of the loop, since it captures the boxy list that lives for one
        // case.
        okna.otazkovac = [&](games::C_otazkovac& o) {
            boxy << o.Text() + u'|' + o.Titulek() + u'|' + QString::number(o.Obrazek());
        };
        games::c_hry_cojevkrabici krabice;
        krabice.setSlovo(QStringLiteral("computer"));
        // Loaded by hand because the window is opened directly here, without Spustit, which
        // otherwise does it.
        krabice.NactiRekord();
        games::frmHryKrabice okno(krabice);
        okno.show();
        // A record of 0 is treated like none: its label stays hidden.
        EXPECT_EQ(okno.lblRekord().isVisible(), p.rekord > 0) << p.nazev;
        for (const QString& slovo : p.slova) {
            napis(okno.txtVstup(), slovo);
            QTest::keyClick(&okno.txtVstup(), Qt::Key_Return);
        }
        // Counts the words entered, the unknown ones included; the dictionary comes into play at
        // the evaluation.
        EXPECT_EQ(okno.lblCelkemSlov().text(), QString::number(p.slova.size())) << p.nazev;
        zpravy.answer(platform::MsgAnswer::Yes);
        klik(okno.cmdVyhodnotit());
        EXPECT_EQ(okno.lblInfo().text(), QString::fromUtf8(p.celkem)) << p.nazev;
        EXPECT_TRUE(okno.cmdUkoncit().isVisible());
        EXPECT_FALSE(okno.cmdVyhodnotit().isVisible());
        EXPECT_EQ(okno.lblRekord().text() == QStringLiteral("Nový rekord"), p.novyRekord) << p.nazev;
        EXPECT_EQ(boxy, p.novyRekord ? QStringList{"Gratulujeme - pokořil(a) jste rekord|Nový rekord|4"}
                                     : QStringList{})
            << p.nazev;
        // An empty list in the table of cases means the records stay as they were: Eva's row where
        // there was one, otherwise nothing.
        QStringList ocekavane = p.radky;
        if (p.rekord >= 0 && p.radky.isEmpty())
            ocekavane << QStringLiteral("COMPUTER|%1|Eva").arg(p.rekord);
        EXPECT_EQ(rekordyKrabice(), ocekavane) << p.nazev;
        klik(okno.cmdUkoncit());
        EXPECT_FALSE(okno.isVisible());
    }
}

TEST_F(WordGameWindows, WordBoxRefusedTextIsReplacedByTheNextAndTheEvaluationClearsTheTiles) {
    games::frmHryKrabice& okno = koloComputer();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    QTest::keyClicks(&okno.txtVstup(), QStringLiteral("xyz"));
    QTest::keyClick(&okno.txtVstup(), Qt::Key_Return);
    EXPECT_EQ(okno.txtVstup().text(), QStringLiteral("xyz")) << "the refused text stays to be mended";
    // The refused text is still in the box, so if it were not replaced as a whole the result would
    // be "xyztop".
    QTest::keyClicks(&okno.txtVstup(), QStringLiteral("top"));
    EXPECT_EQ(okno.txtVstup().text(), QStringLiteral("top")) << "a new word replaces the refused one";
    klik(okno.cmdVstup());
    EXPECT_EQ(okno.lblCelkemSlov().text(), QStringLiteral("1"));

    // Tiles clicked for the next word, the pointer still over them when the evaluation comes.
    controls::Pismenka& dlazdice = okno.pismenka();
    // The tile size is in twips and tiles count from 1, so the middle of tile i lies at t * (i -
    // 1) + t / 2. Tiles 2 and 4 of "computer" are o and p, which gives the "op" expected below.
    const double t = dlazdice.velikostPolicka();
    for (int i : {2, 4}) {
        const QPoint stred(platform::twipsToPixels(t * (i - 1) + t / 2), platform::twipsToPixels(t / 2));
        QTest::mouseMove(&dlazdice, stred);
        QTest::mouseClick(&dlazdice, Qt::LeftButton, {}, stred);
    }
    ASSERT_EQ(okno.txtVstup().text(), QStringLiteral("op"));
    // Without a tile selected at this point, the checks after the evaluation would pass even if
    // nothing had been cleared.
    ASSERT_TRUE(dlazdice.jeVybrane(2));
    zpravy.answer(platform::MsgAnswer::Yes);
    klik(okno.cmdVyhodnotit());
    EXPECT_TRUE(dlazdice.Stisknuta().isEmpty());
    // One tile for each of the eight letters of "computer".
    for (int i = 1; i <= 8; ++i)
        EXPECT_FALSE(dlazdice.jeVybrane(i)) << i;
    // The pointer was last moved over tile 4 and not away again, so the hover has to be dropped by
    // the window, not by a mouse event.
    EXPECT_EQ(dlazdice.najeto(), -1) << "tiles that no longer react show no hover";
}

// What the window shows beside the evaluation question: the refusal line as it stands when the question
// comes. The question is answered No, so the round goes on.
struct OtazkaVyhodnoceni final : platform::MessageBoxes {
    // Keeps a reference, not a copy, so the label must outlive this object; in return show() reads
    // its state at the very moment of the question.
    explicit OtazkaVyhodnoceni(const QLabel& odmitnuti) : odmitnuti(odmitnuti) {}
    platform::MsgAnswer show(const platform::Message& zprava) override {
        otazky << zprava.text;
        // A hidden label is noted as an empty text, because to the player a hidden line and a
        // blank one look the same.
        vedleOtazky << (odmitnuti.isVisible() ? odmitnuti.text() : QString());
        return platform::MsgAnswer::No;
    }
    const QLabel& odmitnuti;
    QStringList otazky;
    QStringList vedleOtazky;
};

TEST_F(WordGameWindows, WordBoxRefusalGoesWithTheEmptiedBoxAndStaysAwayFromTheEvaluationQuestion) {
    games::frmHryKrabice& okno = koloComputer();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    const QString odmitnuti = QStringLiteral("Slovíčko 'xyzq' nemůže být sestaveno z daných písmen");
    // Needs an empty box to start from, or the letters would join the old text. A failed assertion
    // inside leaves the lambda only, not the test.
    auto odmitni = [&] {
        QTest::keyClicks(&okno.txtVstup(), QStringLiteral("xyzq"));
        QTest::keyClick(&okno.txtVstup(), Qt::Key_Return);
        ASSERT_TRUE(okno.lblStatus2().isVisible());
        ASSERT_EQ(okno.lblStatus2().text(), odmitnuti);
    };

    // One letter left in the box is still the refused text being mended; the last one gone empties it.
    odmitni();
    // End drops the selection left by the refusal. Without it the first Backspace would delete the
    // whole text, and the state with one letter left would never occur.
    QTest::keyClick(&okno.txtVstup(), Qt::Key_End);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&okno.txtVstup(), Qt::Key_Backspace);
    ASSERT_EQ(okno.txtVstup().text(), QStringLiteral("x"));
    EXPECT_EQ(okno.lblStatus2().text(), odmitnuti);
    QTest::keyClick(&okno.txtVstup(), Qt::Key_Backspace);
    ASSERT_TRUE(okno.txtVstup().text().isEmpty());
    EXPECT_TRUE(okno.lblStatus2().text().isEmpty());

    // Emptied at one stroke, the refused text selected as it stands after the refusal.
    odmitni();
    QTest::keyClick(&okno.txtVstup(), Qt::Key_Delete);
    ASSERT_TRUE(okno.txtVstup().text().isEmpty());
    EXPECT_TRUE(okno.lblStatus2().text().isEmpty());

    // Refused again, then "Vyhodnotit": the question comes without the refusal beside it, and the refusal
    // does not come back when the round goes on.
    odmitni();
    OtazkaVyhodnoceni otazka(okno.lblStatus2());
    // Copies the installed services and replaces the message boxes alone; the inner block limits
    // the replacement to the one click, after which the fixture's scripted boxes answer again.
    platform::Services sOtazkou = platform::services();
    sOtazkou.messages = &otazka;
    {
        platform::ScopedServices nainstalovano(sOtazkou);
        klik(okno.cmdVyhodnotit());
    }
    // Exactly one question was asked, so the single empty entry compared next means "no refusal
    // visible" and not "nothing recorded".
    ASSERT_EQ(otazka.otazky, QStringList{QStringLiteral("Opravdu chcete vyhodnotit?")});
    EXPECT_EQ(otazka.vedleOtazky, QStringList{QString()});
    EXPECT_FALSE(okno.Vyhodnoceno());
    EXPECT_TRUE(okno.lblStatus2().text().isEmpty());
}

TEST_F(WordGameWindows, WordBoxCountdownEvaluatesWithoutAQuestion) {
    games::c_hry_cojevkrabici krabice;
    krabice.setSlovo(QStringLiteral("computer"));
    // Set before the window is built, which shows the countdown at 100 percent as soon as it
    // opens.
    krabice.setPocetSekund(60);
    games::frmHryKrabice okno(krabice);
    okno.show();
    ASSERT_TRUE(okno.TimeLeft1().isVisible());
    EXPECT_EQ(okno.TimeLeft1().Procenta(), 100);
    for (const QString& slovo : {QStringLiteral("top"), QStringLiteral("cute")}) {
        napis(okno.txtVstup(), slovo);
        QTest::keyClick(&okno.txtVstup(), Qt::Key_Return);
    }
    // Before the evaluation a double click removes the current word, the last one added.
    Q_EMIT okno.Prehled1().Spusteni();
    // "cute", added last, is gone; the remaining "top" is what the final score of 1 comes from.
    EXPECT_EQ(okno.lblCelkemSlov().text(), QStringLiteral("1"));
    // Time passes by moving the set clock and polling the timer by hand, so the test covers a
    // minute without waiting for one and each poll sees exactly one elapsed second.
    for (int tick = 1; tick <= 60; ++tick) {
        hodiny.advanceMs(1000);
        okno.MyTimer1().poll();
    }
    EXPECT_EQ(okno.TimeLeft1().Procenta(), 0);
    // At zero the round still runs; the evaluation comes with the sixty-first second, the same
    // rule the countdown's own test checks.
    EXPECT_FALSE(okno.Vyhodnoceno());
    hodiny.advanceMs(1000);
    okno.MyTimer1().poll();
    EXPECT_TRUE(okno.Vyhodnoceno());
    EXPECT_EQ(okno.lblInfo().text(), QStringLiteral("Celkem bodů: 1"));
    // No answer was queued and no box was shown: when time runs out the player is not asked.
    EXPECT_TRUE(zpravy.shown().empty());
}

TEST_F(WordGameWindows, WordBoxDoubleClickRemovesWhilePlayingAndLooksUpAfterTheEvaluation) {
    games::c_hry_cojevkrabici krabice;
    krabice.setSlovo(QStringLiteral("computer"));
    games::frmHryKrabice okno(krabice);
    okno.show();
    for (const QString& slovo : {QStringLiteral("top"), QStringLiteral("tpo"), QStringLiteral("cute")}) {
        napis(okno.txtVstup(), slovo);
        QTest::keyClick(&okno.txtVstup(), Qt::Key_Return);
    }
    // Row 1 is "tpo". Once it is removed, "cute" moves up from row 2 to row 1, which is why the
    // later double click on row 1 looks up "cute".
    dvojklik(okno.Prehled1(), 1);
    EXPECT_EQ(okno.lblCelkemSlov().text(), QStringLiteral("2"));
    ASSERT_EQ(okno.Slova().Pocet(), 2);
    EXPECT_EQ(okno.Slova().Seznam().Item(1)->SeznamPolozka(0), QStringLiteral("cute"));
    zpravy.answer(platform::MsgAnswer::Yes);
    klik(okno.cmdVyhodnotit());
    EXPECT_EQ(hledaneVeSlovniku([&] { dvojklik(okno.Prehled1(), 1); }), QStringLiteral("cute"));
    EXPECT_EQ(hledaneVeSlovniku([&] { dvojklik(okno.Prehled1(), 0); }), QStringLiteral("top"));
    // After the evaluation the same gesture opens the dictionary and must no longer take words
    // away.
    EXPECT_EQ(okno.Slova().Pocet(), 2);
    EXPECT_EQ(okno.lblCelkemSlov().text(), QStringLiteral("2"));
}

TEST_F(WordGameWindows, WordBoxHoldsTheFocusWhileTheRoundRuns) {
    games::c_hry_cojevkrabici krabice;
    krabice.setSlovo(QStringLiteral("computer"));
    games::frmHryKrabice okno(krabice);
    okno.show();
    okno.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    ASSERT_EQ(QApplication::focusWidget(), &okno.txtVstup()) << "the window opens ready for a word";
    // Words typed where the focus is, after each thing a player may click in the window.
    const QPoint dlazdice(platform::twipsToPixels(okno.pismenka().velikostPolicka() / 2),
                          platform::twipsToPixels(okno.pismenka().velikostPolicka() / 2));
    // The steps build on each other: the list needs the word added in the first step when the
    // fourth removes row 0. The box is not emptied in between, so later steps may act on leftover
    // text; the focus is what counts here.
    const std::pair<const char*, std::function<void()>> kroky[] = {
        {"a word added with Enter", [&] { stiskni(Qt::Key_Return); }},
        {"a letter tile", [&] { QTest::mouseClick(&okno.pismenka(), Qt::LeftButton, {}, dlazdice); }},
        {"Vložit", [&] { klik(okno.cmdVstup()); }},
        {"a word removed from the list", [&] { dvojklik(okno.Prehled1(), 0); }},
        {"no to the evaluation",
         [&] {
             // The answer No keeps the round running, as an evaluated round would no longer take
             // words.
             zpravy.answer(platform::MsgAnswer::No);
             klik(okno.cmdVyhodnotit());
         }},
    };
    for (const auto& [nazev, krok] : kroky) {
        stiskni(QStringLiteral("top"));
        krok();
        EXPECT_EQ(QApplication::focusWidget(), &okno.txtVstup()) << nazev;
    }
    // Confirms that no step ended the round, since the focus rule is claimed for a running round.
    EXPECT_FALSE(okno.Vyhodnoceno());
}

// In the word box Enter held down adds the word once: its repeats find the box emptied, and no refusal of
// an empty word shows under it.
TEST_F(WordGameWindows, WordBoxHeldEnterAddsTheWordOnce) {
    games::frmHryKrabice& okno = koloComputer();
    ASSERT_TRUE(aktivuj(okno));
    ASSERT_EQ(QApplication::focusWidget(), &okno.txtVstup());
    stiskni(QStringLiteral("top"));
    drzKlavesu(Qt::Key_Return);
    EXPECT_EQ(okno.lblCelkemSlov().text(), QStringLiteral("1"));
    EXPECT_EQ(okno.Slova().Pocet(), 1);
    EXPECT_TRUE(okno.txtVstup().text().isEmpty());
    // A repeat that tried to add "top" again would be refused as a duplicate, and one on the
    // emptied box as an empty word; either refusal would show here.
    EXPECT_TRUE(okno.lblStatus2().text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), &okno.txtVstup());
}

// Each word typed and closed with Enter, as a player does: the last letter has already opened the next
// row, so Enter there opens no second one, and the ladder is judged right.
TEST_F(WordGameWindows, LadderTypedWordByWordWithEnterIsJudgedRight) {
    games::C_hry_Promeny promeny;
    promeny.setSlovoA(QStringLiteral("cat"));
    promeny.setSlovoB(QStringLiteral("dog"));
    // With no record set, a ladder judged right becomes the record, which the check for 2 below
    // relies on.
    promeny.NastavRekord(games::C_hry_Promeny::kBezRekordu, QStringLiteral("?"));
    games::frmHryPromeny okno(promeny);
    okno.show();
    okno.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    ASSERT_EQ(QApplication::focusWidget(), &okno.radek(1)) << "the first play row takes the letters at once";
    for (const QString& slovo : {QStringLiteral("cot"), QStringLiteral("dot"), QStringLiteral("dog")}) {
        stiskni(slovo);
        stiskni(Qt::Key_Return);
    }
    // Three words, three rows: had Enter opened a row after the last letter did, there would be
    // more.
    EXPECT_EQ(okno.PocetRadku(), 3);
    ASSERT_TRUE(okno.cmdVyhodnotit().isVisible());
    klik(okno.cmdVyhodnotit());
    // The attempts are the rows less one, so COT, DOT, DOG count as 2.
    EXPECT_EQ(okno.lblPopis().text(), QStringLiteral("Správně na 2 pokusy"));
    EXPECT_EQ(promeny.Rekord(), 2);

    // The target reached in a row above one opened and left empty: the empty row closes unjudged.
    klik(okno.cmdOpakovat());
    // "dox" fills row 3 without reaching the target, so a fourth row opens and stays empty while
    // row 3 is corrected.
    stiskni(QStringLiteral("cotdotdox"));
    ASSERT_EQ(okno.PocetRadku(), 4);
    stiskni(Qt::Key_Up);
    // End puts the caret on the last cell, so the g takes the place of the x and the row becomes
    // "dog".
    stiskni(Qt::Key_End);
    stiskni(QStringLiteral("g"));
    ASSERT_EQ(okno.radek(3).Text(), QStringLiteral("dog"));
    ASSERT_TRUE(okno.cmdVyhodnotit().isVisible());
    klik(okno.cmdVyhodnotit());
    EXPECT_EQ(okno.lblPopis().text(), QStringLiteral("Správně na 2 pokusy"));
    EXPECT_EQ(okno.PocetRadku(), 3);
    EXPECT_FALSE(okno.radek(4).isVisible());
    EXPECT_FALSE(okno.imgIco(4).isVisible());
}

// Tab goes on from the play rows through the target word to "Vyhodnotit" and round through the start word;
// each stop shows where the focus is, the words that take no typing by the focus frame. Space or either
// Enter on "Vyhodnotit" judges the ladder as a click does.
TEST_F(WordGameWindows, TabReachesVyhodnotitThroughStopsThatShowTheFocusAndItsKeysJudgeTheLadder) {
    const std::pair<Qt::Key, Qt::KeyboardModifiers> klavesy[] = {{Qt::Key_Space, Qt::NoModifier},
                                                                 {Qt::Key_Return, Qt::NoModifier},
                                                                 {Qt::Key_Enter, Qt::KeypadModifier}};
    for (const auto& [klavesa, modifikator] : klavesy) {
        SCOPED_TRACE(QKeySequence(klavesa).toString().toStdString());
        games::C_hry_Promeny promeny;
        promeny.setSlovoA(QStringLiteral("DOG"));
        promeny.setSlovoB(QStringLiteral("CAT"));
        promeny.NastavRekord(games::C_hry_Promeny::kBezRekordu, QStringLiteral("?"));
        games::frmHryPromeny okno(promeny);
        zebrik(okno, {QStringLiteral("dot"), QStringLiteral("cot"), QStringLiteral("cat")});
        ASSERT_TRUE(okno.cmdVyhodnotit().isVisible());
        // The last word is the target, so no further row opened and the focus stayed in row 3, the
        // starting point of the Tab walk below.
        ASSERT_EQ(QApplication::focusWidget(), &okno.radek(3));
        games::PismenkaPromeny& cil = okno.radek(games::frmHryPromeny::kCil);
        games::PismenkaPromeny& start = okno.radek(0);
        // Deep copies, because the window goes on painting into these surfaces; without them the
        // pictures before and after could be one and the same.
        const QImage cilBezFokusu = cil.surface().image().copy();
        const QImage startBezFokusu = start.surface().image().copy();
        ocekavejTab({&cil});
        // Pixels of the fixed words' light yellow cells, where a frame crossing no line must show.
        const QRgb zluta = qRgb(0xFF, 0xFF, 0xC0);
        EXPECT_GE(testsupport::kontrastZmeny(cilBezFokusu, cil.surface().image(), {}, zluta),
                  testsupport::kZretelnyKontrast)
            << "the target word shows the focus clearly on its highlighted cells";
        ocekavejTab({&okno.cmdVyhodnotit(), &start});
        // Compares the whole picture, so any trace of the frame left behind fails the check.
        EXPECT_EQ(cil.surface().image(), cilBezFokusu) << "and no more once it left";
        EXPECT_GE(testsupport::kontrastZmeny(startBezFokusu, start.surface().image(), {}, zluta),
                  testsupport::kZretelnyKontrast)
            << "the start word shows the focus clearly";
        // The walk goes round once and ends on "Vyhodnotit", where the focus must be for the key
        // sent next to reach the button.
        ocekavejTab({&okno.radek(1), &okno.radek(2), &okno.radek(3), &cil, &okno.cmdVyhodnotit()});
        QTest::keyClick(QApplication::focusWidget(), klavesa, modifikator);
        EXPECT_EQ(okno.lblPopis().text(), QStringLiteral("Správně na 2 pokusy"));
        EXPECT_EQ(promeny.Rekord(), 2);
        // The judged ladder: the focus on "Ukončit", and Tab on to "Nový pokus" beside it, as they read.
        EXPECT_EQ(QApplication::focusWidget(), &okno.cmdKonec());
        ocekavejTab({&okno.cmdOpakovat()});
    }
}

// Esc closes the window as its close box does, while typing and after the judging, from a play row or
// from a button, and stores no record of its own.
TEST_F(WordGameWindows, EscClosesTheLadderAsTheCloseBoxDoes) {
    struct Pripad {
        const char* kdy;
        bool vyhodnotit;
        bool zavritKlavesou;
    };
    // Each Esc case stands beside the same situation closed by the close box, and both are held to
    // the same expectations.
    for (const Pripad& p : {Pripad{"typing, close box", false, false}, Pripad{"typing, Esc", false, true},
                            Pripad{"judged, close box", true, false}, Pripad{"judged, Esc", true, true}}) {
        SCOPED_TRACE(p.kdy);
        games::C_hry_Promeny promeny;
        promeny.setSlovoA(QStringLiteral("DOG"));
        promeny.setSlovoB(QStringLiteral("CAT"));
        promeny.NastavRekord(5, QStringLiteral("Tarvenix"));
        games::frmHryPromeny okno(promeny);
        zebrik(okno, {QStringLiteral("dot"), QStringLiteral("cot")});
        if (p.vyhodnotit) {
            // With "cat" the ladder is complete and can be judged; in the other cases it stays two
            // words long with an open row.
            stiskni(QStringLiteral("cat"));
            klik(okno.cmdVyhodnotit());
            ASSERT_TRUE(okno.cmdKonec().isVisible());
        }
        // Kept for the failure message, which names the kind of widget that had the focus when the
        // window was asked to close.
        const QWidget* fokus = QApplication::focusWidget();
        ASSERT_NE(fokus, nullptr);
        if (p.zavritKlavesou)
            stiskni(Qt::Key_Escape);
        else
            okno.close();
        EXPECT_FALSE(okno.isVisible()) << fokus->metaObject()->className();
        EXPECT_EQ(okno.result(), QDialog::Rejected);
        // Judging DOT, COT, CAT scores 2 and beats the 5 set above. Without judging, the 5 must
        // still stand, since closing is no evaluation.
        EXPECT_EQ(promeny.Rekord(), p.vyhodnotit ? 2 : 5);
    }
}

TEST_F(WordGameWindows, LadderShowsOnlyAStoredRecord) {
    // A record of 0 is hidden just like a missing one, so all three labels depend on a value above
    // zero.
    const std::tuple<const char*, int16_t, bool> pripady[] = {
        {"no record stored", games::C_hry_Promeny::kBezRekordu, false},
        {"a record of 0", 0, false},
        {"a record of 3", 3, true},
    };
    for (const auto& [nazev, rekord, zobrazen] : pripady) {
        games::C_hry_Promeny promeny;
        promeny.setSlovoA(QStringLiteral("cat"));
        promeny.setSlovoB(QStringLiteral("dog"));
        promeny.NastavRekord(rekord, rekord == games::C_hry_Promeny::kBezRekordu ? QStringLiteral("?")
                                                                                 : QStringLiteral("Eva"));
        games::frmHryPromeny okno(promeny);
        okno.show();
        // A child widget counts as invisible until its window is shown, so without this the hidden
        // cases would pass for the wrong reason.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno)) << nazev;
        for (const QLabel* l : {&okno.lblRekordPopis(), &okno.lblRekordJmeno(), &okno.lblRekord()})
            EXPECT_EQ(l->isVisible(), zobrazen) << nazev;
        if (zobrazen) {
            EXPECT_EQ(okno.lblRekord().text(), QString::number(rekord)) << nazev;
        }
    }
}

// In the ladder a letter held down types on along the row, cell after cell, and Enter held down ends the row
// once: the caret goes down one row and no further, and no row opens below.
TEST_F(WordGameWindows, LadderHeldLetterTypesOnAndAHeldEnterEndsTheRowOnce) {
    games::C_hry_Promeny promeny;
    promeny.setSlovoA(QStringLiteral("DOG"));
    promeny.setSlovoB(QStringLiteral("CAT"));
    games::frmHryPromeny okno(promeny);
    zebrik(okno, {QStringLiteral("dot"), QStringLiteral("cot")});
    // The two words leave row 3 open and empty, the row the held letter goes into.
    ASSERT_EQ(okno.PocetRadku(), 3);
    ASSERT_EQ(QApplication::focusWidget(), &okno.radek(3));
    // One press and one repeat type two letters, which stops short of the third cell; a full row
    // would open another one and spoil the count checked at the end.
    drzKlavesu(Qt::Key_X, 1);
    EXPECT_EQ(okno.radek(3).Text(), QStringLiteral("xx"));
    EXPECT_EQ(okno.radek(3).Psat(), 2);

    stiskni(Qt::Key_Up);
    stiskni(Qt::Key_Up);
    ASSERT_EQ(QApplication::focusWidget(), &okno.radek(1));
    // Pressed in row 1, with rows 2 and 3 below: if the repeats counted as well, the focus would
    // run on past row 2.
    drzKlavesu(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), &okno.radek(2));
    EXPECT_EQ(okno.PocetRadku(), 3);
    EXPECT_FALSE(okno.radek(4).isVisible());
    EXPECT_EQ(okno.radek(3).Text(), QStringLiteral("xx"));
}

TEST_F(WordGameWindows, LadderKeysMoveBetweenPlayRowsOnly) {
    // The play rows dot, cot and cut typed, which leaves row 4 open and empty.
    const QStringList napsane{"dot", "cot", "cut", ""};
    // Rows count from 1 and carets from 0, so in a three-letter word caret 2 is the last cell.
    struct Pripad {
        const char* nazev;
        int radek, psat; // where the key is pressed
        Qt::Key klavesa;
        int fokus, psatPo; // the row with the focus and its caret afterwards
        QStringList radky; // the play rows afterwards
    };
    // Left from the first cell lands on the last cell of the row above. Backspace there removes
    // the whole row, its remaining letters included: with "cot" gone, "cut" moves up to row 2. Row
    // 1 has no row above and always stays, so it loses its first letter and nothing else.
    const Pripad pripady[] = {
        {"up carries the caret", 3, 1, Qt::Key_Up, 2, 1, napsane},
        {"up in row 1", 1, 2, Qt::Key_Up, 1, 2, napsane},
        {"down carries the caret", 2, 2, Qt::Key_Down, 3, 2, napsane},
        {"down in the last row", 4, 1, Qt::Key_Down, 4, 1, napsane},
        {"left of the first cell", 2, 0, Qt::Key_Left, 1, 2, napsane},
        {"left in row 1", 1, 0, Qt::Key_Left, 1, 0, napsane},
        {"backspace inside a row", 2, 2, Qt::Key_Backspace, 2, 1, {"dot", "co", "cut", ""}},
        {"backspace in the first cell removes the row", 2, 0, Qt::Key_Backspace, 1, 2, {"dot", "cut", ""}},
        {"backspace in row 1 keeps it", 1, 0, Qt::Key_Backspace, 1, 0, {"ot", "cot", "cut", ""}},
    };
    for (const Pripad& p : pripady) {
        games::C_hry_Promeny promeny;
        promeny.setSlovoA(QStringLiteral("DOG"));
        promeny.setSlovoB(QStringLiteral("CAT"));
        games::frmHryPromeny okno(promeny);
        // Types the first three words alone. The empty fourth entry is the row that opens by
        // itself, because "cut" is not the target.
        zebrik(okno, napsane.mid(0, 3));
        ASSERT_EQ(okno.PocetRadku(), 4) << p.nazev;
        okno.radek(p.radek).setFocus();
        okno.radek(p.radek).NastavPsani(static_cast<int16_t>(p.psat));
        QTest::keyClick(&okno.radek(p.radek), p.klavesa);
        EXPECT_EQ(QApplication::focusWidget(), &okno.radek(p.fokus)) << p.nazev;
        EXPECT_EQ(okno.radek(p.fokus).Psat(), p.psatPo) << p.nazev;
        QStringList radky;
        for (int i = 1; i <= okno.PocetRadku(); ++i)
            radky << okno.radek(i).Text();
        EXPECT_EQ(radky, p.radky) << p.nazev;
        // The row after the last one must be hidden; after a removal this catches a row that was
        // dropped from the count but left on the screen.
        EXPECT_FALSE(okno.radek(okno.PocetRadku() + 1).isVisible()) << p.nazev;
    }
}

TEST_F(WordGameWindows, LadderOpensAtMostFifteenPlayRows) {
    games::C_hry_Promeny promeny;
    promeny.setSlovoA(QStringLiteral("DOG"));
    promeny.setSlovoB(QStringLiteral("CAT"));
    games::frmHryPromeny okno(promeny);
    // Thirteen times "dot" and twice "cot" make fifteen words, none of them the target, so each
    // filled row has a reason to open another until the limit stops it.
    QStringList slova(13, QStringLiteral("dot"));
    slova << QStringLiteral("cot") << QStringLiteral("cot");
    zebrik(okno, slova);
    // Finishing the fifteenth row, and Enter in it, open no further row; the target stays below.
    QTest::keyClick(&okno.radek(15), Qt::Key_Return);
    EXPECT_EQ(okno.PocetRadku(), 15);
    EXPECT_EQ(QApplication::focusWidget(), &okno.radek(15));
    EXPECT_TRUE(okno.radek(games::frmHryPromeny::kCil).isVisible());
    EXPECT_EQ(okno.radek(games::frmHryPromeny::kCil).Text(), QStringLiteral("CAT"));
    // All rows are full, but the last word is "cot" and not the target, so there is nothing to
    // judge yet.
    EXPECT_FALSE(okno.cmdVyhodnotit().isVisible());

    // From the first cell the new letters overwrite "cot" cell by cell, turning the last row into
    // the target.
    QTest::keyClick(&okno.radek(15), Qt::Key_Home);
    QTest::keyClicks(&okno.radek(15), QStringLiteral("cat"));
    EXPECT_EQ(okno.PocetRadku(), 15);
    ASSERT_TRUE(okno.cmdVyhodnotit().isVisible());
    klik(okno.cmdVyhodnotit());
    // Fifteen rows less one. The repeated "dot" rows are judged right too, and the Czech noun
    // takes another form than it does after 2.
    EXPECT_EQ(okno.lblPopis().text(), QStringLiteral("Správně na 14 pokusů"));
    // The longest ladder leaves the least room, so this is where the result and its buttons could
    // fall outside the window. The casts give the list one common element type.
    for (const QWidget* w : {static_cast<QWidget*>(&okno.lblPopis()), static_cast<QWidget*>(&okno.cmdKonec()),
                             static_cast<QWidget*>(&okno.cmdOpakovat())})
        EXPECT_TRUE(okno.rect().contains(w->geometry())) << w->geometry().y();
}

TEST_F(WordGameWindows, MetamorphosisSettings) {
    games::C_hry_Promeny promeny;
    Uzivatel().SetVlastnost(50, 1, 2, true);
    games::frmHryPromenyNastaveni okno(promeny);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    // Each box has its caption right above it, in the font of the dialog's other labels.
    const auto popisekNad = [&okno](const QWidget& pole) {
        // A caption is a visible label with the same left edge as the box, ending less than 30
        // pixels above it, in the font of Label2. Without such a label the text stays empty and
        // the comparison fails.
        QString text;
        for (const QLabel* l : okno.findChildren<QLabel*>())
            if (l->isVisible() && l->x() == pole.x() && l->geometry().bottom() < pole.y() &&
                pole.y() - l->geometry().bottom() < 30 && l->font() == okno.Label2().font())
                text = l->text();
        return text;
    };
    EXPECT_EQ(popisekNad(okno.txtSlovoA()), QStringLiteral("Počáteční slovo"));
    EXPECT_EQ(popisekNad(okno.txtSlovoB()), QStringLiteral("Cílové slovo"));
    // Enter walks from the first word to the second and on to "Ok", whichever Enter it is.
    for (const testsupport::Klavesa& enter : testsupport::kEnterKeys) {
        // The walk starts again from the first word for each Enter key, and asks the dialog for
        // its own focus widget, which does not depend on the window being active.
        okno.txtSlovoA().setFocus();
        QTest::keyClick(&okno.txtSlovoA(), enter.klavesa, enter.modifikatory);
        EXPECT_EQ(okno.focusWidget(), &okno.txtSlovoB()) << enter.nazev;
        QTest::keyClick(&okno.txtSlovoB(), enter.klavesa, enter.modifikatory);
        EXPECT_EQ(okno.focusWidget(), &okno.cmdOk()) << enter.nazev;
    }
    EXPECT_EQ(okno.cmbPocet().currentIndex(), 2);
    okno.cmbPocet().setCurrentIndex(0);
    // Words of 3 and 4 letters, which makes the pair invalid by length.
    napis(okno.txtSlovoA(), QStringLiteral("cat"));
    napis(okno.txtSlovoB(), QStringLiteral("dogs"));
    zpravy.answer(platform::MsgAnswer::Ok);
    klik(okno.cmdOk());
    EXPECT_EQ(zpravy.shown().back().text, QStringLiteral("Obě slova musí být stejně dlouhá"));
    // The word length picked in the list is stored although the pair was refused, as the time
    // limit is in the word box settings.
    EXPECT_EQ(radek(fixture::kPetr, 50), QStringLiteral("0"));

    klik(okno.cmdVyzva());
    EXPECT_EQ(okno.txtSlovoA().text(), QStringLiteral("dog"));
    EXPECT_EQ(okno.txtSlovoB().text(), QStringLiteral("cat"));
    EXPECT_TRUE(okno.lblStatus().isVisible());
    EXPECT_EQ(okno.lblStatus().text(), QStringLiteral("5"));
    // The letter makes the target "cats", a different pair, so the record shown for dog and cat no
    // longer applies and disappears.
    napis(okno.txtSlovoB(), QStringLiteral("s"));
    EXPECT_FALSE(okno.lblStatus().isVisible());
    EXPECT_FALSE(okno.Label2().isVisible());

    // Nothing changes without a stored pair, nor without two words of the length.
    fixture.db().execute(QStringLiteral("DELETE FROM rekordyPromeny"));
    klik(okno.cmdVyzva());
    okno.cmbPocet().setCurrentIndex(1);
    klik(okno.cmdNahoda());
    // "cats" is what was typed before the clicks, so neither button touched the box when it had
    // nothing to offer.
    EXPECT_EQ(okno.txtSlovoB().text(), QStringLiteral("cats"));

    // The same word twice is refused, but the comparison is case sensitive: "cat" with "CAT"
    // passes and closes the dialog.
    okno.txtSlovoA().setText(QStringLiteral("cat"));
    okno.txtSlovoB().setText(QStringLiteral("cat"));
    klik(okno.cmdOk());
    EXPECT_TRUE(okno.isVisible());
    okno.txtSlovoB().setText(QStringLiteral("CAT"));
    klik(okno.cmdOk());
    EXPECT_FALSE(okno.isVisible());
    EXPECT_EQ(promeny.SlovoB(), QStringLiteral("CAT"));

    games::frmHryPromenyNastaveni dalsi(promeny);
    dalsi.show();
    // A new dialog starts with the words of the last game; closing it without "Ok" clears both, so
    // the caller can tell that no game is wanted.
    EXPECT_EQ(dalsi.txtSlovoA().text(), QStringLiteral("cat"));
    dalsi.close();
    EXPECT_TRUE(promeny.SlovoA().isEmpty());
    EXPECT_TRUE(promeny.SlovoB().isEmpty());
}

// The settings open on the start word: the first game's letters land in the empty box, and after a game the
// first key replaces the last start word.
TEST_F(WordGameWindows, MetamorphosisSettingsTakeTheStartWordTypedAsTheyOpen) {
    const struct {
        const char* posledniA;
        const char* posledniB;
    } pripady[] = {{"", ""}, {"DOG", "CAT"}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.posledniA);
        games::C_hry_Promeny promeny;
        promeny.setSlovoA(QString::fromLatin1(p.posledniA));
        promeny.setSlovoB(QString::fromLatin1(p.posledniB));
        games::frmHryPromenyNastaveni okno(promeny);
        okno.show();
        okno.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
        // The keys go to the native window and not to a widget, so they land wherever the dialog
        // itself put the focus. Sending them to the box directly would hide a wrong starting
        // focus.
        for (const char znak : {'c', 'o', 't'})
            QTest::keyClick(okno.windowHandle(), znak);
        // After a game the box opens with "DOG" in it; if that were not replaced, the letters
        // would be added to it.
        EXPECT_EQ(okno.txtSlovoA().text(), QStringLiteral("cot"));
        EXPECT_EQ(okno.txtSlovoB().text(), QString::fromLatin1(p.posledniB));
        okno.close();
    }
}

// The settings open on the start word, and Tab goes on as the dialog reads: the target word with "Výzva"
// beside it, "Ok", then from the top the length with "Náhodně" beside it, and round.
TEST_F(WordGameWindows, MetamorphosisSettingsTabFollowsReadingOrder) {
    games::C_hry_Promeny promeny;
    games::frmHryPromenyNastaveni okno(promeny);
    okno.show();
    ASSERT_TRUE(testsupport::aktivuj(okno));
    ASSERT_EQ(QApplication::focusWidget(), &okno.txtSlovoA());
    // The list ends with the box it started from, which shows that the walk closes into a circle.
    ocekavejTab({&okno.txtSlovoB(), &okno.cmdVyzva(), &okno.cmdOk(), &okno.cmbPocet(), &okno.cmdNahoda(),
                 &okno.txtSlovoA()});
    okno.close();
}

TEST_F(WordGameWindows, MetamorphosisLadderAndEndDialog) {
    games::C_hry_Promeny promeny;
    promeny.setSlovoA(QStringLiteral("DOG"));
    promeny.setSlovoB(QStringLiteral("CAT"));
    promeny.NastavRekord(5, QStringLiteral("Tarvenix"));
    games::frmHryPromeny okno(promeny);
    okno.show();
    okno.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    EXPECT_TRUE(okno.lblRekord().isVisible());
    EXPECT_EQ(okno.lblRekordJmeno().text(), QStringLiteral("Tarvenix"));
    okno.radek(1).setFocus();
    // The third word is the target, so no fourth row opens and the count stays at three.
    for (const char* slovo : {"dot", "cot", "cat"})
        QTest::keyClicks(&okno.radek(okno.PocetRadku()), QString::fromUtf8(slovo));
    EXPECT_EQ(okno.PocetRadku(), 3);
    ASSERT_TRUE(okno.cmdVyhodnotit().isVisible());
    klik(okno.cmdVyhodnotit());
    EXPECT_EQ(okno.lblPopis().text(), QStringLiteral("Správně na 2 pokusy"));
    EXPECT_TRUE(okno.radek(1).Spravne());
    // On a win the last row, which equals the target, is highlighted in its place: the separate
    // target row goes away and this row carries no mark to click.
    EXPECT_TRUE(okno.radek(3).Zvyraznene());
    EXPECT_FALSE(okno.imgIco(3).isVisible());
    EXPECT_FALSE(okno.radek(games::frmHryPromeny::kCil).isVisible());
    EXPECT_TRUE(okno.cmdKonec().isVisible());
    // Two attempts beat the 5 set at the start, and the judging writes the new record into the
    // game object.
    EXPECT_EQ(promeny.Rekord(), 2);
    // A judged row's mark looks its word up as typed.
    EXPECT_EQ(hledaneVeSlovniku([&] { QTest::mouseClick(&okno.imgIco(1), Qt::LeftButton); }),
              QStringLiteral("dot"));
    klik(okno.cmdOpakovat());
    // A new attempt on the same pair starts over with one empty row.
    EXPECT_EQ(okno.PocetRadku(), 1);
    EXPECT_TRUE(okno.radek(1).Text().isEmpty());
    klik(okno.cmdKonec());

    // The end dialog: a loss, an equal win, and a win against a pair without a record.
    games::frmHryPromenyKonec konec(promeny);
    konec.setVyhra(false);
    // One step would beat the record of 2, yet a lost game must not show a new record however few
    // steps it took.
    konec.setPocetKroku(1);
    konec.Zobraz();
    konec.show();
    EXPECT_TRUE(konec.lblProhra().isVisible());
    EXPECT_FALSE(konec.lblRekord().isVisible());
    konec.setVyhra(true);
    // Equal to the record, which is a win but no improvement.
    konec.setPocetKroku(2);
    konec.Zobraz();
    EXPECT_TRUE(konec.lblvyhra().isVisible());
    EXPECT_FALSE(konec.lblRekord().isVisible());
    // With the record taken away, even 7 steps count as a new one, though they are more than the
    // earlier 2.
    promeny.NastavRekord(games::C_hry_Promeny::kBezRekordu, QStringLiteral("?"));
    konec.setPocetKroku(7);
    konec.Zobraz();
    EXPECT_TRUE(konec.lblRekord().isVisible());
    EXPECT_EQ(konec.lblPocet().text(), QStringLiteral("7"));
    // The dialog does more than show the result: Zobraz has also set the new record in the game
    // object.
    EXPECT_EQ(promeny.Rekord(), 7);
}

} // namespace
