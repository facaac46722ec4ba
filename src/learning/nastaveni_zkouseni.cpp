/*
 * Keeps the three thoroughness levels as rows of one table, used both to write a level's
 * increments into the settings and to recognise the level from them.
 */
#include "learning/nastaveni_zkouseni.h"

#include <array>
#include <stdexcept>

namespace Dukladnost {
namespace {

struct Uroven_ {
    const char16_t* nazev;
    int16_t smt, mtm, ltm;
};

constexpr std::array<Uroven_, kPocetUrovni> kUrovne{{
    {u"rychlé", 40, 60, 96},
    {u"normální", 20, 30, 48},
    {u"důkladné", 10, 15, 24},
}};

const Uroven_& uroven(int cislo) {
    if (cislo < 0 || cislo >= kPocetUrovni)
        throw std::out_of_range("no such thoroughness level");
    return kUrovne[static_cast<size_t>(cislo)];
}

} // namespace

QString Nazev(int cislo) {
    return QString::fromUtf16(uroven(cislo).nazev);
}

int Uroven(const NastaveniZkouseni& nastaveni) {
    // Only smt is compared, so increments of 20, 1 and 1 still read as level 1.
    for (int i = 0; i < kPocetUrovni; ++i)
        if (kUrovne[static_cast<size_t>(i)].smt == nastaveni.PrirustekSMT)
            return i;
    return kZadna;
}

void Nastav(NastaveniZkouseni& nastaveni, int cislo) {
    // The lookup throws before the first write, so a bad level leaves the settings unchanged.
    const Uroven_& u = uroven(cislo);
    nastaveni.PrirustekSMT = u.smt;
    nastaveni.PrirustekMTM = u.mtm;
    nastaveni.PrirustekLTM = u.ltm;
}

} // namespace Dukladnost
