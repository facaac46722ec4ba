#include "app/startup.h"

#include "app/command_line.h"
#include "app/frm_main.h"
#include "app/frm_splash.h"
#include "core/c_filesystem.h"
#include "core/c_user.h"
#include "core/db_init.h"
#include "core/hand_off_poll.h"
#include "core/main_hlavni.h"
#include "exchange/otestuj_internet.h"
#include "learning/c_zkouseni.h"
#include "learning/hry_zkouseni.h"
#include "platform/clock.h"
#include "platform/instance_lock.h"
#include "platform/message_box.h"
#include "platform/po_vykresleni.h"
#include "platform/random_source.h"
#include "platform/services.h"
#include "platform/startup_probe.h"
#include "ui/builtin/program_pictures.h"
#include "ui/controls/c_lang.h"
#include "ui/controls/start_flag.h"
#include "ui/skin/c_skiny.h"
#include "windows/frm_slovnik.h"
#include "windows/hlavni_stranka.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

namespace app {
namespace {

std::unique_ptr<frmSplash> g_splash;
std::unique_ptr<C_zkouseni> g_zkouseni;

void trace(const QString& procedura, const QString& detail) {
    Main_hlavni::ZapisDoLogu(QStringLiteral("main"), procedura, detail);
}

void stav(const QString& text) {
    if (g_splash)
        g_splash->NastavStav(text);
}

void zavriSplash() {
    DB_Init::NastavStavovyRadek({});
    g_splash.reset();
}

// A lesson file goes over as an absolute path, so that the running instance finds it from its own working
// folder. A hand-off that cannot be stored (also one too long for the store) would be lost without a word:
// the user is told why, and the running program goes on as it was.
void predej(const QString& radek) {
    const bool lekce = jeSouborLekce(radek);
    const QString hodnota = lekce ? QFileInfo(radek).absoluteFilePath() : radek;
    const platform::SettingsStore::Written predano = handOver(hodnota);
    if (predano)
        return;
    const QString text =
        lekce ? QStringLiteral("Lekci ze souboru %1 se nepodařilo předat k importu: nastavení programu nelze "
                               "uložit (%2). Lekci můžete importovat přímo v programu.")
                    .arg(radekProZpravu(QDir::toNativeSeparators(hodnota)), *predano.failure)
              : QStringLiteral(
                    "Slovíčko „%1“ se nepodařilo předat spuštěnému programu: nastavení programu nelze "
                    "uložit (%2).")
                    .arg(radekProZpravu(hodnota.section(u';', 0, 0)), *predano.failure);
    platform::messages().show({text, platform::MsgIcon::Error, platform::MsgButtons::Ok, {}});
}

// The login of step 10: the default user at once for a quick login, else the automatic login of the
// only user or the login window. True when somebody is logged in.
bool prihlas(bool rychle) {
    Uzivatel().Prihlaseni(rychle);
    return Uzivatel().GetId() != C_User::kNikdo;
}

} // namespace

QString rawCommandLine(const QStringList& argumentsAfterProgram) {
    return argumentsAfterProgram.join(u' ');
}

QString rawCommandLine(int argc, const char* const* argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return rawCommandLine(arguments);
}

void Main(const QString& rawCommandLine) {
    Main_hlavni::ZapisovatLog = rawCommandLine == QStringLiteral("debug");

    // Asked whatever the command line, so that this instance holds its lock from now on. A line that
    // cleaning empties ("", ", blanks) is an empty start: it never opens a second frame on the same data.
    const bool anotherRunning = platform::anotherInstanceRunning();
    const QString radek = cistyPrikazovyRadek(rawCommandLine);
    if (radek.isEmpty() && anotherRunning) {
        platform::inform(QStringLiteral("Program je již spuštěn"));
        platform::endProgram();
    }
    // A word or a lesson file goes to the running instance before anything is opened: the database may be
    // locked by that instance's work, and the hand-over must not depend on it.
    if (anotherRunning && !jeLadeni(radek)) {
        predej(radek);
        platform::endProgram();
    }

    platform::random().seed(static_cast<uint64_t>(platform::clock().now().toMSecsSinceEpoch()));
    // Every window and dialog of the run takes the program's icon.
    QApplication::setWindowIcon(vestavene::ikonaProgramu());

    g_splash = std::make_unique<frmSplash>();
    g_splash->show();
    stav(QStringLiteral("Kontrola přístupu k souborům"));
    DB_Init::PripravDataUzivatele();

    FileSystem();
    QFile::remove(Main_hlavni::CestaLogu());
    trace(QStringLiteral("load"), QStringLiteral("4"));

    DB_Init::NastavStavovyRadek(stav);
    DB_Init::OtevriDatabazi();
    trace(QStringLiteral("load"), QStringLiteral("3"));

    const bool prihlasen = prihlas(RychloPrihlaseni(radek, anotherRunning));
    trace(QStringLiteral("load"), QStringLiteral("5"));
    if (!prihlasen) {
        trace(QStringLiteral("END"), QStringLiteral("user login faild"));
        platform::endProgram();
    }

    trace(QStringLiteral("load"), QStringLiteral("6"));
    Lang();
    hryZkouseni().PoPrihlaseni();

    stav(QStringLiteral("Načítání skinu"));
    NastavSkiny(std::make_unique<C_Skiny>(Uzivatel().GetVlastnost(24).toString()));
    trace(QStringLiteral("load"), QStringLiteral("7"));
    stav(QStringLiteral("Spouštění programu... "));

    if (!radek.isEmpty() && !jeLadeni(radek)) {
        trace(QStringLiteral("load"), QStringLiteral("file load"));
        if (!jeSouborLekce(radek)) {
            trace(QStringLiteral("load"), QStringLiteral("word"));
            trace(QStringLiteral("load-word"), radek);
            windows::frmSlovnik& okno = windows::slovnik();
            okno.Slovo(radek);
            zavriSplash();
            okno.ZobrazSamostatne();
            return;
        }
        // This instance's own poll imports it once start-up is over.
        predej(radek);
    }

    DokonceniStartu();
}

void DokonceniStartu() {
    trace(QStringLiteral("load"), QStringLiteral("8"));
    stav(QStringLiteral("načítání nastavení"));
    g_zkouseni = std::make_unique<C_zkouseni>();
    frmmain().Timer1().stop();
    trace(QStringLiteral("load"), QStringLiteral("9"));

    // A start page outside 0 to 5 would leave the frame hidden for good: the lesson choice opens then.
    int stranka = Uzivatel().GetVlastnost(10).toInt();
    if (stranka < 0 || stranka >= windows::kPocetHlavnichStranek)
        stranka = 0;
    windows::OtevriStranku(stranka, *g_zkouseni);
    platform::ohlasPrvniVykresleni(frmmain());

    frmmain().Timer1().start();
    // The probe loads the network module: it waits until the first page is on screen.
    platform::poVykresleni(frmmain(), [] { Aktualizace::OtestujInternet(); });
    zavriSplash();
    Main_hlavni::UlozCestuProgramu();
    controls::NastavStartDokoncen(true);
}

void uvolniOknaStartu() {
    zavriSplash();
    uvolniFrmmain();
    windows::uvolniSlovnik();
    g_zkouseni.reset();
    controls::NastavStartDokoncen(false);
}

} // namespace app
