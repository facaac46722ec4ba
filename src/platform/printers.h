// The printers the platform offers: their device names in the system's order, the default one, and a
// printer for a name. The program asks the system (CUPS); tests install printers that write PDF files.
#pragma once

#include "platform/installed.h"

#include <QString>
#include <QStringList>
#include <memory>

class QPrinter;

namespace platform {

class Printers {
public:
    virtual ~Printers() = default;
    virtual QStringList deviceNames() const = 0;
    // The system's default printer; empty with none.
    virtual QString defaultName() const = 0;
    // The printer of that device name, ready to print on.
    virtual std::unique_ptr<QPrinter> printer(const QString& name) const = 0;
};

// The installed printers, else the system's.
Printers& printers();
// Installs printers for the life of the object and puts the earlier ones back afterwards.
class ScopedPrinters : public ScopedInstall<Printers> {
public:
    explicit ScopedPrinters(Printers& printers);
};

} // namespace platform
