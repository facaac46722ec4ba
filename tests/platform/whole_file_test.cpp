// Files written whole or not at all: every writer of the program under a write that fails part-way (a file
// size limit stands for a full disk) tells the failure with its cause, leaves the earlier file as it was
// and no temporary file beside it; a replaced file keeps its mode.
#include "platform/file_copy.h"
#include "platform/settings_store.h"
#include "platform/text_file_1250.h"
#include "platform/whole_file.h"
#include "support/failing_call.h"
#include "support/file_bytes.h"
#include "support/file_mode.h"
#include "support/file_size_limit.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using testsupport::fileBytes;
using testsupport::fileMode;
using testsupport::writeFileBytes;

constexpr rlim_t kLimit = 1000;
const QString kTooLarge = QStringLiteral("soubor by byl větší, než systém dovoluje");

class WholeFile : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QStringList entries() const {
        return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    QTemporaryDir m_dir;
};

const QString kDiskError = QStringLiteral("disk se nepodařilo přečíst nebo na něj zapsat");
const QString kFullDisk = QStringLiteral("na disku není dost místa");

// Each writer writes the text as the whole target; the cause of a failure, nothing on success. Only the
// settings file follows a link at its name.
struct Writer {
    const char* name;
    platform::AtALink link;
    std::function<std::optional<QString>(const QString& folder, const QString& target, const QString& text)>
        write;
};

const Writer kWriters[] = {
    {"writeWhole", platform::AtALink::TheName,
     [](const QString&, const QString& target, const QString& text) {
         return platform::writeWhole(target, text.toUtf8(), platform::AtALink::TheName);
     }},
    {"writeText1250", platform::AtALink::TheName,
     [](const QString&, const QString& target, const QString& text) -> std::optional<QString> {
         const platform::TextWriteResult result = platform::writeText1250(target, text);
         if (result == platform::TextFileError::None)
             return std::nullopt;
         return result.cause;
     }},
    {"copyWhole", platform::AtALink::TheName,
     [](const QString& folder, const QString& target, const QString&) -> std::optional<QString> {
         // The source holds the text: it is written before the limit holds.
         const QString source = QDir(folder).filePath(QStringLiteral("source/obr1.gif"));
         return platform::copyWhole(source, target, QFileDevice::ReadOwner | QFileDevice::WriteOwner,
                                    platform::ExistingTarget::Replace)
             .failure;
     }},
    {"SettingsStore", platform::AtALink::TheFileItPointsTo,
     [](const QString&, const QString& target, const QString& text) {
         return platform::SettingsStore(target)
             .setValue(QStringLiteral("TX"), QStringLiteral("set"), QStringLiteral("path"), text)
             .failure;
     }},
};

// Less than Qt's write buffer holds: a writer that wrote through it would meet the failure only at the
// flush or the close.
QString newText() {
    return QString(4000, u'x');
}

TEST_F(WholeFile, AWriteThatFailsPartWayIsAFailureWithItsCauseAndTheEarlierFileStays) {
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("source")));
    ASSERT_TRUE(writeFileBytes(path(QStringLiteral("source/obr1.gif")), newText().toUtf8()));
    const QByteArray old = "{\"TX\": {\"set\": {\"path\": \"/opt/tarvenix\"}}}\n";
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.name);
        const QString target = path(QStringLiteral("target"));
        ASSERT_TRUE(writeFileBytes(target, old));
        ::chmod(QFile::encodeName(target).constData(), 0640);
        std::optional<QString> failure;
        {
            const testsupport::FileSizeLimit limit(kLimit);
            failure = writer.write(m_dir.path(), target, newText());
        }
        EXPECT_EQ(failure, kTooLarge);
        EXPECT_EQ(fileBytes(target), old);
        EXPECT_EQ(fileMode(target), 0640);
        QStringList left = entries();
        left.removeAll(QStringLiteral("target.lock"));
        EXPECT_EQ(left, QStringList{QStringLiteral("target")});

        // Without the limit the same write replaces the file whole.
        EXPECT_EQ(writer.write(m_dir.path(), target, newText()), std::nullopt);
        EXPECT_TRUE(fileBytes(target).contains(QByteArray(4000, 'x')));
        QFile::remove(target);
    }
}

