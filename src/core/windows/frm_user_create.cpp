/*
 * Builds the new-user form and passes its values to the user list, which does the creating. The
 * picture box is the one place where the chosen picture name is kept: the chooser starts from it,
 * the preview is loaded from it and the creation hands it on. A failed check or a failed creation
 * leaves the dialog open with the boxes as typed, so the entries can be corrected.
 */
#include "core/windows/frm_user_create.h"

#include "core/c_filesystem.h"
#include "core/cdb_user_vypis.h"
#include "core/windows/dialog_okna.h"
#include "platform/services.h"
#include "ui/controls/button_w.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextBoundaryFinder>

namespace {

// The characters a person sees in the text: an emoji, a flag or a letter with a combining accent is one,
// however many UTF-16 units it takes.
qsizetype pocetZnaku(const QString& text) {
    QTextBoundaryFinder hranice(QTextBoundaryFinder::Grapheme, text);
    qsizetype pocet = 0;
    // toNextBoundary() returns the next boundary, or -1 past the end. A letter with one combining
    // accent gives 2, then -1, and counts as 1; an empty text gives -1 at once and counts as 0.
    while (hranice.toNextBoundary() > 0)
        ++pocet;
    return pocet;
}

} // namespace

frmUserCreate::frmUserCreate(cDB_User_vypis& uzivatele, QWidget* parent)
    : QDialog(parent), m_uzivatele(uzivatele) {
    okna::pripravDialog(*this, QStringLiteral("Vytvoření nového uživatele"), 5880, 5325, okna::Pozadi::Skin);
    okna::popisek(this, QStringLiteral("Jméno"), 120, 150, 1680, 285);
    m_jmeno = okna::policko(this, 1800, 120, 3900, 345);
    auto* poznamka = okna::popisek(this,
                                   QStringLiteral("Zadání hesla není povinné. Pokud počítač používá více "
                                                  "uživatelů, heslo ochrání Váš účet před neautorizovaným "
                                                  "přístupem. "),
                                   120, 600, 5580, 615, 8.25);
    poznamka->setWordWrap(true);
    okna::popisek(this, QStringLiteral("Heslo:"), 120, 1350, 1680, 285);
    m_heslo = okna::policko(this, 1800, 1320, 3900, 345, true);
    okna::popisek(this, QStringLiteral("Heslo (podruhé):"), 120, 1800, 1680, 285);
    m_heslo2 = okna::policko(this, 1800, 1770, 3900, 345, true);
    okna::popisek(this, QStringLiteral("Obrázek"), 120, 2250, 1680, 285);
    m_obr = okna::policko(this, 1800, 2220, 3300, 345);
    // Typing is blocked, so the name changes only through setText() here and in vyberObrazek().
    m_obr->setReadOnly(true);
    m_obr->setText(QStringLiteral("s86.gif"));
    m_cmdObrazek = okna::tlacitko(this, QStringLiteral("..."), 5160, 2190, 540, 405);
    m_nahled = new QLabel(this);
    m_nahled->setAlignment(Qt::AlignCenter);
    okna::umisti(*m_nahled, 1800, 2700, 1935, 1935);
    m_cmdVytvorit = okna::tlacitko(this, QStringLiteral("Vytvořit"), 4125, 4230);
    // Has to follow both the default name and the preview label, since it reads one and fills the
    // other.
    ukazObrazek();

    okna::enterProchazi({m_jmeno, m_heslo, m_heslo2, m_cmdObrazek});
    connect(m_cmdObrazek, &controls::ButtonW::Click, this, &frmUserCreate::vyberObrazek);
    connect(m_cmdVytvorit, &controls::ButtonW::Click, this, &frmUserCreate::vytvorit);
    m_jmeno->setFocus();
}

void frmUserCreate::ukazObrazek() {
    okna::ukazObrazek(*m_nahled, FileSystem().NactiObrazekUserCreate(m_obr->text()));
}

// A cancelled chooser keeps the picture chosen before, so the new user is not left without one.
void frmUserCreate::vyberObrazek() {
    const QString vybrany = FileSystem().VyberObrazekUser(m_obr->text());
    if (!vybrany.isEmpty())
        m_obr->setText(vybrany);
    ukazObrazek();
}

void frmUserCreate::vytvorit() {
    if (pocetZnaku(m_jmeno->text()) < 2) {
        platform::inform(QStringLiteral("Uživatelské jméno je příliš krátké"));
        return;
    }
    // Two empty boxes agree, so a user without a password gets through, as the note on the form
    // promises.
    if (m_heslo->text() != m_heslo2->text()) {
        platform::inform(QStringLiteral("Hesla se neshodují"));
        return;
    }
    if (m_uzivatele.Vytvorit(m_jmeno->text(), m_heslo->text(), m_obr->text()))
        accept();
}
