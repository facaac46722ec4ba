// The program installed once for a machine's users: `cmake --install` into a temporary prefix under
// DESTDIR, the tree made read-only, then the installed start-up (the driven program, installed into this
// prefix only) run as other OS users with homes of their own. The first creates a user, answers a question
// and imports a lesson with a picture; everything lands privately in that user's data folder and nothing in
// the installed tree changes. A second OS user then meets the delivered state. A user who deletes their
// database to start afresh gets the delivered words, whatever log a killed program left beside it.
#include "core/database_schema.h"
#include "platform/database/connection.h"
#include "platform/text_file_1250.h"
#include "support/child_process.h"
#include "support/file_bytes.h"
#include "support/file_mode.h"
#include "support/x_server.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using testsupport::ChildResult;
using testsupport::fileBytes;
using testsupport::fileMode;
using testsupport::outputLines;

// An OS user with a home of their own, with its XDG folders, as a login would give it.
struct OsUser {
    uid_t uid = 0;
    gid_t gid = 0;
    QString home;

    QString dataFolder() const { return home + QStringLiteral("/data/Tarvenix"); }
    QString data(const QString& name) const { return dataFolder() + u'/' + name; }
};

uid_t ownerOf(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_uid : static_cast<uid_t>(-1);
}

void chownTree(const QString& path, uid_t uid, gid_t gid) {
    EXPECT_EQ(::chown(QFile::encodeName(path).constData(), uid, gid), 0) << path.toStdString();
    QDirIterator entries(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories);
    while (entries.hasNext())
        EXPECT_EQ(::chown(QFile::encodeName(entries.next()).constData(), uid, gid), 0);
}

// Every entry of the tree as "path|mode|size|time of change" and, for files, "|" and a digest of its bytes.
QStringList snapshot(const QString& root) {
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        QString line = QStringLiteral("%1|%2|%3|%4")
                           .arg(QDir(root).relativeFilePath(entry.filePath()))
                           .arg(fileMode(entry.filePath()), 0, 8)
                           .arg(entry.size())
                           .arg(entry.lastModified().toMSecsSinceEpoch());
        if (entry.isFile() && !entry.isSymLink()) {
            QFile file(entry.filePath());
            QCryptographicHash digest(QCryptographicHash::Sha1);
            if (file.open(QIODevice::ReadOnly) && digest.addData(&file))
                line += u'|' + QString::fromLatin1(digest.result().toHex());
        }
        entries << line;
    }
    entries.sort();
    return entries;
}

