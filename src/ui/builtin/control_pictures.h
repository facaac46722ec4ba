// Pictures that belong to controls themselves, apart from any skin: the push button's own faces, the two
// pronunciation flags and the pieces of the progress meter.
#pragma once

#include <QImage>

namespace vestavene {

// The push button's faces before the skin is there: 105 x 41 pixels, for the looks 'N', 'A' and 'D'.
QImage tvarTlacitka(char vzhled);

// The flags beside the pronunciation speaker, 16 x 11 pixels.
QImage vlajkaAmericka();
QImage vlajkaBritska();

// The progress meter's pictures, at the pixel sizes its block count depends on.
enum class KusMeridla {
    plocha,
    HranaH,
    hranad,
    hranaL,
    hranap,
    rohlh,
    rohph,
    rohld,
    rohpd,
    progH,
    progS,
    progD
};
inline constexpr int kPocetKusuMeridla = 12;
QImage kusMeridla(KusMeridla kus);
const char* nazevKusuMeridla(KusMeridla kus);

} // namespace vestavene
