// The online word update as a user runs it in a real process: "Nastavení" from the page menu, the page
// "Aktualizace" and its button, against a local update server on 127.0.0.1. Every page is fetched in
// turn, the words are stored as shipped words, the highest change stamp and today's date are recorded, and
// "Aktualizace dokončena" is shown; a page that fails ends the run with its cause, keeping the earlier words.
#include "core/c_user.h"
#include "core/ceske_formaty.h"
#include "core/database_schema.h"
#include "exchange/aktualizace.h"
#include "platform/database/connection.h"
#include "support/child_process.h"
#include "support/fixture_database.h"
#include "support/update_server.h"

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <csignal>
#include <gtest/gtest.h>

namespace {

using testsupport::StagedProgram;
using testsupport::UpdateServer;

QString strana(int cislo) {
    return QStringLiteral("akce=akt&minzmena=100&strana=%1").arg(cislo);
}

// One item as the service sends it, in Windows-1250.
QByteArray polozka(int id, const QByteArray& slovo, int zmena) {
    return "<item><id>" + QByteArray::number(id) + "</id><slovo>" + slovo +
           "</slovo><popis>k\xF9\xF2</popis><vysvetleni></vysvetleni><vyslovnost>v</vyslovnost>"
           "<obrazek><none></obrazek><zvuk><none></zvuk><slovnidruh>1</slovnidruh><uroven>1</uroven>"
           "<anglictina>0</anglictina><forma>0</forma><zmena>" +
           QByteArray::number(zmena) + "</zmena></item>";
}

// Jana's staged program with the stamp 100 and a server of three pages: two words, one word, the end.
class UpdateRoadProcess : public ::testing::Test {
protected:
    void SetUp() override {
        staged.addDatabase();
        staged.addSkins();
        {
            platform::db::Connection db;
            db.open(staged.filePath(QStringLiteral("data.dat")), core::kConnectString);
            db.execute(QStringLiteral("DELETE FROM user_set WHERE promena IN (11, 55)"));
            db.insertRow(QStringLiteral("user_set"), {"user", "promena", "hodnota"},
                         {0, QStringLiteral("11"), QStringLiteral("100")});
        }
        server.reply(skript + QStringLiteral("akce=pocet&minzmena=0"), {200, "3"});
        server.reply(QStringLiteral("/download/TXversion.txt"),
                     {200, QByteArray::number(Aktualizace::KodVerzeProgramu())});
        server.reply(skript + QStringLiteral("akce=pocet&minzmena=100"), {200, "3"});
        server.reply(skript + strana(0), {200, polozka(900001, "horse", 120) + polozka(900002, "pony", 95)});
        server.reply(skript + strana(1), {200, polozka(900003, "stallion", 130)});
        server.reply(skript + strana(2), {200, "nic nenalezeno! txtbreakpoint..."});
        qunsetenv("http_proxy");
    }

    // Jana runs the update from the settings window's page "Aktualizace", answering every message.
    QStringList prostredi() const {
        return {QStringLiteral("TARVENIX_DRIVE=settingsupdate;menu:6;end"),
                QStringLiteral("TARVENIX_DRIVE_LOGIN=2"),
                QStringLiteral("TARVENIX_MSGBOX_ANSWERS="),
                QStringLiteral("TARVENIX_UPDATE_URL=") + server.baseUrl(),
                QStringLiteral("http_proxy="),
                QStringLiteral("no_proxy=127.0.0.1"),
                QStringLiteral("LANG=C.UTF-8"),
                QStringLiteral("LC_ALL=C.UTF-8")};
    }
    testsupport::ChildResult spust() { return staged.run({}, prostredi()); }
    // The stored shipped words of the server's pages, as "English/Czech".
    QString slova() const {
        platform::db::Connection db;
        db.open(staged.filePath(QStringLiteral("data.dat")), core::kConnectString);
        return db
            .scalar(QStringLiteral("SELECT group_concat(slovo || '/' || popis, ',') FROM "
                                   "(SELECT slovo, popis FROM slovnik WHERE idw BETWEEN 900001 AND 900003 "
                                   "AND user = 0 ORDER BY idw)"))
            .toString();
    }

