// A print job of the print system (CUPS): its pages are drawn into a PDF in memory, on the paper and at the
// resolution that the system gives for the printer, and handed to the printer as one document at the end,
// every step's answer checked, so that a refusal or a server that went away is known. Part of the printing
// module, which alone links the print system's library.
#pragma once

#include "platform/printers.h"

#include <QBuffer>
#include <QPdfWriter>

namespace platform {

class CupsJob final : public PrintJob {
public:
    // The printer's device name as the system lists it: "printer", or "printer/instance".
    explicit CupsJob(const QString& printer);
    QPagedPaintDevice& pages() override { return m_writer; }
    // The ended pages as one job: taken also by a queue that waits. A job the system created but did not
    // get whole is cancelled where the system is still there to hear it.
    QString handOver() override;

private:
    QString m_printer;
    QBuffer m_pdf;
    QPdfWriter m_writer;
};

} // namespace platform
