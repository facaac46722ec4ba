/*
 * Maps the filter of a word collection onto dialog controls and back. An option's position in its
 * table is the value stored in the collection, so the same index serves for filling and for
 * reading. The constructor only builds the controls; Kolekce then remembers the collection and
 * selects its current values, and ok copies the selections back through that pointer. Kolekce
 * therefore has to run before the dialog can be confirmed, the order ZobrazFiltrGeneratoru keeps.
 */
#include "windows/statistics/frm_generator_uroven.h"

#include "core/windows/dialog_okna.h"
#include "core/ceske_formaty.h"
#include "ui/controls/button_w.h"
#include "vocabulary/c_slovicko_kolekce.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

namespace windows {
namespace {

constexpr double kPismo = 9.75;

// The index is the stored level, with 0 standing for "vše". Reordering the entries would change
// the meaning of values already stored, and their number has to match kUrovni.
const char* const kUrovne[] = {"vše",          "Starter",            "Elementary", "Pre-Intermediate",
                               "Intermediate", "Upper-Intermediate", "Advanced"};
const char* const kZpusoby[] = {"Přesně", "Přibližně", "Větší než", "Menší než"};
// The index is the stored part of speech: ok saves the combo box position itself, so a new entry
// belongs at the end.
const char* const kSlovniDruhy[] = {"neurčeno", "podstatné jméno",         "přídavné jméno", "zájmeno",
                                    "číslovka / determinátor", "sloveso", "příslovce",      "předložka",
                                    "spojka",   "částice"};

QRadioButton* volba(QWidget* rodic, const char* text, int vlevo, int nahore) {
    auto* v = new QRadioButton(QString::fromUtf8(text), rodic);
    v->setFont(okna::pismo(kPismo));
    okna::umisti(*v, vlevo, nahore, 2535, 300);
    return v;
}

QCheckBox* zaskrtavatko(QWidget* rodic, const QString& text, int nahore) {
    auto* c = new QCheckBox(text, rodic);
    c->setFont(okna::pismo(kPismo));
    okna::umisti(*c, 240, nahore, 6255, 300);
    return c;
}

// The option of a stored value; the first one for a value without an option.
template <int N> void vyber(QRadioButton* const (&volby)[N], int32_t hodnota) {
    volby[hodnota >= 0 && hodnota < N ? hodnota : 0]->setChecked(true);
}

// Falls back to 0 when nothing is checked, the same option vyber picks for a value out of range.
template <int N> int32_t vybrana(QRadioButton* const (&volby)[N]) {
    for (int i = 0; i < N; ++i)
        if (volby[i]->isChecked())
            return i;
    return 0;
}

} // namespace

frmGeneratorUroven::frmGeneratorUroven(QWidget* parent) : QDialog(parent) {
    okna::pripravDialog(*this, QStringLiteral("Filtr"), 6780, 5745, okna::Pozadi::Tlacitko);
    okna::popisek(this, QStringLiteral("úroveň:"), 240, 120, 2535, 255, kPismo);
    auto* urovne = new QButtonGroup(this);
    for (int i = 0; i < kUrovni; ++i) {
        m_optUroven[i] = volba(this, kUrovne[i], 360, 420 + 300 * i);
        urovne->addButton(m_optUroven[i]);
    }
    // The levels exclude each other through the button group, the match modes through sharing
    // picture1 as their parent, so each set keeps one choice of its own. Positions of the modes
    // count from the corner of picture1.
    auto* picture1 = new QWidget(this);
    okna::umisti(*picture1, 3240, 120, 3300, 1680);
    okna::popisek(picture1, QStringLiteral("Jakým způsobem vybrat"), 0, 0, 3300, 255, kPismo);
    for (int i = 0; i < kZpusobu; ++i)
        m_optJak[i] = volba(picture1, kZpusoby[i], 120, 300 + 300 * i);

    okna::popisek(this, QStringLiteral("Slovní druh"), 3240, 1920, 3300, 255, kPismo);
    m_cmbSlovniDruh = new QComboBox(this);
    m_cmbSlovniDruh->setFont(okna::pismo(kPismo));
    for (const char* druh : kSlovniDruhy)
        m_cmbSlovniDruh->addItem(QString::fromUtf8(druh));
    okna::umisti(*m_cmbSlovniDruh, 3240, 2220, 3300, 345);

    m_chcZvuk = zaskrtavatko(this, QStringLiteral("Slovíčka musí obsahovat nahrávku"), 2700 + 240);
    m_chcObrazek = zaskrtavatko(this, QStringLiteral("Slovíčko musí obsahovat obrázek"), 3060 + 240);
    okna::popisek(this, QStringLiteral("Počet slovíček"), 240, 3840, 2000, 255, kPismo);
    m_txtPocet = okna::policko(this, 2280, 3780, 1200, 345, false, kPismo);
    m_cmdOk = okna::tlacitko(this, QStringLiteral("Ok"), 4920, 4920);
    connect(m_cmdOk, &controls::ButtonW::Click, this, &frmGeneratorUroven::ok);
}

void frmGeneratorUroven::Kolekce(C_slovicko_kolekce& kolekce) {
    m_kolekce = &kolekce;
    vyber(m_optUroven, kolekce.Uroven());
    vyber(m_optJak, kolekce.UrovenOmezeni());
    const int32_t druh = kolekce.FiltrSlovniDruh();
    // An index outside the list would leave the combo box with no selection, and ok would then
    // store -1.
    m_cmbSlovniDruh->setCurrentIndex(druh >= 0 && druh < m_cmbSlovniDruh->count() ? druh : 0);
    m_chcObrazek->setChecked(kolekce.FiltrObrazek());
    m_chcZvuk->setChecked(kolekce.FiltrZvuk());
    m_txtPocet->setText(QString::number(kolekce.Limit()));
}

void frmGeneratorUroven::ok() {
    C_slovicko_kolekce& k = *m_kolekce;
    k.SetUroven(vybrana(m_optUroven));
    k.SetUrovenOmezeni(vybrana(m_optJak));
    k.SetFiltrObrazek(m_chcObrazek->isChecked());
    k.SetFiltrZvuk(m_chcZvuk->isChecked());
    k.SetFiltrSlovniDruh(m_cmbSlovniDruh->currentIndex());
    // The other choices have been stored by now, so an unreadable count holds back only itself,
    // and the dialog closes all the same.
    if (const std::optional<int16_t> pocet = Main_hlavni::CeleCislo16ZTextu(m_txtPocet->text()))
        k.SetLimit(*pocet);
    accept();
}

void ZobrazFiltrGeneratoru(C_slovicko_kolekce& kolekce) {
    // exec returns only after the dialog has closed, so the reference held by the dialog outlives
    // its use. Its result is dropped: a caller cannot tell "Ok" from Esc here.
    frmGeneratorUroven okno(okna::vlastnik());
    okno.Kolekce(kolekce);
    okno.exec();
}

} // namespace windows
