/*
 * Fills and lays out the page that lists the words of a test, and turns clicks, keys and
 * selections into actions on those words. Zobraz builds the page, and nacti then fills the ribbon,
 * attaches the words, arranges everything and shows it. Ribbon buttons, keys and the two links end
 * in the same few handlers, which find the selected word through aktualniSlovicko. A change of
 * selection restarts a timer whose tick plays the word. The test is held by reference, so it must
 * outlive the page.
 */
#include "windows/testing/frm_nahled_zkouseni.h"

#include "core/windows/dialog_okna.h"
#include "learning/c_zkouseni.h"
#include "platform/interval_timer.h"
#include "platform/key_codes.h"
#include "platform/numerics.h"
#include "ui/controls/link_buttons.h"
#include "ui/controls/my_ribbon.h"
#include "ui/list/prehled.h"
#include "ui/skin/c_skiny.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "vocabulary/slovicka_v_prehledu.h"
#include "windows/aktivace_formulare.h"
#include "windows/hlavni_stranka.h"

namespace windows {
namespace {

constexpr int kNejmensiStranka = 3000; // twips: a smaller page keeps its last layout
constexpr int kSirkaTlacitka = 2000;   // twips, each link button

// Without a skin the margin falls back to 500 twips, so the page can still be laid out.
int okraj() {
    const C_Skiny* skin = Skiny();
    return skin ? skin->Okraj() : 500;
}

// Places a link button (twips) and hands it the piece of the skin background under it.
void umistiOdkaz(controls::Button& odkaz, int vlevo, int nahore, int sirka, int vyska) {
    okna::umisti(odkaz, vlevo, nahore, sirka, vyska);
    const C_Skiny* skin = Skiny();
    if (!skin)
        return;
    // The cut-out has the same rectangle as the button, so the background runs on under it without
    // a visible seam. Change the two together.
    const auto vyrez = controls::vyrezPozadi(vlevo, nahore, sirka, vyska);
    odkaz.PaintPicture(skin->PozadiPod(vyrez), 0, 0, vyrez);
}

} // namespace

frmNahledZkouseni* frmNahledZkouseni::Zobraz(C_zkouseni& zkouseni) {
    auto* stranka = new frmNahledZkouseni(zkouseni);
    stranka->nacti();
    return stranka;
}

frmNahledZkouseni::frmNahledZkouseni(C_zkouseni& zkouseni)
    : Stranka(QStringLiteral("frmNahledZkouseni"), QStringLiteral("Náhled zkoušení")), m_zkouseni(zkouseni),
      m_ribbon(new controls::MyRibbon(this)), m_prehled(new Prehled(this)),
      m_cmdSpustit(new controls::Button(this)), m_cmdZpet(new controls::Button(this)),
      m_tmrSlovicko(std::make_unique<platform::IntervalTimer>(1000)) {
    m_cmdSpustit->setObjectName(QStringLiteral("cmdSpustit"));
    m_cmdZpet->setObjectName(QStringLiteral("cmdZpet"));
    m_cmdSpustit->setCaption(QStringLiteral("Spustit"));
    m_cmdSpustit->setAlign(0);
    m_cmdZpet->setCaption(QStringLiteral("Zpět"));
    m_cmdZpet->setAlign(1);

    // Tab reads the page: the tool bar, the list, then the links under it from left to right.
    setTabOrder(m_prehled, m_cmdZpet);
    // Spustit is created before Zpět and Qt's default tab order follows creation, so without this
    // chain Tab would reach the right link first.
    setTabOrder(m_cmdZpet, m_cmdSpustit);

    connect(m_ribbon, &controls::MyRibbon::Click, this, &frmNahledZkouseni::ribbonClick);
    // Both selection signals restart the same pause, so the tick is counted from the latest of
    // them.
    connect(m_prehled, &Prehled::ZmenaOznaceni, this, &frmNahledZkouseni::restartCasovace);
    connect(m_prehled, &Prehled::OpakovaneOznaceni, this, &frmNahledZkouseni::restartCasovace);
    connect(m_prehled, &Prehled::KeyUp, this, &frmNahledZkouseni::ZpracujKlavesu);
    connect(m_cmdSpustit, &controls::Button::Click, this, &frmNahledZkouseni::spustit);
    connect(m_cmdZpet, &controls::Button::Click, this, &frmNahledZkouseni::zpet);
    connect(m_tmrSlovicko.get(), &platform::IntervalTimer::timeout, this, &frmNahledZkouseni::tikCasovace);
}

frmNahledZkouseni::~frmNahledZkouseni() = default;

void frmNahledZkouseni::nacti() {
    // While this is set, rozmisti returns at once, so a resize during loading does not arrange a
    // half-filled page. The explicit rozmisti call below makes up for it, so the flag must be
    // cleared before that.
    m_nacitani = true;
    Main_hlavni::AktivujFormular(*this);
    m_ribbon->NactiNastaveni();
    using R = controls::MyRibbon;
    // The first argument is the id that ribbonClick compares. Changing one here without changing
    // it there leaves the button without effect.
    m_ribbon->Add(QStringLiteral("kat1"), QStringLiteral("Zkoušení"), R::ZacatekSkupiny);
    m_ribbon->Add(QStringLiteral("nov"), QStringLiteral("Zpět"), R::Tlacitko, 26);
    m_ribbon->Add(QStringLiteral("run"), QStringLiteral("Spustit"), R::Tlacitko, 38);
    m_ribbon->Add(QStringLiteral("kat1_2"), QString(), R::KonecSkupiny);
    m_ribbon->Add(QStringLiteral("kat2"), QStringLiteral("Vybrané slovíčko"), R::ZacatekSkupiny);
    m_ribbon->Add(QStringLiteral("karta"), QStringLiteral("Karta"), R::Tlacitko, 9);
    m_ribbon->Add(QStringLiteral("del"), QStringLiteral("Odebrat"), R::Tlacitko, 27);
    m_ribbon->Add(QStringLiteral("kat2_2"), QString(), R::KonecSkupiny);
    m_ribbon->Add(QStringLiteral("kat3"), QString(), R::ZacatekSkupiny);
    m_ribbon->Add(QStringLiteral("print"), QStringLiteral("Tisk"), R::Tlacitko, 10);
    m_ribbon->Add(QStringLiteral("kat3_2"), QString(), R::KonecSkupiny);
    m_ribbon->Refresh();
    m_nacitani = false;
    // This creates m_zdroj, which aktualniSlovicko uses, so it comes before the page is shown to
    // the user.
    ZobrazitSlovicka();
    rozmisti();
    show();
    // The page is for starting the test: Enter on the lesson list, then Enter here, starts it.
    m_cmdSpustit->setFocus(Qt::OtherFocusReason);
}

void frmNahledZkouseni::ZobrazitSlovicka() {
    m_prehled->setNicNenalezeno(QStringLiteral("Zkoušení neobsahuje žádná slovíčka."));
    m_prehled->FormatovaniSlupce().NactiVypisSlovicek();
    // The two functions ask the test at the moment they are called instead of holding a copy of
    // the words. The page owns the source and gives the list only a plain pointer, so the source
    // has to stay alive while the list uses it.
    m_zdroj = std::make_unique<SlovickaVPrehledu>([this] { return m_zkouseni.Count(); },
                                                  [this](int i) { return m_zkouseni.Item(i); });
    m_prehled->Seznam(m_zdroj.get());
    m_prehled->ZobrazPrehled(0);
}

void frmNahledZkouseni::resizeEvent(QResizeEvent*) {
    rozmisti();
}

void frmNahledZkouseni::rozmisti() {
    const int sirka = platform::pixelsToTwips(width());
    const int vyska = platform::pixelsToTwips(height());
    if (m_nacitani || sirka < kNejmensiStranka || vyska < kNejmensiStranka)
        return;
    const int m = okraj();
    const int seznamNahore = controls::MyRibbon::kVyska + m;
    // Of the four margins, one lies above the list and three form the strip for the links. With a
    // height of 9000 and a margin of 500 the strip starts at 7500 and is 1500 high, whatever the
    // ribbon's height, because that cancels out.
    const int seznamVyska = vyska - controls::MyRibbon::kVyska - 4 * m;
    okna::umisti(*m_prehled, m, seznamNahore, sirka - 2 * m, seznamVyska);
    const int pruhNahore = seznamNahore + seznamVyska;
    const int pruhVyska = vyska - pruhNahore;
    // Aligned to the right margin: with a width of 10000 and a margin of 500 the button runs from
    // 7500 to 9500.
    umistiOdkaz(*m_cmdSpustit, sirka - kSirkaTlacitka - m, pruhNahore, kSirkaTlacitka, pruhVyska);
    umistiOdkaz(*m_cmdZpet, m, pruhNahore, kSirkaTlacitka, pruhVyska);
    okna::umisti(*m_ribbon, 0, 0, sirka, controls::MyRibbon::kVyska);
    m_ribbon->Refresh();
}

void frmNahledZkouseni::ribbonClick(const QString& Idstr) {
    if (Idstr == QLatin1String("nov"))
        zpet();
    else if (Idstr == QLatin1String("run"))
        spustit();
    else if (Idstr == QLatin1String("karta"))
        KartaSlovicka();
    else if (Idstr == QLatin1String("del"))
        PrepniVyrazeni();
    else if (Idstr == QLatin1String("print"))
        m_zkouseni.Kolekce_slovicek().Tisk();
}

// The second argument, the shift state, is ignored, so the keys act the same with or without
// modifiers. Editing has no ribbon button on this page; F2 calls it here.
void frmNahledZkouseni::ZpracujKlavesu(int klavesa, int) {
    if (klavesa == platform::kKlavesaF2)
        EditujSlovicko();
    else if (klavesa == platform::kKlavesaF4)
        KartaSlovicka();
    else if (klavesa == platform::kKlavesaDelete)
        PrepniVyrazeni();
}

C_slovicko* frmNahledZkouseni::aktualniSlovicko() const {
    // The count is checked first, so an empty test never asks the source for a row. The result can
    // be null, and each caller tests for that.
    return m_zkouseni.Count() > 0 ? m_zdroj->SlovickoNa(m_prehled->ListIndex()) : nullptr;
}

void frmNahledZkouseni::EditujSlovicko() {
    if (C_slovicko* s = aktualniSlovicko())
        s->Edituj();
}

void frmNahledZkouseni::KartaSlovicka() {
    if (C_slovicko* s = aktualniSlovicko())
        s->Karta();
}

void frmNahledZkouseni::PrepniVyrazeni() {
    C_slovicko* s = aktualniSlovicko();
    if (!s)
        return;
    // The word stays in the test and only its flag flips, so the same command excludes it and
    // takes it back.
    s->SetVyrazenoZeZkouseni(!s->VyrazenoZeZkouseni());
    // The flag is changed on the word, not through the list, so the list has to be redrawn to show
    // it.
    m_prehled->Nakresli(true);
}

void frmNahledZkouseni::restartCasovace() {
    // Stopping first makes the pause start over. With the interval of 1000, selections at 0, 400
    // and 800 give a single tick at 1800, so paging quickly through the list plays only the word
    // it ends on.
    m_tmrSlovicko->stop();
    m_tmrSlovicko->start();
}

void frmNahledZkouseni::tikCasovace() {
    if (C_slovicko* s = aktualniSlovicko())
        s->PrehrajZvuk();
    // Makes the timer fire once per selection; otherwise the recording would repeat at every
    // interval. It stops even when no word is selected.
    m_tmrSlovicko->stop();
}

void frmNahledZkouseni::spustit() {
    // Any result other than Spusteno leaves the page open, so the user can change the selection
    // and try again.
    if (m_zkouseni.SpustZkouseni(false) == VysledekSpusteni::Spusteno)
        close();
}

void frmNahledZkouseni::zpet() {
    m_zkouseni.clear();
    // The test is cleared before the next page receives it, so that page does not start from the
    // old words. This page closes last.
    OtevriStranku(0, m_zkouseni);
    close();
}

} // namespace windows
