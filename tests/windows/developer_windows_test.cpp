// The memory settings and overview windows of the running test, opened through the test's own
// operations: what "Uložit" writes back (moved sliders only, held values kept), that nothing is stored,
// and the overview's lines.
#include "core/windows_fixture.h"
#include "learning/c_zkouseni.h"
#include "learning/okna_zkouseni.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "windows/testing/frm_nastaveni_zkouseni_pamet.h"
#include "windows/testing/frm_zkouseni_prehled.h"
#include "windows/testing/posuvnik_nastaveni.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace {

using testsupport::naOkne;
using windows::frmNastaveniZkouseniPamet;
using windows::frmZkouseniPrehled;

// The two developer windows; every other window closes at once.
class VyvojarskaOkna final : public OknaZkouseni {
public:
    VolbaTypu VyberTypZkouseni(C_zkouseni&, C_zkouseni_kolekce&, int, bool, bool) override { return {}; }
    void NastaveniZkouseni(C_zkouseni&) override {}
    // These two overrides hand the call on to the real windows, so zk.NastavPamet() and
    // zk.ZobrazPrehled() open them by way of the installed object.
    void NastaveniPameti(C_zkouseni& z) override { windows::NastaveniPameti(z); }
    void PrehledZkouseni(C_zkouseni& z) override { windows::PrehledZkouseni(z); }
    void ZobrazTest(C_zkouseni&) override {}
    void KonecZkouseni(C_zkouseni&) override {}
    void ZobrazStranku(int, C_zkouseni&) override {}
};

// SetUp gives the five memory settings five different values, so a slider wired to the wrong
// setting shows up in the comparison.
class DeveloperWindowsTest : public testsupport::WindowsFixture {
protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        NastaveniZkouseni& n = zk.Nastaveni();
        n.MiraNahody = 37;
        n.PrirustekSMT = 12;
        // The sliders end at 100, so this one can only show 100 while the test holds 150. That
        // tells a held value from one read back off the slider.
        n.PrirustekMTM = 150; // beyond the slider
        n.PrirustekLTM = 55;
        n.PotlacOpakovani = 4;
    }
    // Finds the button by its caption and clicks it with the mouse, so saving runs through the
    // button's own handler.
    static void ulozit(QDialog& okno) {
        for (QPushButton* b : okno.findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Uložit"))
                QTest::mouseClick(b, Qt::LeftButton);
    }
    // Flattens the whole table into one string, each field followed by a bar. Fixed row order
    // makes two readings comparable: any changed cell or added row makes them differ.
    QString typy() {
        QString text;
        for (auto r = fixture.db().query(QStringLiteral("SELECT * FROM zkouseni ORDER BY rowid")); !r.eof();
             r.moveNext())
            for (int i = 0; i < r.fieldCount(); ++i)
                text += r.field(i).toString() + u'|';
        return text;
    }
    void slovo(int64_t id, const QString& anglicky) { zk.Kolekce_slovicek().Add(id)->SetAnglicky(anglicky); }

    // The order of these members matters: instalace refers to okna, so okna has to be constructed
    // before it and destroyed after it.
    VyvojarskaOkna okna;
    ScopedOknaZkouseni instalace{okna};
    C_zkouseni zk;
};

TEST_F(DeveloperWindowsTest, UlozitWithoutAMoveWritesBackAllFiveValuesAndAHeldValueStaysTheTestsOwn) {
    const QString predtim = typy();
    // The lambda is only registered here. It runs once zk.NastavPamet() below has opened the
    // window.
    naOkne<frmNastaveniZkouseniPamet>([](frmNastaveniZkouseniPamet& okno) {
        EXPECT_EQ(okno.windowTitle(), QStringLiteral("Nastavení paměti"));
        // The third value is 100, not 150: the slider and its label show the setting cut to the
        // slider's range.
        const int hodnoty[] = {37, 12, 100, 55, 4};
        const int maxima[] = {100, 100, 100, 100, 10};
        for (int i = 0; i < frmNastaveniZkouseniPamet::kPocet; ++i) {
            EXPECT_EQ(okno.posuvnik(i).value(), hodnoty[i]) << i;
            EXPECT_EQ(okno.posuvnik(i).maximum(), maxima[i]) << i;
            EXPECT_EQ(okno.hodnota(i).text(), QString::number(hodnoty[i])) << i;
        }
        EXPECT_EQ(okno.posuvnik(4).pageStep(), 5);
        ulozit(okno);
    });
    zk.NastavPamet();
    const NastaveniZkouseni& n = zk.Nastaveni();
    // MTM is still 150 although its slider stood at 100 when "Uložit" was pressed, so an unmoved
    // slider does not overwrite its setting.
    EXPECT_EQ(
        std::vector<int>({n.MiraNahody, n.PrirustekSMT, n.PrirustekMTM, n.PrirustekLTM, n.PotlacOpakovani}),
        std::vector<int>({37, 12, 150, 55, 4}));
    EXPECT_EQ(typy(), predtim);
}

