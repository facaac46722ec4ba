#include "platform/settings_store.h"
#include "support/child_process.h"
#include "support/failing_call.h"
#include "support/file_bytes.h"
#include "support/file_mode.h"
#include "support/modes_apply.h"
#include "support/socket_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using testsupport::fileBytes;
using testsupport::fileMode;
using testsupport::helperProgram;
using testsupport::runChild;

class SettingsStore : public ::testing::Test {
protected:
    QTemporaryDir m_dir;
    platform::SettingsStore m_store{m_dir.filePath(QStringLiteral("sub/settings.json"))};
};

// What a link holds; empty for what is no link.
QString linkText(const QString& path) {
    char text[4096];
    const ssize_t length = ::readlink(QFile::encodeName(path).constData(), text, sizeof text);
    return length < 0 ? QString() : QFile::decodeName(QByteArray(text, length));
}

// Whatever is in the folder, hidden and special files included, by name.
QStringList everythingIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

TEST_F(SettingsStore, SavesReadsAndDeletesByApplicationSectionAndKey) {
    EXPECT_EQ(m_store.value("QZ4", "set", "command"), QString());
    ASSERT_TRUE(m_store.setValue("QZ4", "set", "command", "apple"));
    ASSERT_TRUE(m_store.setValue("TX", "set", "path", "/opt/x/tarvenix"));
    EXPECT_EQ(m_store.value("QZ4", "set", "command"), "apple");
    EXPECT_EQ(m_store.value("QZ4", "set", "path"), QString());
    EXPECT_EQ(m_store.value("QZ4", "other", "command"), QString());
    ASSERT_TRUE(m_store.setValue("QZ4", "set", "command", "žluťoučký kůň; Lekce"));
    EXPECT_EQ(m_store.value("QZ4", "set", "command"), "žluťoučký kůň; Lekce");
    EXPECT_TRUE(m_store.remove("QZ4", "set", "command"));
    EXPECT_EQ(m_store.value("QZ4", "set", "command"), QString());
    EXPECT_TRUE(m_store.remove("QZ4", "set", "command")) << "an absent key is no failure";
    EXPECT_EQ(m_store.value("TX", "set", "path"), "/opt/x/tarvenix");
}

// Equal values stay two entries; removing one by its id leaves the other and the rest of the store; the
// key goes with its last entry. A single text (as an earlier program left it) is one entry without an id,
// until an append gives it one of its own.
TEST_F(SettingsStore, AQueueKeepsEveryAppendedValueInOrderAndRemovesEntriesByTheirIds) {
    ASSERT_TRUE(m_store.setValue("TX", "set", "path", "/opt/x/tarvenix"));
    EXPECT_TRUE(m_store.queue("QZ4", "set", "command").isEmpty());
    for (const char* value : {"apple", "a.LTX", "apple"})
        ASSERT_TRUE(m_store.append("QZ4", "set", "command", value));
    platform::SettingsStore other(m_store.filePath());
    const auto entries = other.queue("QZ4", "set", "command");
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].value, "apple");
    EXPECT_EQ(entries[1].value, "a.LTX");
    EXPECT_EQ(entries[2].value, "apple");
    EXPECT_NE(entries[0].id, entries[2].id);
    EXPECT_TRUE(other.removeEntry("QZ4", "set", "command", entries[2].id));
    EXPECT_TRUE(other.removeEntry("QZ4", "set", "command", entries[2].id)) << "gone already: no failure";
    ASSERT_EQ(m_store.queue("QZ4", "set", "command").size(), 2);
    EXPECT_EQ(m_store.queue("QZ4", "set", "command")[0].id, entries[0].id);
    EXPECT_TRUE(m_store.removeEntry("QZ4", "set", "command", entries[0].id));
    EXPECT_TRUE(m_store.removeEntry("QZ4", "set", "command", entries[1].id));
    EXPECT_TRUE(m_store.queue("QZ4", "set", "command").isEmpty());
    EXPECT_EQ(m_store.value("TX", "set", "path"), "/opt/x/tarvenix");

    ASSERT_TRUE(m_store.setValue("QZ4", "set", "command", "pear"));
    ASSERT_EQ(m_store.queue("QZ4", "set", "command").size(), 1);
    EXPECT_EQ(m_store.queue("QZ4", "set", "command")[0].id, QString());
    ASSERT_TRUE(m_store.append("QZ4", "set", "command", "plum"));
    const auto mixed = m_store.queue("QZ4", "set", "command");
    ASSERT_EQ(mixed.size(), 2);
    EXPECT_EQ(mixed[0].value, "pear");
    EXPECT_EQ(mixed[1].value, "plum");
    EXPECT_TRUE(platform::SettingsStore::eachHasItsOwnId(mixed)) << "the text that waited has its own id";
}

