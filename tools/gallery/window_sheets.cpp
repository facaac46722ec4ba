/*
 * Draws the splash window in two states and the main frame with each of its pages, plus an
 * enlarged strip of the frame's top. The splash needs no data, while the frame runs on an opened
 * program copy with a user logged in and a stored frame size. The steps are chained, so a failure
 * ends the work and the later sheets are not written.
 */
#include "window_sheets.h"

#include "app/frm_main.h"
#include "app/frm_splash.h"
#include "app/startup.h"
#include "contact_sheet.h"
#include "core/c_user.h"
#include "learning/c_zkouseni.h"
#include "program_copy.h"
#include "ui/controls/start_flag.h"
#include "windows/hlavni_stranka.h"

#include <QApplication>
#include <QDir>
#include <QPainter>

namespace gallery {
namespace {

void copyInto(QImage& cell, const QImage& window) {
    // Painting at the top left corner keeps the cell's own size, and what the window does not
    // cover stays as it was.
    QPainter(&cell).drawImage(0, 0, window);
}

bool saveSplash(const QString& folder) {
    ContactSheet sheet(QStringLiteral("Splash window"), 760);
    app::frmSplash splash;
    splash.show();
    sheet.add(QStringLiteral("at the start"), splash.size(),
              [&](QImage& cell) { copyInto(cell, splash.grab().toImage()); });
    splash.NastavStav(QStringLiteral("Kontrola přístupu k souborům"));
    sheet.add(QStringLiteral("a step with Czech letters"), splash.size(),
              [&](QImage& cell) { copyInto(cell, splash.grab().toImage()); });
    return sheet.save(QDir(folder).filePath(QStringLiteral("window_splash.png")));
}

bool saveFrame(const QString& programFolder, const QString& folder) {
    ProgramCopy copy(programFolder);
    if (!copy.open())
        return false;
    Uzivatel().Login(C_User::kVychoziUzivatel);
    Uzivatel().SetVlastnost(39, 0, false);
    // The size is stored times 15: 960 * 15 = 14400 and 600 * 15 = 9000, for the 960 by 600 frame
    // drawn below.
    Uzivatel().SetVlastnost(40, 1, 960 * 15);
    Uzivatel().SetVlastnost(41, 1, 600 * 15);
    controls::NastavStartDokoncen(true);

    const QSize size(960, 600);
    // 2 * 960 + 40 = 1960, room for two frames side by side and 40 for the gaps.
    ContactSheet sheet(QStringLiteral("Main frame on each page"), 2 * size.width() + 40);
    ContactSheet closeUp(QStringLiteral("The top of the frame, twice the size"), 2 * size.width() + 40, 2);
    C_zkouseni zkouseni;
    for (int cislo = 0; cislo < windows::kPocetHlavnichStranek; ++cislo) {
        windows::HlavniStranka* stranka = windows::OtevriStranku(cislo, zkouseni);
        // Lets the new page finish its pending painting before the grab.
        QApplication::processEvents();
        const QImage frame = grabFrame();
        sheet.add(app::frmmain().windowTitle(), size, [&](QImage& cell) { copyInto(cell, frame); });
        if (cislo == 0)
            closeUp.add(app::frmmain().windowTitle(), QSize(size.width(), 60),
                        [&](QImage& cell) { copyInto(cell, frame.copy(0, 0, size.width(), 60)); });
        // Each page is deleted before the next one opens, and the last one before the start-up
        // windows are released.
        delete stranka;
    }
    app::uvolniOknaStartu();
    return sheet.save(QDir(folder).filePath(QStringLiteral("window_frame.png"))) &&
           closeUp.save(QDir(folder).filePath(QStringLiteral("window_frame_top.png")));
}

} // namespace

bool saveWindowSheets(const QString& programFolder, const QString& folder) {
    // The frame is not started when the splash sheet could not be saved.
    return saveSplash(folder) && saveFrame(programFolder, folder);
}

} // namespace gallery
