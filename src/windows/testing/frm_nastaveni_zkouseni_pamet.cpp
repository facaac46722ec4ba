/*
 * Shows five memory constants of a test type as sliders with their current numbers, in a small
 * modal dialog. One table drives it all: the constructor builds a row from each entry, and loading
 * and storing reach the setting through the entry's member pointer. Settings change only when the
 * save button runs UlozitPamet; closing the dialog another way leaves them alone.
 */
#include "windows/testing/frm_nastaveni_zkouseni_pamet.h"

#include "core/windows/dialog_okna.h"
#include "learning/c_zkouseni.h"
#include "windows/testing/posuvnik_nastaveni.h"

#include <QLabel>
#include <QPushButton>

namespace windows {
namespace {

struct Konstanta {
    const char* popisek;
    int maximum;
    int velkyKrok;
    // Points to a field of the settings, not to a value, so the same entry serves for reading and
    // for writing.
    int16_t NastaveniZkouseni::*hodnota;
};

constexpr std::array<Konstanta, frmNastaveniZkouseniPamet::kPocet> kKonstanty{{
    {"míra náhody", 100, 10, &NastaveniZkouseni::MiraNahody},
    {"přírůstek pro STM", 100, 10, &NastaveniZkouseni::PrirustekSMT},
    {"přírůstek pro MTM", 100, 10, &NastaveniZkouseni::PrirustekMTM},
    {"vliv LTM", 100, 10, &NastaveniZkouseni::PrirustekLTM},
    {"potlačení opakování: ", 10, 5, &NastaveniZkouseni::PotlacOpakovani},
}};

constexpr int kVlevo = 240;
constexpr int kSirkaPosuvniku = 5775;
constexpr int kPrvniRadek = 240;
// Distance between rows. The fifth starts at 240 + 4 * 1080 = 4560 and its slider ends at 5115,
// above the button at 5640; another row would run into the button.
constexpr int kRadek = 1080;

} // namespace

frmNastaveniZkouseniPamet::frmNastaveniZkouseniPamet(C_zkouseni& zkouseni, QWidget* parent)
    : QDialog(parent), m_zkouseni(zkouseni) {
    setObjectName(QStringLiteral("frmNastaveniZkouseniPamet"));
    okna::pripravDialog(*this, QStringLiteral("Nastavení paměti"), 6360, 6465, okna::Pozadi::Bile);
    for (size_t i = 0; i < m_radky.size(); ++i) {
        const Konstanta& k = kKonstanty[i];
        const int y = kPrvniRadek + static_cast<int>(i) * kRadek;
        okna::popisek(this, QString::fromUtf8(k.popisek), kVlevo, y, 4000, 255);
        Radek& r = m_radky[i];
        // The number ends where the slider ends: it starts at 240 + 5775 - 1695 = 4320 and is 1695
        // wide, so both reach 6015.
        r.hodnota = okna::popisek(this, QString(), kVlevo + kSirkaPosuvniku - 1695, y, 1695, 255);
        r.hodnota->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        r.posuvnik = new PosuvnikNastaveni(this, 0, k.maximum, k.velkyKrok);
        okna::umisti(*r.posuvnik, kVlevo, y + 300, kSirkaPosuvniku, 255);
    }
    auto* ulozit = new QPushButton(QStringLiteral("Uložit"), this);
    ulozit->setFont(okna::pismo(8.25));
    okna::umisti(*ulozit, kVlevo + kSirkaPosuvniku - 1215, 5640, 1215, 495);
    for (Radek& r : m_radky)
        connect(r.posuvnik, &QScrollBar::valueChanged, r.hodnota, qOverload<int>(&QLabel::setNum));
    NacistPamet();
    connect(ulozit, &QPushButton::clicked, this, &frmNastaveniZkouseniPamet::UlozitPamet);
}

void frmNastaveniZkouseniPamet::NacistPamet() {
    const NastaveniZkouseni& nastaveni = m_zkouseni.Nastaveni();
    for (size_t i = 0; i < m_radky.size(); ++i) {
        Radek& r = m_radky[i];
        r.posuvnik->nacti(nastaveni.*kKonstanty[i].hodnota);
        // A slider signals only when its value changes. A stored 0 on a new slider would send
        // nothing and leave the label empty, so the number is set here directly.
        r.hodnota->setNum(r.posuvnik->value());
    }
}

void frmNastaveniZkouseniPamet::UlozitPamet() {
    NastaveniZkouseni& nastaveni = m_zkouseni.Nastaveni();
    for (size_t i = 0; i < m_radky.size(); ++i)
        nastaveni.*kKonstanty[i].hodnota = static_cast<int16_t>(m_radky[i].posuvnik->hodnota());
    accept();
}

void NastaveniPameti(C_zkouseni& zkouseni) {
    frmNastaveniZkouseniPamet okno(zkouseni, okna::vlastnik());
    okno.exec();
}

} // namespace windows
