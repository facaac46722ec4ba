/*
 * Moves the settings of a test type into the dialog's controls and back again. NacistNastaveni and
 * UlozitNastaveni mirror each other, so a setting added to one must be added to the other, and the
 * controls must exist before either runs. Both work on the settings of the type itself, not on a
 * copy. Most values pass straight through, but the times, the test mode and the word preference
 * have special cases for values the controls cannot show.
 */
#include "windows/testing/frm_nastaveni_zkouseni.h"

#include "core/windows/dialog_okna.h"
#include "learning/c_zkouseni.h"
#include "windows/testing/posuvnik_nastaveni.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace windows {
namespace {

// What the time bars show for a type without times: 10 s to recall, 2 s a letter.
constexpr int kVychoziCasNaVzpomenuti = 100, kVychoziCasNaPismenko = 20;
// Valid positions in the preference list are 0 to 3; a stored value outside them is shown as no
// selection.
constexpr int kPocetZvyhodneni = 4;

} // namespace

void frmNastaveniZkouseni::NastaveniZkouseni(C_zkouseni& zkouseni) {
    // The dialog lives only for this call, and exec blocks until it closes. Its result is not
    // passed on, so the caller learns the outcome from the type.
    frmNastaveniZkouseni okno(zkouseni, okna::vlastnik());
    okno.exec();
}

frmNastaveniZkouseni::~frmNastaveniZkouseni() = default;

void frmNastaveniZkouseni::NacistNastaveni() {
    // The leading :: names the settings struct; inside this class the bare name means the static
    // method above.
    const ::NastaveniZkouseni& n = m_zkouseni.Nastaveni();
    (n.OcekavanaAnglicky ? optOdpovedAnglicky : optOdpovedCesky)->setChecked(true);
    // A mode the dialog does not know selects no option.
    m_zpusobZkouseni->setExclusive(false);
    // An exclusive group does not let its checked button be unchecked, so exclusivity is switched
    // off while each button is set by its id.
    for (QAbstractButton* b : m_zpusobZkouseni->buttons())
        b->setChecked(m_zpusobZkouseni->id(b) == n.ZpusobZkouseni);
    m_zpusobZkouseni->setExclusive(true);

    RZchcSebehodnoceni->setChecked(n.PouzivatSebeHodnoceni);
    RZchcVysvetleniNaZacatku->setChecked(n.VysvetleniNaZacatku);
    RZchcObrazekNaZacatku->setChecked(n.ObrazekNaZacatku);
    RZchcObrazekNaKonci->setChecked(n.ObrazekNaKonci);
    RZchcZvukNaZacatku->setChecked(n.ZvukNaZacatku);
    RZchcZvukNaKonci->setChecked(n.ZvukNaKonci);
    chcFirst->setChecked(n.ZobrazPrvni);

    HSnahoda->nacti(n.MiraNahody);
    HSltm->nacti(n.PrirustekLTM);
    HSmtm->nacti(n.PrirustekMTM);
    HSstm->nacti(n.PrirustekSMT);
    HSopakovani->nacti(n.PotlacOpakovani);

    // Only when both times are below 1 does the type count as untimed. Stored times of 0 and 20
    // are still timed and load as they are, while 0 and 0 show 100 and 20 with the box cleared.
    const bool bezCasu = n.CasNaPismenko < 1 && n.CasNaVzpomenuti < 1;
    HSTimeWord->nacti(bezCasu ? kVychoziCasNaVzpomenuti : n.CasNaVzpomenuti);
    HSTimeLetter->nacti(bezCasu ? kVychoziCasNaPismenko : n.CasNaPismenko);
    chcCasPouzivat->setChecked(!bezCasu);

    chcNepravNorm->setChecked(n.ZkousetNepravidelnyTvarNormal);
    chcNepravMin->setChecked(n.ZkousetNepravidelnyTvarMin);
    chcNepravPricesti->setChecked(n.ZkousetNepravidelnyTvarPricesti);
    chcNepravMnozne->setChecked(n.ZkousetNepravidelnyTvarMnozne);
    chcFiltrObrazek->setChecked(n.FiltrObrazek);
    chcFiltrZvuk->setChecked(n.FiltrZvuk);
    chcFiltrVysvetleni->setChecked(n.FiltrVysvetleni);
    chcFiltrNepravidelne->setChecked(n.FiltrNepravidelne);
    chcFiltrCesky->setChecked(n.FiltrCesky);
    chcFiltrJenJednou->setChecked(n.FiltrJenJednou);
    chcNapovedaZdarma->setChecked(n.NapovedaZdarma);
    chcNapovedaAutomaticky->setChecked(n.NapovedaPrvniAutomaticky);
    chcPreklepy->setChecked(n.KontrolovatPreklepy);
    chcHadatZnovu->setChecked(n.HadatZnovu);

    txtNazev->setText(m_zkouseni.Nazev());
    txtPopis->setPlainText(m_zkouseni.Popis());
    // The loaded number is kept beside the list. A stored 7, for example, selects nothing (-1),
    // and UlozitNastaveni can still write 7 back.
    m_zvyhodneni = n.ZvyhodneniSlovicek;
    cmbPametZvyhodneni->setCurrentIndex(m_zvyhodneni >= 0 && m_zvyhodneni < kPocetZvyhodneni ? m_zvyhodneni
                                                                                             : -1);
    // A known thoroughness also sets the other two increments, even when the list already showed it.
    if (const int uroven = Dukladnost::Uroven(n); uroven != Dukladnost::kZadna) {
        // QComboBox signals only a real change of index, hence the direct call after it. Both come
        // after the sliders are loaded, so that loading does not overwrite the increments.
        cmbPametDukladnost->setCurrentIndex(uroven);
        nastavDukladnost(uroven);
    }
}

