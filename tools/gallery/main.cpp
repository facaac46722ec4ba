// The gallery: renders contact sheets of the skin, the built-in pictures and the delivered pictures to PNG
// files, offscreen, so the artwork and the program's windows can be looked at as a user would see them.
#include "app/frm_main.h"
#include "builtin_sheets.h"
#include "button_sheets.h"
#include "contact_sheet.h"
#include "content_sheets.h"
#include "control_sheets.h"
#include "dictionary_sheets.h"
#include "exchange_sheets.h"
#include "games_sheets.h"
#include "lesson_chooser_sheets.h"
#include "lesson_window_sheets.h"
#include "letter_game_sheets.h"
#include "list_view_sheets.h"
#include "maintenance_sheets.h"
#include "platform/clock.h"
#include "platform/moduly.h"
#include "platform/program_folder.h"
#include "platform/random_source.h"
#include "platform/services.h"
#include "skin_sheets.h"
#include "statistics_sheets.h"
#include "support/caption_check.h"
#include "support/keyboard_reach.h"
#include "test_window_sheets.h"
#include "testing_sheets.h"
#include "testing_window_sheets.h"
#include "ui/skin/c_skiny.h"
#include "user_window_sheets.h"
#include "window_sheets.h"
#include "word_game_sheets.h"
#include "word_window_sheets.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    const QStringList prepinace = args.mid(3);
    const bool kontrola = prepinace.contains(QStringLiteral("--captions"));
    const bool klavesy = prepinace.contains(QStringLiteral("--keys"));
    if (args.size() < 3 || prepinace.size() != int{kontrola} + int{klavesy}) {
        std::fprintf(stderr,
                     "usage: tarvenix_gallery <program folder> <output folder> [--captions] [--keys]\n");
        return 2;
    }
    gallery::setKeyWalk(klavesy);
    // Sheets link the program folder's pictures into copies of it: links need the folder's absolute path.
    args[1] = QDir(args[1]).absolutePath();
    // Word lists on the pages count days from today; the games page and the word draw shuffle words. One
    // fixed seed keeps the sheets the same from run to run.
    platform::SystemClock clock;
    platform::SeededRandom random(1);
    const platform::ScopedServices services({.clock = &clock, .random = &random});
    platform::setProgramFolder(args[1]);
    platform::pridejSlozkuModulu(args[1]);
    app::NainstalujRamStranek();
    // Dates and numbers as a Czech system shows them, whatever the machine that renders the sheets.
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    QDir().mkpath(args[2]);
    const C_Skiny skin(QStringLiteral("zakladni"));
    NastavSkiny(std::make_unique<C_Skiny>(QStringLiteral("zakladni")));
    if (!gallery::saveWordGameSheets(args[1], args[2]) ||
        !gallery::saveSkinSheets(skin, args[2]) || !gallery::saveBuiltinSheets(args[2]) ||
        !gallery::saveControlSheets(args[2]) || !gallery::saveButtonSheets(args[2]) ||
        !gallery::saveListViewSheets(args[2]) || !gallery::saveContentSheets(args[1], args[2]) ||
        !gallery::saveWindowSheets(args[1], args[2]) || !gallery::saveLessonChooserSheets(args[1], args[2]) ||
        !gallery::saveUserWindowSheets(args[1], args[2]) || !gallery::saveDictionarySheets(args[1], args[2]) ||
        !gallery::saveTestingSheets(args[1], args[2]) || !gallery::saveTestingWindowSheets(args[1], args[2]) ||
        !gallery::saveTestWindowSheets(args[1], args[2]) || !gallery::saveLessonWindowSheets(args[1], args[2]) ||
        !gallery::saveWordWindowSheets(args[1], args[2]) || !gallery::saveGamesSheets(args[1], args[2]) ||
        !gallery::saveLetterGameSheets(args[1], args[2]) ||
        !gallery::saveStatisticsSheets(args[1], args[2]) || !gallery::saveMaintenanceSheets(args[1], args[2]) ||
        !gallery::saveExchangeSheets(args[1], args[2])) {
        std::fprintf(stderr, "cannot write the sheets into %s\n", qPrintable(args[2]));
        return 1;
    }
    // Every window drawn was checked; with --captions a caption that does not fit fails the run, with
    // --keys a window that opens with its focus or default button astray, or a control the keyboard cannot
    // reach.
    for (const QString& chyba : testsupport::nalezeneChyby())
        std::fprintf(stderr, "caption does not fit: %s\n", qPrintable(chyba));
    for (const QString& chyba : testsupport::nedosazeneOvladace())
        std::fprintf(stderr, "keyboard: %s\n", qPrintable(chyba));
    const bool selhalo = (kontrola && !testsupport::nalezeneChyby().isEmpty()) ||
                         (klavesy && !testsupport::nedosazeneOvladace().isEmpty());
    return selhalo ? 3 : 0;
}
