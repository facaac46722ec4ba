/*
 * Builds and runs a page that lists the words of the running test. Once pripravSeznam has run, the
 * list reads its words through m_zdroj, and aktualni turns the selected row into a word for the
 * commands, the keys and the sound timer. Named commands go through spolecnyPrikaz and keys
 * through ZpracujKlavesu, and both end in the same word operations. resizeEvent stacks the tool
 * bar, the list and the button from top to bottom.
 */
#include "windows/statistics/stranka_slovicek.h"

#include "core/windows/dialog_okna.h"
#include "learning/c_zkouseni.h"
#include "platform/key_codes.h"
#include "platform/numerics.h"
#include "ui/controls/link_buttons.h"
#include "ui/controls/my_ribbon.h"
#include "ui/list/prehled.h"
#include "ui/skin/c_skiny.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "windows/aktivace_formulare.h"

namespace windows {
namespace {

// Twips: below this size the page keeps its last layout; the large button keeps its width.
constexpr int kNejmensiSirka = 8000;
constexpr int kNejmensiVyska = 6000;
constexpr int kSirkaPokracovat = 3300;

} // namespace

StrankaSlovicek::StrankaSlovicek(int cislo)
    : HlavniStranka(cislo), m_ribbon(new controls::MyRibbon(this)), m_prehled(new Prehled(this)),
      m_cmdPokracovat(new controls::Button(this)) {
    m_ribbon->setObjectName(QStringLiteral("MyRibbon1"));
    m_prehled->setObjectName(QStringLiteral("Prehled"));
    m_cmdPokracovat->setObjectName(QStringLiteral("cmdPokracovat"));
    m_cmdPokracovat->setCaption(QStringLiteral("Spustit zkoušení"));
    // A provisional place: resizeEvent sets the final one, and its height then follows from the
    // skin's margin.
    okna::umisti(*m_cmdPokracovat, 0, 0, kSirkaPokracovat, 1500);

    // Both selection signals restart the delay before the recording is played.
    connect(m_prehled, &Prehled::ZmenaOznaceni, this, &StrankaSlovicek::restartCasovace);
    connect(m_prehled, &Prehled::OpakovaneOznaceni, this, &StrankaSlovicek::restartCasovace);
    connect(m_prehled, &Prehled::KeyUp, this, &StrankaSlovicek::ZpracujKlavesu);
    connect(m_cmdPokracovat, &controls::Button::Click, this, &StrankaSlovicek::SpustitZkouseni);
    connect(&m_tmrSlovicko, &platform::IntervalTimer::timeout, this, &StrankaSlovicek::tikCasovace);
}

QWidget* StrankaSlovicek::prvniPrvek() {
    return m_prehled;
}

C_slovicko_kolekce& StrankaSlovicek::kolekce() const {
    return zkouseni()->Kolekce_slovicek();
}

void StrankaSlovicek::pripravSeznam() {
    C_zkouseni* zk = zkouseni();
    // The two lambdas hold the test's address from this moment, so the method has to run again
    // when the page gets another test. Count and items are asked for live, not copied.
    m_zdroj = std::make_unique<SlovickaVPrehledu>([zk] { return zk->Count(); },
                                                  [zk](int i) { return zk->Item(i); });
    // The list gets a plain pointer; m_zdroj stays the owner.
    m_prehled->Seznam(m_zdroj.get());
    m_prehled->FormatovaniSlupce().NactiVypisSlovicek();
}

// Returning false lets the calling page go on to commands of its own.
bool StrankaSlovicek::spolecnyPrikaz(const QString& Idstr) {
    if (Idstr == QLatin1String("card"))
        KartaSlovicka();
    else if (Idstr == QLatin1String("del"))
        PrepniVyrazeni();
    else if (Idstr == QLatin1String("print"))
        kolekce().Tisk();
    else if (Idstr == QLatin1String("run"))
        SpustitZkouseni();
    else
        return false;
    return true;
}

// Null without a test, with an empty one, or before pripravSeznam has made the source. The word
// operations and the timer rely on this one check.
C_slovicko* StrankaSlovicek::aktualni() const {
    C_zkouseni* zk = zkouseni();
    return zk && zk->Count() > 0 && m_zdroj ? m_zdroj->SlovickoNa(m_prehled->ListIndex()) : nullptr;
}

void StrankaSlovicek::KartaSlovicka() {
    if (C_slovicko* s = aktualni())
        s->Karta();
}

void StrankaSlovicek::EditujSlovicko() {
    if (C_slovicko* s = aktualni())
        s->Edituj();
}

void StrankaSlovicek::PrepniVyrazeni() {
    C_slovicko* s = aktualni();
    if (!s)
        return;
    s->SetVyrazenoZeZkouseni(!s->VyrazenoZeZkouseni());
    m_prehled->ZobrazPrehled(m_prehled->ListIndex());
}

// The second argument is ignored, so the keys act the same whatever it holds.
void StrankaSlovicek::ZpracujKlavesu(int KeyCode, int) {
    if (KeyCode == platform::kKlavesaF2)
        EditujSlovicko();
    else if (KeyCode == platform::kKlavesaF4)
        KartaSlovicka();
    else if (KeyCode == platform::kKlavesaDelete)
        PrepniVyrazeni();
}

// Stopping first makes the full delay run again: selections at 0, 400 and 800 ms play just the
// last word, at about 1800 ms.
void StrankaSlovicek::restartCasovace() {
    m_tmrSlovicko.stop();
    m_tmrSlovicko.start();
}

// With an empty list the timer goes on, so the first tick after words arrive plays the current one.
void StrankaSlovicek::tikCasovace() {
    if (C_slovicko* s = aktualni()) {
        s->PrehrajZvuk();
        // The timer repeats by itself, so without this stop the word would be played again at each
        // interval.
        m_tmrSlovicko.stop();
    }
}

void StrankaSlovicek::resizeEvent(QResizeEvent* event) {
    HlavniStranka::resizeEvent(event);
    const int sirka = platform::pixelsToTwips(width());
    const int vyska = platform::pixelsToTwips(height());
    if (sirka < kNejmensiSirka || vyska < kNejmensiVyska)
        return;
    const int m = OkrajSkinu();
    const int ribbonTop = platform::pixelsToTwips(menu().height());
    okna::umisti(*m_ribbon, 0, ribbonTop, sirka, controls::MyRibbon::kVyska);
    m_ribbon->Refresh();
    const int seznamTop = ribbonTop + controls::MyRibbon::kVyska + m;
    // One of the four margins lies above the list and three below it, and those three become the
    // button's height. With a margin of 100 and a page 9000 high, the list ends at 8700 and the
    // button is 300 high.
    const int seznamVyska = vyska - ribbonTop - controls::MyRibbon::kVyska - 4 * m;
    okna::umisti(*m_prehled, m, seznamTop, sirka - 2 * m, seznamVyska);
    const int tlacitkoTop = seznamTop + seznamVyska;
    const int vlevo = sirka - kSirkaPokracovat - m;
    okna::umisti(*m_cmdPokracovat, vlevo, tlacitkoTop, kSirkaPokracovat, vyska - tlacitkoTop);
    // Takes the same rectangle as the placement above; the two must change together, or the
    // background will not match the button's place.
    Main_hlavni::VykresliPozadi(*m_cmdPokracovat, vlevo, tlacitkoTop, kSirkaPokracovat, vyska - tlacitkoTop);
}

} // namespace windows
