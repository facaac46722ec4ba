// The Czech causes of the system's errors: each usual error number and file error has its own phrase, none
// is the system's English text, and a full disk reads as the database's message names it.
#include "platform/database/db_failure.h"
#include "platform/os_error.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

namespace {

TEST(OsError, EachUsualErrorNumberHasItsCzechCause) {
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

// A file's failure as it happens: the error number the system gave the failed call, or, with none, the
// kind of error the file records.
TEST(OsError, AFailedFileOperationIsNamedByTheSystemsNumberOrTheFilesKind) {
    QTemporaryDir slozka;
    QFile chybi(slozka.filePath(QStringLiteral("není/soubor")));
    errno = 0;
    ASSERT_FALSE(chybi.open(QIODevice::ReadOnly));
    EXPECT_EQ(platform::fileErrorCause(chybi), QStringLiteral("soubor nebo složka neexistuje"));

    QFile slozkaJakoSoubor(slozka.path());
    errno = 0;
    ASSERT_FALSE(slozkaJakoSoubor.open(QIODevice::WriteOnly));
    EXPECT_EQ(platform::fileErrorCause(slozkaJakoSoubor), QStringLiteral("na místě souboru je složka"));

    // /dev/full takes every write as a full disk does.
    QFile plny(QStringLiteral("/dev/full"));
    ASSERT_TRUE(plny.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    errno = 0;
    EXPECT_EQ(plny.write("x"), -1);
    EXPECT_EQ(plny.error(), QFileDevice::ResourceError);
    errno = 0;
    EXPECT_EQ(platform::fileErrorCause(plny), QStringLiteral("na disku není dost místa"));
}

} // namespace