// The file is replaced whole by every write, so a write shows as a new file (a new inode).
TEST_F(SettingsStore, AValueItAlreadyHoldsIsNotWrittenAgain) {
    const auto inode = [this] {
        struct stat info {};
        return ::stat(QFile::encodeName(m_store.filePath()).constData(), &info) == 0 ? info.st_ino : 0;
    };
    ASSERT_TRUE(m_store.setValue("TX", "set", "path", "/opt/x/tarvenix"));
    const auto first = inode();
    ASSERT_NE(first, 0u);
    ASSERT_TRUE(m_store.setValue("TX", "set", "path", "/opt/x/tarvenix"));
    EXPECT_EQ(inode(), first) << "the same value rewrote the file";
    ASSERT_TRUE(m_store.setValue("TX", "set", "path", "/opt/y/tarvenix"));
    EXPECT_NE(inode(), first);
    EXPECT_EQ(m_store.value("TX", "set", "path"), "/opt/y/tarvenix");

    ASSERT_TRUE(m_store.append("QZ4", "set", "command", "apple"));
    const auto queued = inode();
    ASSERT_TRUE(m_store.removeEntry("QZ4", "set", "command", "gone already"));
    const platform::SettingsStore::Given given = m_store.giveEachItsOwnId("QZ4", "set", "command");
    EXPECT_TRUE(given.written);
    EXPECT_FALSE(given.taken.has_value());
    EXPECT_EQ(inode(), queued) << "an entry gone already, or ids that each entry has, rewrote the file";
    ASSERT_TRUE(m_store.setValue("QZ4", "set", "command", "apple")) << "a queue becomes a single value";
    EXPECT_EQ(m_store.queue("QZ4", "set", "command").size(), 1);
    EXPECT_EQ(m_store.queue("QZ4", "set", "command")[0].id, QString());
}

TEST_F(SettingsStore, DamagedFileReadsEmptyAndIsMovedAsideByTheNextSave) {
    QDir().mkpath(m_dir.filePath("sub"));
    QFile file(m_store.filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\"QZ4\": {\"set\": ");
    file.close();
    EXPECT_EQ(m_store.value("QZ4", "set", "command"), QString());
    ASSERT_TRUE(m_store.setValue("QZ4", "set", "command", "pear"));
    EXPECT_EQ(m_store.value("QZ4", "set", "command"), "pear");
    EXPECT_TRUE(QFile::exists(m_store.filePath() + ".bad"));
}

