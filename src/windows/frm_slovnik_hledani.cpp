// The dictionary window's tool bar, search, commands and keys. Every change of the search box searches at
// once; a language button searches the last non-empty text again in its language.
#include "core/c_user.h"
#include "learning/c_skupina.h"
#include "learning/c_skupina_kolekce.h"
#include "ui/controls/my_ribbon.h"
#include "ui/list/prehled.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "vocabulary/slovicka_v_prehledu.h"
#include "windows/frm_slovnik.h"
#include "windows/klavesy_seznamu.h"

#include <memory>

namespace windows {
namespace {

using controls::MyRibbon;

} // namespace

void frmSlovnik::NaplnRibbon() {
    m_ribbon->NactiNastaveni();
    m_ribbon->clear();
    const C_User& uzivatel = Uzivatel();
    m_ribbon->Add(QStringLiteral("s1"), QStringLiteral("Vyhledávání"), MyRibbon::ZacatekSkupiny);
    m_ribbon->Add(QStringLiteral("t1"), m_slovo, MyRibbon::TextovePole);
    m_ribbon->Add(QStringLiteral("en"), QStringLiteral("anglicky"), MyRibbon::Tlacitko,
                  uzivatel.GetVlastnost(0).toBool() ? 42 : 22);
    m_ribbon->Add(QStringLiteral("cz"), QStringLiteral("česky"), MyRibbon::Tlacitko, 23);
    m_ribbon->Add(QStringLiteral("s2k"), QString(), MyRibbon::KonecSkupiny);
    if (!uzivatel.JeUzivatelDefautni()) {
        m_ribbon->Add(QStringLiteral("s2"), QStringLiteral("Vybrané slovíčko"), MyRibbon::ZacatekSkupiny);
        m_ribbon->Add(QStringLiteral("edit"), QStringLiteral("Karta"), MyRibbon::Tlacitko, 9);
        if (!m_nazev.isEmpty())
            m_ribbon->Add(QStringLiteral("add"), QStringLiteral("Přidat"), MyRibbon::Tlacitko, 54);
        m_ribbon->Add(QStringLiteral("s2k"), QString(), MyRibbon::KonecSkupiny);
    }
    // Refreshing puts the word into the search box, whose change searches it.
    m_ribbon->Refresh();
    const bool cesky = m_slovicka->FiltrCesky();
    m_ribbon->SetSelected(QStringLiteral("en"), !cesky);
    m_ribbon->SetSelected(QStringLiteral("cz"), cesky);
}

void frmSlovnik::hledej(const QString& text) {
    if (!m_slovicka)
        return;
    m_slovicka->clear();
    // The list shows the first words at once and asks for the rest as it scrolls.
    if (!text.isEmpty()) {
        m_slovicka->SetFiltr(text);
        m_slovicka->NactiZacatek(SlovickaVPrehledu::kCastSeznamu);
    }
    ObnovSeznam();
}

void frmSlovnik::ObnovSeznam() {
    m_prehled->ZobrazPrehled(0);
}

void frmSlovnik::ribbonClick(const QString& Idstr) {
    if (Idstr == QLatin1String("en"))
        jazyk(false);
    else if (Idstr == QLatin1String("cz"))
        jazyk(true);
    else if (Idstr == QLatin1String("edit"))
        EditujSlovicko();
    else if (Idstr == QLatin1String("add"))
        pridat();
}

void frmSlovnik::jazyk(bool cesky) {
    m_ribbon->SetSelected(QStringLiteral("en"), !cesky);
    m_ribbon->SetSelected(QStringLiteral("cz"), cesky);
    m_slovicka->SetFiltrCesky(cesky);
    hledej(m_slovicka->Filtr());
}

// The lesson whose title is the search title (letter case ignored) comes first, so that "Bob's list"
// never lands in "Animals (Bob's list)"; then the first whose title or description holds it; else a new
// lesson of that title.
void frmSlovnik::pridat() {
    const C_slovicko* slovicko = aktualni();
    if (!slovicko)
        return;
    C_skupina_kolekce lekce;
    lekce.setFiltr(m_nazev);
    lekce.NactiVse();
    C_skupina* cil = lekce.Count() > 0 ? lekce.Item(0) : nullptr;
    for (int32_t i = 0; i < lekce.Count(); ++i) {
        if (lekce.Item(i)->Nazev().compare(m_nazev, Qt::CaseInsensitive) == 0) {
            cil = lekce.Item(i);
            break;
        }
    }
    std::unique_ptr<C_skupina> nova;
    if (!cil) {
        nova = std::make_unique<C_skupina>();
        nova->setNazev(m_nazev);
        // A lesson that could not be stored (the user was told why) takes no word.
        if (!nova->Uloz())
            return;
        cil = nova.get();
    }
    cil->NactiSlovicka();
    cil->PridatSlovicko(slovicko->ID());
}

void frmSlovnik::ZpracujKlavesu(int KeyCode) {
    klavesaSeznamuSlovicek(
        KeyCode, [this] { EditujSlovicko(); }, [this] { m_ribbon->SetFocusTextBox(); },
        [this] { KartaSlovicka(); });
}

C_slovicko* frmSlovnik::aktualni() const {
    if (!m_slovicka || m_prehled->ListIndex() < 0 || m_prehled->ListIndex() >= m_slovicka->Count())
        return nullptr;
    return m_slovicka->Item(static_cast<int16_t>(m_prehled->ListIndex()));
}

// The word keys work for anybody logged in, the default user included, although the tool bar hides its
// word commands from that user.
void frmSlovnik::naAktualnim(void (C_slovicko::*akce)()) {
    C_slovicko* slovicko = aktualni();
    if (Uzivatel().GetId() <= 0 || !slovicko)
        return;
    (slovicko->*akce)();
    ObnovSeznam();
}

void frmSlovnik::EditujSlovicko() {
    naAktualnim(&C_slovicko::Edituj);
}

void frmSlovnik::KartaSlovicka() {
    naAktualnim(&C_slovicko::Karta);
}

} // namespace windows
