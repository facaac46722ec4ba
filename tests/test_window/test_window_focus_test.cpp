// Where the focus is when a question comes up on the real test window: in the answer box, the first form
// box, on OK of the recall or on the picture grid, whichever road led to the question (the first one of a
// started test, the chooser's settings dialog, "Pokračovat >", a restart from the end dialog).
#include "app/frm_main.h"
#include "core/c_user.h"
#include "test_window_fixture.h"
#include "ui/controls/my_ribbon.h"
#include "windows/testing/frm_nastaveni_zkouseni.h"
#include "windows/testing/frm_nastaveni_zkouseni_vyber.h"
#include "windows/testing/vyber_obrazku.h"

#include <QCheckBox>
#include <gtest/gtest.h>

namespace {
using namespace testwindow;
using namespace testsupport::fixture;

class Focus : public TestWindowFixture {
protected:
    // Whether the frame's focus is in the widget (the answer box hands it on to its entry).
    static bool maFokus(QWidget& w) {
        // Asks the frame for its own focus widget, which does not require the frame to be the
        // active window. It is null while nothing in the frame has taken the focus.
        QWidget* fokus = app::frmmain().focusWidget();
        return fokus && (fokus == &w || w.isAncestorOf(fokus));
    }
    void sestSlov() {
        const char* slova[] = {"stop", "hope", "study", "puppy", "mutt", "hound"};
        for (int i = 0; i < 6; ++i)
            pridej(kStop + i, QString::fromUtf8(slova[i]), QStringLiteral("x"));
    }

    // Declared before m_media, which refers to it and is destroyed first.
    Obrazky media;
    ScopedMedia m_media{media};
};

TEST_F(Focus, TheChoosersSettingsDialogStartingWithoutSavingLeavesItInTheAnswerBox) {
    // Leaves the type inserted below as the only one, so the chooser has no other to edit.
    db().execute(QStringLiteral("DELETE FROM zkouseni"));
    db().insertRow(QStringLiteral("zkouseni"), {"idz_puvodni", "user", "nazev", "ocekavanaanglicky", "stm"},
                   {0, 0, QStringLiteral("Test"), -1, 20});
    Uzivatel().SetVlastnost(2, 0, true);
    sestSlov();
    bool nastaveni = false;
    // The actions are nested because the dialogs are: the one for the settings dialog must be
    // queued before the click on cmdEdituj, which opens that dialog and returns when it has
    // closed.
    naOkne<windows::frmNastaveniZkouseniVyber>([&](windows::frmNastaveniZkouseniVyber& vyber) {
        naOkne<windows::frmNastaveniZkouseni>([&](windows::frmNastaveniZkouseni& d) {
            nastaveni = true;
            d.chcCasPouzivat->setChecked(true);
            klik(d.cmdNeukladat());
        });
        klik(vyber.cmdEdituj());
    });
    ASSERT_EQ(zk.SpustZkouseni(false), VysledekSpusteni::Spusteno);
    // Without this a start that bypassed the settings dialog would also pass the focus check.
    ASSERT_TRUE(nastaveni);
    windows::frmzkouseni* o = windows::testoveOkno();
    ASSERT_NE(o, nullptr);
    ASSERT_TRUE(o->txtSecond().isVisible());
    EXPECT_TRUE(maFokus(o->txtSecond()));
}

TEST_F(Focus, EveryQuestionOfEachModeHasItsEntryFocused) {
    struct Pripad {
        const char* popis;
        int32_t zpusob;
        bool tvary;
        // Returns the widget that should hold the focus. The lambdas spell out QWidget& because a
        // deduced return type would be a copy, and widgets cannot be copied.
        std::function<QWidget&(windows::frmzkouseni&)> zadani;
    };
    const Pripad pripady[] = {
        {"typed", 0, false, [](windows::frmzkouseni& o) -> QWidget& { return o.txtSecond(); }},
        {"form rows", 0, true, [](windows::frmzkouseni& o) -> QWidget& { return o.txtNeprav(0); }},
        {"recall", 1, false, [](windows::frmzkouseni& o) -> QWidget& { return o.cmdOk(); }},
        {"pictures", 2, false, [](windows::frmzkouseni& o) -> QWidget& { return o.vyberObrazku(); }},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        zk.clear();
        // The forms stay in the database between the cases, so they are removed before a case that
        // asks without them.
        db().execute(QStringLiteral("DELETE FROM ntvary"));
        if (p.tvary)
            for (int i = 0; i < 6; ++i)
                db().insertRow(QStringLiteral("ntvary"), {"idw", "user", "tvar", "typ", "vyslovnost", "zvuk"},
                               {kStop + i, 0, QStringLiteral("went"), 1, QString(), QString()});
        if (p.zpusob == 2) {
            pridejObrazkovaSlovicka();
        } else {
            zk.Nastaveni().ZpusobZkouseni = p.zpusob;
            zk.Nastaveni().OcekavanaAnglicky = true;
            sestSlov();
        }
        // Set from the case both ways, so that the form rows switched on by one case do not appear
        // in the next.
        zk.Nastaveni().ZkousetNepravidelnyTvarNormal = p.tvary;
        windows::frmzkouseni& o = otevri();
        ASSERT_TRUE(p.zadani(o).isVisible());
        EXPECT_TRUE(maFokus(p.zadani(o))) << "the first question";

        // Elsewhere meanwhile, then on to the next question.
        o.ribbon().setFocus();
        // Each mode is settled in its own way: the recall by showing the answer, the pictures by
        // the right pick, the typed modes by giving up.
        if (p.zpusob == 1)
            klik(o.cmdOk());
        else if (p.zpusob == 2) {
            int16_t misto = static_cast<int16_t>(zk.SlovickoVyberuSpravne());
            Q_EMIT o.vyberObrazku().Vybrano(misto);
        } else
            klik(o.cmdNevim());
        // In the recall the learner's own judgement already leads to the next question, so there
        // is no click on cmdPokracovat.
        if (p.zpusob == 1)
            klik(o.cmdSebehodSpatne());
        else
            klik(o.cmdPokracovat());
        ASSERT_TRUE(p.zadani(o).isVisible());
        EXPECT_TRUE(maFokus(p.zadani(o))) << "the next question";
        o.Uvolni();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Focus, ARestartFromTheEndDialogLeavesItInTheAnswerBox) {
    // With this property off the restart does not open the chooser, so the end dialog is the one
    // window to answer.
    Uzivatel().SetVlastnost(2, 0, false);
    sestSlov();
    windows::frmzkouseni& o = otevri();
    // Moves the focus away first, or the final check could pass on the focus left over from the
    // first question.
    o.ribbon().setFocus();
    naOkne<windows::frmZkouseniKonec>([](windows::frmZkouseniKonec& d) { klik(*d.restartovat()); });
    Q_EMIT o.ribbon().Click(QStringLiteral("end"));
    ASSERT_EQ(windows::testoveOkno(), &o);
    ASSERT_FALSE(o.Vyhodnoceno());
    EXPECT_TRUE(maFokus(o.txtSecond()));
}

} // namespace
