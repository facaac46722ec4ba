// The figures of the statistics summary, read for one user: each query takes the user as a bound value.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace windows {

struct SouhrnStatistiky {
    struct DenGrafu {
        int32_t Den = 0;
        int32_t Slovicek = 0;
    };

    int32_t slovicekVProgramu = 0; // shipped words and the user's own new words
    int32_t vyzkouseno = 0;        // T: words tested (memory kind 0)
    std::optional<double> prumer;  // the average of spravne; none without answers
    int32_t dnu = 0;               // distinct answer days
    int32_t zkouseni = 0;          // distinct test runs
    std::array<int32_t, 5> pameti{}; // words with a memory row of kind 1 to 5
    std::vector<DenGrafu> graf;    // words first tested per day, by day

    static SouhrnStatistiky nacti(int32_t uzivatel);
};

// The share of right answers in per cent, rounded up, of an average between -1 (all right) and 0: -Int(100
// x), with a tolerance so that exact shares are not pushed up by binary rounding (11 of 20 gives 55).
int32_t procentoSpravnych(double prumer);

} // namespace windows
