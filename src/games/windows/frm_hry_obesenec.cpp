/*
 * Plays hangman puzzles in one window. Obesenec() has to come first, as it stores the controller
 * the rest reads and starts a puzzle through PripravKolo. Typed and clicked letters meet in
 * ZkusPismeno, which passes them to m_kolo, the owner of the puzzle's state; ZobrazSlovo then
 * redraws the widgets from it. When the puzzle is over KonecKola adds it to the series counts, and
 * Pokracovat hands these to the controller and goes on or closes.
 */
#include "games/windows/frm_hry_obesenec.h"

#include "core/windows/dialog_okna.h"
#include "games/c_hry_obesenec.h"
#include "games/windows/herni_dialog.h"
#include "games/windows/sibenice_score.h"
#include "ui/builtin/gallows_pictures.h"
#include "ui/controls/background_piece.h"
#include "ui/controls/button_w.h"
#include "ui/controls/pismenka.h"
#include "ui/skin/c_skiny.h"
#include "vocabulary/c_slovicko.h"
#include "windows/frm_slovnik.h"

#include <QKeyEvent>
#include <QLabel>

namespace games {
namespace {

// Sizes and positions are in twips, as okna::umisti and vyrezPozadi take them; kVlevo is the left
// edge shared by the column right of the gallows.
constexpr int kSirka = 11265, kVyska = 8235;
constexpr int kVlevo = 4800;

QLabel* popisek(QWidget* rodic, const QString& text, int nahore) {
    QLabel* l = okna::popisek(rodic, text, kVlevo, nahore, 5900, 300);
    l->setFont(okna::pismo(11.25, true));
    return l;
}

// Both verdicts get the same rectangle and start hidden, so no more than one may be visible at a
// time: PripravKolo hides both and KonecKola shows one.
QLabel* vysledek(QWidget* rodic, const QString& text, const QColor& barva) {
    QLabel* l = okna::popisek(rodic, text, kVlevo, 6480, 4300, 720);
    QFont pismo = okna::pismo(27.75, true);
    pismo.setFamily(QStringLiteral("Arial Black"));
    pismo.setWeight(QFont::Black);
    l->setFont(pismo);
    QPalette paleta = l->palette();
    paleta.setColor(QPalette::WindowText, barva);
    l->setPalette(paleta);
    l->hide();
    return l;
}

// A row of tiles on the piece of the window's background under it.
controls::Pismenka* radaPismen(QWidget* rodic, const QImage& pozadi, int vlevo, int nahore, int sirka,
                               int vyska) {
    auto* rada = new controls::Pismenka(rodic);
    okna::umisti(*rada, vlevo, nahore, sirka, vyska);
    // The cut-out has to be the same rectangle as the placement above, or the background would not
    // line up at the edges of the row.
    rada->PaintPicture(pozadi, 0, 0, controls::vyrezPozadi(vlevo, nahore, sirka, vyska));
    return rada;
}

} // namespace

frmHryObesenec::frmHryObesenec(QWidget* parent) : QDialog(parent) {
    const QImage pozadi = Skiny() ? Skiny()->GameHangManGame() : QImage();
    pripravHerniOkno(*this, QStringLiteral("Hangman"), kSirka, kVyska, pozadi);
    // Without tracking Qt reports moves only while a button is held, and mouseMoveEvent could not
    // take the hover off the offer.
    setMouseTracking(true);
    // The index is the stage that NastavObrazek takes from m_kolo.Chyby(), so the pictures have to
    // be stored in that order.
    for (size_t i = 0; i < m_stupne.size(); ++i)
        m_stupne[i] = vestavene::stupenSibenice(static_cast<int>(i));

    m_imgMain = new QLabel(this);
    okna::umisti(*m_imgMain, 120, 1680, 4500, 6090);
    m_imgMain->setAlignment(Qt::AlignCenter);
    m_vyzva = {popisek(this, QStringLiteral("Stiskněte na klávesnici písmenko"), 3240),
               popisek(this, QStringLiteral("nebo vyberte myší některé z následujících: "), 3720)};
    QLabel* vedeni[] = {m_imgMain, popisek(this, QStringLiteral("Tajenka:"), 1440), m_vyzva[0], m_vyzva[1]};
    // Moving over these reaches the window, which takes the hover off the offer.
    for (QLabel* l : vedeni)
        l->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_pismenka1 = radaPismen(this, pozadi, kVlevo, 1920, 5895, 1095);
    m_pismenka1->setReagovatNaMys(false);
    m_pismenka1->setVsechnoSpravne(true);
    m_moznosti = radaPismen(this, pozadi, 4920, 4200, 5775, 615);
    m_moznosti->setZobrazitMinVybrane(false);
    m_lblPouzita = popisek(this, QStringLiteral("Již použitá písmenka:"), 5520);
    m_lblPouzita->hide();
    m_pouzita = radaPismen(this, pozadi, kVlevo, 5880, 5775, 495);
    m_pouzita->setReagovatNaMys(false);
    m_pouzita->setZobrazitMinVybrane(false);
    // "_" can be tried like a letter; in the tried list it is that character, not a blank.
    m_pouzita->setPodtrzitkoPrazdne(false);
    m_lblSpravne = vysledek(this, QStringLiteral("Správně"), QColor(0, 255, 0));
    m_lblSpatne = vysledek(this, QStringLiteral("Špatně"), QColor(192, 64, 0));

    m_score = new SibeniceScore(this);
    okna::umisti(*m_score, kVlevo, 7320, 3615, 750);
    m_score->PaintPicture(pozadi, 0, 0, controls::vyrezPozadi(kVlevo, 7320, 3615, 750));
    m_lblscore = okna::popisek(this, QString(), 5280, 7680, 3000, 300);
    m_lblscore->hide();

    m_cmdPokracovat = okna::tlacitko(this, QStringLiteral("Pokračovat >"), 9240, 7200);
    m_cmdVyhledat = okna::tlacitko(this, QStringLiteral("Vyhledat"), 9120, 3120);

    // A row of tiles that has the focus gets the keys instead of the window, so its keys are sent
    // to the same ZkusPismeno.
    for (controls::Pismenka* rada : {m_pismenka1, m_moznosti, m_pouzita})
        connect(rada, &controls::Pismenka::KeyPress, this, [this](int kod) { ZkusPismeno(QChar(kod)); });
    // Only a tile with exactly one character counts as a try. It is lowered first, while typed
    // characters are passed on as they come.
    connect(m_moznosti, &controls::Pismenka::ClickPismeno, this, [this](const QString& pismeno) {
        if (pismeno.size() == 1)
            ZkusPismeno(pismeno.at(0).toLower());
    });
    connect(m_cmdPokracovat, &controls::ButtonW::Click, this, &frmHryObesenec::Pokracovat);
    connect(m_cmdVyhledat, &controls::ButtonW::Click, this, &frmHryObesenec::Vyhledat);
}

// The number of tries is copied before PripravKolo, which starts the puzzle with it. The series
// counts stay as they are; Vycisti clears them. The controller is not owned and has to outlive its
// use here.
void frmHryObesenec::Obesenec(c_hry_obesenec& obesenec) {
    m_obesenec = &obesenec;
    m_pocetChyb = obesenec.PocetChyb();
    PripravKolo();
}

void frmHryObesenec::Vycisti() {
    m_vyreseno = m_neuspesne = 0;
}

// Starts m_kolo on the controller's current word and hides what KonecKola showed. The round has to
// be restarted before ZobrazSlovo, which would otherwise find the old puzzle finished and count it
// again.
void frmHryObesenec::PripravKolo() {
    m_kolo.Zacni(m_obesenec->Slovicko()->Anglicky(), m_pocetChyb);
    for (QWidget* w : {static_cast<QWidget*>(m_cmdPokracovat), static_cast<QWidget*>(m_lblSpravne),
                       static_cast<QWidget*>(m_lblSpatne), static_cast<QWidget*>(m_cmdVyhledat)})
        w->hide();
    ZobrazSlovo();
}

// A refused character changes nothing and redraws nothing. This also keeps the counts right: after
// the end each try is refused, so ZobrazSlovo does not reach KonecKola twice for one puzzle.
void frmHryObesenec::ZkusPismeno(QChar znak) {
    if (m_obesenec && m_kolo.ZkusPismeno(znak))
        ZobrazSlovo();
}

// Redraws the word, the offer, the tried letters and the gallows from m_kolo. It is more than a
// repaint: called on a finished puzzle it runs KonecKola and raises a count, so call it once per
// accepted try or new puzzle.
void frmHryObesenec::ZobrazSlovo() {
    m_pismenka1->setPismenka(m_kolo.Zobrazeni());
    // A finished puzzle offers nothing more to pick.
    const bool hraje = !m_kolo.Konec();
    m_moznosti->setReagovatNaMys(hraje);
    m_moznosti->setVisible(hraje);
    for (QLabel* l : m_vyzva)
        l->setVisible(hraje);
    const QString pouzita = m_kolo.Pouzita();
    m_lblPouzita->setVisible(!pouzita.isEmpty());
    // Every tried letter shows as selected.
    m_pouzita->setPismenka(QString());
    m_pouzita->setStisknuta(QString());
    m_pouzita->setPismenka(pouzita);
    m_pouzita->setStisknuta(pouzita);
    NastavObrazek();
    if (m_kolo.Konec())
        KonecKola();
    else
        UkazNabidku();
}

// Adds the puzzle to the solved or the failed count, which Pokracovat later passes to the
// controller.
void frmHryObesenec::KonecKola() {
    if (m_kolo.Vyreseno()) {
        m_lblSpravne->show();
        ++m_vyreseno;
    } else {
        m_lblSpatne->show();
        ++m_neuspesne;
    }
    m_cmdPokracovat->show();
    m_cmdVyhledat->show();
    // The offer that had the focus is gone; Enter goes on to the next word.
    m_cmdPokracovat->setFocus();
}

// The stage is stored first because obrazek() reads it: with Chyby() at 3 the label gets
// m_stupne[3]. The value has to stay between 0 and kPosledniObrazek, the last index of the array.
void frmHryObesenec::NastavObrazek() {
    m_zobrazenyStupen = m_kolo.Chyby();
    okna::ukazObrazek(*m_imgMain, obrazek());
}

// Setting the same letters again also clears the hover, which is why mouseMoveEvent calls this
// too.
void frmHryObesenec::UkazNabidku() {
    m_moznosti->setPismenka(m_kolo.Nabidka());
}

// A single puzzle just closes the window. In a series the controller gets counts that already
// include the puzzle that ended, and its answer tells whether to play on or to announce the end
// and close.
void frmHryObesenec::Pokracovat() {
    if (!m_obesenec->NekonecneZkouseni()) {
        accept();
        return;
    }
    // Kept to compare pointers after DalsiKolo: a different word means a new puzzle to set up, an
    // unchanged one leaves the finished puzzle on view.
    const C_slovicko* predchozi = m_obesenec->Slovicko();
    const c_hry_obesenec::Dalsi dalsi = m_obesenec->DalsiKolo(m_vyreseno, m_neuspesne);
    // The next word's blanks already stand behind a final message.
    if (m_obesenec->Slovicko() != predchozi)
        PripravKolo();
    m_lblscore->setText(QStringLiteral("Správně: %1, špatně: %2").arg(m_vyreseno).arg(m_neuspesne));
    m_score->ZobrazSibenici(m_vyreseno, m_neuspesne);
    if (dalsi == c_hry_obesenec::Dalsi::Hrat)
        return;
    m_obesenec->OznamKonec(dalsi);
    accept();
}

// The button appears only at the end of a puzzle, so looking up the secret word gives nothing
// away.
void frmHryObesenec::Vyhledat() {
    windows::frmSlovnik& slovnik = windows::slovnik();
    slovnik.Slovo(m_kolo.Tajenka());
    slovnik.ZobrazModalne();
}

void frmHryObesenec::keyPressEvent(QKeyEvent* event) {
    // Esc carries a control character as its text, so without the test it would be tried as a
    // letter and QDialog would not close the window. Keys without text, such as the arrows, go on
    // to QDialog.
    if (const QString text = event->text(); !text.isEmpty() && event->key() != Qt::Key_Escape) {
        ZkusPismeno(text.at(0));
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmHryObesenec::mouseMoveEvent(QMouseEvent* event) {
    UkazNabidku();
    QDialog::mouseMoveEvent(event);
}

} // namespace games
