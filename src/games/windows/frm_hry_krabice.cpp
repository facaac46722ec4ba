/*
 * Runs one round of building words from the letters of a given word, against an optional time
 * limit. The word box is the centre of the input: a click on the tiles writes into it, and each
 * change of its text presses the matching tiles. Vlozit moves the text into m_slova, which the
 * list shows, and Spusteni removes a word again. Vyhodnot ends the round, called from the button
 * or from the tick that finds the time used up. From then on m_vyhodnoceno turns the list into a
 * way into the dictionary, and the only button left closes the dialog.
 */
#include "games/windows/frm_hry_krabice.h"

#include "core/windows/dialog_okna.h"
#include "games/c_hry_cojevkrabici.h"
#include "games/c_otazkovac.h"
#include "games/windows/herni_dialog.h"
#include "platform/message_box.h"
#include "platform/numerics.h"
#include "platform/services.h"
#include "ui/controls/background_piece.h"
#include "ui/controls/button_w.h"
#include "ui/controls/my_timer.h"
#include "ui/controls/pismenka.h"
#include "ui/list/prehled.h"
#include "ui/skin/c_skiny.h"
#include "vocabulary/mdb_existence.h"
#include "windows/frm_slovnik.h"
#include "windows/testing/time_left.h"

#include <QLabel>
#include <QLineEdit>

