// The end-of-test dialog on a running test: finished or not, the counts, the grade in each style of
// setting 35, and what continue, Esc, restart and finish do to the test and to the test window.
#include "core/windows_fixture.h"
#include "learning/engine_fixture.h"
#include "support/built_skin.h"
#include "windows/statistics/slovicka_graf.h"
#include "windows/testing/frm_zkouseni_konec.h"

#include <QLabel>

namespace {
using namespace enginetest;
using platform::db::Value;
using windows::frmZkouseniKonec;

// The test window as the dialog sees it: records what it was asked, and what the test held then.
class ZaznamOkna : public windows::TestoveOkno {
public:
    // Keeps a reference and no copy, since the number of words has to be read at the moment the
    // window is unloaded. The test must therefore outlive this object.
    explicit ZaznamOkna(C_zkouseni& zk) : m_zk(zk) {}
    void ZapniHodiny() override { zaznam << QStringLiteral("hodiny"); }
    void ZobrazSlovicko() override { zaznam << QStringLiteral("slovicko"); }
    // The count is part of the record: "uvolni 3" means that the three words were still there when
    // the window was unloaded, "uvolni 0" that they had gone first.
    void Uvolni() override { zaznam << QStringLiteral("uvolni %1").arg(m_zk.Count()); }
    QStringList zaznam;

private:
    C_zkouseni& m_zk;
};

// `odpovedi` brings the test into a given state, after which a dialog is either filled directly
// with `setZkouseni` or run to its end through `ukaz`. `okno` records the calls to the test
// window, while `okna` from the base fixture records what the engine opens, so a test can check
// both sides.
class EndDialog : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        zk.Nastaveni().PotlacOpakovani = 1000; // nothing is asked twice
    }
    // `kolik` words; the first `spravne` of the first `zkouseno` answered right, the rest of those wrong.
    void odpovedi(int kolik, int zkouseno, int spravne) {
        for (int i = 0; i < kolik; ++i)
            pridej(700 + i, QStringLiteral("w%1").arg(i));
        // A word has to be drawn before each answer. For 5, 3 and 2 three of the five words are
        // asked, the first two answered right and the third wrong, and two stay unasked.
        for (int i = 0; i < zkouseno; ++i) {
            zk.DalsiSlovicko();
            i < spravne ? zk.OdpovedSpravna() : zk.OdpovedSpatna();
        }
    }
    // Shows the dialog for the test and runs the action on it once it is up.
    void ukaz(std::function<void(frmZkouseniKonec&)> akce) {
        // The action is registered first, because it runs while `ZobrazKonecZkouseni` is still
        // showing the dialog.
        testsupport::naOkne<frmZkouseniKonec>(std::move(akce));
        windows::ZobrazKonecZkouseni(zk, &okno);
    }
    // `name()` gives the colour as #rrggbb in lower case, and the expected colours are written
    // that way.
    static QString barva(const QLabel& l) { return l.palette().color(QPalette::WindowText).name(); }

    testsupport::BuiltSkin skin{QStringLiteral(TARVENIX_BUILT_PROGRAM_DIR)};
    // `zk` belongs to the base class, so it is built before this window and destroyed after it.
    ZaznamOkna okno{zk};

private:
    testsupport::HlidacOken m_hlidac;
};

struct Znamka {
    int nastaveni, zkouseno, spravne;
    const char* text;
    const char* barva; // #RRGGBB
};

// 12 of 13 answers right make 92 percent, which is "1-" in green as a mark. The value 7 stands for
// no style and leaves the text empty. Both go through the same dialog, so the second pass also
// shows that the green of the first is reset to black.
TEST_F(EndDialog, TheGradeFollowsSetting35WithTheColoursOfMarksAndLetters) {
    odpovedi(14, 13, 12); // 92 percent
    frmZkouseniKonec dialog;
    for (const Znamka& z : {Znamka{1, 13, 12, "1-", "#00ff00"}, Znamka{7, 13, 12, "", "#000000"}}) {
        Uzivatel().SetVlastnost(35, 1, z.nastaveni);
        dialog.setZkouseni(zk);
        EXPECT_EQ(dialog.znamka()->text(), QString::fromLatin1(z.text)) << z.nastaveni;
        EXPECT_EQ(barva(*dialog.znamka()), QString::fromLatin1(z.barva)) << z.nastaveni;
    }
}

// The dialog owns the two curves but passes the test on to neither of them, even when it is filled
// itself.
TEST_F(EndDialog, CarriesTheTwoCurvesHiddenWithoutTheTest) {
    odpovedi(3, 2, 1);
    frmZkouseniKonec dialog;
    dialog.setZkouseni(zk);
    ASSERT_NE(dialog.slovickaGraf(), nullptr);
    ASSERT_NE(dialog.slovickaGrafChyb(), nullptr);
    EXPECT_TRUE(dialog.slovickaGraf()->isHidden());
    EXPECT_TRUE(dialog.slovickaGrafChyb()->isHidden());
    EXPECT_EQ(dialog.slovickaGraf()->Zkouseni(), nullptr);
    EXPECT_EQ(dialog.slovickaGrafChyb()->Zkouseni(), nullptr);
}

