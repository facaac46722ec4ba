/*
 * Makes a page the current one inside the main frame, sized to it and with the skin's background,
 * and paints pieces of that background onto other surfaces.
 */
#include "app/aktivace_formulare.h"

#include "app/frm_main.h"
#include "platform/drawing/surface_widget.h"
#include "ui/skin/c_skiny.h"
#include "windows/stranka.h"

#include <QPointer>

namespace Main_hlavni {
namespace {
QPointer<windows::Stranka> g_aktualniFormular;
}

void AktivujFormular(windows::Stranka& stranka) {
    // Must come before MDIForm_Resize, which fits whatever page AktualniFormular returns; the
    // QPointer turns null once the page is destroyed.
    g_aktualniFormular = &stranka;
    app::frmMain& ram = app::frmmain();
    if (stranka.parentWidget() != &ram)
        stranka.setParent(&ram);
    ram.MDIForm_Resize();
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
    const C_Skiny* skin = Skiny();
    if (!skin)
        return;
    // Source offset equals the target's place: a control at 100, 50 shows the picture from 100,
    // 50.
    platform::drawing::PictureArea vyrez;
    vyrez.width1 = width;
    vyrez.height1 = height;
    vyrez.x2 = left;
    vyrez.y2 = top;
    vyrez.width2 = width;
    vyrez.height2 = height;
    cil.surface().paintPicture(skin->Pozadi(), 0, 0, vyrez);
    cil.update();
}

} // namespace Main_hlavni
