/*
 * Runs the page of a letter game, passing the player's actions to the engine and showing its
 * state. The constructor builds the controls, and Scrable then hands over the game that the
 * handlers work on. A turn alternates between two states held in m_vyhodnoceno: KonecTahu has the
 * engine judge the turn and shows its words, and Pokracovat moves on to the next one. The button,
 * the countdown and an exchange of letters all end a turn through KonecTahu. Rack, names and
 * scores are read back from the engine after it changes, not kept here.
 */
#include "games/windows/frm_hry_scrable.h"

#include "core/main_hlavni.h"
#include "core/windows/dialog_okna.h"
#include "games/c_hry_scrable.h"
#include "platform/numerics.h"
#include "platform/message_box.h"
#include "platform/services.h"
#include "ui/controls/button_w.h"
#include "ui/controls/my_ribbon.h"
#include "ui/controls/my_timer.h"
#include "ui/controls/pismenka.h"
#include "ui/controls/text_fit.h"
#include "ui/list/prehled.h"
#include "ui/skin/c_skiny.h"
#include "windows/aktivace_formulare.h"
#include "windows/frm_slovnik.h"
#include "windows/testing/time_left.h"

#include <QLabel>
#include <QLineEdit>

namespace games {

namespace {

// Sizes in this page are in twips and become pixels only when a control is placed. The top strip
// is 1440 high, and the labels right of the rack start at 3000 + 5775 + 300 = 9075.
constexpr int kVyskaHorni = 1380 + 60;
constexpr int kSirkaPrava = 3600;
// The least room left for the board in either direction; resizeEvent does no layout below it.
constexpr int kNejmensi = 4000;
constexpr int kVyskaCasu = 225;
constexpr int kVlevoStojanu = 3000;
constexpr int kSirkaStojanu = 5775;
constexpr int kVlevoPopisku = kVlevoStojanu + kSirkaStojanu + 300;

const QString kUkoncit = QStringLiteral("Opravdu chcete ukončit hru?");
const QString kNelzeVymenit =
    QStringLiteral("Nemůžete vyměnit písmenka, když jste některá již umístil(a) na desku");

// The height follows the font size: the 18-point player name gets 480, while smaller text gets
// 285.
QLabel* popisek(QWidget* rodic, const QString& text, int vlevo, int nahore, int sirka, double body = 9.75) {
    QLabel* l = okna::popisek(rodic, text, vlevo, nahore, sirka, body > 12 ? 480 : 285, body);
    return l;
}

} // namespace

frmHryScrable::frmHryScrable()
    : Stranka(QStringLiteral("frmHryScrable"), QStringLiteral("RazeDiverer")), m_picTop(new QWidget(this)),
      m_ribbon(new controls::MyRibbon(m_picTop)), m_pismenka(new controls::Pismenka(m_picTop)),
      m_deska(new platform::drawing::SurfaceWidget(this)),
      m_cmdVyhodnotit(okna::tlacitko(this, QStringLiteral("Konec tahu"), 0, 0)),
      m_cmdPokracovat(okna::tlacitko(this, QStringLiteral("Pokračovat"), 0, 0)),
      m_picRight(new platform::drawing::SurfaceWidget(this)), m_prehled(new Prehled(m_picRight)),
      m_timer(new MyTimer(this)), m_timeLeft(new windows::TimeLeft(this)) {
    using controls::MyRibbon;
    m_ribbon->NactiNastaveni();
    // The ids "end" and "change" are what ribbonClick compares, so a renamed button must be
    // renamed there too.
    m_ribbon->Add(QStringLiteral("kat1"), QString(), MyRibbon::ZacatekSkupiny);
    m_ribbon->Add(QStringLiteral("end"), QStringLiteral("Ukončit"), MyRibbon::Tlacitko, 46);
    m_ribbon->Add(QStringLiteral("kat1_2"), QString(), MyRibbon::KonecSkupiny);
    m_ribbon->Add(QStringLiteral("kat2"), QString(), MyRibbon::ZacatekSkupiny);
    m_ribbon->Add(QStringLiteral("change"), QStringLiteral("Vyměnit"), MyRibbon::Tlacitko, 47);
    m_ribbon->Add(QStringLiteral("kat2_2"), QString(), MyRibbon::KonecSkupiny);
    okna::umisti(*m_ribbon, 0, 0, kVlevoStojanu - 200, MyRibbon::kVyska);
    m_ribbon->Refresh();

    m_picTop->setAutoFillBackground(true);
    okna::umisti(*m_pismenka, kVlevoStojanu, 120, kSirkaStojanu, 615);
    if (const C_Skiny* skin = Skiny()) {
        const QImage& pozadi = skin->RibbonPozadi();
        QPalette paleta = m_picTop->palette();
        paleta.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(pozadi)));
        m_picTop->setPalette(paleta);
        // The rack stands on the same strip: its rows from the rack's top, stretched across its width.
        platform::drawing::PictureArea pod;
        // The 120 and 615 repeat the rack's top and height from its placement above. Change them
        // together, or the picture behind the rack no longer lines up with the strip around it.
        pod.width1 = kSirkaStojanu;
        pod.height1 = 615;
        pod.x2 = 0;
        pod.y2 = 120;
        pod.width2 = platform::pixelsToTwips(pozadi.width());
        pod.height2 = 615;
        m_pismenka->PaintPicture(pozadi, 0, 0, pod);
    }
    popisek(m_picTop, QStringLiteral("Aktuální hráč:"), kVlevoStojanu, 840, 1500);
    m_lblJmeno = popisek(m_picTop, QString(), kVlevoStojanu + 1500, 750, 3600, 18);
    popisek(m_picTop, QStringLiteral("Skóre:"), kVlevoPopisku, 120, 1200);
    m_lblSkore = popisek(m_picTop, QString(), kVlevoPopisku + 1200, 120, 900);
    popisek(m_picTop, QStringLiteral("Počet slov:"), kVlevoPopisku, 420, 1200);
    m_lblPocetSlov = popisek(m_picTop, QString(), kVlevoPopisku + 1200, 420, 900);
    for (int h = 0; h < 2; ++h) {
        m_lblHrac[h] = popisek(m_picTop, QString(), kVlevoPopisku + 2400, 120 + h * 300, 1800);
        m_lblSkoreHrace[h] = popisek(m_picTop, QString(), kVlevoPopisku + 4200, 120 + h * 300, 900);
    }
    m_lblRekord = popisek(m_picTop, QString(), kVlevoPopisku + 2400, 750, 4200, 8.25);
    // At 8.25 points popisek gives a height of 285, so the record label is placed again with 480
    // to hold a longer text.
    okna::umisti(*m_lblRekord, kVlevoPopisku + 2400, 750, 4200, 480);

    m_picRight->resize(platform::twipsToPixels(kSirkaPrava), platform::twipsToPixels(kNejmensi));
    m_prehled->setNicNenalezeno(QStringLiteral("Nevložili jste žádné slovo"));
    m_prehled->FormatovaniSlupce().NactiVypisSlovicekDoHer();
    // The list view is given the address of the page's own word list, which KonecTahu refills
    // before it asks the view to show it.
    m_prehled->Seznam(&m_slova);
    m_lblSkoreTahuPopis = popisek(m_picRight, QStringLiteral("Celkem bodů: "), 0, 0, 1500);
    m_lblSkoreTahu = popisek(m_picRight, QString(), 1500, 0, 1200);
    m_lblSlovVTahuPopis = popisek(m_picRight, QStringLiteral("Celkem slov:"), 0, 0, 1500);
    m_lblSlovVTahu = popisek(m_picRight, QString(), 1500, 0, 1200);
    m_deska->surface().setBackColor(0xFFFFFF);
    m_deska->surface().setFontName(QStringLiteral("Arial"));
    m_deska->surface().setFontBold(true);
    // With tracking on, the board gets mouse moves even when no button is pressed. The event
    // filters let this page see the events of the board and the rack.
    m_deska->setMouseTracking(true);
    m_deska->installEventFilter(this);
    m_pismenka->installEventFilter(this);
    m_timeLeft->resize(m_timeLeft->width(), platform::twipsToPixels(kVyskaCasu));
    // The turn's buttons sit in the corner of the word list's panel, above it.
    m_cmdVyhodnotit->raise();
    m_cmdPokracovat->raise();
    // Tab reads the page: the tool bar, the word list, then the turn's buttons under it.
    setTabOrder(m_prehled, m_cmdVyhodnotit);
    setTabOrder(m_cmdVyhodnotit, m_cmdPokracovat);

    // The text box and button for choosing letters are made only in developer mode, and Podvod is
    // connected only here, where its text box exists.
    if (Main_hlavni::RezimVyvojare) {
        m_txtPodvod = okna::policko(this, 200, kVyskaHorni + 200, 1500, 315);
        m_cmdPodvod = okna::tlacitko(this, QStringLiteral("Podvod"), 200, kVyskaHorni + 600, 1500, 400);
        connect(m_cmdPodvod, &controls::ButtonW::Click, this, &frmHryScrable::Podvod);
        // They stand at the left under the tool bar, so Tab reads them right after it.
        setTabOrder(m_ribbon, m_txtPodvod);
        setTabOrder(m_txtPodvod, m_cmdPodvod);
    }

    connect(m_ribbon, &controls::MyRibbon::Click, this, &frmHryScrable::ribbonClick);
    connect(m_pismenka, &controls::Pismenka::ClickPismeno, this, &frmHryScrable::pismenoStojanu);
    connect(m_pismenka, &controls::Pismenka::MouseUp, this, &frmHryScrable::pustenoNaStojan);
    connect(m_cmdVyhodnotit, &controls::ButtonW::Click, this, &frmHryScrable::KonecTahu);
    connect(m_cmdPokracovat, &controls::ButtonW::Click, this, &frmHryScrable::Pokracovat);
    connect(m_timer, &MyTimer::Tick, this, &frmHryScrable::Tick);
    // Starting a word in the list opens it in the dictionary. The row is looked up in m_slova and
    // tested first, so a row without an item opens nothing.
    connect(m_prehled, &Prehled::Spusteni, this, [this] {
        const int radek = m_prehled->ListIndex();
        if (const C_slepySeznam_polozka* polozka = m_slova.Item(radek)) {
            windows::frmSlovnik& slovnik = windows::slovnik();
            slovnik.Slovo(polozka->SeznamPolozka(0));
            slovnik.ZobrazModalne();
        }
    });
    // Made the frame's page only now that it is whole: a frame shown for it lays it out at once.
    Main_hlavni::AktivujFormular(*this);
    show();
    // The board and the rack take the pointer only: the first key goes to the tool bar, read first.
    m_ribbon->setFocus(Qt::OtherFocusReason);
}

