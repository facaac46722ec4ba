/*
 * Plays a word ladder. Row 0 holds the start word, rows 1 to m_pocetRadku the player's words and
 * row kCil the target. The signals wired in propoj move the typing between rows, open and remove
 * them, and show "Vyhodnotit" once a row equals the target. Vyhodnot has the ladder judged and
 * swaps the target for the verdict and the closing buttons; Opakovat clears the player's rows for
 * another go. m_pocetRadku ties it together: it has to match the rows on view.
 */
#include "games/windows/frm_hry_promeny.h"

#include "core/windows/dialog_okna.h"
#include "games/c_hry_promeny.h"
#include "games/windows/herni_dialog.h"
#include "games/windows/pismenka_promeny.h"
#include "games/zebrik_promeny.h"
#include "platform/numerics.h"
#include "ui/controls/button_w.h"
#include "ui/skin/c_skiny.h"
#include "vocabulary/mdb_existence.h"
#include "windows/frm_slovnik.h"

#include <QLabel>
#include <QMouseEvent>

namespace games {

namespace {

constexpr int kSirka = 8535, kVyska = 7890;
constexpr int kVlevo = 600, kNahore = 960, kVyskaRadku = 375, kPrekryv = 20;
constexpr int kVlevoIkony = 120, kIkona = 255;
constexpr int kVlevoRekordu = 6960, kSirkaRekordu = 1695;

// Neighbouring rows overlap by kPrekryv, so the step is 375 - 20 = 355 and row 2 starts at 960 +
// 710 = 1670.
int nahoreRadku(int i) {
    return kNahore + i * (kVyskaRadku - kPrekryv);
}

QLabel* rekordovyPopisek(QWidget* rodic, int nahore, int vyska, double body) {
    QLabel* l = okna::popisek(rodic, QString(), kVlevoRekordu, nahore, kSirkaRekordu, vyska, body);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

// The start word's length sets m_delka, and with it the width of each row: four letters give 4 *
// 375 = 1500 twips.
frmHryPromeny::frmHryPromeny(C_hry_Promeny& promeny, QWidget* parent)
    : QDialog(parent), m_promeny(promeny), m_delka(static_cast<int16_t>(promeny.SlovoA().size())) {
    const C_Skiny* skin = Skiny();
    pripravHerniOkno(*this, QStringLiteral("Metamorphosis"), kSirka, kVyska,
                     skin ? skin->GameMetamorpisGame() : QImage());
    for (int i = 0; i < kRadku; ++i) {
        m_radky[static_cast<size_t>(i)] = new PismenkaPromeny(this);
        okna::umisti(radek(i), kVlevo, nahoreRadku(i), kVyskaRadku * m_delka, kVyskaRadku);
        radek(i).hide();
        propoj(i);
    }
    for (int i = 0; i <= kRadku; ++i) {
        auto* ikona = new QLabel(this);
        // Centres the icon on its row: (375 - 255) / 2 puts it 60 twips below the row's top.
        okna::umisti(*ikona, kVlevoIkony, nahoreRadku(i) + (kVyskaRadku - kIkona) / 2, kIkona, kIkona);
        ikona->setScaledContents(true);
        ikona->hide();
        // QLabel has no click signal, so presses are caught in eventFilter.
        ikona->installEventFilter(this);
        m_ikony[static_cast<size_t>(i)] = ikona;
    }
    m_cmdVyhodnotit = okna::tlacitko(this, QStringLiteral("Vyhodnotit"), 4800, 6120);
    // "Ukončit" stands left of "Nový pokus", and Tab comes to it first.
    m_cmdKonec = okna::tlacitko(this, QStringLiteral("Ukončit"), 0, 0);
    // Both buttons wait at 0, 0 because their place depends on the number of rows; Vyhodnot sets
    // it before showing them.
    m_cmdOpakovat = okna::tlacitko(this, QStringLiteral("Nový pokus"), 0, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{m_cmdVyhodnotit, m_cmdOpakovat, m_cmdKonec})
        w->hide();
    m_lblRekordPopis = rekordovyPopisek(this, 600, 255, 9.75);
    m_lblRekordPopis->setText(QStringLiteral("Nejvyšší skóre"));
    m_lblRekordJmeno = rekordovyPopisek(this, 840, 255, 8.25);
    m_lblRekord = rekordovyPopisek(this, 1080, 375, 14.25);
    m_lblPopis = new QLabel(this);
    m_lblPopis->setFont(okna::pismo(9.75));
    m_lblPopis->hide();

    PismenkaPromeny& start = radek(0);
    start.setVyhodnoceno(true);
    start.setZvyraznene(true);
    start.setText(m_promeny.SlovoA().toUpper());
    start.show();
    PridejRadek();
    PismenkaPromeny& cil = radek(kCil);
    cil.setZvyraznene(true);
    cil.setVyhodnoceno(true);
    cil.setText(m_promeny.SlovoB().toUpper());
    cil.show();

    const bool rekord = m_promeny.MaRekord() && m_promeny.Rekord() > 0;
    m_lblRekord->setText(QString::number(m_promeny.Rekord()));
    m_lblRekordJmeno->setText(m_promeny.RekordOd());
    for (QLabel* l : {m_lblRekordPopis, m_lblRekordJmeno, m_lblRekord})
        l->setVisible(rekord);

    connect(m_cmdVyhodnotit, &controls::ButtonW::Click, this, &frmHryPromeny::Vyhodnot);
    connect(m_cmdOpakovat, &controls::ButtonW::Click, this, &frmHryPromeny::Opakovat);
    connect(m_cmdKonec, &controls::ButtonW::Click, this, &QDialog::accept);
    // The player types the first word at once.
    pisDo(1, 0);
}

// The handlers capture the row number, not its word. That stays right because OdstranRadek moves
// texts between rows and leaves the widgets where they are.
void frmHryPromeny::propoj(int i) {
    PismenkaPromeny* r = &radek(i);
    connect(r, &PismenkaPromeny::Fokus, this, [this, i] { m_aktivniRadek = static_cast<int16_t>(i); });
    // A finished word that equals the target only offers the evaluation. Otherwise typing goes on
    // in the next open row, or a new one opens below the last: with three rows open, finishing row
    // 2 leads to row 3 and finishing row 3 opens row 4.
    connect(r, &PismenkaPromeny::KonecRadku, this, [this, i] {
        if (jeCil(i))
            m_cmdVyhodnotit->show();
        else if (m_aktivniRadek < m_pocetRadku)
            pisDo(i + 1, 0);
        else
            Vlozit();
    });
    connect(r, &PismenkaPromeny::NecoStisknuto, this, [this, i] {
        if (jeCil(i))
            m_cmdVyhodnotit->show();
    });
    // Row 0 is the start word and takes no typing, so row 1 is the highest the arrows may reach.
    connect(r, &PismenkaPromeny::SipkaUp, this, [this, i](int16_t psat) {
        if (i >= 2)
            pisDo(i - 1, psat);
    });
    connect(r, &PismenkaPromeny::SipkaDown, this, [this, i](int16_t psat) {
        if (i < m_pocetRadku)
            pisDo(i + 1, psat);
    });
    // Going left past the start of a row enters the one above at its last letter, position 3 in a
    // word of four.
    connect(r, &PismenkaPromeny::SipkaLeft, this, [this, i] {
        if (i >= 2)
            pisDo(i - 1, static_cast<int16_t>(m_delka - 1));
    });
    // Row 1 cannot be removed, so at least one row stays open for typing.
    connect(r, &PismenkaPromeny::SmazatRadek, this, [this, i] {
        if (i < 2)
            return;
        OdstranRadek(i);
        pisDo(i - 1, static_cast<int16_t>(m_delka - 1));
    });
}

// Compares in upper case, because the target was set in upper case and a typed word may not be.
bool frmHryPromeny::jeCil(int i) const {
    return radek(i).Text().toUpper() == radek(kCil).Text().toUpper();
}

// psat counts letters from 0, so m_delka - 1 is the last one.
void frmHryPromeny::pisDo(int i, int16_t psat) {
    radek(i).setFocus();
    radek(i).NastavPsani(psat);
}

// Opens the row below the last one, or does nothing when the rows run out: the new index is at
// most kRadku - 2. The text is cleared because a row hidden by OdstranRadek or Vyhodnot still
// holds its old word.
void frmHryPromeny::PridejRadek() {
    if (m_pocetRadku + 2 >= kRadku)
        return;
    PismenkaPromeny& novy = radek(m_pocetRadku + 1);
    novy.setVyhodnoceno(false);
    novy.show();
    novy.setDelkaSlova(m_delka);
    novy.setText({});
    // The very first row opens without taking the focus; the constructor gives it once the window
    // is complete. The count is raised only afterwards, so the new row is still m_pocetRadku + 1
    // here.
    if (m_pocetRadku > 0)
        pisDo(m_pocetRadku + 1, 0);
    ++m_pocetRadku;
}

// The row after a word opens as its last letter is typed, so Enter there finds the new row empty and
// opens no second one.
void frmHryPromeny::Vlozit() {
    if (!jeCil(m_pocetRadku) && !radek(m_pocetRadku).Text().isEmpty())
        PridejRadek();
}

// Closes the gap by copying each later word one row up, then hides the last row. Removing row 2 of
// 4 puts word 3 in row 2 and word 4 in row 3, hides row 4 and leaves a count of 3. For the last
// row the loop does not run.
void frmHryPromeny::OdstranRadek(int k) {
    for (int i = k; i < m_pocetRadku; ++i) {
        radek(i).setText(radek(i + 1).Text());
        radek(i).setDelkaSlova(m_delka);
    }
    radek(m_pocetRadku).hide();
    --m_pocetRadku;
}

// Judges the ladder and turns the window from typing to result. The count is cut to the judged
// rows before the icons and buttons are laid out, since both follow it.
void frmHryPromeny::Vyhodnot() {
    QStringList radky;
    for (int i = 1; i <= m_pocetRadku; ++i)
        radky << radek(i).Text();
    const HodnoceniZebriku h =
        VyhodnotZebrik(m_promeny, radek(0).Text(), radky, radek(kCil).Text(), MDB_Existence::ExistujeSlovo);
    // Rows left empty below the last word close, as if never opened.
    for (int i = static_cast<int>(h.spravne.size()) + 1; i <= m_pocetRadku; ++i)
        radek(i).hide();
    m_pocetRadku = static_cast<int16_t>(h.spravne.size());
    const C_Skiny* skin = Skiny();
    for (int i = 1; i <= m_pocetRadku; ++i) {
        PismenkaPromeny& r = radek(i);
        // The results count from 0 and the rows from 1, so row 1 takes spravne[0].
        const bool spravne = h.spravne[static_cast<size_t>(i - 1)];
        r.setVyhodnoceno(true);
        r.setSpravne(spravne);
        QLabel& ikona = imgIco(i);
        if (skin)
            ikona.setPixmap(QPixmap::fromImage(spravne ? skin->DobreBM() : skin->SpatnebBM()));
        // On success the row the result names is highlighted in place of an icon. After a failure
        // no row qualifies and each judged one shows its icon.
        const bool vitezny = h.konec == HodnoceniZebriku::Konec::Uspech && i == h.radek;
        r.setZvyraznene(vitezny);
        ikona.setVisible(!vitezny);
    }
    if (h.radek > 0) {
        m_lblPopis->setText(h.text);
        // The label has to take its text's size first, as its height is used below to centre it on
        // the row.
        m_lblPopis->adjustSize();
        const QRect g = radek(h.radek).geometry();
        m_lblPopis->move(g.right() + 1 + platform::twipsToPixels(100),
                         g.top() + radek(0).height() / 2 - m_lblPopis->height() / 2);
        m_lblPopis->show();
    }
    m_cmdVyhodnotit->hide();
    radek(kCil).hide();
    // The buttons follow the last row. With three rows, nahoreRadku gives 960 + 3 * 355 = 2025,
    // and two row heights more make 2775.
    const int nahore = nahoreRadku(m_pocetRadku) + 2 * kVyskaRadku;
    okna::umisti(*m_cmdKonec, kVlevo, nahore, 1575, 615);
    // One and a quarter button widths to the right: 1575 * 5 / 4 is 1968 in whole numbers, which
    // leaves a gap of 393 twips.
    okna::umisti(*m_cmdOpakovat, kVlevo + 1575 * 5 / 4, nahore, 1575, 615);
    m_cmdKonec->show();
    m_cmdOpakovat->show();
    // "Vyhodnotit" that had the focus is gone; Enter ends the game, and Tab goes on to "Nový pokus".
    m_cmdKonec->setFocus();
}

// Returns to one empty row, leaving the start word and the target's text alone. The loop needs the
// old count, so m_pocetRadku is set to 1 only after it; otherwise the lower rows would stay on
// view.
void frmHryPromeny::Opakovat() {
    for (int i = 1; i <= m_pocetRadku; ++i) {
        PismenkaPromeny& r = radek(i);
        r.setZvyraznene(false);
        r.setText({});
        r.setVyhodnoceno(false);
        r.setSpravne(false);
        r.hide();
    }
    for (QLabel* ikona : m_ikony)
        ikona->hide();
    m_pocetRadku = 1;
    for (QWidget* w : std::initializer_list<QWidget*>{m_cmdOpakovat, m_cmdKonec, m_lblPopis})
        w->hide();
    radek(1).show();
    pisDo(1, 0);
    radek(kCil).show();
}

// A press on a row's icon opens the dictionary at that row's word and goes no further. Icons and
// rows share their index, and the loop stops at kRadku because the one icon beyond it has no row.
bool frmHryPromeny::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < kRadku; ++i) {
            if (watched == m_ikony[static_cast<size_t>(i)]) {
                windows::frmSlovnik& slovnik = windows::slovnik();
                slovnik.Slovo(radek(i).Text());
                slovnik.ZobrazModalne();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace games
