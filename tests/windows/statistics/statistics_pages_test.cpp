// The statistics summary's figures for a user of their own, the shares it shows, the numbers typed into
// the revision and word draw pages, and the pages that the main page numbers 1 to 3 open in the frame.
#include "app/frm_main.h"
#include "app/startup.h"
#include "core/c_user.h"
#include "core/windows_fixture.h"
#include "exchange/frm_test.h"
#include "learning/c_zkouseni.h"
#include "learning/zavreny_vyber_typu.h"
#include "statistics_fixture.h"
#include "platform/random_source.h"
#include "platform/services.h"
#include "core/ceske_formaty.h"
#include "ui/controls/my_ribbon.h"
#include "ui/list/prehled.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "windows/statistics/frm_generator.h"
#include "windows/statistics/frm_statistka.h"
#include "windows/statistics/frm_statistka_souhrn.h"
#include "windows/statistics/souhrn_statistiky.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace statisticstest;
using windows::SouhrnStatistiky;

// The answers supply the days, runs and share of right ones, while the memory rows supply the
// tested words and the chart. The two sets are sized differently so that a figure taken from the
// wrong table shows up.
TEST_F(StatisticsPages, SummaryCountsOnlyTheUsersDaysRunsAndWords) {
    for (int i = 0; i < 20; ++i)
        odpoved(kNovy, 5000 + i, 1 + i % 2, kDnes - i % 3, i < 11);
    // Thirty rows fall two days ago and twenty today, so the chart must have exactly two entries
    // although the answers span three days.
    for (int i = 0; i < 50; ++i)
        pamet(kNovy, 5000 + i, 0, kDnes - (i < 30 ? 2 : 0));
    // Kind 2 for a word that already has a kind 0 row: it must count in pameti[1] without raising
    // the 50 tested words or today's 20 in the chart.
    pamet(kNovy, 5000, 2, kDnes);
    // Another user's answers and memory rows never count.
    odpoved(kJiny, 5000, 9, kDnes - 10, false);
    // Dated ten days back, a day the first user has no rows on, so a missing user filter would add
    // a third chart entry as well as raise the totals.
    pamet(kJiny, 5001, 0, kDnes - 10);
    pamet(kJiny, 5001, 2, kDnes - 10);

    const SouhrnStatistiky s = SouhrnStatistiky::nacti(kNovy);
    EXPECT_EQ(s.vyzkouseno, 50);
    // i % 3 spreads the answers over today and the two days before it.
    EXPECT_EQ(s.dnu, 3);
    // Integer division drops the remainder: 50 / 3 gives 16.
    EXPECT_EQ(s.vyzkouseno / s.dnu, 16);
    EXPECT_EQ(s.zkouseni, 2);
    EXPECT_EQ(s.vyzkouseno / s.zkouseni, 25);
    ASSERT_TRUE(s.prumer.has_value());
    EXPECT_EQ(windows::procentoSpravnych(*s.prumer), 55) << "11 right of 20";
    EXPECT_EQ(s.pameti[1], 1);
    ASSERT_EQ(s.graf.size(), 2u);
    EXPECT_EQ(s.graf[0].Slovicek, 30);
    EXPECT_EQ(s.graf[1].Slovicek, 20);

    // With no answers the average is absent, not zero, and dnu is 0, so a per-day figure must not
    // be divided out without checking first.
    const SouhrnStatistiky nikdy = SouhrnStatistiky::nacti(99);
    EXPECT_FALSE(nikdy.prumer.has_value());
    EXPECT_EQ(nikdy.dnu, 0);
    EXPECT_TRUE(nikdy.graf.empty());
}

// The count is the user's own: a word inserted for one user leaves the other user's total at the
// earlier value, which both users share at the start.
TEST_F(StatisticsPages, AUsersNewWordAddsOneToTheWordsInTheProgram) {
    const int predtim = SouhrnStatistiky::nacti(kNovy).slovicekVProgramu;
    vlastniSlovo(kNovy, 1000500, QStringLiteral("newword"), QStringLiteral("nové"));
    EXPECT_EQ(SouhrnStatistiky::nacti(kNovy).slovicekVProgramu, predtim + 1);
    EXPECT_EQ(SouhrnStatistiky::nacti(kJiny).slovicekVProgramu, predtim);
}

// The average comes in negative, from 0 for none right to -1 for all right. A fraction of a
// percent rounds up, so -0.733 gives 74 and -1/3 gives 34. In binary floating point 0.55 * 100
// lands slightly above 55, and a bare ceiling would turn that into 56.
TEST(StatisticsShares, ExactSharesAreNotPushedUp) {
    const struct {
        double prumer;
        int procent;
    } pripady[] = {{-0.55, 55}, {-0.733, 74}, {0.0, 0}, {-1.0, 100}, {-11.0 / 20.0, 55}, {-1.0 / 3.0, 34}};
    for (const auto& p : pripady)
        EXPECT_EQ(windows::procentoSpravnych(p.prumer), p.procent) << p.prumer;
}