frmHryScrable::~frmHryScrable() = default;

// The page takes ownership of the game and uses it at once, so hra must not be null.
void frmHryScrable::Scrable(std::unique_ptr<C_hry_scrable> hra) {
    m_hra = std::move(hra);
    m_pismenka->setPismenka(m_hra->ZobrazPismenkaAktualnihoHrace());
    ZobrazOdpocet();
    m_prehled->hide();
    for (QLabel* l : {m_lblSkoreTahuPopis, m_lblSkoreTahu, m_lblSlovVTahuPopis, m_lblSlovVTahu})
        l->hide();
    m_cmdPokracovat->hide();
    NaplnHrace();
    Vykresli();
}

// Reads the current player from the engine, so it has to run after the engine has moved to the
// next turn.
void frmHryScrable::NaplnHrace() {
    const C_hry_scrable& h = *m_hra;
    m_lblJmeno->setText(h.ZobrazJmenoAktualnihoHrace());
    m_lblSkore->setText(QString::number(h.ZobrazScoreAktualnihoHrace()));
    m_lblPocetSlov->setText(QString::number(h.ZobrazPocetSlovAktualnihoHrace()));
    m_pismenka->setPismenka(h.ZobrazPismenkaAktualnihoHrace());
    // Only the visibility depends on the number of players. With one player the labels are hidden,
    // yet the engine is still asked for the name and score at index 1.
    for (int i = 0; i < 2; ++i) {
        m_lblHrac[i]->setVisible(h.VratPocetHracu() > 1);
        m_lblSkoreHrace[i]->setVisible(h.VratPocetHracu() > 1);
        m_lblHrac[i]->setText(h.ZobrazJmenoHrace(i));
        m_lblSkoreHrace[i]->setText(h.ZobrazScoreHrace(i));
    }
    m_lblRekord->setText(h.TextRekordu());
}

