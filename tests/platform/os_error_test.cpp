// The Czech causes of the system's errors: every error number that a file operation can give (open, read,
// write, close, fsync, rename, link, unlink, mkdir, stat, flock, lseek and the copying calls, on a local,
// removable, encrypted or network disk) and every kind of error a file records has its own phrase, none is
// the system's English text nor a bare number, and a full disk reads as the database's message names it.
#include "platform/database/db_failure.h"
#include "platform/os_error.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

namespace {

TEST(OsError, EveryErrorNumberOfAFileOperationHasItsCzechCause) {
    const struct {
        int cislo;
        const char* pricina;
    } pripady[] = {
        {ENOSPC, "na disku není dost místa"},
        {EDQUOT, "na disku není dost místa"},
        {EACCES, "chybí oprávnění k souboru nebo ke složce"},
        {EPERM, "systém tuto operaci nedovolil"},
        {EROFS, "disk je určen jen pro čtení"},
        {ENOENT, "soubor nebo složka neexistuje"},
        {EEXIST, "soubor už existuje"},
        {EISDIR, "na místě souboru je složka"},
        {ENOTDIR, "část cesty není složka"},
        {ENOTEMPTY, "složka není prázdná"},
        {EBUSY, "soubor právě používá jiný program"},
        {ETXTBSY, "soubor právě používá jiný program"},
        {EFBIG, "soubor by byl větší, než systém dovoluje"},
        {EIO, "disk se nepodařilo přečíst nebo na něj zapsat"},
        {ENAMETOOLONG, "cesta k souboru je příliš dlouhá"},
        {EMFILE, "je otevřeno příliš mnoho souborů"},
        {ENFILE, "je otevřeno příliš mnoho souborů"},
        {ENOMEM, "nedostatek paměti"},
        {EXDEV, "soubor nelze přesunout na jiný disk"},
        {ELOOP, "odkazy v cestě k souboru vedou v kruhu nebo je jich příliš mnoho"},
        {ENXIO, "zařízení souboru není v systému dostupné"},
        {ENODEV, "zařízení souboru není v systému dostupné"},
        {ENOMEDIUM, "v mechanice není disk, který by šel přečíst"},
        {EMEDIUMTYPE, "v mechanice není disk, který by šel přečíst"},
        {EINTR, "operaci přerušil systém"},
        {ECANCELED, "operaci přerušil systém"},
        {EAGAIN, "soubor je právě zamčený nebo dočasně nedostupný"},
        {EWOULDBLOCK, "soubor je právě zamčený nebo dočasně nedostupný"},
        {EDEADLK, "zámek souboru by čekal donekonečna"},
        {ENOLCK, "soubor nelze zamknout"},
        {EINVAL, "disk tento název souboru nebo tuto operaci nepřijímá"},
        {EILSEQ, "název souboru obsahuje znaky, které disk nepřijímá"},
        {EBADF, "soubor není pro tuto operaci otevřený"},
        {EFAULT, "program předal systému neplatnou adresu v paměti"},
        {EOVERFLOW, "soubor je pro tuto operaci příliš velký"},
        {EMLINK, "na soubor nebo do složky vede příliš mnoho odkazů"},
        {ESPIPE, "není to obyčejný soubor"},
        {EPIPE, "není to obyčejný soubor"},
        {EOPNOTSUPP, "disk tuto operaci nepodporuje"},
        {ENOTSUP, "disk tuto operaci nepodporuje"},
        {ENOSYS, "systém tuto operaci nepodporuje"},
        {EUCLEAN, "souborový systém disku je poškozený"},
        {EBADMSG, "souborový systém disku je poškozený"},
        {ENOKEY, "šifrovaná složka je zamčená"},
        {EKEYEXPIRED, "šifrovaná složka je zamčená"},
        {EKEYREVOKED, "šifrovaná složka je zamčená"},
        {EKEYREJECTED, "šifrovaná složka je zamčená"},
        {ESTALE, "soubor na síťovém disku mezitím zmizel nebo se změnil"},
        {ETIMEDOUT, "síťový disk neodpověděl včas"},
        {ENOTCONN, "spojení se síťovým diskem se přerušilo"},
        {ECONNREFUSED, "spojení se síťovým diskem se přerušilo"},
        {ECONNRESET, "spojení se síťovým diskem se přerušilo"},
        {ECONNABORTED, "spojení se síťovým diskem se přerušilo"},
        {EHOSTDOWN, "spojení se síťovým diskem se přerušilo"},
        {EHOSTUNREACH, "spojení se síťovým diskem se přerušilo"},
        {ENETDOWN, "spojení se síťovým diskem se přerušilo"},
        {ENETUNREACH, "spojení se síťovým diskem se přerušilo"},
        {ENOLINK, "spojení se síťovým diskem se přerušilo"},
        {ECOMM, "spojení se síťovým diskem se přerušilo"},
        {EREMOTEIO, "spojení se síťovým diskem se přerušilo"},
        // No file operation gives it: named by its number.
        {EPROTO, "chyba systému číslo 71"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::strerror(p.cislo));
        const QString pricina = platform::osErrorCause(p.cislo);
        EXPECT_EQ(pricina, QString::fromUtf8(p.pricina));
        EXPECT_NE(pricina, QString::fromLocal8Bit(std::strerror(p.cislo)));
    }
}

// The database names a full disk in the same words, at the start of its own message.
TEST(OsError, AFullDiskReadsAsTheDatabaseNamesIt) {
    EXPECT_EQ(platform::db::causeOf(platform::db::DbFault::DiskFull), platform::osErrorCause(ENOSPC));
    EXPECT_TRUE(platform::db::failureMessage(platform::db::DbError(13, QStringLiteral("full")))
                    .startsWith(QStringLiteral("Na disku není dost místa. Akce se neprovedla")));
}

} // namespace
