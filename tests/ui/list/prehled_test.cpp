// The list view with a fixture list: the scroll range, the current item and its events, flagging with
// Ctrl and Shift, the keys, the letter search, the wheel, and what a paint draws; the index an empty list
// keeps, and the current item placed once the list has its size.
#include "fixture_list.h"
#include "platform/drawing/surface_widget.h"
#include "platform/interval_timer.h"
#include "support/built_skin.h"
#include "support/focus_contrast.h"
#include "ui/controls/srol.h"
#include "ui/list/prehled.h"
#include "ui/skin/c_skiny.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

using testsupport::FixtureList;

class PrehledTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A drawing surface of 400 x 200 pixels: 6000 x 3000 twips, where 4 word items fit.
        m_prehled.resize(437, 220);
        m_prehled.show();
        m_prehled.activateWindow();
        m_prehled.setFocus();
    }

    void ukaz(int pocet, int32_t aktualni = 0) {
        m_seznam = FixtureList::ocislovane(pocet);
        m_prehled.Seznam(&m_seznam);
        m_prehled.ZobrazPrehled(aktualni);
    }

    // A press in the middle of item i as the list now lies.
    void stiskni(int32_t i, Qt::KeyboardModifiers modifikatory = Qt::NoModifier) {
        const PrehledGeometrie g = m_prehled.geometrie();
        stiskniY((g.horni(i) + g.dolni(i)) / 2 / 15, modifikatory);
    }
    void stiskniY(double y, Qt::KeyboardModifiers modifikatory = Qt::NoModifier) {
        QWidget* plocha = &m_prehled.plocha();
        const QPointF kde(50, y);
        QMouseEvent e(QEvent::MouseButtonPress, kde, plocha->mapToGlobal(kde), Qt::LeftButton, Qt::LeftButton,
                      modifikatory);
        QApplication::sendEvent(plocha, &e);
    }
    void klavesa(Qt::Key k, Qt::KeyboardModifiers modifikatory = Qt::NoModifier) {
        QTest::keyClick(&m_prehled, k, modifikatory);
    }
    std::vector<int32_t> oznacene() const {
        std::vector<int32_t> result;
        for (int32_t i = 0; i < m_seznam.Count(); ++i)
            if (m_prehled.Selected(i))
                result.push_back(i);
        return result;
    }

    testsupport::BuiltSkin m_skin{QStringLiteral(TARVENIX_BUILT_PROGRAM_DIR)};
    platform::ManualTimers m_cas;
    FixtureList m_seznam;
    Prehled m_prehled;
};

TEST_F(PrehledTest, ScrollRangeFollowsTheCount) {
    ASSERT_EQ(m_prehled.plocha().size(), QSize(400, 200));
    ukaz(10);
    EXPECT_FALSE(m_prehled.srol1().isHidden());
    EXPECT_EQ(m_prehled.srol1().Max(), 25);
    EXPECT_EQ(m_prehled.srol1().LargeChange(), 16);
    ukaz(4);
    EXPECT_FALSE(m_prehled.srol1().isHidden());
    EXPECT_EQ(m_prehled.srol1().Max(), 1);
    ukaz(3);
    EXPECT_TRUE(m_prehled.srol1().isHidden());
    EXPECT_EQ(m_prehled.srol1().Value(), 0);
}

TEST_F(PrehledTest, ShownIndexIsLimitedToTheList) {
    ukaz(3);
    EXPECT_EQ(m_prehled.ZobrazPrehled(5), 2);
    EXPECT_EQ(m_prehled.ListIndex(), 2);
    ukaz(0);
    EXPECT_EQ(m_prehled.ZobrazPrehled(5), 5) << "an empty list keeps the index";
    EXPECT_EQ(m_prehled.ListIndex(), 5);
    EXPECT_EQ(m_prehled.GetAktualId(), QString());
    EXPECT_EQ(m_prehled.GetSelectedId(), QString());
    EXPECT_EQ(m_prehled.ZobrazPrehled(-3), -1);
}

