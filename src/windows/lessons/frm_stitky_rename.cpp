/*
 * Edits the name of the group the caller passed by reference: the box starts with the present
 * name, and potvrd writes the text back before accept, so the caller finds the new name in its own
 * object when the dialog ends.
 */
#include "windows/lessons/frm_stitky_rename.h"

#include "core/windows/dialog_okna.h"
#include "learning/c_stitky_polozka.h"
#include "ui/controls/button_w.h"

#include <QLineEdit>

namespace windows {

frmStitkyRename::frmStitkyRename(c_stitky_polozka& stitek, QWidget* parent) : QDialog(parent), m_stitek(stitek) {
    okna::pripravDialog(*this, QStringLiteral("Přejmenování skupiny"), 4170, 1845, okna::Pozadi::SkinMale);
    okna::popisek(this, QStringLiteral("Zadejte nové jméno skupiny: "), 120, 120, 3930, 255);
    m_txtName = okna::policko(this, 120, 420, 3930, 405, false, 12);
    m_txtName->setText(m_stitek.Nazev());
    m_cmdOK = okna::tlacitko(this, QStringLiteral("Ok"), 2475, 960);
    connect(m_cmdOK, &controls::ButtonW::Click, this, &frmStitkyRename::potvrd);
    // Placed last so that typing can start in the box at once.
    m_txtName->setFocus();
}

void frmStitkyRename::potvrd() {
    m_stitek.setNazev(m_txtName->text());
    accept();
}

} // namespace windows
