/*
 * Lets the player choose which of the three legend parts a crossword shows. The boxes start from
 * the controller's flags, and nothing leaves the dialog until "Ok" runs potvrd, which writes each
 * choice to the controller and to the user's settings, raises the controller's flag and accepts.
 * The controller is held by reference, so it has to outlive the dialog.
 */
#include "games/windows/frm_hry_krizovka_nastaveni.h"

#include "core/c_user.h"
#include "core/windows/dialog_okna.h"
#include "games/c_hry_krizovka.h"
#include "games/windows/herni_dialog.h"
#include "ui/controls/button_w.h"
#include "ui/skin/c_skiny.h"

#include <QCheckBox>
#include <QLabel>

namespace games {
namespace {

QCheckBox* policko(QWidget* rodic, const QString& text, int nahore, bool zaskrtnuto) {
    auto* c = new QCheckBox(text, rodic);
    c->setFont(okna::pismo(9.75, true));
    c->setChecked(zaskrtnuto);
    okna::umisti(*c, 2880, nahore, 2655, 375);
    return c;
}

} // namespace

frmHryKrizovkaNastaveni::frmHryKrizovkaNastaveni(c_hry_Krizovka& krizovka, QWidget* parent)
    : QDialog(parent), m_krizovka(krizovka) {
    pripravHerniOkno(*this, QStringLiteral("X-Word nastavení"), 6660, 6330,
                     Skiny() ? Skiny()->GameXWord() : QImage());
    auto* nadpis = okna::popisek(this, QStringLiteral("V legendě zobrazit: "), 480, 3960, 2295, 375);
    nadpis->setFont(okna::pismo(9.75, true));
    nadpis->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_chcCesky = policko(this, QStringLiteral("česky"), 3960, krizovka.ZobrazitCesky());
    m_chcVysvetleni = policko(this, QStringLiteral("vysvětlení"), 4380, krizovka.ZobrazitVysvetleni());
    m_chcObrazek = policko(this, QStringLiteral("obrázek"), 4800, krizovka.ZobrazitObrazek());
    m_cmdOk = okna::tlacitko(this, QStringLiteral("Ok"), 4920, 5520);
    connect(m_cmdOk, &controls::ButtonW::Click, this, &frmHryKrizovkaNastaveni::potvrd);
}

void frmHryKrizovkaNastaveni::potvrd() {
    constexpr int kCesky = 42, kVysvetleni = 43, kObrazek = 44;
    C_User& u = Uzivatel();
    // Each tick goes to two places: the controller, which the constructor reads the next time, and
    // the setting. A new checkbox needs both lines and its own setting number.
    u.UlozNastaveniAkce([&] {
        m_krizovka.setZobrazitCesky(m_chcCesky->isChecked());
        u.SetVlastnost(kCesky, 0, m_chcCesky->isChecked(), true);
        m_krizovka.setZobrazitObrazek(m_chcObrazek->isChecked());
        u.SetVlastnost(kObrazek, 0, m_chcObrazek->isChecked(), true);
        m_krizovka.setZobrazitVysvetleni(m_chcVysvetleni->isChecked());
        u.SetVlastnost(kVysvetleni, 0, m_chcVysvetleni->isChecked(), true);
    });
    // Set on no other path here, so Esc leaves the flag as it was. It precedes accept, which ends
    // the dialog.
    m_krizovka.setNastaveniVporadku(true);
    accept();
}

} // namespace games
