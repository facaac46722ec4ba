/*
 * Builds the settings form from the user's stored choices and, on "Pokračovat", passes them on in
 * two steps: first the list positions are saved to the user's settings, then the values they stand
 * for go to the engine. The dialog closes only after both. If it is left any other way, the engine
 * stays as it was, and the caller can tell by the rack size.
 */
#include "games/windows/frm_hry_scrable_nastaveni.h"

#include "core/c_user.h"
#include "core/windows/dialog_okna.h"
#include "games/c_hry_scrable.h"
#include "games/windows/dialogy_her.h"
#include "platform/database/db_failure.h"
#include "ui/controls/button_w.h"

#include <QComboBox>
#include <QLineEdit>
#include <array>

namespace games {

namespace {

// Layout in twips. Rows count from kPrvniRadek, so row 4 starts at 1560 + 4 * 420 = 3240.
constexpr int kSirka = 5400;
constexpr int kVyska = 5160;
constexpr int kPopisek = 1800;
constexpr int kPole = 2400;
constexpr int kRadek = 420;
constexpr int kPrvniRadek = 1560;
constexpr int kVlevo = 600;

constexpr int kPismen = 51, kHracu = 52, kLimitu = 53, kJmenoUzivatele = 21, kJmeno2 = 54;
// Seconds by position in the time limit list; the order must match the list's texts. Position 2,
// "2 minuty", gives 120, and 0 stands for no limit.
constexpr std::array<int16_t, 3> kSekund{0, 60, 120};

// A drop-down list of the texts with the stored index selected, or the default when it is outside them.
QComboBox* seznam(QWidget* rodic, const QStringList& polozky, int nastaveni, int vychozi, int radek) {
    auto* combo = new QComboBox(rodic);
    combo->addItems(polozky);
    combo->setFont(okna::pismo(9.75));
    okna::umisti(*combo, kVlevo + kPopisek, kPrvniRadek + radek * kRadek, kPole, 315);
    // The setting holds a position in the list, not the value shown. A stored 7 in the five rack
    // sizes is out of range and selects the default, position 1, which reads "6".
    const int ulozeny = Uzivatel().GetVlastnost(nastaveni).toInt();
    combo->setCurrentIndex(ulozeny >= 0 && ulozeny < polozky.size() ? ulozeny : vychozi);
    return combo;
}

// The label starts 30 twips below the top of the field in the same row.
void popis(QWidget* rodic, const QString& text, int radek) {
    okna::popisek(rodic, text, kVlevo, kPrvniRadek + radek * kRadek + 30, kPopisek, 315);
}

} // namespace

frmHryScrableNastaveni::frmHryScrableNastaveni(C_hry_scrable& hra, QWidget* parent)
    : QDialog(parent), m_hra(hra) {
    okna::pripravDialog(*this, QStringLiteral("RazeDiverer - nastavení"), kSirka, kVyska, okna::Pozadi::Bile);
    nastavPozadiHry(*this);
    popis(this, QStringLiteral("Počet písmen"), 0);
    m_cmbPocetPismen = seznam(this, {"5", "6", "7", "8", "9"}, kPismen, 1, 0);
    popis(this, QStringLiteral("Počet hráčů:"), 1);
    m_cmbPocetHracu = seznam(this, {"1", "2"}, kHracu, 0, 1);
    popis(this, QStringLiteral("časový limit:"), 2);
    m_cmbLimit = seznam(this, {QStringLiteral("bez limitu"), QStringLiteral("1 minutu"), QStringLiteral("2 minuty")},
                        kLimitu, 0, 2);
    popis(this, QStringLiteral("Hráč 1:"), 4);
    m_txtJmeno1 = okna::policko(this, kVlevo + kPopisek, kPrvniRadek + 4 * kRadek, kPole, 315);
    // The first name is only prefilled from the user's setting; a change made here goes to the
    // engine and is not saved.
    m_txtJmeno1->setText(Uzivatel().GetVlastnost(kJmenoUzivatele).toString());
    popis(this, QStringLiteral("Hráč 2:"), 5);
    m_txtJmeno2 = okna::policko(this, kVlevo + kPopisek, kPrvniRadek + 5 * kRadek, kPole, 315);
    m_txtJmeno2->setText(Uzivatel().GetVlastnost(kJmeno2).toString());
    m_cmdPokracovat = okna::tlacitko(this, QStringLiteral("Pokračovat"), kSirka - 1575 - 360, kVyska - 615 - 300);
    okna::potvrzujeEnter(*m_cmdPokracovat);
    connect(m_cmdPokracovat, &controls::ButtonW::Click, this, &frmHryScrableNastaveni::Pokracovat);
}

void frmHryScrableNastaveni::Pokracovat() {
    C_User& u = Uzivatel();
    // Saving comes first: when it fails, the dialog stays open and the engine has not been
    // touched.
    const bool ulozeno = platform::db::save(u.Databaze(), [&] {
        u.SetVlastnost(kPismen, 1, m_cmbPocetPismen->currentIndex(), true);
        u.SetVlastnost(kHracu, 1, m_cmbPocetHracu->currentIndex(), true);
        u.SetVlastnost(kLimitu, 1, m_cmbLimit->currentIndex(), true);
    });
    if (!ulozeno)
        return;
    // The engine needs the number shown, while the setting keeps the position: choosing "6" saves
    // 1 and passes 6.
    m_hra.setPocetPismen(static_cast<int16_t>(m_cmbPocetPismen->currentText().toInt()));
    m_hra.NastavPocetHracu(static_cast<int16_t>(m_cmbPocetHracu->currentText().toInt()));
    m_hra.NastavJmenaHracu(m_txtJmeno1->text(), 0);
    m_hra.NastavJmenaHracu(m_txtJmeno2->text(), 1);
    // A list with nothing selected reports -1, which max turns into 0, no limit.
    m_hra.setTimeLimit(kSekund.at(static_cast<size_t>(std::max(0, m_cmbLimit->currentIndex()))));
    u.SetVlastnost(kJmeno2, 2, m_txtJmeno2->text(), false);
    accept();
}

} // namespace games
