// A lesson file imported by the running program, as a real process with the program's own readers, on
// both roads: handed over by a second start ("Import proběhl" follows) and chosen through the lesson
// chooser's "Import". The lesson, its shipped words and a word of the logged-in user with its picture end
// up stored, and the lesson chooser shows the new lesson. A process killed at random moments of a long
// import leaves the whole lesson or none of it.
#include "core/database_schema.h"
#include "platform/database/connection.h"
#include "platform/text_file_1250.h"
#include "support/child_process.h"
#include "support/file_bytes.h"
#include "support/fixture_database.h"
#include "support/modes_apply.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using namespace testsupport::fixture;

class LessonImportProcess : public ::testing::Test {
protected:
    void SetUp() override {
        staged.addDatabase();
        staged.addSkins();
        QDir(staged.folder()).mkpath(QStringLiteral("PicBank"));
        const QDir dir(slozka.path());
        dir.mkpath(QStringLiteral("Zvířata.LTX files"));
        QFile obrazek(dir.filePath(QStringLiteral("Zvířata.LTX files/cat.jpg")));
        ASSERT_TRUE(obrazek.open(QIODevice::WriteOnly));
        obrazek.write("picture");
        obrazek.close();
        ASSERT_EQ(
            platform::writeText1250(
                soubor(), QStringLiteral("<name>Zvířata v zoo</name>\n<ldesc>Lekce o zvířatech</ldesc>\n"
                                         "<item><id>%1</id></item>\n<item><id>%2</id></item>\n"
                                         "<item><slovo>kitten</slovo><popis>kotě</popis><obrazek>cat.jpg"
                                         "</obrazek><slovnidruh>1</slovnidruh></item>\n")
                              .arg(kDog)
                              .arg(kCat)),
            platform::TextFileError::None);
    }

    QString soubor() const { return QDir(slozka.path()).filePath(QStringLiteral("Zvířata.LTX")); }

    // Jana runs the steps; the run must end with the lesson chooser listing the new lesson as current.
    testsupport::ChildResult spust(const QString& kroky, const QStringList& prostredi = {}) {
        const auto run = staged.run({},
                                    prostredi + QStringList{QStringLiteral("TARVENIX_DRIVE=") + kroky,
                                                            QStringLiteral("TARVENIX_DRIVE_LOGIN=2"),
                                                            QStringLiteral("TARVENIX_MSGBOX_ANSWERS=ok")},
                                    90000);
        EXPECT_TRUE(run.finished) << run.err.toStdString();
        const QStringList vyber = testsupport::outputLines(run, QStringLiteral("LESSONS"));
        EXPECT_EQ(vyber.isEmpty() ? QString() : vyber.last().section(u'|', 2, 2),
                  QStringLiteral("Zvířata v zoo"))
            << "the new lesson is current\n"
            << run.out.toStdString();
        return run;
    }

    // Jana's imported lesson as stored: its description, then each word as id (or "new"), English, owner
    // and picture.
    QStringList ulozeno() const {
        platform::db::Connection db;
        db.open(staged.filePath(QStringLiteral("data.dat")), core::kConnectString);
        platform::db::Cursor lekce =
            db.query(QStringLiteral("SELECT link, uvod FROM clanky WHERE user = ? AND titulek = ?"),
                     {kJana, QStringLiteral("Zvířata v zoo")});
        if (lekce.eof())
            return {};
        QStringList radky{lekce.field(1).toString()};
        for (auto r = db.query(QStringLiteral("SELECT s.idw, s.slovo, s.user, s.obrazek FROM slovnik_spojeni AS p "
                                              "JOIN slovnik AS s ON s.idw = p.idw AND s.user IN (0, p.user) "
                                              "WHERE p.idc = ? AND p.user = ? AND p.odebrat = 0 ORDER BY s.idw"),
                              {lekce.field(0), kJana});
             !r.eof(); r.moveNext())
            radky << QStringList{r.field(0).toInt64() >= 1000000 ? QStringLiteral("new") : r.field(0).toString(),
                                 r.field(1).toString(), r.field(2).toString(), r.field(3).toString()}
                         .join(u'|');
        return radky;
    }
    QStringList ocekavano() const {
        return {QStringLiteral("Lekce o zvířatech"), QStringLiteral("%1|dog|0|<none>").arg(kDog),
                QStringLiteral("%1|cat|0|<none>").arg(kCat), QStringLiteral("new|kitten|2|user_2_cat.jpg")};
    }
    int lekciJany() const {
        platform::db::Connection db;
        db.open(staged.filePath(QStringLiteral("data.dat")), core::kConnectString);
        return db.scalar(QStringLiteral("SELECT COUNT(*) FROM clanky WHERE user = ?"), {kJana}).toInt();
    }
    bool obrazekZkopirovan() const {
        return QFile::exists(QDir(staged.folder()).filePath(QStringLiteral("PicBank/user_2_cat.jpg")));
    }

