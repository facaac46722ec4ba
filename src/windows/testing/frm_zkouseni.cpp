/*
 * Builds the window that asks the words of a test and brings each question on screen. Nacti
 * prepares the controls and calls PripravaSlovicka, which ends the test or takes the next word and
 * passes it to ZobrazeniSlovicka; the "Pokračovat >" button leads back to the same place. The mode
 * in ZpusobZkouseni decides what is shown: 0 types the answer, 1 only says it, 2 picks a picture.
 * Showing a question runs pending events in places, so a new question or the release of the window
 * can come in the middle. Steps after such a place first check the question number taken before
 * it.
 */
#include "windows/testing/frm_zkouseni.h"

#include "core/c_user.h"
#include "core/main_hlavni.h"
#include "core/windows/dialog_okna.h"
#include "learning/c_zkouseni.h"
#include "platform/interval_timer.h"
#include "platform/numerics.h"
#include "platform/step_events.h"
#include "ui/controls/button_w.h"
#include "ui/controls/my_ribbon.h"
#include "ui/controls/my_timer.h"
#include "vocabulary/c_slovicko.h"
#include "windows/aktivace_formulare.h"
#include "windows/statistics/slovicka_znalost.h"
#include "windows/testing/answer.h"
#include "windows/testing/time_left.h"
#include "windows/testing/vyber_obrazku.h"

#include <QLabel>
#include <QPushButton>
#include <QShortcut>

