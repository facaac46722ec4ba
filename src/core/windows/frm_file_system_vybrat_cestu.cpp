/*
 * Lets the user pick a folder through a drive list that sets the path of a folder list, and
 * answers the folder open on "OK". The folder is kept in setting 45, which the lesson-file chooser
 * also uses, so a folder stored by one is the starting point of the other.
 */
#include "core/windows/frm_file_system_vybrat_cestu.h"

#include "core/c_user.h"
#include "core/windows/dialog_okna.h"
#include "core/windows/seznamy_slozek.h"

#include <QPushButton>

frmFileSystemVybratCestu::frmFileSystemVybratCestu(QWidget* parent) : QDialog(parent) {
    okna::pripravDialog(*this, QStringLiteral("Vyberte cestu"), 3570, 5820, okna::Pozadi::SkinMale);
    m_drive = new okna::SeznamJednotek(this);
    okna::umisti(*m_drive, 120, 120, 3375, 315);
    m_dir = new okna::SeznamSlozek(this);
    okna::umisti(*m_dir, 120, 480, 3375, 4590);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setDefault(true);
    okna::umisti(*m_ok, 720, 5280, 1275, 450);
    auto* storno = new QPushButton(QStringLiteral("Storno"), this);
    okna::umisti(*storno, 2115, 5280, 1320, 435);

    connect(m_drive, &okna::SeznamJednotek::Change, m_dir, &okna::SeznamSlozek::setPath);
    connect(m_ok, &QPushButton::clicked, this, &frmFileSystemVybratCestu::potvrd);
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);

    // Comes after the connection, so that a drive change made here can reach the folder list.
    okna::otevri(*m_drive, *m_dir, Uzivatel().GetVlastnost(45).toString(), okna::Ucel::Zapis);
    // The chooser is for a folder: it opens in the folder list.
    m_dir->setFocus();
}

void frmFileSystemVybratCestu::potvrd() {
    m_odpoved = m_dir->Path();
    Uzivatel().SetVlastnost(45, 2, m_odpoved, true);
    accept();
}
