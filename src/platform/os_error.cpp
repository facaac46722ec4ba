/*
 * Turns an errno value into a Czech phrase through one switch, with numbers that mean the same to
 * the user sharing a phrase. The functions keep no state and take the number as an argument, so
 * the caller must save errno before another call overwrites it. Several of the names exist only on
 * Linux.
 */
#include "platform/os_error.h"

#include <cerrno>

namespace platform {

QString osErrorCause(int errorNumber) {
    switch (errorNumber) {
    // A full disk and a used-up quota look alike to the user: no more can be written until
    // something is deleted.
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("na disku není dost místa");
    case EACCES:
        return QStringLiteral("chybí oprávnění k souboru nebo ke složce");
    // EACCES is about the permissions of a file or folder; EPERM is a refusal that those
    // permissions need not explain, such as a change to an immutable file, so its phrase does not
    // send the user to check them.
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
    // ETXTBSY comes when a program file that is being run is opened for writing.
    case ETXTBSY:
        return QStringLiteral("soubor právě používá jiný program");
    case EFBIG:
        return QStringLiteral("soubor by byl větší, než systém dovoluje");
    case EIO:
        return QStringLiteral("disk se nepodařilo přečíst nebo na něj zapsat");
    case ENAMETOOLONG:
        return QStringLiteral("cesta k souboru je příliš dlouhá");
    // EMFILE is the limit of this process, ENFILE that of the whole system.
    case EMFILE:
    case ENFILE:
        return QStringLiteral("je otevřeno příliš mnoho souborů");
    case ENOMEM:
    case ENOBUFS:
        return QStringLiteral("nedostatek paměti");
    // A rename cannot cross file systems, even when both are mounted under one folder tree.
    case EXDEV:
        return QStringLiteral("soubor nelze přesunout na jiný disk");
    case ELOOP:
        return QStringLiteral("odkazy v cestě k souboru vedou v kruhu nebo je jich příliš mnoho");
    case ENXIO:
    case ENODEV:
        return QStringLiteral("zařízení souboru není v systému dostupné");
    case ENOMEDIUM:
    case EMEDIUMTYPE:
        return QStringLiteral("v mechanice není disk, který by šel přečíst");
    case EINTR:
    case ERESTART:
    case ECANCELED:
        return QStringLiteral("operaci přerušil systém");
    // On Linux EWOULDBLOCK is the same number, so a case of its own would not compile; this is
    // also what a non-blocking flock gives when another holder has the lock.
    case EAGAIN:
        return QStringLiteral("soubor je právě zamčený nebo dočasně nedostupný");
    case EDEADLK:
        return QStringLiteral("zámek souboru by čekal donekonečna");
    case ENOLCK:
        return QStringLiteral("soubor nelze zamknout");
    case EINVAL:
        return QStringLiteral("disk tento název souboru nebo tuto operaci nepřijímá");
    case EILSEQ:
        return QStringLiteral("název souboru obsahuje znaky, které disk nepřijímá");
    case EBADF:
        return QStringLiteral("soubor není pro tuto operaci otevřený");
    case EFAULT:
        return QStringLiteral("program předal systému neplatnou adresu v paměti");
    case EOVERFLOW:
    case ERANGE:
        return QStringLiteral("soubor je pro tuto operaci příliš velký");
    case EMLINK:
        return QStringLiteral("na soubor nebo do složky vede příliš mnoho odkazů");
    case ESPIPE:
    case EPIPE:
        return QStringLiteral("není to obyčejný soubor");
    // ENOTSUP has the same number on Linux and is answered here as well.
    case EOPNOTSUPP:
    case ENOTTY:
        return QStringLiteral("disk tuto operaci nepodporuje");
    case ENOSYS:
    case ENOPKG:
        return QStringLiteral("systém tuto operaci nepodporuje");
    case EUCLEAN:
    case EBADMSG:
        return QStringLiteral("souborový systém disku je poškozený");
    // An encrypted folder gives these when its key is not loaded, has expired, or was revoked or
    // rejected.
    case ENOKEY:
    case EKEYEXPIRED:
    case EKEYREVOKED:
    case EKEYREJECTED:
        return QStringLiteral("šifrovaná složka je zamčená");
    case ESTALE:
        return QStringLiteral("soubor na síťovém disku mezitím zmizel nebo se změnil");
    case ETIMEDOUT:
    case ETIME:
        return QStringLiteral("síťový disk neodpověděl včas");
    // File operations on a network mount can pass on the errors of the connection beneath them,
    // which is why socket errors appear among file errors.
    case ENOTCONN:
    case ECONNREFUSED:
    case ECONNRESET:
    case ECONNABORTED:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
    case ENETRESET:
    case ENONET:
    case ESHUTDOWN:
    case EREMCHG:
    case ENOLINK:
    case ECOMM:
    case EREMOTEIO:
        return QStringLiteral("spojení se síťovým diskem se přerušilo");
    case EPROTO:
        return QStringLiteral("disk poslal odpověď, které systém nerozumí");
    case EREMOTE:
    case EMULTIHOP:
        return QStringLiteral("soubor leží na dalším vzdáleném počítači, kam síťový disk nevede");
    case ENODATA:
        return QStringLiteral("data souboru teď na disku nejsou k dispozici");
    // The number goes into the text so that the user can report it. Zero lands here too, so ask
    // only after a failure.
    default:
        return QStringLiteral("systém ohlásil chybu, kterou program nezná (číslo %1); zkuste to znovu, "
                              "případně s jiným souborem nebo na jiném disku")
            .arg(errorNumber);
    }
}

// EFBIG counts as lack of room though its phrase differs from that of the other two. A new number
// that means lack of room has to be added both here and in the switch.
bool isLackOfRoom(int errorNumber) {
    return errorNumber == ENOSPC || errorNumber == EDQUOT || errorNumber == EFBIG;
}

// Only the first character changes, so "na disku není dost místa" becomes "Na disku není dost
// místa"; an empty cause stays empty.
QString asSentenceStart(const QString& cause) {
    return cause.left(1).toUpper() + cause.mid(1);
}

} // namespace platform
