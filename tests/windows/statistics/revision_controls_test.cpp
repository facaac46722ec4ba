// The revision page's controls as their user meets them: the page opens on the order, count and date window
// stored in settings 6 to 9 (each other than its default); each sort button, the count box and each bar of
// the date dialog changes its own setting and leaves the others; the list is read again after each change.
#include "app/frm_main.h"
#include "core/c_user.h"
#include "core/ceske_formaty.h"
#include "core/main_hlavni.h"
#include "statistics_fixture.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "windows/statistics/frm_datum.h"
#include "windows/statistics/frm_statistka.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <map>

namespace {

using namespace statisticstest;
using windows::frmDatum;

// The sort buttons and their codes.
const std::pair<const char*, int> kRazeni[] = {
    {"abecedy", 0}, {"aznalost", 6}, {"pocetchyb", 1}, {"pocetpouziti", 3}};

class RevisionControls : public StatisticsPages {
protected:
    void SetUp() override {
        StatisticsPages::SetUp();
        Uzivatel().Login(kJana);
        // Her own words, answered 1 to 6 times on days 0 to 5 before today: "a" the least, "f" the most.
        for (int i = 0; i < 6; ++i) {
            const int idw = 1000900 + i;
            vlastniSlovo(kJana, idw, QString(QChar(u'a' + i)), QStringLiteral("x"));
            for (int n = 0; n <= i; ++n)
                odpoved(kJana, idw, 1, Main_hlavni::CisloDne(hodiny.now().date().addDays(-i)), true);
        }
    }
    windows::frmStatistka& otevri() {
        m_stranka = &otevriStranku<windows::frmStatistka>(3);
        return *m_stranka;
    }
    void datum(std::function<void(frmDatum&)> akce) {
        dialogZRibbonu<frmDatum>(m_stranka->MyRibbon1(), QStringLiteral("date"), std::move(akce));
    }
    static void uloz(const std::map<int, int>& hodnoty) {
        for (const auto& [i, h] : hodnoty)
            Uzivatel().SetVlastnost(i, 1, h, true);
    }
    static std::map<int, int> ulozene() {
        std::map<int, int> h;
        for (int i = 6; i <= 9; ++i)
            h[i] = Uzivatel().GetVlastnost(i).toInt();
        return h;
    }
    QStringList seznam() const {
        QStringList s;
        for (int i = 0; i < zkouseni.Count(); ++i)
            s << zkouseni.Item(i)->Anglicky();
        return s;
    }
    // The sort button shown selected; empty when none or more than one.
    QString vybraneRazeni() const {
        QString vybrane;
        for (const auto& [prikaz, kod] : kRazeni)
            if (vybrano(m_stranka->MyRibbon1(), QString::fromLatin1(prikaz))) {
                if (!vybrane.isEmpty())
                    return QString();
                vybrane = QString::fromLatin1(prikaz);
            }
        return vybrane;
    }
    QString pocetVPoli() const { return m_stranka->MyRibbon1().textovePole()->text(); }

