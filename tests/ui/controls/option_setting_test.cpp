// The option list: the row under a height with half-to-even rounding, the scroll bar only when the rows do
// not fit, the chosen row bold, releases that hit no row, the hover frame, and the keyboard: the focus by
// Tab or a click, its dotted frame, and the arrows, Home and End choosing rows as clicks.
#include "control_events.h"
#include "ui/controls/option_setting.h"
#include "ui/controls/srol.h"

#include <QApplication>
#include <QEnterEvent>
#include <QPointer>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using controls::OptionSetting;
namespace mys = testsupport::mys;

class OptionSettingTest : public ::testing::Test {
protected:
    void naplnit(int radku, int vyskaTwips) {
        list.resize(2400 / 15, vyskaTwips / 15);
        list.LoadSetting();
        for (int i = 0; i < radku; ++i)
            list.AddItem(QString::number(i), QStringLiteral("Stránka %1").arg(i));
        list.show();
        list.Refresh();
    }

    // The skin before the list, whose scroll bar is the skinned one only when a skin is there as it is made.
    struct Skin {
        Skin() { mys::nactiSkin(); }
    } skin;
    OptionSetting list;
    QSignalSpy kliky{&list, &OptionSetting::Click};
};

// Dark pixels inside the frame of the first row: the text alone, which bold makes heavier.
int tmaveVPrvnimRadku(const QImage& obraz) {
    int tmave = 0;
    for (int y = 2; y < 26; ++y)
        for (int x = 2; x < 100; ++x)
            tmave += qGray(obraz.pixel(x, y)) < 128 ? 1 : 0;
    return tmave;
}

QString posledniKlik(QSignalSpy& kliky) {
    return kliky.isEmpty() ? QString() : kliky.takeLast().at(0).toString();
}

TEST_F(OptionSettingTest, EightRowsFitAndAClickBelowThemChoosesTheLast) {
    naplnit(8, 4335);
    EXPECT_FALSE(list.posuvnikViditelny());
    mys::klik(list, 1000, 4000);
    EXPECT_EQ(posledniKlik(kliky), QStringLiteral("7"));
    EXPECT_EQ(list.vybrana(), 7);
}

TEST_F(OptionSettingTest, HalvesRoundToTheEvenRow) {
    naplnit(8, 4335);
    mys::klik(list, 1000, 450);
    EXPECT_EQ(posledniKlik(kliky), QStringLiteral("0"));
    mys::klik(list, 1000, 451);
    EXPECT_EQ(posledniKlik(kliky), QStringLiteral("1"));
}

TEST_F(OptionSettingTest, TwelveRowsInAShortListShowTheScrollBar) {
    naplnit(12, 3015);
    ASSERT_TRUE(list.posuvnikViditelny());
    EXPECT_EQ(list.posuvnik().Max(), 6);
    EXPECT_EQ(list.posuvnik().LargeChange(), 6);
    EXPECT_EQ(list.posuvnik().geometry().right(), list.width() - 1);

    list.posuvnik().setValue(3);
    mys::klik(list, 1000, 100);
    EXPECT_EQ(posledniKlik(kliky), QStringLiteral("3"));
}

TEST_F(OptionSettingTest, TheChosenRowIsBoldAndFoundIgnoringCase) {
    naplnit(0, 4335);
    list.clear();
    list.AddItem(QStringLiteral("0"), QStringLiteral("Způsob zkoušení"));
    list.AddItem(QStringLiteral("1"), QStringLiteral("Způsob odpovědi"));
    list.Refresh();
    const int tucne = tmaveVPrvnimRadku(list.surface().image());
    list.NajdiVybranou(QStringLiteral("způsob odpovědi"));
    EXPECT_EQ(list.vybrana(), 1);
    EXPECT_GT(tucne, tmaveVPrvnimRadku(list.surface().image()) * 11 / 10);
    list.NajdiVybranou(QStringLiteral("nic takového"));
    EXPECT_EQ(list.vybrana(), 1);
    list.SchovatAktualni();
    EXPECT_EQ(list.vybrana(), -1);
}