// The store never writes a file larger than it reads: such a file would read as empty, and the next change
// would set every value in it aside. A change that would outgrow it says why and leaves the file byte for
// byte, the waiting entry included; a change up to the very size it reads is written and read back.
TEST_F(SettingsStore, AChangeThatWouldOutgrowWhatTheStoreReadsIsRefusedAndTheFileStays) {
    const QString cause = QStringLiteral("soubor nastavení by byl větší, než program dokáže přečíst");
    ASSERT_TRUE(m_store.setValue("TX", "set", "path", "/opt/x/tarvenix"));
    ASSERT_TRUE(m_store.append("QZ4", "set", "command", "/home/eva/Čekající.LTX"));
    const QString waiting = m_store.queue("QZ4", "set", "command").value(0).id;
    ASSERT_TRUE(m_store.setValue("QZ4", "set", "pad", ""));
    const QString path = m_store.filePath();
    const qsizetype room = platform::SettingsStore::kLargestFile - fileBytes(path).size();
    const QStringList files{QStringLiteral("settings.json"), QStringLiteral("settings.json.lock")};

    // A control character is written as six ("\u0001"): two arguments of a start as long as the system
    // takes make a file of 1.2 MB.
    const QString controls = QString(100000, QChar(1)) + u' ' + QString(100000, QChar(1));
    const QByteArray before = fileBytes(path);
    const struct {
        const char* change;
        std::function<platform::SettingsStore::Written()> make;
    } changes[] = {
        {"append", [&] { return m_store.append("QZ4", "set", "command", controls); }},
        {"set", [&] { return m_store.setValue("QZ4", "set", "command", controls); }},
        {"set one byte over", [&] { return m_store.setValue("QZ4", "set", "pad", QString(room + 1, u'x')); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        EXPECT_EQ(c.make().failure, cause);
        EXPECT_EQ(fileBytes(path), before);
        EXPECT_EQ(QDir(m_dir.filePath("sub")).entryList(QDir::Files | QDir::Hidden, QDir::Name), files);
    }
    const auto queue = m_store.queue("QZ4", "set", "command");
    ASSERT_EQ(queue.size(), 1);
    EXPECT_EQ(queue[0].id, waiting);
    EXPECT_EQ(queue[0].value, "/home/eva/Čekající.LTX");

    ASSERT_TRUE(m_store.setValue("QZ4", "set", "pad", QString(room, u'x')));
    EXPECT_EQ(fileBytes(path).size(), platform::SettingsStore::kLargestFile);
    EXPECT_EQ(m_store.value("QZ4", "set", "pad"), QString(room, u'x'));
    EXPECT_EQ(m_store.value("TX", "set", "path"), "/opt/x/tarvenix");
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".bad")));
}

// A queue whose ids would make the file larger than the store reads: the first entry without an id of its
// own is taken out instead and given back, so the queue shrinks. Only a change that is written takes it out;
// one that fails at the rename gives nothing and leaves the file as it was, or the entry would be acted on
// and still wait.
TEST_F(SettingsStore, IdsThatDoNotFitTakeTheFirstEntryWithoutOneOutOnlyWhenTheFileIsWritten) {
    QByteArray queue = "\"/home/eva/a.LTX\"";
    for (int i = 0; i < 20000; ++i)
        queue += ", \"\"";
    QDir().mkpath(m_dir.filePath("sub"));
    const QByteArray before =
        "{\"TX\": {\"set\": {\"path\": \"/opt/x/tarvenix\"}}, \"QZ4\": {\"set\": {\"command\": [" + queue +
        "]}}}";
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "the rename fails" : "written");
        ASSERT_TRUE(testsupport::writeFileBytes(m_store.filePath(), before));
        std::optional<testsupport::FailingCall> rename;
        if (fails)
            rename.emplace(testsupport::SystemCall::Renameat, EIO);
        const platform::SettingsStore::Given given = m_store.giveEachItsOwnId("QZ4", "set", "command");
        EXPECT_EQ(!given.written, fails);
        if (fails) {
            EXPECT_TRUE(rename->struck());
            EXPECT_FALSE(given.taken.has_value());
            EXPECT_EQ(fileBytes(m_store.filePath()), before);
            continue;
        }
        ASSERT_TRUE(given.taken);
        EXPECT_EQ(given.taken->id, QString());
        EXPECT_EQ(given.taken->value, "/home/eva/a.LTX");
        const auto left = m_store.queue("QZ4", "set", "command");
        ASSERT_EQ(left.size(), 20000);
        EXPECT_EQ(left[0].value, QString());
        EXPECT_EQ(m_store.value("TX", "set", "path"), "/opt/x/tarvenix");
    }
}

