/*
 * Draws the login and user dialogs, the settings pages and the choosers, each group into its own
 * sheet, on a program copy stocked with a few skins and media files. The first block creates two
 * users and ends by logging in the first of them, and the later blocks work under that login. The
 * start flag is off for the login windows, on for the rest, and off again at the end. The update
 * page's sheet is drawn in between by its own function. A failed save makes the result false but
 * does not stop the following sheets.
 */
#include "user_window_sheets.h"

#include "contact_sheet.h"
#include "core/c_filesystem.h"
#include "core/c_user.h"
#include "core/cdb_user_vypis.h"
#include "core/windows/frm_file_system_vyber.h"
#include "core/windows/frm_file_system_vyber_soubor.h"
#include "core/windows/frm_file_system_vybrat_cestu.h"
#include "core/windows/frm_nastaveni.h"
#include "core/windows/frm_prihlaseni.h"
#include "core/windows/frm_user_create.h"
#include "core/windows/frm_user_heslo.h"
#include "core/windows/frm_user_zmena_hesla.h"
#include "core/windows/okna_jadra.h"
#include "menu_click.h"
#include "program_copy.h"
#include "ui/controls/option_setting.h"
#include "ui/controls/start_flag.h"
#include "update_page_sheets.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>

namespace gallery {

namespace {

// Beside the database copy: the skins and a few media files.
bool pripravSlozku(const QString& zdroj, const QString& cil) {
    QDir d(cil);
    // mkpath also creates the missing parents, so Skiny and lekce come with their subfolders.
    // QFile::copy does not create folders, so this has to run before the copying below.
    for (const char* s : {"Skiny/zakladni", "Skiny/modry", "user_pic", "PicBank", "SndBank", "lekce/starsi"})
        d.mkpath(QString::fromLatin1(s));
    // This is the one file whose copying decides the result; the results of the media copies that
    // follow are ignored.
    if (!QFile::copy(zdroj + QStringLiteral("/Skiny/err.gif"), d.filePath(QStringLiteral("Skiny/err.gif"))))
        return false;
    // A few of the delivered pictures and recordings, so the choosers preview what a user sees.
    for (const char* s : {"PicBank/cat.jpg", "PicBank/dog.jpg", "PicBank/house.jpg", "PicBank/tea.jpg",
                          "user_pic/s86.gif", "user_pic/s87.gif", "SndBank/dog.am.wav", "SndBank/dog.br.wav",
                          "SndBank/house.am.wav", "SndBank/house.br.wav"})
        QFile::copy(zdroj + u'/' + QString::fromLatin1(s), d.filePath(QString::fromLatin1(s)));
    // Opening for writing creates each file empty, and the destructor closes it; the name is all
    // that is set up here. The names hold Czech letters, hence fromUtf8 where the lists above use
    // fromLatin1.
    for (const char* s : {"lekce/Zvířata.LTX", "lekce/jídlo.txt", "lekce/poznámky.doc"}) {
        QFile f(d.filePath(QString::fromUtf8(s)));
        f.open(QIODevice::WriteOnly);
    }
    return true;
}

} // namespace

bool saveUserWindowSheets(const QString& programFolder, const QString& folder) {
    ProgramCopy docasna(programFolder);
    // The files are laid into the copy before it is opened, and if that fails the opening is not
    // tried.
    if (!pripravSlozku(programFolder, docasna.path()) || !docasna.open())
        return false;
    okna::NainstalujOkna();

    bool ok = true;
    {
        controls::NastavStartDokoncen(false);
        ContactSheet sheet(QStringLiteral("Login and user windows, as start-up shows them"), 1400);
        sheet.heading(QStringLiteral("Login with no user yet"));
        // Both login windows below are given this same user object.
        C_User prihlasovany;
        {
            // The inner scope ends the empty login window before the users are created, so the
            // second window is built anew when they exist.
            frmPrihlaseni prazdne(prihlasovany);
            addDialog(sheet, QStringLiteral("\"Přihlášení\", empty list"), prazdne);
        }
        cDB_User_vypis uzivatele;
        // The first user gets an empty password and the second "007", which the password prompt
        // and the password change below type in.
        uzivatele.Vytvorit(QStringLiteral("Jiří Šťastný"), QString(), QStringLiteral("s86.gif"));
        uzivatele.Vytvorit(QStringLiteral("O'Brien"), QStringLiteral("007"), QStringLiteral("s87.gif"));
        // The list is read again before its items are used. The two password dialogs count on
        // Item(1) being the user with "007".
        uzivatele.Nacist();
        uzivatele.Item(0)->SetVlastnost(23, 2, QStringLiteral("12.12.2026"), true);
        sheet.heading(QStringLiteral("Login with two users, new user, password prompt, password change"));
        frmPrihlaseni prihlaseni(prihlasovany);
        addDialog(sheet, QStringLiteral("\"Přihlášení\", two users"), prihlaseni);
        frmUserCreate nove(uzivatele);
        nove.Text1().setText(QStringLiteral("Žofie"));
        nove.txtHeslo().setText(QStringLiteral("tajné"));
        // The same text as in the first password field, so the dialog is drawn with a matching
        // pair.
        nove.txtHeslo2().setText(QStringLiteral("tajné"));
        addDialog(sheet, QStringLiteral("\"Vytvoření nového uživatele\""), nove);
        frmUserHeslo heslo(*uzivatele.Item(1));
        heslo.txtHeslo().setText(QStringLiteral("007"));
        addDialog(sheet, QStringLiteral("\"Zadejte Heslo\""), heslo);
        frmUserZmenaHesla zmena(*uzivatele.Item(1));
        zmena.txtPuvodni().setText(QStringLiteral("007"));
        addDialog(sheet, QStringLiteral("\"Změna hesla\""), zmena);
        ok = sheet.save(folder + QStringLiteral("/windows_users.png")) && ok;
        // Done inside the block, because the list that holds the user ends with it.
        Uzivatel().Login(uzivatele.Item(0)->GetId());
    }
    controls::NastavStartDokoncen(true);
    {
        ContactSheet sheet(QStringLiteral("Settings window, each page"), 1300);
        // The names must keep the order of the window's rows, as radek picks both the clicked row
        // and the caption.
        const char* stranky[] = {"Zvuk", "Zobrazení", "Uživatelé", "Paměť", "Aktualizace", "O programu"};
        for (int radek = 0; radek < 6; ++radek) {
            // A new window for each page keeps one page's state out of the next picture.
            frmNastaveni nastaveni;
            nastaveni.User(Uzivatel());
            nastaveni.show();
            klikNaRadek(nastaveni.OptionSetting1(), radek);
            const char* popis = stranky[radek];
            addDialog(sheet, QStringLiteral("\"Nastavení programu\", page ") + QString::fromUtf8(popis),
                      nastaveni);
        }
        ok = sheet.save(folder + QStringLiteral("/windows_settings.png")) && ok;
    }
    // Stands after the settings pages because it changes properties 11 and 55 of the logged-in
    // user, which would otherwise already be set when those pages are drawn.
    ok = saveUpdatePageSheets(folder) && ok;
    {
        ContactSheet sheet(QStringLiteral("Choosers"), 1300);
        // Ends with a slash, so "PicBank/" and the other folder names can be appended directly.
        const QString slozka = docasna.path() + u'/';
        FrmFileSystemVyber obrazky;
        obrazky.MinSoubor(QStringLiteral("dog.jpg"));
        obrazky.TypVyberu(FrmFileSystemVyber::ObrazekSlovicka);
        obrazky.Umisteni({slozka + QStringLiteral("PicBank/")});
        addDialog(sheet, QStringLiteral("word picture"), obrazky);
        FrmFileSystemVyber zvuky;
        // Given without an extension, unlike the picture names: the copy holds both dog.am.wav and
        // dog.br.wav for this word.
        zvuky.MinSoubor(QStringLiteral("dog"));
        zvuky.TypVyberu(FrmFileSystemVyber::ZvukSlovicka);
        zvuky.Umisteni({slozka + QStringLiteral("SndBank/")});
        addDialog(sheet, QStringLiteral("word recording"), zvuky);
        FrmFileSystemVyber uzivatel;
        uzivatel.MinSoubor(QStringLiteral("s87.gif"));
        uzivatel.TypVyberu(FrmFileSystemVyber::ObrazekUzivatele);
        uzivatel.Umisteni({slozka + QStringLiteral("user_pic/")});
        addDialog(sheet, QStringLiteral("user picture"), uzivatel);
        // Stored before the lesson file chooser is built. It names the folder with the three empty
        // files and the subfolder starsi.
        Uzivatel().SetVlastnost(45, 2, slozka + QStringLiteral("lekce"));
        frmFileSystemVyberSoubor soubor;
        addDialog(sheet, QStringLiteral("lesson file"), soubor);
        frmFileSystemVybratCestu cesta;
        addDialog(sheet, QStringLiteral("folder"), cesta);
        ok = sheet.save(folder + QStringLiteral("/windows_choosers.png")) && ok;
    }
    controls::NastavStartDokoncen(false);
    return ok;
}

} // namespace gallery