// A disk may tell of a lost write only at the sync or at the close, and a rename may be refused: the writer
// meets each at the system call itself, says why, and the earlier file stays with nothing beside it.
TEST_F(WholeFile, ASyncCloseOrRenameThatFailsIsAFailureWithItsCauseAndTheEarlierFileStays) {
    using testsupport::SystemCall;
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("source")));
    ASSERT_TRUE(writeFileBytes(path(QStringLiteral("source/obr1.gif")), newText().toUtf8()));
    const QByteArray old = "{\"TX\": {\"set\": {\"path\": \"/opt/tarvenix\"}}}\n";
    const struct {
        const char* name;
        SystemCall call;
        int errorNumber;
        QString cause;
    } faults[] = {
        {"sync, disk error", SystemCall::Fsync, EIO, kDiskError},
        {"sync, full disk", SystemCall::Fsync, ENOSPC, kFullDisk},
        {"close, disk error", SystemCall::Close, EIO, kDiskError},
        {"close, full disk", SystemCall::Close, ENOSPC, kFullDisk},
        {"rename, disk error", SystemCall::Renameat, EIO, kDiskError},
        {"rename, full disk", SystemCall::Renameat, ENOSPC, kFullDisk},
    };
    const QString target = path(QStringLiteral("target"));
    for (const Writer& writer : kWriters) {
        for (const auto& f : faults) {
            SCOPED_TRACE(std::string(writer.name) + ", " + f.name);
            ASSERT_TRUE(writeFileBytes(target, old));
            std::optional<QString> failure;
            {
                const testsupport::FailingCall fault(f.call, f.errorNumber);
                failure = writer.write(m_dir.path(), target, newText());
                EXPECT_TRUE(fault.struck());
            }
            EXPECT_EQ(failure, f.cause);
            EXPECT_EQ(fileBytes(target), old);
            QStringList left = entries();
            left.removeAll(QStringLiteral("target.lock"));
            EXPECT_EQ(left, QStringList{QStringLiteral("target")});
        }
    }
}

