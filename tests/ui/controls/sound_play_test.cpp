// The sound icons: the ground colour, the stored background, the hovered speaker, the flags' visibility
// and the three click events, from the mouse and from the keys.
#include "control_events.h"
#include "skin_fixture.h"
#include "support/focus_contrast.h"
#include "ui/builtin/control_pictures.h"
#include "ui/controls/sound_play.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The control is a plain member, so it is built before SetUp loads the skin and destroyed after
// TearDown has dropped it; the tests draw only in between.
class SoundPlayTest : public SkinFixture {
protected:
    void SetUp() override {
        // The base call comes first so that the skin is already loaded when the control is sized
        // and shown.
        SkinFixture::SetUp();
        // At 15 twips a pixel this is the 630 x 390 twips that the tests pass to PaintPicture.
        m_ikony.resize(42, 26);
        m_ikony.show();
    }
    QImage reproduktor() {
        // The cast is unchecked: it relies on the area really being a SurfaceWidget, whose surface
        // holds what was drawn.
        return static_cast<platform::drawing::SurfaceWidget*>(m_ikony.oblastReproduktoru())
            ->surface()
            .image();
    }
    // The control's own surface carries the ground. Pixel (22, 24), which the tests read, lies in
    // the gap between the speaker (x 0 to 20) and the flags (from x 25), so no child area covers
    // that spot.
    QImage vlastni() { return m_ikony.surface().image(); }
    void pohyb(QWidget* kam, QPoint bod) {
        // The event is built by hand and sent straight to the widget, so the real cursor plays no
        // part and `bod` may lie outside the widget, as it does for a position past the speaker's
        // edge.
        QMouseEvent e(QEvent::MouseMove, bod, kam->mapToGlobal(QPointF(bod)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(kam, &e);
    }

    SoundPlay m_ikony;
};

// Both images go to RGB32 first, so a difference in storage format or in the alpha byte does not
// make equal colours compare as different.
bool stejne(const QImage& a, const QImage& b) {
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST_F(SoundPlayTest, LayoutPutsTheSpeakerLeftAndTheFlagsAtTheRightEdge) {
    EXPECT_EQ(m_ikony.oblastReproduktoru()->geometry(), QRect(0, 0, 21, 26));
    // The flags end at the right edge: 42 - 17 = 25. The second starts at y 11, where the first
    // ends.
    EXPECT_EQ(m_ikony.oblastAm()->geometry(), QRect(25, 0, 17, 11));
    EXPECT_EQ(m_ikony.oblastBr()->geometry(), QRect(25, 11, 17, 11));
}

TEST_F(SoundPlayTest, OnlyOneMeansAWhiteGround) {
    // The values 2 and -1 show that the test is for exactly 1, not for any nonzero value.
    for (int barva : {0, 2, -1, 1}) {
        m_ikony.setBarvaPozadi(barva);
        m_ikony.Nakresli(0);
        const QRgb ocekavana = barva == 1 ? qRgb(255, 255, 255) : qRgb(0xE0, 0xE0, 0xE0);
        EXPECT_EQ(vlastni().pixel(22, 24), ocekavana) << barva;
        // (20, 25) is the last pixel of the 21 x 26 speaker area, so the ground has to reach the
        // child's surface as well as the control's own.
        EXPECT_EQ(reproduktor().pixel(20, 25), ocekavana) << barva;
    }
}

TEST_F(SoundPlayTest, SpeakerIsDrawnThroughItsMaskAndHoveredWhileThePointerIsOverIt) {
    m_ikony.setBarvaPozadi(1);
    m_ikony.Nakresli(0);
    const QImage normalni = reproduktor();
    // The speaker's own pixels differ from the ground somewhere.
    EXPECT_NE(normalni.copy(0, 0, 20, 20), QImage(20, 20, QImage::Format_RGB32));
    pohyb(m_ikony.oblastReproduktoru(), QPoint(5, 5));
    const QImage najeto = reproduktor();
    EXPECT_FALSE(stejne(najeto, normalni));
    // The edge counts as inside.
    pohyb(m_ikony.oblastReproduktoru(), QPoint(21, 26));
    EXPECT_TRUE(stejne(reproduktor(), najeto));
    // The area is 21 wide: x 21 still counts as over the speaker, and 22 is the first column that
    // does not. The move is still delivered to the speaker, which must judge the position itself.
    pohyb(m_ikony.oblastReproduktoru(), QPoint(22, 5));
    EXPECT_TRUE(stejne(reproduktor(), normalni));
    pohyb(m_ikony.oblastReproduktoru(), QPoint(5, 5));
    // A pointer that leaves the widget need not send it a last move outside its bounds, so Leave
    // has to end the hover too.
    QEvent odchod(QEvent::Leave);
    QCoreApplication::sendEvent(m_ikony.oblastReproduktoru(), &odchod);
    EXPECT_TRUE(stejne(reproduktor(), normalni));
    // A stored background repaints the normal speaker at once, even under the pointer.
    pohyb(m_ikony.oblastReproduktoru(), QPoint(5, 5));
    QImage pozadi(42, 26, QImage::Format_RGB32);
    // White matches the ground chosen by setBarvaPozadi(1), so the repainted speaker can be
    // compared with the picture taken at the start.
    pozadi.fill(Qt::white);
    m_ikony.PaintPicture(pozadi, 0, 0, {630.0, 390.0, 0.0, 0.0, 630.0, 390.0});
    EXPECT_TRUE(stejne(reproduktor(), normalni));
}

TEST_F(SoundPlayTest, StoredBackgroundCountsOnlyWithATargetWidth) {
    QImage pozadi(42, 26, QImage::Format_RGB32);
    pozadi.fill(QColor(0x20, 0x80, 0x20));
    const QRgb zelena = qRgb(0x20, 0x80, 0x20);
    m_ikony.PaintPicture(pozadi, 0, 0);
    EXPECT_EQ(vlastni().pixel(22, 24), qRgb(0xE0, 0xE0, 0xE0));
    // A height alone is not enough: with a target width of 0 the picture is ignored and the ground
    // stays grey.
    m_ikony.PaintPicture(pozadi, 0, 0, {0.0, 390.0});
    EXPECT_EQ(vlastni().pixel(22, 24), qRgb(0xE0, 0xE0, 0xE0));
    // And leaves this green as it is over the grey ground: 0x20 & 0xE0 = 0x20 and 0x80 & 0xE0 =
    // 0x80. The expected pixel is therefore the stored colour itself.
    m_ikony.PaintPicture(pozadi, 0, 0, {630.0, 390.0, 0.0, 0.0, 630.0, 390.0},
                         platform::drawing::RasterOp::And);
    EXPECT_EQ(vlastni().pixel(22, 24), zelena);
    EXPECT_EQ(reproduktor().pixel(20, 25), zelena);
    // The stored background must outlast Nacist and not fall back to the grey.
    m_ikony.Nacist();
    EXPECT_EQ(vlastni().pixel(22, 24), zelena);
}

TEST_F(SoundPlayTest, FlagsShowUntilTheirOwnPropertyIsSet) {
    // The getters say false while both flags are still shown. Setting false must therefore act
    // even though the value does not change; a setter that returned early on an equal value would
    // leave the flag visible.
    EXPECT_FALSE(m_ikony.Am());
    EXPECT_FALSE(m_ikony.Br());
    EXPECT_TRUE(m_ikony.oblastAm()->isVisibleTo(&m_ikony));
    EXPECT_TRUE(m_ikony.oblastBr()->isVisibleTo(&m_ikony));
    m_ikony.setAm(false);
    EXPECT_FALSE(m_ikony.oblastAm()->isVisibleTo(&m_ikony));
    EXPECT_TRUE(m_ikony.oblastBr()->isVisibleTo(&m_ikony));
    m_ikony.setBr(false);
    EXPECT_FALSE(m_ikony.oblastBr()->isVisibleTo(&m_ikony));
    m_ikony.setAm(true);
    EXPECT_TRUE(m_ikony.Am());
    EXPECT_TRUE(m_ikony.oblastAm()->isVisibleTo(&m_ikony));
    const QImage am = static_cast<platform::drawing::SurfaceWidget*>(m_ikony.oblastAm())->surface().image();
    // The area is 17 wide and the comparison takes 16 columns, leaving the last one out.
    EXPECT_TRUE(stejne(am.copy(0, 0, 16, 11), vestavene::vlajkaAmericka()));
}

TEST_F(SoundPlayTest, EachAreaRaisesItsOwnClick) {
    // The numbers record which signal came and in what order: 1 for the speaker, 2 for Br, 3 for
    // Am. The clicks go Am, speaker, Br, hence 3, 1, 2, and the right click adds nothing.
    std::vector<int> udalosti;
    QObject::connect(&m_ikony, &SoundPlay::SoundPlayClick, [&] { udalosti.push_back(1); });
    QObject::connect(&m_ikony, &SoundPlay::SoundPlayBr, [&] { udalosti.push_back(2); });
    QObject::connect(&m_ikony, &SoundPlay::SoundPlayAm, [&] { udalosti.push_back(3); });
    QTest::mouseClick(m_ikony.oblastAm(), Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseClick(m_ikony.oblastReproduktoru(), Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseClick(m_ikony.oblastBr(), Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseClick(m_ikony.oblastBr(), Qt::RightButton, {}, QPoint(2, 2));
    // Pressed on the speaker and released off it is no click.
    QTest::mousePress(m_ikony.oblastReproduktoru(), Qt::LeftButton, {}, QPoint(2, 2));
    // x 40 is beyond the speaker's 21 pixels, though the release is still sent to the speaker.
    QTest::mouseRelease(m_ikony.oblastReproduktoru(), Qt::LeftButton, {}, QPoint(40, 2));
    EXPECT_EQ(udalosti, (std::vector<int>{3, 1, 2}));
}

namespace {

// The icons under a line of text in a window, as the answer box holds them.
class SoundPlayKeysTest : public SkinFixture {
protected:
    void SetUp() override {
        SkinFixture::SetUp();
        auto* sloupec = new QVBoxLayout(&m_okno);
        sloupec->addWidget(m_text);
        sloupec->addWidget(m_ikony);
        // Without a fixed size the layout could stretch the icons away from the 42 x 26 used
        // elsewhere.
        m_ikony->setFixedSize(42, 26);
        m_ikony->setBarvaPozadi(1);
        m_ikony->Nakresli(0);
        // The Tab walks start from the text. A failure here is fatal, so the test body does not
        // run with the focus elsewhere.
        ASSERT_TRUE(testsupport::mys::fokus(*m_text));
    }
    // The focused widget after each Tab, from the text.
    std::vector<QWidget*> tabem(int kolikrat) {
        std::vector<QWidget*> cesta;
        for (int i = 0; i < kolikrat; ++i) {
            // Tab goes to whichever widget has the focus now, so a later call carries on where the
            // last one stopped.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            cesta.push_back(QApplication::focusWidget());
        }
        return cesta;
    }
    static QImage tvar(QWidget* oblast) {
        return static_cast<platform::drawing::SurfaceWidget*>(oblast)->surface().image().convertToFormat(
            QImage::Format_RGB32);
    }

    // The window must stay declared before its children: their initialisers pass its address as
    // the parent, and it deletes them when it is destroyed.
    QWidget m_okno;
    QLineEdit* m_text = new QLineEdit(&m_okno);
    SoundPlay* m_ikony = new SoundPlay(&m_okno);
};

} // namespace

TEST_F(SoundPlayKeysTest, TabReachesTheShownIconsAfterTheTextAndSkipsAHiddenFlag) {
    // The fourth Tab wraps round to the text, which puts the next walk at the same start.
    EXPECT_EQ(tabem(4), (std::vector<QWidget*>{m_ikony->oblastReproduktoru(), m_ikony->oblastAm(),
                                               m_ikony->oblastBr(), m_text}));
    m_ikony->setAm(false);
    EXPECT_EQ(tabem(3), (std::vector<QWidget*>{m_ikony->oblastReproduktoru(), m_ikony->oblastBr(), m_text}));
    m_ikony->setAm(true);
    m_ikony->setBr(false);
    EXPECT_EQ(tabem(3), (std::vector<QWidget*>{m_ikony->oblastReproduktoru(), m_ikony->oblastAm(), m_text}));
    // A click plays the word and leaves the focus where the user types.
    QTest::mouseClick(m_ikony->oblastReproduktoru(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(m_text->hasFocus());
}

// A key with the modifiers it arrives with: the keypad's Enter carries KeypadModifier, the main
// Return key does not.
struct KlavesaKliku {
    Qt::Key klavesa;
    Qt::KeyboardModifiers modifikatory;
};

TEST_F(SoundPlayKeysTest, SpaceAndBothEnterKeysOnAFocusedIconRaiseItsClick) {
    std::vector<int> udalosti;
    QObject::connect(m_ikony, &SoundPlay::SoundPlayClick, [&] { udalosti.push_back(1); });
    QObject::connect(m_ikony, &SoundPlay::SoundPlayBr, [&] { udalosti.push_back(2); });
    QObject::connect(m_ikony, &SoundPlay::SoundPlayAm, [&] { udalosti.push_back(3); });
    for (const KlavesaKliku& k :
         {KlavesaKliku{Qt::Key_Space, Qt::NoModifier}, KlavesaKliku{Qt::Key_Return, Qt::NoModifier},
          KlavesaKliku{Qt::Key_Enter, Qt::KeypadModifier}}) {
        udalosti.clear();
        for (QWidget* oblast : {m_ikony->oblastReproduktoru(), m_ikony->oblastAm(), m_ikony->oblastBr()}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), oblast);
            QTest::keyClick(oblast, k.klavesa, k.modifikatory);
            // Another key clicks nothing.
            QTest::keyClick(oblast, Qt::Key_A);
        }
        // Tab visits speaker, Am, Br, so the recorded numbers run 1, 3, 2. A second click from one
        // key press, or one from the A key, would lengthen the list.
        EXPECT_EQ(udalosti, (std::vector<int>{1, 3, 2})) << k.klavesa;
        // This Tab brings the focus back to the text, so the next key's round meets the icons in
        // the same order.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(m_text->hasFocus());
    }
    // A release whose press went to another control (the text's Enter) clicks nothing.
    udalosti.clear();
    // The speaker gets the focus but no press of Return, so focus alone must not turn the release
    // into a click.
    QTest::keyClick(m_text, Qt::Key_Tab);
    QTest::keyRelease(m_ikony->oblastReproduktoru(), Qt::Key_Return);
    EXPECT_TRUE(udalosti.empty());
}

TEST_F(SoundPlayKeysTest, OnlyTheFocusedIconShowsTheFocusFrame) {
    const std::vector<QWidget*> oblasti{m_ikony->oblastReproduktoru(), m_ikony->oblastAm(),
                                        m_ikony->oblastBr()};
    // These pictures are taken while the text has the focus, so they show the icons without a
    // frame.
    std::vector<QImage> bez;
    for (QWidget* o : oblasti)
        bez.push_back(tvar(o));
    for (size_t i = 0; i < oblasti.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), oblasti[i]);
        for (size_t j = 0; j < oblasti.size(); ++j)
            EXPECT_EQ(tvar(oblasti[j]) != bez[j], i == j) << i << " " << j;
        // The frame runs round the edge and leaves the picture inside as it was.
        const QImage s = tvar(oblasti[i]);
        // Two pixels are cut from each side: 17 x 22 remain of the speaker and 13 x 7 of a flag.
        EXPECT_EQ(s.copy(2, 2, s.width() - 4, s.height() - 4),
                  bez[i].copy(2, 2, s.width() - 4, s.height() - 4));
    }
    // Once the focus is back on the text, the last icon must have lost its frame as well.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    for (size_t j = 0; j < oblasti.size(); ++j)
        EXPECT_EQ(tvar(oblasti[j]), bez[j]) << j;
}

// A judged answer box draws the icons on grey, the picture mode on white: on both the focused icon's frame
// stands out clearly along each of its four edges, so Tab's stop on a sound is never mistaken for a button.
TEST_F(SoundPlayKeysTest, TheFocusFrameStandsOutOnTheGreyAndTheWhiteGround) {
    for (const int barva : {0, 1}) {
        SCOPED_TRACE(barva);
        m_ikony->setBarvaPozadi(barva);
        m_ikony->Nakresli(0);
        for (QWidget* oblast : {m_ikony->oblastReproduktoru(), m_ikony->oblastAm(), m_ikony->oblastBr()}) {
            // Taken before Tab reaches this icon, so the frame is the difference between `bez` and
            // `s`.
            const QImage bez = tvar(oblast);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), oblast);
            const QImage s = tvar(oblast);
            const int w = s.width();
            const int h = s.height();
            // Each edge is a strip one pixel thick and is measured alone, so a strong edge cannot
            // make up for a faint one. For the speaker the bottom strip is at y 25 and the right
            // one at x 20.
            for (const QRect okraj :
                 {QRect(0, 0, w, 1), QRect(0, h - 1, w, 1), QRect(0, 0, 1, h), QRect(w - 1, 0, 1, h)})
                EXPECT_GE(testsupport::kontrastZmeny(bez, s, okraj), testsupport::kZretelnyKontrast)
                    << oblast->objectName().toStdString() << " " << okraj.x() << "," << okraj.y();
        }
        // Leaving the last icon clears its frame before the next ground is drawn and new reference
        // pictures are taken.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(m_text->hasFocus());
    }
}