// The countdown runs in the engine, which starts it when a turn begins; the tick only feeds it.
void frmHryScrable::ZobrazOdpocet() {
    // A limit of 0 or less means an untimed turn: the timer is off and the bar hidden. Otherwise
    // the bar starts full again, as Tick changes it only when the engine reports a new percentage.
    const bool limit = m_hra->TimeLimit() > 0;
    m_timer->setMyEnabled(limit);
    m_timeLeft->setVisible(limit);
    if (limit)
        m_timeLeft->setProcenta(100);
}

void frmHryScrable::Tick() {
    // The engine decides what a tick means. When the time is up, the turn ends just as if the
    // player had pressed the button.
    switch (m_hra->odpocet().Tick()) {
    case OdpocetTahu::Krok::KonecTahu:
        KonecTahu();
        break;
    case OdpocetTahu::Krok::Procenta:
        m_timeLeft->setProcenta(m_hra->odpocet().Procenta());
        break;
    case OdpocetTahu::Krok::Nic:
        break;
    }
}

void frmHryScrable::KonecTahu() {
    // A turn can end by button, by timer or by exchange; this guard keeps a second call from
    // having the same turn judged again.
    if (m_vyhodnoceno)
        return;
    // A letter still held when the turn ends goes nowhere: it is on the rack.
    m_vRuce.clear();
    // The engine's countdown is stopped before the turn is judged. The page's timer is not touched
    // here, so ticks may still arrive.
    m_hra->odpocet().Zastav();
    m_hra->Vyhodnot();
    m_vyhodnoceno = true;
    Vykresli();
    // The rack ignores the mouse while the result is on show; Pokracovat turns it on again.
    m_pismenka->setReagovatNaMys(false);
    m_prehled->show();
    for (QLabel* l : {m_lblSkoreTahuPopis, m_lblSkoreTahu, m_lblSlovVTahuPopis, m_lblSlovVTahu})
        l->show();
    m_slova.clear();
    const C_Skiny* skin = Skiny();
    for (int i = 0; i < m_hra->VypisSlovPocet(); ++i) {
        const QString slovo = m_hra->VypisSlovSlovo(i);
        QImage znacka, maska;
        QString body = QStringLiteral("0");
        // Three outcomes: a word counted as correct shows its points and the good mark, a word
        // that exists but was not counted shows 0 and the neutral mark, and an unknown word shows
        // 0 and the bad mark. Without a skin the marks stay empty and the points are still listed.
        if (m_hra->VypisSlovSpravne(i)) {
            body = QString::number(m_hra->VypisSlovBody(i));
            if (skin)
                znacka = skin->Dobre(), maska = skin->DobreMask();
        } else if (m_hra->ExistujeSlovo(slovo)) {
            if (skin)
                znacka = skin->Nic(), maska = skin->NicMask();
        } else if (skin) {
            znacka = skin->Spatne(), maska = skin->SpatneMask();
        }
        m_slova.Add(slovo, body, {}, {}, {}, {}, {}, znacka, maska);
    }
    m_prehled->ZobrazPrehled(0);
    m_lblSkoreTahu->setText(QString::number(m_hra->ScoreTahu()));
    m_lblSlovVTahu->setText(QString::number(m_hra->SlovVTomtoTahu()));
    // The record text is read again after the judging, while the player's total is left as it was
    // until Pokracovat calls NaplnHrace.
    m_lblRekord->setText(m_hra->TextRekordu());
    m_cmdVyhodnotit->hide();
    m_cmdPokracovat->show();
}

