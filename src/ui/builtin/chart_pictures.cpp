/*
 * Paints fixed vertical gradients row by row. Each public function hands its table of key rows and
 * colours to a shared painter, which blends a colour for every row and can darken the side
 * columns. A table must start at row 0, ascend and not be empty; here the last key row is also the
 * picture's last row, so the bottom gets that colour exactly.
 */
#include "ui/builtin/chart_pictures.h"

#include "platform/numerics.h"

#include <span>

namespace vestavene {

namespace {

// A colour of the run at row `radek`, between the two neighbouring key rows.
struct Zastavka {
    int radek;
    QColor barva;
};

// The first pair whose second key row is not above this row is blended. In the success bar, row 17
// is halfway from 0 to 34, so red goes from 46 to 244 and gives 145 (145.5 cut off).
QColor barvaRadku(std::span<const Zastavka> zastavky, int radek) {
    for (size_t i = 1; i < zastavky.size(); ++i) {
        const Zastavka& a = zastavky[i - 1];
        const Zastavka& b = zastavky[i];
        if (radek > b.radek)
            continue;
        const double t = b.radek == a.radek ? 0 : static_cast<double>(radek - a.radek) / (b.radek - a.radek);
        const auto mezi = [t](int x, int y) { return static_cast<int>(x + (y - x) * t + 0.5); };
        return QColor(mezi(a.barva.red(), b.barva.red()), mezi(a.barva.green(), b.barva.green()),
                      mezi(a.barva.blue(), b.barva.blue()));
    }
    return zastavky.back().barva;
}

QImage prechod(std::span<const Zastavka> zastavky, int sirka, int vyska, int tmavsiOkraj) {
    QImage obrazek(sirka, vyska, QImage::Format_RGB32);
    for (int y = 0; y < vyska; ++y) {
        const QColor barva = barvaRadku(zastavky, y);
        for (int x = 0; x < sirka; ++x) {
            // With 25 columns and an edge of 2, columns 0, 1, 23 and 24 are darkened; an edge of 0
            // matches no column.
            const bool okraj = x < tmavsiOkraj || x >= sirka - tmavsiOkraj;
            obrazek.setPixel(x, y, (okraj ? barva.darker(125) : barva).rgb());
        }
    }
    return obrazek;
}

} // namespace

QImage sloupecUspesnosti() {
    static const Zastavka zastavky[] = {
        {0, QColor(0x2E, 0xB8, 0x3A)},
        {34, QColor(0xF4, 0xE0, 0x32)},
        {68, QColor(0xD8, 0x2A, 0x1E)},
    };
    return prechod(zastavky, 25, 69, 2);
}

QImage prechodZnalosti() {
    static const Zastavka zastavky[] = {
        {0, platform::colorFromBgr(0x00733A)},  {10, platform::colorFromBgr(0x02C666)},
        {20, platform::colorFromBgr(0x35FA98)}, {30, platform::colorFromBgr(0x89FCC3)},
        {40, platform::colorFromBgr(0xE4FCF0)}, {43, platform::colorFromBgr(0xFBFEFF)},
        {50, platform::colorFromBgr(0xCBBCFF)}, {60, platform::colorFromBgr(0x7C5CF7)},
        {70, platform::colorFromBgr(0x3A0DEC)}, {74, platform::colorFromBgr(0x320AD4)},
    };
    return prechod(zastavky, 3, 75, 0);
}

} // namespace vestavene
