// The sound icons: the ground colour, the stored background, the hovered speaker, the flags' visibility
// and the three click events.
#include "skin_fixture.h"
#include "ui/builtin/control_pictures.h"
#include "ui/controls/sound_play.h"

#include <QTest>

namespace {

class SoundPlayTest : public SkinFixture {
protected:
    void SetUp() override {
        SkinFixture::SetUp();
        m_ikony.resize(42, 26);
        m_ikony.show();
    }
    QImage reproduktor() {
        return static_cast<platform::drawing::SurfaceWidget*>(m_ikony.oblastReproduktoru())
            ->surface()
            .image();
    }
    QImage vlastni() { return m_ikony.surface().image(); }
    void pohyb(QWidget* kam, QPoint bod) {
        QMouseEvent e(QEvent::MouseMove, bod, kam->mapToGlobal(QPointF(bod)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(kam, &e);
    }

    SoundPlay m_ikony;
};

bool stejne(const QImage& a, const QImage& b) {
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST_F(SoundPlayTest, LayoutPutsTheSpeakerLeftAndTheFlagsAtTheRightEdge) {
    EXPECT_EQ(m_ikony.oblastReproduktoru()->geometry(), QRect(0, 0, 21, 26));
    EXPECT_EQ(m_ikony.oblastAm()->geometry(), QRect(25, 0, 17, 11));
    EXPECT_EQ(m_ikony.oblastBr()->geometry(), QRect(25, 11, 17, 11));
}

TEST_F(SoundPlayTest, OnlyOneMeansAWhiteGround) {
    for (int barva : {0, 2, -1, 1}) {
        m_ikony.setBarvaPozadi(barva);
        m_ikony.Nakresli(0);
        const QRgb ocekavana = barva == 1 ? qRgb(255, 255, 255) : qRgb(0xE0, 0xE0, 0xE0);
        EXPECT_EQ(vlastni().pixel(22, 24), ocekavana) << barva;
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
    pohyb(m_ikony.oblastReproduktoru(), QPoint(22, 5));
    EXPECT_TRUE(stejne(reproduktor(), normalni));
    pohyb(m_ikony.oblastReproduktoru(), QPoint(5, 5));
    QEvent odchod(QEvent::Leave);
    QCoreApplication::sendEvent(m_ikony.oblastReproduktoru(), &odchod);
    EXPECT_TRUE(stejne(reproduktor(), normalni));
    // A stored background repaints the normal speaker at once, even under the pointer.
    pohyb(m_ikony.oblastReproduktoru(), QPoint(5, 5));
    QImage pozadi(42, 26, QImage::Format_RGB32);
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
    m_ikony.PaintPicture(pozadi, 0, 0, {0.0, 390.0});
    EXPECT_EQ(vlastni().pixel(22, 24), qRgb(0xE0, 0xE0, 0xE0));
    m_ikony.PaintPicture(pozadi, 0, 0, {630.0, 390.0, 0.0, 0.0, 630.0, 390.0},
                         platform::drawing::RasterOp::And);
    EXPECT_EQ(vlastni().pixel(22, 24), zelena);
    EXPECT_EQ(reproduktor().pixel(20, 25), zelena);
    m_ikony.Nacist();
    EXPECT_EQ(vlastni().pixel(22, 24), zelena);
}

TEST_F(SoundPlayTest, FlagsShowUntilTheirOwnPropertyIsSet) {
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
    EXPECT_TRUE(stejne(am.copy(0, 0, 16, 11), vestavene::vlajkaAmericka()));
}

TEST_F(SoundPlayTest, EachAreaRaisesItsOwnClick) {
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
    QTest::mouseRelease(m_ikony.oblastReproduktoru(), Qt::LeftButton, {}, QPoint(40, 2));
    EXPECT_EQ(udalosti, (std::vector<int>{3, 1, 2}));
}
