// The statistics text (rows, scroll bar range, painting from the scroll position) and the answer pie
// (which values draw, the switch spoke, a kept picture).
#include "control_events.h"
#include "platform/numerics.h"
#include "skin_fixture.h"
#include "support/focus_contrast.h"
#include "ui/controls/kolac.h"
#include "ui/controls/srol.h"
#include "ui/controls/stat_text.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using controls::Kolac;
using controls::StatText;

class StatTextTest : public SkinFixture {
protected:
    // A control exactly `radku` lines high.
    void velikost(StatText& t, int radku) {
        t.resize(platform::twipsToPixels(3000), 1);
        const double h = t.vyskaRadku();
        ASSERT_GT(h, 0);
        t.resize(platform::twipsToPixels(3000), static_cast<int>(radku * h / platform::kTwipsPerPixel));
        t.Zobraz();
        // The surface is measured in whole pixels: choose the height that holds exactly that many lines.
        ASSERT_DOUBLE_EQ(t.plocha().surface().height() / h, radku);
    }
    void napln(StatText& t, int radku) {
        t.CLS();
        for (int i = 0; i < radku; ++i)
            t.AddItem(StatText::Polozka, QStringLiteral("řádek %1: ").arg(i), QString::number(i));
        t.Zobraz();
    }
};

TEST_F(StatTextTest, ScrollBarOnlyWhenTheRowsDoNotFit) {
    StatText t;
    const double h = t.vyskaRadku();
    // Heights in whole pixels that hold exactly 21 lines exist when the line is a whole number of pixels.
    ASSERT_EQ(static_cast<int>(h) % platform::kTwipsPerPixel, 0);
    velikost(t, 21);
    napln(t, 20);
    EXPECT_FALSE(t.posuvnikViditelny());
    napln(t, 21);
    ASSERT_TRUE(t.posuvnikViditelny());
    EXPECT_EQ(t.posuvnik().Min(), 0);
    EXPECT_EQ(t.posuvnik().Max(), 1);
    EXPECT_EQ(t.posuvnik().LargeChange(), 21);
    EXPECT_EQ(t.posuvnik().SmallChange(), 1);
    // The statistics page lists 44 rows: nothing is lost, the bar reaches the last one.
    napln(t, 44);
    EXPECT_EQ(t.pocet(), 44);
    EXPECT_EQ(t.posuvnik().Max(), 24);
    t.CLS();
    EXPECT_EQ(t.pocet(), 0);
    EXPECT_FALSE(t.posuvnikViditelny());
}

TEST_F(StatTextTest, PaintsFromTheScrollPosition) {
    StatText t;
    velikost(t, 5);
    t.CLS();
    t.AddItem(StatText::Nadpis, QString(), QString());
    for (int i = 0; i < 9; ++i)
        t.AddItem(StatText::Polozka, QStringLiteral("zvuk: "), QStringLiteral("12x 75%"));
    t.Zobraz();
    const QImage prvni = t.plocha().surface().image().copy();
    t.posuvnik().setValue(1);
    // Row 1 is now at the top: the blank heading went out of sight and the picture moved up a line.
    const QImage druhy = t.plocha().surface().image().copy();
    EXPECT_NE(prvni, druhy);
    const int radek = platform::twipsToPixels(t.vyskaRadku());
    // Inside the frame's one-pixel edge.
    EXPECT_EQ(prvni.copy(1, radek + 1, prvni.width() - 20, radek - 1),
              druhy.copy(1, 1, druhy.width() - 20, radek - 1));
}