// Two OS users other than root, each with a home of their own; the test's folder lets others pass, as /usr
// does, so what lies in it decides the rest.
class OtherOsUsers : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0)
            GTEST_SKIP() << "running as other OS users needs root, as CI has it";
        ASSERT_EQ(::chmod(QFile::encodeName(work.path()).constData(), 0755), 0);
        first = makeUser("nobody", QStringLiteral("first"));
        second = makeUser("daemon", QStringLiteral("second"));
        ASSERT_NE(first.uid, 0u);
        ASSERT_NE(second.uid, 0u);
        ASSERT_NE(first.uid, second.uid);
    }

    OsUser makeUser(const char* account, const QString& name) const {
        const passwd* entry = ::getpwnam(account);
        if (!entry) {
            ADD_FAILURE() << "no OS user " << account;
            return {};
        }
        OsUser user{entry->pw_uid, entry->pw_gid, work.filePath(name)};
        for (const char* sub : {"config", "data", "cache", "runtime"})
            EXPECT_TRUE(QDir().mkpath(user.home + u'/' + QString::fromLatin1(sub)));
        EXPECT_EQ(::chmod(QFile::encodeName(user.home + QStringLiteral("/runtime")).constData(), 0700), 0);
        EXPECT_EQ(::chmod(QFile::encodeName(user.home).constData(), 0700), 0);
        chownTree(user.home, user.uid, user.gid);
        return user;
    }

    // The program run as the OS user, with their own home and XDG folders.
    static ChildResult runAs(const OsUser& user, const QString& program, const QStringList& environment) {
        const QStringList own = {QStringLiteral("HOME=") + user.home,
                                 QStringLiteral("XDG_CONFIG_HOME=") + user.home + QStringLiteral("/config"),
                                 QStringLiteral("XDG_DATA_HOME=") + user.home + QStringLiteral("/data"),
                                 QStringLiteral("XDG_CACHE_HOME=") + user.home + QStringLiteral("/cache"),
                                 QStringLiteral("XDG_RUNTIME_DIR=") + user.home + QStringLiteral("/runtime")};
        const ChildResult run = testsupport::runChild(
            QStringLiteral("setpriv"),
            {QStringLiteral("--reuid=%1").arg(user.uid), QStringLiteral("--regid=%1").arg(user.gid),
             QStringLiteral("--clear-groups"), QStringLiteral("--"), program},
            own + environment);
        EXPECT_TRUE(run.finished) << run.out.toStdString() << run.err.toStdString();
        return run;
    }

    // The delivered data put beside a staged program, the folder made one that others may enter: the
    // program and all it reads lie there, readable by the OS users also where the build lies in a folder
    // that only its owner may enter.
    static void stageForOthers(const testsupport::StagedProgram& staged) {
        staged.addDeliveredData(testsupport::StagedProgram::Folders::Own);
        ASSERT_EQ(::chmod(QFile::encodeName(staged.folder()).constData(), 0755), 0);
        // A link would lead the user back into the build, which they may not be able to enter.
        QDirIterator entries(staged.folder(),
                             QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                             QDirIterator::Subdirectories);
        while (entries.hasNext())
            ASSERT_FALSE(QFileInfo(entries.next()).isSymLink()) << entries.filePath().toStdString();
    }

    // The number of users listed by a start that shows the real login window.
    static QString loginList(const OsUser& user, const QString& program) {
        const ChildResult run =
            runAs(user, program,
                  {QStringLiteral("TARVENIX_DRIVE_LOGIN=report"), QStringLiteral("TARVENIX_DRIVE=end"),
                   QStringLiteral("TARVENIX_MSGBOX_ANSWERS=")});
        const QStringList lines = outputLines(run, QStringLiteral("LOGIN"));
        EXPECT_EQ(lines.size(), 1) << run.out.toStdString() << run.err.toStdString();
        EXPECT_TRUE(testsupport::messageBoxes(run).isEmpty()) << run.err.toStdString();
        return lines.value(0).section(u'|', 1, 1);
    }

    // The named users of a database.
    static int namedUsers(const QString& database) {
        platform::db::Connection db;
        db.open(database, core::kConnectString);
        return db
            .scalar(QStringLiteral("SELECT COUNT(*) FROM user_set WHERE user > 0 AND promena = '21' AND NOT "
                                   "hodnota = ''"))
            .toInt();
    }

    QTemporaryDir work;
    OsUser first;
    OsUser second;
};

// The build installed into a prefix of its own under DESTDIR, with the driven program beside the real one.
class InstalledProgram : public OtherOsUsers {
protected:
    void SetUp() override {
        OtherOsUsers::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        prefix = work.filePath(QStringLiteral("root"));
        install({});
        install({QStringLiteral("--component"), QStringLiteral("driven")});
    }

    void install(const QStringList& more) const {
        const ChildResult run =
            testsupport::runChild(QStringLiteral(TARVENIX_CMAKE),
                                  QStringList{QStringLiteral("--install"), QStringLiteral(TARVENIX_BUILD_DIR),
                                              QStringLiteral("--prefix"), QStringLiteral("/usr")} +
                                      more,
                                  {QStringLiteral("DESTDIR=") + prefix}, 600000);
        ASSERT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    }

    QString installed(const QString& name) const { return prefix + QStringLiteral("/usr/") + name; }
    QString driven() const { return installed(QStringLiteral("bin/tarvenix_driven")); }

    // Nobody but root writes an installed program: every write bit of the tree is taken away.
    void makeTreeReadOnly() const {
        const ChildResult run = testsupport::runChild(QStringLiteral("chmod"),
                                                      {QStringLiteral("-R"), QStringLiteral("a-w"), prefix});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    }

    // A lesson file of the first user's with a new word and its picture, which others may read.
    QString writeLesson() const {
        const QDir dir(work.filePath(QStringLiteral("lessons")));
        EXPECT_TRUE(dir.mkpath(QStringLiteral("Zvířata.LTX files")));
        QFile picture(dir.filePath(QStringLiteral("Zvířata.LTX files/cat.jpg")));
        EXPECT_TRUE(picture.open(QIODevice::WriteOnly));
        picture.write("a picture of a cat");
        picture.close();
        // Readable by everyone, which the copy in the user's home must not take over.
        picture.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                               QFileDevice::ReadOther);
        const QString lesson = dir.filePath(QStringLiteral("Zvířata.LTX"));
        EXPECT_EQ(
            platform::writeText1250(lesson, QStringLiteral("<name>Zvířata</name>\n<ldesc>Lekce o zvířatech"
                                                           "</ldesc>\n<item><slovo>kitten</slovo><popis>kotě"
                                                           "</popis><obrazek>cat.jpg</obrazek><slovnidruh>1"
                                                           "</slovnidruh></item>\n")),
            platform::TextFileError::None);
        chownTree(dir.path(), first.uid, first.gid);
        return lesson;
    }

    QString prefix;
};