    testsupport::StagedProgram staged{QStringLiteral(TARVENIX_TEST_DRIVEN)};
    QTemporaryDir slozka;
};

TEST_F(LessonImportProcess, ASecondStartHandsOverALessonFileThatTheRunningProgramImports) {
    const auto run = spust(QStringLiteral("handover:") + soubor() +
                           QStringLiteral(";until:ANSWERED;untilhandled;lessons;end"));
    EXPECT_EQ(testsupport::outputLines(run, QStringLiteral("CHILD")), QStringList{"CHILD|0"});
    EXPECT_EQ(testsupport::messageBoxes(run), QStringList{"MSGBOX|information|ok|Tarvenix|Import proběhl"})
        << run.err.toStdString();
    EXPECT_EQ(ulozeno(), ocekavano());
    EXPECT_TRUE(obrazekZkopirovan());
}

// A handed-over lesson file that is there but may not be read fails with one box that names it and the
// cause, once, and stores nothing; the program goes on and imports the file handed over after it.
TEST_F(LessonImportProcess, AHandedOverFileThatCannotBeReadFailsOnceWithItsCauseAndTheProgramGoesOn) {
    const QString zamcena = QDir(slozka.path()).filePath(QStringLiteral("zamčená.LTX"));
    ASSERT_TRUE(QFile::copy(soubor(), zamcena));
    ASSERT_EQ(::chmod(QFile::encodeName(zamcena).constData(), 0), 0);
    const int predtim = lekciJany();
    testsupport::ChildResult run;
    {
        const testsupport::ModesApply modes;
        ASSERT_TRUE(modes.applies());
        run = spust(
            QStringLiteral("handover:%1;untilhandled;handover:%2;until:ANSWERED;untilhandled;lessons;end")
                .arg(zamcena, soubor()));
    }
    EXPECT_EQ(testsupport::outputLines(run, QStringLiteral("CHILD")), (QStringList{"CHILD|0", "CHILD|0"}));
    EXPECT_EQ(
        testsupport::messageBoxes(run),
        (QStringList{QStringLiteral("MSGBOX|information|ok|Tarvenix|Soubor %1 se nepodařilo přečíst (chybí "
                                    "oprávnění k souboru nebo ke složce). Import se neprovedl a nic se "
                                    "neuložilo.")
                         .arg(zamcena),
                     QStringLiteral("MSGBOX|information|ok|Tarvenix|Import proběhl")}))
        << run.out.toStdString() << run.err.toStdString();
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(ulozeno(), ocekavano());
    EXPECT_EQ(lekciJany(), predtim + 1) << "the second file's lesson alone";
}

TEST_F(LessonImportProcess, TheLessonChoosersImportReadsTheChosenFile) {
    spust(QStringLiteral("press:Import;lessons;end"),
          {QStringLiteral("TARVENIX_DRIVE_LESSON_FILE=") + soubor()});
    EXPECT_EQ(ulozeno(), ocekavano());
    EXPECT_TRUE(obrazekZkopirovan());
}