namespace windows {
namespace {

// A caption column and an answer box side by side take 2655 + 6900 = 9555 twips, which just fits
// the panel width of 9600.
constexpr int kSirkaPanelu = 9600;
constexpr int kSloupecPopisku = 2655;
constexpr int kSirkaOdpovedi = 6900;
constexpr int kPismoOdpovedi = 16;
// The colours have blue in the highest byte and red in the lowest: 0x0040C0 is red C0, green 40,
// blue 00. They must pass through colorFromBgr, since Qt's own order would swap red and blue.
constexpr uint32_t kZelena = 0x00FF00, kCervena = 0x0040C0;

// Makes a hidden label at 0, 0; the layout gives it its place later. Plain text keeps characters
// such as < in a word from being read as markup.
QLabel* popisek(QWidget* rodic, const QString& text, double body, int sirka, int vyska,
                Qt::Alignment zarovnani = Qt::AlignLeft | Qt::AlignVCenter) {
    QLabel* l = okna::popisek(rodic, text, 0, 0, sirka, vyska, body);
    l->setAlignment(zarovnani);
    l->setTextFormat(Qt::PlainText);
    l->hide();
    return l;
}

// A label that takes the size of its text.
QLabel* samovelky(QWidget* rodic, const QString& text, const QFont& pismo) {
    // The size is measured once, from the text given here. A label made with an empty text has to
    // be measured again when it gets its real one.
    auto* l = new QLabel(text, rodic);
    l->setTextFormat(Qt::PlainText);
    l->setFont(pismo);
    l->adjustSize();
    l->hide();
    return l;
}

QLabel* verdikt(QWidget* rodic, const QString& text, uint32_t barva) {
    QFont pismo(QStringLiteral("Arial Black"));
    pismo.setPointSizeF(27.75);
    pismo.setBold(true);
    QLabel* l = samovelky(rodic, text, pismo);
    // Works on a copy of the label's palette and changes the text colour alone, so the other
    // colours stay as inherited.
    QPalette paleta = l->palette();
    paleta.setColor(QPalette::WindowText, platform::colorFromBgr(barva));
    l->setPalette(paleta);
    return l;
}

// Buttons start hidden because which of them apply depends on the mode and on whether the question
// has been answered.
controls::ButtonW* tlacitko(QWidget* rodic, const QString& titulek, int sirka = 1575) {
    controls::ButtonW* b = okna::tlacitko(rodic, titulek, 0, 0, sirka);
    b->hide();
    return b;
}

Answer* odpoved(QWidget* rodic, int sirka, int vyska) {
    auto* a = new Answer(rodic);
    okna::umisti(*a, 0, 0, sirka, vyska);
    a->hide();
    return a;
}

} // namespace

// The controls must exist before propoj connects them. No question is shown yet, that is the work
// of Nacti. The test is kept as a plain pointer, so it has to outlive the window's use of it.
frmzkouseni::frmzkouseni(C_zkouseni& zkouseni)
    : Stranka(QStringLiteral("frmzkouseni"), QStringLiteral("Zkoušení")), m_zkouseni(&zkouseni) {
    setFont(okna::pismo(14.25));
    vytvorOvladace();
    vytvorVyvojarske();
    propoj();
}

frmzkouseni::~frmzkouseni() = default;

void frmzkouseni::stopa(const QString& procedura) {
    Main_hlavni::ZapisDoLogu(QStringLiteral("frmZkouseni"), procedura, QString());
}

// The controls are made in reading order, which is the order Tab walks them: the tool bar, the question
// panel from the top down, then its button row from the left.
void frmzkouseni::vytvorOvladace() {
    m_ribbon = new controls::MyRibbon(this);
    m_ribbon->setObjectName(QStringLiteral("MyRibbon1"));
    okna::umisti(*m_ribbon, 0, 0, 15135, controls::MyRibbon::kVyska);
    // Passed as a function, so the user's property is read when the ribbon asks for it and not
    // fixed while the window is being built.
    m_ribbon->setHodnoceni([] { return Uzivatel().GetVlastnost(35).toInt(); });
    m_picture1 = new platform::drawing::SurfaceWidget(this);
    okna::umisti(*m_picture1, 0, 0, kSirkaPanelu, 6000);
    QWidget* p = m_picture1;

    m_lblFirst = odpoved(p, kSirkaOdpovedi, 1000);
    m_txtSecond = odpoved(p, kSirkaOdpovedi, 1500);
    // The answer box and the caption with the same index form one row for an irregular form. Which
    // form a row asks for is decided anew for each question.
    for (int i = 0; i < kPocetTvaru; ++i) {
        m_txtNeprav[static_cast<size_t>(i)] = odpoved(p, 3975, 855);
        m_lblneprav[static_cast<size_t>(i)] =
            popisek(p, QString(), 12, kSloupecPopisku, 855, Qt::AlignRight | Qt::AlignVCenter);
    }
    const Qt::Alignment vpravo = Qt::AlignRight | Qt::AlignVCenter;
    m_lblFirst_popis =
        popisek(p, QStringLiteral("First (anglicky/česky):  "), 12, kSloupecPopisku, 375, vpravo);
    m_lblSecond_popis =
        popisek(p, QStringLiteral("Second(anglicky/česky):  "), 12, kSloupecPopisku, 375, vpravo);
    m_lblSpravne_popis = popisek(p, QStringLiteral("Správná odpověď:  "), 12, kSloupecPopisku, 375, vpravo);
    m_lblSebeHodnoceni_popis =
        popisek(p, QStringLiteral("Jaká byla vaše odpověď:  "), 12, kSloupecPopisku + 1500, 375);
    m_lblVysvetleni_popis = popisek(p, QStringLiteral("Vysvětlení:"), 12, 2655, 375);
    m_lblObrazek_popis = popisek(p, QStringLiteral("Obrázek:"), 12, 1620, 375);
    m_lblVysvetleni = popisek(p, QString(), 12, 6795, 1815, Qt::AlignLeft | Qt::AlignTop);
    m_lblVysvetleni->setWordWrap(true);
    m_imgSlovicko = new QLabel(p);
    okna::umisti(*m_imgSlovicko, 0, 0, 1620, 1500);
    m_imgSlovicko->setAlignment(Qt::AlignCenter);
    m_imgSlovicko->hide();
    m_lblVduchu_popis =
        samovelky(p, QStringLiteral("Řekněte si odpověď a stiskněte tlačítko Ok"), okna::pismo(15.75));
    m_lblVyber_popis = samovelky(p, QStringLiteral("Vyberte obrázek:"), okna::pismo(15.75));
    m_lblSpravne = verdikt(p, QStringLiteral("Správně"), kZelena);
    m_lblSpatne = verdikt(p, QStringLiteral("Špatně"), kCervena);
    m_lblPreklep = samovelky(p, QStringLiteral("Pozor na překlep"), okna::pismo(18));
    m_lblJineSlovoDetail = samovelky(p, QString(), okna::pismo(12));
    m_lblJineSlovo = samovelky(p, QString(), okna::pismo(12));

    m_vyberObrazku = new VyberObrazku(p);
    m_vyberObrazku->setObjectName(QStringLiteral("VyberObrazku1"));
    okna::umisti(*m_vyberObrazku, 0, 0, 9375, 4695);
    m_vyberObrazku->hide();

    // The button row from the left, as the layout places it.
    m_cmdNapoveda = tlacitko(p, QStringLiteral("Nápověda"));
    m_cmdNapovedaVyber = tlacitko(p, QStringLiteral("Nápověda"));
    m_cmdNevim = tlacitko(p, QStringLiteral("Nevím"));
    m_cmdOk = tlacitko(p, QStringLiteral("Ok"));
    m_cmdSebeHodSparvne = tlacitko(p, QStringLiteral("Správně"));
    m_cmdSebeHodOK = tlacitko(p, QStringLiteral("OK"));
    m_cmdSebehodSpatne = tlacitko(p, QStringLiteral("Špatně"));
    m_cmdPokracovat = tlacitko(p, QStringLiteral("Pokračovat >"));
    // Wider than the others: its caption needs one line clear of the focus frame.
    m_cmdZobrazitVyznam = tlacitko(p, QStringLiteral("Zobrazit význam"), 2055);
    m_slovickaZnalost = new SlovickaZnalost(p);
    m_slovickaZnalost->hide();

    m_timeLeft = new TimeLeft(this);
    okna::umisti(*m_timeLeft, 0, 0, 15135, 225);
    m_timeLeft->hide();
    m_timer1 = new platform::IntervalTimer(100, this);
    m_myTimer1 = new MyTimer(this);
}

void frmzkouseni::propoj() {
    connect(m_ribbon, &controls::MyRibbon::Click, this, &frmzkouseni::ToolBar_click);
    connect(m_cmdOk, &controls::ButtonW::Click, this, [this] {
        stopa(QStringLiteral("cmOk"));
        cmOk();
    });
    connect(m_cmdNevim, &controls::ButtonW::Click, this, &frmzkouseni::cmdNevim_Click);
    // Goes straight to the next word, so PripravaSlovicka also decides here whether the test is
    // over.
    connect(m_cmdPokracovat, &controls::ButtonW::Click, this, &frmzkouseni::PripravaSlovicka);
    connect(m_cmdSebeHodSparvne, &controls::ButtonW::Click, this, [this] { sebeHodnoceni(true); });
    connect(m_cmdSebeHodOK, &controls::ButtonW::Click, this, [this] { sebeHodnoceni(false); });
    connect(m_cmdSebehodSpatne, &controls::ButtonW::Click, this, [this] { sebeHodnoceni(false); });
    connect(m_cmdZobrazitVyznam, &controls::ButtonW::Click, this, &frmzkouseni::cmdZobrazitVyznam_Click);
    connect(m_cmdNapoveda, &controls::ButtonW::Click, this, &frmzkouseni::cmdNapoveda_Click);
    connect(m_cmdNapovedaVyber, &controls::ButtonW::Click, this, &frmzkouseni::cmdNapovedaVyber_Click);
    connect(m_txtSecond, &Answer::KeyPress, this, &frmzkouseni::klavesaOdpovedi);
    // The handlers read m_aktualni when the sound is asked for, so one connection serves the whole
    // test. It is null before the first word and after Uvolni, hence the checks.
    for (Answer* box : {m_lblFirst, m_txtSecond}) {
        connect(box, &Answer::PlaySound, this, [this] {
            if (m_aktualni)
                m_aktualni->PrehrajZvuk();
        });
        connect(box, &Answer::PlaySoundBr, this, [this] {
            if (m_aktualni)
                m_aktualni->PrehrajZvukBr();
        });
        connect(box, &Answer::PlaySoundAm, this, [this] {
            if (m_aktualni)
                m_aktualni->PrehrajZvukAm();
        });
    }
    for (int i = 0; i < kPocetTvaru; ++i) {
        Answer* box = m_txtNeprav[static_cast<size_t>(i)];
        // The row number is copied into the lambda because the loop variable is gone when a key
        // arrives. The key itself is passed by reference, so the handler can change it for the box
        // that sent it.
        connect(box, &Answer::KeyPress, this, [this, i](int16_t& klavesa) { klavesaTvaru(i, klavesa); });
        connect(box, &Answer::PlaySound, this, [this, i] { prehrajTvar(i); });
    }
    connect(m_vyberObrazku, &VyberObrazku::Vybrano, this, &frmzkouseni::VyberObrazku1_Vybrano);
    connect(m_timer1, &platform::IntervalTimer::timeout, this, &frmzkouseni::Timer1_Timer);
    connect(m_myTimer1, &MyTimer::Tick, this, &frmzkouseni::MyTimer1_Tick);
    // Esc leaves the test as "Ukončit" does, wherever the focus is in the window, also in an entry; a
    // dialog opened from the window is a window of its own and keeps its Esc.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, this, &frmzkouseni::Ukoncit);
}

// Shows the window and its first question. While m_nacteno is false zamer ignores requests for the
// focus, so the focus is set once at the end. The window must be visible by then, because zamer
// skips hidden controls.
void frmzkouseni::Nacti() {
    stopa(QStringLiteral("Load"));
    m_nacteno = false;
    Main_hlavni::AktivujFormular(*this);
    m_lblFirst->setZobrazText(false);
    m_lblFirst->setFontSize(kPismoOdpovedi);
    m_txtSecond->setFontSize(kPismoOdpovedi);
    m_txtSecond->setZobrazText(true);
    m_ribbon->NactiNastaveni();
    ZobrazToolbar();
    show();
    m_myTimer1->setMyEnabled(true);
    PripravaSlovicka();
    // The first call can already end the test, or an event handled inside it can release the
    // window; then nothing more may be done with the controls.
    if (m_uvolneno)
        return;
    m_nacteno = true;
    // The first question came up while loading, when nothing took the focus; its entry takes it now.
    zamerZadani();
}

void frmzkouseni::ZapniHodiny() {
    if (!m_uvolneno)
        m_myTimer1->setMyEnabled(true);
}

// Moves on to the next word, or to the end of the test, instead of drawing the current one again.
void frmzkouseni::ZobrazSlovicko() {
    stopa(QStringLiteral("ZobrazSlovicko"));
    if (!m_uvolneno)
        PripravaSlovicka();
}

// Takes the window out of use. The flag is set first, so that a method still waiting further up
// the call stack sees it when control returns. Both clocks stop before the word is forgotten, as a
// later tick would find none.
void frmzkouseni::Uvolni() {
    m_uvolneno = true;
    m_timer1->stop();
    m_myTimer1->setMyEnabled(false);
    m_aktualni = nullptr;
    m_vyberObrazku->clear();
    hide();
    // Deletion waits for the event loop, because this can be called from inside one of the
    // window's own handlers, which would otherwise return into a destroyed object.
    deleteLater();
}

// Asks the engine whether the test is over before taking a word, since taking one moves the test
// on. After UkonciZkouseni the method returns at once, because the window may be released by then.
// If no word comes, the question is not redrawn and m_aktualni stays null.
void frmzkouseni::PripravaSlovicka() {
    stopa(QStringLiteral("PripravaSlovicka"));
    if (m_uvolneno)
        return;
    if (m_zkouseni->JeKonec()) {
        m_zkouseni->UkonciZkouseni();
        return;
    }
    m_aktualni = m_zkouseni->DalsiSlovicko();
    if (m_aktualni)
        ZobrazeniSlovicka();
}

// Puts the word in m_aktualni on screen. The remains of the last question are cleared first,
// because the later steps mostly show controls and rely on the others being hidden.
void frmzkouseni::ZobrazeniSlovicka() {
    stopa(QStringLiteral("ZobrazeniSlovicka"));
    // Raised before anything else, so that an earlier question still waiting in its event run
    // finds its number out of date and stops.
    ++m_otazka;
    m_vyhodnoceno = false;
    m_napovedaPouzita = false;
    m_pocetNapoved = 0;
    SchovejNepotrebne();
    UrovnatPrvky();
    spustOdpocet();
    const int32_t zpusob = m_zkouseni->Nastaveni().ZpusobZkouseni;
    // With pictures the click on one is the answer, so "Ok" is hidden; the ordinary hint button
    // belongs to typed answers alone.
    m_cmdOk->setVisible(zpusob != 2);
    m_cmdNapoveda->setVisible(zpusob == 0);
    m_cmdNevim->show();
    zobrazPrvniStranu();
    if (zpusob == 2) {
        // The picture choice could not be made or the question has been replaced meanwhile. The
        // steps below use m_aktualni, which may now be another word or null.
        if (!zobrazVyber())
            return;
    } else {
        zobrazZadaniOdpovedi();
    }
    zobrazObrazekNaZacatku();
    zobrazVysvetleniNaZacatku();
    m_slovickaZnalost->setZnalost(m_aktualni->GrafShort());
    PripravNapovedu();
    ZobrazToolbar();
    prehrajNaZacatku();
    nakresliPozadi();
}

// Works out the time for the question in tenths of a second, the unit of the settings bars.
// Letters count only when the answer is typed: 50 to remember plus 10 a letter gives "apple" 50 +
// 5 * 10 = 100, that is 10 s. With both times below 1 there is no countdown, and one left from
// before is stopped.
void frmzkouseni::spustOdpocet() {
    const NastaveniZkouseni& n = m_zkouseni->Nastaveni();
    if (n.CasNaPismenko < 1 && n.CasNaVzpomenuti < 1) {
        m_timer1->stop();
        m_timeLeft->hide();
        return;
    }
    int32_t celkem = n.CasNaVzpomenuti;
    if (n.ZpusobZkouseni == 0) {
        // The length is that of the side the user has to write, not of the one shown as the
        // question.
        const QString ocekavana = n.OcekavanaAnglicky ? m_aktualni->Anglicky() : m_aktualni->Cesky();
        celkem += static_cast<int32_t>(ocekavana.size()) * n.CasNaPismenko;
    }
    // The cap keeps a long phrase from stretching the countdown without limit. Total and remainder
    // start equal, which matches the 100 percent set on the bar below.
    m_casCelkem = std::min(celkem, kNejdelsiOdpocet);
    m_casZbyva = m_casCelkem;
    m_timeLeft->show();
    m_timeLeft->setProcenta(100);
    m_timer1->start();
}

// Shows the side opposite to the expected answer: Czech when English is expected, otherwise
// English. If the prompt is switched off, the method stops after hiding the box and its caption.
void frmzkouseni::zobrazPrvniStranu() {
    const NastaveniZkouseni& n = m_zkouseni->Nastaveni();
    m_lblFirst->setVisible(n.ZobrazPrvni);
    m_lblFirst_popis->setVisible(n.ZobrazPrvni);
    if (!n.ZobrazPrvni)
        return;
    if (n.OcekavanaAnglicky) {
        m_lblFirst->setOdpoved(m_aktualni->Cesky() + m_aktualni->FormaAnglictinaCZ());
        // The pronunciation is that of the English word, which is the expected answer here, so it
        // is not shown with the Czech prompt.
        m_lblFirst->setZobrazVyslovnost(false);
        m_lblFirst_popis->setText(QStringLiteral("česky:  "));
        return;
    }
    m_lblFirst->setOdpoved(m_aktualni->Anglicky() + m_aktualni->FormaAnglictinaEN());
    m_lblFirst_popis->setText(QStringLiteral("anglicky:  "));
    m_lblFirst->setVyslovnost(m_aktualni->Vyslovnost());
    m_lblFirst->setZobrazZvuk(m_aktualni->ObsahujeZvuk());
    m_lblFirst->setZobrazZvukAm(m_aktualni->ObsahujeZvukAm());
    m_lblFirst->setZobrazZvukBr(m_aktualni->ObsahujeZvukBr());
    m_lblFirst->setZobrazVyslovnost(true);
}

// Chooses among three forms of answering: a bare "Ok" for an answer only said, a row of boxes for
// irregular forms, or the single entry. SchovejNepotrebne has hidden the entries before, so each
// branch shows just what it needs.
void frmzkouseni::zobrazZadaniOdpovedi() {
    const NastaveniZkouseni& n = m_zkouseni->Nastaveni();
    if (n.ZpusobZkouseni == 1) {
        m_txtSecond->hide();
        m_lblSecond_popis->hide();
        m_lblVduchu_popis->show();
        m_cmdOk->show();
        zamerZadani();
        return;
    }
    const std::vector<RadekTvaru> radky = zahrnuteRadky();
    if (!radky.empty()) {
        m_lblSecond_popis->hide();
        // Rows are packed from the top and the form goes into the Tag, as the box index does not
        // tell it. With the infinitive and the participle asked for, box 0 gets Tag "0" and box 1
        // gets Tag "2". There can be four rows, so kPocetTvaru must not be smaller.
        m_pocetTvaru = 0;
        for (const RadekTvaru& radek : radky) {
            ZobrazNepravidelnyTextbox(m_pocetTvaru);
            QLabel* popisek = m_lblneprav[static_cast<size_t>(m_pocetTvaru)];
            popisek->setText(radek.popis);
            popisek->show();
            m_txtNeprav[static_cast<size_t>(m_pocetTvaru)]->setProperty("Tag", radek.tag);
            ++m_pocetTvaru;
        }
        zamerZadani();
        return;
    }
    m_txtSecond->show();
    m_lblSecond_popis->show();
    m_txtSecond->setZobrazText(true);
    m_lblSecond_popis->setText(n.OcekavanaAnglicky ? QStringLiteral("anglicky:  ")
                                                   : QStringLiteral("česky:  "));
    zamerZadani();
}

// Fills the grid with the pictures to choose from. Returns true only if the same question is still
// on screen at the end, so the caller must stop on false.
bool frmzkouseni::zobrazVyber() {
    m_vyberObrazku->show();
    m_lblVyber_popis->show();
    // The engine may show a dialog and release the window inside this call, so the controls are
    // touched afterwards only if m_uvolneno is still false.
    if (!m_zkouseni->GenerujVyber()) {
        // The end dialog has been shown; without a choice the grid would keep the last word's drawing.
        if (!m_uvolneno) {
            m_vyberObrazku->hide();
            m_lblVyber_popis->hide();
        }
        return false;
    }
    // Emptied before the new words are added, otherwise the pictures of the previous question
    // would stay in the grid beside them.
    m_vyberObrazku->clear();
    for (int k = 0; k < C_zkouseni::kPocetObrazku; ++k)
        m_vyberObrazku->Add(m_zkouseni->SlovickoVyberu(k));
    m_vyberObrazku->Zobraz();
    m_cmdNapovedaVyber->show();
    zamerZadani();
    // The number is taken before the events run. They let the grid draw itself, but a click
    // waiting among them can answer this question and bring up the next.
    const uint64_t otazka = m_otazka;
    platform::runPendingEvents();
    return otazkaTrva(otazka);
}

void frmzkouseni::zobrazObrazekNaZacatku() {
    if (m_zkouseni->Nastaveni().ObrazekNaZacatku)
        ukazObrazekSlovicka();
    else
        schovejObrazek();
}

void frmzkouseni::schovejObrazek() {
    m_imgSlovicko->hide();
    m_lblObrazek_popis->hide();
}

// The caption appears only with a picture, while the image label is shown either way. For a word
// without one it receives a null image, which replaces the drawing of the word before.
void frmzkouseni::ukazObrazekSlovicka() {
    const bool obrazek = m_aktualni->ObsahujeObrazek();
    okna::ukazObrazek(*m_imgSlovicko, obrazek ? m_aktualni->ZobrazObrazek() : QImage());
    m_lblObrazek_popis->setVisible(obrazek);
    m_imgSlovicko->show();
}

// There are three cases: the explanation, just the word class when a picture is shown without an
// explanation, or nothing. SchovejNepotrebne does not hide these labels, so each case sets both of
// them itself.
void frmzkouseni::zobrazVysvetleniNaZacatku() {
    const NastaveniZkouseni& n = m_zkouseni->Nastaveni();
    if (n.VysvetleniNaZacatku) {
        QString text = m_aktualni->VysvetleniRich();
        // With the prompt hidden, the note on the English form that zobrazPrvniStranu can add to
        // it would not be seen, so it is appended to the explanation.
        if (!n.ZobrazPrvni)
            text += m_aktualni->FormaAnglictinaEN();
        m_lblVysvetleni->setText(text);
        m_lblVysvetleni->show();
        m_lblVysvetleni_popis->setText(QStringLiteral("Vysvětlení: "));
        m_lblVysvetleni_popis->show();
        return;
    }
    m_lblVysvetleni->setText(n.ObrazekNaZacatku ? m_aktualni->SlovniDruhStr() : QString());
    m_lblVysvetleni->setVisible(n.ObrazekNaZacatku);
    m_lblVysvetleni_popis->hide();
}

// Plays the word once its question is drawn. Pending events run first, so that the sound does not
// start over a half-drawn window.
void frmzkouseni::prehrajNaZacatku() {
    const NastaveniZkouseni& n = m_zkouseni->Nastaveni();
    if (!n.ZvukNaZacatku || !m_aktualni->ObsahujeZvuk())
        return;
    const uint64_t otazka = m_otazka;
    platform::runPendingEvents();
    // After the events the word may have changed or be null, so m_aktualni must not be used before
    // this check. It is repeated after playing, before the entry is changed.
    if (!otazkaTrva(otazka))
        return;
    m_aktualni->PrehrajZvuk();
    if (!otazkaTrva(otazka))
        return;
    // Without a written prompt the sound is the question itself, so the entry offers it for
    // replay. The pronunciation stays off, as it would spell out what is to be recognised by ear.
    if (!n.ZobrazPrvni) {
        m_txtSecond->setZobrazZvuk(true);
        m_txtSecond->setZobrazZvukAm(m_aktualni->ObsahujeZvukAm());
        m_txtSecond->setZobrazZvukBr(m_aktualni->ObsahujeZvukBr());
        m_txtSecond->setZobrazVyslovnost(false);
    }
}

// Brings the controls back to the state before an answer: verdicts, self-assessment and the
// picture choice are hidden and the entries emptied. It must run before a question shows its own
// controls, or it would hide them again.
void frmzkouseni::SchovejNepotrebne() {
    stopa(QStringLiteral("SchovejNepotrebne"));
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_cmdPokracovat, m_cmdPrehrajZvuk, m_cmdSebeHodSparvne, m_cmdSebeHodOK, m_cmdSebehodSpatne,
             m_cmdZobrazitVyznam, m_lblSebeHodnoceni_popis, m_lblSpatne, m_lblSpravne, m_lblPreklep,
             m_lblJineSlovo, m_lblJineSlovoDetail, m_lblVduchu_popis, m_lblSpravne_popis, m_vyberObrazku,
             m_lblVyber_popis, m_cmdNapovedaVyber})
        w->hide();
    // Clears the expected answer, hint and pronunciation along with the typed text, so nothing of
    // the last word can appear with the new one, and enables the entry again for typing.
    auto vycisti = [](Answer& box) {
        box.setZobrazOdpoved(false);
        box.setZobrazVyslovnost(false);
        box.setZobrazZvuk(false);
        box.setEnabledEntry(true);
        box.setText(QString());
        box.setOdpoved(QString());
        box.setNapoveda(QString());
        box.setVyslovnost(QString());
        box.hide();
    };
    vycisti(*m_txtSecond);
    // Goes through the full set of boxes and not just the first m_pocetTvaru, since that count is
    // not reset when a question has no irregular rows.
    for (int i = 0; i < kPocetTvaru; ++i) {
        vycisti(*m_txtNeprav[static_cast<size_t>(i)]);
        m_lblneprav[static_cast<size_t>(i)]->hide();
    }
}

