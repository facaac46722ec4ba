// What every page of the frame calls when it loads, the page the frame currently shows, and the painter
// that gives a control the piece of the skin background lying under it. The frame itself belongs to the
// program above this layer, which installs it here.
#pragma once

#include <functional>

class QWidget;

namespace controls {
class OdkazNaPozadi;
}
namespace platform::drawing {
class SurfaceWidget;
}
namespace windows {
class Stranka;
}

namespace windows {

// Gives the frame that shows the pages, making it on first use.
using RamStranek = std::function<QWidget&()>;
// Installs the frame; the program does so before its first page loads.
void NastavRamStranek(RamStranek ram);

} // namespace windows

namespace Main_hlavni {

// Makes the page the frame's current page: into the frame, sized to it, with the skin's background,
// and the frame's caption the page's caption followed by " - Tarvenix". The frame shows itself with
// its first page.
void AktivujFormular(windows::Stranka& stranka);

// The page the frame shows, or nullptr once that page is gone.
windows::Stranka* AktualniFormular();

// Copies the rectangle (left, top, width, height), in twips, of the skin's full background onto the
// target at its own (0, 0). With the target's position on its page it looks transparent.
void VykresliPozadi(platform::drawing::SurfaceWidget& cil, double left, double top, double width,
                    double height);
// The same for a link, which keeps the piece and repaints its background from it.
void VykresliPozadi(controls::OdkazNaPozadi& cil, double left, double top, double width, double height);

} // namespace Main_hlavni