// A file of other data, or a text of another kind, chosen by mistake is named as not a lesson file by the
// running program, and nothing is stored.
TEST_F(LessonImportProcess, AFileOfOtherDataOrOtherTextIsNamedAsNotALessonFile) {
    const struct {
        const char* nazev;
        QByteArray obsah;
    } pripady[] = {
        {"obrazek.LTX", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR<name>Zvířata v zoo</name>", 44)},
        {"pozdrav.ltx", "hello world\n"},
    };
    const int predtim = lekciJany();
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const QString cesta = QDir(slozka.path()).filePath(QString::fromLatin1(p.nazev));
        ASSERT_TRUE(testsupport::writeFileBytes(cesta, p.obsah));
        const auto run = staged.run({},
                                    {QStringLiteral("TARVENIX_DRIVE=press:Import;end"),
                                     QStringLiteral("TARVENIX_DRIVE_LOGIN=2"),
                                     QStringLiteral("TARVENIX_MSGBOX_ANSWERS=ok"),
                                     QStringLiteral("TARVENIX_DRIVE_LESSON_FILE=") + cesta},
                                    90000);
        ASSERT_TRUE(run.finished) << run.err.toStdString();
        EXPECT_EQ(
            testsupport::messageBoxes(run),
            QStringList{QStringLiteral("MSGBOX|information|ok|Tarvenix|Soubor %1 není soubor lekce. Import "
                                       "se neprovedl a nic se neuložilo.")
                            .arg(cesta)})
            << run.out.toStdString() << run.err.toStdString();
        EXPECT_EQ(lekciJany(), predtim);
    }
}

// A lesson file of the earlier format whose matched words cannot be stored while a second process holds
// the database: the exact match as "Import z QZ3" opens and "Synonyma" each end at the first such word
// with one message, the rows stay, and once the other process is gone "Synonyma" matches them.
TEST_F(LessonImportProcess, AMatchThatCannotBeStoredEndsWithOneMessageAndTheWindowGoesOn) {
    const QString qzl = QDir(slozka.path()).filePath(QStringLiteral("stara.QZL"));
    QStringList radky{QStringLiteral("Zvířata v zoo/inf:Lekce o zvířatech"), QStringLiteral("x")};
    for (const char* slovo : {"dog|pes", "cat|kočka", "zebra|zebra"})
        radky << QString::fromUtf8(slovo).section(u'|', 0, 0) << QString() << QString()
              << QString::fromUtf8(slovo).section(u'|', 1) << QString() << QString() << QString();
    ASSERT_EQ(platform::writeText1250(qzl, radky.join(u'\n')), platform::TextFileError::None);
    const auto run = spust(QStringLiteral("press:Import;lessons;end"),
                           {QStringLiteral("TARVENIX_DRIVE_LESSON_FILE=") + qzl,
                            QStringLiteral("TARVENIX_DRIVE_QZ3=hold:%1,window,press:Synonyma,release,press:Synonyma")
                                .arg(QStringLiteral(TARVENIX_DB_WRITER))});
    EXPECT_EQ(run.exitCode, 0);
    const QString zamceno = QStringLiteral(
        "MSGBOX|warning|ok|Tarvenix|Databázi právě používá jiný program. Akce se neprovedla a nic se neuložilo. "
        "Zavřete druhý program a zkuste to znovu. (RTE: 5)");
    EXPECT_EQ(testsupport::messageBoxes(run).join(u'\n').toStdString(),
              QStringList({zamceno, zamceno}).join(u'\n').toStdString());
    EXPECT_EQ(testsupport::outputLines(run, QStringLiteral("QZ3")), QStringList{"QZ3|1"}) << "the zebra is left";
    EXPECT_EQ(ulozeno(), ocekavano().mid(0, 3));
}

// Jana imports a lesson of many words of her own through the lesson chooser; the last word alone has a
// picture, so its copy in PicBank marks the moment the lesson's one transaction begins.
class KilledImport : public ::testing::Test {
protected:
    static constexpr int kSlov = 1500;
    // Long enough for a loaded machine; reached only when the awaited event never comes.
    static constexpr int kLimitMs = 120000;