void frmzkouseni::ZobrazNepravidelnyTextbox(int i) {
    stopa(QStringLiteral("ZobrazNepravidelnyTextbox"));
    Answer* box = m_txtNeprav[static_cast<size_t>(i)];
    box->show();
    box->setZobrazText(true);
}

// Lists the forms to ask for, in the order they stand on screen. An empty list means the single
// entry is used: when Czech is expected, when the word has no irregular forms, or when none of the
// chosen forms exists for it.
std::vector<frmzkouseni::RadekTvaru> frmzkouseni::zahrnuteRadky() const {
    const NastaveniZkouseni& n = m_zkouseni->Nastaveni();
    std::vector<RadekTvaru> radky;
    if (!m_aktualni || !n.OcekavanaAnglicky || m_aktualni->NepravidelnyTvarPocet() <= 0)
        return radky;
    // The infinitive needs no check that it exists, because its answer is the English word itself.
    if (n.ZkousetNepravidelnyTvarNormal)
        radky.push_back({QStringLiteral("infinitiv:  "), QStringLiteral("0"), 0});
    const std::array<std::pair<bool, RadekTvaru>, 3> tvary{{
        {n.ZkousetNepravidelnyTvarMin, {QStringLiteral("min:  "), QStringLiteral("1"), 1}},
        {n.ZkousetNepravidelnyTvarPricesti, {QStringLiteral("příčestí:  "), QStringLiteral("2"), 2}},
        {n.ZkousetNepravidelnyTvarMnozne, {QStringLiteral("množné číslo:  "), QStringLiteral("3"), 3}},
    }};
    // A form needs both its setting and an entry in the word. With the past and the plural
    // switched on, a verb that has only a past form gets the one row "min".
    for (const auto& [zapnuto, radek] : tvary)
        if (zapnuto && m_aktualni->NepravidelnyTvarExistujeTyp(radek.typ))
            radky.push_back(radek);
    return radky;
}

