/*
 * Maps the status of a refused print to a Czech phrase, grouping statuses that leave the user in
 * the same position, and falls back on the system's text.
 */
#include "platform/print_error.h"

namespace platform {

QString printErrorCause(ipp_status_t status, const QString& systemText) {
    switch (status) {
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
        return QStringLiteral("tiskárna nepřijímá úlohy");
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
        return QStringLiteral("tiskový server není dostupný");
    case IPP_STATUS_ERROR_NOT_FOUND:
    case IPP_STATUS_ERROR_GONE:
        return QStringLiteral("tiskárna v systému není");
    // Refused rights, a missing login and a cancelled password prompt all end in the same way:
    // this user may not print there.
    case IPP_STATUS_ERROR_FORBIDDEN:
    case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
    case IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED:
        return QStringLiteral("k tisku na této tiskárně chybí oprávnění");
    case IPP_STATUS_ERROR_BUSY:
    case IPP_STATUS_ERROR_TEMPORARY:
    case IPP_STATUS_ERROR_TOO_MANY_JOBS:
        return QStringLiteral("tiskárna je zaneprázdněná, zkuste to později");
    case IPP_STATUS_ERROR_PRINTER_IS_DEACTIVATED:
        return QStringLiteral("tiskárna je vypnutá");
    // The phrase names PDF, so it holds only while jobs are handed over as PDF.
    case IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED:
        return QStringLiteral("tiskárna nepřijímá dokumenty PDF");
    case IPP_STATUS_ERROR_REQUEST_ENTITY:
    case IPP_STATUS_ERROR_REQUEST_VALUE:
        return QStringLiteral("tisková úloha je pro tiskárnu příliš velká");
    case IPP_STATUS_ERROR_JOB_CANCELED:
        return QStringLiteral("úlohu mezitím někdo zrušil");
    case IPP_STATUS_ERROR_CUPS_PKI:
    case IPP_STATUS_ERROR_CUPS_UPGRADE_REQUIRED:
        return QStringLiteral("zabezpečené spojení s tiskovým serverem se nepodařilo navázat");
    default:
        // A success status would land here as well, so call this only after a failure. The
        // system's text comes first because it can say more than the bare status name from
        // ippErrorString.
        return systemText.isEmpty() ? QString::fromLatin1(ippErrorString(status)) : systemText;
    }
}

} // namespace platform