TEST_F(DeveloperWindowsTest, PotlaceniMovedToZeroSetsTheRunningTestOnlyAndOtherClosingChangesNothing) {
    const QString predtim = typy();
    naOkne<frmNastaveniZkouseniPamet>([](frmNastaveniZkouseniPamet& okno) {
        // Home takes the slider to its minimum, 0, and End below takes another to its maximum,
        // 100. MTM and the random rate are left unmoved to show that they stay.
        QTest::keyClick(&okno.posuvnik(4), Qt::Key_Home);
        EXPECT_EQ(okno.hodnota(4).text(), QStringLiteral("0"));
        QTest::keyClick(&okno.posuvnik(1), Qt::Key_End);
        ulozit(okno);
    });
    zk.NastavPamet();
    EXPECT_EQ(zk.PotlacOpakovani(), 0);
    EXPECT_EQ(zk.PrirustekSMT(), 100) << "a moved slider gives its own value";
    EXPECT_EQ(zk.PrirustekMTM(), 150);
    EXPECT_EQ(zk.MiraNahody(), 37);
    EXPECT_EQ(typy(), predtim) << "the stored type is unchanged";

    // The second opening moves a slider from 37 to 100 and then rejects the window, so the move
    // must be dropped.
    naOkne<frmNastaveniZkouseniPamet>([](frmNastaveniZkouseniPamet& okno) {
        QTest::keyClick(&okno.posuvnik(0), Qt::Key_End);
        okno.reject();
    });
    zk.NastavPamet();
    EXPECT_EQ(zk.MiraNahody(), 37);
}

TEST_F(DeveloperWindowsTest, TheOverviewListsEveryWordUnderItsHeading) {
    const QString nadpis =
        QStringLiteral("pořadí prvku         použito v kole            aktuální znalost          "
                       "vyřazeno ze zkoušení            anglicky          ");
    slovo(1, QStringLiteral("dog"));
    slovo(2, QStringLiteral("cat"));
    slovo(4, QStringLiteral("tea"));
    // Item counts from 0, so this excludes the third word, "tea", whose ID is 4.
    zk.Item(2)->SetVyrazenoZeZkouseni(true);
    naOkne<frmZkouseniPrehled>([&](frmZkouseniPrehled& okno) {
        EXPECT_EQ(okno.windowTitle(), QStringLiteral("Form1"));
        ASSERT_EQ(okno.List1().count(), 4);
        EXPECT_EQ(okno.List1().item(0)->text(), nadpis);
        // The columns follow the heading: position, use in the round, knowledge, exclusion and the
        // English word. The row begins with the position 2, not with the word's ID 4, and sits at
        // list index 3 because the heading takes index 0.
        EXPECT_EQ(okno.List1().item(3)->text(), QStringLiteral("2)") + QString(26, u' ') + u'0' +
                                                    QString(27, u' ') + u'0' + QString(22, u' ') +
                                                    QStringLiteral("True") + QString(14, u' ') +
                                                    QStringLiteral("tea") + QString(26, u' '));
        EXPECT_TRUE(okno.List1().item(1)->text().startsWith(QStringLiteral("0)") + QString(26, u' ') + u'0'));
        okno.reject();
    });
    zk.ZobrazPrehled();

    zk.clear();
    naOkne<frmZkouseniPrehled>([&](frmZkouseniPrehled& okno) {
        ASSERT_EQ(okno.List1().count(), 1) << "an empty test shows only the heading";
        EXPECT_EQ(okno.List1().item(0)->text(), nadpis);
        okno.reject();
    });
    zk.ZobrazPrehled();
}

} // namespace
