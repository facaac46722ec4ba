// Each OS user's own data: the whole-file copy with the program's own mode, never of a source that cannot be
// opened (with the system's cause) or read the same twice, the first start's private copy of the delivered
// database (also when the copying process is killed halfway, never with the log files of a deleted one), the
// user's copy kept when the delivered one changes, and a writable staged folder that keeps holding its user's
// data itself.
#include "platform/file_copy.h"
#include "platform/os_error.h"
#include "platform/program_folder.h"
#include "platform/settings_store.h"
#include "platform/user_data.h"
#include "support/changing_read.h"
#include "support/child_process.h"
#include "support/failing_call.h"
#include "support/file_bytes.h"
#include "support/file_mode.h"
#include "support/file_size_limit.h"
#include "support/hang_guard.h"
#include "support/socket_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::copyWhole;
using platform::ExistingTarget;
using testsupport::fileBytes;
using testsupport::fileMode;

constexpr QFileDevice::Permissions kPrivate = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kShared = kPrivate | QFileDevice::ReadGroup | QFileDevice::ReadOther;

class CopyWhole : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    QString write(const QString& name, const QByteArray& bytes, int mode = 0644) const {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        ::chmod(QFile::encodeName(path(name)).constData(), static_cast<mode_t>(mode));
        return path(name);
    }
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    QTemporaryDir dir;
};

TEST_F(CopyWhole, TheCopyHasTheProgramsModeNeverTheSources) {
    const struct {
        int source;
        QFileDevice::Permissions mode;
        int expected;
    } cases[] = {
        {0600, kShared, 0644}, {0644, kPrivate, 0600}, {0755, kPrivate, 0600}, {0604, kShared, 0644}};
    for (const auto& c : cases) {
        const QString source = write(QStringLiteral("source"), "bytes", c.source);
        const QString target = path(QStringLiteral("target"));
        EXPECT_EQ(copyWhole(source, target, c.mode, ExistingTarget::Replace).failure, std::nullopt);
        EXPECT_EQ(fileBytes(target), QByteArray("bytes"));
        EXPECT_EQ(fileMode(target), c.expected) << std::oct << c.source;
        EXPECT_EQ(entries(), (QStringList{QStringLiteral("source"), QStringLiteral("target")}));
        QFile::remove(target);
    }
}

// Keep leaves a target that is there and says so; what is copied is the copy.
TEST_F(CopyWhole, ReplaceSwapsAnExistingTargetAndKeepLeavesIt) {
    const QString source = write(QStringLiteral("source"), "new");
    const QString target = write(QStringLiteral("target"), "old");
    const platform::CopyResult kept = copyWhole(source, target, kPrivate, ExistingTarget::Keep);
    EXPECT_EQ(kept.failure, std::nullopt);
    EXPECT_TRUE(kept.kept);
    EXPECT_EQ(fileBytes(target), QByteArray("old"));
    const platform::CopyResult replaced = copyWhole(source, target, kPrivate, ExistingTarget::Replace);
    EXPECT_EQ(replaced.failure, std::nullopt);
    EXPECT_FALSE(replaced.kept);
    EXPECT_EQ(fileBytes(target), QByteArray("new"));
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("source"), QStringLiteral("target")}));
    const platform::CopyResult made =
        copyWhole(source, path(QStringLiteral("new")), kPrivate, ExistingTarget::Keep);
    EXPECT_EQ(made.failure, std::nullopt);
    EXPECT_FALSE(made.kept);
    EXPECT_EQ(fileBytes(path(QStringLiteral("new"))), QByteArray("new"));
}

