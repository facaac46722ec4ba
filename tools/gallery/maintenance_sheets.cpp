/*
 * Fills four maintenance windows with sample input, one after another, and collects them on a
 * single PNG sheet. The database copy is opened and the default user logged in before the first
 * window is built. Every window lives in its own block, so it is gone before the next one appears.
 */
#include "maintenance_sheets.h"

#include "contact_sheet.h"
#include "core/c_user.h"
#include "core/main_hlavni.h"
#include "core/windows/frm_nastaveni.h"
#include "exchange/frm_kontrola_preklepu.h"
#include "exchange/frm_prevod_test.h"
#include "exchange/frm_test.h"
#include "program_copy.h"
#include "ui/controls/txt_rich.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace gallery {

bool saveMaintenanceSheets(const QString& programFolder, const QString& folder) {
    ProgramCopy copy(programFolder);
    if (!copy.open())
        return false;
    Uzivatel().Login(C_User::kVychoziUzivatel);
    ContactSheet sheet(QStringLiteral("Developer windows and the settings window's reset button"), 2200);
    {
        // The switch is on just while the constructor runs. It is a shared static, so it is turned
        // off at once to keep it from affecting the windows built later.
        Main_hlavni::RezimVyvojare = true;
        frmNastaveni nastaveni;
        Main_hlavni::RezimVyvojare = false;
        nastaveni.User(Uzivatel());
        addDialog(sheet, QStringLiteral("\"Nastavení programu\" with the developer switch on"), nastaveni);
    }
    {
        Aktualizace::frmPrevodTest prevod;
        // A line without a plus is a base verb, and the plus lines below it are its forms. The
        // second box has four lines per form: the form, "base - form", a sound file and the
        // pronunciation. Two verbs with two forms each make 16 lines.
        prevod.Text1().setPlainText(QStringLiteral("go\r\n+went\r\n+gone\r\nbe\r\n+was\r\n+been\r\n"));
        prevod.Text2().setPlainText(
            QStringLiteral("went\r\ngo - went\r\nwent.wav\r\nwɛnt\r\ngone\r\ngo - gone\r\ngone.wav\r\nɡɒn\r\n"
                           "was\r\nbe - was\r\nwas.wav\r\nwɒz\r\nbeen\r\nbe - been\r\nbeen.wav\r\nbiːn\r\n"));
        // Both boxes must be filled before the click, which runs the conversion on them.
        prevod.cmdPrevod().click();
        addDialog(sheet, QStringLiteral("\"Převod nepravidelných sloves\" after \"Převod\""), prevod);
    }
    {
        Aktualizace::frmKontrolaPreklepu lavice;
        lavice.HScroll1().setValue(30);
        lavice.Text1().setText(QStringLiteral("+-++"));
        lavice.TxtRich1().setText(QStringLiteral("překlep"));
        addDialog(sheet, QStringLiteral("\"testovací formulář\": scroll bar at 30, history \"+-++\""),
                  lavice);
    }
    {
        Aktualizace::frmTest test;
        test.Text1().setText(QStringLiteral("went"));
        addDialog(sheet, QStringLiteral("\"Form1\" after typing \"went\""), test);
    }
    return sheet.save(folder + QStringLiteral("/windows_developer.png"));
}

} // namespace gallery
