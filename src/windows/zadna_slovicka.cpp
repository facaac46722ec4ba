/*
 * Turns the result of a test start into a message or into silence.
 */
#include "windows/zadna_slovicka.h"

#include "learning/c_zkouseni.h"
#include "platform/message_box.h"
#include "platform/services.h"

namespace windows {

void ZadnaSlovicka() {
    platform::messages().show({QStringLiteral("Nebyla vybrána žádná slovíčka."),
                               platform::MsgIcon::Information,
                               platform::MsgButtons::Ok,
                               {}});
}

void OhlasNespusteni(VysledekSpusteni vysledek) {
    // There is no default branch, so a compiler can warn when a new result is not handled here.
    switch (vysledek) {
    case VysledekSpusteni::NicNevybrano:
    case VysledekSpusteni::VseZnamo:
    case VysledekSpusteni::ZadneSlovicko:
        ZadnaSlovicka();
        return;
    // A started test, a missing type and a cancelled start show nothing from here.
    case VysledekSpusteni::Spusteno:
    case VysledekSpusteni::ZadnyTyp:
    case VysledekSpusteni::Zruseno:
        return;
    }
}

} // namespace windows