TEST_F(InstalledProgram, EachOsUserKeepsTheirOwnDataAndTheInstalledTreeNeverChanges) {
    // The layout Debian expects, every entry only readable by others.
    EXPECT_EQ(fileMode(installed(QStringLiteral("bin/tarvenix"))), 0755);
    EXPECT_EQ(fileMode(installed(QStringLiteral("share/tarvenix/data.dat"))), 0644);
    EXPECT_EQ(fileMode(installed(QStringLiteral("share/tarvenix/Skiny"))), 0755);
    for (const char* file :
         {"share/tarvenix/game.dat", "share/tarvenix/Skiny/err.gif", "share/tarvenix/user_pic/s86.gif",
          "share/applications/tarvenix.desktop", "share/icons/hicolor/48x48/apps/tarvenix.png",
          "share/doc/tarvenix/copyright", "share/doc/tarvenix/changelog.gz"})
        EXPECT_EQ(fileMode(installed(QString::fromLatin1(file))), 0644) << file;
    for (const QString& entry : snapshot(prefix))
        EXPECT_EQ(entry.section(u'|', 1, 1).toInt(nullptr, 8) & 022, 0) << entry.toStdString();
    const int delivered = namedUsers(installed(QStringLiteral("share/tarvenix/data.dat")));

    makeTreeReadOnly();
    const QStringList before = snapshot(prefix);
    const QString lesson = writeLesson();
    const ChildResult run = runAs(
        first, driven(),
        {QStringLiteral("TARVENIX_DRIVE_LOGIN=create:Eva"),
         QStringLiteral("TARVENIX_DRIVE_LESSON_FILE=") + lesson,
         // A new user's frame has no stored size yet: the tool bar gets room before its button is pressed.
         QStringLiteral("TARVENIX_DRIVE=resize:1300,800;press:Import;lessons;chooser:start;starttest:5;"
                        "question;right;question;end"),
         QStringLiteral("TARVENIX_MSGBOX_ANSWERS=ok,ok,ok")});
    const QString trace = run.out + run.err;
    const QStringList created = outputLines(run, QStringLiteral("CREATED"));
    ASSERT_EQ(created.size(), 1) << trace.toStdString();
    const int eva = created[0].section(u'|', 1, 1).toInt();
    EXPECT_EQ(created[0].section(u'|', 2, 2), QStringLiteral("Eva"));
    EXPECT_EQ(outputLines(run, QStringLiteral("LESSONS")).value(0).section(u'|', 2, 2),
              QStringLiteral("Zvířata"))
        << trace.toStdString();
    EXPECT_EQ(outputLines(run, QStringLiteral("START")), QStringList{QStringLiteral("START|0")})
        << trace.toStdString();
    const QStringList questions = outputLines(run, QStringLiteral("QUESTION"));
    ASSERT_EQ(questions.size(), 2) << trace.toStdString();
    EXPECT_TRUE(questions[1].endsWith(QStringLiteral("|evaluated"))) << trace.toStdString();

    // The user's folder and files are theirs alone.
    const QString picture = first.data(QStringLiteral("PicBank/user_%1_cat.jpg").arg(eva));
    for (const auto& [path, mode] : {std::pair{first.dataFolder(), 0700},
                                     {first.data(QStringLiteral("data.dat")), 0600},
                                     {first.data(QStringLiteral("PicBank")), 0700},
                                     {picture, 0600}}) {
        EXPECT_EQ(fileMode(path), mode) << path.toStdString();
        EXPECT_EQ(ownerOf(path), first.uid) << path.toStdString();
    }
    EXPECT_EQ(fileBytes(picture), QByteArray("a picture of a cat"));
    {
        platform::db::Connection db;
        db.open(first.data(QStringLiteral("data.dat")), core::kConnectString);
        EXPECT_EQ(
            db.scalar(QStringLiteral("SELECT hodnota FROM user_set WHERE user = ? AND promena = '21'"), {eva})
                .toString(),
            QStringLiteral("Eva"));
        EXPECT_GE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM slovnik_statistika WHERE user = ?"), {eva})
                      .toInt(),
                  1);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM clanky WHERE user = ? AND titulek = ?"),
                            {eva, QStringLiteral("Zvířata")})
                      .toInt(),
                  1);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT obrazek FROM slovnik WHERE user = ? AND slovo = 'kitten'"),
                            {eva})
                      .toString(),
                  QStringLiteral("user_%1_cat.jpg").arg(eva));
    }
    EXPECT_EQ(snapshot(prefix), before) << "nothing in the installed tree changed";

    // The first user finds their data again; a second OS user meets the delivered state.
    EXPECT_EQ(loginList(first, driven()), QString::number(delivered + 1));
    const QStringList firstUsersData = snapshot(first.dataFolder());
    EXPECT_EQ(loginList(second, driven()), QString::number(delivered));
    EXPECT_EQ(namedUsers(second.data(QStringLiteral("data.dat"))), delivered);
    EXPECT_EQ(fileMode(second.data(QStringLiteral("data.dat"))), 0600);
    EXPECT_EQ(ownerOf(second.data(QStringLiteral("data.dat"))), second.uid);
    EXPECT_FALSE(QFileInfo::exists(second.data(QStringLiteral("PicBank"))));
    EXPECT_EQ(snapshot(first.dataFolder()), firstUsersData) << "the second user touched nothing of the first";
    EXPECT_EQ(snapshot(prefix), before) << "nothing in the installed tree changed";
}