// A user who keeps the settings file elsewhere, behind a link or two: a change goes to the file the link
// finally points to, written whole in that file's folder with that file's mode, and the link stays a link.
TEST_F(SettingsStore, AChangeToALinkedFileGoesToTheFileItPointsToAndTheLinkStays) {
    const QString sub = m_dir.filePath("sub");
    const QString elsewhere = m_dir.filePath("elsewhere");
    const QString file = elsewhere + QStringLiteral("/settings.json");
    const struct {
        const char* how;
        QString link;       // what sub/settings.json holds
        QString middleLink; // a link between, when not empty
    } cases[] = {
        {"a link", QStringLiteral("../elsewhere/settings.json"), QString()},
        {"a link to a link", m_dir.filePath("middle.json"), file},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        QDir(sub).removeRecursively();
        QDir(elsewhere).removeRecursively();
        QFile::remove(m_dir.filePath("middle.json"));
        ASSERT_TRUE(QDir().mkpath(sub));
        ASSERT_TRUE(QDir().mkpath(elsewhere));
        ASSERT_TRUE(
            testsupport::writeFileBytes(file, "{\"TX\": {\"set\": {\"path\": \"/opt/x/tarvenix\"}}}"));
        ::chmod(QFile::encodeName(file).constData(), 0640);
        if (!c.middleLink.isEmpty()) {
            ASSERT_TRUE(QFile::link(c.middleLink, m_dir.filePath("middle.json")));
        }
        ASSERT_EQ(::symlink(QFile::encodeName(c.link).constData(),
                            QFile::encodeName(m_store.filePath()).constData()),
                  0);

        ASSERT_TRUE(m_store.setValue("QZ4", "set", "command", "apple"));
        ASSERT_TRUE(m_store.append("QZ4", "set", "command", "pear"));

        EXPECT_EQ(linkText(m_store.filePath()), c.link) << "the link as it was";
        if (!c.middleLink.isEmpty()) {
            EXPECT_EQ(linkText(m_dir.filePath("middle.json")), c.middleLink);
        }
        const QByteArray written = fileBytes(file);
        EXPECT_TRUE(written.contains("apple") && written.contains("pear")) << written.toStdString();
        EXPECT_TRUE(written.contains("/opt/x/tarvenix"));
        EXPECT_EQ(fileMode(file), 0640);
        EXPECT_EQ(platform::SettingsStore(file).value("TX", "set", "path"), "/opt/x/tarvenix");
        EXPECT_EQ(everythingIn(sub),
                  (QStringList{QStringLiteral("settings.json"), QStringLiteral("settings.json.lock")}));
        EXPECT_EQ(everythingIn(elsewhere), QStringList{QStringLiteral("settings.json")});
    }
}