// The comma is the decimal sign and halves go to the even neighbour: 12,5 gives 12 but 13,5 gives
// 14. Text that is no number and values beyond 32767 give no result instead of zero or a wrapped
// number.
TEST(TypedNumbers, CzechNumbersWithinSixteenBits) {
    const struct {
        const char* text;
        std::optional<int16_t> cislo;
    } pripady[] = {{"35", 35},          {"020", 20},          {"12,5", 12}, {"13,5", 14}, {"-3", -3},
                   {"abc", std::nullopt}, {"", std::nullopt}, {"70000", std::nullopt}};
    for (const auto& p : pripady)
        EXPECT_EQ(Main_hlavni::CeleCislo16ZTextu(QString::fromUtf8(p.text)), p.cislo) << p.text;
}

// Setting 10 must follow each opening, holding the number of the page opened last.
TEST_F(StatisticsPages, MainPagesOneToThreeAreTheirOwnPages) {
    app::frmmain().resize(1100, 900);
    EXPECT_NE(qobject_cast<windows::frmGenerator*>(windows::OtevriStranku(1, zkouseni)), nullptr);
    EXPECT_EQ(Uzivatel().GetVlastnost(10).toInt(), 1);
    EXPECT_NE(qobject_cast<windows::frmStatistkaSouhrn*>(windows::OtevriStranku(2, zkouseni)), nullptr);
    EXPECT_EQ(Uzivatel().GetVlastnost(10).toInt(), 2);
    EXPECT_NE(qobject_cast<windows::frmStatistka*>(windows::OtevriStranku(3, zkouseni)), nullptr);
    EXPECT_EQ(Uzivatel().GetVlastnost(10).toInt(), 3);
}

TEST_F(StatisticsPages, TheSummarysHiddenButtonOpensTheAnswerBoxBenchModally) {
    app::frmmain().resize(1100, 900);
    auto* stranka = qobject_cast<windows::frmStatistkaSouhrn*>(windows::OtevriStranku(2, zkouseni));
    ASSERT_NE(stranka, nullptr);
    EXPECT_TRUE(stranka->Command1().isHidden());
    QString titulek;
    // Registered before the click, because the modal dialog holds click() until it is closed;
    // reject() is what lets the test go on. The title is copied out while the dialog is still up.
    naOkne<Aktualizace::frmTest>([&titulek](Aktualizace::frmTest& okno) {
        titulek = okno.windowTitle();
        okno.reject();
    });
    stranka->Command1().click();
    EXPECT_EQ(titulek, QStringLiteral("Form1"));
}

TEST_F(StatisticsPages, RevisionCountBoxStartsWithTheLimitAndTakesTypedCounts) {
    app::frmmain().resize(1100, 900);
    auto* stranka = qobject_cast<windows::frmStatistka*>(windows::OtevriStranku(3, zkouseni));
    ASSERT_NE(stranka, nullptr);
    QLineEdit* pole = stranka->MyRibbon1().textovePole();
    ASSERT_NE(pole, nullptr);
    EXPECT_EQ(pole->text(), QStringLiteral("20"));
    EXPECT_EQ(Uzivatel().GetVlastnost(7).toInt(), 20) << "the box's first text is not stored";
    EXPECT_EQ(zkouseni.Kolekce_slovicek().RaditPodle(), 3);

    pole->clear();
    pole->setText(QStringLiteral("35"));
    EXPECT_EQ(Uzivatel().GetVlastnost(7).toInt(), 35);
    // Neither text converts to a 16-bit number, so the last good count, 35, stays stored.
    pole->setText(QStringLiteral("abc"));
    pole->setText(QStringLiteral("70000"));
    EXPECT_EQ(Uzivatel().GetVlastnost(7).toInt(), 35);
    // A leading zero is accepted, and the box itself is rewritten to the plain number.
    pole->setText(QStringLiteral("020"));
    EXPECT_EQ(pole->text(), QStringLiteral("20"));
    EXPECT_EQ(Uzivatel().GetVlastnost(7).toInt(), 20);
}

