/*
 * Base of the windows built around a word list: it lays out the tool bar and the list, routes
 * released keys and plays the current word after a pause. Signals of the list restart a timer,
 * whose tick plays the word and stops the timer. A derived window hands over its words through
 * nastavZdroj and reacts to a closed card or editor in poUprave.
 */
#include "windows/lessons/okno_seznamu_slovicek.h"

#include "core/windows/dialog_okna.h"
#include "platform/interval_timer.h"
#include "platform/key_codes.h"
#include "platform/numerics.h"
#include "ui/controls/my_ribbon.h"
#include "ui/list/prehled.h"
#include "ui/skin/c_skiny.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/slovicka_v_prehledu.h"

namespace windows {
namespace {

constexpr int kNejmensiOkno = 3000; // twips: a smaller window keeps its last layout

} // namespace

OknoSeznamuSlovicek::OknoSeznamuSlovicek(const QString& titulek, int sirka, int vyska, QWidget* parent)
    : QDialog(parent), m_ribbon(new controls::MyRibbon(this)), m_prehled(new Prehled(this)),
      m_tmrSlovicko(std::make_unique<platform::IntervalTimer>(1000)) {
    okna::pripravDialog(*this, titulek, sirka, vyska, okna::Pozadi::Skin, false);
    // A sizeable frame, unlike the fixed dialogs.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinMaxButtonsHint);
    // The limits are opened before resize(), because Qt clamps a requested size to the minimum and
    // maximum.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(platform::twipsToPixels(sirka), platform::twipsToPixels(vyska));
    connect(m_prehled, &Prehled::ZmenaOznaceni, this, &OknoSeznamuSlovicek::restartCasovace);
    connect(m_prehled, &Prehled::OpakovaneOznaceni, this, &OknoSeznamuSlovicek::restartCasovace);
    connect(m_prehled, &Prehled::KeyUp, this, &OknoSeznamuSlovicek::ZpracujKlavesu);
    connect(m_tmrSlovicko.get(), &platform::IntervalTimer::timeout, this, &OknoSeznamuSlovicek::tikCasovace);
    // The first key goes to the list, not to the tool bar that comes before it in the Tab order.
    m_prehled->setFocus();
}

OknoSeznamuSlovicek::~OknoSeznamuSlovicek() = default;

void OknoSeznamuSlovicek::nastavZdroj(std::unique_ptr<SlovickaVPrehledu> zdroj) {
    m_prehled->FormatovaniSlupce().NactiVypisSlovicek();
    // The list gets a bare pointer, so m_zdroj has to keep the source alive. The list is switched
    // to the new source first, because the move below destroys the old one.
    m_prehled->Seznam(zdroj.get());
    m_zdroj = std::move(zdroj);
}

C_slovicko* OknoSeznamuSlovicek::aktualniSlovicko() const {
    // Null until a source is set; callers treat null as having no word to act on.
    return m_zdroj ? m_zdroj->SlovickoNa(m_prehled->ListIndex()) : nullptr;
}

void OknoSeznamuSlovicek::ZpracujKlavesu(int klavesa) {
    if (klavesa == platform::kKlavesaF2)
        EditujSlovicko();
    else if (klavesa == platform::kKlavesaF4)
        KartaSlovicka();
    else
        dalsiKlavesa(klavesa);
}

void OknoSeznamuSlovicek::dalsiKlavesa(int) {}

void OknoSeznamuSlovicek::KartaSlovicka() {
    if (C_slovicko* s = aktualniSlovicko()) {
        s->Karta();
        poUprave();
    }
}

void OknoSeznamuSlovicek::EditujSlovicko() {
    if (C_slovicko* s = aktualniSlovicko()) {
        s->Edituj();
        // Runs however the editor was closed, as no result is checked here.
        poUprave();
    }
}

void OknoSeznamuSlovicek::restartCasovace() {
    // Stopping first makes the whole interval count again: changes at 0 and 600 ms give one
    // playback at about 1600 ms.
    m_tmrSlovicko->stop();
    m_tmrSlovicko->start();
}

void OknoSeznamuSlovicek::tikCasovace() {
    if (C_slovicko* s = aktualniSlovicko())
        s->PrehrajZvuk();
    // The interval timer would go on ticking; stopping it here, with or without a word, limits
    // playback to once per restart.
    m_tmrSlovicko->stop();
}

void OknoSeznamuSlovicek::resizeEvent(QResizeEvent*) {
    const int sirka = platform::pixelsToTwips(width());
    const int vyska = platform::pixelsToTwips(height());
    if (sirka < kNejmensiOkno || vyska < kNejmensiOkno)
        return;
    const C_Skiny* skin = Skiny();
    const int m = skin ? skin->Okraj() : 0;
    // The list keeps the margin m on both sides and starts below the tool bar: a width of 6000
    // twips with m = 60 leaves it 5880. Without a skin m is 0.
    okna::umisti(*m_prehled, m, controls::MyRibbon::kVyska + m, sirka - 2 * m,
                 vyska - 2 * m - controls::MyRibbon::kVyska);
    okna::umisti(*m_ribbon, 0, 0, sirka, controls::MyRibbon::kVyska);
    m_ribbon->Refresh();
}

} // namespace windows