// A file that another process puts at the name while the copy is being made stays, and the copy says it kept
// it, whatever its bytes: only the copy's own file is the copy's.
TEST_F(CopyWhole, KeepSaysSoOfAFilePutAtTheNameMeanwhile) {
    const QString source = write(QStringLiteral("source"), "new");
    for (const QByteArray& theirs : {QByteArray("other"), QByteArray("new")}) {
        const QString target = path(QStringLiteral("target"));
        const testsupport::BeforeCall meanwhile(testsupport::SystemCall::Linkat,
                                                [&] { write(QStringLiteral("target"), theirs); });
        const platform::CopyResult copy = copyWhole(source, target, kPrivate, ExistingTarget::Keep);
        EXPECT_TRUE(meanwhile.ran());
        EXPECT_EQ(copy.failure, std::nullopt);
        EXPECT_TRUE(copy.kept) << theirs.toStdString();
        EXPECT_EQ(fileBytes(target), theirs);
        EXPECT_EQ(entries(), (QStringList{QStringLiteral("source"), QStringLiteral("target")}));
        QFile::remove(target);
    }
}

TEST_F(CopyWhole, AFailedCopyLeavesNoTargetAndNoTemporaryFile) {
    const QString source = write(QStringLiteral("source"), "bytes");
    EXPECT_NE(copyWhole(path(QStringLiteral("missing")), path(QStringLiteral("target")), kPrivate,
                        ExistingTarget::Keep)
                  .failure,
              std::nullopt);
    EXPECT_NE(copyWhole(source, path(QStringLiteral("no/folder/target")), kPrivate, ExistingTarget::Replace)
                  .failure,
              std::nullopt);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("source")});
}

// A source that is no regular file, or that no two reads agree on, is never copied, and the copy ends at
// once: a pipe without a writer would hold it for ever, a device without an end would fill the disk (the
// limit here stops one), a socket never opens, whether its mode lets one try or not, a file under /proc says
// it holds nothing and gives bytes, and a file being written reads other bytes the second time. The copy
// fails with its cause and leaves nothing, whichever way a target is put in place.
TEST_F(CopyWhole, ASourceThatCannotBeReadTheSameTwiceFailsWithItsCauseAndLeavesNothing) {
    const QString notAFile = QStringLiteral("není to obyčejný soubor");
    const QString changed = QStringLiteral("soubor se během kopírování změnil");
    const QString changing = write(QStringLiteral("changing"), "the bytes of a file being written");
    const QString pipe = path(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString socket = path(QStringLiteral("socket"));
    const QString closedSocket = path(QStringLiteral("closed socket"));
    ASSERT_TRUE(testsupport::makeSocket(socket));
    ASSERT_TRUE(testsupport::makeSocket(closedSocket));
    ASSERT_EQ(::chmod(QFile::encodeName(closedSocket).constData(), 0), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/uptime"), path(QStringLiteral("uptime"))));
    const struct {
        const char* name;
        QString source;
        QString cause;
    } cases[] = {
        {"a pipe without a writer", pipe, notAFile},
        {"a device without an end", QStringLiteral("/dev/zero"), notAFile},
        {"a folder", path(QStringLiteral("folder")), notAFile},
        {"a socket", socket, notAFile},
        {"a socket of mode 000", closedSocket, notAFile},
        {"a file under /proc", QStringLiteral("/proc/uptime"), changed},
        {"a link to a file under /proc", path(QStringLiteral("uptime")), changed},
        {"a file that reads other bytes the second time", changing, changed},
    };
    const QStringList before = entries();
    for (const auto& c : cases)
        for (const ExistingTarget existing : {ExistingTarget::Keep, ExistingTarget::Replace}) {
            SCOPED_TRACE(c.name);
            const testsupport::HangGuard guard(c.name);
            const testsupport::FileSizeLimit limit(1 << 20);
            const testsupport::ChangingFile changes(changing);
            EXPECT_EQ(copyWhole(c.source, path(QStringLiteral("target")), kPrivate, existing).failure,
                      c.cause);
            EXPECT_EQ(entries(), before);
        }
}

// No descriptor is left to open a file with, as in a process that holds as many as it may: the next open
// fails with EMFILE until it ends.
class NoFreeDescriptor {
public:
    NoFreeDescriptor() {
        ::getrlimit(RLIMIT_NOFILE, &m_before);
        const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        ::close(lowestFree);
        rlimit limit = m_before;
        limit.rlim_cur = static_cast<rlim_t>(lowestFree);
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
    ~NoFreeDescriptor() { ::setrlimit(RLIMIT_NOFILE, &m_before); }
    NoFreeDescriptor(const NoFreeDescriptor&) = delete;
    NoFreeDescriptor& operator=(const NoFreeDescriptor&) = delete;

private:
    rlimit m_before{};
};

// A source whose open fails for another cause than being no regular file names the system's own cause: a
// missing file, a link to nothing, a link that leads round in a circle, and a regular file when the process
// has no descriptor left. The copy leaves nothing.
TEST_F(CopyWhole, ASourceThatCannotBeOpenedFailsWithTheSystemsCause) {
    const QString regular = write(QStringLiteral("source"), "bytes");
    ASSERT_TRUE(QFile::link(path(QStringLiteral("nowhere")), path(QStringLiteral("dangling"))));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("loop")), path(QStringLiteral("loop"))));
    const struct {
        const char* name;
        QString source;
        bool noDescriptor;
        int errorNumber;
    } cases[] = {
        {"a missing file", path(QStringLiteral("missing")), false, ENOENT},
        {"a link to nothing", path(QStringLiteral("dangling")), false, ENOENT},
        {"a link to itself", path(QStringLiteral("loop")), false, ELOOP},
        {"a regular file without a free descriptor", regular, true, EMFILE},
    };
    const QStringList before = entries();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<QString> failure;
        {
            std::optional<NoFreeDescriptor> none;
            if (c.noDescriptor)
                none.emplace();
            failure =
                copyWhole(c.source, path(QStringLiteral("target")), kPrivate, ExistingTarget::Keep).failure;
        }
        EXPECT_EQ(failure, platform::osErrorCause(c.errorNumber));
        EXPECT_EQ(entries(), before);
    }
}

