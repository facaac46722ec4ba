// The lesson chooser's tool bar: the start, the text filter and the filter button, one button per group
// (as many as fit the page, never more than kMaxTlacitekSkupin), the group commands and the lesson commands.
#include "core/c_filesystem.h"
#include "core/c_user.h"
#include "core/main_hlavni.h"
#include "learning/c_skupina_kolekce.h"
#include "learning/c_stitky.h"
#include "platform/numerics.h"
#include "ui/controls/my_ribbon.h"
#include "ui/list/prehled.h"
#include "windows/lessons/frm_filtr.h"
#include "windows/lessons/frm_vyber_skupiny.h"

namespace windows {
namespace {

using controls::MyRibbon;

const QString kPrefixSkupiny = QStringLiteral("TAG:");

void trasuj(const QString& procedura, const QString& detail = QString()) {
    Main_hlavni::ZapisDoLogu(QStringLiteral("frmVyberSkupiny"), procedura, detail);
}

void tlacitko(MyRibbon& r, const QString& Idstr, const QString& text, int16_t ikona) {
    r.Add(Idstr, text, MyRibbon::Tlacitko, ikona);
}

} // namespace

void frmVyberSkupiny::ZobrazToolBar() {
    trasuj(QStringLiteral("ZobrazToolBar"));
    MyRibbon& r = *m_ribbon;
    r.clear();
    r.Add(QStringLiteral("kat1"), QString(), MyRibbon::ZacatekSkupiny);
    tlacitko(r, QStringLiteral("run"), QStringLiteral("Spustit"), 39);
    r.Add(QStringLiteral("kat1_2"), QString(), MyRibbon::KonecSkupiny);
    r.Add(QStringLiteral("kat1"), QStringLiteral("Filtr"), MyRibbon::ZacatekSkupiny);
    r.Add(QStringLiteral("filtr1"), Uzivatel().GetVlastnost(4).toString(), MyRibbon::TextovePole);
    tlacitko(r, QStringLiteral("filtr"), QStringLiteral("Filtrovat"), 1);
    r.SetSelected(QStringLiteral("filtr"),
                  !m_lekce->KeyWord().isEmpty() || m_lekce->FiltrEdit() != 0 || m_lekce->FiltrUroven() != 0);
    r.Add(QStringLiteral("kat1_2"), QString(), MyRibbon::KonecSkupiny);

    r.Add(QStringLiteral("katst"), QStringLiteral("Skupiny"), MyRibbon::ZacatekSkupiny);
    m_stitky->NactiVsechnyStitky();
    for (int i = 0; i < m_stitky->Count() && i <= m_limitSkupin && i < kMaxTlacitekSkupin; ++i) {
        const QString nazev = m_stitky->GetJmeno();
        r.AddSeJmenem(kPrefixSkupiny + nazev, nazev, 2);
        r.SetSelected(kPrefixSkupiny + nazev, nazev == m_lekce->KeyWord());
        m_stitky->MoveNext();
    }
    tlacitko(r, QStringLiteral("tag"), QStringLiteral("Přidat"), 3);
    tlacitko(r, QStringLiteral("tagedit"), QStringLiteral("Správce"), 56);
    r.Add(QStringLiteral("katst2"), QString(), MyRibbon::KonecSkupiny);

    r.Add(QStringLiteral("kat2"), QStringLiteral("Lekce"), MyRibbon::ZacatekSkupiny);
    tlacitko(r, QStringLiteral("edit"), QStringLiteral("Editovat"), 4);
    tlacitko(r, QStringLiteral("del"), QStringLiteral("Odstranit"), 32);
    tlacitko(r, QStringLiteral("nova"), QStringLiteral("Nová"), 5);
    tlacitko(r, QStringLiteral("import"), QStringLiteral("Import"), 31);
    r.Add(QStringLiteral("kat2_2"), QString(), MyRibbon::KonecSkupiny);
    // Drawing puts setting 4 into the text box; a change runs the text filter before Refresh returns.
    r.Refresh();
}

void frmVyberSkupiny::PrizpusobSkupinyRibbonu() {
    m_limitSkupin = m_stitky->Count();
    for (;;) {
        ZobrazToolBar();
        if (m_ribbon->SirkaPrvku() <= platform::pixelsToTwips(width()) || m_limitSkupin < 0)
            break;
        --m_limitSkupin;
    }
    ZobrazToolBar();
}

void frmVyberSkupiny::AktualizujStitky() {
    trasuj(QStringLiteral("AktualizujStitky"));
    m_stitky->NactiVsechnyStitky();
    PrizpusobSkupinyRibbonu();
}

void frmVyberSkupiny::TextChange(const QString& text) {
    if (m_nacitani && text == m_lekce->Filtr())
        return;
    const int predtim = m_lekce->Count();
    Uzivatel().SetVlastnost(4, 2, text, true);
    m_lekce->setFiltr(text);
    m_lekce->NactiVse();
    m_prehled->Seznam(m_lekce.get());
    if (m_lekce->Count() != predtim)
        m_prehled->ZobrazPrehled(0);
    else
        m_prehled->Nakresli(true);
    ZmenaOznaceni();
}

void frmVyberSkupiny::ToolBar_click(const QString& Idstr) {
    trasuj(QStringLiteral("ToolBar_click"), Idstr);
    if (Idstr == QStringLiteral("run")) {
        SpustitZkouseni();
    } else if (Idstr == QStringLiteral("filtr")) {
        filtrovat();
    } else if (Idstr.startsWith(kPrefixSkupiny)) {
        prepniSkupinu(Idstr.mid(kPrefixSkupiny.size()));
        znovuNacti();
    } else if (Idstr == QStringLiteral("tag")) {
        pridatDoSkupiny();
    } else if (Idstr == QStringLiteral("tagedit")) {
        m_stitky->Spravce();
        znovuNacti();
    } else if (Idstr == QStringLiteral("edit")) {
        UpravSlovickaLekce();
    } else if (Idstr == QStringLiteral("del")) {
        OdstranVybranouLekci();
    } else if (Idstr == QStringLiteral("nova")) {
        novaLekce();
    } else if (Idstr == QStringLiteral("import")) {
        importLekce();
    }
}

// The dialog applies and stores each change at once but reloads nothing; "Ok" reloads the list here. After
// Esc a changed text still reloads it: the rebuilt tool bar puts setting 4 into its text box.
void frmVyberSkupiny::filtrovat() {
    if (ZobrazFiltr(*m_lekce)) {
        m_lekce->NactiVse();
        m_prehled->ZobrazPrehled(0);
    }
    ZobrazToolBar();
    ZmenaOznaceni();
}

// A group chosen here filters the list for as long as the page lives; setting 28 is not written.
void frmVyberSkupiny::prepniSkupinu(const QString& nazev) {
    m_ribbon->SetSelected(kPrefixSkupiny + m_lekce->KeyWord(), false);
    if (nazev == m_lekce->KeyWord()) {
        m_lekce->setKeyWord(QString());
        return;
    }
    m_lekce->setKeyWord(nazev);
    m_ribbon->SetSelected(kPrefixSkupiny + nazev, true);
}

void frmVyberSkupiny::pridatDoSkupiny() {
    C_skupina* aktualni = aktualniLekce();
    if (!aktualni)
        return;
    // A window that closes without a choice leaves the name empty.
    m_stitky->AddForm();
    if (m_stitky->Add().isEmpty())
        return;
    // Each lesson's groups are stored on their own. A group that could not be stored (the user was told
    // why) opens the window again on its name; the lessons already in the group stay in it.
    auto pridej = [&](const QString& nazev) {
        if (m_prehled->SelectedCount() <= 0)
            return aktualni->AddKeyWord(nazev);
        for (int i = 0; i < m_lekce->Count(); ++i)
            if (m_prehled->Selected(i) && !m_lekce->Item(i)->AddKeyWord(nazev))
                return false;
        return true;
    };
    while (!m_stitky->Add().isEmpty() && !pridej(m_stitky->Add())) {
        const QString nazev = m_stitky->Add();
        m_stitky->AddForm(nazev);
    }
    AktualizujStitky();
}

void frmVyberSkupiny::novaLekce() {
    C_skupina nova;
    nova.Edituj();
    // A lesson that was never stored (cancelled, or its save failed) opens nothing.
    if (nova.IdCislo() == 0 || nova.Nazev().isEmpty())
        return;
    nova.UpravSlovicka();
    NajdiNazev(nova.ID());
    AktualizujStitky();
}

void frmVyberSkupiny::importLekce() {
    const QString cesta = FileSystem().VyberSouobor();
    if (cesta.isEmpty())
        return;
    // A file that was not read leaves the filters and the position as they were.
    C_skupina nova;
    if (nova.Import(cesta))
        NajdiNazev(nova.ID());
}

} // namespace windows