    windows::frmStatistka* m_stranka = nullptr;
};

TEST_F(RevisionControls, OpensOnTheStoredOrderCountAndDateWindow) {
    for (const auto& [prikaz, kod] : kRazeni) {
        SCOPED_TRACE(prikaz);
        // Days 1 to 4 before today: b, c, d and e; three of them.
        uloz({{6, kod}, {7, 3}, {8, 1}, {9, 4}});
        otevri();
        EXPECT_EQ(vybraneRazeni(), QString::fromLatin1(prikaz));
        EXPECT_TRUE(vybrano(m_stranka->MyRibbon1(), QStringLiteral("date")));
        EXPECT_EQ(pocetVPoli(), QStringLiteral("3"));
        EXPECT_EQ(zkouseni.Count(), 3);
        for (const QString& slovo : seznam())
            EXPECT_TRUE(QStringList({"b", "c", "d", "e"}).contains(slovo)) << slovo.toStdString();
        EXPECT_EQ(ulozene(), (std::map<int, int>{{6, kod}, {7, 3}, {8, 1}, {9, 4}}));
    }
    // By answers, most first; alphabetically.
    uloz({{6, 3}, {7, 3}, {8, 1}, {9, 4}});
    otevri();
    EXPECT_EQ(seznam(), (QStringList{"e", "d", "c"}));
    uloz({{6, 0}});
    otevri();
    EXPECT_EQ(seznam(), (QStringList{"b", "c", "d"}));
}

TEST_F(RevisionControls, EachSortButtonAndTheCountBoxChangeTheirOwnSettingOnly) {
    uloz({{6, 1}, {7, 4}, {8, 0}, {9, 5}});
    otevri();
    for (const auto& [prikaz, kod] : kRazeni) {
        SCOPED_TRACE(prikaz);
        Q_EMIT m_stranka->MyRibbon1().Click(QString::fromLatin1(prikaz));
        EXPECT_EQ(ulozene(), (std::map<int, int>{{6, kod}, {7, 4}, {8, 0}, {9, 5}}));
        EXPECT_EQ(vybraneRazeni(), QString::fromLatin1(prikaz));
        EXPECT_EQ(zkouseni.Count(), 4);
    }
    ASSERT_EQ(seznam(), (QStringList{"f", "e", "d", "c"})) << "by answers";
    // The count typed into its box: the list is read again with it, and only setting 7 changes.
    QLineEdit& pole = *m_stranka->MyRibbon1().textovePole();
    pole.selectAll();
    QTest::keyClicks(&pole, QStringLiteral("2"));
    EXPECT_EQ(ulozene(), (std::map<int, int>{{6, 3}, {7, 2}, {8, 0}, {9, 5}}));
    EXPECT_EQ(seznam(), (QStringList{"f", "e"}));
    // A text that is no number changes nothing.
    pole.selectAll();
    QTest::keyClicks(&pole, QStringLiteral("x"));
    EXPECT_EQ(ulozene(), (std::map<int, int>{{6, 3}, {7, 2}, {8, 0}, {9, 5}}));
    EXPECT_EQ(seznam(), (QStringList{"f", "e"}));
}

// The dialog opens on the stored window, newest day D and N days; each bar alone moves its own side of it.
TEST_F(RevisionControls, TheDateDialogOpensOnTheStoredWindowAndEachBarMovesItsOwnSide) {
    const struct {
        const char* nazev;
        int datum, dni; // the bars after the change
        int mensi, vetsi;
        QStringList slova;
    } pripady[] = {
        {"unchanged", 1, 3, 1, 3, {"b", "c", "d"}},
        {"newest day", 2, 3, 2, 4, {"c", "d", "e"}},
        {"newest side open", -1, 3, -1, 1, {"a", "b"}},
        {"days", 1, 1, 1, 1, {"b"}},
        {"oldest side open", 1, -1, 1, -1, {"b", "c", "d", "e", "f"}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        uloz({{6, 0}, {7, 0}, {8, 1}, {9, 3}});
        otevri();
        ASSERT_EQ(seznam(), (QStringList{"b", "c", "d"}));
        datum([&](frmDatum& d) {
            EXPECT_EQ(d.Datum().value(), 1);
            EXPECT_EQ(d.PocetDni().value(), 3);
            EXPECT_EQ(d.lblPocetDni().text(), QStringLiteral("3"));
            EXPECT_EQ(d.lblDatum().text(), Main_hlavni::KratkeDatum(hodiny.now().date().addDays(-1)));
            if (p.datum != 1)
                d.Datum().setValue(p.datum);
            if (p.dni != 3)
                d.PocetDni().setValue(p.dni);
            klik(d.cmdOk());
        });
        EXPECT_EQ(ulozene(), (std::map<int, int>{{6, 0}, {7, 0}, {8, p.mensi}, {9, p.vetsi}}));
        EXPECT_EQ(seznam(), p.slova);
        // Reopened, the dialog shows the window it stored.
        datum([&](frmDatum& d) {
            EXPECT_EQ(d.Datum().value(), p.datum);
            EXPECT_EQ(d.PocetDni().value(), p.dni);
            QTest::keyClick(&d, Qt::Key_Escape);
        });
    }
}

} // namespace
