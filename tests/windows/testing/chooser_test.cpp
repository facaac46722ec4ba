// The test-type chooser on the real window: the refusals of too few words with the engine's messages (the
// chooser stays open on its row), "Nastavit" that narrows a type, and setting 5 after a start.
#include "core/c_user.h"
#include "testing_windows_fixture.h"
#include "ui/list/prehled.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {
using namespace testingwindows;
using windows::frmNastaveniZkouseni;
using windows::frmNastaveniZkouseniVyber;

// The tests register what is to be done in the chooser with `naOkne` and then open it through
// `VyberTypZkouseni`, which returns once the chooser has closed. The action runs in between and
// writes what it saw into local variables, which are checked afterwards together with the messages
// shown, the state of `zk` and setting 5. An action therefore has to end by closing the window,
// through an accepted start, `reject` or Esc. The two texts are the expected refusals, the longer
// one for a test type and the shorter one for a game.
const QString kMaloSlov = QStringLiteral(
    "Zkoušení neobsahuje dostatek slovíček, zvolte prosím jiné zkoušení nebo vyberte jiná slovíčka.");
const QString kMaloHer = QStringLiteral("Zkoušení neobsahuje dostatek slovíček");

// Two types, in list order: row 0 chooses among pictures, row 1 is typed.
class Chooser : public TestingWindowsFixture {
protected:
    // The types are removed after the base class has set itself up and then added again, so the
    // row numbers used in the tests depend on nothing but these two entries.
    void SetUp() override {
        TestingWindowsFixture::SetUp();
        smazTypy();
        pridejTyp({QStringLiteral("A obrázky"), {{QStringLiteral("ZpusobZkouseni"), 2}}});
        pridejTyp({QStringLiteral("B psaní"), {{QStringLiteral("ZpusobZkouseni"), 0}}});
    }
};