TEST_F(StatisticsPages, WordDrawOpensEmptyAndDrawsTheStoredCount) {
    // Hides the fixture's source of the same name, giving this test its own repeatable draw. It
    // must be declared before sluzby, which holds its address, so that it is destroyed after it.
    platform::SeededRandom nahoda(7);
    const platform::ScopedServices sluzby({.clock = &hodiny, .random = &nahoda, .messages = &zpravy, .shell = &shell});
    zkouseni.Kolekce_slovicek().SetLimit(-1);
    // Fills the test first; otherwise the later check that opening the page empties it would prove
    // nothing.
    zkouseni.Kolekce_slovicek().NactiVse();
    ASSERT_GT(zkouseni.Count(), 0);
    // The 3 stored here in setting 12 is the count each "gener" below must draw.
    Uzivatel().SetVlastnost(12, 1, 3, true);
    app::frmmain().resize(1100, 900);
    auto* stranka = qobject_cast<windows::frmGenerator*>(windows::OtevriStranku(1, zkouseni));
    ASSERT_NE(stranka, nullptr);
    EXPECT_EQ(zkouseni.Count(), 0) << "handing the test over empties it";
    EXPECT_EQ(stranka->Prehled1().NicNenalezeno(), QStringLiteral("Zvolte kritéria pro generování lekce. "));
    Q_EMIT stranka->MyRibbon1().Click(QStringLiteral("gener"));
    EXPECT_EQ(zkouseni.Count(), 3);

    // After a removal, a new draw ends at three words again, so it does not add three to those
    // left.
    Q_EMIT stranka->MyRibbon1().Click(QStringLiteral("del"));
    Q_EMIT stranka->MyRibbon1().Click(QStringLiteral("gener"));
    EXPECT_EQ(zkouseni.Count(), 3);

    // With no words left, "run" must answer with a message. The reply is queued beforehand because
    // the message is shown during the click.
    zkouseni.clear();
    zpravy.answer(platform::MsgAnswer::Ok);
    Q_EMIT stranka->MyRibbon1().Click(QStringLiteral("run"));
    ASSERT_EQ(zpravy.shown().size(), 1u);
    EXPECT_EQ(zpravy.shown()[0].text, QStringLiteral("Nebyla vybrána žádná slovíčka."));
}

TEST_F(StatisticsPages, RevisionStartsOnExactlyItsWordsAndItsSortButtonsStoreSetting6) {
    Uzivatel().SetVlastnost(2, 0, true, true);
    // Petr's own second word, answered today, beside his "Dog".
    vlastniSlovo(kPetr, 1000600, QStringLiteral("cow"), QStringLiteral("kráva"));
    // The answer is what puts the new word on the revision list, and it has to be there before the
    // page opens and reads the list.
    odpoved(kPetr, 1000600, 1, kDnes, true);
    ZavrenyVyberTypu okna;
    ScopedOknaZkouseni instalace(okna);
    app::frmmain().resize(1100, 900);
    auto* stranka = qobject_cast<windows::frmStatistka*>(windows::OtevriStranku(3, zkouseni));
    ASSERT_NE(stranka, nullptr);
    const struct {
        const char* prikaz;
        int razeni;
    } tlacitka[] = {{"abecedy", 0}, {"aznalost", 6}, {"pocetchyb", 1}, {"pocetpouziti", 3}};
    // Each expected value differs from the one before it, so a button that did nothing would fail
    // on its own row. Both the stored setting and the order of the loaded list are checked.
    for (const auto& t : tlacitka) {
        Q_EMIT stranka->MyRibbon1().Click(QString::fromLatin1(t.prikaz));
        EXPECT_EQ(Uzivatel().GetVlastnost(6).toInt(), t.razeni) << t.prikaz;
        EXPECT_EQ(zkouseni.Kolekce_slovicek().RaditPodle(), t.razeni) << t.prikaz;
    }
    ASSERT_EQ(zkouseni.Count(), 2);
    // The current word is excluded with "Odebrat": it goes to the test marked, so it is never asked.
    Q_EMIT stranka->MyRibbon1().Click(QStringLiteral("del"));
    // Excluded words carry a "-" in this list. The filter matches that sign anywhere in the text,
    // so the words used here must contain no hyphen of their own.
    const QStringList seznam = ZavrenyVyberTypu::slovaTestu(zkouseni);
    EXPECT_EQ(seznam.filter(QStringLiteral("-")).size(), 1) << seznam.join(u',').toStdString();

    // The chooser closed with Esc starts no test, which the page tells as it tells an empty list.
    zpravy.answer(platform::MsgAnswer::Ok);
    Q_EMIT stranka->MyRibbon1().Click(QStringLiteral("run"));
    // The chooser received both words, the excluded one still marked, not a shortened list.
    EXPECT_EQ(okna.slova, seznam);
    ASSERT_EQ(zpravy.shown().size(), 1u);
    EXPECT_EQ(zpravy.shown()[0].text, QStringLiteral("Nebyla vybrána žádná slovíčka."));
    EXPECT_EQ(ZavrenyVyberTypu::slovaTestu(zkouseni), seznam) << "the list stays as it was";
}

} // namespace
