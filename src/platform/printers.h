// The printers the platform offers: their device names in the system's order, the default one, and a
// print job for a name. The program asks the system (CUPS) through the printing module (moduly.h), loaded
// at the first use so that the start maps no printing library; tests install printers that write PDF
// files.
#pragma once

#include "platform/installed.h"
#include "platform/moduly.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QPagedPaintDevice;

namespace platform {

// One print: its pages are drawn on its device and ended there, then handed to the printer, which may
// refuse them; a system job reaches the print system only at the hand-over, so a drawing that failed
// leaves nothing in a queue.
class PrintJob {
public:
    virtual ~PrintJob() = default;
    virtual QPagedPaintDevice& pages() = 0;
    // Empty when the printer took the ended pages; else the cause, a phrase to follow a colon.
    virtual QString handOver() = 0;
};

class Printers {
public:
    virtual ~Printers() = default;
    virtual QStringList deviceNames() const = 0;
    // The system's default printer; empty with none.
    virtual QString defaultName() const = 0;
    // A job for the printer of that device name; nullptr when there is no printing.
    virtual std::unique_ptr<PrintJob> job(const QString& name) const = 0;
};

// The system's printers from the printing module, loaded at the first question. Without the module there
// is no printer, and the first question shows a message that says which file is missing.
class OdlozeneTiskarny final : public Printers {
public:
    // Empty folders: the program's module folders.
    explicit OdlozeneTiskarny(QStringList slozky = {});
    QStringList deviceNames() const override;
    QString defaultName() const override;
    std::unique_ptr<PrintJob> job(const QString& name) const override;

private:
    Printers* nactene() const;
    mutable OdlozenyModul<Printers> m_modul;
};

Printers& printers();

// The printer the user chose among the installed printers, printed on last; none until a print.
std::optional<QString> chosenPrinter();
void choosePrinter(const QString& name);

// Installs printers for the life of the object and puts the earlier ones back afterwards, with the choice
// made among them: a name chosen among the earlier printers means nothing among these.
class ScopedPrinters : public ScopedInstall<Printers> {
public:
    explicit ScopedPrinters(Printers& printers);
    ~ScopedPrinters();
    ScopedPrinters(const ScopedPrinters&) = delete;
    ScopedPrinters& operator=(const ScopedPrinters&) = delete;

private:
    std::optional<QString> m_chosenBefore;
};

} // namespace platform
