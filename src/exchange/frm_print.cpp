/*
 * Lets the user pick a printer and a listing, then prints a job that the caller supplies. The
 * caller hands the job to TiskSlov first and shows the dialog only if that answers true; the print
 * button then works on the stored job.
 */
#include "exchange/frm_print.h"

#include "core/windows/dialog_okna.h"
#include "exchange/tisk_slovicek.h"
#include "platform/printers.h"
#include "platform/services.h"
#include "ui/controls/button_w.h"

#include <QComboBox>
#include <QRadioButton>

namespace exchange {
namespace {

constexpr double kPismo = 8.25; // points

// Qt makes radio buttons with the same parent exclude each other, so the two choices need no group
// of their own.
QRadioButton* volba(QWidget* rodic, const QString& text, int nahore) {
    auto* tlacitko = new QRadioButton(text, rodic);
    tlacitko->setFont(okna::pismo(kPismo));
    okna::umisti(*tlacitko, 240, nahore, 4575, 255);
    return tlacitko;
}

} // namespace

frmPrint::frmPrint(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPrint"));
    okna::pripravDialog(*this, QStringLiteral("Nastavení tisku"), 5025, 3360, okna::Pozadi::Tlacitko);
    okna::popisek(this, QStringLiteral("Vyberte tiskárnu:"), 240, 360, 4575, 255, kPismo);
    m_combo1 = new QComboBox(this);
    m_combo1->setEditable(false);
    okna::umisti(*m_combo1, 240, 600, 4575, 315);
    m_optTiskBig = volba(this, QStringLiteral("Tisknout velké výpisy"), 1080);
    m_optTiskSmall = volba(this, QStringLiteral("Tisknout jednořádkový výpis"), 1440);
    m_optTiskSmall->setChecked(true);
    m_cmdTisk = okna::tlacitko(this, QStringLiteral("Tisknout"), 1800, 2280);
    okna::potvrzujeEnter(*m_cmdTisk);
    connect(m_cmdTisk, &controls::ButtonW::Click, this, &frmPrint::tisk);
}

// The job is kept by address, so it must outlive the dialog. tisk() uses it unchecked, hence this
// call has to come before the button can be pressed.
bool frmPrint::TiskSlov(cTiskSlovicek& job) {
    m_job = &job;
    const QStringList tiskarny = platform::printers().deviceNames();
    if (tiskarny.isEmpty()) {
        platform::inform(QStringLiteral("Nebyly nalezeny žádné tiskárny."));
        return false;
    }
    const QString aktualni = AktualniTiskarna();
    // The first printer stays selected when the current one is not in the list.
    int vybrana = 0;
    for (int i = 0; i < tiskarny.size(); ++i) {
        m_combo1->addItem(tiskarny[i]);
        if (tiskarny[i] == aktualni)
            vybrana = i;
    }
    m_combo1->setCurrentIndex(vybrana);
    return true;
}

void frmPrint::tisk() {
    // The printer is switched before the listing is loaded, so both loading and printing run with
    // the chosen one current.
    NastavAktualniTiskarnu(m_combo1->currentText());
    if (m_optTiskBig->isChecked())
        m_job->FormatovaniSlupce().NactiVypisSlovicekTisk();
    else
        m_job->FormatovaniSlupce().NactiVypisSlovicekTiskSmall();
    m_job->Tiskni();
    accept();
}

} // namespace exchange
