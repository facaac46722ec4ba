/*
 * Edits a date window that the test's word collection stores as two offsets in days before today,
 * -1 meaning open. The scroll bars present it as a newest day and a length, and each change of a
 * bar rebuilds the labels from both. Zkouseni must be called before exec(), because it fills the
 * bars and sets the pointer through which both buttons write.
 */
#include "windows/statistics/frm_datum.h"

#include "core/ceske_formaty.h"
#include "core/main_hlavni.h"
#include "core/windows/dialog_okna.h"
#include "learning/c_zkouseni.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "ui/controls/button_w.h"
#include "vocabulary/c_slovicko_kolekce.h"

#include <QLabel>
#include <QScrollBar>

namespace windows {
namespace {

const QString kNeomezeno = QStringLiteral("neomezeno");

QScrollBar* posuvnik(QWidget* rodic, int nejvyse, int vlevo, int nahore) {
    auto* s = new QScrollBar(Qt::Horizontal, rodic);
    // The lowest position, -1, stands for no limit; 0 and above are day counts.
    s->setRange(-1, nejvyse);
    s->setSingleStep(1);
    s->setPageStep(100);
    // Without the focus Enter would press "Zobraz Vše".
    okna::klavesyPosuvniku(*s);
    okna::umisti(*s, vlevo, nahore, 3975, 255);
    return s;
}

QString datumPred(int dni) {
    return Main_hlavni::KratkeDatum(platform::clock().now().date().addDays(-dni));
}

} // namespace

frmDatum::frmDatum(QWidget* parent) : QDialog(parent) {
    okna::pripravDialog(*this, QStringLiteral("Nastavení omezení na datum"), 6060, 2745, okna::Pozadi::SkinMale);
    okna::popisek(this, QStringLiteral("Zobrazit slovíčka, která byla naposledy použita dne:"), 240, 120, 5600,
                  255);
    m_datum = posuvnik(this, 366, 240, 420);
    m_lblDatum = okna::popisek(this, QString(), 4320, 420, 1500, 255);
    okna::popisek(this, QStringLiteral("Počet dní, které chcete zobrazit:"), 240, 840, 5600, 255);
    m_pocetDni = posuvnik(this, 365, 240, 1140);
    m_lblPocetDni = okna::popisek(this, QString(), 4320, 1140, 1500, 255);
    m_lblvystup = okna::popisek(this, QString(), 240, 1500, 5600, 480);
    m_lblvystup->setWordWrap(true);
    m_cmdZobrazVse = okna::tlacitko(this, QStringLiteral("Zobraz Vše"), 2640, 2040);
    m_cmdOk = okna::tlacitko(this, QStringLiteral("Ok"), 4320, 2040);

    connect(m_datum, &QScrollBar::valueChanged, this, &frmDatum::ObnovPopis);
    connect(m_pocetDni, &QScrollBar::valueChanged, this, &frmDatum::ObnovPopis);
    connect(m_cmdOk, &controls::ButtonW::Click, this, &frmDatum::ok);
    connect(m_cmdZobrazVse, &controls::ButtonW::Click, this, &frmDatum::zobrazVse);
}

void frmDatum::Zkouseni(C_zkouseni& zkouseni) {
    m_zkouseni = &zkouseni;
    const C_slovicko_kolekce& k = zkouseni.Kolekce_slovicek();
    // Bounds the dialog cannot show (edited settings) are clamped to its scroll bars.
    const int d = k.FiltrDatumMensi() >= 0 ? k.FiltrDatumMensi() : -1;
    // Both end days count: offsets 7 and 13 give 13 - 7 + 1 = 7 days. With the newest side open d
    // is -1, so offset 6 gives a length of 8, which ok() turns back into -1 + 8 - 1 = 6.
    const int n = k.FiltrDatumVetsi() >= 0 ? k.FiltrDatumVetsi() - d + 1 : -1;
    m_datum->setValue(d);
    m_pocetDni->setValue(n);
    // valueChanged is emitted only when a value really changes, so the labels need this call in
    // case the bars already stood at these values.
    ObnovPopis();
}

void frmDatum::ObnovPopis() {
    const int d = m_datum->value();
    const int n = m_pocetDni->value();
    QString vystup = QStringLiteral("Zobrazit slovíčka, která byla naposledy použita ");
    if (n == -1) {
        m_lblPocetDni->setText(kNeomezeno);
        vystup += QStringLiteral(" neomezeno ");
    } else {
        m_lblPocetDni->setText(QString::number(n));
        // The oldest day lies n - 1 days before the newest: d = 3 and n = 7 reach back to 9 days
        // ago.
        vystup += datumPred(d + n - 1);
    }
    if (d == -1) {
        m_lblDatum->setText(kNeomezeno);
        vystup += QStringLiteral(" až neomezeno");
    } else {
        m_lblDatum->setText(datumPred(d));
        vystup += QStringLiteral(" až ") + datumPred(d);
    }
    m_lblvystup->setText(vystup);
}

void frmDatum::ok() {
    C_slovicko_kolekce& k = m_zkouseni->Kolekce_slovicek();
    const int d = m_datum->value();
    const int n = m_pocetDni->value();
    // The casts lose nothing: the bars end at 366 and 365, so the largest sum below is 730.
    k.SetFiltrDatumMensi(static_cast<int16_t>(d));
    k.SetFiltrDatumVetsi(static_cast<int16_t>(n == -1 ? -1 : d + n - 1));
    accept();
}

void frmDatum::zobrazVse() {
    C_slovicko_kolekce& k = m_zkouseni->Kolekce_slovicek();
    // Writes the open value to both bounds directly; the bars are not consulted and keep their
    // positions.
    k.SetFiltrDatumMensi(-1);
    k.SetFiltrDatumVetsi(-1);
    accept();
}

void ZobrazDatum(C_zkouseni& zkouseni) {
    frmDatum okno(okna::vlastnik());
    okno.Zkouseni(zkouseni);
    okno.exec();
}

} // namespace windows
