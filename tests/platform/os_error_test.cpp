// The Czech causes of the system's errors: every error number that a file operation can give (open, read,
// write, close, fsync, rename, link, unlink, mkdir, stat, flock, lseek, ioctl and the copying calls, on a
// local, removable, encrypted or network disk or one served through FUSE) has its own phrase, every other
// number the system defines one sentence that names it and says what the user can do; none is the system's
// English text nor a bare number, and a full disk reads as the database's message names it.
#include "platform/database/db_failure.h"
#include "platform/os_error.h"

#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <iterator>

namespace {

struct Pricina {
    int cislo;
    const char* pricina;
};

const Pricina kPriciny[] = {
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
    {ENOBUFS, "nedostatek paměti"},
    {EXDEV, "soubor nelze přesunout na jiný disk"},
    {ELOOP, "odkazy v cestě k souboru vedou v kruhu nebo je jich příliš mnoho"},
    {ENXIO, "zařízení souboru není v systému dostupné"},
    {ENODEV, "zařízení souboru není v systému dostupné"},
    {ENOMEDIUM, "v mechanice není disk, který by šel přečíst"},
    {EMEDIUMTYPE, "v mechanice není disk, který by šel přečíst"},
    {EINTR, "operaci přerušil systém"},
    {ERESTART, "operaci přerušil systém"},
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
    {ERANGE, "soubor je pro tuto operaci příliš velký"},
    {EMLINK, "na soubor nebo do složky vede příliš mnoho odkazů"},
    {ESPIPE, "není to obyčejný soubor"},
    {EPIPE, "není to obyčejný soubor"},
    {EOPNOTSUPP, "disk tuto operaci nepodporuje"},
    {ENOTSUP, "disk tuto operaci nepodporuje"},
    {ENOTTY, "disk tuto operaci nepodporuje"},
    {ENOSYS, "systém tuto operaci nepodporuje"},
    {ENOPKG, "systém tuto operaci nepodporuje"},
    {EUCLEAN, "souborový systém disku je poškozený"},
    {EBADMSG, "souborový systém disku je poškozený"},
    {ENOKEY, "šifrovaná složka je zamčená"},
    {EKEYEXPIRED, "šifrovaná složka je zamčená"},
    {EKEYREVOKED, "šifrovaná složka je zamčená"},
    {EKEYREJECTED, "šifrovaná složka je zamčená"},
    {ESTALE, "soubor na síťovém disku mezitím zmizel nebo se změnil"},
    {ETIMEDOUT, "síťový disk neodpověděl včas"},
    {ETIME, "síťový disk neodpověděl včas"},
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
    {ENETRESET, "spojení se síťovým diskem se přerušilo"},
    {ENONET, "spojení se síťovým diskem se přerušilo"},
    {ESHUTDOWN, "spojení se síťovým diskem se přerušilo"},
    {EREMCHG, "spojení se síťovým diskem se přerušilo"},
    {EPROTO, "disk poslal odpověď, které systém nerozumí"},
    {EREMOTE, "soubor leží na dalším vzdáleném počítači, kam síťový disk nevede"},
    {EMULTIHOP, "soubor leží na dalším vzdáleném počítači, kam síťový disk nevede"},
    {ENODATA, "data souboru teď na disku nejsou k dispozici"},
};

TEST(OsError, EveryErrorNumberOfAFileOperationHasItsCzechCause) {
    for (const Pricina& p : kPriciny) {
        SCOPED_TRACE(std::strerror(p.cislo));
        const QString pricina = platform::osErrorCause(p.cislo);
        EXPECT_EQ(pricina, QString::fromUtf8(p.pricina));
        EXPECT_NE(pricina, QString::fromLocal8Bit(std::strerror(p.cislo)));
    }
}

// The highest error number the system defines: the system describes every number up to it, and none of the
// numbers after it up to the largest a call can give (4095).
int highestErrorNumber() {
    int highest = 0;
    for (int cislo = 1; cislo <= 4095; ++cislo)
        if (::strerrordesc_np(cislo))
            highest = cislo;
    return highest;
}

// Every other number, from 1 to the highest the system defines and one past it, reads as one sentence that
// names it and says what the user can do: never the system's own text, nor a bare number.
TEST(OsError, EveryOtherNumberTheSystemDefinesSaysWhatTheUserCanDo) {
    const int highest = highestErrorNumber();
    for (const Pricina& p : kPriciny) {
        EXPECT_NE(::strerrordesc_np(p.cislo), nullptr) << p.cislo << " is no number the system defines";
        EXPECT_LE(p.cislo, highest);
    }
    const QRegularExpression holeCislo(QStringLiteral("chyba systému číslo \\d+"));
    for (int cislo = 1; cislo <= highest + 1; ++cislo) {
        SCOPED_TRACE(cislo);
        const QString pricina = platform::osErrorCause(cislo);
        EXPECT_FALSE(pricina.contains(holeCislo)) << pricina.toStdString();
        EXPECT_NE(pricina, QString::fromLocal8Bit(std::strerror(cislo)));
        const bool maRadek = std::any_of(std::begin(kPriciny), std::end(kPriciny),
                                         [&](const Pricina& p) { return p.cislo == cislo; });
        if (!maRadek) {
            EXPECT_EQ(pricina,
                      QStringLiteral("systém ohlásil chybu, kterou program nezná (číslo %1); zkuste to "
                                     "znovu, případně s jiným souborem nebo na jiném disku")
                          .arg(cislo));
        }
    }
}

// The database names a full disk in the same words, at the start of its own message.
TEST(OsError, AFullDiskReadsAsTheDatabaseNamesIt) {
    EXPECT_EQ(platform::db::causeOf(platform::db::DbFault::DiskFull), platform::osErrorCause(ENOSPC));
    EXPECT_TRUE(platform::db::failureMessage(platform::db::DbError(13, QStringLiteral("full")))
                    .startsWith(QStringLiteral("Na disku není dost místa. Akce se neprovedla")));
}

} // namespace
