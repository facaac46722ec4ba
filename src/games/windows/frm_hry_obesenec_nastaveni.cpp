/*
 * Lets the player set the allowed wrong tries and the source of the secret words. The constructor
 * fills both lists from the controller and the stored settings; potvrd reads them back, updates
 * the controller, stores the settings and loads a group if one was picked. In the list of sources
 * entry 0 is no group, so group numbers are shifted by one.
 */
#include "games/windows/frm_hry_obesenec_nastaveni.h"

#include "core/c_user.h"
#include "core/windows/dialog_okna.h"
#include "games/c_hry_obesenec.h"
#include "games/c_hry_skupiny_slovicek.h"
#include "games/windows/herni_dialog.h"
#include "ui/controls/button_w.h"
#include "ui/skin/c_skiny.h"

#include <QComboBox>
#include <QLabel>

namespace games {
namespace {

constexpr int kNastaveniPokusu = 38, kNastaveniSkupiny = 48;

QLabel* nadpis(QWidget* rodic, const QString& text, int nahore) {
    QLabel* l = okna::popisek(rodic, text, 480, nahore, 2055, 255);
    l->setFont(okna::pismo(9.75, true));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QComboBox* seznam(QWidget* rodic, int nahore) {
    auto* c = new QComboBox(rodic);
    c->setFont(okna::pismo(9.75));
    okna::umisti(*c, 2640, nahore, 3015, 315);
    return c;
}

} // namespace

frmHryObesenecNastaveni::frmHryObesenecNastaveni(c_hry_obesenec& obesenec, QWidget* parent)
    : QDialog(parent), m_obesenec(obesenec) {
    pripravHerniOkno(*this, QStringLiteral("Hangman - nastavení"), 6660, 6330,
                     Skiny() ? Skiny()->GameHangMan() : QImage());
    nadpis(this, QStringLiteral("Počet pokusů: "), 4080);
    m_cmbPokusu = seznam(this, 4080);
    m_cmbPokusu->addItems({QStringLiteral("9"), QStringLiteral("8"), QStringLiteral("7")});
    // Turns tries into a list index: 9 gives 0, 8 gives 1, 7 gives 2. The entries above have to
    // keep falling by one from 9 for this to hold.
    m_cmbPokusu->setCurrentIndex(9 - c_hry_obesenec::PovoleneChyby());

    nadpis(this, QStringLiteral("Tajenka: "), 4680);
    m_cmbSkupiny = seznam(this, 4680);
    m_cmbSkupiny->addItem(obesenec.SpustenoZHer() ? QStringLiteral("vybrat náhodně")
                                                  : QStringLiteral("ponechat vybraná"));
    c_Hry_skupiny_slovicek& skupiny = obesenec.Skupiny();
    for (int16_t i = 0; i < skupiny.Pocet(); ++i) {
        // GetNazev names the current group, so each has to be made current first. This moves the
        // controller's own group list, not a copy.
        skupiny.setAktualni(i);
        m_cmbSkupiny->addItem(skupiny.GetNazev());
    }
    // A stored entry the list no longer has selects the first.
    const int ulozena = Uzivatel().GetVlastnost(kNastaveniSkupiny).toInt();
    m_cmbSkupiny->setCurrentIndex(ulozena >= 0 && ulozena < m_cmbSkupiny->count() ? ulozena : 0);

    m_cmdOk = okna::tlacitko(this, QStringLiteral("Ok"), 4920, 5520);
    connect(m_cmdOk, &controls::ButtonW::Click, this, &frmHryObesenecNastaveni::potvrd);
}

void frmHryObesenecNastaveni::potvrd() {
    // The number is read from the entry's text, so here the order of the list does not matter.
    const int16_t pokusu = static_cast<int16_t>(m_cmbPokusu->currentText().toInt());
    const int skupina = m_cmbSkupiny->currentIndex();
    m_obesenec.setPocetChyb(pokusu);
    C_User& u = Uzivatel();
    u.UlozNastaveniAkce([&] {
        u.SetVlastnost(kNastaveniPokusu, 1, pokusu, true);
        // The list index is stored, not the group number, because the constructor compares the
        // setting with the list's entries.
        u.SetVlastnost(kNastaveniSkupiny, 1, skupina, true);
    });
    // Entry 0 loads nothing. Entry 3 loads group 2, as the constructor added group 0 at entry 1.
    if (skupina > 0)
        m_obesenec.PouzijSkupinu(static_cast<int16_t>(skupina - 1));
    accept();
}

} // namespace games
