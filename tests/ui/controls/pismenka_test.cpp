/*
 * Checks a row of letter tiles: how wide a tile is, which tiles count as selected and what the
 * signals report. The tests set texts on the fixture's row, press at an x in twips and read the
 * selection back. The row keeps its state between presses, so the expected strings build on one
 * another.
 */
#include "control_events.h"
#include "skin_fixture.h"
#include "ui/controls/pismenka.h"

#include <QSignalSpy>

namespace {

using controls::Pismenka;
namespace mys = testsupport::mys;

class PismenkaTest : public SkinFixture {
protected:
    void SetUp() override {
        SkinFixture::SetUp();
        radek.resize(5775 / 15, 615 / 15);
    }
    Pismenka radek;
};

TEST_F(PismenkaTest, TilesFitTheWidth) {
    radek.setPismenka(QStringLiteral("abcdefgh"));
    EXPECT_EQ(radek.velikostPolicka(), 615);
    radek.setPismenka(QStringLiteral("abcdefghijkl"));
    // Twelve tiles of 615 would need 7380 twips of the 5775, so they shrink; 444 is 5775 / 13
    // rounded down.
    EXPECT_EQ(radek.velikostPolicka(), 444);
    // Longer than the old limit of 100 tiles: every tile is there.
    radek.setPismenka(QString(150, u'x'));
    mys::stisk(radek, 149 * radek.velikostPolicka() + 1, 10);
    EXPECT_EQ(radek.Stisknuta(), QStringLiteral("x"));
    EXPECT_TRUE(radek.jeVybrane(150));
}

TEST_F(PismenkaTest, SelectionFollowsTheOrderOfThePresses) {
    radek.setPismenka(QStringLiteral("ABA"));
    radek.setStisknuta(QStringLiteral("aa"));
    EXPECT_TRUE(radek.jeVybrane(1));
    EXPECT_FALSE(radek.jeVybrane(2));
    // Tiles count from 1 and match without regard to case: "aa" takes the two A tiles and leaves
    // B.
    EXPECT_TRUE(radek.jeVybrane(3));
    EXPECT_EQ(radek.Stisknuta(), QStringLiteral("aa"));

    QSignalSpy pismena(&radek, &Pismenka::ClickPismeno);
    QSignalSpy retezce(&radek, &Pismenka::ClickRetezec);
    const double t = radek.velikostPolicka();
    mys::stisk(radek, t * 1.5, 10); // B
    EXPECT_EQ(radek.Stisknuta(), QStringLiteral("AAB"));
    mys::stisk(radek, t * 0.5, 10); // the first A off
    // The A of the third tile stays, so one A is left before the B.
    EXPECT_EQ(radek.Stisknuta(), QStringLiteral("AB"));
    mys::stisk(radek, t * 0.5, 10); // and on again: at the end
    EXPECT_EQ(radek.Stisknuta(), QStringLiteral("ABA"));
    ASSERT_EQ(pismena.size(), 3);
    // The letter is reported in lower case although the tile is "B"; the whole string keeps upper
    // case.
    EXPECT_EQ(pismena[0][0].toString(), QStringLiteral("b"));
    EXPECT_EQ(retezce[2][0].toString(), QStringLiteral("ABA"));

    // Beyond the last tile: no letter, the selection unchanged.
    mys::stisk(radek, t * 5.5, 10);
    ASSERT_EQ(pismena.size(), 4);
    // Both signals still come, the first with an empty letter.
    EXPECT_EQ(pismena[3][0].toString(), QString());
    EXPECT_EQ(retezce[3][0].toString(), QStringLiteral("ABA"));
}

TEST_F(PismenkaTest, ARowThatDoesNotReactStillReportsReleasesAndKeys) {
    radek.setPismenka(QStringLiteral("AB"));
    radek.setReagovatNaMys(false);
    QSignalSpy pismena(&radek, &Pismenka::ClickPismeno);
    QSignalSpy uvolneni(&radek, &Pismenka::MouseUp);
    mys::stisk(radek, 100, 10);
    mys::uvolneni(radek, 100, 10);
    EXPECT_TRUE(pismena.isEmpty());
    EXPECT_EQ(uvolneni.size(), 1);
    EXPECT_TRUE(radek.Stisknuta().isEmpty());

    // A row with no height has no tiles to press.
    Pismenka plochy;
    plochy.resize(100, 0);
    plochy.setPismenka(QStringLiteral("AB"));
    QSignalSpy zadne(&plochy, &Pismenka::ClickPismeno);
    mys::stisk(plochy, 0, 0);
    EXPECT_TRUE(zadne.isEmpty());
}

} // namespace
