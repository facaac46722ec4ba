// The 32 settings of a test type: how a test asks and judges words, which words take part, the hints and
// the constants of the memory model; and the three thoroughness levels that set the increments together.
#pragma once

#include <QString>
#include <cstdint>

// Every setting of a new object is 0, false or empty; real values come from a table row or a copy. The
// object keeps any value it is given; the ranges in the comments are what the settings dialog offers.
struct NastaveniZkouseni {
    bool OcekavanaAnglicky = false; // the answer is English and the question Czech
    int32_t ZpusobZkouseni = 0;     // 0 typed, 1 recalled and self-assessed, 2 one of eight pictures
    bool PouzivatSebeHodnoceni = false;
    bool KontrolovatPreklepy = false; // an answer judged as a typing error counts as right
    bool HadatZnovu = false;
    bool VysvetleniNaZacatku = false;
    bool VysvetleniNaKonci = false; // not stored: false for every type read from the table
    bool ObrazekNaZacatku = false;
    bool ObrazekNaKonci = false;
    bool ZvukNaZacatku = false;
    bool ZvukNaKonci = false;
    bool ZobrazPrvni = false;
    int16_t CasNaVzpomenuti = 0; // tenths of a second, 0..180; with CasNaPismenko 0 too, no time limit
    int16_t CasNaPismenko = 0;   // extra tenths of a second per letter of the expected answer, 0..180
    bool ZkousetNepravidelnyTvarNormal = false;
    bool ZkousetNepravidelnyTvarMin = false;
    bool ZkousetNepravidelnyTvarPricesti = false;
    bool ZkousetNepravidelnyTvarMnozne = false;
    int16_t MiraNahody = 0;         // 0..100
    int16_t PrirustekSMT = 0;       // 0..100
    int16_t PrirustekMTM = 0;       // 0..100
    int16_t PrirustekLTM = 0;       // 0..100
    int16_t PotlacOpakovani = 0;    // 0..10
    int16_t ZvyhodneniSlovicek = 0; // 0 none, 1 slight, 2 strong, 3 known words are left out
    bool FiltrObrazek = false;
    bool FiltrZvuk = false;
    bool FiltrVysvetleni = false;
    bool FiltrNepravidelne = false;
    bool FiltrCesky = false;
    bool FiltrJenJednou = false;
    bool NapovedaZdarma = false;
    bool NapovedaPrvniAutomaticky = false;

    bool operator==(const NastaveniZkouseni&) const = default;
};

// Thoroughness: the three increments are offered together under one name, and a type's level is known by
// its short-term increment alone.
namespace Dukladnost {

inline constexpr int kZadna = -1;
inline constexpr int kPocetUrovni = 3;

// "rychlé", "normální", "důkladné" for levels 0 to 2.
QString Nazev(int uroven);
// The level of the settings, or kZadna when the short-term increment is none of 40, 20 and 10.
int Uroven(const NastaveniZkouseni& nastaveni);
// Sets the three increments of a level 0 to 2; throws std::out_of_range for any other level.
void Nastav(NastaveniZkouseni& nastaveni, int uroven);

} // namespace Dukladnost
