// The statistics summary page as its user sees it: the rows of the column for a user with answers of
// their own and for one never tested, and the day chart on its drawn surface (grid labels, hover panel).
#include "app/frm_main.h"
#include "core/c_user.h"
#include "core/main_hlavni.h"
#include "platform/numerics.h"
#include "day_chart_fixture.h"
#include "statistics_fixture.h"
#include "support/english_locale.h"
#include "ui/controls/stat_text.h"
#include "windows/statistics/barvy_grafu.h"
#include "windows/statistics/frm_statistka_souhrn.h"
#include "windows/statistics/graf_statistika_souhrn.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>

namespace {

using namespace statisticstest;
using platform::twipsToPixels;
using windows::GrafStatistikaSouhrn;

// The value beside the first row with this label.
QString hodnota(const controls::StatText& t, const char* popis) {
    for (int i = 0; i < t.pocet(); ++i)
        if (t.Polozka1(i) == QString::fromUtf8(popis))
            return t.Polozka2(i);
    ADD_FAILURE() << "no row " << popis;
    return {};
}

class SummaryPage : public StatisticsPages {
protected:
    windows::frmStatistkaSouhrn& otevri() {
        app::frmmain().resize(1100, 900);
        auto* stranka = qobject_cast<windows::frmStatistkaSouhrn*>(windows::OtevriStranku(2, zkouseni));
        EXPECT_NE(stranka, nullptr);
        return *stranka;
    }
    void ocekavej(const std::vector<std::pair<const char*, const char*>>& radky) {
        const controls::StatText& t = otevri().StatText1();
        for (const auto& [popis, text] : radky)
            EXPECT_EQ(hodnota(t, popis), QString::fromUtf8(text)) << popis;
    }
};

TEST_F(SummaryPage, ShowsTheLoggedInUsersOwnFiguresAndNobodyElses) {
    Uzivatel().Login(kJana);
    ocekavej({{"Úspěšnost použití: ", "%"},
              {"Již vyzkoušeno: ", "0"},
              {"počet dnů: ", "0"},
              {"slovíček/den: ", "0"},
              {"počet zkoušení: ", "0"},
              {"slovíček/na zkoušení: ", "0"}});
    EXPECT_TRUE(otevri().Graf_uspesnost1().body().empty());
    const int vProgramu = hodnota(otevri().StatText1(), "Slovíček v programu: ").toInt();

    // Three days, two runs, 50 words tested, 11 of 20 answers right.
    for (int i = 0; i < 20; ++i)
        odpoved(kJana, 5000 + i, 1 + i % 2, kDnes - i % 3, i < 11);
    for (int i = 0; i < 50; ++i)
        pamet(kJana, 5000 + i, 0, kDnes - (i < 30 ? 2 : 0));
    odpoved(kPetr, 5000, 9, kDnes - 10, false);
    pamet(kPetr, 5001, 0, kDnes - 10);
    vlastniSlovo(kJana, 1000500, QStringLiteral("newword"), QStringLiteral("nové"));
    ocekavej({{"Slovíček v programu: ", QByteArray::number(vProgramu + 1).constData()},
              {"Již vyzkoušeno: ", "50"},
              {"Úspěšnost použití: ", "55%"},
              {"počet dnů: ", "3"},
              {"slovíček/den: ", "16"},
              {"počet zkoušení: ", "2"},
              {"slovíček/na zkoušení: ", "25"}});
    EXPECT_EQ(otevri().Graf_uspesnost1().body().size(), 2u);
}

// The part of the plot box that holds drawing: the bounds of its pixels that are not white.
QRect kresba(const QImage& obrazek) {
    QRect meze;
    for (int y = 0; y < obrazek.height(); ++y)
        for (int x = 0; x < obrazek.width(); ++x)
            if (obrazek.pixel(x, y) != qRgb(255, 255, 255))
                meze |= QRect(x, y, 1, 1);
    return meze;
}

// The plot box sits 1000 twips inside the chart, and the grid and lines reach over the whole of it: the top
// grid line from edge to edge, the lines down to the first day's few new words near the bottom.
void ocekavejVyplneni(GrafStatistikaSouhrn& graf) {
    const int odsazeni = twipsToPixels(1000);
    ASSERT_EQ(graf.picv().geometry(), graf.rect().adjusted(odsazeni, odsazeni, -odsazeni, -odsazeni));
    const QImage& obrazek = graf.picv().surface().image();
    ASSERT_EQ(obrazek.size(), graf.picv().size());
    const QRect meze = kresba(obrazek);
    EXPECT_EQ(meze.left(), 0);
    EXPECT_EQ(meze.right(), obrazek.width() - 1);
    EXPECT_LT(meze.top(), obrazek.height() / 20);
    EXPECT_GT(meze.bottom(), obrazek.height() * 9 / 10);
}

TEST_F(SummaryPage, TheChartFillsItsPlotBoxOnFirstShowingOnEveryVisitAndAfterAResize) {
    Uzivatel().Login(kJana);
    // Five days, 2 to 30 new words a day.
    for (int den = 0; den < 5; ++den)
        for (int i = 0; i < 2 + 7 * den; ++i)
            pamet(kJana, 5000 + 100 * den + i, 0, kDnes - 10 + 2 * den);
    for (int navsteva = 0; navsteva < 2; ++navsteva) {
        SCOPED_TRACE(navsteva);
        GrafStatistikaSouhrn& graf = otevri().Graf_uspesnost1();
        ASSERT_TRUE(graf.isVisible());
        ASSERT_EQ(graf.body().size(), 5u);
        ASSERT_GT(graf.width(), 600) << "the chart fills the page right of the column";
        ocekavejVyplneni(graf);
    }
    GrafStatistikaSouhrn& graf = otevri().Graf_uspesnost1();
    const QSize pred = graf.size();
    app::frmmain().resize(1000, 800);
    QApplication::processEvents();
    ASSERT_NE(graf.size(), pred);
    ocekavejVyplneni(graf);
}

TEST_F(DayChart, GridLabelsRoundTheTotalUpToTheNextHundred) {
    graf.Add(kDnes - 1, 100);
    graf.Add(kDnes, 150);
    graf.Nakresli();
    ASSERT_EQ(graf.maximum(), 300);
    // The labels left of the plot, printed as the chart prints them, centred on their grid lines.
    const double H = graf.picv().surface().height();
    const int odsazeni = 1000;
    platform::drawing::RasterSurface ocekavany(graf.surface().image().size());
    ocekavany.setForeColor(windows::kBarvaPopiskuMrizky);
    const double vyskaA = ocekavany.textHeight();
    const std::pair<double, const char*> mrizka[] = {
        {0.99, "300"}, {0.5, "150"}, {0.75, "225"}, {0.25, "75"}};
    for (const auto& [podil, text] : mrizka) {
        ocekavany.setCurrentX(0);
        ocekavany.setCurrentY(odsazeni + H - H * podil - vyskaA / 2);
        ocekavany.print(QString::fromLatin1(text));
    }
    const QRect popisky(0, 0, twipsToPixels(odsazeni), graf.surface().image().height());
    EXPECT_EQ(graf.surface().image().copy(popisky), ocekavany.image().copy(popisky));
}

TEST_F(DayChart, APanelShowsTheHoveredPointAndOpensLeftNearTheRightEdge) {
    const testsupport::AnglickeProstredi anglicky;
    graf.Add(kDnes - 40, 12);
    graf.Add(kDnes - 20, 30);
    graf.Add(kDnes, 6);
    graf.Nakresli();
    ASSERT_TRUE(graf.isVisible());
    ASSERT_FALSE(graf.picOkno().isVisible());
    pohybNadGrafem(1.0);
    ASSERT_EQ(graf.najetyBod(), 2);
    ASSERT_TRUE(graf.picOkno().isVisible());
    EXPECT_EQ(graf.lblDne().text(), QStringLiteral("12.12.26")) << "in Czech form under an English system";
    EXPECT_EQ(graf.lblCelkem().text(), QStringLiteral("48"));
    EXPECT_EQ(graf.lblNov().text(), QStringLiteral("6"));
    EXPECT_LT(graf.picOkno().geometry().right(), twipsToPixels(sirka() * 0.8))
        << "opened to the left of the point";

    // A second move near the same point keeps the panel where it is.
    const QRect misto = graf.picOkno().geometry();
    pohybNadGrafem(0.97, 5);
    EXPECT_EQ(graf.najetyBod(), 2);
    EXPECT_TRUE(graf.picOkno().isVisible());
    EXPECT_EQ(graf.picOkno().geometry(), misto);

    pohybNadGrafem(0.4);
    ASSERT_EQ(graf.najetyBod(), 1);
    ASSERT_TRUE(graf.picOkno().isVisible());
    EXPECT_EQ(graf.lblCelkem().text(), QStringLiteral("42"));
    EXPECT_EQ(graf.lblNov().text(), QStringLiteral("30"));
    EXPECT_GT(graf.picOkno().x(), twipsToPixels(0.4 * sirka())) << "opened to the right of the point";

    // The pointer over the panel itself is still over the plot box: the panel stays.
    pohyb(graf.picv().geometry().topLeft() + graf.picOkno().geometry().center());
    EXPECT_TRUE(graf.picOkno().isVisible());

    // Into the margin, on each side of the plot box: the panel goes, and the next point brings it back.
    const QRect p = graf.picv().geometry();
    for (const QPoint okraj : {QPoint(p.left() - 3, p.center().y()), QPoint(p.center().x(), p.bottom() + 3),
                               QPoint(p.right() + 3, p.top() + 2), QPoint(p.center().x(), p.top() - 3)}) {
        pohybNadGrafem(graf.najetyBod() == 1 ? 0.0 : 0.4);
        ASSERT_TRUE(graf.picOkno().isVisible()) << okraj.x() << "," << okraj.y();
        pohyb(okraj);
        EXPECT_FALSE(graf.picOkno().isVisible()) << okraj.x() << "," << okraj.y();
    }
}

TEST_F(DayChart, OnePointNeverOpensThePanel) {
    graf.Add(kDnes, 20);
    graf.Nakresli();
    ASSERT_TRUE(graf.isVisible());
    for (const double x : {0.0, 0.5, 1.0}) {
        pohybNadGrafem(x);
        EXPECT_EQ(graf.najetyBod(), 0) << x;
        EXPECT_FALSE(graf.picOkno().isVisible()) << x;
    }
}

} // namespace
