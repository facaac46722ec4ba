/*
 * Forwards each question about printers to the object made by the printing module, and keeps the
 * installed printers and the user's choice as globals of the process.
 */
#include "platform/printers.h"

#include <utility>

namespace platform {

OdlozeneTiskarny::OdlozeneTiskarny(QStringList slozky)
    : m_modul(kTiskovyModul, kTiskarnyModulu, std::move(slozky)) {}

QStringList OdlozeneTiskarny::deviceNames() const {
    return nactene() ? nactene()->deviceNames() : QStringList();
}

QString OdlozeneTiskarny::defaultName() const {
    return nactene() ? nactene()->defaultName() : QString();
}

std::unique_ptr<PrintJob> OdlozeneTiskarny::job(const QString& name) const {
    return nactene() ? nactene()->job(name) : nullptr;
}

// hledano must be read before nacti, which sets it; that limits the message to the first failed
// search. Later calls return the kept pointer, so the callers above may ask twice.
Printers* OdlozeneTiskarny::nactene() const {
    const bool poprve = !m_modul.hledano();
    Printers* tiskarny = m_modul.nacti();
    if (!tiskarny && poprve)
        ohlasChybejiciModul(kTiskovyModul, QStringLiteral("Tisk není možný"));
    return tiskarny;
}

namespace {

// Built before main, so it stores only names; the module folders, which need the application
// object, are worked out at the first question.
OdlozeneTiskarny g_system;
Installed<Printers> g_printers(g_system);
std::optional<QString> g_chosen;

} // namespace

std::optional<QString> chosenPrinter() {
    return g_chosen;
}

void choosePrinter(const QString& name) {
    g_chosen = name;
}

Printers& printers() {
    return *g_printers.get();
}

ScopedPrinters::ScopedPrinters(Printers& printers)
    : ScopedInstall<Printers>(g_printers, printers), m_chosenBefore(std::exchange(g_chosen, std::nullopt)) {}

// This body runs before the base class destructor.
ScopedPrinters::~ScopedPrinters() {
    g_chosen = m_chosenBefore;
}

} // namespace platform