namespace games {

namespace {

// Positions and sizes here are in twips; the okna helpers take them in that unit.
constexpr int kSirka = 8895, kVyska = 6420;
constexpr int kPismenkaVlevo = 240, kPismenkaNahore = 180, kPismenkaSirka = 8415, kPismenkaVyska = 735;
constexpr int kVpravo = 5880, kSirkaPrava = 2775;
constexpr int kVyskaCasu = 225;

} // namespace

frmHryKrabice::frmHryKrabice(c_hry_cojevkrabici& krabice, QWidget* parent)
    : QDialog(parent), m_krabice(krabice), m_pismenka(new controls::Pismenka(this)), m_prehled(new Prehled(this)),
      m_timeLeft(new windows::TimeLeft(this)), m_timer(new MyTimer(this)) {
    // Without a skin the null picture is passed on, both to the window and to the tiles.
    const C_Skiny* skin = Skiny();
    const QImage pozadi = skin ? skin->GameWhatIsInTheWordGame() : QImage();
    pripravHerniOkno(*this, QStringLiteral("Zuvu'd er o Rizo?"), kSirka, kVyska, pozadi);

    m_lblSlovo = okna::popisek(this, QStringLiteral("Slovo"), kPismenkaVlevo, kPismenkaNahore, kPismenkaSirka,
                               kPismenkaVyska, 27.75);
    m_lblSlovo->setFont(okna::pismo(27.75, true));
    m_lblSlovo->setAlignment(Qt::AlignCenter);
    // The tiles show the word; the label stays beneath them.
    m_lblSlovo->hide();
    okna::umisti(*m_pismenka, kPismenkaVlevo, kPismenkaNahore, kPismenkaSirka, kPismenkaVyska);
    // The tiles paint the piece of the window's picture that lies under them, so the cut must use
    // the same rectangle as the umisti call above; otherwise the background would not join at the
    // edges.
    m_pismenka->PaintPicture(pozadi, 0, 0,
                             controls::vyrezPozadi(kPismenkaVlevo, kPismenkaNahore, kPismenkaSirka, kPismenkaVyska));
    m_pismenka->setZobrazitMinVybrane(false);

    okna::umisti(*m_prehled, kPismenkaVlevo, 1140, 5415, 3255);
    m_prehled->FormatovaniSlupce().NactiVypisSlovicekDoHer();
    m_prehled->setNicNenalezeno(QStringLiteral("Nebylo nic zadáno"));
    // The list gets the address of the words just once, here. It does not follow later changes by
    // itself, so each change to m_slova has to be followed by ZobrazPrehled.
    m_prehled->Seznam(&m_slova.Seznam());

    m_lblRekord = okna::popisek(this, QStringLiteral("Label2"), kVpravo, 1140, kSirkaPrava, 285);
    okna::popisek(this, QStringLiteral("Celkem slov:"), kVpravo, 1500, 1600, 285)->setAlignment(Qt::AlignRight);
    m_lblCelkemSlov = okna::popisek(this, QStringLiteral("0"), kVpravo + 1700, 1500, 600, 285);
    m_lblCelkemSlov->setAlignment(Qt::AlignRight);
    m_lblInfo = okna::popisek(this, QStringLiteral("Zadejte slovo:"), kVpravo, 2040, kSirkaPrava, 375, 14.25);
    m_txtVstup = okna::policko(this, kVpravo, 2460, kSirkaPrava, 525, false, 18);
    m_cmdVstup = okna::tlacitko(this, QStringLiteral("Vložit"), kVpravo + kSirkaPrava - 1575, 3060);
    m_lblStatus2 = okna::popisek(this, QString(), kVpravo, 3720, kSirkaPrava, 660);
    m_lblStatus2->setWordWrap(true);
    m_cmdVyhodnotit = okna::tlacitko(this, QStringLiteral("Vyhodnotit"), kVpravo + kSirkaPrava - 1575, 4680);
    // It takes the same place as "Vyhodnotit", so only one of the two may be visible; Vyhodnot
    // swaps them.
    m_cmdUkoncit = okna::tlacitko(this, QStringLiteral("Pokračovat"), kVpravo + kSirkaPrava - 1575, 4680);
    m_cmdUkoncit->hide();
    okna::umisti(*m_timeLeft, 0, kVyska - kVyskaCasu, kSirka, kVyskaCasu);
    m_timeLeft->hide();

    // setText emits textChanged when the text differs, so the handler below updates the pressed
    // tiles and this one need not.
    connect(m_pismenka, &controls::Pismenka::ClickRetezec, this, [this](const QString& text) {
        m_txtVstup->setText(text);
        m_txtVstup->setFocus();
    });
    connect(m_txtVstup, &QLineEdit::textChanged, this, [this](const QString& text) {
        // A text that the given letters cannot form releases all the tiles instead of pressing a
        // part of them.
        m_pismenka->setStisknuta(m_slova.LzeSestavit(text) ? text : QString());
        // A refusal names the text it refused; with the box emptied it names nothing there any more.
        if (text.isEmpty())
            m_lblStatus2->clear();
    });
    connect(m_txtVstup, &QLineEdit::returnPressed, this, &frmHryKrabice::Vlozit);
    connect(m_cmdVstup, &controls::ButtonW::Click, this, &frmHryKrabice::Vlozit);
    connect(m_prehled, &Prehled::Spusteni, this, &frmHryKrabice::Spusteni);
    connect(m_timer, &MyTimer::Tick, this, &frmHryKrabice::Tick);
    connect(m_cmdVyhodnotit, &controls::ButtonW::Click, this, [this] {
        // The question is about the list; a refusal of the last text typed has no place beside it.
        m_lblStatus2->clear();
        if (platform::messages().show({QStringLiteral("Opravdu chcete vyhodnotit?"), platform::MsgIcon::Information,
                                       platform::MsgButtons::YesNo, QString()}) == platform::MsgAnswer::Yes)
            Vyhodnot();
        else
            m_txtVstup->setFocus();
    });
    connect(m_cmdUkoncit, &controls::ButtonW::Click, this, &QDialog::accept);

    m_lblSlovo->setText(m_krabice.Slovo().toUpper());
    // The typed words are checked against the letters set here, so this has to precede any input;
    // the tiles get the same word.
    m_slova.setZadane(m_krabice.Slovo());
    m_pismenka->setPismenka(m_krabice.Slovo());
    // With no limit neither the countdown nor the timer starts and the bar stays hidden, so only
    // the button can end the round.
    if (m_krabice.PocetSekund() > 0) {
        m_odpocet.Spust(m_krabice.PocetSekund());
        m_timer->setMyEnabled(true);
        m_timeLeft->show();
        m_timeLeft->setProcenta(100);
    }
    m_lblRekord->setVisible(m_krabice.RekordPocet() > 0);
    m_lblRekord->setText(QStringLiteral("Rekord: %1 (%2)").arg(m_krabice.RekordOd()).arg(m_krabice.RekordPocet()));
    m_prehled->ZobrazPrehled(0);
    // While the round runs, what the player types goes to the word box, whatever was clicked last.
    m_txtVstup->setFocus();
}

// Takes the text of the box into the list. Pridej decides and fills in the reason, which is shown
// only for Odmitnuto; any result but Pridano leaves the list and the counter as they are.
void frmHryKrabice::Vlozit() {
    const QString text = m_txtVstup->text();
    QString zprava;
    const KrabiceSlova::Pridani vysledek = m_slova.Pridej(text, zprava);
    if (vysledek == KrabiceSlova::Pridani::Odmitnuto)
        m_lblStatus2->setText(zprava);
    m_txtVstup->setFocus();
    if (vysledek != KrabiceSlova::Pridani::Pridano) {
        // The refused text stays to be mended, selected so that a new word typed replaces it.
        m_txtVstup->selectAll();
        return;
    }
    m_txtVstup->clear();
    m_lblStatus2->clear();
    // The new word is the last row, counted from 0: with three words in the list, row 2 is brought
    // up.
    m_prehled->ZobrazPrehled(m_slova.Pocet() - 1);
    m_lblCelkemSlov->setText(QString::number(m_slova.Pocet()));
    m_pismenka->setStisknuta({});
}

// A double click on the list has two meanings: before the evaluation it removes the word,
// afterwards it opens the word in the dictionary.
void frmHryKrabice::Spusteni() {
    const int32_t radek = m_prehled->ListIndex();
    if (m_vyhodnoceno) {
        if (radek < 0 || radek >= m_slova.Pocet())
            return;
        windows::frmSlovnik& slovnik = windows::slovnik();
        slovnik.Slovo(m_slova.Seznam().Item(radek)->SeznamPolozka(0));
        slovnik.ZobrazModalne();
        return;
    }
    // The focus returns to the box even when the list is empty and there is nothing to remove.
    m_txtVstup->setFocus();
    if (m_slova.Pocet() == 0)
        return;
    m_slova.Odeber(radek);
    m_lblCelkemSlov->setText(QString::number(m_slova.Pocet()));
    // The list is shown again at the index of the removed row, so the player stays at the same
    // place in it.
    m_prehled->ZobrazPrehled(radek);
}

// With a limit of 60 the first tick shows 98 % (59 of 60), the 60th shows 0 % and the 61st
// evaluates.
void frmHryKrabice::Tick() {
    switch (m_odpocet.Tick()) {
    case OdpocetTahu::Krok::KonecTahu:
        Vyhodnot();
        break;
    case OdpocetTahu::Krok::Procenta:
        m_timeLeft->setProcenta(m_odpocet.Procenta());
        break;
    case OdpocetTahu::Krok::Nic:
        break;
    }
}

void frmHryKrabice::Vyhodnot() {
    // The dictionary look-up is passed in as a function, so KrabiceSlova itself decides on marks
    // and score without knowing the database.
    const int16_t skore = m_slova.Vyhodnot(MDB_Existence::ExistujeSlovo);
    m_vyhodnoceno = true;
    // The element type is spelled out because the pointers are of different classes, from which no
    // common list type can be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{m_txtVstup, m_lblStatus2, m_cmdVstup, m_cmdVyhodnotit, m_timeLeft})
        w->hide();
    m_pismenka->setReagovatNaMys(false);
    m_pismenka->setStisknuta({});
    // Both have to stop before the record message below: its modal box keeps events running, and a
    // tick arriving there could start a second evaluation.
    m_timer->setMyEnabled(false);
    m_odpocet.Zastav();
    m_cmdUkoncit->show();
    m_lblInfo->setText(QStringLiteral("Celkem bodů: %1").arg(skore));
    // The old record must be read before UlozRekord. With a record of 5, a score of 7 is
    // congratulated and stored, while 5 changes nothing. With no record (0), a score of 3 is
    // stored without a message, and 0 or less is not stored.
    if (skore > m_krabice.RekordPocet()) {
        if (m_krabice.RekordPocet() > 0) {
            m_lblRekord->setText(QStringLiteral("Nový rekord"));
            m_lblRekord->show();
            C_otazkovac otazkovac;
            otazkovac.setMoznost(C_otazkovac::kOk);
            otazkovac.setObrazek(C_otazkovac::kPohar);
            otazkovac.setText(QStringLiteral("Gratulujeme - pokořil(a) jste rekord"));
            otazkovac.setTitulek(QStringLiteral("Nový rekord"));
            otazkovac.Show();
        }
        m_krabice.UlozRekord(skore);
    }
    // Shown again at the current row so that the marks given by the evaluation appear.
    m_prehled->ZobrazPrehled(m_prehled->ListIndex());
}

} // namespace games
