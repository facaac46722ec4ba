// The link buttons: the hovered look is drawn once per entry, a click draws the normal look first, the
// show/hide link draws nothing until it has its background, and both take the keyboard's focus.
#include "control_events.h"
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

TEST(LinkButton, HoverUnderlinesAndAClickDrawsTheNormalLookFirst) {
    mys::nactiSkin();
    controls::Button b;
    b.resize(200, 30);
    b.setCaption(QStringLiteral("Spustit zkoušení"));
    b.show();
    b.PaintPicture(Skiny()->Pozadi(), 0, 0, cely(3000, 450));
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
        QTest::keyClick(l, Qt::Key_Return);
        QTest::keyClick(l, Qt::Key_Space);
        QTest::keyRelease(l, Qt::Key_Return);
        EXPECT_EQ(kliky.count(), 2) << "each press and its release, and no release alone";
        QTest::keyClick(l, Qt::Key_A);
        EXPECT_EQ(kliky.count(), 2) << "another key";

        l->clearFocus();
        EXPECT_EQ(l->surface().image(), bezFokusu) << "the frame goes with the focus";
    }
}

} // namespace