    void SetUp() override {
        staged.addDatabase();
        staged.addSkins();
        QDir(staged.folder()).mkpath(QStringLiteral("PicBank"));
        const QDir dir(slozka.path());
        dir.mkpath(QStringLiteral("Velká.LTX files"));
        QFile obrazek(dir.filePath(QStringLiteral("Velká.LTX files/posledni.jpg")));
        ASSERT_TRUE(obrazek.open(QIODevice::WriteOnly));
        obrazek.write("picture");
        obrazek.close();
        QString text = QStringLiteral("<name>Velká</name>\n<ldesc>Mnoho slov</ldesc>\n");
        for (int i = 0; i < kSlov; ++i)
            text +=
                QStringLiteral(
                    "<item><slovo>word%1</slovo><popis>slovo %1</popis><vysvetleni>vysvětlení</vysvetleni>"
                    "<obrazek>%2</obrazek><ntvar><tvar>words%1</tvar><typ>3</typ><vyslovnost>w</vyslovnost>"
                    "</ntvar><prikladovaveta><veta>A word %1.</veta><preklad>Slovo.</preklad>"
                    "</prikladovaveta></item>\n")
                    .arg(i)
                    .arg(i == kSlov - 1 ? QStringLiteral("posledni.jpg") : QString());
        ASSERT_EQ(platform::writeText1250(soubor(), text), platform::TextFileError::None);
        ASSERT_TRUE(QFile::copy(databaze(), cista()));
    }

    QString soubor() const { return QDir(slozka.path()).filePath(QStringLiteral("Velká.LTX")); }
    QString databaze() const { return staged.filePath(QStringLiteral("data.dat")); }
    QString cista() const { return QDir(slozka.path()).filePath(QStringLiteral("cista.dat")); }
    QString obrazek() const { return staged.filePath(QStringLiteral("PicBank/user_2_posledni.jpg")); }

    // The database as it was before any import; a journal that a kill left behind goes with the old file.
    void obnov() {
        QFile::remove(databaze() + QStringLiteral("-journal"));
        QFile::remove(databaze());
        ASSERT_TRUE(QFile::copy(cista(), databaze()));
        QFile::remove(obrazek());
    }

    void spust(QProcess& program) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TARVENIX_DRIVE"), QStringLiteral("press:Import;end"));
        env.insert(QStringLiteral("TARVENIX_DRIVE_LOGIN"), QStringLiteral("2"));
        env.insert(QStringLiteral("TARVENIX_MSGBOX_ANSWERS"), QStringLiteral("ok"));
        env.insert(QStringLiteral("TARVENIX_DRIVE_LESSON_FILE"), soubor());
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(staged.program(), {});
        ASSERT_TRUE(program.waitForStarted(kLimitMs));
    }

    // Waits until the picture is copied (true) or the program has ended first (false).
    bool cekejNaObrazek(QProcess& program) {
        QElapsedTimer cas;
        cas.start();
        while (!QFile::exists(obrazek())) {
            if (program.state() == QProcess::NotRunning || cas.elapsed() > kLimitMs)
                return false;
            program.waitForFinished(5);
        }
        return true;
    }

    // Jana's lessons named "Velká" and her words, with the file's integrity check.
    struct Stav {
        int lekci = 0;
        int slov = 0;
        int clenu = 0;
        QString kontrola;
    };
    Stav stav() const {
        platform::db::Connection db;
        db.open(databaze(), core::kConnectString);
        Stav s;
        s.kontrola = db.scalar(QStringLiteral("PRAGMA integrity_check")).toString();
        s.lekci = db.scalar(QStringLiteral("SELECT COUNT(*) FROM clanky WHERE user = ? AND titulek = ?"),
                            {kJana, QStringLiteral("Velká")})
                      .toInt();
        s.slov =
            db.scalar(QStringLiteral("SELECT COUNT(*) FROM slovnik WHERE user = ? AND slovo LIKE 'word%'"),
                      {kJana})
                .toInt();
        s.clenu = db.scalar(QStringLiteral("SELECT COUNT(*) FROM slovnik_spojeni AS p JOIN clanky AS c ON "
                                           "c.link = p.idc WHERE p.user = ? AND c.titulek = ?"),
                            {kJana, QStringLiteral("Velká")})
                      .toInt();
        return s;
    }
    static bool cela(const Stav& s) { return s.lekci == 1 && s.slov == kSlov && s.clenu == kSlov; }
    static bool zadna(const Stav& s) { return s.lekci == 0 && s.slov == 0 && s.clenu == 0; }

    testsupport::StagedProgram staged{QStringLiteral(TARVENIX_TEST_DRIVEN)};
    QTemporaryDir slozka;
};

