/*
 * Holds the installed CteckyLekci pointer and tells the user why a lesson file was refused. Both
 * refusal functions only show a message saying nothing was stored, so the caller must stop the
 * import before saving.
 */
#include "learning/ctecky_lekci.h"

#include "learning/c_skupina.h"
#include "platform/installed.h"
#include "platform/services.h"

#include <QDir>

namespace {
constinit platform::Installed<CteckyLekci> g_ctecky;
}

CteckyLekci* cteckyLekci() {
    return g_ctecky.get();
}

CteckyLekci* nastavCteckyLekci(CteckyLekci* ctecky) {
    return g_ctecky.install(ctecky);
}

namespace {

// What follows the file's name in the message.
QString duvod(Odmitnuti proc) {
    // NeniLekce leaves the switch for the general text at the end.
    switch (proc) {
    case Odmitnuti::NeniLekce:
        break;
    case Odmitnuti::PrilisVelky:
        // Whole-number division: a limit of 5242880 bytes would show as 5.
        return QStringLiteral("je větší než %1 MB, takový soubor program nenačte")
            .arg(C_skupina::kNejvetsiSouborLekce / (1024 * 1024));
    case Odmitnuti::PrilisMnohoSlov:
        return QStringLiteral("má více než %1 slovíček, takovou lekci program nenačte").arg(kNejviceSlovLekce);
    case Odmitnuti::Useknuty:
        return QStringLiteral("je neúplný, končí uprostřed slovíčka");
    }
    return QStringLiteral("není soubor lekce");
}

void odmitni(const QString& Cesta, const QString& coSouborJe) {
    // Both texts go into one arg call, so a %2 inside the path is not taken for a placeholder.
    platform::inform(QStringLiteral("Soubor %1 %2. Import se neprovedl a nic se neuložilo.")
                         .arg(QDir::toNativeSeparators(Cesta), coSouborJe));
}

} // namespace

void odmitniSouborLekce(const QString& Cesta, Odmitnuti proc) {
    odmitni(Cesta, duvod(proc));
}

void odmitniNeprectenySoubor(const QString& Cesta, const QString& pricina) {
    odmitni(Cesta, QStringLiteral("se nepodařilo přečíst (%1)").arg(pricina));
}