TEST_F(EndDialog, HalfRightIsALetterCInOrange) {
    // One right answer of two is 50 percent, and setting 35 at 2 selects the letters.
    odpovedi(4, 2, 1);
    Uzivatel().SetVlastnost(35, 1, 2);
    frmZkouseniKonec dialog;
    dialog.setZkouseni(zk);
    EXPECT_EQ(dialog.znamka()->text(), QStringLiteral("C"));
    EXPECT_EQ(barva(*dialog.znamka()), QStringLiteral("#c04000"));
}

TEST_F(EndDialog, APercentageIsTheOverallKnowledgeInTheDefaultColour) {
    // Set before the answer, since the single right answer adds it to the knowledge. With one of
    // one right a share of right answers would be 100, so "57%" shows that the overall knowledge
    // is displayed.
    zk.Nastaveni().PrirustekSMT = 57;
    odpovedi(1, 1, 1);
    ASSERT_EQ(zk.CelkovaZnalost(), 57);
    Uzivatel().SetVlastnost(35, 1, 0);
    frmZkouseniKonec dialog;
    dialog.setZkouseni(zk);
    EXPECT_EQ(dialog.znamka()->text(), QStringLiteral("57%"));
    EXPECT_EQ(barva(*dialog.znamka()), QStringLiteral("#000000"));
}

// With nothing asked there is no share of right answers to grade, so both styles fall back to the
// dash and to black.
TEST_F(EndDialog, BeforeAnyAnswerMarksAndLettersShowADash) {
    odpovedi(3, 0, 0);
    frmZkouseniKonec dialog;
    for (int nastaveni : {1, 2}) {
        Uzivatel().SetVlastnost(35, 1, nastaveni);
        dialog.setZkouseni(zk);
        EXPECT_EQ(dialog.znamka()->text(), QStringLiteral("-"));
        EXPECT_EQ(barva(*dialog.znamka()), QStringLiteral("#000000"));
    }
}

TEST_F(EndDialog, AnUnfinishedTestOffersToContinueAndShowsTheCounts) {
    odpovedi(5, 3, 2);
    zk.Item(4)->SetVyrazenoZeZkouseni(true);
    frmZkouseniKonec dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Ukončení zkoušení..."));
    // Until `setZkouseni` is called the labels hold their initial texts, so the same labels are
    // read again afterwards.
    EXPECT_EQ(dialog.znamka()->text(), QStringLiteral("100%"));
    EXPECT_EQ(dialog.celkem()->text(), QStringLiteral("?"));
    dialog.setZkouseni(zk);
    EXPECT_EQ(dialog.Zkouseni(), &zk);
    EXPECT_FALSE(dialog.predcasne()->isHidden());
    EXPECT_TRUE(dialog.dokonceno()->isHidden());
    EXPECT_FALSE(dialog.panelPokracovat()->isHidden());
    EXPECT_EQ(dialog.predcasne()->text(), QStringLiteral("Zkoušení NENÍ dokončeno"));
    // The total is checked against the engine and against a fixed number: of five words one is
    // excluded, which leaves 4.
    EXPECT_EQ(dialog.celkem()->text(), QString::number(zk.CountMuze()));
    EXPECT_EQ(dialog.celkem()->text(), QStringLiteral("4"));
    EXPECT_EQ(dialog.vyrazeno()->text(), QStringLiteral("1"));
    EXPECT_EQ(dialog.nevyzkouseno()->text(), QString::number(zk.CountNevyzkouseno()));
    EXPECT_EQ(dialog.spravne()->text(), QString::number(zk.CountSpravne()));
    EXPECT_EQ(dialog.bezChyby()->text(), QString::number(zk.CountSpravneBezChyb()));
}

// A word learnt after a wrong answer counts as right but not as right without a mistake.
TEST_F(EndDialog, TheCountWithoutAMistakeLeavesOutAWordOnceAnsweredWrong) {
    NastaveniZkouseni& n = zk.Nastaveni();
    n.PrirustekSMT = 50;
    n.PrirustekMTM = 0;
    n.PrirustekLTM = 50;
    // Replaces the 1000 of `SetUp`, because here the words have to come back until both are
    // learnt.
    n.PotlacOpakovani = 0;
    pridej(701, QStringLiteral("one"));
    pridej(702, QStringLiteral("two"));
    zk.VygenerujNahodu();
    bool chyba = false;
    // The words come in random order, so the loop runs until both count as right; the limit of 50
    // turns a test that makes no progress into a failure instead of an endless loop.
    for (int odpoved = 0; zk.CountSpravne() < 2; ++odpoved) {
        ASSERT_LT(odpoved, 50) << "both words learnt";
        C_slovicko* s = zk.DalsiSlovicko();
        ASSERT_NE(s, nullptr);
        // `chyba` allows a single wrong answer, given the first time "two" comes up. Every other
        // answer is right, so "one" stays without a mistake.
        if (!chyba && s->Anglicky() == QStringLiteral("two")) {
            zk.OdpovedSpatna(QStringLiteral("?"));
            chyba = true;
        } else {
            zk.OdpovedSpravna(s->Anglicky());
        }
    }
    ASSERT_TRUE(chyba);
    frmZkouseniKonec dialog;
    dialog.setZkouseni(zk);
    EXPECT_EQ(dialog.spravne()->text(), QStringLiteral("2"));
    EXPECT_EQ(dialog.bezChyby()->text(), QStringLiteral("1"));
}

