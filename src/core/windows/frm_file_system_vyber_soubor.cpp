/*
 * Lets the user pick one file through a drive, a folder and a file list and answers its full path.
 * The lists are chained by signals: a change of drive sets the folder list's path, and a change of
 * folder sets the file list's. On "OK" potvrd reads the folder and the file from the lists
 * themselves.
 */
#include "core/windows/frm_file_system_vyber_soubor.h"

#include "core/c_user.h"
#include "core/windows/dialog_okna.h"
#include "core/windows/seznamy_slozek.h"

#include <QCheckBox>
#include <QPushButton>

frmFileSystemVyberSoubor::frmFileSystemVyberSoubor(QWidget* parent) : QDialog(parent) {
    okna::pripravDialog(*this, QStringLiteral("Výběr souboru"), 7095, 4995, okna::Pozadi::SkinMale);
    m_drive = new okna::SeznamJednotek(this);
    okna::umisti(*m_drive, 120, 120, 3255, 315);
    m_dir = new okna::SeznamSlozek(this);
    okna::umisti(*m_dir, 120, 600, 3255, 3690);
    m_file = new okna::SeznamSouboru(QStringLiteral("*.QZL;*.txt;*LTX"), this);
    okna::umisti(*m_file, 3480, 120, 3495, 4185);
    m_vse = new QCheckBox(QStringLiteral("Zobrazit všechny soubory"), this);
    m_vse->setFont(okna::pismo(8.25));
    okna::umisti(*m_vse, 120, 4440, 3255, 315);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setDefault(true);
    okna::umisti(*m_ok, 4320, 4440, 1275, 450);
    auto* storno = new QPushButton(QStringLiteral("Storno"), this);
    okna::umisti(*storno, 5670, 4440, 1320, 435);

    connect(m_drive, &okna::SeznamJednotek::Change, m_dir, &okna::SeznamSlozek::setPath);
    connect(m_dir, &okna::SeznamSlozek::Change, m_file, &okna::SeznamSouboru::setPath);
    connect(m_vse, &QCheckBox::toggled, m_file, &okna::SeznamSouboru::zobrazVse);
    connect(m_ok, &QPushButton::clicked, this, &frmFileSystemVyberSoubor::potvrd);
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);

    // Comes after the connections, so that a folder change made here also reaches the file list,
    // which is not passed in.
    okna::otevri(*m_drive, *m_dir, Uzivatel().GetVlastnost(45).toString(), okna::Ucel::Cteni);
    // The chooser is for a file: it opens in the file list, whose first file is then chosen.
    m_file->setFocus();
}

// The folder is stored before the file is checked, so "OK" without a file still remembers it,
// though the window stays open.
void frmFileSystemVyberSoubor::potvrd() {
    Uzivatel().SetVlastnost(45, 2, m_dir->Path(), true);
    const QString soubor = m_file->FileName();
    if (m_file->count() == 0 || soubor.isEmpty())
        return;
    QString cesta = m_file->Path();
    // A drive's root may already end in a separator: "C:/" and "a.txt" give "C:/a.txt", while
    // "C:/Lekce" needs one added.
    if (!cesta.endsWith(u'/'))
        cesta += u'/';
    m_odpoved = cesta + soubor;
    accept();
}
