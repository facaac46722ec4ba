/*
 * Shows the groups of a shared collection in a list and applies the tool bar's commands to the
 * current one. The list reads the collection through m_seznam, and Click changes a group, reloads
 * the collection and redraws the list, in that order. The collection belongs to the caller and has
 * to outlive the dialog.
 */
#include "windows/lessons/frm_stitky.h"

#include "core/windows/dialog_okna.h"
#include "learning/c_stitky.h"
#include "platform/numerics.h"
#include "ui/controls/my_ribbon.h"
#include "ui/list/prehled.h"
#include "ui/skin/c_skiny.h"

namespace windows {

frmStitky::frmStitky(C_Stitky& stitky, QWidget* parent)
    : QDialog(parent), m_stitky(stitky), m_seznam(stitky) {
    okna::pripravDialog(*this, QStringLiteral("Správce skupin"), 7590, 6525, okna::Pozadi::Skin, false);
    m_ribbon = new controls::MyRibbon(this);
    m_ribbon->NactiNastaveni();
    using controls::MyRibbon;
    m_ribbon->Add(QStringLiteral("kat1"), QStringLiteral("Vybraná skupina"), MyRibbon::ZacatekSkupiny);
    m_ribbon->Add(QStringLiteral("rename"), QStringLiteral("Přejmenovat"), MyRibbon::Tlacitko, 57);
    m_ribbon->Add(QStringLiteral("show"), QStringLiteral("Zobrazit"), MyRibbon::Tlacitko, 58);
    m_ribbon->Add(QStringLiteral("del"), QStringLiteral("Odstranit"), MyRibbon::Tlacitko, 59);
    m_ribbon->Add(QStringLiteral("kat1_2"), QString(), MyRibbon::KonecSkupiny);
    m_prehled = new Prehled(this);
    m_prehled->FormatovaniSlupce().NactiVypisStitku();
    m_prehled->Seznam(&m_seznam);
    m_prehled->setNicNenalezeno(QStringLiteral("Nemáte vytvořeny žádné skupiny."));
    okna::menitelnaVelikost(*this);
    m_prehled->ZobrazPrehled(0);
    // The first key goes to the list, not to the tool bar that Tab reads before it.
    m_prehled->setFocus();
    connect(m_ribbon, &MyRibbon::Click, this, &frmStitky::Click);
}

// Uses both the tool bar and the list, so they have to exist before the first resize is delivered.
// The list gets what remains below the bar, less one margin on each side.
void frmStitky::resizeEvent(QResizeEvent*) {
    const int okraj = OkrajSkinu();
    const int sirka = platform::pixelsToTwips(width());
    const int vyska = platform::pixelsToTwips(height());
    okna::umisti(*m_ribbon, 0, 0, sirka, controls::MyRibbon::kVyska);
    m_ribbon->Refresh();
    okna::umisti(*m_prehled, okraj, controls::MyRibbon::kVyska + okraj, sirka - 2 * okraj,
                 vyska - 2 * okraj - controls::MyRibbon::kVyska);
}

void frmStitky::Click(const QString& Idstr) {
    // The count is tested first so that Item is not asked for a row of an empty collection; a
    // command then finds no group and only the reload follows.
    if (c_stitky_polozka* stitek = m_stitky.Count() > 0 ? m_stitky.Item(m_prehled->ListIndex()) : nullptr) {
        if (Idstr == QStringLiteral("rename"))
            stitek->Prejmenovat();
        else if (Idstr == QStringLiteral("show"))
            stitek->Zobraz();
        else if (Idstr == QStringLiteral("del"))
            stitek->Smazat();
    }
    // Renaming and deleting change what the list has to show. The pointer to the group is already
    // out of scope here, so nothing uses it after the reload.
    m_stitky.NactiVsechnyStitky();
    m_prehled->ZobrazPrehled(0);
}

} // namespace windows
