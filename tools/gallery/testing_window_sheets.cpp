/*
 * Draws the test-type chooser, the test settings dialog and the test preview into three PNG
 * sheets. One test object, filled from the first lessons of an opened program copy, feeds all the
 * blocks: the chooser and the preview take it directly, and the test types are pointed at its word
 * collection. Each block builds its own sheet and saves it while its windows still exist. A failed
 * save is remembered in the result, and the later blocks still run.
 */
#include "testing_window_sheets.h"

#include "app/frm_main.h"
#include "app/startup.h"
#include "contact_sheet.h"
#include "core/c_user.h"
#include "menu_click.h"
#include "learning/c_skupina.h"
#include "learning/c_skupina_kolekce.h"
#include "learning/c_zkouseni.h"
#include "learning/c_zkouseni_kolekce.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "program_copy.h"
#include "ui/controls/option_setting.h"
#include "ui/controls/start_flag.h"
#include "ui/list/prehled.h"
#include "vocabulary/c_slovicko.h"
#include "windows/testing/frm_nahled_zkouseni.h"
#include "windows/testing/frm_nastaveni_zkouseni.h"
#include "windows/testing/frm_nastaveni_zkouseni_vyber.h"

#include <QApplication>
#include <QDir>
#include <QPainter>

namespace gallery {

bool saveTestingWindowSheets(const QString& programFolder, const QString& folder) {
    // The delivered words are read as of a fixed day.
    platform::SetClock hodiny(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
    // The services hold a pointer to hodiny, so the clock is declared first and is destroyed after
    // them.
    platform::ScopedServices sluzby({.clock = &hodiny});
    ProgramCopy copy(programFolder);
    if (!copy.open())
        return false;
    Uzivatel().Login(C_User::kVychoziUzivatel);
    Uzivatel().SetVlastnost(39, 0, false);
    controls::NastavStartDokoncen(true);

    C_zkouseni zkouseni;
    C_skupina_kolekce lekce;
    lekce.NactiVse();
    // Takes at most two lessons; a shorter list gives fewer, and an empty one leaves the test
    // without a group.
    for (int i = 0; i < 2 && i < lekce.Count(); ++i)
        zkouseni.PridatSkupinu(lekce.Item(i)->ID());
    C_zkouseni_kolekce typy;
    for (int i = 0; i < typy.Count(); ++i)
        typy.Item(i)->setKolekce_slovicek(&zkouseni.Kolekce_slovicek());

    bool ok = true;
    {
        ContactSheet sheet(QStringLiteral("Test-type chooser"), 1300);
        windows::frmNastaveniZkouseniVyber vyber(zkouseni, typy, 1, true);
        sheet.add(QStringLiteral("\"Vyberte typ zkoušení\", test types"), vyber.size(),
                  [&](QImage& cell) { cell = grabShown(vyber); });
        // The state after "Hry" is made by swapping the two pictures directly on the same window,
        // without a click.
        vyber.Picture2().hide();
        vyber.Picture1().show();
        sheet.add(QStringLiteral("after \"Hry\""), vyber.size(), [&](QImage& cell) { cell = grabShown(vyber); });
        // The save stands left of && so that it runs even when an earlier sheet has already
        // failed.
        ok = sheet.save(QDir(folder).filePath(QStringLiteral("window_test_chooser.png"))) && ok;
    }
    {
        ContactSheet sheet(QStringLiteral("Test settings dialog, each page"), 1300);
        const char* stranky[] = {
            "Způsob odpovědi", "Způsob zkoušení", "Před odpovědí", "Po vyhodnocení", "Čas",
            "Nápověda",        "Popis",           "Paměť"};
        C_zkouseni& typ = *typy.Item(0);
        for (int radek = 0; radek < 8; ++radek) {
            // Each page gets a new dialog, so nothing carries over from the page before. The index
            // radek picks both the clicked row and the caption, so stranky must keep the order of
            // the rows.
            windows::frmNastaveniZkouseni nastaveni(typ);
            nastaveni.show();
            klikNaRadek(nastaveni.OptionSetting(), radek, 9);
            sheet.add(QStringLiteral("\"Nastavení zkoušení\", ") + QString::fromUtf8(stranky[radek]),
                      nastaveni.size(), [&](QImage& cell) { cell = grabShown(nastaveni); });
        }
        ok = sheet.save(QDir(folder).filePath(QStringLiteral("window_test_settings.png"))) && ok;
    }
    {
        const QSize size(960, 600);
        ContactSheet sheet(QStringLiteral("Test preview, the second word excluded"), size.width() + 40);
        app::frmmain().resize(size);
        windows::frmNahledZkouseni* nahled = windows::frmNahledZkouseni::Zobraz(zkouseni);
        // The word is excluded when the preview already exists, so the list is told to draw itself
        // again afterwards. Index 1 is the second word, and a null item is skipped.
        if (C_slovicko* s = zkouseni.Item(1))
            s->SetVyrazenoZeZkouseni(true);
        nahled->prehled().ZobrazPrehled(1);
        QApplication::processEvents();
        // The frame is grabbed once the waiting events have been handled, so that pending repaints
        // are in the picture.
        const QImage ram = grabFrame();
        sheet.add(app::frmmain().windowTitle(), size,
                  [&](QImage& cell) { QPainter(&cell).drawImage(0, 0, ram); });
        ok = sheet.save(QDir(folder).filePath(QStringLiteral("window_test_preview.png"))) && ok;
        // The preview page goes before the start-up windows are released below.
        delete nahled;
    }
    app::uvolniOknaStartu();
    controls::NastavStartDokoncen(false);
    return ok;
}

} // namespace gallery
