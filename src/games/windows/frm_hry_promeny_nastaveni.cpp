/*
 * Passes a pair of words between two text fields and the controller. The buttons that draw or
 * fetch a pair let the controller change its own words first and then copy them into the fields,
 * while typed words travel the other way only once the check accepts them. The record display
 * belongs to the pair it was fetched with, so a change in either field hides it.
 */
#include "games/windows/frm_hry_promeny_nastaveni.h"

#include "core/c_user.h"
#include "core/windows/dialog_okna.h"
#include "games/c_hry_promeny.h"
#include "games/windows/herni_dialog.h"
#include "platform/services.h"
#include "ui/controls/button_w.h"
#include "ui/skin/c_skiny.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace games {

namespace {

constexpr int kSirka = 6810, kVyska = 6480;
constexpr int kNastaveniDelky = 50;
// Turns a list index into a word length: index 0 gives 3 letters and index 2 gives 5. The order of
// the list's entries must match.
constexpr int kNejkratsi = 3;

} // namespace

frmHryPromenyNastaveni::frmHryPromenyNastaveni(C_hry_Promeny& promeny, QWidget* parent)
    : QDialog(parent), m_promeny(promeny) {
    const C_Skiny* skin = Skiny();
    pripravHerniOkno(*this, QStringLiteral("Metamorphosis - nastavení"), kSirka, kVyska,
                     skin ? skin->GameMetamorphis() : QImage());
    m_cmbPocet = seznamNastaveni(
        this, {QStringLiteral("3 písmena"), QStringLiteral("4 písmena"), QStringLiteral("5 písmen")},
        kNastaveniDelky, 3480, 2520, 1335);
    // Made in reading order, which Tab follows: the length with "Náhodně" beside it, the start word, the
    // target word with "Výzva" beside it, and "Ok".
    m_cmdNahoda = okna::tlacitko(this, QStringLiteral("Náhodně"), 5040, 2280);
    okna::popisek(this, QStringLiteral("Počáteční slovo"), 1560, 2700, 1800, 255);
    m_txtSlovoA = okna::policko(this, 1560, 3000, 3015, 600, false, 20.25);
    okna::popisek(this, QStringLiteral("Cílové slovo"), 1560, 4620, 3015, 255);
    m_txtSlovoB = okna::policko(this, 1560, 4920, 3015, 630, false, 20.25);
    m_cmdVyzva = okna::tlacitko(this, QStringLiteral("Výzva"), 5040, 4920);
    m_cmdOk = okna::tlacitko(this, QStringLiteral("Ok"), 5040, 5760);
    m_label2 = okna::popisek(this, QStringLiteral("Nejvyšší skóre"), 5160, 3960, 1335, 255);
    m_label2->setAlignment(Qt::AlignCenter);
    m_lblStatus = okna::popisek(this, QString(), 5040, 4320, 1575, 375, 12);
    m_lblStatus->setAlignment(Qt::AlignCenter);

    ukazSlova();
    skryjRekord();
    // The player types the start word next; a word of the last game gives way to the first key.
    m_txtSlovoA->setFocus();
    m_txtSlovoA->selectAll();
    // A stored record says nothing about an edited pair, so the first change to either word takes
    // it off the screen.
    for (QLineEdit* pole : {m_txtSlovoA, m_txtSlovoB})
        connect(pole, &QLineEdit::textChanged, this, &frmHryPromenyNastaveni::skryjRekord);
    okna::enterProchazi({m_txtSlovoA, m_txtSlovoB, m_cmdOk});
    connect(m_cmdNahoda, &controls::ButtonW::Click, this, &frmHryPromenyNastaveni::Nahoda);
    connect(m_cmdVyzva, &controls::ButtonW::Click, this, &frmHryPromenyNastaveni::Vyzva);
    connect(m_cmdOk, &controls::ButtonW::Click, this, &frmHryPromenyNastaveni::Ok);
}

void frmHryPromenyNastaveni::ukazSlova() {
    m_txtSlovoA->setText(m_promeny.SlovoA());
    m_txtSlovoB->setText(m_promeny.SlovoB());
}

void frmHryPromenyNastaveni::skryjRekord() {
    m_label2->hide();
    m_lblStatus->hide();
}

void frmHryPromenyNastaveni::Nahoda() {
    // The length goes to the controller before the draw. If no pair can be generated, the fields
    // keep the words they had.
    m_promeny.setDelkaSlov(static_cast<int16_t>(m_cmbPocet->currentIndex() + kNejkratsi));
    if (m_promeny.VygenerujSlova())
        ukazSlova();
}

void frmHryPromenyNastaveni::Vyzva() {
    if (!m_promeny.PripravVyzvu())
        return;
    // The words must be filled in before the record is shown: setText with a new word emits
    // textChanged, which runs skryjRekord and would hide the labels again.
    ukazSlova();
    m_lblStatus->setText(QString::number(m_promeny.Rekord()));
    m_lblStatus->show();
    m_label2->show();
}

void frmHryPromenyNastaveni::Ok() {
    // The chosen length is saved before the words are checked, so it is kept even when the pair is
    // refused.
    Uzivatel().SetVlastnost(kNastaveniDelky, 1, m_cmbPocet->currentIndex(), true);
    const QString a = m_txtSlovoA->text(), b = m_txtSlovoB->text();
    QString zprava;
    // Only Prijmout closes the window. Chyba shows the message filled in by the check and Nic says
    // nothing, and both leave the dialog open with the typed words and the controller's pair
    // unchanged.
    switch (C_hry_Promeny::KontrolaDvojice(a, b, zprava)) {
    case C_hry_Promeny::Kontrola::Chyba:
        platform::inform(zprava);
        return;
    case C_hry_Promeny::Kontrola::Nic:
        return;
    case C_hry_Promeny::Kontrola::Prijmout:
        m_promeny.setSlovoA(a);
        m_promeny.setSlovoB(b);
        accept();
        return;
    }
}

void frmHryPromenyNastaveni::closeEvent(QCloseEvent* event) {
    // Only the close box and the window menu get here: the games end.
    m_promeny.setSlovoA({});
    // Both words are emptied before the base class turns the close into a rejection, so code
    // waiting for the dialog to end already finds an empty pair.
    m_promeny.setSlovoB({});
    QDialog::closeEvent(event);
}

} // namespace games