void frmNastaveniZkouseni::UlozitNastaveni() {
    ::NastaveniZkouseni& n = m_zkouseni.Nastaveni();
    n.OcekavanaAnglicky = optOdpovedAnglicky->isChecked();
    // checkedId gives -1 when no option is selected; the stored mode then stays, so opening and
    // storing does not lose a mode the dialog cannot show.
    if (const int zpusob = m_zpusobZkouseni->checkedId(); zpusob >= 0)
        n.ZpusobZkouseni = zpusob;
    n.PouzivatSebeHodnoceni = RZchcSebehodnoceni->isChecked();
    n.KontrolovatPreklepy = chcPreklepy->isChecked();
    n.HadatZnovu = chcHadatZnovu->isChecked();
    n.VysvetleniNaZacatku = RZchcVysvetleniNaZacatku->isChecked();
    n.ObrazekNaZacatku = RZchcObrazekNaZacatku->isChecked();
    n.ObrazekNaKonci = RZchcObrazekNaKonci->isChecked();
    n.ZvukNaZacatku = RZchcZvukNaZacatku->isChecked();
    n.ZvukNaKonci = RZchcZvukNaKonci->isChecked();
    n.ZobrazPrvni = chcFirst->isChecked();
    n.ZkousetNepravidelnyTvarNormal = chcNepravNorm->isChecked();
    n.ZkousetNepravidelnyTvarMin = chcNepravMin->isChecked();
    n.ZkousetNepravidelnyTvarPricesti = chcNepravPricesti->isChecked();
    n.ZkousetNepravidelnyTvarMnozne = chcNepravMnozne->isChecked();
    n.FiltrCesky = chcFiltrCesky->isChecked();
    n.FiltrObrazek = chcFiltrObrazek->isChecked();
    n.FiltrZvuk = chcFiltrZvuk->isChecked();
    n.FiltrVysvetleni = chcFiltrVysvetleni->isChecked();
    n.FiltrNepravidelne = chcFiltrNepravidelne->isChecked();
    n.FiltrJenJednou = chcFiltrJenJednou->isChecked();
    n.NapovedaZdarma = chcNapovedaZdarma->isChecked();
    n.NapovedaPrvniAutomaticky = chcNapovedaAutomaticky->isChecked();
    // An unticked box stores 0 for both times, the very state NacistNastaveni reads as untimed.
    // The default times shown on the bars are therefore not stored by accident.
    const bool sCasem = chcCasPouzivat->isChecked();
    n.CasNaVzpomenuti = static_cast<int16_t>(sCasem ? HSTimeWord->hodnota() : 0);
    n.CasNaPismenko = static_cast<int16_t>(sCasem ? HSTimeLetter->hodnota() : 0);
    n.MiraNahody = static_cast<int16_t>(HSnahoda->hodnota());
    // The choice in the thoroughness list is not stored itself. Only the increments are, and the
    // next load works out the level from the settings.
    n.PrirustekSMT = static_cast<int16_t>(HSstm->hodnota());
    n.PrirustekMTM = static_cast<int16_t>(HSmtm->hodnota());
    n.PrirustekLTM = static_cast<int16_t>(HSltm->hodnota());
    n.PotlacOpakovani = static_cast<int16_t>(HSopakovani->hodnota());
    const int zvyhodneni = cmbPametZvyhodneni->currentIndex();
    // With nothing selected the index is -1 and the loaded value goes back unchanged; a choice
    // from 0 to 3 replaces it.
    n.ZvyhodneniSlovicek = static_cast<int16_t>(zvyhodneni >= 0 ? zvyhodneni : m_zvyhodneni);
    // The name and description belong to the type, not to its settings struct, so they go through
    // its own setters.
    m_zkouseni.setNazev(txtNazev->text());
    m_zkouseni.setPopis(txtPopis->toPlainText());
}

} // namespace windows
