#include "learning/ctecky_lekci.h"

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

void oznamNeniSouborLekce(const QString& Cesta) {
    platform::inform(QStringLiteral("Soubor %1 není soubor lekce. Import se neprovedl a nic se neuložilo.")
                         .arg(QDir::toNativeSeparators(Cesta)));
}
