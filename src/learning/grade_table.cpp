/*
 * Turns a share of right answers into a grade by way of a row number in one fixed table, best
 * grade first. The mark, letter and colour lookups share one bounds-checked row access, and the
 * combined text picks its column by the setting.
 */
#include "learning/grade_table.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace znamky {

namespace {

struct Radek {
    const char* znamka;
    const char* pismeno;
    uint32_t barva;
};

constexpr std::array<Radek, kPocetPozic> kTabulka{{
    {"1*", "A+", 0x00FF00},
    {"1", "A", 0x00FF00},
    {"1-", "A-", 0x00FF00},
    {"2+", "B+", 0x00C000},
    {"2", "B", 0x00C000},
    {"2-", "B-", 0x00C000},
    {"3+", "C+", 0x0040C0},
    {"3", "C", 0x0040C0},
    {"3-", "C-", 0x0040C0},
    {"4+", "D+", 0x0000FF},
    {"4", "D", 0x0000FF},
    {"4-", "D-", 0x0000FF},
    {"5+", "E", 0x0000FF},
    {"5", "F", 0x0000FF},
}};

const Radek& radek(int pozice) {
    // A position outside the table reads the nearest end row: -1 gives "1*", 20 gives "5".
    return kTabulka[static_cast<size_t>(std::clamp(pozice, 0, kPocetPozic - 1))];
}

} // namespace

int pozice(double procent) {
    // NaN passes through a clamp and has no defined conversion to int, so it counts as 0.
    const double p = std::isnan(procent) ? 0.0 : std::clamp(procent, 0.0, 100.0);
    // For 50 percent, 50 / 7.69 is 6.5, floored to 6, so position 7, mark "3".
    return 13 - static_cast<int>(std::floor(p / (100.0 / 13.0)));
}

QString znamka(int pozice) {
    return QString::fromLatin1(radek(pozice).znamka);
}
QString pismeno(int pozice) {
    return QString::fromLatin1(radek(pozice).pismeno);
}
uint32_t barva(int pozice) {
    return radek(pozice).barva;
}

QString text(int hodnoceni, double procent) {
    switch (static_cast<Hodnoceni>(hodnoceni)) {
    case Hodnoceni::Znamky:
        return znamka(pozice(procent));
    case Hodnoceni::Pismena:
        return pismeno(pozice(procent));
    default:
        return {};
    }
}

} // namespace znamky
