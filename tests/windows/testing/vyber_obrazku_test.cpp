// The picture choice: places kept for refused words, picking by press and release or from the keyboard, the
// focus frame, marks, sizes of the drawn pictures and the lock.
#include "obrazky_medii.h"
#include "ui/controls/control_events.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/sluzba_medii.h"
#include "windows/testing/vyber_obrazku.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using testsupport::ObrazkyMedii;

// Sends mouse and key events to a real picture grid and checks the cell numbers it reports, its
// query methods and single pixels of its surface. Cells are numbered row by row, 0 to 3 above and
// 4 to 7 below. The usual path is napln, which clears, refills and redraws the grid, then input,
// then a look at vybrane for the picks and at roh for the cell's colour. The helpers count in
// cells of 156 pixels, which fits only the size set in SetUp, so the two must change together.
class VyberObrazkuTest : public ::testing::Test {
protected:
    void SetUp() override {
        // 9375 × 4687 twips: cells of 2343.75 twips.
        grid.resize(625, 312);
        grid.show();
        // The signal hands over the index by reference; the handler stores a copy, so vybrane
        // lists the picks in the order they were reported.
        QObject::connect(&grid, &windows::VyberObrazku::Vybrano,
                         [this](int16_t& i) { vybrane.push_back(i); });
    }
    // An empty name gives a word without a picture, which the grid refuses. Each word sits behind
    // its own unique_ptr, so the returned pointer stays valid when the vector grows.
    C_slovicko* slovo(const QString& obrazek) {
        auto& s = slova.emplace_back(std::make_unique<C_slovicko>());
        if (!obrazek.isEmpty()) {
            s->SetObrazekStr(obrazek);
            s->SetObrazekExistuje(true);
        }
        return s.get();
    }
    // Clearing first also drops the marks, the lock and the focused cell of the previous choice;
    // several tests call this a second time for that reason. Words of earlier rounds stay in slova
    // until the test ends.
    void napln(int pocet) {
        grid.clear();
        for (int i = 0; i < pocet; ++i)
            grid.Add(slovo(QStringLiteral("w20x20.jpg")));
        grid.Zobraz();
    }
    // The centre and a corner of a cell, in pixels.
    static QPoint stred(int bunka) { return {(bunka % 4) * 156 + 78, (bunka / 4) * 156 + 78}; }
    // Samples 4 pixels in from the cell's top left corner, outside the small test picture, so the
    // result is the background colour of the cell.
    QRgb roh(int bunka) { return grid.surface().image().pixel((bunka % 4) * 156 + 4, (bunka / 4) * 156 + 4); }
    // Press and release take separate points so that a test can let go over another cell than the
    // one it pressed.
    void klik(QPoint dolu, QPoint nahoru) {
        QTest::mousePress(&grid, Qt::LeftButton, {}, dolu);
        QTest::mouseRelease(&grid, Qt::LeftButton, {}, nahoru);
    }

    ObrazkyMedii media;
    ScopedMedia m_media{media};
    // Declared before the grid and so destroyed after it: the grid is given plain pointers to
    // these words, and its signal handler writes to vybrane.
    std::vector<std::unique_ptr<C_slovicko>> slova;
    std::vector<int16_t> vybrane;
    windows::VyberObrazku grid;
};

TEST_F(VyberObrazkuTest, ARefusedWordLeavesItsCellEmptySoEveryWordKeepsItsPlace) {
    grid.Add(slovo(QStringLiteral("w20x20.jpg")));
    grid.Add(slovo(QString())); // no picture
    grid.Add(nullptr);
    grid.Add(slovo(QStringLiteral("w20x20.jpg")));
    EXPECT_EQ(grid.Pocet(), 4);
    EXPECT_TRUE(grid.MaObrazek(0));
    EXPECT_FALSE(grid.MaObrazek(1));
    EXPECT_FALSE(grid.MaObrazek(2));
    EXPECT_TRUE(grid.MaObrazek(3));
    // With the four calls above this makes ten, but the count stops at the eight cells of the
    // grid.
    for (int i = 0; i < 6; ++i)
        grid.Add(slovo(QStringLiteral("w20x20.jpg")));
    EXPECT_EQ(grid.Pocet(), 8);
}

TEST_F(VyberObrazkuTest, APickIsAPressAndAReleaseOverTheSameCellAlsoAnEmptyOne) {
    napln(6);
    // Pressed on cell 1 and released on cell 2, so neither may be reported.
    klik(stred(1), stred(2));
    EXPECT_TRUE(vybrane.empty());
    klik(stred(2), stred(2));
    klik(stred(7), stred(7)); // beyond the six pictures
    EXPECT_EQ(vybrane, (std::vector<int16_t>{2, 7}));
    EXPECT_EQ(roh(7), qRgb(255, 255, 255)); // no highlight stays after the release
}

