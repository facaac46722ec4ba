#include "platform/printers.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace platform {
namespace {

class SystemPrinters final : public Printers {
public:
    QStringList deviceNames() const override { return QPrinterInfo::availablePrinterNames(); }
    QString defaultName() const override { return QPrinterInfo::defaultPrinterName(); }
    std::unique_ptr<QPrinter> printer(const QString& name) const override {
        auto result = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
        return result;
    }
};

SystemPrinters g_system;
Installed<Printers> g_printers(g_system);

} // namespace

Printers& printers() {
    return *g_printers.get();
}

ScopedPrinters::ScopedPrinters(Printers& printers) : ScopedInstall<Printers>(g_printers, printers) {}

} // namespace platform
