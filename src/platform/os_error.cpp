#include "platform/os_error.h"

#include <cerrno>

namespace platform {

QString osErrorCause(int errorNumber) {
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("na disku není dost místa");
    case EACCES:
        return QStringLiteral("chybí oprávnění k souboru nebo ke složce");
    case EPERM:
        return QStringLiteral("systém tuto operaci nedovolil");
    case EROFS:
        return QStringLiteral("disk je určen jen pro čtení");
    case ENOENT:
        return QStringLiteral("soubor nebo složka neexistuje");
    case EEXIST:
        return QStringLiteral("soubor už existuje");
    case EISDIR:
        return QStringLiteral("na místě souboru je složka");
    case ENOTDIR:
        return QStringLiteral("část cesty není složka");
    case ENOTEMPTY:
        return QStringLiteral("složka není prázdná");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("soubor právě používá jiný program");
    case EFBIG:
        return QStringLiteral("soubor by byl větší, než systém dovoluje");
    case EIO:
        return QStringLiteral("disk se nepodařilo přečíst nebo na něj zapsat");
    case ENAMETOOLONG:
        return QStringLiteral("cesta k souboru je příliš dlouhá");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("je otevřeno příliš mnoho souborů");
    case ENOMEM:
        return QStringLiteral("nedostatek paměti");
    case EXDEV:
        return QStringLiteral("soubor nelze přesunout na jiný disk");
    default:
        return QStringLiteral("chyba systému číslo %1").arg(errorNumber);
    }
}

QString fileErrorCause(const QFileDevice& file) {
    const int number = errno;
    // The file's own kind first: a write that ran out of room says so whatever happened to errno since.
    if (file.error() == QFileDevice::ResourceError)
        return osErrorCause(ENOSPC);
    if (number != 0)
        return osErrorCause(number);
    if (file.error() == QFileDevice::PermissionsError)
        return osErrorCause(EACCES);
    return QStringLiteral("chyba souboru číslo %1").arg(static_cast<int>(file.error()));
}

bool isLackOfRoom(int errorNumber) {
    return errorNumber == ENOSPC || errorNumber == EDQUOT || errorNumber == EFBIG;
}

QString asSentenceStart(const QString& cause) {
    return cause.left(1).toUpper() + cause.mid(1);
}

} // namespace platform
