/*
 * Builds the services of a run and connects them to the code that looks them up through
 * program-wide pointers. Members are built in the order of their declaration, so the basic
 * services exist before m_installed takes their addresses, and the window installers run last, in
 * the constructor's body.
 */
#include "app/program_services.h"

#include "app/frm_main.h"
#include "core/c_filesystem.h"
#include "core/main_hlavni.h"
#include "core/windows/okna_jadra.h"
#include "exchange/ctecky_souboru.h"
#include "platform/held_keys.h"
#include "platform/qt_message_boxes.h"
#include "platform/scripted_message_boxes.h"
#include "windows/lessons/okna_slovicek.h"

namespace app {
namespace {

std::unique_ptr<platform::MessageBoxes> makeMessageBoxes() {
    // A variable that is set but empty still selects the script, then with no answers in it; empty
    // parts are dropped, so "1,,2" gives two answers.
    if (qEnvironmentVariableIsSet(platform::kMsgBoxAnswersVariable))
        return std::make_unique<platform::EnvScriptedMessageBoxes>(
            qEnvironmentVariable(platform::kMsgBoxAnswersVariable).split(u',', Qt::SkipEmptyParts));
    return std::make_unique<platform::QtMessageBoxes>();
}

void traceEnd(int exitCode) {
    Main_hlavni::ZapisDoLogu(QStringLiteral("main"), QStringLiteral("END"), QString::number(exitCode));
}

} // namespace

ProgramServices::ProgramServices()
    : m_end(traceEnd), m_messages(makeMessageBoxes()),
      m_installed({&m_clock, &m_random, m_messages.get(), &m_end, &m_shell, &m_sound}),
      m_media(FileSystem()) {
    NainstalujRamStranek();
    platform::installHeldKeyFilter();
    okna::NainstalujOkna();
    windows::NainstalujOknaSlovicek();
    exchange::NainstalujCteckyLekci();
    nastavOknaLekci(&m_oknaLekci);
    nastavOknaSkupin(&m_oknaSkupin);
    nastavAktualizaciSlovniku(&m_aktualizace);
    nastavVymazaniDatabaze(&m_vymazani);
}

// These four were installed as plain pointers to members, so they are withdrawn before the members
// are destroyed.
ProgramServices::~ProgramServices() {
    nastavVymazaniDatabaze(nullptr);
    nastavAktualizaciSlovniku(nullptr);
    nastavOknaSkupin(nullptr);
    nastavOknaLekci(nullptr);
}

} // namespace app