    const QString skript = QStringLiteral("/Orvanta4.php?");
    StagedProgram staged{QStringLiteral(TARVENIX_TEST_DRIVEN)};
    UpdateServer server;
};

TEST_F(UpdateRoadProcess, TheSettingsWindowFetchesEveryPageStoresTheWordsAndRecordsTheStamp) {
    const QDate den = QDate::currentDate();
    const auto run = spust();
    ASSERT_TRUE(run.finished) << run.out.toStdString();
    EXPECT_EQ(testsupport::outputLines(run, QStringLiteral("UPDATE")),
              QStringList{QStringLiteral("UPDATE|page|Aktualizace byla právě dokončena")})
        << run.out.toStdString();
    const QStringList boxes = testsupport::messageBoxes(run);
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_TRUE(boxes.back().endsWith(QStringLiteral("|Aktualizace dokončena")))
        << boxes.join(u'\n').toStdString();

    std::vector<QString> dotazy;
    for (const testsupport::UpdateRequest& r : server.requests()) {
        dotazy.push_back(r.target);
        EXPECT_EQ(r.userAgent, "Internet") << r.target.toStdString();
    }
    EXPECT_EQ(dotazy, (std::vector<QString>{skript + QStringLiteral("akce=pocet&minzmena=0"),
                                            QStringLiteral("/download/TXversion.txt"),
                                            skript + QStringLiteral("akce=pocet&minzmena=100"),
                                            skript + strana(0), skript + strana(1), skript + strana(2)}));

    platform::db::Connection db;
    db.open(staged.filePath(QStringLiteral("data.dat")), core::kConnectString);
    EXPECT_EQ(testsupport::storedSetting(db, 0, 11), QStringLiteral("130"));
    const QString dnes = testsupport::storedSetting(db, 0, 55);
    EXPECT_TRUE(dnes == Main_hlavni::KratkeDatum(den) ||
                dnes == Main_hlavni::KratkeDatum(QDate::currentDate()))
        << dnes.toStdString();
    EXPECT_EQ(slova(), QStringLiteral("horse/kůň,pony/kůň,stallion/kůň"));
}

// The second page fails: the running program says why and that the update can run again, the first page's
// words stay, and the stamp stays where it was, so the next update fetches them again.
TEST_F(UpdateRoadProcess, ASecondPageThatFailsSaysWhyAndKeepsTheFirstPagesWords) {
    server.reply(skript + strana(1), {500, polozka(900003, "stallion", 130)});
    const auto run = spust();
    ASSERT_TRUE(run.finished) << run.out.toStdString();
    const QStringList boxes = testsupport::messageBoxes(run);
    ASSERT_FALSE(boxes.isEmpty()) << run.out.toStdString();
    EXPECT_EQ(
        boxes.back().section(u'|', 4),
        QStringLiteral("Aktualizace nebyla dokončena: služba pro aktualizaci slovíček selhala. Slovíčka "
                       "přijatá do té doby zůstala uložena; aktualizaci můžete spustit znovu."))
        << boxes.join(u'\n').toStdString();
    EXPECT_EQ(slova(), QStringLiteral("horse/kůň,pony/kůň"));
    platform::db::Connection db;
    db.open(staged.filePath(QStringLiteral("data.dat")), core::kConnectString);
    EXPECT_EQ(testsupport::storedSetting(db, 0, 11), QStringLiteral("100"));
}

// A kill -9 while the run checks the words it stored, as the media pass or the level recount begins: the
// words are stored, but the stamp and the date stay as they were, so the next update fetches the same
// words again, checks them, and only then records the stamp.
TEST_F(UpdateRoadProcess, AKillDuringTheWordCheckLeavesTheStampSoTheNextUpdateChecksTheWordsAgain) {
    const QString databaze = staged.filePath(QStringLiteral("data.dat"));
    const QString cista = staged.filePath(QStringLiteral("cista.dat"));
    ASSERT_TRUE(QFile::copy(databaze, cista));
    const auto nezkontrolovanych = [&databaze] {
        platform::db::Connection db;
        db.open(databaze, core::kConnectString);
        return db
            .scalar(
                QStringLiteral("SELECT count(*) FROM slovnik WHERE idw BETWEEN 900001 AND 900003 AND "
                               "(obsahujeobrazek IS NULL OR obsahujezvuk IS NULL OR ureven_norm IS NULL)"))
            .toInt();
    };
    for (const QString& krok :
         {QStringLiteral("Probíhá kontrola slovíček"), QStringLiteral("Přepočítání úrovně lekcí")}) {
        SCOPED_TRACE(krok.toStdString());
        QFile::remove(databaze + QStringLiteral("-wal"));
        QFile::remove(databaze + QStringLiteral("-shm"));
        QFile::remove(databaze);
        ASSERT_TRUE(QFile::copy(cista, databaze));
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString& promenna : prostredi())
            env.insert(promenna.section(u'=', 0, 0), promenna.section(u'=', 1));
        env.insert(QStringLiteral("TARVENIX_DRIVE_UPDATE_HALT"), krok);
        program.setProcessEnvironment(env);
        program.start(staged.program(), {});
        ASSERT_TRUE(program.waitForStarted(testsupport::kChildLimitMs));
        QString vystup;
        while (!vystup.contains(QStringLiteral("HALTED|")) &&
               program.waitForReadyRead(testsupport::kChildLimitMs))
            vystup += QString::fromUtf8(program.readAllStandardOutput());
        ASSERT_TRUE(vystup.contains(QStringLiteral("HALTED|") + krok)) << vystup.toStdString();
        ::kill(static_cast<pid_t>(program.processId()), SIGKILL);
        ASSERT_TRUE(program.waitForFinished(testsupport::kChildLimitMs));
        {
            platform::db::Connection db;
            db.open(databaze, core::kConnectString);
            EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
            EXPECT_EQ(testsupport::storedSetting(db, 0, 11), QStringLiteral("100"));
            EXPECT_EQ(testsupport::storedSetting(db, 0, 55), QString());
        }
        EXPECT_EQ(slova(), QStringLiteral("horse/kůň,pony/kůň,stallion/kůň"));
        EXPECT_GT(nezkontrolovanych(), 0) << "killed before the check had stored everything";

        const auto znovu = spust();
        ASSERT_TRUE(znovu.finished) << znovu.out.toStdString();
        const QStringList boxes = testsupport::messageBoxes(znovu);
        ASSERT_FALSE(boxes.isEmpty());
        EXPECT_TRUE(boxes.back().endsWith(QStringLiteral("|Aktualizace dokončena")))
            << boxes.join(u'\n').toStdString();
        EXPECT_EQ(nezkontrolovanych(), 0);
        platform::db::Connection db;
        db.open(databaze, core::kConnectString);
        EXPECT_EQ(testsupport::storedSetting(db, 0, 11), QStringLiteral("130"));
    }
}

} // namespace
