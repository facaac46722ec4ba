// The tool bar's items that only show information: statistics rows with a three-coloured bar, the result
// as a percentage, mark or letter, the progress marker, the speaker icon and the clock. Each is drawn at
// an x (twips) and gives back the x where the next item starts.
#pragma once

#include "platform/drawing/drawing_surface.h"

#include <array>
#include <cstdint>

class C_Skiny;

namespace ribbon {

inline constexpr double kSirkaStatistiky = 2000;

// The rows the statistics items last read; one set per tool bar, shared by its statistics items.
struct Statistika {
    std::array<QString, 3> popisky;
    std::array<int16_t, 3> cisla{};
};

// Reads up to three entries "label|number;" into the set; rows past the last entry keep what they held.
void nactiStatistiku(const QString& text, Statistika& pamet);
// The widths (twips) of the three bar pieces: the 2,000 twips divided in proportion, whole twips that
// add up to exactly 2,000; all zero when every number is 0. Negative numbers count as 0.
std::array<double, 3> kusyPruhu(const std::array<int16_t, 3>& cisla);
// The result as user setting 35 shows it: "%" after the text (0), a mark (1) or a letter (2) for a number,
// "-" for a text that is no number, nothing for any other setting.
QString textVysledku(int hodnoceni, const QString& text);
// A number of seconds as the clock shows it, "0:01:05"; hours go on past 24.
QString textCasu(const QString& sekundy);

double NakresliStat(platform::drawing::DrawingSurface& s, const C_Skiny* skin, double x, const QString& text,
                    Statistika& pamet);
double NakresliStatProc(platform::drawing::DrawingSurface& s, double x, double vyskaOvladace,
                        const QString& text, int hodnoceni);
// Draws the scale and the marker at x; gives x back, so the result is drawn over the scale.
double NakresliStatPrubeh(platform::drawing::DrawingSurface& s, const C_Skiny* skin, double x,
                          const QString& text);
double NakresliZvuk(platform::drawing::DrawingSurface& s, const C_Skiny* skin, double x,
                    double vyskaOvladace);
double NakresliCas(platform::drawing::DrawingSurface& s, const C_Skiny* skin, double x, const QString& text);

} // namespace ribbon