// Another start sweeps the folder right when a new file is closed and about to take its name: the file is
// still being made, so it stays, and the write ends whole.
TEST_F(WholeFile, ASweepBetweenTheCloseAndTheNamingLeavesTheNewFile) {
    using testsupport::SystemCall;
    const QByteArray bytes = newText().toUtf8();
    const QString target = path(QStringLiteral("settings.json"));
    const struct {
        const char* name;
        platform::ExistingTarget existing;
        SystemCall naming;
        bool targetBefore;
    } cases[] = {
        {"replacing the target", platform::ExistingTarget::Replace, SystemCall::Renameat, true},
        {"a new target", platform::ExistingTarget::Keep, SystemCall::Linkat, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(target);
        if (c.targetBefore) {
            ASSERT_TRUE(writeFileBytes(target, "old"));
        }
        const testsupport::BeforeCall sweep(c.naming,
                                            [this] { platform::removeInterruptedCopies(m_dir.path()); });
        platform::NewFile file(target, std::nullopt, platform::AtALink::TheName);
        ASSERT_EQ(file.write(bytes), std::nullopt);
        EXPECT_EQ(file.putInPlace(c.existing), std::nullopt);
        EXPECT_TRUE(sweep.ran());
        EXPECT_EQ(fileBytes(target), bytes);
        EXPECT_EQ(entries(), QStringList{QStringLiteral("settings.json")});
    }
}

// The sweep takes exactly the names a new file is made under, "tarvenix-", twelve letters or digits and
// ".part", in this letter case: a file of any other name is somebody's, however like one it looks.
TEST_F(WholeFile, TheSweepTakesExactlyTheNamesOfNewFiles) {
    const QStringList stay{
        QStringLiteral("TARVENIX-ABCDEFGHIJKL.PART"),  QStringLiteral("tarvenix-abc.def.ghij.part"),
        QStringLiteral("Tarvenix-ABCDEFGHIJKL.part"),  QStringLiteral("tarvenix-ABCDEFGHIJKL.Part"),
        QStringLiteral("tarvenix-ABCDEFGHIJK.part"),   QStringLiteral("tarvenix-ABCDEFGHIJKLM.part"),
        QStringLiteral("tarvenix-ABCDEFGHIJK-.part"),  QStringLiteral("tarvenix-ABCDEFGHIJKů.part"),
        QStringLiteral("xtarvenix-ABCDEFGHIJKL.part"), QStringLiteral("tarvenix-ABCDEFGHIJKL.part.LTX"),
        QStringLiteral("tarvenix-ABCDEFGHIJKL.partx"), QStringLiteral("tarvenix-ABCDEFGHIJKLpart"),
    };
    const QStringList go{QStringLiteral("tarvenix-Ab3dEf6hIj9L.part"),
                         QStringLiteral("tarvenix-000000000000.part")};
    for (const QString& name : stay + go)
        ASSERT_TRUE(writeFileBytes(path(name), name.toUtf8()));
    platform::removeInterruptedCopies(m_dir.path());
    QStringList left = stay;
    left.sort();
    EXPECT_EQ(entries(), left);
    for (const QString& name : stay)
        EXPECT_EQ(fileBytes(path(name)), name.toUtf8()) << name.toStdString();
}

// Any name that the file system takes can be written, however long: the temporary name never adds to it.
// A longer one fails with its cause and leaves nothing.
TEST_F(WholeFile, ANameAsLongAsTheSystemTakesIsWrittenWholeAndALongerOneFailsWithItsCause) {
    const QByteArray bytes = newText().toUtf8();
    const QString source = path(QStringLiteral("source"));
    ASSERT_TRUE(writeFileBytes(source, bytes));
    const auto named = [](qsizetype length, char16_t letter) {
        return QString(length - 4, letter) + QStringLiteral(".gif");
    };
    for (const qsizetype length : {244, 255}) {
        SCOPED_TRACE(length);
        const QString written = named(length, u'w');
        const QString copied = named(length, u'c');
        EXPECT_EQ(platform::writeWhole(path(written), bytes, platform::AtALink::TheName), std::nullopt);
        EXPECT_EQ(platform::copyWhole(source, path(copied), QFileDevice::ReadOwner | QFileDevice::WriteOwner,
                                      platform::ExistingTarget::Keep)
                      .failure,
                  std::nullopt);
        EXPECT_EQ(fileBytes(path(written)), bytes);
        EXPECT_EQ(fileBytes(path(copied)), bytes);
        EXPECT_EQ(entries(), (QStringList{copied, QStringLiteral("source"), written}));
        QFile::remove(path(written));
        QFile::remove(path(copied));
    }
    const QString tooLong = QStringLiteral("cesta k souboru je příliš dlouhá");
    EXPECT_EQ(platform::writeWhole(path(named(256, u'w')), bytes, platform::AtALink::TheName), tooLong);
    EXPECT_EQ(platform::copyWhole(source, path(named(256, u'c')), QFileDevice::ReadOwner,
                                  platform::ExistingTarget::Keep)
                  .failure,
              tooLong);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("source")});
}

