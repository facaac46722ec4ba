// The dictionary window's life: loading, layout, showing, bringing to the front, the hand-off poll and
// closing.
#include "windows/frm_slovnik.h"

#include "core/c_user.h"
#include "core/main_hlavni.h"
#include "core/windows/dialog_okna.h"
#include "platform/numerics.h"
#include "platform/services.h"
#include "platform/step_events.h"
#include "ui/controls/always_on_top.h"
#include "ui/controls/my_ribbon.h"
#include "ui/list/prehled.h"
#include "ui/skin/c_skiny.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "vocabulary/slovicka_v_prehledu.h"
#include "windows/klavesy_seznamu.h"

#include <QApplication>
#include <QPainter>
#include <chrono>

namespace windows {
namespace {

using namespace std::chrono_literals;

// The single dictionary window, made by slovnik and destroyed by uvolniSlovnik.
std::unique_ptr<frmSlovnik> g_slovnik;

constexpr int kSirka = 10620;
constexpr int kVyska = 6900;
// Below this outer size in either direction the controls are laid out as in a window of this size.
constexpr int kNejmensi = 2000;

void stopa(const QString& procedura, const QString& detail = {}) {
    Main_hlavni::ZapisDoLogu(QStringLiteral("frmslovnik"), procedura, detail);
}

} // namespace

// Builds only the window and its connections; the words are loaded by the first Slovo call. The
// hand-off queue is set to a 100 ms poll, which showEvent starts.
frmSlovnik::frmSlovnik()
    : m_ribbon(new controls::MyRibbon(this)), m_prehled(new Prehled(this)),
      m_predavani(QStringLiteral("frmslovnik"), 100ms,
                  [this](const platform::SettingsStore::QueueEntry& entry) { prevezmi(entry.value); }) {
    setObjectName(QStringLiteral("frmSlovnik"));
    setWindowTitle(QStringLiteral("Slovník - Tarvenix"));
    setWindowFlags(Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowIcon(QApplication::windowIcon());
    resize(platform::twipsToPixels(kSirka), platform::twipsToPixels(kVyska));
    connect(m_ribbon, &controls::MyRibbon::Click, this, &frmSlovnik::ribbonClick);
    connect(m_ribbon, &controls::MyRibbon::TextChange, this, &frmSlovnik::hledej);
    connect(m_prehled, &Prehled::KeyUp, this, &frmSlovnik::ZpracujKlavesu);
    hledaniCtrlF(*m_prehled, *m_ribbon);
}

// Defaulted here because destroying the unique_ptr members needs the complete types of the
// collection and the list source.
frmSlovnik::~frmSlovnik() = default;

// Takes "word;name": "dog;Animals" searches for "dog" under the name "Animals", while plain "dog"
// gets the name "My search". Only the first semicolon divides, so later ones stay in the name.
void frmSlovnik::Slovo(const QString& slovo) {
    const qsizetype strednik = slovo.indexOf(u';');
    m_slovo = strednik < 0 ? slovo : slovo.left(strednik);
    m_nazev = strednik < 0 ? QStringLiteral("My search") : slovo.mid(strednik + 1);
    // Remembered before nacti runs, because nacti sets m_nacteno and the focus step below still
    // needs the earlier state.
    const bool nacist = !m_nacteno;
    if (nacist)
        nacti();
    NaplnRibbon();
    // Each showing starts in the search box, not on the tool bar that comes before it in the Tab order.
    if (nacist)
        m_ribbon->SetFocusTextBox();
}

// Builds the chain that the list reads: the view holds a plain pointer to m_zdroj, which refers to
// m_slovicka. They are therefore made in the order collection, source, view, and done takes them
// apart in reverse.
void frmSlovnik::nacti() {
    // Set first because PrivedNaPopredi below runs pending events; a Slovo call arriving from
    // there must not start a second load.
    m_nacteno = true;
    m_nahore = false;
    const C_Skiny* skin = Skiny();
    m_pozadi = skin ? skin->Pozadi() : QImage();
    m_slovicka = std::make_unique<C_slovicko_kolekce>();
    m_slovicka->SetRaditPodle(7);
    m_slovicka->SetFiltrPresne(false);
    // An empty word loads nothing. Otherwise only the first part is read, and m_zdroj fetches more
    // when the view asks.
    if (!m_slovo.isEmpty()) {
        m_slovicka->SetFiltr(m_slovo);
        m_slovicka->NactiZacatek(SlovickaVPrehledu::kCastSeznamu);
    }
    m_zdroj = std::make_unique<SlovickaVPrehledu>(*m_slovicka);
    m_prehled->setNicNenalezeno(QStringLiteral("Nebylo nalezeno žádné slovíčko."));
    m_prehled->Seznam(m_zdroj.get());
    m_prehled->FormatovaniSlupce().NactiVypisSlovicek();
    ObnovSeznam();
    rozmisti();
    PrivedNaPopredi();
    update();
}

void frmSlovnik::rozmisti() {
    if (width() == 0 || height() == 0)
        return;
    int sirka = platform::pixelsToTwips(width());
    int vyska = platform::pixelsToTwips(height());
    if (platform::pixelsToTwips(frameGeometry().width()) < kNejmensi ||
        platform::pixelsToTwips(frameGeometry().height()) < kNejmensi) {
        sirka = kNejmensi;
        vyska = kNejmensi;
    }
    const C_Skiny* skin = Skiny();
    // Without a skin the margin is 500 twips, so a window 10620 wide gets a list 9620 wide.
    const int okraj = skin ? skin->Okraj() : 500;
    okna::umisti(*m_prehled, okraj, controls::MyRibbon::kVyska + okraj, sirka - 2 * okraj,
                 vyska - 2 * okraj - controls::MyRibbon::kVyska);
    okna::umisti(*m_ribbon, 0, 0, sirka, controls::MyRibbon::kVyska);
    m_ribbon->Refresh();
}

void frmSlovnik::resizeEvent(QResizeEvent*) {
    rozmisti();
}

void frmSlovnik::paintEvent(QPaintEvent*) {
    ObnovPozadiPro(m_pozadi, size());
    QPainter p(this);
    // White shows wherever the background does not reach, and everywhere when there is no skin,
    // since drawing a null image paints nothing.
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, m_pozadi);
}

// m_nahore mirrors the state last set, so a repeated request does not touch the window again.
void frmSlovnik::umistinapopredi(bool flag) {
    stopa(QStringLiteral("umistinapopredi"), flag ? QStringLiteral("True") : QStringLiteral("False"));
    if (flag == m_nahore)
        return;
    AlwaysOnTop::NastavVzdyNahore(this, flag);
    stopa(QStringLiteral("umisti"));
    m_nahore = flag;
}

// Raises the window by making it topmost for a moment. The events in between let that change take
// effect before it is withdrawn, so the window ends up in front without staying above all others.
// Handlers may run during this call.
void frmSlovnik::PrivedNaPopredi() {
    umistinapopredi(true);
    platform::runPendingEvents();
    umistinapopredi(false);
}

// Receives a queued entry in the same "word;name" form that Slovo takes. A loaded window keeps its
// collection and gets the new text through NaplnRibbon.
void frmSlovnik::prevezmi(const QString& hodnota) {
    stopa(QStringLiteral("timer - word"), hodnota);
    Slovo(hodnota);
    PrivedNaPopredi();
}

// The poll runs only while the window is shown, and hideEvent stops it.
void frmSlovnik::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    m_predavani.start();
}