TEST_F(VyberObrazkuTest, AWrongCellStaysLightRedAndTheRightOneIsGreenUnlessMarkedWrong) {
    napln(8);
    // Only the wrong mark counts as already chosen; the right one changes the colour but leaves
    // JizVybrana false.
    grid.SpatnaOdpoved(3);
    grid.SpravnaOdpoved(5);
    EXPECT_TRUE(grid.JizVybrana(3));
    EXPECT_FALSE(grid.JizVybrana(5));
    EXPECT_EQ(roh(3), qRgb(0xFF, 0x80, 0x80));
    EXPECT_EQ(roh(5), qRgb(0x00, 0xFF, 0x00));
    EXPECT_EQ(roh(0), qRgb(255, 255, 255));
    // Hovered, the wrong cell stays light red; the hovered free cell turns orange.
    QTest::mouseMove(&grid, stred(3));
    EXPECT_EQ(roh(3), qRgb(0xFF, 0x80, 0x80));
    QTest::mouseMove(&grid, stred(0));
    EXPECT_EQ(roh(0), qRgb(0xFF, 0x80, 0x00));
    // Cell 5 was marked right before, and the later wrong mark wins over the green.
    grid.SpatnaOdpoved(5);
    EXPECT_EQ(roh(5), qRgb(0xFF, 0x80, 0x80));
}

TEST_F(VyberObrazkuTest, AfterTheEndNothingIsHighlightedOrPickedUntilClear) {
    napln(8);
    // The lock has to stop both the hover colour and the pick; the second napln then shows that
    // clearing lifts it.
    grid.UzJeKonec();
    EXPECT_TRUE(grid.Zamceno());
    QTest::mouseMove(&grid, stred(1));
    EXPECT_EQ(roh(1), qRgb(255, 255, 255));
    klik(stred(1), stred(1));
    EXPECT_TRUE(vybrane.empty());
    napln(8);
    EXPECT_FALSE(grid.Zamceno());
    EXPECT_FALSE(grid.JizVybrana(3));
    klik(stred(1), stred(1));
    EXPECT_EQ(vybrane, std::vector<int16_t>{1});
}

TEST_F(VyberObrazkuTest, APictureLargerThanItsCellIsHalvedOnce) {
    // 3000 × 1500 twips (200 × 100 pixels) in a 2343.75-twip cell: drawn 1500 × 750 twips.
    grid.clear();
    grid.Add(slovo(QStringLiteral("w200x100.jpg")));
    grid.Zobraz();
    const QImage obraz = grid.surface().image();
    int tmavych = 0;
    for (int x = 0; x < 156; ++x)
        tmavych += obraz.pixel(x, 78) == qRgb(40, 40, 40);
    // 200 pixels halved are 100, counted along the middle row of the first cell in the dark colour
    // of the test picture.
    EXPECT_NEAR(tmavych, 100, 2);
    // 6000 twips wide: 3000 after halving, wider than the cell and not cut to it.
    grid.clear();
    grid.Add(slovo(QStringLiteral("w400x40.jpg")));
    grid.Zobraz();
    // 400 pixels halved once are 200, still more than the 156 of the cell. Column 170 lies in the
    // second cell, so a dark pixel there proves both that the picture spills over and that it was
    // not halved again to 100.
    EXPECT_EQ(grid.surface().image().pixel(170, 78), qRgb(40, 40, 40));
}

TEST_F(VyberObrazkuTest, TheCellUnderAPointUsesHalfTheHeightForARow) {
    // Arguments are in twips, 15 to a pixel. 2344 is just past the first column's 2343.75, hence
    // cell 1. The rows part at half the height, 312 × 15 / 2 = 2340, not at a cell's width: 2339
    // is still row 0 and 2341 is row 1. For 9000 and 2400 that gives column 3 of row 1, cell 7.
    EXPECT_EQ(grid.bunka(0, 0), 0);
    EXPECT_EQ(grid.bunka(2344, 10), 1);
    EXPECT_EQ(grid.bunka(9000, 2400), 7);
    EXPECT_EQ(grid.bunka(100, 2339), 0);
    EXPECT_EQ(grid.bunka(100, 2341), 4);
}