// What the user does on an empty list leaves it an index, so the list that fills again (shown from its
// own index, as the lesson chooser's reloads show it) has a current item. A press makes the first item
// current; the keys have nothing to move to; Space and Ctrl+press flag nothing.
TEST_F(PrehledTest, AnEmptyListKeepsAnIndexForTheListThatFillsAgain) {
    m_prehled.SelectEnabled(true);
    const struct {
        const char* nazev;
        std::function<void()> akce;
        int32_t index;
    } pripady[] = {
        {"nothing", [] {}, 3},
        {"press", [&] { stiskniY(100); }, 0},
        {"Ctrl+press", [&] { stiskniY(100, Qt::ControlModifier); }, 0},
        {"Down", [&] { klavesa(Qt::Key_Down); }, 3},
        {"End", [&] { klavesa(Qt::Key_End); }, 3},
        {"Page Down", [&] { klavesa(Qt::Key_PageDown); }, 3},
        {"Space", [&] { klavesa(Qt::Key_Space); }, 3},
        {"letter", [&] { klavesa(Qt::Key_P); }, 3},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        ukaz(10, 3);
        ukaz(0, m_prehled.ListIndex());
        p.akce();
        EXPECT_EQ(m_prehled.ListIndex(), p.index);
        EXPECT_EQ(m_prehled.SelectedCount(), 0);
        ukaz(10, m_prehled.ListIndex());
        EXPECT_EQ(m_prehled.ListIndex(), p.index);
        EXPECT_EQ(m_prehled.GetAktualId(), QStringLiteral("id%1").arg(p.index));
        EXPECT_EQ(m_prehled.GetSelectedId(), QStringLiteral("id%1").arg(p.index));
    }
}

// A list shown before it has its size (as a page fills it while it loads) places its current item once the
// size comes: into view, with the items above it shown as far as they fit.
TEST_F(PrehledTest, TheCurrentItemIsPlacedOnceTheListHasItsSize) {
    const struct {
        int32_t aktualni;
        int32_t hodnota;
    } pripady[] = {{0, 0}, {2, 0}, {3, 2}, {5, 10}, {9, 25}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.aktualni);
        QWidget stranka;
        auto* prehled = new Prehled(&stranka);
        FixtureList seznam = FixtureList::ocislovane(10);
        prehled->Seznam(&seznam);
        prehled->ZobrazPrehled(p.aktualni);
        prehled->resize(437, 220);
        stranka.show();
        ASSERT_EQ(prehled->plocha().size(), QSize(400, 200));
        EXPECT_EQ(prehled->ListIndex(), p.aktualni);
        EXPECT_EQ(prehled->srol1().Value(), p.hodnota);
    }
}

TEST_F(PrehledTest, ScrollingKeepsTheCurrentItemInView) {
    ukaz(10, 9);
    EXPECT_EQ(m_prehled.srol1().Value(), 25); // 4 x (9 - 4 + 1) + 2 = 26, held at Max
    klavesa(Qt::Key_Home);
    EXPECT_EQ(m_prehled.srol1().Value(), 0);
}

TEST_F(PrehledTest, PressesRaiseTheirEvents) {
    ukaz(10);
    QSignalSpy zmena(&m_prehled, &Prehled::ZmenaOznaceni);
    QSignalSpy opakovane(&m_prehled, &Prehled::OpakovaneOznaceni);
    stiskniY(1995.0 / 15); // inside the tall current item
    EXPECT_EQ(opakovane.count(), 1);
    EXPECT_EQ(m_prehled.ListIndex(), 0);
    stiskniY(2100.0 / 15);
    EXPECT_EQ(zmena.count(), 1);
    EXPECT_EQ(m_prehled.ListIndex(), 1);
}

TEST_F(PrehledTest, PressBelowTheLastItemSeesOnlyIndicesOfTheList) {
    ukaz(3, 2);
    QSignalSpy opakovane(&m_prehled, &Prehled::OpakovaneOznaceni);
    int32_t videno = -5;
    QObject::connect(&m_prehled, &Prehled::ZmenaOznaceni, [&] { videno = m_prehled.ListIndex(); });
    stiskniY(194); // 2910 twips: item 3, below the last one
    EXPECT_EQ(videno, 2);
    EXPECT_EQ(opakovane.count(), 0);
    EXPECT_EQ(m_prehled.ListIndex(), 2);
}

TEST_F(PrehledTest, PressEventComesBeforeTheFlagsChange) {
    ukaz(10);
    m_prehled.SelectEnabled(true);
    int32_t oznacenoBehem = -1;
    QObject::connect(&m_prehled, &Prehled::ZmenaOznaceni, [&] { oznacenoBehem = m_prehled.SelectedCount(); });
    stiskni(2, Qt::ControlModifier);
    EXPECT_EQ(oznacenoBehem, 0);
    EXPECT_EQ(m_prehled.SelectedCount(), 2);
}

