/*
 * Lists words from a collection that is filtered by an initial letter or by a search text. Letter
 * clicks, typed text and the language and "used" buttons set the filter or flags of the collection
 * and end in PrepniRezim, which brings the tool bar, the letters and the empty-list message into
 * line and reloads the list. The page shares m_pismeno, the last chosen letter, with the filter of
 * the collection: whether the two are equal tells a letter from a search. Separately, a change of
 * the current row starts a timer whose timeout plays the recording.
 */
#include "windows/lessons/frm_slovnicek.h"

#include "core/c_user.h"
#include "core/windows/dialog_okna.h"
#include "platform/numerics.h"
#include "ui/controls/my_ribbon.h"
#include "ui/controls/option_setting.h"
#include "ui/list/prehled.h"
#include "ui/skin/c_skiny.h"
#include "vocabulary/c_slovicko.h"
#include "windows/klavesy_seznamu.h"

namespace windows {

namespace {

constexpr int kSlovnicek = 4;
constexpr int kSirkaPismen = 735;
// Below this size (twips) the page keeps its last layout.
constexpr int kNejmensiSirka = 8000;
constexpr int kNejmensiVyska = 6000;

// Message for an empty list while only tried words are shown; kNicNalezeno replaces it when all
// words are searched. PrepniRezim swaps the two together with the mode.
const QString kNicVyzkousenych =
    QStringLiteral("Dosud jste nevyzkoušeli žádné slovíčko začínající na toto písmeno.");
const QString kNicNalezeno = QStringLiteral("Vyhledávání neodpovídá žádné slovíčko.");

} // namespace

frmSlovnicek::frmSlovnicek() : HlavniStranka(kSlovnicek) {
    using controls::MyRibbon;
    m_ribbon = new MyRibbon(this);
    m_ribbon->NactiNastaveni();
    m_ribbon->Add(QStringLiteral("kat3"), QStringLiteral("Filtr"), MyRibbon::ZacatekSkupiny);
    m_ribbon->Add(QStringLiteral("filtr"), QString(), MyRibbon::TextovePole);
    m_ribbon->Add(QStringLiteral("en"), QStringLiteral("anglicky"), MyRibbon::Tlacitko,
                  Uzivatel().GetVlastnost(0).toBool() ? 42 : 22);
    m_ribbon->Add(QStringLiteral("cz"), QStringLiteral("česky"), MyRibbon::Tlacitko, 23);
    m_ribbon->SetSelected(QStringLiteral("en"), true);
    m_ribbon->Add(QStringLiteral("used"), QStringLiteral("Vyzkoušená"), MyRibbon::Tlacitko, 55);
    m_ribbon->Add(QStringLiteral("kat3_2"), QString(), MyRibbon::KonecSkupiny);
    // The button only mirrors the flag of the collection, set by SetPouzePouzita(true) below. The
    // two have to agree, because ribbonClick toggles by the flag and not by the look of the
    // button.
    m_ribbon->SetSelected(QStringLiteral("used"), true);
    m_ribbon->Add(QStringLiteral("kat3"), QStringLiteral("Slovíčko"), MyRibbon::ZacatekSkupiny);
    m_ribbon->Add(QStringLiteral("card"), QStringLiteral("Karta"), MyRibbon::Tlacitko, 9);
    m_ribbon->Add(QStringLiteral("print"), QStringLiteral("Tisk"), MyRibbon::Tlacitko, 10);
    m_ribbon->Add(QStringLiteral("kat3_2"), QString(), MyRibbon::KonecSkupiny);

    m_slovicka.SetPouzePouzita(true);
    m_prehled = new Prehled(this);
    m_prehled->setNicNenalezeno(kNicVyzkousenych);
    m_prehled->Seznam(&m_seznam);
    m_prehled->FormatovaniSlupce().NactiVypisSlovicek();
    m_slovicka.SetFiltr(QStringLiteral("a"));

    m_pismena = new controls::OptionSetting(this);
    okna::umisti(*m_pismena, OkrajSkinu(), 0, kSirkaPismen, kNejmensiVyska);
    m_pismena->LoadSetting();
    // Adds the 26 letters A to Z. Both arguments are the letter itself, so pismenoClick can use
    // the string it receives directly as a filter.
    for (char16_t kod = u'A'; kod <= u'Z'; ++kod)
        m_pismena->AddItem(QString(QChar(kod)), QString(QChar(kod)));
    m_pismena->Refresh();

    connect(m_pismena, &controls::OptionSetting::Click, this, &frmSlovnicek::pismenoClick);
    connect(m_ribbon, &MyRibbon::Click, this, &frmSlovnicek::ribbonClick);
    connect(m_ribbon, &MyRibbon::TextChange, this, &frmSlovnicek::hledej);
    connect(m_prehled, &Prehled::Spusteni, this, &frmSlovnicek::KartaSlovicka);
    // Moving to another row only starts the timer, so the recording waits for the timeout;
    // pressing the current row again plays it without the wait.
    connect(m_prehled, &Prehled::ZmenaOznaceni, &m_tmrSlovicko, &platform::IntervalTimer::start);
    connect(m_prehled, &Prehled::OpakovaneOznaceni, this, &frmSlovnicek::prehrajAktualni);
    connect(m_prehled, &Prehled::KeyUp, this, &frmSlovnicek::ZpracujKlavesu);
    hledaniCtrlF(*m_prehled, *m_ribbon);
    connect(&m_tmrSlovicko, &platform::IntervalTimer::timeout, this, &frmSlovnicek::prehrajAktualni);

    ObnovSeznam();
    // Started by hand so that the word current when the page opens is played too, without relying
    // on the first load to report a change of row.
    m_tmrSlovicko.start();
}

// Loading uses the filter and flags already set in the collection, so the setters have to run
// before this call. The list is redrawn last because it reads the words through m_seznam.
void frmSlovnicek::ObnovSeznam() {
    m_slovicka.clear();
    m_slovicka.NactiVse();
    m_prehled->ZobrazPrehled(0);
}

// Returning to tried words drops a search and restores the last letter: after searching "house"
// with C chosen, the filter is C again, the box is empty and C is marked. Switching to all words
// keeps the filter that the caller has set, so from tried words under C it lists all words under
// C.
void frmSlovnicek::PrepniRezim(bool pouzeVyzkousena) {
    if (pouzeVyzkousena) {
        m_slovicka.SetPouzePouzita(true);
        m_ribbon->SetSelected(QStringLiteral("used"), true);
        m_slovicka.SetFiltr(m_pismeno);
        m_ribbon->SetTextBox(QString());
        m_prehled->setNicNenalezeno(kNicVyzkousenych);
        m_pismena->NajdiVybranou(m_pismeno);
    } else {
        // A text other than the letter is a search: the letter is no longer chosen. Typing the letter
        // itself lists all words with that initial and empties the box again.
        if (m_slovicka.Filtr() != m_pismeno)
            m_pismena->SchovatAktualni();
        else
            m_ribbon->SetTextBox(QString());
        m_prehled->setNicNenalezeno(kNicNalezeno);
        m_slovicka.SetPouzePouzita(false);
        m_ribbon->SetSelected(QStringLiteral("used"), false);
    }
    ObnovSeznam();
}

void frmSlovnicek::pismenoClick(const QString& pismeno) {
    // Stored before PrepniRezim, which restores or compares this letter. The mode is kept: with
    // all words shown, a click on D makes filter and letter equal, so the search box is emptied
    // and D stays marked.
    m_pismeno = pismeno;
    m_slovicka.SetFiltr(pismeno);
    PrepniRezim(m_slovicka.PouzePouzita());
}

void frmSlovnicek::hledej(const QString& text) {
    // PrepniRezim empties the search box itself, and an empty text must not start a search; the
    // filter and the list stay as they are.
    if (text.isEmpty())
        return;
    m_slovicka.SetFiltr(text);
    PrepniRezim(false);
}

void frmSlovnicek::ribbonClick(const QString& Idstr) {
    if (Idstr == QStringLiteral("en") || Idstr == QStringLiteral("cz")) {
        const bool cesky = Idstr == QStringLiteral("cz");
        m_ribbon->SetSelected(QStringLiteral("en"), !cesky);
        m_ribbon->SetSelected(QStringLiteral("cz"), cesky);
        m_slovicka.SetFiltrCesky(cesky);
        // Runs the current filter again in the new language. Going through hledej also switches to
        // all words, so changing the language while tried words under B are shown lists all words
        // matching B.
        hledej(m_slovicka.Filtr());
    } else if (Idstr == QStringLiteral("used")) {
        PrepniRezim(!m_slovicka.PouzePouzita());
    } else if (Idstr == QStringLiteral("card")) {
        KartaSlovicka();
    } else if (Idstr == QStringLiteral("print")) {
        m_slovicka.Tisk();
    }
}

// Turns the current row of the list into its word. The result may be null, so the callers test it
// and do nothing when there is no current word.
C_slovicko* frmSlovnicek::aktualni() const {
    return m_seznam.SlovickoNa(m_prehled->ListIndex());
}

void frmSlovnicek::KartaSlovicka() {
    if (C_slovicko* slovicko = aktualni())
        slovicko->Karta();
}

void frmSlovnicek::EditujSlovicko() {
    if (C_slovicko* slovicko = aktualni())
        slovicko->Edituj();
}

void frmSlovnicek::ZpracujKlavesu(int KeyCode) {
    klavesaSeznamuSlovicek(
        KeyCode, [this] { EditujSlovicko(); }, [this] { m_ribbon->SetFocusTextBox(); },
        [this] { KartaSlovicka(); });
}

void frmSlovnicek::prehrajAktualni() {
    if (C_slovicko* slovicko = aktualni()) {
        slovicko->PrehrajZvuk();
        // Stops a pending timeout as well, so a word played at once by a repeated press is not
        // played again when the pause ends. Without a current word the timer is left alone.
        m_tmrSlovicko.stop();
    }
}

QWidget* frmSlovnicek::prvniPrvek() {
    return m_prehled;
}

void frmSlovnicek::resizeEvent(QResizeEvent* event) {
    HlavniStranka::resizeEvent(event);
    const int sirka = platform::pixelsToTwips(width());
    const int vyska = platform::pixelsToTwips(height());
    if (sirka < kNejmensiSirka || vyska < kNejmensiVyska)
        return;
    const int okraj = OkrajSkinu();
    const int horniRibbonu = platform::pixelsToTwips(menu().height());
    const int vyskaRibbonu = controls::MyRibbon::kVyska;
    okna::umisti(*m_ribbon, 0, horniRibbonu, sirka, vyskaRibbonu);
    m_ribbon->Refresh();
    const int horni = horniRibbonu + vyskaRibbonu + okraj;
    // Three margins are taken off the width: left of the letters, between letters and list, and
    // right of the list. With a margin of 100 and a width of 12000, the list starts at 935 and is
    // 10965 wide, ending at 11900.
    okna::umisti(*m_prehled, kSirkaPismen + 2 * okraj, horni, sirka - 3 * okraj - kSirkaPismen,
                 vyska - vyskaRibbonu - horniRibbonu - 2 * okraj);
    okna::umisti(*m_pismena, okraj, horni, kSirkaPismen, vyska - 2 * okraj - vyskaRibbonu - horniRibbonu);
    m_pismena->Refresh();
}

} // namespace windows
