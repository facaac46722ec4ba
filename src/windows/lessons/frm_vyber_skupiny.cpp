/*
 * Runs the lesson chooser page: loads the lessons through the stored filters and turns clicks,
 * keys and links into actions on the current one. The constructor only builds and connects the
 * controls; Nacti then creates the collections, fills the list and finally lets the layout work.
 * List, panel and tool bar all draw on m_lekce, and a list position is used directly as an index
 * into it. That is why znovuNacti reloads the collection first, then sets the position, and only
 * then refreshes the panel and the tool bar, which read both.
 */
#include "windows/lessons/frm_vyber_skupiny.h"

#include "core/c_user.h"
#include "core/main_hlavni.h"
#include "learning/c_skupina_kolekce.h"
#include "learning/c_stitky.h"
#include "learning/c_zkouseni.h"
#include "platform/key_codes.h"
#include "windows/klavesy_seznamu.h"
#include "platform/message_box.h"
#include "platform/numerics.h"
#include "platform/services.h"
#include "ui/controls/button_w.h"
#include "ui/controls/link_buttons.h"
#include "ui/controls/my_ribbon.h"
#include "ui/list/prehled.h"
#include "ui/skin/c_skiny.h"
#include "ui/skin/c_skupina_skiny.h"
#include "windows/aktivace_formulare.h"
#include "windows/lessons/frm_vyber_skupiny_detail.h"
#include "windows/testing/frm_nahled_zkouseni.h"
#include "windows/zadna_slovicka.h"

#include <QApplication>
#include <QCloseEvent>

