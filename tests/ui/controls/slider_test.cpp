// The slider: the marker's place, the value from the pointer held in the range, and drawing only on
// Refresh or a read of the value.
#include "platform/drawing/surface_widget.h"
#include "ui/controls/slider.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace slider_geometry;

TEST(SliderGeometry, MarkerAndPointer) {
    // 3375 twips wide with 500 of margin: the track runs from 500 to 2875.
    EXPECT_FLOAT_EQ(*poloha(50, 0, 100, 3375, 500), 1687.5);
    EXPECT_FALSE(poloha(50, 0, 0, 3375, 500).has_value());
    EXPECT_FALSE(poloha(50, 30, 30, 3375, 500).has_value());
    struct Pripad {
        float min;
        float x;
        float value;
    };
    for (const Pripad p : {Pripad{0, 500, 0}, Pripad{0, 2875, 100}, Pripad{0, 3000, 100}, Pripad{0, 100, 0},
                           Pripad{20, 500, 20}, Pripad{20, 2875, 80}})
        EXPECT_FLOAT_EQ(*hodnota(p.x, p.min, 100, 3375, 500), p.value) << p.min << " " << p.x;
    EXPECT_FALSE(hodnota(500, 0, 100, 1000, 500).has_value()); // no track to measure on
    EXPECT_FLOAT_EQ(*poloha(80, 20, 100, 3375, 500), 2875);
}

bool cernySloupec(slider& s, int x) {
    const QImage obraz = s.findChild<platform::drawing::SurfaceWidget*>()->surface().image();
    return qGray(obraz.pixel(x, 2)) < 50;
}

TEST(SliderWidget, DrawsOnRefreshAndFollowsPresses) {
    slider s;
    s.resize(225, 20); // 3375 twips
    s.show();
    s.setMax(100);
    s.setMin(0);
    s.setValue(50);
    EXPECT_FALSE(cernySloupec(s, 112)); // not drawn until Refresh
    s.Refresh();
    EXPECT_TRUE(cernySloupec(s, 112) || cernySloupec(s, 113));

    auto* plocha = s.findChild<platform::drawing::SurfaceWidget*>();
    QTest::mouseClick(plocha, Qt::LeftButton, Qt::NoModifier, QPoint(224, 10));
    EXPECT_FLOAT_EQ(s.Value(), 100);
    QTest::mouseClick(plocha, Qt::RightButton, Qt::NoModifier, QPoint(60, 10));
    EXPECT_FLOAT_EQ(s.Value(), 100);
    QTest::mouseClick(plocha, Qt::LeftButton, Qt::NoModifier, QPoint(2, 10));
    EXPECT_FLOAT_EQ(s.Value(), 0);
}

} // namespace