TEST_F(OptionSettingTest, AReleaseOnNoRowRaisesNothing) {
    naplnit(0, 4335);
    mys::klik(list, 1000, 300);
    mys::klik(list, 1000, -400);
    EXPECT_EQ(kliky.count(), 0);
    list.AddItem(QStringLiteral("a"), QStringLiteral("A"));
    list.Refresh();
    mys::klik(list, 1000, -400);
    EXPECT_EQ(kliky.count(), 0);
}

TEST_F(OptionSettingTest, TheHoverFrameFollowsThePointerAndGoesWhenItLeaves) {
    naplnit(4, 4335);
    EXPECT_EQ(list.aktivni(), -1) << "no pointer has come yet";
    const QImage start = list.surface().image().copy();
    mys::pohyb(list, 1000, 1000);
    EXPECT_EQ(list.aktivni(), 2);
    EXPECT_NE(list.surface().image(), start);
    mys::odchod(list);
    EXPECT_EQ(list.aktivni(), -1);
    EXPECT_EQ(list.surface().image(), start);
    mys::pohyb(list, 1000, 100);
    mys::odchod(list);
    mys::pohyb(list, 1000, 100);
    EXPECT_EQ(list.aktivni(), 0);
}

// A click on the scroll bar scrolls, and the row behind the bar stays unchosen: the press and release on
// the bar's parts end there instead of reaching the list as a click of its own. The pointer going onto
// the bar takes the hover frame off the rows.
TEST_F(OptionSettingTest, TheScrollBarScrollsWithoutChoosingTheRowBehindIt) {
    naplnit(12, 3015);
    ASSERT_TRUE(list.posuvnikViditelny());
    srol& bar = list.posuvnik();
    const int x = bar.geometry().center().x();
    const struct {
        const char* cast;
        int y;
        int32_t hodnota;
    } pripady[] = {{"down arrow", bar.geometry().bottom() - 3, 1},
                   {"track below the thumb", bar.geometry().bottom() - 25, 6},
                   {"up arrow", bar.geometry().top() + 3, 5}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.cast);
        mys::pohyb(list, 1000, 1000);
        ASSERT_GE(list.aktivni(), 0) << "a row framed under the pointer";
        QWidget* cast = list.childAt(x, p.y);
        ASSERT_NE(cast, nullptr);
        ASSERT_TRUE(bar.isAncestorOf(cast));
        QEnterEvent vstup(QPointF(x, p.y) - QPointF(bar.pos()), QPointF(x, p.y),
                          list.mapToGlobal(QPointF(x, p.y)));
        QApplication::sendEvent(&bar, &vstup);
        const QPointF kde = cast->mapFrom(&list, QPointF(x, p.y));
        mys::posli(*cast, QEvent::MouseMove, kde, Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(list.aktivni(), -1) << "no row framed under the bar";
        mys::posli(*cast, QEvent::MouseButtonPress, kde, Qt::LeftButton, Qt::LeftButton);
        mys::posli(*cast, QEvent::MouseButtonRelease, kde, Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(bar.Value(), p.hodnota);
        EXPECT_EQ(kliky.count(), 0);
        EXPECT_EQ(list.vybrana(), 0);
    }
}

TEST_F(OptionSettingTest, TabOrAClickGivesTheFocusWhichOnlyAddsTheFrame) {
    naplnit(4, 4335);
    EXPECT_TRUE(list.focusPolicy() & Qt::TabFocus);
    const QImage bezFokusu = list.surface().image().copy();
    ASSERT_TRUE(mys::fokus(list));
    EXPECT_NE(list.surface().image(), bezFokusu);
    list.clearFocus();
    EXPECT_EQ(list.surface().image(), bezFokusu);
    QTest::mouseClick(&list, Qt::LeftButton, Qt::NoModifier, QPoint(60, 6));
    EXPECT_TRUE(list.hasFocus());
}

TEST_F(OptionSettingTest, ArrowsHomeAndEndChooseRowsAsClicksAndScrollThemIntoView) {
    naplnit(12, 3015);
    ASSERT_TRUE(mys::fokus(list));
    const struct {
        Qt::Key klavesa;
        const char* klik; // "" when the key chooses nothing new
        int vybrana;
        int posunuti;
    } kroky[] = {{Qt::Key_Up, "", 0, 0},    {Qt::Key_Down, "1", 1, 0}, {Qt::Key_End, "11", 11, 6},
                 {Qt::Key_Down, "", 11, 6}, {Qt::Key_Up, "10", 10, 6}, {Qt::Key_Home, "0", 0, 0}};
    for (const auto& k : kroky) {
        SCOPED_TRACE(k.klavesa);
        QTest::keyClick(&list, k.klavesa);
        EXPECT_EQ(posledniKlik(kliky), QString::fromUtf8(k.klik));
        EXPECT_EQ(list.vybrana(), k.vybrana);
        EXPECT_EQ(list.posuvnik().Value(), k.posunuti);
    }
    // Down past the last row shown whole scrolls by one row.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.vybrana(), 6);
    EXPECT_EQ(list.posuvnik().Value(), 1);
    // With no row chosen, Down chooses the first.
    list.SchovatAktualni();
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(posledniKlik(kliky), QStringLiteral("0"));
}

// The rows whose frame shows on their left edge (the chosen row's or the hovered row's colour).
QList<int> oramovaneRadky(OptionSetting& list) {
    QList<int> radky;
    const QImage obraz = list.surface().image();
    for (int i = 0; i < list.Count(); ++i)
        if (obraz.pixel(0, (i * 500 + 200) / 15) != qRgb(255, 255, 255))
            radky << i;
    return radky;
}

// Whichever road the keys take over on (after a click, or after Tab with the pointer never there), the row
// they choose is the only one framed; the pointer frames a row again once it moves.
TEST_F(OptionSettingTest, ARowChosenByAKeyIsTheOnlyOneFramed) {
    naplnit(4, 4335);
    EXPECT_EQ(oramovaneRadky(list), QList<int>{0});
    ASSERT_TRUE(mys::fokus(list));
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(oramovaneRadky(list), QList<int>{1}) << "Tab, then keys";

    mys::pohyb(list, 1000, 1100);
    mys::klik(list, 1000, 1100);
    ASSERT_EQ(list.vybrana(), 2);
    EXPECT_EQ(oramovaneRadky(list), QList<int>{2});
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.vybrana(), 3);
    EXPECT_EQ(list.aktivni(), -1);
    EXPECT_EQ(oramovaneRadky(list), QList<int>{3}) << "a click, then keys";

    mys::pohyb(list, 1000, 1150);
    EXPECT_EQ(oramovaneRadky(list), (QList<int>{2, 3})) << "the pointer over a row frames it again";
}

TEST_F(OptionSettingTest, KeysInAnEmptyListRaiseNothing) {
    naplnit(0, 4335);
    ASSERT_TRUE(mys::fokus(list));
    for (Qt::Key klavesa : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End})
        QTest::keyClick(&list, klavesa);
    EXPECT_EQ(kliky.count(), 0);
}

TEST_F(OptionSettingTest, AClickHandlerMayDeleteTheList) {
    auto* docasny = new OptionSetting;
    docasny->resize(160, 289);
    docasny->LoadSetting();
    docasny->AddItem(QStringLiteral("x"), QStringLiteral("X"));
    docasny->show();
    const QPointer<OptionSetting> hlidac(docasny);
    int kliku = 0;
    QObject::connect(docasny, &OptionSetting::Click, [docasny, &kliku] {
        ++kliku;
        delete docasny;
    });
    mys::klik(*docasny, 1000, 100);
    EXPECT_EQ(kliku, 1);
    EXPECT_TRUE(hlidac.isNull());
}

} // namespace
