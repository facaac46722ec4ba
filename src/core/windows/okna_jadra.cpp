/*
 * Each window method builds its dialog on the stack and blocks in exec() until the user closes it,
 * so no dialog outlives its call. The user windows return nothing and work on the object passed in
 * by reference; the choosers return whatever odpoved() holds once exec() has ended, without
 * looking at the result of exec() itself. One object serves both the user model and the file
 * service.
 */
#include "core/windows/okna_jadra.h"

#include "core/c_filesystem.h"
#include "core/c_user.h"
#include "core/windows/dialog_okna.h"
#include "core/windows/frm_file_system_vyber.h"
#include "core/windows/frm_file_system_vyber_soubor.h"
#include "core/windows/frm_file_system_vybrat_cestu.h"
#include "core/windows/frm_nastaveni.h"
#include "core/windows/frm_prihlaseni.h"
#include "core/windows/frm_user_create.h"
#include "core/windows/frm_user_heslo.h"
#include "core/windows/frm_user_zmena_hesla.h"
#include "platform/startup_probe.h"

namespace okna {

void OknaJadra::Prihlaseni(C_User& uzivatel) {
    frmPrihlaseni okno(uzivatel, vlastnik());
    // This has to come before exec(), which returns only after the window has been closed.
    platform::ohlasPrvniVykresleni(okno);
    okno.exec();
}

void OknaJadra::ZadejHeslo(C_User& uzivatel) {
    frmUserHeslo okno(uzivatel, vlastnik());
    okno.exec();
}

void OknaJadra::VytvoreniUzivatele(cDB_User_vypis& uzivatele) {
    frmUserCreate okno(uzivatele, vlastnik());
    okno.exec();
}

void OknaJadra::ZmenaHesla(C_User& uzivatel) {
    frmUserZmenaHesla okno(uzivatel, vlastnik());
    okno.exec();
}

void OknaJadra::Nastaveni(C_User& uzivatel) {
    frmNastaveni okno(vlastnik());
    okno.User(uzivatel);
    okno.exec();
}

QString OknaJadra::VyberMedium(int typ, const QStringList& slozky, const QString& predvybrany) {
    FrmFileSystemVyber okno(vlastnik());
    // The preselection, type and folders are set before exec(), because nothing here runs again
    // until the user has finished.
    okno.MinSoubor(predvybrany);
    okno.TypVyberu(typ);
    okno.Umisteni(slozky);
    okno.exec();
    return okno.odpoved();
}

QString OknaJadra::VyberSoubor() {
    frmFileSystemVyberSoubor okno(vlastnik());
    okno.exec();
    return okno.odpoved();
}

QString OknaJadra::VyberSlozku() {
    frmFileSystemVybratCestu okno(vlastnik());
    okno.exec();
    return okno.odpoved();
}

void NainstalujOkna() {
    // Both receivers are given this object's address, so it is static and outlives the call; a
    // second call passes the same address again.
    static OknaJadra okna;
    nastavOknaUzivatele(&okna);
    FileSystem().NastavVybery(&okna);
}

} // namespace okna
