// The ten stages of the Hangman gallows, drawn by the program itself: 0 an empty hill, each wrong try a
// piece more, 9 the hanged man. 300 x 406 pixels (4500 x 6090 twips), transparent around the drawing.
#pragma once

#include <QImage>

namespace vestavene {

inline constexpr int kStupnuSibenice = 10;

// The picture of the stage; a number outside 0 to 9 gives the nearest stage.
QImage stupenSibenice(int stupen);

} // namespace vestavene
