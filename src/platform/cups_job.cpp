#include "platform/cups_job.h"

#include "platform/print_error.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cups/cups.h>
#include <memory>

namespace platform {
namespace {

// How long the system may keep the program waiting for a connection or an answer.
constexpr int kCekaniMs = 30000;
// The document goes to the system in pieces of this size.
constexpr qsizetype kKus = 64 * 1024;
constexpr const char* kNazevUlohy = "Tarvenix";

using Spojeni = std::unique_ptr<http_t, decltype(&httpClose)>;

bool uspech(ipp_status_t status) {
    return status <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

// The cause of the request that failed last. A connection that broke is a server gone away, whatever status
// the library gave the step it broke in (none, or an internal error); else the cause is the system's.
QString pricina(http_t* spojeni) {
    const int chyba = httpError(spojeni);
    if (chyba != 0 || uspech(cupsLastError()))
        return printErrorCause(IPP_STATUS_ERROR_SERVICE_UNAVAILABLE,
                               chyba ? QString::fromLocal8Bit(std::strerror(chyba)) : QString());
    return printErrorCause(cupsLastError(), QString::fromUtf8(cupsLastErrorString()));
}

// Sends the document of a created job; empty when the printer took it, else the cause.
QString posliDokument(http_t* spojeni, const char* tiskarna, int uloha, const QByteArray& pdf) {
    if (cupsStartDocument(spojeni, tiskarna, uloha, kNazevUlohy, CUPS_FORMAT_PDF, 1) != HTTP_STATUS_CONTINUE)
        return pricina(spojeni);
    for (qsizetype od = 0; od < pdf.size(); od += kKus) {
        const size_t kus = size_t(std::min(kKus, pdf.size() - od));
        if (cupsWriteRequestData(spojeni, pdf.constData() + od, kus) != HTTP_STATUS_CONTINUE)
            return pricina(spojeni);
    }
    if (!uspech(cupsFinishDocument(spojeni, tiskarna)))
        return pricina(spojeni);
    return {};
}

// Hands a PDF document to the printer of that device name as one job; empty when the system took it.
QString odevzdej(const QString& printer, const QByteArray& pdf) {
    const Spojeni spojeni(
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kCekaniMs, nullptr),
        &httpClose);
    if (!spojeni)
        return printErrorCause(IPP_STATUS_ERROR_SERVICE_UNAVAILABLE,
                               QString::fromLocal8Bit(std::strerror(errno)));
    httpSetTimeout(spojeni.get(), kCekaniMs / 1000.0, nullptr, nullptr);

    // An instance's options (its paper, its copies) go with the job, as they go with any print of it.
    const QByteArray nazev = printer.section(u'/', 0, 0).toUtf8();
    const QByteArray instance = printer.section(u'/', 1).toUtf8();
    const std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)> cil(
        cupsGetNamedDest(spojeni.get(), nazev.constData(),
                         instance.isEmpty() ? nullptr : instance.constData()),
        [](cups_dest_t* c) { cupsFreeDests(1, c); });
    if (!cil)
        return httpError(spojeni.get()) == 0 && uspech(cupsLastError())
                   ? printErrorCause(IPP_STATUS_ERROR_NOT_FOUND, {})
                   : pricina(spojeni.get());

    const int uloha = cupsCreateJob(spojeni.get(), cil->name, kNazevUlohy, cil->num_options, cil->options);
    if (uloha == 0)
        return pricina(spojeni.get());
    const QString neprijato = posliDokument(spojeni.get(), cil->name, uloha, pdf);
    // A job without its whole document would wait in the queue for ever, or print a part. The request
    // that failed may have left the connection mid-way, so the cancel goes on a new one.
    if (!neprijato.isEmpty() && httpReconnect2(spojeni.get(), kCekaniMs, nullptr) == 0)
        cupsCancelJob2(spojeni.get(), cil->name, uloha, 0);
    return neprijato;
}

} // namespace

CupsJob::CupsJob(const QString& printer) : m_printer(printer), m_writer(&m_pdf) {
    m_pdf.open(QIODevice::WriteOnly);
    // The paper, its margins and the resolution the system's own print of this printer would take.
    const QPrinter nastaveni(QPrinterInfo::printerInfo(printer), QPrinter::HighResolution);
    m_writer.setPageLayout(nastaveni.pageLayout());
    m_writer.setResolution(nastaveni.resolution());
    m_writer.setCreator(QString::fromLatin1(kNazevUlohy));
    m_writer.setTitle(QString::fromLatin1(kNazevUlohy));
}

QString CupsJob::handOver() {
    return odevzdej(m_printer, m_pdf.data());
}

} // namespace platform