void frmHryScrable::Pokracovat() {
    // Works only on a judged turn, so the engine cannot be moved on twice for one result.
    if (!m_vyhodnoceno)
        return;
    // The engine moves on first, because the names, scores and rack filled in below are read from
    // its current player.
    m_hra->PripravDalsi();
    m_pismenka->setReagovatNaMys(true);
    NaplnHrace();
    m_cmdPokracovat->hide();
    m_cmdVyhodnotit->show();
    m_vyhodnoceno = false;
    m_prehled->hide();
    for (QLabel* l : {m_lblSkoreTahuPopis, m_lblSkoreTahu, m_lblSlovVTahuPopis, m_lblSlovVTahu})
        l->hide();
    ZobrazOdpocet();
    Vykresli();
}

void frmHryScrable::ribbonClick(const QString& Idstr) {
    if (Idstr == QStringLiteral("end")) {
        const platform::MsgAnswer odpoved = platform::messages().show(
            {kUkoncit, platform::MsgIcon::Question, platform::MsgButtons::YesNo, {}});
        if (odpoved != platform::MsgAnswer::Yes)
            return;
        // The timer is stopped before the game is ended, so no later tick reaches a finished game.
        m_timer->setMyEnabled(false);
        m_hra->KonecHry();
        close();
    } else if (Idstr == QStringLiteral("change") && !m_vyhodnoceno) {
        // An exchange needs a complete rack. If the engine deals 7 letters and one lies on the
        // board, the rack holds 6 and the player gets the message instead.
        if (m_hra->ZobrazPismenkaAktualnihoHrace().size() != m_hra->PocetPismen()) {
            platform::inform(kNelzeVymenit);
            return;
        }
        m_vRuce.clear();
        m_hra->VymenPismenka();
        m_pismenka->setPismenka(m_hra->ZobrazPismenkaAktualnihoHrace());
        // Exchanging uses up the turn: the new letters are shown, then the turn is judged with
        // nothing placed on the board.
        KonecTahu();
    }
}

