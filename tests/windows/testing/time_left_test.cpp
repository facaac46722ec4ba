// The remaining-time bar: how much of the strip the bar covers, rounding, and resizing.
#include "windows/testing/time_left.h"

#include <gtest/gtest.h>

namespace {

// The pixels of the bar's first row that are not white.
int pokryto(const windows::TimeLeft& pruh) {
    const QImage obraz = pruh.plocha()->surface().image();
    int n = 0;
    for (int x = 0; x < obraz.width(); ++x)
        n += obraz.pixel(x, obraz.height() / 2) != qRgb(255, 255, 255);
    return n;
}

TEST(TimeLeftTest, TheShareCoversTheStripFromTheLeft) {
    windows::TimeLeft pruh;
    pruh.resize(200, 10);
    pruh.show();
    EXPECT_EQ(pruh.Procenta(), 0);
    for (const auto& [procenta, pixelu] :
         {std::pair{100.0, 200}, {50.0, 100}, {0.0, 0}, {-20.0, 0}, {150.0, 200}, {12.5, 24}, {13.5, 28}}) {
        pruh.setProcenta(procenta);
        EXPECT_EQ(pokryto(pruh), pixelu) << procenta;
    }
    EXPECT_EQ(pruh.Procenta(), 14); // 13.5 rounds half to even
}

TEST(TimeLeftTest, ResizingKeepsTheDrawingUntilTheNextShare) {
    windows::TimeLeft pruh;
    pruh.resize(200, 10);
    pruh.show();
    pruh.setProcenta(50);
    pruh.resize(400, 10);
    EXPECT_EQ(pruh.plocha()->size(), QSize(400, 10));
    EXPECT_EQ(pokryto(pruh), 100);
    pruh.setProcenta(50);
    EXPECT_EQ(pokryto(pruh), 200);
}

} // namespace
