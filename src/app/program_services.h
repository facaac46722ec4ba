// The real services of a run of the program: the system clock, one seeded random source, message boxes
// on screen (or from the script in TARVENIX_MSGBOX_ANSWERS), the desktop shell, the sound player (loaded at
// the first sound) and the end of the program, which writes its trace line first; and the word model's media
// on the program's folders; the user windows and the file choosers; the windows of the running test; the word
// games; the lesson and group windows; the client of the online word update and the reset of the database.
// Installed for the life of the object.
#pragma once

#include "exchange/aktualizace.h"
#include "exchange/vymazani_dat.h"
#include "games/windows/hry_zkouseni_oken.h"
#include "games/windows/okna_her_oken.h"
#include "learning/okna_zkouseni.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/odlozeny_prehravac.h"
#include "platform/program_end.h"
#include "platform/random_source.h"
#include "platform/services.h"
#include "platform/shell.h"
#include "vocabulary/media_ze_souboru.h"
#include "windows/lessons/okna_lekci_oken.h"
#include "windows/lessons/okna_skupin_oken.h"
#include "windows/testing/okna_testovani.h"

#include <memory>

namespace app {

class ProgramServices {
public:
    ProgramServices();
    ~ProgramServices();
    ProgramServices(const ProgramServices&) = delete;
    ProgramServices& operator=(const ProgramServices&) = delete;

private:
    platform::SystemClock m_clock;
    platform::SeededRandom m_random{0};
    platform::DesktopShell m_shell;
    platform::OdlozenyPrehravac m_sound;
    platform::ProcessEnd m_end;
    std::unique_ptr<platform::MessageBoxes> m_messages;
    platform::ScopedServices m_installed;
    MediaZeSouboru m_media;
    ScopedMedia m_mediaInstalled{m_media};
    windows::OknaTestovani m_oknaTestovani;
    ScopedOknaZkouseni m_oknaTestovaniInstalled{m_oknaTestovani};
    games::OknaHerOken m_oknaHer;
    games::ScopedOknaHer m_oknaHerInstalled{m_oknaHer};
    games::HryZkouseniOken m_hry;
    ScopedHryZkouseni m_hryInstalled{m_hry};
    windows::OknaLekciOken m_oknaLekci;
    windows::OknaSkupinOken m_oknaSkupin;
    Aktualizace::Sluzba m_aktualizace;
    Aktualizace::Vymazani m_vymazani;
};

} // namespace app
