// The pictures of the program itself, apart from any skin: the splash window's background and the
// program icon that the frame and every dialog carry.
#pragma once

#include <QIcon>
#include <QImage>

namespace vestavene {

// The splash window's background, 333 x 197 pixels (4995 x 2955 twips), with room for the status
// line and the version at its foot.
QImage pozadiUvodu();

// The program icon, drawn at the usual icon sizes.
QIcon ikonaProgramu();

} // namespace vestavene