// The cell the dotted focus frame is drawn in: the one whose inside differs from the same grid unfocused.
int ramecekV(const QImage& sFokusem, const QImage& bezFokusu) {
    // Stays -1 when no cell differs. The compared square leaves out 2 pixels at each edge, so a
    // change on the border between two cells is not counted for either.
    int bunka = -1;
    for (int k = 0; k < 8; ++k) {
        const QRect vnitrek((k % 4) * 156 + 2, (k / 4) * 156 + 2, 152, 152);
        if (sFokusem.copy(vnitrek) != bezFokusu.copy(vnitrek)) {
            if (bunka >= 0)
                return -2; // frames in two cells
            bunka = k;
        }
    }
    return bunka;
}

TEST_F(VyberObrazkuTest, TabReachesTheGridWhichFramesTheFocusedCellAndTheArrowsMoveItWithinFourByTwo) {
    napln(8);
    EXPECT_EQ(grid.focusPolicy(), Qt::TabFocus);
    // Has to be taken before the grid gets the focus, as every later comparison looks for the
    // frame against this picture.
    const QImage bezFokusu = grid.surface().image().copy();
    ASSERT_TRUE(testsupport::mys::fokus(grid));
    EXPECT_EQ(grid.kurzor(), 0);
    EXPECT_EQ(ramecekV(grid.surface().image(), bezFokusu), 0) << "the focus frame on the first cell";
    // Each arrow at an edge of the grid stays; the others move by a column or a row.
    const std::pair<Qt::Key, int> kroky[] = {
        {Qt::Key_Left, 0},  {Qt::Key_Up, 0},   {Qt::Key_Right, 1}, {Qt::Key_Right, 2}, {Qt::Key_Right, 3},
        {Qt::Key_Right, 3}, {Qt::Key_Down, 7}, {Qt::Key_Down, 7},  {Qt::Key_Right, 7}, {Qt::Key_Left, 6},
        {Qt::Key_Up, 2},    {Qt::Key_Down, 6}, {Qt::Key_Left, 5},  {Qt::Key_Left, 4},  {Qt::Key_Left, 4}};
    // The steps build on each other, starting from cell 0. Right on 3 stays on 3 and does not wrap
    // to 4, and Left on 4 stays on 4; Down from 3 gives 7 and Up from 6 gives 2.
    for (const auto& [klavesa, bunka] : kroky) {
        QTest::keyClick(&grid, klavesa);
        EXPECT_EQ(grid.kurzor(), bunka) << klavesa;
        EXPECT_EQ(ramecekV(grid.surface().image(), bezFokusu), bunka) << klavesa;
    }
    EXPECT_TRUE(vybrane.empty()) << "moving picks nothing";
    grid.clearFocus();
    EXPECT_EQ(ramecekV(grid.surface().image(), bezFokusu), -1) << "no frame without the focus";
    // The arrows left the frame on cell 4, so a 0 afterwards can only come from the refill.
    napln(8);
    ASSERT_TRUE(testsupport::mys::fokus(grid));
    EXPECT_EQ(grid.kurzor(), 0) << "a new choice starts on the first cell";
}

TEST_F(VyberObrazkuTest, DigitsOneToEightPickTheirCellAndSpaceOrEitherEnterPicksTheFocusedOneAtTheRelease) {
    napln(6);
    ASSERT_TRUE(testsupport::mys::fokus(grid));
    // 0 and 9 lie outside the eight cells; the cells after the six pictures still report their numbers.
    for (const Qt::Key klavesa : {Qt::Key_0, Qt::Key_9})
        QTest::keyClick(&grid, klavesa);
    EXPECT_TRUE(vybrane.empty());
    // Digits count from 1 and cells from 0, so 1, 8 and 3 report 0, 7 and 2; the 3 comes from the
    // number pad.
    QTest::keyClick(&grid, Qt::Key_1);
    QTest::keyClick(&grid, Qt::Key_8);
    QTest::keyClick(&grid, Qt::Key_3, Qt::KeypadModifier);
    EXPECT_EQ(vybrane, (std::vector<int16_t>{0, 7, 2}));
    EXPECT_EQ(grid.kurzor(), 2) << "the frame follows the picked cell";
    vybrane.clear();

    struct Klavesa {
        Qt::Key klavesa;
        Qt::KeyboardModifiers modifikatory;
    };
    for (const Klavesa k : {Klavesa{Qt::Key_Space, Qt::NoModifier}, Klavesa{Qt::Key_Return, Qt::NoModifier},
                            Klavesa{Qt::Key_Enter, Qt::KeypadModifier}}) {
        SCOPED_TRACE(k.klavesa);
        // The digit 3 left the frame on cell 2, so the first Right moves to 3 and the next two
        // stay there at the edge. The expected cell is therefore read from the grid and not
        // counted along.
        QTest::keyClick(&grid, Qt::Key_Right);
        const int bunka = grid.kurzor();
        QTest::keyPress(&grid, k.klavesa, k.modifikatory);
        EXPECT_TRUE(vybrane.empty()) << "not yet at the press";
        EXPECT_EQ(roh(bunka), qRgb(0xFF, 0x80, 0x00)) << "the pressed cell shows orange";
        QTest::keyRelease(&grid, k.klavesa, k.modifikatory);
        EXPECT_EQ(vybrane, std::vector<int16_t>{static_cast<int16_t>(bunka)});
        EXPECT_EQ(roh(bunka), qRgb(255, 255, 255));
        vybrane.clear();
    }
}

