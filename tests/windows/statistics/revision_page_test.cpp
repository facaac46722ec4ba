// The revision page driven as its user drives it: the date dialog's window of calendar days across a
// month end, "Zobraz Vše" and Esc, and the exclusions that decide which listed words the test asks.
#include "app/frm_main.h"
#include "core/c_user.h"
#include "core/main_hlavni.h"
#include "statistics_fixture.h"
#include "support/english_locale.h"
#include "ui/list/prehled.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "windows/statistics/frm_datum.h"
#include "windows/statistics/frm_statistka.h"

#include <QLabel>
#include <QScrollBar>

namespace {

using namespace statisticstest;
using windows::frmDatum;

class RevisionPage : public StatisticsPages {
protected:
    void SetUp() override {
        StatisticsPages::SetUp();
        Uzivatel().Login(kJana);
    }
    windows::frmStatistka& otevri() {
        app::frmmain().resize(1100, 900);
        m_stranka = qobject_cast<windows::frmStatistka*>(windows::OtevriStranku(3, zkouseni));
        EXPECT_NE(m_stranka, nullptr);
        return *m_stranka;
    }
    // Jana's answer to a word, this many days before the clock's today.
    void odpovedPred(int idw, int dni) {
        odpoved(kJana, idw, 1, Main_hlavni::CisloDne(hodiny.now().date().addDays(-dni)), true);
    }
    // The listed words, in alphabetical order.
    QStringList seznam() const {
        QStringList slova;
        for (int i = 0; i < zkouseni.Count(); ++i)
            slova << zkouseni.Item(i)->Anglicky();
        slova.sort();
        return slova;
    }
    // Opens the date dialog from the page's ribbon and does `akce` on it once it is up.
    void datum(std::function<void(frmDatum&)> akce) {
        naOkne<frmDatum>(std::move(akce));
        Q_EMIT m_stranka->MyRibbon1().Click(QStringLiteral("date"));
    }
    int nastaveni(int i) const { return Uzivatel().GetVlastnost(i).toInt(); }

private:
    windows::frmStatistka* m_stranka = nullptr;
};

TEST_F(RevisionPage, AFirstVisitListsTheTwentyMostAnsweredWordsByUse) {
    // Words of her own, word i answered i + 1 times.
    for (int i = 0; i < 25; ++i) {
        vlastniSlovo(kJana, 1000800 + i, QStringLiteral("w%1").arg(i, 2, 10, QLatin1Char('0')),
                     QStringLiteral("x"));
        for (int n = 0; n <= i; ++n)
            odpovedPred(1000800 + i, n % 3);
    }
    windows::frmStatistka& stranka = otevri();
    QStringList nejcastejsi;
    for (int i = 5; i < 25; ++i)
        nejcastejsi << QStringLiteral("w%1").arg(i, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(seznam(), nejcastejsi);
    EXPECT_EQ(zkouseni.Item(0)->Anglicky(), QStringLiteral("w24")) << "the most answered first";
    EXPECT_TRUE(vybrano(stranka.MyRibbon1(), QStringLiteral("pocetpouziti")));
    EXPECT_FALSE(vybrano(stranka.MyRibbon1(), QStringLiteral("date")));
    EXPECT_EQ(nastaveni(7), 20);
}

TEST_F(RevisionPage, TheDateWindowHoldsTheLastCalendarDaysAcrossAMonthEnd) {
    hodiny.set(QDateTime(QDate(2026, 3, 3), QTime(10, 0)));
    // 3 March back to 25 February are the last seven days; 24 February is one too many.
    const std::pair<int, int> odpovedi[] = {{kDog, 0}, {kCat, 2},   {kHorse, 3},
                                            {kTea, 6}, {kSugar, 7}, {kHouse, 30}};
    for (const auto& [idw, dni] : odpovedi)
        odpovedPred(idw, dni);
    windows::frmStatistka& stranka = otevri();
    const QStringList vse{"cat", "dog", "horse", "house", "sugar", "tea"};
    ASSERT_EQ(seznam(), vse);
    EXPECT_FALSE(vybrano(stranka.MyRibbon1(), QStringLiteral("date")));

    datum([](frmDatum& d) {
        d.Datum().setValue(0);
        d.PocetDni().setValue(7);
        klik(d.cmdOk());
    });
    EXPECT_EQ(nastaveni(8), 0);
    EXPECT_EQ(nastaveni(9), 6);
    EXPECT_EQ(seznam(), (QStringList{"cat", "dog", "horse", "tea"}));
    EXPECT_TRUE(vybrano(stranka.MyRibbon1(), QStringLiteral("date")));

    // Esc changes nothing, yet the list is read again: a word answered meanwhile shows.
    vlastniSlovo(kJana, 1000700, QStringLiteral("owl"), QStringLiteral("sova"));
    odpovedPred(1000700, 0);
    datum([](frmDatum& d) {
        d.PocetDni().setValue(1);
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_EQ(nastaveni(8), 0);
    EXPECT_EQ(nastaveni(9), 6);
    EXPECT_EQ(seznam(), (QStringList{"cat", "dog", "horse", "owl", "tea"}));

    datum([](frmDatum& d) { klik(d.cmdZobrazVse()); });
    EXPECT_EQ(nastaveni(8), -1);
    EXPECT_EQ(nastaveni(9), -1);
    EXPECT_EQ(seznam().size(), vse.size() + 1);
    EXPECT_FALSE(vybrano(stranka.MyRibbon1(), QStringLiteral("date")));
}

TEST_F(RevisionPage, TheDateDialogShowsItsDaysInCzechFormUnderAnEnglishSystem) {
    const testsupport::AnglickeProstredi anglicky;
    hodiny.set(QDateTime(QDate(2026, 3, 3), QTime(10, 0)));
    odpovedPred(kDog, 0);
    otevri();
    bool otevreno = false;
    datum([&](frmDatum& d) {
        otevreno = d.isVisible();
        EXPECT_EQ(d.lblDatum().text(), QStringLiteral("neomezeno"));
        // The first bar has the focus once the dialog is active; three steps right are two days before
        // today.
        EXPECT_TRUE(QTest::qWaitFor([&] { return d.focusWidget() == &d.Datum(); }));
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(&d.Datum(), Qt::Key_Right);
        d.PocetDni().setValue(7);
        EXPECT_EQ(d.lblDatum().text(), QStringLiteral("01.03.26"));
        EXPECT_EQ(d.lblPocetDni().text(), QStringLiteral("7"));
        EXPECT_EQ(d.lblvystup().text(),
                  QStringLiteral("Zobrazit slovíčka, která byla naposledy použita 23.02.26 až 01.03.26"));
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_TRUE(otevreno);
}

TEST_F(RevisionPage, OdebratTwiceKeepsAWordAndAWordExcludedWithDeleteIsNeverAsked) {
    Uzivatel().SetVlastnost(2, 0, false, true);
    for (const int idw : {kDog, kCat, kTea})
        odpovedPred(idw, 0);
    TestBezOkna okna;
    ScopedOknaZkouseni instalace(okna);
    windows::frmStatistka& stranka = otevri();
    ASSERT_EQ(zkouseni.Count(), 3);
    const auto vyrazena = [this] {
        QStringList slova;
        for (int i = 0; i < zkouseni.Count(); ++i)
            if (zkouseni.Item(i)->VyrazenoZeZkouseni())
                slova << zkouseni.Item(i)->Anglicky();
        return slova;
    };
    Q_EMIT stranka.MyRibbon1().Click(QStringLiteral("del"));
    Q_EMIT stranka.MyRibbon1().Click(QStringLiteral("del"));
    EXPECT_TRUE(vyrazena().isEmpty());

    QTest::keyRelease(&stranka.Prehled1(), Qt::Key_Delete);
    const QStringList vyrazene = vyrazena();
    ASSERT_EQ(vyrazene.size(), 1);
    EXPECT_EQ(zkouseni.Count(), 3) << "an excluded word stays listed";

    Q_EMIT stranka.MyRibbon1().Click(QStringLiteral("run"));
    ASSERT_EQ(okna.spusteno, 1);
    const QStringList dotazy = TestBezOkna::vyzkousej(zkouseni);
    EXPECT_FALSE(dotazy.contains(vyrazene[0])) << dotazy.join(u',').toStdString();
    EXPECT_EQ(QSet<QString>(dotazy.begin(), dotazy.end()).size(), 2);
}

} // namespace
