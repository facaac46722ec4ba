/*
 * Connects pages with the frame that the program supplies as a function. AktivujFormular fetches
 * the frame, fits the page into it and remembers it as the current page, while VykresliPozadi cuts
 * out the skin background for single controls. NastavRamStranek must run first, because calling an
 * empty std::function throws.
 */
#include "windows/aktivace_formulare.h"

#include "platform/drawing/surface_widget.h"
#include "ui/controls/background_piece.h"
#include "ui/controls/link_buttons.h"
#include "ui/skin/c_skiny.h"
#include "windows/stranka.h"

#include <QPointer>
#include <utility>

namespace windows {
namespace {
RamStranek g_ram;
}

void NastavRamStranek(RamStranek ram) {
    g_ram = std::move(ram);
}

} // namespace windows

namespace Main_hlavni {
namespace {
// QPointer becomes null by itself when the page is deleted, so AktualniFormular does not return a
// dangling pointer.
QPointer<windows::Stranka> g_aktualniFormular;
}

void AktivujFormular(windows::Stranka& stranka) {
    g_aktualniFormular = &stranka;
    QWidget& ram = windows::g_ram();
    // Qt hides a widget when its parent changes, and a child added to a visible window stays
    // hidden until it is shown.
    if (stranka.parentWidget() != &ram)
        stranka.setParent(&ram);
    stranka.setGeometry(ram.rect());
    if (const C_Skiny* skin = Skiny())
        stranka.NastavPozadi(skin->Pozadi());
    ram.setWindowTitle(stranka.windowTitle() + QStringLiteral(" - Tarvenix"));
    if (!ram.isVisible())
        ram.show();
}

windows::Stranka* AktualniFormular() {
    return g_aktualniFormular.data();
}

void VykresliPozadi(platform::drawing::SurfaceWidget& cil, double left, double top, double width,
                    double height) {
    // Without a skin the target keeps its present content.
    const C_Skiny* skin = Skiny();
    if (!skin)
        return;
    const auto vyrez = controls::vyrezPozadi(left, top, width, height);
    cil.surface().paintPicture(skin->PozadiPod(vyrez), 0, 0, vyrez);
    cil.update();
}

void VykresliPozadi(controls::OdkazNaPozadi& cil, double left, double top, double width, double height) {
    if (const C_Skiny* skin = Skiny()) {
        const auto vyrez = controls::vyrezPozadi(left, top, width, height);
        cil.PaintPicture(skin->PozadiPod(vyrez), 0, 0, vyrez);
    }
}

} // namespace Main_hlavni