// The copying process is killed while it is halfway through the source, by the file size limit with the
// system's signal for it left to kill: the target's name never appears, and what it left is removed as an
// interrupted copy's. A later copy makes it whole.
TEST_F(CopyWhole, ACopyKilledHalfwayLeavesNoTargetAndTheNextOneIsWhole) {
    const QByteArray half(1 << 20, 'x');
    const QString source = write(QStringLiteral("source"), half + half);
    QTemporaryDir home;
    const QString target = QDir(home.path()).filePath(QStringLiteral("data.dat"));
    const auto killed =
        testsupport::runChild(testsupport::helperProgram(), {QStringLiteral("copy"), source, target}, {},
                              testsupport::kChildLimitMs, [] {
                                  std::signal(SIGXFSZ, SIG_DFL);
                                  rlimit limit{};
                                  ::getrlimit(RLIMIT_CORE, &limit);
                                  limit.rlim_cur = 0;
                                  ::setrlimit(RLIMIT_CORE, &limit);
                                  ::getrlimit(RLIMIT_FSIZE, &limit);
                                  limit.rlim_cur = 3 << 19; // a half and a quarter of the source
                                  ::setrlimit(RLIMIT_FSIZE, &limit);
                              });
    EXPECT_TRUE(killed.finished);
    EXPECT_EQ(killed.exitCode, -1) << "killed, not ended: " << killed.out.toStdString();
    EXPECT_FALSE(QFile::exists(target));
    const QStringList parts{QStringLiteral("*.part")};
    EXPECT_EQ(QDir(home.path()).entryList(parts, QDir::Files | QDir::Hidden).size(), 1)
        << "what the kill left";
    platform::removeInterruptedCopies(home.path());
    EXPECT_EQ(QDir(home.path()).entryList(parts, QDir::Files | QDir::Hidden), QStringList());

    const auto whole =
        testsupport::runChild(testsupport::helperProgram(), {QStringLiteral("copy"), source, target});
    EXPECT_EQ(whole.out.trimmed(), QStringLiteral("copied")) << whole.err.toStdString();
    EXPECT_EQ(fileBytes(target), half + half);
    EXPECT_EQ(fileMode(target), 0600);
}