// Filled again while scrolled down (the word card after its word was edited), picture and bar agree: the
// rows drawn are those from the bar's value, and the next arrow click moves both by one row.
TEST_F(StatTextTest, AFillingAfterScrollingDrawsFromTheBarsValue) {
    // The picture of fourteen rows shown from the first row `od`, in a control that was never scrolled.
    const auto vzor = [this](int od) {
        StatText t;
        velikost(t, 8);
        napln(t, 14);
        t.posuvnik().setValue(od);
        return t.plocha().surface().image().copy();
    };
    StatText t;
    velikost(t, 8);
    t.show();
    napln(t, 14);
    t.posuvnik().setValue(4);
    ASSERT_EQ(t.plocha().surface().image(), vzor(4));
    napln(t, 14);
    const int hodnota = t.posuvnik().Value();
    EXPECT_EQ(t.plocha().surface().image(), vzor(hodnota)) << "the bar stands at " << hodnota;

    QWidget* dolu = t.posuvnik().childAt(t.posuvnik().width() / 2, t.posuvnik().height() - 2);
    ASSERT_NE(dolu, nullptr);
    const QPointF kde(dolu->width() / 2.0, dolu->height() / 2.0);
    testsupport::mys::posli(*dolu, QEvent::MouseButtonPress, kde, Qt::LeftButton, Qt::LeftButton);
    testsupport::mys::posli(*dolu, QEvent::MouseButtonRelease, kde, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(t.posuvnik().Value(), hodnota + 1);
    EXPECT_EQ(t.plocha().surface().image(), vzor(hodnota + 1));
}

// While rows are out of sight Tab stops at the text, which shows the focus frame and scrolls by the keys
// as its scroll bar does, never past either end; with every row in sight it is no Tab stop.
TEST_F(StatTextTest, TheKeysScrollItWhileRowsAreOutOfSight) {
    QWidget okno;
    QLineEdit pole(&okno);
    StatText t(&okno);
    velikost(t, 5);
    napln(t, 4);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    pole.setFocus();
    QTest::keyClick(&pole, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &pole);

    napln(t, 20);
    const QImage bezFokusu = t.plocha().surface().image().copy();
    ASSERT_EQ(t.posuvnik().Max(), 16);
    QTest::keyClick(&pole, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &t);
    EXPECT_GE(testsupport::kontrastZmeny(bezFokusu, t.plocha().surface().image(), {}, qRgb(255, 255, 255)),
              testsupport::kZretelnyKontrast)
        << "the focus frame stands out on the white ground";
    const struct {
        Qt::Key klavesa;
        int radek;
    } kroky[] = {{Qt::Key_Up, 0},    {Qt::Key_Down, 1},    {Qt::Key_PageDown, 6}, {Qt::Key_End, 16},
                 {Qt::Key_Down, 16}, {Qt::Key_PageUp, 11}, {Qt::Key_Home, 0},     {Qt::Key_PageUp, 0}};
    for (const auto& k : kroky) {
        QTest::keyClick(&t, k.klavesa);
        EXPECT_EQ(t.posuvnik().Value(), k.radek) << k.klavesa;
    }
    QTest::keyClick(&t, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &pole);
    EXPECT_EQ(t.plocha().surface().image(), bezFokusu);
}

// The picture as it stands, for comparing.
QImage obraz(const Kolac& k) {
    return k.plocha().surface().image().copy();
}

int pixelu(const QImage& obraz, uint32_t bgr) {
    const QRgb barva = platform::colorFromBgr(bgr).rgb();
    int n = 0;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            n += obraz.pixel(x, y) == barva ? 1 : 0;
    return n;
}

// A pie of 100 with 80 right and 20 wrong, set in the hosts' order.
void osmdesat(Kolac& k) {
    k.resize(platform::twipsToPixels(1815), platform::twipsToPixels(1695));
    k.setCelkem(QStringLiteral("100"));
    k.setDobre(QStringLiteral("80"));
    k.setSpatne(QStringLiteral("20"));
    k.Nakresli();
}

TEST(KolacTest, DrawsOnlyValidValuesAndKeepsTheLastPicture) {
    {
        Kolac k;
        // At the first use the total draws nothing: the wrong part still holds "Label1".
        k.setCelkem(QStringLiteral("100"));
        EXPECT_EQ(k.spatnychPaprsku(), -1);
    }
    Kolac vzor;
    osmdesat(vzor);
    const QImage pred = obraz(vzor);
    const int spatne = pixelu(pred, Kolac::kBarvaSpatne);
    const int dobre = pixelu(pred, Kolac::kBarvaZbytek);
    EXPECT_GT(spatne, 0);
    EXPECT_NEAR(static_cast<double>(spatne) / (spatne + dobre), 0.2, 0.03);

    struct Pripad {
        const char* celkem;
        const char* dobre;
        const char* spatne;
    };
    for (const Pripad& p : {Pripad{"100", "60", "50"}, Pripad{"0", "0", "0"}, Pripad{"x", "1", "1"},
                            Pripad{"100", "abc", "20"}}) {
        Kolac k;
        osmdesat(k);
        k.setCelkem(QString::fromLatin1(p.celkem));
        k.setDobre(QString::fromLatin1(p.dobre));
        k.setSpatne(QString::fromLatin1(p.spatne));
        EXPECT_FALSE(k.Nakresli()) << p.celkem << " " << p.dobre << " " << p.spatne;
        EXPECT_EQ(obraz(k), pred) << p.celkem << " " << p.dobre << " " << p.spatne;
    }
}

TEST(KolacTest, SwitchSpokeOfTheShare) {
    Kolac k;
    k.resize(200, 150);
    struct Pripad {
        const char* spatne;
        int paprsek;
    };
    // 0 still draws two spokes wrong; 12.5 rounds to 12; the whole total is all wrong.
    for (const Pripad& p : {Pripad{"0", 1}, Pripad{"20", 73}, Pripad{"12.5", 44}, Pripad{"100", 360}}) {
        k.setCelkem(QStringLiteral("100"));
        k.setDobre(QStringLiteral("0"));
        k.setSpatne(QString::fromLatin1(p.spatne));
        ASSERT_TRUE(k.Nakresli());
        EXPECT_EQ(k.spatnychPaprsku(), p.paprsek) << p.spatne;
    }
    EXPECT_EQ(pixelu(obraz(k), Kolac::kBarvaZbytek), 0);
}

} // namespace
