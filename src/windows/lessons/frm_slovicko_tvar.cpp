/*
 * Edits one irregular form that it holds by reference. The constructor builds the controls, wires
 * them and then copies the values of the form into them; ok() copies them back and accepts the
 * dialog. Nothing is written to the form before that, so a caller may rely on changes only after
 * an accepted result. The form has to outlive the dialog, since no copy of it is kept.
 */
#include "windows/lessons/frm_slovicko_tvar.h"

#include "core/windows/dialog_okna.h"
#include "ui/controls/button_w.h"
#include "vocabulary/c_slovicko_veta.h"
#include "windows/lessons/obrazek_vyslovnosti.h"
#include "windows/lessons/vyber_polozky.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace windows {

// Qt's default Tab order is the order in which controls are created, and members are initialised
// in the order of their declaration. Reordering the members in the class would therefore also
// change how Tab moves through the dialog.
frmSlovickoTvar::frmSlovickoTvar(C_slovicko_tvary& tvar, QWidget* parent)
    : QDialog(parent), m_tvar(tvar), m_cmbTyp(new QComboBox(this)),
      m_txtTvar(okna::policko(this, 120, 1020, 3975, 315)),
      m_txtVyslovnost(okna::policko(this, 120, 1620, 3975, 315)),
      m_picVyslovnost(new ObrazekVyslovnosti(this)), m_txtZvuk(okna::policko(this, 120, 2700, 3975, 315)),
      m_txtPopis(new QPlainTextEdit(this)), m_cmdOk(okna::tlacitko(this, QStringLiteral("Ok"), 2520, 4920)) {
    okna::pripravDialog(*this, QStringLiteral("Editace nepravidelného tvaru"), 4230, 5640,
                        okna::Pozadi::Bile);
    okna::popisek(this, QStringLiteral("Typ nepravidelného tvaru:"), 120, 120, 3975, 240);
    okna::popisek(this, QStringLiteral("Nepravidelný tvar:"), 120, 780, 3975, 240);
    okna::popisek(this, QStringLiteral("Výslovnost:"), 120, 1380, 3975, 240);
    okna::popisek(this, QStringLiteral("Zvuk:"), 120, 2460, 3975, 240);
    okna::popisek(this, QStringLiteral("Popis:"), 120, 3120, 3975, 240);
    okna::umisti(*m_cmbTyp, 120, 360, 3975, 315);
    okna::umisti(*m_picVyslovnost, 120, 1980, 3495, 375);
    okna::umisti(*m_txtPopis, 120, 3360, 3975, 1290);
    m_cmbTyp->setFont(okna::pismo(9.75));
    m_txtPopis->setFont(okna::pismo(9.75));
    m_txtPopis->setTabChangesFocus(true);
    // The entries have to be in the box before nastavPolozku is called below with the type of the
    // form.
    m_cmbTyp->addItems({QStringLiteral("-"), QStringLiteral("minulý čas"), QStringLiteral("příčestí"),
                        QStringLiteral("množné číslo"), QStringLiteral("jiné")});
    connect(m_txtVyslovnost, &QLineEdit::textChanged, m_picVyslovnost, &ObrazekVyslovnosti::setVyslovnost);
    // The form, its pronunciation, its recording and the description, filled in this order; the description
    // takes Enter as a line break and Tab goes on to "Ok".
    okna::enterProchazi({m_txtTvar, m_txtVyslovnost, m_txtZvuk, m_txtPopis});

    m_txtTvar->setText(tvar.Tvar());
    m_txtVyslovnost->setText(tvar.Vyslovnost());
    // QLineEdit reports textChanged only when its text really changes. An empty pronunciation set
    // into the new, empty box sends no signal, so the drawing is given its value directly.
    m_picVyslovnost->setVyslovnost(tvar.Vyslovnost());
    m_txtZvuk->setText(tvar.Zvuk());
    nastavPolozku(*m_cmbTyp, tvar.Typ());
    m_txtPopis->setPlainText(tvar.Popis());
    connect(m_cmdOk, &controls::ButtonW::Click, this, &frmSlovickoTvar::ok);
}

void frmSlovickoTvar::ok() {
    m_tvar.SetTvar(m_txtTvar->text());
    m_tvar.SetVyslovnost(m_txtVyslovnost->text());
    m_tvar.SetZvuk(m_txtZvuk->text());
    m_tvar.SetPopis(m_txtPopis->toPlainText());
    m_tvar.SetTyp(vybranaPolozka(*m_cmbTyp, m_tvar.Typ()));
    accept();
}

} // namespace windows