// A link to a settings file that is not there yet: the first change makes the file where the link points,
// and the link stays. Where the folder it points into is missing too, the change says why and leaves the
// link as it was; it is never replaced by a plain file.
TEST_F(SettingsStore, AChangeToALinkToAMissingFileMakesTheFileWhereItPointsOrSaysWhy) {
    const QString sub = m_dir.filePath("sub");
    const QString elsewhere = m_dir.filePath("elsewhere");
    const QString middle = m_dir.filePath("middle.json");
    const struct {
        const char* how;
        QString link;       // what sub/settings.json holds
        QString middleLink; // a link between, when not empty
        bool folder;        // whether elsewhere/ is there
    } cases[] = {
        {"a link", QStringLiteral("../elsewhere/settings.json"), QString(), true},
        {"a link by the whole path", elsewhere + QStringLiteral("/settings.json"), QString(), true},
        {"a link to a link", middle, QStringLiteral("elsewhere/settings.json"), true},
        {"a link into a missing folder", QStringLiteral("../elsewhere/settings.json"), QString(), false},
        {"a link to a link into a missing folder", middle, QStringLiteral("elsewhere/settings.json"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        QDir(sub).removeRecursively();
        QDir(elsewhere).removeRecursively();
        QFile::remove(middle);
        ASSERT_TRUE(QDir().mkpath(sub));
        if (c.folder) {
            ASSERT_TRUE(QDir().mkpath(elsewhere));
        }
        if (!c.middleLink.isEmpty()) {
            ASSERT_EQ(
                ::symlink(QFile::encodeName(c.middleLink).constData(), QFile::encodeName(middle).constData()),
                0);
        }
        ASSERT_EQ(::symlink(QFile::encodeName(c.link).constData(),
                            QFile::encodeName(m_store.filePath()).constData()),
                  0);

        const platform::SettingsStore::Written written = m_store.setValue("QZ4", "set", "command", "apple");

        EXPECT_EQ(linkText(m_store.filePath()), c.link) << "the link as it was";
        if (!c.middleLink.isEmpty()) {
            EXPECT_EQ(linkText(middle), c.middleLink);
        }
        EXPECT_EQ(everythingIn(sub),
                  (QStringList{QStringLiteral("settings.json"), QStringLiteral("settings.json.lock")}));
        if (!c.folder) {
            EXPECT_EQ(written.failure, QStringLiteral("soubor nebo složka neexistuje"));
            EXPECT_FALSE(QFileInfo::exists(elsewhere));
            EXPECT_EQ(m_store.value("QZ4", "set", "command"), QString());
            continue;
        }
        EXPECT_TRUE(written) << written.failure.value_or(QString()).toStdString();
        EXPECT_EQ(everythingIn(elsewhere), QStringList{QStringLiteral("settings.json")});
        EXPECT_EQ(platform::SettingsStore(elsewhere + QStringLiteral("/settings.json"))
                      .value("QZ4", "set", "command"),
                  "apple");
        EXPECT_EQ(m_store.value("QZ4", "set", "command"), "apple");
    }
}

TEST_F(SettingsStore, ALockHeldByAnotherWriterMakesTheSaveFail) {
    QDir().mkpath(m_dir.filePath("sub"));
    QLockFile held(m_store.filePath() + ".lock");
    ASSERT_TRUE(held.tryLock(0));
    EXPECT_EQ(m_store.setValue("QZ4", "set", "command", "apple").failure,
              QStringLiteral("soubor nastavení právě zapisuje jiný program"));
    EXPECT_EQ(m_store.value("QZ4", "set", "command"), QString());
}

// A file that cannot be read is no empty store: a change written over it would lose the program's path and
// the waiting hand-offs. It reads as absent, every change says why, and the file stays as it was. Where a
// read fails, a link to the process's own memory stands in: its first bytes cannot be read (EIO). A link
// that leads round in a circle never reaches a file.
TEST_F(SettingsStore, AFileThatCannotBeReadIsLeftAsItWasAndEveryChangeSaysWhy) {
    ASSERT_TRUE(m_store.setValue("TX", "set", "path", "/opt/x/tarvenix"));
    ASSERT_TRUE(m_store.append("QZ4", "set", "command", "apple"));
    const QString entryId = m_store.queue("QZ4", "set", "command").value(0).id;
    const QString path = m_store.filePath();
    const QByteArray bytes = fileBytes(path);
    const struct {
        const char* how;
        std::function<void()> make;
        QString cause;
    } cases[] = {
        {"mode 000", [&] { ::chmod(QFile::encodeName(path).constData(), 0); },
         QStringLiteral("chybí oprávnění k souboru nebo ke složce")},
        {"a link to itself",
         [&] {
             QFile::remove(path);
             ::symlink("settings.json", QFile::encodeName(path).constData());
         },
         QStringLiteral("odkazy v cestě k souboru vedou v kruhu nebo je jich příliš mnoho")},
        {"a read error",
         [&] {
             QFile::remove(path);
             QFile::link(QStringLiteral("/proc/self/mem"), path);
         },
         QStringLiteral("disk se nepodařilo přečíst nebo na něj zapsat")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        c.make();
        const QStringList files = QDir(m_dir.filePath("sub")).entryList(QDir::AllEntries | QDir::System);
        const int mode = fileMode(path);
        {
            const testsupport::ModesApply modes;
            ASSERT_TRUE(modes.applies());
            EXPECT_EQ(m_store.value("TX", "set", "path"), QString());
            EXPECT_TRUE(m_store.queue("QZ4", "set", "command").isEmpty());
            EXPECT_EQ(m_store.setValue("QZ4", "set", "command", "pear").failure, c.cause);
            EXPECT_EQ(m_store.append("QZ4", "set", "command", "pear").failure, c.cause);
            EXPECT_EQ(m_store.removeEntry("QZ4", "set", "command", entryId).failure, c.cause);
            EXPECT_EQ(m_store.remove("TX", "set", "path").failure, c.cause);
        }
        EXPECT_EQ(QDir(m_dir.filePath("sub")).entryList(QDir::AllEntries | QDir::System), files);
        EXPECT_EQ(fileMode(path), mode);
    }
    EXPECT_EQ(QFileInfo(path).symLinkTarget(), QStringLiteral("/proc/self/mem"));
    QFile::remove(path);
    ASSERT_TRUE(testsupport::writeFileBytes(path, bytes));
    EXPECT_EQ(m_store.value("TX", "set", "path"), "/opt/x/tarvenix") << "the first case's file, as it was";
}

// A change first takes its lock, then writes the new file. On a disk without room, whether no byte or no
// file slot is left (a small file system of its own), and also where a program that ended left its lock file
// behind, the change says there is no room and the file stays.
TEST_F(SettingsStore, AChangeOnAFullDiskSaysThereIsNoRoom) {
    const QByteArray bytes = "{\"TX\": {\"set\": {\"path\": \"/opt/x/tarvenix\"}}}";
    const struct {
        const char* full;
        const char* options;
        bool lockLeftBehind;
    } cases[] = {
        {"no byte left", "size=64k", false},
        // Two file slots: the disk's own folder and the settings file.
        {"no file slot left", "size=64k,nr_inodes=3", false},
        {"a lock file left behind", "size=64k", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.full);
        const QString disk = m_dir.filePath(QString::fromLatin1(c.full));
        ASSERT_TRUE(QDir().mkpath(disk));
        if (::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, c.options) != 0)
            GTEST_SKIP() << "a small disk of its own needs root, as CI has it: " << std::strerror(errno);
        const struct Unmount {
            QString disk;
            ~Unmount() { ::umount2(QFile::encodeName(disk).constData(), MNT_DETACH); }
        } unmount{disk};
        const QString path = disk + QStringLiteral("/settings.json");
        ASSERT_TRUE(testsupport::writeFileBytes(path, bytes));
        if (c.lockLeftBehind) {
            ASSERT_TRUE(testsupport::writeFileBytes(path + QStringLiteral(".lock"), "4242\ntarvenix\nhost\n"));
        }
        QFile filler(disk + QStringLiteral("/filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        while (filler.write(QByteArray(4096, 'x')) > 0) {
        }

        EXPECT_EQ(platform::SettingsStore(path).setValue("QZ4", "set", "command", "apple").failure,
                  QStringLiteral("na disku není dost místa"));
        EXPECT_EQ(fileBytes(path), bytes);
        EXPECT_TRUE(QDir(disk).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden).isEmpty());
    }
}

// What the program never writes in the file's place (a FIFO, a socket, a device, a folder, a file far too
// large) is set aside as a damaged file is, without being opened or read whole; the next change writes the
// store anew. A child process does the reading, so one that hangs or fills its memory cannot stop the test.
class NotAStore : public ::testing::Test {
protected:
    ~NotAStore() override { clear(); }
    void clear() const {
        for (const QString& path : {m_path, m_path + QStringLiteral(".bad")}) {
            if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
                QDir(path).removeRecursively();
            else
                QFile::remove(path);
        }
    }
    const QString m_path = platform::SettingsStore::defaultFilePath();
};

TEST_F(NotAStore, IsSetAsideWithoutBeingReadWhole) {
    // A store the program could read, but far larger than any it writes.
    QByteArray large = "{\"TX\": {\"set\": {\"path\": \"/opt/x/tarvenix\"}}, \"pad\": \"";
    large += QByteArray(1024 * 1024, 'x') + "\"}";
    const auto special = [](const QFileInfo& info) {
        return info.exists() && !info.isFile() && !info.isDir();
    };
    const struct {
        const char* what;
        std::function<void()> make;
        std::function<bool(const QFileInfo&)> isIt;
    } cases[] = {
        {"a FIFO", [&] { ::mkfifo(QFile::encodeName(m_path).constData(), 0600); }, special},
        {"a socket", [&] { testsupport::makeSocket(m_path); }, special},
        {"a link to an endless device", [&] { QFile::link(QStringLiteral("/dev/zero"), m_path); },
         [](const QFileInfo& info) { return info.symLinkTarget() == QStringLiteral("/dev/zero"); }},
        {"a folder", [&] { QDir().mkpath(m_path + QStringLiteral("/inside")); },
         [](const QFileInfo& info) { return info.isDir() && QDir(info.filePath()).exists("inside"); }},
        {"a file over a megabyte", [&] { testsupport::writeFileBytes(m_path, large); },
         [&](const QFileInfo& info) { return info.isFile() && info.size() == large.size(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clear();
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        c.make();
        const auto read = runChild(helperProgram(), {"get", "TX", "set", "path"});
        EXPECT_TRUE(read.finished) << "the read did not end";
        EXPECT_EQ(read.out.trimmed(), QString());
        EXPECT_FALSE(QFile::exists(m_path + QStringLiteral(".bad"))) << "a read changes nothing";
        const auto saved = runChild(helperProgram(), {"save", "QZ4", "set", "command", "apple"});
        EXPECT_TRUE(saved.finished) << "the change did not end";
        EXPECT_TRUE(c.isIt(QFileInfo(m_path + QStringLiteral(".bad"))));
        EXPECT_EQ(platform::SettingsStore().value("QZ4", "set", "command"), "apple");
        EXPECT_TRUE(QFileInfo(m_path).isFile());
    }
}

TEST(SettingsStoreProcesses, AValueSavedByAProcessThatEndsAtOnceIsReadByTheNext) {
    const auto saved = runChild(helperProgram(), {"save", "QZ4", "set", "command", "apple"});
    ASSERT_TRUE(saved.finished);
    EXPECT_EQ(saved.exitCode, 0) << saved.err.toStdString();
    const auto read = runChild(helperProgram(), {"get", "QZ4", "set", "command"});
    EXPECT_EQ(read.out.trimmed(), "apple");
    // The test's own store is the same file.
    EXPECT_EQ(platform::SettingsStore().value("QZ4", "set", "command"), "apple");
}

TEST(SettingsStoreProcesses, WritersAtTheSameTimeLoseNothing) {
    constexpr int kWriters = 8;
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int i = 0; i < kWriters; ++i) {
        writers.push_back(std::make_unique<QProcess>());
        writers.back()->start(helperProgram(),
                              {"save", "QZ4", "set", QString("key%1").arg(i), QString::number(i)});
    }
    for (auto& writer : writers) {
        ASSERT_TRUE(writer->waitForFinished(testsupport::kChildLimitMs));
        EXPECT_EQ(writer->exitCode(), 0);
    }
    const platform::SettingsStore store;
    for (int i = 0; i < kWriters; ++i)
        EXPECT_EQ(store.value("QZ4", "set", QString("key%1").arg(i)), QString::number(i)) << i;
}

} // namespace
