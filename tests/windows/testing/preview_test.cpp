// The test preview page in the frame: excluding words (the engine then never asks them), the delayed
// recording, starting the test and going back to the lesson choice with the running test emptied.
#include "app/frm_main.h"
#include "platform/interval_timer.h"
#include "support/enter_keys.h"
#include "support/keyboard_walk.h"
#include "testing_windows_fixture.h"
#include "ui/controls/link_buttons.h"
#include "ui/controls/my_ribbon.h"
#include "ui/list/prehled.h"
#include "vocabulary/c_slovicko.h"
#include "windows/aktivace_formulare.h"
#include "windows/hlavni_stranka.h"
#include "windows/testing/frm_nahled_zkouseni.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

namespace {
using namespace testingwindows;
using testsupport::ocekavejTab;
using testsupport::stiskniKlavesou;
using testsupport::tlacitkaKlavesami;
using windows::frmNahledZkouseni;

class Preview : public TestingWindowsFixture {
protected:
    void SetUp() override {
        TestingWindowsFixture::SetUp();
        smazTypy();
        // One right answer finishes a word.
        pridejTyp({QStringLiteral("Typ"), {{QStringLiteral("stm"), 20}, {QStringLiteral("ltm"), 100}}});
        Uzivatel().SetVlastnost(5, 1, 0);
    }
    void TearDown() override { app::uvolniFrmmain(); }

