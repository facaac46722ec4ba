// The word draw page driven as its user drives it: every control of "Filtr" reaching the draw and the
// stored settings, the typed counts, Esc, a new order at each draw and the empty page after a test.
#include "app/frm_main.h"
#include "core/c_user.h"
#include "statistics_fixture.h"
#include "ui/list/prehled.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "windows/statistics/frm_generator.h"
#include "windows/statistics/frm_generator_uroven.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

using namespace statisticstest;
using windows::frmGeneratorUroven;

class WordDrawPage : public StatisticsPages {
protected:
    windows::frmGenerator& otevri() {
        app::frmmain().resize(1100, 900);
        m_stranka = qobject_cast<windows::frmGenerator*>(windows::OtevriStranku(1, zkouseni));
        EXPECT_NE(m_stranka, nullptr);
        return *m_stranka;
    }
    // Opens "Filtr" from the page's ribbon and does `akce` on it once it is up.
    void filtr(std::function<void(frmGeneratorUroven&)> akce) {
        naOkne<frmGeneratorUroven>(std::move(akce));
        Q_EMIT m_stranka->MyRibbon1().Click(QStringLiteral("seturoven"));
    }
    QStringList slova() const {
        QStringList s;
        for (int i = 0; i < zkouseni.Count(); ++i)
            s << zkouseni.Item(i)->Anglicky();
        return s;
    }
    int nastaveni(int i) const { return Uzivatel().GetVlastnost(i).toInt(); }

private:
    windows::frmGenerator* m_stranka = nullptr;
};

TEST_F(WordDrawPage, EveryFilterControlReachesTheDrawAndTheStoredSettings) {
    windows::frmGenerator& stranka = otevri();
    EXPECT_FALSE(vybrano(stranka.MyRibbon1(), QStringLiteral("seturoven")));
    filtr([](frmGeneratorUroven& f) {
        f.optUroven(3).setChecked(true);
        f.optJak(2).setChecked(true);
        f.cmbSlovniDruh().setCurrentIndex(5);
        f.chcZvuk().setChecked(true);
        f.chcObrazek().setChecked(true);
        f.txtPocet().setText(QStringLiteral("12,5"));
        klik(f.cmdOk());
    });
    const C_slovicko_kolekce& k = zkouseni.Kolekce_slovicek();
    EXPECT_EQ(k.Uroven(), 3);
    EXPECT_EQ(k.UrovenOmezeni(), 2);
    EXPECT_EQ(k.FiltrSlovniDruh(), 5);
    EXPECT_TRUE(k.FiltrZvuk());
    EXPECT_TRUE(k.FiltrObrazek());
    EXPECT_EQ(k.Limit(), 12);
    // The check boxes are stored as the platform's true, -1.
    const std::pair<int, int> ulozene[] = {{12, 12}, {13, 3}, {14, 2}, {15, 5}, {36, -1}, {37, -1}};
    for (const auto& [i, hodnota] : ulozene)
        EXPECT_EQ(nastaveni(i), hodnota) << "setting " << i;
    EXPECT_TRUE(vybrano(stranka.MyRibbon1(), QStringLiteral("seturoven")));

    // Back to no filter; counts are read in the Czech locale, half to even, and a text is no count.
    const std::pair<const char*, int> pocty[] = {{"13,5", 14}, {"abc", 14}, {"70000", 14}, {"3", 3}};
    for (const auto& [text, limit] : pocty) {
        filtr([text](frmGeneratorUroven& f) {
            f.optUroven(0).setChecked(true);
            f.optJak(0).setChecked(true);
            f.cmbSlovniDruh().setCurrentIndex(0);
            f.chcZvuk().setChecked(false);
            f.chcObrazek().setChecked(false);
            f.txtPocet().setText(QString::fromLatin1(text));
            klik(f.cmdOk());
        });
        EXPECT_EQ(k.Limit(), limit) << text;
        EXPECT_EQ(nastaveni(12), limit) << text;
    }
    EXPECT_FALSE(vybrano(stranka.MyRibbon1(), QStringLiteral("seturoven")));
    const std::pair<int, int> bezFiltru[] = {{13, 0}, {14, 0}, {15, 0}, {36, 0}, {37, 0}};
    for (const auto& [i, hodnota] : bezFiltru)
        EXPECT_EQ(nastaveni(i), hodnota) << "setting " << i;
    EXPECT_EQ(zkouseni.Count(), 3);

    // Esc keeps the filter, and the page still draws with it.
    zkouseni.clear();
    filtr([](frmGeneratorUroven& f) {
        f.optUroven(6).setChecked(true);
        f.txtPocet().setText(QStringLiteral("1"));
        QTest::keyClick(&f, Qt::Key_Escape);
    });
    EXPECT_EQ(k.Uroven(), 0);
    EXPECT_EQ(k.Limit(), 3);
    EXPECT_EQ(zkouseni.Count(), 3);
}

TEST_F(WordDrawPage, EachDrawIsANewOrder) {
    Uzivatel().SetVlastnost(12, 1, 6, true);
    windows::frmGenerator& stranka = otevri();
    Q_EMIT stranka.MyRibbon1().Click(QStringLiteral("gener"));
    const QStringList prvni = slova();
    ASSERT_EQ(prvni.size(), 6);
    Q_EMIT stranka.MyRibbon1().Click(QStringLiteral("gener"));
    EXPECT_EQ(slova().size(), 6);
    EXPECT_NE(slova(), prvni);
}

TEST_F(WordDrawPage, TheReturnFromATestStartedHereShowsAnEmptyList) {
    Uzivatel().SetVlastnost(2, 0, false, true);
    Uzivatel().SetVlastnost(12, 1, 3, true);
    TestBezOkna okna;
    ScopedOknaZkouseni instalace(okna);
    windows::frmGenerator& stranka = otevri();
    Q_EMIT stranka.MyRibbon1().Click(QStringLiteral("gener"));
    ASSERT_EQ(zkouseni.Count(), 3);
    Q_EMIT stranka.MyRibbon1().Click(QStringLiteral("run"));
    ASSERT_EQ(okna.spusteno, 1);

    // The test ends while it still holds its words; setting 10 leads back to the word draw.
    zkouseni.KonecZkouseni();
    auto* zpet = qobject_cast<windows::frmGenerator*>(okna.stranka);
    ASSERT_NE(zpet, nullptr);
    EXPECT_EQ(zkouseni.Count(), 0);
    EXPECT_EQ(zpet->Prehled1().NicNenalezeno(), QStringLiteral("Zvolte kritéria pro generování lekce. "));
}

} // namespace