// A new user of the installed program exports a lesson on a real X server with a window manager: the real
// folder chooser opens in their home folder, not in the program's folder that they cannot write, "OK"
// there writes the file, and the program says where it went.
TEST_F(InstalledProgram, AnExportOpensTheFolderChooserInTheUsersHomeAndSaysWhereTheFileWent) {
    if (IsSkipped())
        return;
    const testsupport::XServer x;
    if (!x.ready())
        GTEST_SKIP() << "needs Xvfb, openbox, xprop and xdotool";
    makeTreeReadOnly();
    // The user presses "OK" of the chooser once the window manager has shown it and given it the focus, and
    // sees it close. The first step missed is named, and the program's windows are taken from it, so that
    // it ends at once instead of waiting for a click that never comes.
    QString missed;
    std::thread uzivatel([&] {
        const QString chooser = QStringLiteral("Vyberte cestu");
        QString id;
        const auto shown = [&] {
            QString active;
            if (!x.xdotool({QStringLiteral("getactivewindow")}, &active))
                return false;
            id = active.trimmed();
            QString name;
            return x.xdotool({QStringLiteral("getwindowname"), id}, &name) && name.trimmed() == chooser;
        };
        const auto closed = [&] {
            return !x.xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                               QStringLiteral("--name"), u'^' + chooser + u'$'});
        };
        if (!testsupport::waitUntil(shown))
            missed = QStringLiteral("the chooser shown with the focus");
        // "OK" lies at 720, 5280 twips, 1275 x 450: its middle, 15 twips a pixel.
        else if (!x.xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), id,
                             QStringLiteral("90"), QStringLiteral("367"), QStringLiteral("click"),
                             QStringLiteral("1")}))
            missed = QStringLiteral("the click on OK");
        else if (!testsupport::waitUntil(closed))
            missed = QStringLiteral("the chooser closed by OK");
        if (!missed.isEmpty())
            x.xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                       QStringLiteral("--classname"), QStringLiteral("tarvenix"),
                       QStringLiteral("windowkill"), QStringLiteral("%@")});
    });
    const ChildResult run =
        runAs(first, driven(),
              x.environment() + QStringList{QStringLiteral("TARVENIX_DRIVE_LOGIN=create:Eva"),
                                            QStringLiteral("TARVENIX_DRIVE=lessons;export;end"),
                                            QStringLiteral("TARVENIX_MSGBOX_ANSWERS=ok")});
    uzivatel.join();
    const QString trace = run.out + run.err;
    ASSERT_TRUE(missed.isEmpty()) << "missed: " << missed.toStdString() << "\n" << trace.toStdString();
    const QString lekce = outputLines(run, QStringLiteral("LESSONS")).value(0).section(u'|', 2, 2);
    ASSERT_FALSE(lekce.isEmpty()) << trace.toStdString();
    const QString soubor = first.home + u'/' + lekce + QStringLiteral(".LTX");
    EXPECT_EQ(
        testsupport::messageBoxes(run),
        QStringList{QStringLiteral("MSGBOX|information|ok|Tarvenix|Lekce byla exportována do ") + soubor})
        << trace.toStdString();
    EXPECT_TRUE(QFileInfo(soubor).isFile());
    EXPECT_EQ(ownerOf(soubor), first.uid);
}