// Each kind is tried on both sides of its limit: pictures start from 11 words, typing from 6 and
// the X-Word from 16, and one word fewer is refused.
TEST_F(Chooser, TooFewWordsAreRefusedWithTheEngineMessageAndTheChooserStaysOnItsRow) {
    enum Volba { Obrazky, Psani, Krizovka };
    const struct {
        const char* popis;
        Volba volba;
        int slov;
        QString zprava; // empty: accepted
    } pripady[] = {
        {"pictures, 10 words", Obrazky, 10, kMaloSlov}, {"pictures, 11 words", Obrazky, 11, {}},
        {"typed, 5 words", Psani, 5, kMaloSlov},        {"typed, 6 words", Psani, 6, {}},
        {"X-Word, 15 words", Krizovka, 15, kMaloHer},   {"X-Word, 16 words", Krizovka, 16, {}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        zk.clear();
        // Put back in every round, because an accepted start leaves another value here. It also
        // lets the refused cases show that nothing was started.
        zk.setZpusobNalozeniSeSlovicky(C_zkouseni::kNic);
        // Just the picture case gets `true` as the second argument; the picture type needs words
        // that have a picture.
        slova(p.slov, p.volba == Obrazky);
        // The messages pile up over the rounds, so their number is kept and `mid` later takes
        // those of this round alone.
        const size_t zpravPred = m_zpravy.shown().size();
        if (!p.zprava.isEmpty())
            m_zpravy.answer(platform::MsgAnswer::Ok);
        bool otevreno = false;
        int radek = -1;
        naOkne<frmNastaveniZkouseniVyber>([&](frmNastaveniZkouseniVyber& okno) {
            if (p.volba == Krizovka) {
                klik(okno.cmdHry());
                EXPECT_TRUE(okno.Picture1().isVisible());
                // A game is started from its own list and button, so the row is read from
                // `Prehled2` here and from `Prehled1` for the two test types.
                okno.Prehled2().ZobrazPrehled(0);
                klik(okno.cmdHrySpustit());
                radek = okno.Prehled2().ListIndex();
            } else {
                okno.Prehled1().ZobrazPrehled(p.volba == Obrazky ? 0 : 1);
                klik(okno.cmdPotvrdit());
                radek = okno.Prehled1().ListIndex();
            }
            // Read straight after the click: an accepted start has already closed the window, a
            // refused one has left it open.
            otevreno = okno.isVisible();
            // After a refusal nothing else closes the chooser, and `VyberTypZkouseni` would not
            // return.
            if (otevreno)
                okno.reject();
        });
        zk.VyberTypZkouseni(true);

        const QStringList nove = zpravy().mid(static_cast<int>(zpravPred));
        if (p.zprava.isEmpty()) {
            EXPECT_FALSE(otevreno);
            EXPECT_TRUE(nove.isEmpty()) << nove.join(u'|').toStdString();
            EXPECT_EQ(zk.ZpusobNalozeniSeSlovicky(),
                      p.volba == Krizovka ? C_zkouseni::kKrizovka : C_zkouseni::kTest);
            if (p.volba != Krizovka) {
                EXPECT_EQ(zk.Nazev(),
                          p.volba == Obrazky ? QStringLiteral("A obrázky") : QStringLiteral("B psaní"));
            }
        } else {
            EXPECT_TRUE(otevreno);
            EXPECT_EQ(nove, QStringList{p.zprava});
            // The row that was selected before the refusal: 1 for typing, 0 for pictures and for
            // the X-Word.
            EXPECT_EQ(radek, p.volba == Psani ? 1 : 0);
            EXPECT_EQ(zk.ZpusobNalozeniSeSlovicky(), C_zkouseni::kNic);
        }
    }
}

// Eight words are enough for typing, which needs 6, so the refusal comes from the changed filter
// alone.
TEST_F(Chooser, NastavitThatNarrowsATypeShowsTheNewNumberAndIsThenRefused) {
    slova(8);
    m_zpravy.answer(platform::MsgAnswer::Ok);
    QString pocetPred, pocetPo;
    bool otevreno = false;
    naOkne<frmNastaveniZkouseniVyber>([&](frmNastaveniZkouseniVyber& okno) {
        okno.Prehled1().ZobrazPrehled(1);
        // Column 2 of the list holds the number of usable words as text. It is read before and
        // after the edit, to show that the row is counted again while the chooser stays open.
        pocetPred = okno.typy().Item(1)->SeznamPolozka(2);
        // The inner action has to be registered before the click on `cmdEdituj`, which opens the
        // settings. The words here have no pictures, so the filter takes the number from 8 to 0.
        naOkne<frmNastaveniZkouseni>([](frmNastaveniZkouseni& nastaveni) {
            nastaveni.chcFiltrObrazek->setChecked(true);
            klik(nastaveni.cmdOK());
        });
        klik(okno.cmdEdituj());
        pocetPo = okno.typy().Item(1)->SeznamPolozka(2);
        EXPECT_EQ(okno.Prehled1().ListIndex(), 1);
        klik(okno.cmdPotvrdit());
        otevreno = okno.isVisible();
        EXPECT_EQ(okno.Prehled1().ListIndex(), 1);
        okno.reject();
    });
    zk.VyberTypZkouseni(true);
    EXPECT_EQ(pocetPred, QStringLiteral("8"));
    EXPECT_EQ(pocetPo, QStringLiteral("0"));
    EXPECT_TRUE(otevreno);
    EXPECT_EQ(zpravy(), QStringList{kMaloSlov});
    EXPECT_EQ(zk.ZpusobNalozeniSeSlovicky(), C_zkouseni::kNic);
}

TEST_F(Chooser, Setting5HoldsTheStartedRowAlsoAfterStartingWithoutSaving) {
    slova(12, true);
    // Gives the first opening a known row to select; the second opening then has to select row 1,
    // the one started in between.
    Uzivatel().SetVlastnost(5, 1, 0, true);
    int predvybrany = -1;
    naOkne<frmNastaveniZkouseniVyber>([&](frmNastaveniZkouseniVyber& okno) {
        predvybrany = okno.Prehled1().ListIndex();
        okno.Prehled1().ZobrazPrehled(1);
        klik(okno.cmdPotvrdit());
    });
    zk.VyberTypZkouseni(true);
    EXPECT_EQ(predvybrany, 0);
    EXPECT_EQ(Uzivatel().GetVlastnost(5).toInt(), 1);
    EXPECT_EQ(zk.Nazev(), QStringLiteral("B psaní"));

    // Row 0 edited and started without saving: its edited settings run, and setting 5 follows it.
    naOkne<frmNastaveniZkouseniVyber>([&](frmNastaveniZkouseniVyber& okno) {
        predvybrany = okno.Prehled1().ListIndex();
        okno.Prehled1().ZobrazPrehled(0);
        // `cmdNeukladat` starts the test by itself, so there is no click on `cmdPotvrdit` and the
        // chooser closes without a `reject`.
        naOkne<frmNastaveniZkouseni>([](frmNastaveniZkouseni& nastaveni) {
            nastaveni.chcPreklepy->setChecked(true);
            klik(nastaveni.cmdNeukladat());
        });
        klik(okno.cmdEdituj());
    });
    zk.VyberTypZkouseni(true);
    EXPECT_EQ(predvybrany, 1);
    EXPECT_EQ(Uzivatel().GetVlastnost(5).toInt(), 0);
    EXPECT_EQ(zk.Nazev(), QStringLiteral("A obrázky"));
    // The edited option is read from the running test, as this way of starting does not save it in
    // the type.
    EXPECT_TRUE(zk.Nastaveni().KontrolovatPreklepy);
    EXPECT_EQ(zk.ZpusobNalozeniSeSlovicky(), C_zkouseni::kTest);
    EXPECT_TRUE(zpravy().isEmpty());
}

TEST_F(Chooser, FromTheTestWindowItOffersNoGamesAndEscChangesNothing) {
    slova(12);
    zk.setZpusobNalozeniSeSlovicky(C_zkouseni::kNic);
    const QString nazev = zk.Nazev();
    naOkne<frmNastaveniZkouseniVyber>([](frmNastaveniZkouseniVyber& okno) {
        EXPECT_FALSE(okno.cmdHry().isVisible());
        EXPECT_EQ(okno.lblCelkem().text(), QStringLiteral("12"));
        QTest::keyClick(&okno, Qt::Key_Escape);
    });
    // With `false` the games button is hidden; the tests above pass `true`, and the X-Word case
    // uses that button.
    zk.VyberTypZkouseni(false);
    EXPECT_EQ(zk.ZpusobNalozeniSeSlovicky(), C_zkouseni::kNic);
    EXPECT_EQ(zk.Nazev(), nazev);
    EXPECT_EQ(Uzivatel().GetVlastnost(5).toInt(), 0);
}

} // namespace