TEST_F(EndDialog, AFinishedTestHasNoContinuePanelButEscStillContinues) {
    odpovedi(1, 0, 0);
    // The only word is excluded, so the test is at its end although nothing was answered.
    zk.Item(0)->SetVyrazenoZeZkouseni(true);
    ASSERT_TRUE(zk.JeKonec());
    ukaz([](frmZkouseniKonec& d) {
        EXPECT_FALSE(d.dokonceno()->isHidden());
        EXPECT_TRUE(d.predcasne()->isHidden());
        EXPECT_TRUE(d.panelPokracovat()->isHidden());
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    // The clock is the only thing the test window is asked for. The word is still in the test and
    // the engine opened no window, so Esc acts as continue even where its panel is hidden.
    EXPECT_EQ(okno.zaznam, QStringList{"hodiny"});
    EXPECT_EQ(zk.Count(), 1);
    EXPECT_TRUE(okna.zaznam.isEmpty());
}

TEST_F(EndDialog, ContinueOnlySwitchesTheClockOn) {
    odpovedi(3, 1, 1);
    // Kept to show that continuing does not begin a new round.
    const int32_t kolo = zk.AktualniKolo();
    ukaz([](frmZkouseniKonec& d) { testsupport::klik(*d.pokracovat()); });
    EXPECT_EQ(okno.zaznam, QStringList{"hodiny"});
    EXPECT_EQ(zk.AktualniKolo(), kolo);
    EXPECT_TRUE(okna.zaznam.isEmpty());
}

TEST_F(EndDialog, FinishUnloadsTheWindowBeforeTheWordsGoAndReturnsToThePageOfSetting10) {
    odpovedi(3, 1, 1);
    // The value of setting 10 comes back as the number of the page opened at the end, "stranka 3".
    Uzivatel().SetVlastnost(10, 1, 3);
    ukaz([](frmZkouseniKonec& d) { testsupport::klik(*d.ukoncit()); });
    EXPECT_EQ(okno.zaznam, QStringList{"uvolni 3"}); // no clock after the window is gone
    EXPECT_EQ(zk.Count(), 0);
    EXPECT_EQ(okna.zaznam, QStringList{"stranka 3"});
}

TEST_F(EndDialog, RestartStartsTheWordsAgainThroughTheChooserAndAsksTheNextWord) {
    // With this type each word is asked once, so the loop below finishes the test after a right
    // answer to each.
    pridejTyp({QStringLiteral("A jednou"), {{QStringLiteral("filtrjenjednou"), Value::boolean(true)}}});
    odpovedi(6, 0, 0);
    ASSERT_EQ(zk.SpustZkouseni(false), VysledekSpusteni::Spusteno);
    while (!zk.JeKonec()) {
        zk.DalsiSlovicko();
        zk.OdpovedSpravna();
    }
    // Switched on after the first start, so that the restart goes through the chooser, which
    // `volby` answers with a test of type 0. The record is cleared as well, to leave out what the
    // first start opened.
    Uzivatel().SetVlastnost(2, 0, true);
    okna.zaznam.clear();
    okna.volby = {{C_zkouseni::kTest, 0}};
    ukaz([](frmZkouseniKonec& d) { testsupport::klik(*d.restartovat()); });
    EXPECT_EQ(okna.zaznam, (QStringList{"vyber", "test"}));
    EXPECT_EQ(okno.zaznam, (QStringList{"hodiny", "slovicko"}));
    EXPECT_FALSE(zk.JeKonec());
    // All six words are unasked again, although the finished run had asked them.
    EXPECT_EQ(zk.CountNevyzkouseno(), 6);
}

// No choice is prepared in `volby`, so the chooser comes back without one. The engine then opens
// no test, and the words answered so far stay answered, while the test window still gets its clock
// and its next word.
TEST_F(EndDialog, RestartWithTheChooserClosedKeepsTheRunAndAsksTheNextWord) {
    odpovedi(4, 2, 1);
    Uzivatel().SetVlastnost(2, 0, true);
    const int nevyzkouseno = zk.CountNevyzkouseno();
    ukaz([](frmZkouseniKonec& d) { testsupport::klik(*d.restartovat()); });
    EXPECT_EQ(okna.zaznam, QStringList{"vyber"});
    EXPECT_EQ(okno.zaznam, (QStringList{"hodiny", "slovicko"}));
    EXPECT_EQ(zk.CountNevyzkouseno(), nevyzkouseno);
}

} // namespace
