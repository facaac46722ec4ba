// The pixel size of every file of the default skin, taken from the controls that draw it (15 twips a
// pixel): button faces 1575 x 615 twips, scroll parts as wide as the 255-twip bar, tool-bar pieces as
// high as the 1380-twip tool bar, tiles of 615 twips, the page background larger than any screen and the dialog background as large as
// the largest dialog.
#pragma once

#include <QSize>
#include <QString>

namespace skinart {

// The size of a skin file by its name as the skin format writes it ("select\NLH.jpg").
QSize velikostSouboru(const QString& soubor);

// The page background, larger than any screen; the dialog background is its top-left corner.
inline constexpr QSize kVelikostPozadi{2560, 1440};

// The placeholder "err.gif" that stands in for a missing file.
inline constexpr QSize kVelikostZastupce{16, 16};

} // namespace skinart