void frmSlovnik::hideEvent(QHideEvent* event) {
    m_predavani.stop();
    QDialog::hideEvent(event);
}

// Marks the window as the whole program, so that closing it ends the program in done.
void frmSlovnik::ZobrazSamostatne() {
    m_samostatne = true;
    setModal(false);
    show();
}

// A visible window is only brought forward, and m_samostatne keeps its value. Otherwise exec
// blocks until done, and the cleared flag lets closing return to the caller.
void frmSlovnik::ZobrazModalne() {
    if (isVisible()) {
        PrivedNaPopredi();
        return;
    }
    m_samostatne = false;
    exec();
}

// QDialog routes accept, reject and the close button of a visible dialog through here, so this is
// the one place for cleaning up.
void frmSlovnik::done(int vysledek) {
    // Stopped first so that no queued word is taken over by a window that is being taken apart.
    m_predavani.stop();
    if (Uzivatel().JeUzivatelDefautni()) {
        stopa(QStringLiteral("END"), QStringLiteral("end- user0"));
        umistinapopredi(false);
    } else {
        stopa(QStringLiteral("END"), QStringLiteral("end - USER <>0"));
    }
    if (m_samostatne)
        platform::endProgram(0);
    // Makes the next Slovo call load everything afresh, although the window object itself is kept.
    m_nacteno = false;
    // The view must let go of its pointer before the source is destroyed, and the source before
    // the collection it refers to.
    m_prehled->Seznam(nullptr);
    m_zdroj.reset();
    m_slovicka.reset();
    QDialog::done(vysledek);
}

// The reference stays good until uvolniSlovnik; a later call makes a new window.
frmSlovnik& slovnik() {
    if (!g_slovnik)
        g_slovnik = std::make_unique<frmSlovnik>();
    return *g_slovnik;
}

// Must run while QApplication still exists, because Qt widgets cannot outlive it; left to static
// destruction, the window would go too late.
void uvolniSlovnik() {
    g_slovnik.reset();
}

} // namespace windows
