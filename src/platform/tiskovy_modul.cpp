// The printing module (see printers.h): the system's printers, and the one function the program looks up.
#include "platform/cups_job.h"
#include "platform/printers.h"

#include <QPrinterInfo>
#include <QtGlobal>

namespace {

class SystemPrinters final : public platform::Printers {
public:
    QStringList deviceNames() const override { return QPrinterInfo::availablePrinterNames(); }
    QString defaultName() const override { return QPrinterInfo::defaultPrinterName(); }
    std::unique_ptr<platform::PrintJob> job(const QString& name) const override {
        return std::make_unique<platform::CupsJob>(name);
    }
};

} // namespace

extern "C" Q_DECL_EXPORT platform::Printers* tarvenix_tiskarny() {
    static SystemPrinters tiskarny;
    return &tiskarny;
}
