// The link buttons: the hovered look is drawn once per entry, a click draws the normal look first, the
// arrow stands apart from the caption, the show/hide link draws nothing until it has its background, and
// both take the keyboard's focus.
#include "control_events.h"
#include "platform/numerics.h"
#include "support/enter_keys.h"
#include "ui/controls/link_buttons.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

namespace mys = testsupport::mys;
using platform::drawing::PictureArea;

PictureArea cely(double sirka, double vyska) {
    PictureArea a;
    a.width1 = sirka;
    a.height1 = vyska;
    return a;
}

// A "Spustit zkoušení" link of the given size (px), shown on the skin's background.
void ukazOdkaz(controls::Button& b, int sirka, int vyska) {
    mys::nactiSkin();
    b.resize(sirka, vyska);
    b.setCaption(QStringLiteral("Spustit zkoušení"));
    b.show();
    b.PaintPicture(Skiny()->Pozadi(), 0, 0,
                   cely(platform::pixelsToTwips(sirka), platform::pixelsToTwips(vyska)));
}

TEST(LinkButton, HoverUnderlinesAndAClickDrawsTheNormalLookFirst) {
    controls::Button b;
    ukazOdkaz(b, 200, 30);
    EXPECT_EQ(b.stav(), 0);
    const QImage normalni = b.surface().image().copy();
    mys::pohyb(b, 1500, 200);
    EXPECT_EQ(b.stav(), 1);
    EXPECT_NE(b.surface().image(), normalni);

    QSignalSpy kliky(&b, &controls::Button::Click);
    int stavPriKliku = -1;
    QObject::connect(&b, &controls::Button::Click, [&] { stavPriKliku = b.stav(); });
    mys::klik(b, 1500, 200);
    EXPECT_EQ(kliky.count(), 1);
    EXPECT_EQ(stavPriKliku, 0);
    EXPECT_EQ(b.surface().image(), normalni);

    mys::pohyb(b, 1500, 200);
    mys::odchod(b);
    EXPECT_EQ(b.surface().image(), normalni);
}

// The arrow after the caption stands apart from its last letter and inside the link, as wide as the pages
// make it.
TEST(LinkButton, TheArrowKeepsClearOfTheCaption) {
    controls::Button b;
    ukazOdkaz(b, 220, 100);
    const QImage s = b.surface().image();
    std::vector<bool> inkoust(s.width(), false);
    for (int x = 0; x < s.width(); ++x)
        for (int y = 0; y < s.height(); ++y)
            inkoust[x] = inkoust[x] || qGray(s.pixel(x, y)) < 128;
    // From the right: the blank after the arrow, the arrow, the blank before it, then the caption.
    int x = s.width() - 1;
    while (x >= 0 && !inkoust[x])
        --x;
    ASSERT_GE(s.width() - 1 - x, 2);
    while (x >= 0 && inkoust[x])
        --x;
    const int konecMezery = x;
    while (x >= 0 && !inkoust[x])
        --x;
    ASSERT_GE(x, 0);
    EXPECT_GE(konecMezery - x, 4);
    EXPECT_FALSE(inkoust[0]);
}

TEST(ShowHideLink, DrawsNothingWithoutBackgroundAndItsCaptionOnlyWhenHovered) {
    mys::nactiSkin();
    controls::cmdShowHide l;
    l.resize(200, 30);
    l.show();
    const QImage prazdny = l.surface().image().copy();
    l.setCaption(QStringLiteral("Skrýt detaily"));
    EXPECT_EQ(l.surface().image(), prazdny);

    l.PaintPicture(Skiny()->Pozadi(), 0, 0, cely(3000, 450));
    const QImage jenSipka = l.surface().image().copy();
    EXPECT_NE(jenSipka, prazdny);
    mys::pohyb(l, 1500, 200);
    EXPECT_NE(l.surface().image(), jenSipka);
    mys::pohyb(l, 5000, 200);
    EXPECT_EQ(l.surface().image(), jenSipka);

    QSignalSpy kliky(&l, &controls::cmdShowHide::Click);
    mys::klik(l, 1500, 200);
    EXPECT_EQ(kliky.count(), 1);
}

// Tab reaches each link: it shows the focus frame (the show/hide link its caption too), and Space or Enter
// clicks it as a release over it does.
TEST(Links, TheFocusShowsTheirFrameAndSpaceOrEnterClicksThem) {
    mys::nactiSkin();
    QWidget okno;
    okno.resize(400, 100);
    controls::Button odkaz(&okno);
    odkaz.setCaption(QStringLiteral("Spustit zkoušení"));
    odkaz.setGeometry(0, 0, 200, 30);
    controls::cmdShowHide detail(&okno);
    detail.setCaption(QStringLiteral("Schovat detail lekce"));
    detail.setGeometry(0, 40, 200, 30);
    okno.show();
    for (controls::OdkazNaPozadi* l : std::initializer_list<controls::OdkazNaPozadi*>{&odkaz, &detail}) {
        l->PaintPicture(Skiny()->Pozadi(), 0, 0, cely(3000, 450));
        const QImage bezFokusu = l->surface().image().copy();
        ASSERT_TRUE(mys::fokus(*l));
        EXPECT_NE(l->surface().image(), bezFokusu) << l->metaObject()->className();

        QSignalSpy kliky(l, &controls::OdkazNaPozadi::Click);
        for (const testsupport::Klavesa& k : testsupport::kKlavesyStisku)
            QTest::keyClick(l, k.klavesa, k.modifikatory);
        QTest::keyRelease(l, Qt::Key_Return);
        EXPECT_EQ(kliky.count(), 3) << "each press and its release, and no release alone";
        QTest::keyClick(l, Qt::Key_A);
        EXPECT_EQ(kliky.count(), 3) << "another key";

        l->clearFocus();
        EXPECT_EQ(l->surface().image(), bezFokusu) << "the frame goes with the focus";
    }
}

} // namespace