// A staged folder as the build leaves it and its owner's runs use it: the owner's database, and the
// delivered one that the build keeps untouched in delivery/.
class UserData : public ::testing::Test {
protected:
    UserData() {
        platform::setProgramFolder(program.path());
        writeIn(program.path(), QStringLiteral("data.dat"), "the owner's users and answers");
        writeIn(program.path(), QStringLiteral("delivery/data.dat"), "delivered");
    }
    static void writeIn(const QString& folder, const QString& name, const QByteArray& bytes,
                        int mode = 0644) {
        const QString path = QDir(folder).filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        ::chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(mode));
    }
    ~UserData() override {
        platform::setUserDataFolder(QString());
        platform::setProgramFolder(QString());
    }

    QTemporaryDir program;
    QTemporaryDir home;
};

TEST_F(UserData, TheFirstStartCopiesTheDeliveredDatabasePrivatelyAndANewerOneNeverReplacesIt) {
    const QString folder = QDir(home.path()).filePath(QStringLiteral("share/Tarvenix"));
    platform::setUserDataFolder(folder);
    ASSERT_TRUE(platform::userDataApart());

    EXPECT_EQ(platform::prepareUserData(), std::nullopt);
    const QString copy = QDir(folder).filePath(QStringLiteral("data.dat"));
    EXPECT_EQ(fileMode(folder), 0700);
    EXPECT_EQ(fileMode(copy), 0600);
    EXPECT_EQ(fileBytes(copy), QByteArray("delivered"));

    QFile user(copy);
    ASSERT_TRUE(user.open(QIODevice::WriteOnly));
    user.write("the user's answers");
    user.close();
    writeIn(program.path(), QStringLiteral("delivery/data.dat"), "a newer delivery");
    EXPECT_EQ(platform::prepareUserData(), std::nullopt);
    EXPECT_EQ(fileBytes(copy), QByteArray("the user's answers"));
}

