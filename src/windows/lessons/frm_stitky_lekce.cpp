/*
 * Ties one group to a list of its lessons and to a button that removes the current one. The
 * constructor hands m_lekce to the list control once; Obnov then refills that same collection by
 * the group's name and redraws it, at opening and after each press. Sizes are worked out in twips.
 */
#include "windows/lessons/frm_stitky_lekce.h"

#include "core/windows/dialog_okna.h"
#include "learning/c_stitky_polozka.h"
#include "platform/numerics.h"
#include "ui/controls/button_w.h"
#include "ui/list/prehled.h"
#include "ui/skin/c_skiny.h"

namespace windows {

frmStitkyLekce::frmStitkyLekce(c_stitky_polozka& stitek, QWidget* parent) : QDialog(parent), m_stitek(stitek) {
    okna::pripravDialog(*this, QStringLiteral("Lekce ve skupině: ") + stitek.Nazev(), 8430, 5340,
                        okna::Pozadi::SkinMale, false);
    m_prehled = new Prehled(this);
    m_prehled->Seznam(&m_lekce);
    m_prehled->FormatovaniSlupce().NactiVypisSkupin();
    m_cmdOdstranit = okna::tlacitko(this, QStringLiteral("Odstranit vybranou lekci"), 0, 0, 2535);
    connect(m_cmdOdstranit, &controls::ButtonW::Click, this, &frmStitkyLekce::odstranit);
    okna::menitelnaVelikost(*this);
    Obnov();
}

void frmStitkyLekce::Obnov() {
    m_lekce.setKeyWord(m_stitek.Nazev());
    m_lekce.NactiVse();
    m_prehled->ZobrazPrehled(0);
}

void frmStitkyLekce::odstranit() {
    // An empty collection gives null here, so a press then removes nothing and only reloads.
    if (const C_skupina* lekce = m_lekce.Count() > 0 ? m_lekce.Item(m_prehled->ListIndex()) : nullptr)
        m_stitek.OdstranitLekci(lekce->IdCislo());
    Obnov();
}

void frmStitkyLekce::resizeEvent(QResizeEvent*) {
    const int okraj = OkrajSkinu();
    const int sirka = platform::pixelsToTwips(width());
    const int vyska = platform::pixelsToTwips(height());
    okna::umisti(*m_prehled, okraj, okraj, sirka - 2 * okraj, vyska - 3 * okraj);
    const int tlacitko = platform::pixelsToTwips(m_cmdOdstranit->width());
    const int vyskaTlacitka = platform::pixelsToTwips(m_cmdOdstranit->height());
    // The list ends at vyska - 2 * okraj, so the button starts half its own height below it and
    // lines up with its right edge.
    okna::umisti(*m_cmdOdstranit, sirka - okraj - tlacitko, vyska - 2 * okraj + vyskaTlacitka / 2, tlacitko,
                 vyskaTlacitka);
}

} // namespace windows