// A link at the name, to a file elsewhere that is missing or there: each writer but the settings store's
// replaces the link by a file of its own, with the mode it gives any new file rather than that of the file
// the link points to, and a copy that keeps what is there keeps the link. The file elsewhere is never made
// nor changed.
TEST_F(WholeFile, AWriterThatTakesTheNameNeverWritesWhereALinkThereLeads) {
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("source")));
    ASSERT_TRUE(writeFileBytes(path(QStringLiteral("source/obr1.gif")), "new"));
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("elsewhere")));
    const QString target = path(QStringLiteral("target"));
    const QString elsewhere = path(QStringLiteral("elsewhere/file"));
    for (const bool there : {false, true}) {
        QFile::remove(elsewhere);
        if (there) {
            ASSERT_TRUE(writeFileBytes(elsewhere, "old"));
            ::chmod(QFile::encodeName(elsewhere).constData(), 0640);
        }
        const auto stays = [&] {
            EXPECT_EQ(QDir(path(QStringLiteral("elsewhere")))
                          .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                      there ? QStringList{QStringLiteral("file")} : QStringList());
            if (there) {
                EXPECT_EQ(fileBytes(elsewhere), "old");
                EXPECT_EQ(fileMode(elsewhere), 0640);
            }
        };
        for (const Writer& writer : kWriters) {
            if (writer.link != platform::AtALink::TheName)
                continue;
            SCOPED_TRACE(std::string(writer.name) +
                         (there ? ", a link to a file" : ", a link to a missing file"));
            QFile::remove(target);
            ASSERT_TRUE(QFile::link(elsewhere, target));
            EXPECT_EQ(writer.write(m_dir.path(), target, QStringLiteral("new")), std::nullopt);
            EXPECT_FALSE(QFileInfo(target).isSymLink());
            EXPECT_EQ(fileBytes(target), "new");
            QFile::remove(path(QStringLiteral("fresh")));
            EXPECT_EQ(writer.write(m_dir.path(), path(QStringLiteral("fresh")), QStringLiteral("new")),
                      std::nullopt);
            EXPECT_EQ(fileMode(target), fileMode(path(QStringLiteral("fresh"))));
            stays();
        }
        SCOPED_TRACE(there ? "a copy that keeps, a link to a file"
                           : "a copy that keeps, a link to a missing file");
        QFile::remove(target);
        ASSERT_TRUE(QFile::link(elsewhere, target));
        const platform::CopyResult kept = platform::copyWhole(
            path(QStringLiteral("source/obr1.gif")), target, QFileDevice::ReadOwner | QFileDevice::WriteOwner,
            platform::ExistingTarget::Keep);
        EXPECT_EQ(kept.failure, std::nullopt);
        EXPECT_TRUE(kept.kept);
        EXPECT_EQ(QFileInfo(target).symLinkTarget(), elsewhere);
        stays();
    }
}

TEST_F(WholeFile, ANewFileIsMadeAsTheProcessMakesAnyAndAReplacedOneKeepsItsMode) {
    const mode_t umask = ::umask(022);
    const QString target = path(QStringLiteral("lekce.LTX"));
    EXPECT_EQ(platform::writeWhole(target, "první", platform::AtALink::TheName), std::nullopt);
    EXPECT_EQ(fileMode(target), 0644);
    ::chmod(QFile::encodeName(target).constData(), 0600);
    EXPECT_EQ(platform::writeWhole(target, "druhý", platform::AtALink::TheName), std::nullopt);
    EXPECT_EQ(fileBytes(target), QByteArray("druhý"));
    EXPECT_EQ(fileMode(target), 0600);
    ::umask(umask);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("lekce.LTX")});
}

TEST_F(WholeFile, AFileThatCannotBeMadeNamesItsCause) {
    EXPECT_EQ(platform::writeWhole(path(QStringLiteral("chybi/lekce.LTX")), "x", platform::AtALink::TheName),
              QStringLiteral("soubor nebo složka neexistuje"));
    const platform::TextWriteResult text = platform::writeText1250(path(QStringLiteral("chybi/a.txt")), "x");
    EXPECT_EQ(text, platform::TextFileError::CannotOpen);
    EXPECT_EQ(text.cause, QStringLiteral("soubor nebo složka neexistuje"));
}

// A trace line that does not fit is taken back: the log never ends in a cut line.
TEST_F(WholeFile, AnAppendedLineIsWholeOrNotThere) {
    const QString log = path(QStringLiteral("log.txt"));
    const QByteArray before(kLimit - 20, 'a');
    ASSERT_TRUE(writeFileBytes(log, before));
    const testsupport::FileSizeLimit limit(kLimit);
    EXPECT_EQ(platform::appendLine1250(log, QString(40, u'b')), platform::TextFileError::CannotWrite);
    EXPECT_EQ(fileBytes(log), before);
    EXPECT_EQ(platform::appendLine1250(log, QStringLiteral("ok")), platform::TextFileError::None);
    EXPECT_EQ(fileBytes(log), before + "ok\r\n");
}

} // namespace