TEST_F(PrehledTest, CtrlPressFlags) {
    ukaz(10, 2);
    m_prehled.SelectEnabled(true);
    stiskni(5, Qt::ControlModifier); // the first Ctrl+press flags the earlier current item too
    EXPECT_EQ(oznacene(), (std::vector<int32_t>{2, 5}));
    EXPECT_EQ(m_prehled.GetSelectedId(), QStringLiteral("id2,id5"));
    stiskni(5, Qt::ControlModifier);
    EXPECT_EQ(oznacene(), (std::vector<int32_t>{2}));
    stiskni(7, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(oznacene().empty());
    EXPECT_EQ(m_prehled.GetSelectedId(), QStringLiteral("id7"));
}

TEST_F(PrehledTest, CtrlPressWithoutACurrentItemFlagsOnlyThePressedOne) {
    ukaz(0, -1);
    m_seznam = FixtureList::ocislovane(10); // a new list, not shown yet: no current item
    m_prehled.SelectEnabled(true);
    stiskni(3, Qt::ControlModifier);
    EXPECT_EQ(oznacene(), (std::vector<int32_t>{3}));
}

TEST_F(PrehledTest, ShiftFlagsARange) {
    ukaz(10);
    m_prehled.SelectEnabled(true);
    klavesa(Qt::Key_Down);
    klavesa(Qt::Key_Down); // item 2 current, and the anchor
    for (int i = 0; i < 3; ++i)
        klavesa(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(oznacene(), (std::vector<int32_t>{2, 3, 4, 5}));
    EXPECT_EQ(m_prehled.GetSelectedId(), QStringLiteral("id2,id3,id4,id5"));

    // A press sets the anchor to the item current before it.
    ukaz(10, 2);
    stiskni(6);
    klavesa(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(oznacene(), (std::vector<int32_t>{2, 3, 4, 5, 6, 7}));

    // Ctrl+Down moves and keeps the flags.
    klavesa(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(m_prehled.ListIndex(), 8);
    EXPECT_EQ(m_prehled.SelectedCount(), 6);
}

TEST_F(PrehledTest, WithoutMultiSelectionShiftOnlyMoves) {
    ukaz(10);
    klavesa(Qt::Key_Down);
    klavesa(Qt::Key_Down);
    for (int i = 0; i < 3; ++i)
        klavesa(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(m_prehled.ListIndex(), 5);
    EXPECT_EQ(m_prehled.SelectedCount(), 0);
    stiskni(7, Qt::ControlModifier);
    EXPECT_EQ(m_prehled.SelectedCount(), 0);
    QSignalSpy zmena(&m_prehled, &Prehled::ZmenaOznaceni);
    klavesa(Qt::Key_Space);
    EXPECT_EQ(zmena.count(), 1);
    EXPECT_EQ(m_prehled.SelectedCount(), 0);
}

TEST_F(PrehledTest, NavigationKeys) {
    ukaz(10); // a page is round(3000 / 400 - 1) = 6 items
    struct Krok {
        Qt::Key klavesa;
        int32_t od;
        int32_t po;
    };
    for (const Krok k :
         {Krok{Qt::Key_PageUp, 2, 0}, Krok{Qt::Key_PageDown, 8, 9}, Krok{Qt::Key_PageDown, 0, 6},
          Krok{Qt::Key_PageUp, 8, 2}, Krok{Qt::Key_End, 3, 9}, Krok{Qt::Key_Home, 7, 0},
          Krok{Qt::Key_Up, 0, 0}, Krok{Qt::Key_Down, 9, 9}, Krok{Qt::Key_Up, 5, 4}}) {
        m_prehled.ZobrazPrehled(k.od);
        klavesa(k.klavesa);
        EXPECT_EQ(m_prehled.ListIndex(), k.po) << k.klavesa << " from " << k.od;
    }
}

TEST_F(PrehledTest, EnterStartsAndOtherKeysPassOnlyAsKeyUp) {
    ukaz(10);
    QSignalSpy spusteni(&m_prehled, &Prehled::Spusteni);
    QSignalSpy zmena(&m_prehled, &Prehled::ZmenaOznaceni);
    QSignalSpy pusteno(&m_prehled, &Prehled::KeyUp);
    klavesa(Qt::Key_Return);
    EXPECT_EQ(spusteni.count(), 1);
    EXPECT_EQ(zmena.count(), 0);
    klavesa(Qt::Key_Delete);
    EXPECT_EQ(zmena.count(), 0);
    ASSERT_EQ(pusteno.count(), 2);
    EXPECT_EQ(pusteno.at(1).at(0).toInt(), 46);
}

TEST_F(PrehledTest, DoubleClickStarts) {
    ukaz(10);
    QSignalSpy spusteni(&m_prehled, &Prehled::Spusteni);
    // The platform's order: the first click's press and release, then the double click in place of the
    // second press.
    QTest::mouseClick(&m_prehled.plocha(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 150));
    QTest::mouseDClick(&m_prehled.plocha(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 150));
    EXPECT_EQ(spusteni.count(), 1);
    EXPECT_EQ(m_prehled.ListIndex(), 1);
}

TEST_F(PrehledTest, LetterSearchWrapsAndIgnoresCase) {
    m_seznam = FixtureList::zeJmen({QStringLiteral("Bob"), QStringLiteral("anna"), QStringLiteral("bára"),
                                    QStringLiteral("Cecil"), QStringLiteral("čáp")});
    m_prehled.Seznam(&m_seznam);
    m_prehled.ZobrazPrehled(2);
    klavesa(Qt::Key_B);
    EXPECT_EQ(m_prehled.ListIndex(), 0); // past the end and round to the start
    klavesa(Qt::Key_B);
    EXPECT_EQ(m_prehled.ListIndex(), 2);
    klavesa(Qt::Key_C, Qt::ShiftModifier); // a modifier: no search
    EXPECT_EQ(m_prehled.ListIndex(), 2);
    klavesa(Qt::Key_A);
    EXPECT_EQ(m_prehled.ListIndex(), 1);
    klavesa(Qt::Key_A); // the only match is the current item
    EXPECT_EQ(m_prehled.ListIndex(), 1);
    klavesa(Qt::Key_Z);
    EXPECT_EQ(m_prehled.ListIndex(), 1);
}

TEST_F(PrehledTest, WheelStepsByOneItemWithinTheRange) {
    ukaz(10);
    m_prehled.srol1().setValue(23);
    m_prehled.WheelDown();
    EXPECT_EQ(m_prehled.srol1().Value(), 23);
    m_prehled.WheelUp();
    EXPECT_EQ(m_prehled.srol1().Value(), 19);
    m_prehled.srol1().setValue(3);
    m_prehled.WheelUp();
    EXPECT_EQ(m_prehled.srol1().Value(), 3);
}

TEST_F(PrehledTest, WheelScrollsOnlyTheFocusedList) {
    QWidget okno;
    okno.resize(900, 240);
    auto* prvni = new Prehled(&okno);
    auto* druhy = new Prehled(&okno);
    prvni->setGeometry(0, 0, 437, 220);
    druhy->setGeometry(450, 0, 437, 220);
    FixtureList a = FixtureList::ocislovane(20);
    FixtureList b = FixtureList::ocislovane(20);
    prvni->Seznam(&a);
    druhy->Seznam(&b);
    okno.show();
    QApplication::setActiveWindow(&okno);
    prvni->ZobrazPrehled(0);
    druhy->ZobrazPrehled(0);
    druhy->setFocus();
    ASSERT_TRUE(druhy->hasFocus());

    auto kolo = [](QWidget* w, int delta) {
        const QPointF kde(20, 20);
        QWheelEvent e(kde, w->mapToGlobal(kde), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    };
    kolo(&prvni->plocha(), -120); // over the other list: the focused one scrolls
    EXPECT_EQ(prvni->srol1().Value(), 0);
    EXPECT_EQ(druhy->srol1().Value(), 4);
    kolo(&druhy->plocha(), -60);
    EXPECT_EQ(druhy->srol1().Value(), 4);
    kolo(&druhy->plocha(), -60); // two half notches make one step
    EXPECT_EQ(druhy->srol1().Value(), 8);
    kolo(&druhy->plocha(), 0);
    kolo(&druhy->plocha(), 120);
    EXPECT_EQ(druhy->srol1().Value(), 4);
}

TEST_F(PrehledTest, IdleTicksPaintNothing) {
    ukaz(2000, 1000);
    const qint64 poPrvnim = m_prehled.plocha().surface().image().cacheKey();
    m_cas.advanceMs(100);
    EXPECT_EQ(m_prehled.plocha().surface().image().cacheKey(), poPrvnim);
    // A changed watched value paints at the next tick.
    m_prehled.srol1().setValue(m_prehled.srol1().Value() - 4);
    m_cas.advanceMs(10);
    EXPECT_NE(m_prehled.plocha().surface().image().cacheKey(), poPrvnim);
}

TEST_F(PrehledTest, HoverFollowsTheMouseAndLeave) {
    ukaz(10);
    QWidget* plocha = &m_prehled.plocha();
    QTest::mouseMove(plocha, QPoint(50, 150));
    EXPECT_EQ(m_prehled.najetaPolozka(), 1);
    QEvent odchod(QEvent::Leave);
    QApplication::sendEvent(plocha, &odchod);
    EXPECT_EQ(m_prehled.najetaPolozka(), -1);
}

// The list inside a window: the hovered item lets go when the window is deactivated (a modal window opened
// over it), as the pointer's leaving goes to the other window.
TEST_F(PrehledTest, TheHoverGoesWhenTheListsWindowIsDeactivated) {
    FixtureList seznam = FixtureList::ocislovane(10);
    QWidget okno;
    Prehled vOkne(&okno);
    vOkne.resize(437, 220);
    vOkne.Seznam(&seznam);
    okno.show();
    okno.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    vOkne.ZobrazPrehled(0);
    const QPointF nadDruhou(50, 150);
    QMouseEvent pohyb(QEvent::MouseMove, nadDruhou, vOkne.plocha().mapToGlobal(nadDruhou), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&vOkne.plocha(), &pohyb);
    ASSERT_EQ(vOkne.najetaPolozka(), 1);
    QWidget jine;
    jine.show();
    jine.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&jine));
    EXPECT_EQ(vOkne.najetaPolozka(), -1);
}

// The colour of item i's left frame edge, inside the dotted rectangle of a current item.
QRgb levyOkraj(Prehled& p, int32_t i) {
    const PrehledGeometrie g = p.geometrie();
    return p.plocha().surface().image().pixel(2, static_cast<int>((g.horni(i) + g.dolni(i)) / 2 / 15));
}
// The frame set (0 N, 9 A, 18 D) whose left-edge piece has the colour nearest to this one, or -1 when none
// is near: a stretched piece shows one of its own pixels.
int sadaOkraje(QRgb barva) {
    int nejlepsi = -1;
    int nejmensi = 40;
    for (int sada : {0, 9, 18}) {
        const QImage kus = Skiny()->PrehledObr(static_cast<int16_t>(sada + 3));
        for (int y = 0; y < kus.height(); ++y) {
            const QRgb k = kus.pixel(2, y);
            const int vzdalenost = std::abs(qRed(barva) - qRed(k)) + std::abs(qGreen(barva) - qGreen(k)) +
                                   std::abs(qBlue(barva) - qBlue(k));
            if (vzdalenost < nejmensi) {
                nejmensi = vzdalenost;
                nejlepsi = sada;
            }
        }
    }
    return nejlepsi;
}

TEST_F(PrehledTest, FrameSetsOfHoveredFlaggedAndCurrentItems) {
    m_prehled.FormatovaniSlupce().setX(0, 600); // texts clear of the frames' left edges
    ukaz(10);
    m_prehled.SelectEnabled(true);
    const PrehledGeometrie g = m_prehled.geometrie();
    QTest::mouseMove(&m_prehled.plocha(), QPoint(50, static_cast<int>((g.horni(2) + g.dolni(2)) / 2 / 15)));
    m_prehled.Nakresli(true);
    const int normalni = m_prehled.hasFocus() ? 0 : 18;
    EXPECT_EQ(sadaOkraje(levyOkraj(m_prehled, 2)), 9); // hovered: the A set
    EXPECT_EQ(sadaOkraje(levyOkraj(m_prehled, 0)), normalni);
    EXPECT_EQ(levyOkraj(m_prehled, 1), qRgb(255, 255, 255)); // an ordinary item has no frame

    stiskni(2, Qt::ControlModifier); // flags items 0 and 2; the mouse stays over item 2
    m_prehled.Nakresli(true);
    EXPECT_EQ(sadaOkraje(levyOkraj(m_prehled, 2)), normalni); // current and flagged: never the A set
    EXPECT_EQ(sadaOkraje(levyOkraj(m_prehled, 0)), normalni);
    klavesa(Qt::Key_Down, Qt::ControlModifier); // item 3 current, not flagged: only the dotted rectangle
    m_prehled.Nakresli(true);
    EXPECT_EQ(levyOkraj(m_prehled, 3), qRgb(255, 255, 255));
}

// The current row's frame is strongest where the keys go: clear while the list has the focus, calmer once
// another control of the window took it, and never the reverse.
TEST_F(PrehledTest, TheCurrentRowsFrameIsStrongestWhileTheListHasTheFocus) {
    QWidget okno;
    Prehled seznam(&okno);
    seznam.setGeometry(0, 0, 437, 220);
    QLineEdit pole(&okno);
    pole.setGeometry(0, 230, 100, 20);
    seznam.FormatovaniSlupce().setX(0, 600); // texts clear of the frames' left edges
    FixtureList polozky = FixtureList::ocislovane(10);
    seznam.Seznam(&polozky);
    seznam.ZobrazPrehled(1);
    okno.show();
    okno.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    const PrehledGeometrie g = seznam.geometrie();
    const QRect levyOkraj(0, static_cast<int>(g.horni(1) / 15), 4,
                          static_cast<int>((g.dolni(1) - g.horni(1)) / 15));
    QImage bila(seznam.plocha().size(), QImage::Format_RGB32);
    bila.fill(Qt::white);
    const auto sila = [&] {
        seznam.Nakresli(true);
        return testsupport::kontrastZmeny(bila, seznam.plocha().surface().image(), levyOkraj);
    };
    seznam.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(seznam.hasFocus());
    const double sFokusem = sila();
    pole.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(pole.hasFocus());
    const double bezFokusu = sila();
    EXPECT_GE(sFokusem, testsupport::kZretelnyKontrast);
    EXPECT_GT(sFokusem, bezFokusu + 1) << "with the focus " << sFokusem << ", without " << bezFokusu;
    EXPECT_GT(bezFokusu, 1.2) << "the current row still shows without the focus";
}

// Whether the top edge of item i's frame is dotted (dark and light pixels along it) rather than whole.
bool teckovanyOkraj(Prehled& p, int32_t i) {
    const QImage obraz = p.plocha().surface().image();
    const int y = static_cast<int>(p.geometrie().horni(i) / 15);
    int tmave = 0;
    int svetle = 0;
    for (int x = 4; x < 60; ++x)
        (qGray(obraz.pixel(x, y)) < 128 ? tmave : svetle) += 1;
    EXPECT_GT(tmave, 0) << "item " << i << " has a frame";
    return svetle > 0;
}

// Before a user has logged in there is no skin: the dotted line is then the focus frame, which only the
// current item of a focused list shows; a hovered item and the current item of a list without the focus
// have a whole line.
TEST_F(PrehledTest, WithoutASkinOnlyTheCurrentItemOfAFocusedListIsFramedDotted) {
    NastavSkiny(nullptr);
    ukaz(4);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_prehled));
    m_prehled.setFocus();
    ASSERT_TRUE(m_prehled.hasFocus());
    const PrehledGeometrie g = m_prehled.geometrie();
    const QPointF nadDruhou(50, (g.horni(2) + g.dolni(2)) / 2 / 15);
    QMouseEvent pohyb(QEvent::MouseMove, nadDruhou, m_prehled.plocha().mapToGlobal(nadDruhou), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&m_prehled.plocha(), &pohyb);
    ASSERT_EQ(m_prehled.najetaPolozka(), 2);
    m_prehled.Nakresli(true);
    EXPECT_TRUE(teckovanyOkraj(m_prehled, 0));
    EXPECT_FALSE(teckovanyOkraj(m_prehled, 2));
    m_prehled.clearFocus();
    m_prehled.Nakresli(true);
    EXPECT_FALSE(teckovanyOkraj(m_prehled, 0));
}

TEST_F(PrehledTest, PictureCellsAreClippedToTheirItem) {
    // One picture column at the item's top-left; items of 600 twips (40 pixels), the current one as tall.
    C_vzhledPrehledu& vzhled = m_prehled.FormatovaniSlupce();
    vzhled.setVelPolozky(600);
    vzhled.setVelPolozkyAktualni(600);
    vzhled.setPocetSloupcu(1);
    vzhled.setPocetSloupcuAktualni(1);
    for (int r : {0, 1}) {
        vzhled.setTypobsahu(r, 2);
        vzhled.setX(r, 300);
    }
    m_seznam = FixtureList::ocislovane(10);
    QImage vysoky(60, 100, QImage::Format_RGB32); // 1500 twips: taller than two items
    vysoky.fill(Qt::red);
    m_seznam.polozky[2].obrazky[0] = vysoky;
    m_prehled.Seznam(&m_seznam);
    m_prehled.ZobrazPrehled(0);

    const QImage obraz = m_prehled.plocha().surface().image();
    EXPECT_EQ(obraz.pixel(40, 85), qRgb(255, 0, 0));      // inside item 2 (80 to 120 pixels)
    EXPECT_EQ(obraz.pixel(40, 118), qRgb(255, 0, 0));     // its last row but the gap
    EXPECT_EQ(obraz.pixel(40, 125), qRgb(255, 255, 255)); // item 3: the rest of the picture is cut off
    EXPECT_EQ(obraz.pixel(40, 150), qRgb(255, 255, 255));
}

// The word card: a long English word ends with "…" within its room of 2500 twips from 250, short of its Czech
// meaning at 2700, which keeps its own place.
TEST_F(PrehledTest, ALongEnglishWordOnTheWordCardEndsBeforeItsCzechMeaning) {
    m_prehled.FormatovaniSlupce().NactiVypisSlovicek();
    // The ink of the card's English and Czech line, 500 twips below its top, in the columns from..to.
    const auto inkoust = [this](int od, int po) {
        const QImage obraz = m_prehled.plocha().surface().image();
        std::vector<int> sloupce;
        for (int x = od; x < po; ++x)
            for (int y = 20; y < 47; ++y)
                if (qGray(obraz.pixel(x, y)) < 128) {
                    sloupce.push_back(x);
                    break;
                }
        return sloupce;
    };
    m_seznam = FixtureList::zeJmen({QStringLiteral("electrocardiograph")});
    m_prehled.Seznam(&m_seznam);
    m_prehled.ZobrazPrehled(0);
    const std::vector<int> anglicky = inkoust(10, 300);
    ASSERT_FALSE(anglicky.empty());
    EXPECT_LE(anglicky.back(), (250 + 2500) / 15) << "the English stays in its room";
    EXPECT_LT(anglicky.back(), 2700 / 15) << "and short of the Czech";
    // It ends with "…": its last letter's width holds ink on the baseline alone, three dots apart.
    const QImage obraz = m_prehled.plocha().surface().image();
    int tecky = 0;
    for (int x = anglicky.back() - 12; x <= anglicky.back(); ++x)
        for (int y = 20; y < 47; ++y)
            if (qGray(obraz.pixel(x, y)) < 128 && y < 36)
                ++tecky;
    EXPECT_EQ(tecky, 0) << "no ink above the baseline at its end";

    m_seznam.polozky[0].texty << QStringLiteral("elektrokardiograf");
    m_prehled.ZobrazPrehled(0);
    EXPECT_EQ(inkoust(10, 2700 / 15), anglicky) << "the Czech leaves the English alone";
    const std::vector<int> cesky = inkoust(2700 / 15, 400);
    ASSERT_FALSE(cesky.empty());
    EXPECT_LE(cesky.front(), 2700 / 15 + 2);
}

TEST_F(PrehledTest, EmptyListShowsTheNothingFoundText) {
    const QImage predtim = m_prehled.plocha().surface().image();
    m_prehled.Nakresli(true); // no list yet: nothing at all
    EXPECT_EQ(m_prehled.plocha().surface().image().cacheKey(), predtim.cacheKey());

    ukaz(0);
    const QImage obraz = m_prehled.plocha().surface().image();
    int tmavych = 0;
    for (int y = 80; y < 120; ++y)
        for (int x = 0; x < obraz.width(); ++x)
            tmavych += qGray(obraz.pixel(x, y)) < 100;
    EXPECT_GT(tmavych, 50);
}

TEST_F(PrehledTest, HandlerMayCloseThePage) {
    auto* stranka = new QWidget;
    auto* prehled = new Prehled(stranka);
    prehled->resize(437, 220);
    FixtureList seznam = FixtureList::ocislovane(10);
    prehled->Seznam(&seznam);
    prehled->ZobrazPrehled(0);
    stranka->show();
    QPointer<QWidget> hlidany(stranka);
    QObject::connect(prehled, &Prehled::ZmenaOznaceni, stranka, [stranka] { stranka->deleteLater(); });
    QTest::mouseClick(&prehled->plocha(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 150));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(hlidany.isNull());
}

} // namespace