void frmHryScrable::Podvod() {
    // The typed text goes to the engine and the rack is read back from it, so the rack shows what
    // the engine made of the text.
    m_hra->PodvodSPismenky(m_txtPodvod->text());
    m_pismenka->setPismenka(m_hra->ZobrazPismenkaAktualnihoHrace());
}

void frmHryScrable::resizeEvent(QResizeEvent* event) {
    Stranka::resizeEvent(event);
    const int sirka = platform::pixelsToTwips(width());
    const int vyska = platform::pixelsToTwips(height());
    const int o = OkrajSkinu();
    // Below this size the previous layout stays. With a skin margin of 0 the page needs 3600 +
    // 4000 = 7600 in width and 1440 + 4000 = 5440 in height, which also keeps the board's side at
    // 4000 or more.
    if (sirka < 3 * o + kSirkaPrava + kNejmensi || vyska < 3 * o + kVyskaHorni + kNejmensi)
        return;
    okna::umisti(*m_picTop, 0, 0, sirka, kVyskaHorni);
    const int vyskaPrave = vyska - kVyskaHorni - 2 * o;
    const int vlevoPrave = sirka - kSirkaPrava - o;
    okna::umisti(*m_picRight, vlevoPrave, o + kVyskaHorni, kSirkaPrava, vyskaPrave);
    Main_hlavni::VykresliPozadi(*m_picRight, vlevoPrave, o + kVyskaHorni, kSirkaPrava, vyskaPrave);
    m_picRight->update();
    const int volnaSirka = sirka - kSirkaPrava - 3 * o;
    const int volnaVyska = vyska - kVyskaHorni - 2 * o;
    const int strana = std::min(volnaSirka, volnaVyska);
    // The board is the largest square that fits, centred in the free area. With 6000 by 5000 free
    // and a margin of 100, its side is 5000, its left edge 3000 + 100 - 2500 = 600 and its top
    // 2500 + 100 + 1440 - 2500 = 1540.
    okna::umisti(*m_deska, volnaSirka / 2 + o - strana / 2, volnaVyska / 2 + o + kVyskaHorni - strana / 2, strana,
                 strana);
    const int vyskaSeznamu = vyskaPrave - 3 * o;
    okna::umisti(*m_prehled, 0, 0, kSirkaPrava, vyskaSeznamu);
    okna::umisti(*m_lblSkoreTahuPopis, 0, vyskaSeznamu + 200, 1500, 285);
    okna::umisti(*m_lblSkoreTahu, 1500, vyskaSeznamu + 200, 1200, 285);
    okna::umisti(*m_lblSlovVTahuPopis, 0, vyskaSeznamu + 685, 1500, 285);
    okna::umisti(*m_lblSlovVTahu, 1500, vyskaSeznamu + 685, 1200, 285);
    // Both buttons go into the same corner, since one replaces the other as the turn ends and the
    // next begins.
    for (controls::ButtonW* tlacitko : {m_cmdVyhodnotit, m_cmdPokracovat})
        tlacitko->move(platform::twipsToPixels(sirka - o) - tlacitko->width(),
                       platform::twipsToPixels(vyska - o) - tlacitko->height());
    // 400 of the side is kept out of the squares: a side of 4000 leaves 3600 to divide among them.
    // The result is a fraction, so rounding does not add up across the board.
    m_policko = (strana - 400) / static_cast<double>(C_hry_scrable::kVelikost);
    okna::umisti(*m_timeLeft, 0, vyska - kVyskaCasu, sirka, kVyskaCasu);
    // The letter size is fitted to the square just computed, so it comes after m_policko, and the
    // redraw after both.
    m_velikostPisma = controls::pismoDoCtverce(m_deska->surface(), m_policko);
    Vykresli();
}

} // namespace games