// A staged folder that its OS user cannot write (another user's build): the start no longer fails on
// the database, and the user's data go to their home as for an installed program.
TEST_F(OtherOsUsers, AStagedFolderThatTheUserCannotWriteKeepsTheirDataInTheirHome) {
    const testsupport::StagedProgram staged(QStringLiteral(TARVENIX_TEST_DRIVEN));
    ASSERT_NO_FATAL_FAILURE(stageForOthers(staged));
    // Counted first: opening the file turns on its write-ahead log, which writes its header.
    const int delivered = namedUsers(staged.filePath(QStringLiteral("data.dat")));
    const QStringList before = snapshot(staged.folder());
    EXPECT_EQ(loginList(first, staged.program()), QString::number(delivered));
    EXPECT_EQ(fileMode(first.data(QStringLiteral("data.dat"))), 0600);
    EXPECT_EQ(snapshot(staged.folder()), before);
}

// The user deletes data.dat to start afresh, but a program killed earlier left its log beside it: a log
// that emptied the word table and was never written into the file. The next start copies the delivered
// database and never applies that log to it.
TEST_F(OtherOsUsers, ADeletedDatabaseStartsAfreshWhateverLogAKilledProgramLeftBesideIt) {
    const testsupport::StagedProgram staged(QStringLiteral(TARVENIX_TEST_DRIVEN));
    ASSERT_NO_FATAL_FAILURE(stageForOthers(staged));
    const QString delivered = loginList(first, staged.program());
    const QString database = first.data(QStringLiteral("data.dat"));
    const auto words = [&] {
        platform::db::Connection db;
        db.open(database, core::kConnectString);
        return db.scalar(QStringLiteral("SELECT COUNT(*) FROM slovnik")).toInt();
    };
    const int deliveredWords = words();
    ASSERT_GT(deliveredWords, 0);

    const QStringList logs = {QStringLiteral("-wal"), QStringLiteral("-shm")};
    {
        platform::db::Connection db;
        db.open(database, core::kConnectString);
        db.scalar(QStringLiteral("PRAGMA wal_autocheckpoint = 0"));
        db.execute(QStringLiteral("DELETE FROM slovnik"));
        // What a kill leaves: the log as it is while the program runs.
        for (const QString& log : logs)
            ASSERT_TRUE(QFile::copy(database + log, work.filePath(QStringLiteral("stale") + log)));
    }
    ASSERT_TRUE(QFile::remove(database));
    for (const QString& log : logs) {
        QFile::remove(database + log);
        ASSERT_TRUE(QFile::rename(work.filePath(QStringLiteral("stale") + log), database + log));
        ASSERT_EQ(::chown(QFile::encodeName(database + log).constData(), first.uid, first.gid), 0);
    }

    EXPECT_EQ(loginList(first, staged.program()), delivered);
    EXPECT_EQ(words(), deliveredWords);
    platform::db::Connection db;
    db.open(database, core::kConnectString);
    EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

} // namespace

// A stale log beside a deleted database that the OS user may not remove (root's, left by a run with sudo)
// stops the first start's copy: the message names the log and says why in Czech, never in the system's
// English.
TEST_F(OtherOsUsers, AStaleLogThatTheUserMayNotRemoveIsNamedWithItsCauseInCzech) {
    const testsupport::StagedProgram staged(QStringLiteral(TARVENIX_TEST_DRIVEN));
    ASSERT_NO_FATAL_FAILURE(stageForOthers(staged));
    const struct {
        const char* nazev;
        mode_t slozka;
        const char* pricina;
    } pripady[] = {
        {"a folder the user cannot write", 0755, "chybí oprávnění k souboru nebo ke složce"},
        {"a shared folder that keeps others' files", 01777, "systém tuto operaci nedovolil"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const QString folder = first.dataFolder();
        ASSERT_TRUE(QDir(folder).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), p.slozka), 0);
        const QString log = first.data(QStringLiteral("data.dat-wal"));
        QFile stale(log);
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("root's log");
        stale.close();

        const ChildResult run =
            runAs(first, staged.program(),
                  {QStringLiteral("TARVENIX_DRIVE_LOGIN=report"), QStringLiteral("TARVENIX_DRIVE=end"),
                   QStringLiteral("TARVENIX_MSGBOX_ANSWERS=ok")});
        const QStringList boxes = testsupport::messageBoxes(run);
        ASSERT_EQ(boxes.size(), 1) << run.out.toStdString() << run.err.toStdString();
        EXPECT_EQ(boxes[0].section(u'|', 4),
                  QStringLiteral("Nelze vytvořit vlastní kopii databáze %1: %2 nelze odstranit: %3")
                      .arg(first.data(QStringLiteral("data.dat")), log, QString::fromUtf8(p.pricina)));
        EXPECT_NE(run.exitCode, 0);
        EXPECT_TRUE(QFile::exists(log));
        EXPECT_FALSE(QFile::exists(first.data(QStringLiteral("data.dat"))));
    }
}
