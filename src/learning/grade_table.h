// The grade of a test as the user sees it: one table of marks, letters and colours shared by the end-of-test
// dialog and the test window's tool bar, indexed by the share of right answers.
#pragma once

#include <QString>
#include <cstdint>

namespace znamky {

// How user setting 35 shows a result.
enum class Hodnoceni { Procenta = 0, Znamky = 1, Pismena = 2 };

inline constexpr int kPocetPozic = 14;

// The table position for a share of right answers in percent: 13 - Int(p / (100 / 13)), so 100 gives 0
// and 0 to 7 give 13. The share is held to 0..100 first, so no result falls outside the table.
int pozice(double procent);

// The mark "1*" .. "5" and the letter "A+" .. "F" at a position (0..13); position 12 is "E".
QString znamka(int pozice);
QString pismeno(int pozice);
// The colour of a position as 0xBBGGRR: greens for 1, orange for 3, red from 4 down.
uint32_t barva(int pozice);

// The grade text for a setting: marks or letters from the table, the empty text for any other setting.
// The percentage form is the caller's, since its figure is another one than the share.
QString text(int hodnoceni, double procent);

} // namespace znamky