    frmNahledZkouseni* otevri() {
        frmNahledZkouseni* stranka = frmNahledZkouseni::Zobraz(zk);
        app::frmmain().resize(900, 600);
        QCoreApplication::processEvents();
        return stranka;
    }
    static void klavesa(Prehled& prehled, Qt::Key k) { QTest::keyClick(&prehled, k); }
    static void uvolni() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(Preview, AnExcludedWordIsNeverAskedAndDeleteTwiceTakesItBack) {
    slova(8);
    QPointer<frmNahledZkouseni> stranka = otevri();
    EXPECT_EQ(Main_hlavni::AktualniFormular(), stranka.data());
    EXPECT_EQ(app::frmmain().windowTitle(), QStringLiteral("Náhled zkoušení - Tarvenix"));
    EXPECT_EQ(stranka->prehled().ListIndex(), 0);

    klavesa(stranka->prehled(), Qt::Key_Delete); // word 0 out
    klavesa(stranka->prehled(), Qt::Key_Down);
    klavesa(stranka->prehled(), Qt::Key_Delete); // word 1 out and in again
    klavesa(stranka->prehled(), Qt::Key_Delete);
    Q_EMIT stranka->ribbon().Click(QStringLiteral("neznamy")); // an unknown command does nothing
    EXPECT_TRUE(zk.Item(0)->VyrazenoZeZkouseni());
    EXPECT_FALSE(zk.Item(1)->VyrazenoZeZkouseni());

    QTest::mouseClick(&stranka->cmdSpustit(), Qt::LeftButton);
    EXPECT_EQ(skutecna.zaznam, QStringList{QStringLiteral("test")});
    uvolni();
    EXPECT_TRUE(stranka.isNull());

    // The engine runs to the end of the test.
    const QString vyrazene = zk.Item(0)->Anglicky();
    std::set<QString> dotazana;
    for (int kolo = 0; kolo < 1000 && !zk.JeKonec(); ++kolo) {
        C_slovicko* s = zk.DalsiSlovicko();
        ASSERT_NE(s, nullptr);
        dotazana.insert(s->Anglicky());
        zk.OdpovedSpravna(s->Anglicky());
    }
    EXPECT_TRUE(zk.JeKonec());
    EXPECT_EQ(dotazana.size(), 7u);
    EXPECT_EQ(dotazana.count(vyrazene), 0u);
}

TEST_F(Preview, ZpetAndTheRibbonsZpetReturnToTheLessonChoiceWithTheTestEmptied) {
    for (const bool ribbon : {false, true}) {
        SCOPED_TRACE(ribbon ? "ribbon" : "link");
        zk.clear();
        slova(6);
        QPointer<frmNahledZkouseni> stranka = otevri();
        klavesa(stranka->prehled(), Qt::Key_Delete);
        if (ribbon)
            Q_EMIT stranka->ribbon().Click(QStringLiteral("nov"));
        else
            QTest::mouseClick(&stranka->cmdZpet(), Qt::LeftButton);
        uvolni();
        EXPECT_TRUE(stranka.isNull());
        EXPECT_EQ(zk.Count(), 0);
        windows::Stranka* aktualni = Main_hlavni::AktualniFormular();
        ASSERT_NE(aktualni, nullptr);
        EXPECT_EQ(aktualni->objectName(), QStringLiteral("frmVyberSkupiny"));
        EXPECT_TRUE(skutecna.zaznam.isEmpty());
        delete aktualni;
    }
}

TEST_F(Preview, AnEmptyTestSaysSoAndStaysOpen) {
    QPointer<frmNahledZkouseni> stranka = otevri();
    EXPECT_EQ(stranka->prehled().NicNenalezeno(), QStringLiteral("Zkoušení neobsahuje žádná slovíčka."));
    Q_EMIT stranka->ribbon().Click(QStringLiteral("del"));
    Q_EMIT stranka->ribbon().Click(QStringLiteral("run"));
    uvolni();
    ASSERT_FALSE(stranka.isNull());
    EXPECT_EQ(Main_hlavni::AktualniFormular(), stranka.data());
    EXPECT_TRUE(skutecna.zaznam.isEmpty());
}

TEST_F(Preview, TheRecordingTimerRestartsWithEachMoveAndStopsAfterItsTick) {
    platform::ManualTimers casy;
    slova(4);
    QPointer<frmNahledZkouseni> stranka = otevri();
    klavesa(stranka->prehled(), Qt::Key_Down);
    casy.advanceMs(600);
    klavesa(stranka->prehled(), Qt::Key_Down);
    casy.advanceMs(600);
    EXPECT_TRUE(stranka->tmrSlovicko().isActive());
    casy.advanceMs(400);
    EXPECT_FALSE(stranka->tmrSlovicko().isActive());
    EXPECT_EQ(stranka->prehled().ListIndex(), 2);
}

// The page is for starting the test: it opens with the focus on "Spustit", so Enter, main or keypad,
// right after the Enter on the lesson list that opened it, starts the test.
TEST_F(Preview, ItOpensWithTheFocusOnSpustitAndEnterStartsTheTest) {
    for (const testsupport::Klavesa& enter : testsupport::kEnterKeys) {
        SCOPED_TRACE(enter.nazev);
        zk.clear();
        skutecna.zaznam.clear();
        slova(3);
        QPointer<frmNahledZkouseni> stranka = otevri();
        ASSERT_TRUE(testsupport::aktivuj(app::frmmain()));
        ASSERT_EQ(QApplication::focusWidget(), &stranka->cmdSpustit());
        QTest::keyClick(QApplication::focusWidget(), enter.klavesa, enter.modifikatory);
        EXPECT_EQ(skutecna.zaznam, QStringList{QStringLiteral("test")});
        uvolni();
        EXPECT_TRUE(stranka.isNull());
    }
}

// Tab reads the page as it stands, from "Spustit", where the page opens: the tool bar, the list, the links
// under it left to right ("Zpět", then "Spustit") and round; the bar's keys press its buttons and Space
// presses "Spustit", each as a click does.
TEST_F(Preview, TabWalksTheListTheLinksAndTheToolBarInReadingOrder) {
    slova(3);
    QPointer<frmNahledZkouseni> stranka = otevri();
    QWidget& ram = app::frmmain();
    ASSERT_TRUE(testsupport::aktivuj(ram));
    ASSERT_EQ(QApplication::focusWidget(), &stranka->cmdSpustit());
    ASSERT_LT(stranka->cmdZpet().x(), stranka->cmdSpustit().x());
    ocekavejTab({&stranka->ribbon(), &stranka->prehled(), &stranka->cmdZpet(), &stranka->cmdSpustit(),
                 &stranka->ribbon(), &stranka->prehled()});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), &stranka->ribbon());
    EXPECT_EQ(tlacitkaKlavesami(stranka->ribbon()), (QStringList{"nov", "run", "karta", "del", "print"}));

    ASSERT_TRUE(
        stiskniKlavesou(stranka->ribbon(), QStringLiteral("Odebrat"), Qt::Key_Enter, Qt::KeypadModifier));
    EXPECT_TRUE(zk.Item(0)->VyrazenoZeZkouseni());
    ASSERT_TRUE(stiskniKlavesou(stranka->ribbon(), QStringLiteral("Odebrat"), Qt::Key_Return));
    EXPECT_FALSE(zk.Item(0)->VyrazenoZeZkouseni());

    ocekavejTab({&stranka->prehled(), &stranka->cmdZpet(), &stranka->cmdSpustit()});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(skutecna.zaznam, QStringList{QStringLiteral("test")});
    uvolni();
    EXPECT_TRUE(stranka.isNull());
}

} // namespace