// A disk that fills during the first start's copy: the message says why, no database stands under its
// name and nothing of the copy is left, so the next start copies it whole.
TEST_F(UserData, AFirstStartCopyThatCannotBeWrittenWholeSaysWhyAndLeavesNoDatabase) {
    writeIn(program.path(), QStringLiteral("delivery/data.dat"), QByteArray(4000, 'd'));
    const QString folder = QDir(home.path()).filePath(QStringLiteral("Tarvenix"));
    platform::setUserDataFolder(folder);
    const QString copy = QDir(folder).filePath(QStringLiteral("data.dat"));
    {
        const testsupport::FileSizeLimit limit(1000);
        EXPECT_EQ(platform::prepareUserData(),
                  QStringLiteral("Nelze vytvořit vlastní kopii databáze %1: soubor by byl větší, než systém "
                                 "dovoluje")
                      .arg(copy));
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_EQ(platform::prepareUserData(), std::nullopt);
    EXPECT_EQ(fileBytes(copy), QByteArray(4000, 'd'));
}

// A program killed before the user deleted data.dat leaves the old file's log beside it; the fresh copy
// never meets that log. The log of a database that is there is the database's own and stays.
TEST_F(UserData, TheFirstStartRemovesTheLogFilesOfADeletedDatabaseOnly) {
    const QDir folder(QDir(home.path()).filePath(QStringLiteral("Tarvenix")));
    platform::setUserDataFolder(folder.path());
    ASSERT_EQ(platform::makeUserFolder(folder.path()), std::nullopt);
    const QStringList sides = {QStringLiteral("data.dat-journal"), QStringLiteral("data.dat-shm"),
                               QStringLiteral("data.dat-wal")};
    const auto plant = [&](const QStringList& names) {
        for (const QString& name : names) {
            QFile file(folder.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("old log of " + name.toLatin1());
        }
    };
    const auto files = [&] { return folder.entryList(QDir::Files | QDir::Hidden, QDir::Name).join(u' '); };

    plant(sides);
    EXPECT_EQ(platform::prepareUserData(), std::nullopt);
    EXPECT_EQ(files(), QStringLiteral("data.dat"));
    EXPECT_EQ(fileBytes(folder.filePath(QStringLiteral("data.dat"))), QByteArray("delivered"));

    plant(sides);
    EXPECT_EQ(platform::prepareUserData(), std::nullopt);
    EXPECT_EQ(files(), (QStringList{QStringLiteral("data.dat")} + sides).join(u' '));
    for (const QString& name : sides)
        EXPECT_EQ(fileBytes(folder.filePath(name)), "old log of " + name.toLatin1());
}

// A log that cannot be removed stops the copy, which would take it in; the message names the log and the
// cause in Czech.
TEST_F(UserData, ALogOfADeletedDatabaseThatCannotBeRemovedIsReportedInCzech) {
    const QDir folder(QDir(home.path()).filePath(QStringLiteral("Tarvenix")));
    platform::setUserDataFolder(folder.path());
    ASSERT_TRUE(folder.mkpath(QStringLiteral("data.dat-wal/held")));
    EXPECT_EQ(
        platform::prepareUserData(),
        QStringLiteral("Nelze vytvořit vlastní kopii databáze %1: %2 nelze odstranit: na místě souboru je "
                       "složka")
            .arg(folder.filePath(QStringLiteral("data.dat")),
                 folder.filePath(QStringLiteral("data.dat-wal"))));
    EXPECT_FALSE(folder.exists(QStringLiteral("data.dat")));
}

// The message names the folder and says why it cannot be made, in Czech.
TEST_F(UserData, AFolderThatCannotBeMadeIsReportedWithItsCauseInCzech) {
    QFile blocker(QDir(home.path()).filePath(QStringLiteral("share")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString folder = QDir(home.path()).filePath(QStringLiteral("share/Tarvenix"));
    platform::setUserDataFolder(folder);
    EXPECT_EQ(
        platform::prepareUserData(),
        QStringLiteral("Nelze vytvořit složku pro data uživatele %1: část cesty není složka").arg(folder));
}

// The owner's database, its logs, the trace log and the media their imports brought become private, also
// where an earlier start left them readable; what the build delivered stays readable for the others.
TEST_F(UserData, AWritableStagedFolderKeepsHoldingItsUsersDataPrivately) {
    EXPECT_FALSE(platform::programInstalled());
    EXPECT_FALSE(platform::userDataApart());
    EXPECT_EQ(platform::userDataFolder(), program.path());
    const QStringList own{"data.dat-wal", "data.dat-shm", "log.txt", "PicBank/user_2_cat.jpg",
                          "SndBank/user_2_cat.wav"};
    for (const QString& name : own)
        writeIn(program.path(), name, "the owner's", 0644);
    const QStringList delivered{"PicBank/cat.jpg", "SndBank/cat.wav"};
    for (const QString& name : delivered)
        writeIn(program.path(), name, "delivered", 0644);
    const QStringList before = QDir(program.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    EXPECT_EQ(platform::prepareUserData(), std::nullopt);
    EXPECT_EQ(QDir(program.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    EXPECT_FALSE(QDir(home.path()).exists(QStringLiteral("Tarvenix")));
    const QDir staged(program.path());
    EXPECT_EQ(fileMode(staged.filePath(QStringLiteral("data.dat"))), 0600);
    for (const QString& name : own)
        EXPECT_EQ(fileMode(staged.filePath(name)), 0600) << name.toStdString();
    for (const QString& name : delivered + QStringList{QStringLiteral("delivery/data.dat")})
        EXPECT_EQ(fileMode(staged.filePath(name)), 0644) << name.toStdString();
    for (const char* media : {"PicBank", "SndBank", "delivery"})
        EXPECT_EQ(fileMode(staged.filePath(QString::fromLatin1(media))) & 0005, 0005) << media;
    EXPECT_EQ(fileBytes(staged.filePath(QStringLiteral("data.dat"))),
              QByteArray("the owner's users and answers"));
}

// Another OS user's first start of the staged folder (apart, as the folder is not theirs to write) takes
// the delivered database, never the one the folder's owner works in; an earlier version's folder and
// files left readable become private.
TEST_F(UserData, AnotherUsersFirstStartOfAStagedFolderTakesTheDeliveredDatabaseOnly) {
    const QString folder = QDir(home.path()).filePath(QStringLiteral("Tarvenix"));
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/PicBank")));
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    writeIn(folder, QStringLiteral("PicBank/user_1_dog.jpg"), "imported", 0644);
    platform::setUserDataFolder(folder);
    EXPECT_EQ(platform::prepareUserData(), std::nullopt);
    EXPECT_EQ(fileBytes(QDir(folder).filePath(QStringLiteral("data.dat"))), QByteArray("delivered"));
    EXPECT_EQ(fileMode(folder), 0700);
    EXPECT_EQ(fileMode(folder + QStringLiteral("/PicBank")), 0700);
    EXPECT_EQ(fileMode(folder + QStringLiteral("/PicBank/user_1_dog.jpg")), 0600);
}

// What a copy killed halfway left is removed at the next start, in the data folder and its media folders;
// a file of the same kind that a running copy still holds stays, as does anything else: a picture whose
// imported name only looks like a leftover ("user_1_kocka.zaloha.part"), and the leftovers of earlier
// versions ("<target>.XXXXXX.part"), which no name tells apart from such a picture.
TEST_F(UserData, TheNextStartRemovesTheLeftoversOfAnInterruptedCopyAndNothingElse) {
    const QDir folder(QDir(home.path()).filePath(QStringLiteral("Tarvenix")));
    platform::setUserDataFolder(folder.path());
    const QStringList leftovers{"tarvenix-Ab12Cd34Ef56.part", "PicBank/tarvenix-xY34zW000000.part",
                                "SndBank/tarvenix-000000000000.part"};
    for (const QString& name : leftovers)
        writeIn(folder.path(), name, "half", 0600);
    const QStringList kept{"notes.part",
                           "PicBank/cat.part.jpg",
                           "PicBank/user_1_kocka.zaloha.part",
                           "SndBank/user_1_kocka.zaloha.part",
                           "PicBank/x.abcdef.part",
                           "x.abcdef.part",
                           "data.dat.Ab12Cd.part",
                           "PicBank/tarvenix-short.part"};
    for (const QString& name : kept)
        writeIn(folder.path(), name, "other", 0600);
    writeIn(folder.path(), QStringLiteral("tarvenix-Running00000.part"), "being copied", 0600);
    QFile running(folder.filePath(QStringLiteral("tarvenix-Running00000.part")));
    ASSERT_TRUE(running.open(QIODevice::ReadOnly));
    ASSERT_EQ(::flock(running.handle(), LOCK_EX), 0);

    // The settings store's folder too: a change killed while it wrote its new file.
    const QString settings = QFileInfo(platform::SettingsStore::defaultFilePath()).absolutePath();
    writeIn(settings, QStringLiteral("tarvenix-Qw12Er000000.part"), "{\"half", 0600);

    EXPECT_EQ(platform::prepareUserData(), std::nullopt);
    EXPECT_FALSE(QDir(settings).exists(QStringLiteral("tarvenix-Qw12Er000000.part")));
    for (const QString& name : leftovers)
        EXPECT_FALSE(folder.exists(name)) << name.toStdString();
    for (const QString& name : kept + QStringList{QStringLiteral("tarvenix-Running00000.part")})
        EXPECT_TRUE(folder.exists(name)) << name.toStdString();
    EXPECT_EQ(fileBytes(folder.filePath(QStringLiteral("data.dat"))), QByteArray("delivered"));
}

} // namespace