// Type 0 is the word itself, the others are looked up among its irregular forms. A form that is
// not found gives an empty text. The word must not be null, as it is not checked here.
QString frmzkouseni::spravnaOdpovedRadku(const RadekTvaru& radek) const {
    if (radek.typ == 0)
        return m_aktualni->Anglicky();
    const C_slovicko_tvary* tvar = m_aktualni->NepravidelnyTvarPodleTypu(radek.typ);
    return tvar ? tvar->Tvar() : QString();
}

// Refuses the focus while Nacti is still running and for a control that is not on screen, so
// callers need not check either.
void frmzkouseni::zamer(QWidget& w) const {
    if (m_nacteno && w.isVisible())
        w.setFocus();
}

// Puts the focus where the answer is given, and does nothing once the question is evaluated or
// there is no word. In the typed mode a visible first box means the irregular rows are in use,
// because SchovejNepotrebne hides it before each question; otherwise the single entry takes the
// focus.
void frmzkouseni::zamerZadani() const {
    if (m_vyhodnoceno || !m_aktualni)
        return;
    const int32_t zpusob = m_zkouseni->Nastaveni().ZpusobZkouseni;
    if (zpusob == 2)
        zamer(*m_vyberObrazku);
    else if (zpusob == 1)
        zamer(*m_cmdOk);
    else
        zamer(m_txtNeprav[0]->isVisible() ? *m_txtNeprav[0] : *m_txtSecond);
}

} // namespace windows