TEST_F(KilledImport, AKillAtARandomMomentOfTheImportLeavesTheWholeLessonOrNoneAndTheFileImportsAgain) {
    // An import left to its end: how long the transaction takes from the picture on.
    QProcess cely;
    spust(cely);
    ASSERT_TRUE(cekejNaObrazek(cely));
    QElapsedTimer trvani;
    trvani.start();
    ASSERT_TRUE(cely.waitForFinished(kLimitMs));
    const qint64 importMs = std::max<qint64>(trvani.elapsed(), 50);
    const Stav hotovo = stav();
    EXPECT_TRUE(cela(hotovo)) << hotovo.lekci << " " << hotovo.slov << " " << hotovo.clenu;

    const quint32 seed = QRandomGenerator::global()->generate();
    SCOPED_TRACE(testing::Message() << "seed " << seed << ", import " << importMs << " ms");
    QRandomGenerator nahoda(seed);
    int zadnych = 0;
    for (int kolo = 0; kolo < 8; ++kolo) {
        SCOPED_TRACE(kolo);
        obnov();
        QProcess program;
        spust(program);
        ASSERT_TRUE(cekejNaObrazek(program)) << "the import began";
        // A moment inside the import, or just after it.
        QThread::msleep(nahoda.bounded(static_cast<quint32>(importMs + importMs / 5)));
        ::kill(static_cast<pid_t>(program.processId()), SIGKILL);
        ASSERT_TRUE(program.waitForFinished(kLimitMs));
        const Stav s = stav();
        EXPECT_EQ(s.kontrola, QStringLiteral("ok"));
        EXPECT_TRUE(cela(s) || zadna(s)) << s.lekci << " " << s.slov << " " << s.clenu;
        if (zadna(s))
            ++zadnych;
        if (zadna(s) && zadnych == 1) {
            // The same file imported again gives one whole lesson.
            QProcess znovu;
            spust(znovu);
            ASSERT_TRUE(znovu.waitForFinished(kLimitMs));
            EXPECT_TRUE(cela(stav()));
        }
    }
    std::printf("import of %d words: %lld ms; of 8 killed imports %d left no lesson, the others the whole\n",
                kSlov, static_cast<long long>(importMs), zadnych);
}

// On a full disk the import stops at its first failed row: the user reads in one box that the import did
// not happen and why, and the program goes on with none of the lesson stored. Once there is room again,
// the same file imports whole. (The lesson is large enough to need pages the full database does not have.)
TEST_F(KilledImport, OnAFullDiskTheImportSaysWhyStoresNothingAndImportsOnceThereIsRoom) {
    const auto plny = [this](const QString& kroky) {
        return staged.run({},
                          {QStringLiteral("TARVENIX_DRIVE=") + kroky, QStringLiteral("TARVENIX_DRIVE_LOGIN=2"),
                           QStringLiteral("TARVENIX_MSGBOX_ANSWERS=ok"),
                           QStringLiteral("TARVENIX_DRIVE_FULL_AFTER_LOGIN=1"),
                           QStringLiteral("TARVENIX_DRIVE_LESSON_FILE=") + soubor()},
                          kLimitMs);
    };
    const QString plnyDisk = QStringLiteral(
        "MSGBOX|warning|ok|Tarvenix|Na disku není dost místa. Akce se neprovedla a nic se neuložilo. Uvolněte "
        "místo na disku a zkuste to znovu. (RTE: 13)");
    // The start page's own settings fail first, each saying why.
    const auto start = plny(QStringLiteral("end"));
    const QStringList startBoxes = testsupport::messageBoxes(start);
    EXPECT_EQ(startBoxes, QStringList(startBoxes.size(), plnyDisk));

    const auto run = plny(QStringLiteral("press:Import;room;press:Import;end"));
    ASSERT_TRUE(run.finished) << run.err.toStdString();
    EXPECT_EQ(run.exitCode, 0);
    const QStringList boxes =
        startBoxes + QStringList{QStringLiteral("MSGBOX|information|ok|Tarvenix|Import neproběhl v pořádku: na "
                                                "disku není dost místa. Nic se neuložilo, import můžete zopakovat.")};
    EXPECT_EQ(testsupport::messageBoxes(run).join(u'\n').toStdString(), boxes.join(u'\n').toStdString());
    const Stav s = stav();
    EXPECT_EQ(s.kontrola, QStringLiteral("ok"));
    EXPECT_TRUE(cela(s)) << s.lekci << " " << s.slov << " " << s.clenu;
}

} // namespace
