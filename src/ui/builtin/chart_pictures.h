// The colour gradients that the chart controls lay over their bars and curves.
#pragma once

#include <QImage>

namespace vestavene {

// The success-rate bar: 25 x 69 pixels, green at the top through yellow to red at the bottom, its left
// and right edges a little darker.
QImage sloupecUspesnosti();

// The knowledge curve's fill: 3 x 75 pixels, every row one colour, from dark green at the top over light
// green and nearly white to pink and red at the bottom.
QImage prechodZnalosti();

} // namespace vestavene