namespace windows {
namespace {

// Sizes in twips: the tool bar's height, and the links' own sizes, which the layout keeps.
constexpr int kSirkaPokracovat = 3300;
constexpr int kSirkaShowHide = 3000;
constexpr int kVyskaShowHide = 420;

void trasuj(const QString& procedura, const QString& detail = QString()) {
    Main_hlavni::ZapisDoLogu(QStringLiteral("frmVyberSkupiny"), procedura, detail);
}

void umisti(QWidget& w, double vlevo, double nahore, double sirka, double vyska) {
    w.setGeometry(platform::twipsToPixels(vlevo), platform::twipsToPixels(nahore),
                  platform::twipsToPixels(sirka), platform::twipsToPixels(vyska));
}

// The piece of the page's background under a control, by the control's place on the page.
template <class Cil> void pozadiPod(Cil& cil) {
    // Takes the place from the control's current geometry, so the control must be laid out before
    // this is called; otherwise it gets the background of its old place.
    const QRect r = cil.geometry();
    Main_hlavni::VykresliPozadi(cil, platform::pixelsToTwips(r.x()), platform::pixelsToTwips(r.y()),
                                platform::pixelsToTwips(r.width()), platform::pixelsToTwips(r.height()));
}

} // namespace

// Loads no data: m_lekce, m_stitky and m_rozvrzeni stay null until Nacti. A resize before that is
// harmless because m_nacitani, true from the start, makes rozvrzeni return before it reaches them.
frmVyberSkupiny::frmVyberSkupiny()
    : HlavniStranka(0), m_ribbon(new controls::MyRibbon(this)), m_prehled(new Prehled(this)),
      m_cmdPokracovat(new controls::Button(this)), m_cmdShowHide(new controls::cmdShowHide(this)),
      m_picTitlePage(new DetailLekce(this)) {
    m_ribbon->setObjectName(QStringLiteral("MyRibbon1"));
    m_prehled->setObjectName(QStringLiteral("Prehled1"));
    m_cmdPokracovat->setObjectName(QStringLiteral("cmdPokracovat"));
    m_cmdPokracovat->setCaption(QStringLiteral("Spustit zkoušení"));
    umisti(*m_cmdPokracovat, 0, 0, kSirkaPokracovat, 1500);
    m_cmdShowHide->setObjectName(QStringLiteral("cmdShowHide"));
    umisti(*m_cmdShowHide, 0, 0, kSirkaShowHide, kVyskaShowHide);
    umisti(*m_picTitlePage, 0, 0, DetailLekce::kSirka, 6615);

    connect(m_prehled, &Prehled::Spusteni, this, &frmVyberSkupiny::SpustitZkouseni);
    connect(m_prehled, &Prehled::ZmenaOznaceni, this, &frmVyberSkupiny::ZmenaOznaceni);
    // A click on the current row shows its lesson afresh, whatever the panel last showed.
    connect(m_prehled, &Prehled::OpakovaneOznaceni, this, &frmVyberSkupiny::ZmenaOznaceni);
    connect(m_prehled, &Prehled::KeyUp, this, &frmVyberSkupiny::KeyUp);
    hledaniCtrlF(*m_prehled, *m_ribbon);
    connect(m_cmdPokracovat, &controls::Button::Click, this, &frmVyberSkupiny::SpustitZkouseni);
    connect(m_ribbon, &controls::MyRibbon::Click, this, &frmVyberSkupiny::ToolBar_click);
    connect(m_ribbon, &controls::MyRibbon::TextChange, this, &frmVyberSkupiny::TextChange);
    connect(m_ribbon, &controls::MyRibbon::TextEnter, m_prehled, [this] { m_prehled->setFocus(); });
    connect(m_cmdShowHide, &controls::cmdShowHide::Click, this, &frmVyberSkupiny::ShowHide);
    // The panel only reports the click; the page opens the words, by the same way as F4.
    connect(m_picTitlePage, &DetailLekce::ZobrazitLekci, this, &frmVyberSkupiny::UpravSlovickaLekce);

    // Tab in reading order: the menu, the tool bar and its text box, the list, then the links and the
    // panel's button from the top down.
    setTabOrder(m_prehled, m_cmdShowHide);
    // Each call puts its second widget right after its first, so the pairs have to be chained in
    // this order.
    setTabOrder(m_cmdShowHide, &m_picTitlePage->cmdZobrazit());
    setTabOrder(&m_picTitlePage->cmdZobrazit(), m_cmdPokracovat);
}

// Defined here, where the collection types are complete: the header only declares them, and the
// unique_ptr members need the full types to delete their objects.
frmVyberSkupiny::~frmVyberSkupiny() = default;

QWidget* frmVyberSkupiny::prvniPrvek() {
    return m_prehled;
}

void frmVyberSkupiny::Nacti() {
    trasuj(QStringLiteral("Load"));
    setWindowIcon(QApplication::windowIcon());
    const C_User& uzivatel = Uzivatel();

    // The four filters are set before NactiVse below, so that one reading already respects them.
    m_lekce = std::make_unique<C_skupina_kolekce>();
    m_lekce->setFiltrUroven(static_cast<int16_t>(uzivatel.GetVlastnost(29).toInt()));
    m_lekce->setFiltrEdit(uzivatel.GetVlastnost(30).toInt());
    m_lekce->setKeyWord(uzivatel.GetVlastnost(28).toString());
    m_lekce->setFiltr(uzivatel.GetVlastnost(4).toString());

    m_prehled->setNicNenalezeno(QStringLiteral("Nastavení filtru neodpovídá žádná lekce."));
    m_prehled->FormatovaniSlupce().NactiVypisSkupin();
    m_prehled->SelectEnabled(true);

    m_detail = uzivatel.GetVlastnost(16).toBool();
    ukazDetail(m_detail ? QStringLiteral("Schovat detail lekce") : QStringLiteral("Zobrazit detail lekce"));

    m_stitky = std::make_unique<C_Stitky>();
    m_stitky->NactiVsechnyStitky();
    // Starting from the number of groups, the first tool bar leaves out none for lack of width;
    // the layout lowers the limit later to what fits the page.
    m_limitSkupin = m_stitky->Count();
    m_rozvrzeni = std::make_unique<C_Skupina_skiny>();

    // The list is read once, through the stored text filter; building the tool bar puts the same text
    // into the text box, which reads nothing more while the page loads.
    m_lekce->NactiVse();
    m_prehled->Seznam(m_lekce.get());
    m_ribbon->NactiNastaveni();
    ZobrazToolBar();

    // Setting 26 is the position closeEvent stored. ZmenaOznaceni comes after it because the panel
    // shows the lesson at the list's current position.
    m_prehled->ZobrazPrehled(uzivatel.GetVlastnost(26).toInt());
    ZmenaOznaceni();
    // Must be cleared before the call below, which would otherwise return at once and leave the
    // page without a layout.
    m_nacitani = false;
    rozvrzeni();
}

void frmVyberSkupiny::resizeEvent(QResizeEvent* event) {
    HlavniStranka::resizeEvent(event);
    rozvrzeni();
}

void frmVyberSkupiny::rozvrzeni() {
    trasuj(QStringLiteral("resize"));
    const double okraj = Skiny() ? Skiny()->Okraj() : 500;
    const double sirka = platform::pixelsToTwips(width());
    const double vyska = platform::pixelsToTwips(height());
    const double panel = m_detail ? DetailLekce::kSirka : 0;
    // A page too small keeps its previous layout. With a margin of 500 and the panel shown, the
    // width must reach 3 * 500 + 2000 + 4935 = 8435 twips, which leaves the list exactly 2000.
    if (m_nacitani || vyska < 6000 || (m_detail && sirka < 3 * okraj + 2000 + panel))
        return;

    const double ribbonTop = platform::pixelsToTwips(menu().height());
    umisti(*m_ribbon, 0, ribbonTop, sirka, controls::MyRibbon::kVyska);
    // Rebuilds the tool bar, dropping group buttons one at a time until it fits the page's width,
    // so each layout pass also reads the groups again.
    PrizpusobSkupinyRibbonu();

    const double seznamTop = ribbonTop + controls::MyRibbon::kVyska + okraj;
    // The list ends three margins above the bottom edge. The start button below takes exactly that
    // strip: 1500 twips high for a margin of 500.
    const double seznamVyska = vyska - 4 * okraj - controls::MyRibbon::kVyska - ribbonTop;
    umisti(*m_prehled, okraj, seznamTop, m_detail ? sirka - 3 * okraj - panel : sirka - 2 * okraj,
           seznamVyska);
    if (m_detail) {
        umisti(*m_picTitlePage, sirka - DetailLekce::kSirka - okraj, seznamTop, DetailLekce::kSirka,
               vyska - controls::MyRibbon::kVyska - ribbonTop - 4 * okraj);
        pozadiPod(*m_picTitlePage);
    }
    umisti(*m_cmdPokracovat, sirka - kSirkaPokracovat - okraj, seznamTop + seznamVyska, kSirkaPokracovat,
           vyska - seznamVyska - seznamTop);
    // Centred on the middle of the gap between the tool bar and the list: with a margin of 500 the
    // link starts 250 - 210 = 40 twips below the tool bar.
    umisti(*m_cmdShowHide, sirka - okraj - kSirkaShowHide,
           ribbonTop + controls::MyRibbon::kVyska + okraj / 2 - kVyskaShowHide / 2.0, kSirkaShowHide,
           kVyskaShowHide);
    pozadiPod(*m_cmdShowHide);
    pozadiPod(*m_cmdPokracovat);
}

C_skupina* frmVyberSkupiny::aktualniLekce() const {
    const int i = m_prehled->ListIndex();
    return i >= 0 && i < m_lekce->Count() ? m_lekce->Item(i) : nullptr;
}

// Needs a current lesson even when others are flagged; without one, or without a test object,
// nothing happens and the running test is left alone.
void frmVyberSkupiny::SpustitZkouseni() {
    trasuj(QStringLiteral("cmdPokracovat"));
    C_zkouseni* zkouseni = this->zkouseni();
    if (!zkouseni || !aktualniLekce())
        return;
    // The test is emptied before the chosen lessons go in, so words from an earlier choice do not
    // mix with them.
    zkouseni->clear();
    zkouseni->RestoreSet();
    zkouseni->PridatSkupinu(m_prehled->GetSelectedId());
    // Setting 1 puts a preview of the test in between: the page closes in favour of it, and
    // SpustZkouseni is not called here.
    if (Uzivatel().GetVlastnost(1).toBool()) {
        frmNahledZkouseni::Zobraz(*zkouseni);
        close();
        return;
    }
    // Without a test the page stays as it was, and the words stay in the running test.
    if (const VysledekSpusteni vysledek = zkouseni->SpustZkouseni(false);
        vysledek == VysledekSpusteni::Spusteno)
        close();
    else
        OhlasNespusteni(vysledek);
}

// KeyCode is a Windows virtual-key number. F2 edits the lesson itself, while F4 opens its words,
// as the tool bar's "edit" command also does.
void frmVyberSkupiny::KeyUp(int KeyCode) {
    switch (KeyCode) {
    case 113: // F2
        UpravLekci();
        break;
    case 114: // F3
        m_ribbon->SetFocusTextBox();
        break;
    case 115: // F4
        UpravSlovickaLekce();
        break;
    case 46: // Delete
        OdstranVybranouLekci();
        break;
    default:
        break;
    }
}

void frmVyberSkupiny::UpravSlovickaLekce() {
    C_skupina* lekce = aktualniLekce();
    if (!lekce)
        return;
    lekce->UpravSlovicka();
    // Redraws the row from the collection as it stands, without a reload, so the position is kept.
    m_prehled->ZobrazPrehled(m_prehled->ListIndex());
    AktualizujStitky();
}

void frmVyberSkupiny::UpravLekci() {
    C_skupina* lekce = aktualniLekce();
    if (!lekce)
        return;
    lekce->Edituj();
    AktualizujStitky();
}

void frmVyberSkupiny::OdstranVybranouLekci() {
    C_skupina* lekce = aktualniLekce();
    if (!lekce)
        return;
    const platform::MsgAnswer odpoved = platform::messages().show(
        {QStringLiteral("Opravdu chcete vybranou lekci odstranit?"), platform::MsgIcon::Question,
         platform::MsgButtons::YesNo, QStringLiteral("Odstranění lekce")});
    if (odpoved != platform::MsgAnswer::Yes)
        return;
    lekce->OdstranSkupinu();
    // The position is kept over the reload, so the lesson after the removed one becomes current;
    // removing the last of five (index 4) moves it to index 3.
    znovuNacti();
}

void frmVyberSkupiny::znovuNacti() {
    m_lekce->NactiVse();
    m_prehled->ZobrazPrehled(m_prehled->ListIndex());
    ZmenaOznaceni();
    ZobrazToolBar();
}

// The result is an index into the collection as now loaded; any reload can make it stale, so
// NajdiNazev searches again after its second NactiVse.
int frmVyberSkupiny::NajdiNazevProhledejKolekci(const QString& aId) const {
    trasuj(QStringLiteral("NajdiNazevProhledejKolekci"), aId);
    for (int i = 0; i < m_lekce->Count(); ++i)
        if (m_lekce->Item(i)->ID() == aId)
            return i;
    return -1;
}

void frmVyberSkupiny::NajdiNazev(const QString& aId) {
    trasuj(QStringLiteral("NajdiNazev"), aId);
    m_lekce->NactiVse();
    // The first search runs with the filters still on, so a lesson they let through is found
    // without losing them.
    const int nalezena = NajdiNazevProhledejKolekci(aId);
    if (nalezena >= 0) {
        m_prehled->ZobrazPrehled(nalezena);
        ZmenaOznaceni();
        return;
    }
    // Hidden by the filters: all but the group filter go, for this page only (settings 29 and 30 stay).
    m_lekce->setFiltr(QString());
    m_lekce->setFiltrEdit(0);
    m_lekce->setFiltrUroven(0);
    m_lekce->setSortBy(0);
    m_lekce->NactiVse();
    m_ribbon->SetTextBox(QString());
    // A lesson the group filter still hides gives -1 here; aktualniLekce then returns null and
    // ZmenaOznaceni hides the panel.
    m_prehled->ZobrazPrehled(NajdiNazevProhledejKolekci(aId));
    ZmenaOznaceni();
    ZobrazToolBar();
}

void frmVyberSkupiny::closeEvent(QCloseEvent* event) {
    // Without a current lesson the stored position stays for the next opening.
    if (m_prehled->ListIndex() >= 0)
        Uzivatel().SetVlastnost(26, 1, m_prehled->ListIndex(), true);
    HlavniStranka::closeEvent(event);
}

} // namespace windows