// The Czech layout gives "+ěščřžýáíé" on the main row and the digits with Shift: both pick as the digits
// do on the US layout, the keys of 9 and 0 lie outside the cells, and with Ctrl or Alt no key picks.
TEST_F(VyberObrazkuTest, TheMainRowsKeysOfTheCzechLayoutPickWithAndWithoutShift) {
    napln(8);
    ASSERT_TRUE(testsupport::mys::fokus(grid));
    struct Klavesa {
        int klavesa;
        const char16_t* text;
        Qt::KeyboardModifiers modifikatory;
        int bunka; // -1: picks nothing
    };
    // The key's place in the row decides the cell: "ř" sits on the key of 5 and picks cell 4.
    // Letters without a named Qt key are given by the Unicode value of their capital, such as
    // 0x11A for "ě". The last three rows would pick cells 5, 5 and 2 if Alt or Ctrl were ignored.
    const Klavesa klavesy[] = {{Qt::Key_Plus, u"+", Qt::NoModifier, 0},
                               {0x11A, u"ě", Qt::NoModifier, 1},
                               {0x158, u"ř", Qt::NoModifier, 4},
                               {Qt::Key_Aacute, u"á", Qt::NoModifier, 7},
                               {Qt::Key_3, u"3", Qt::ShiftModifier, 2},
                               {Qt::Key_8, u"8", Qt::ShiftModifier, 7},
                               {Qt::Key_Iacute, u"í", Qt::NoModifier, -1},
                               {Qt::Key_Eacute, u"é", Qt::NoModifier, -1},
                               {0x17D, u"ž", Qt::AltModifier, -1},
                               {Qt::Key_6, u"6", Qt::AltModifier | Qt::ShiftModifier, -1},
                               {0x160, u"š", Qt::ControlModifier, -1}};
    for (const Klavesa& k : klavesy) {
        const QString text = QString::fromUtf16(k.text);
        vybrane.clear();
        ASSERT_EQ(QApplication::focusWidget(), &grid);
        // The text is passed along with the key code, so the event carries the accented letter as
        // a real keyboard would send it.
        QTest::sendKeyEvent(QTest::Click, &grid, static_cast<Qt::Key>(k.klavesa), text, k.modifikatory);
        EXPECT_EQ(vybrane,
                  k.bunka < 0 ? std::vector<int16_t>{} : std::vector<int16_t>{static_cast<int16_t>(k.bunka)})
            << text.toStdString();
    }
}

TEST_F(VyberObrazkuTest, LockedTheKeysPickNothingAndTabPassesTheGridUntilClear) {
    napln(8);
    ASSERT_TRUE(testsupport::mys::fokus(grid));
    // The lock falls between press and release, so a pick already begun must be dropped and not
    // reported at the release.
    QTest::keyPress(&grid, Qt::Key_Space);
    grid.UzJeKonec();
    QTest::keyRelease(&grid, Qt::Key_Space);
    for (const Qt::Key klavesa : {Qt::Key_2, Qt::Key_Space, Qt::Key_Return})
        QTest::keyClick(&grid, klavesa);
    QTest::keyClick(&grid, Qt::Key_Right);
    EXPECT_TRUE(vybrane.empty());
    EXPECT_EQ(grid.kurzor(), 0);
    // Without a focus policy Tab skips the grid; the refill has to restore it or the next choice
    // could not be reached from the keyboard.
    EXPECT_EQ(grid.focusPolicy(), Qt::NoFocus);
    napln(8);
    EXPECT_EQ(grid.focusPolicy(), Qt::TabFocus);
    ASSERT_TRUE(testsupport::mys::fokus(grid));
    QTest::keyClick(&grid, Qt::Key_2);
    EXPECT_EQ(vybrane, std::vector<int16_t>{1});
}

} // namespace
