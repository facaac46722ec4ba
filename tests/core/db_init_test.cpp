// Opening the database at start-up: the real program on a staged folder with scripted message boxes, and
// the read check in the test process.
#include "core/database_schema.h"
#include "core/db_init.h"
#include "platform/database/connection.h"
#include "platform/program_end.h"
#include "platform/program_folder.h"
#include "platform/scripted_message_boxes.h"
#include "platform/services.h"
#include "support/child_process.h"
#include "support/fixture_database.h"
#include "support/scripted_messages.h"
#include "support/throwing_end.h"
#include "support/waiting_input.h"

#include <QFile>
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace {
using testsupport::StagedProgram;

// The expected entry for an error box with an OK button, in the form messageBoxes(run) returns, so
// one comparison covers the icon and the buttons as well as the text.
QString box(const QString& text) {
    return platform::describeMessage({text, platform::MsgIcon::Error, platform::MsgButtons::Ok, QString()});
}

// The table is dropped before the words are filled in, so withWord needs withWordTable; no caller
// asks for words without the table. The connection is local and ends with the function, before the
// program is started on the file.
void makeDatabase(const QString& path, bool withWord, bool withWordTable = true) {
    platform::db::Connection db;
    core::createDatabase(db, path);
    if (!withWordTable)
        db.executeScript(QStringLiteral("DROP TABLE slovnik"));
    if (withWord)
        testsupport::fillFixture(db);
}

// The number passed in comes back in the closing parentheses. The tests below expect 14 for a
// missing file and 26 for a file with another key. The \r\n breaks and the space that ends the
// read message belong to the texts.
TEST(OtevriDatabazi, TheMessagesWordForWord) {
    EXPECT_EQ(DB_Init::ZpravaChybyPripojeni(14),
              QStringLiteral(
                  "Nastala závažná chyba při připojování k databázi.\r\n\r\nSoubor nebyl nalezen nebo nemá "
                  "program dostatečné oprávnění. Potíže pravděpodobně odstraníte opětovnou instalací, nebo "
                  "spuštěním programu jako správce. \r\nV případě, že problémy přetrvávají, kontaktujte "
                  "prosím výrobce. (RTE: 14)"));
    EXPECT_EQ(DB_Init::ZpravaChybyCteni(),
              QStringLiteral(
                  "Nastala závažná chyba při čtení z databáze. Potíže pravděpodobně odstraníte opětovnou "
                  "instalací, nebo spuštěním programu jako správce. \r\nV případě, že problémy přetrvávají, "
                  "kontaktujte prosím výrobce. "));
}

TEST(OtevriDatabazi, AMissingFileGivesTheConnectionMessageAndStaysMissing) {
    StagedProgram program;
    const testsupport::ChildResult run = program.run({}, {"TARVENIX_MSGBOX_ANSWERS=ok"});
    EXPECT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(testsupport::messageBoxes(run), QStringList{box(DB_Init::ZpravaChybyPripojeni(14))});
    // SQLite's usual way of opening creates a file that is not there. The program must not leave
    // such an empty database behind.
    EXPECT_FALSE(QFile::exists(program.filePath(QStringLiteral("data.dat"))));
}

TEST(OtevriDatabazi, AnotherKeyGivesTheConnectionMessage) {
    StagedProgram program;
    {
        // The inner block ends the connection before the program opens the same file.
        platform::db::Connection db;
        // The file is a valid database whose word table has a row, so neither a missing nor an
        // empty table can be behind the message; the key is what differs.
        db.create(program.filePath(QStringLiteral("data.dat")), QStringLiteral("MS Access;PWD=another1"));
        db.executeScript(
            QStringLiteral("CREATE TABLE slovnik (idw INTEGER); INSERT INTO slovnik VALUES (1);"));
    }
    const testsupport::ChildResult run = program.run({}, {"TARVENIX_MSGBOX_ANSWERS=ok"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(testsupport::messageBoxes(run), QStringList{box(DB_Init::ZpravaChybyPripojeni(26))});
}

// Overwrites the middle of the word table's first page, which the open itself never reads.
void damageWordTable(const QString& path) {
    int64_t page = 0;
    {
        platform::db::Connection db;
        db.open(path, core::kConnectString);
        // The page where the table begins differs between files, so it is looked up in the schema.
        page =
            db.scalar(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'slovnik'")).toInt64();
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // SQLite counts pages from 1. For page 5 this gives 4 * 4096 + 2048 = 18432, the middle of the
    // bytes 16384 to 20479.
    ASSERT_TRUE(file.seek((page - 1) * 4096 + 2048));
    file.write(QByteArray(64, '\x5A'));
}

TEST(OtevriDatabazi, AnEmptyMissingOrDamagedWordTableGivesTheReadMessage) {
    enum class Table { Empty, Missing, Damaged };
    for (const Table table : {Table::Empty, Table::Missing, Table::Damaged}) {
        StagedProgram program;
        const QString path = program.filePath(QStringLiteral("data.dat"));
        // Empty makes the table without words, Missing drops it, and Damaged fills it first, so
        // that the damage is the one thing wrong with it.
        makeDatabase(path, table == Table::Damaged, table != Table::Missing);
        if (table == Table::Damaged)
            damageWordTable(path);
        const testsupport::ChildResult run = program.run({}, {"TARVENIX_MSGBOX_ANSWERS=ok"});
        EXPECT_EQ(run.exitCode, 1) << static_cast<int>(table);
        EXPECT_EQ(testsupport::messageBoxes(run), QStringList{box(DB_Init::ZpravaChybyCteni())})
            << static_cast<int>(table) << run.err.toStdString();
    }
}

TEST(OtevriDatabazi, AHealthyDatabaseShowsNoMessage) {
    StagedProgram program(QStringLiteral(TARVENIX_TEST_DRIVEN));
    makeDatabase(program.filePath(QStringLiteral("data.dat")), true);
    // An answer is supplied although no box may appear; the empty list below shows that it was not
    // needed.
    const testsupport::ChildResult run = program.run({}, {"TARVENIX_MSGBOX_ANSWERS=ok"});
    EXPECT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(testsupport::messageBoxes(run).isEmpty());
}

using testsupport::ProgramEnded;
using testsupport::ThrowingEnd;

// The fixture's database in the program folder, with scripted messages and an end that throws.
class OtevriDatabaziVeSlozce : public ::testing::Test {
protected:
    // DB_Init finds data.dat through the program folder, so this makes it open the fixture's file.
    void SetUp() override { platform::setProgramFolder(fixture.folder()); }

    testsupport::FixtureDatabase fixture;
    testsupport::ScriptedMessages messages;
    ThrowingEnd end;
    // Holds pointers to messages and end, so it is declared after them: members are destroyed in
    // reverse order, and the services go before the objects they point to.
    platform::ScopedServices services{{nullptr, nullptr, &messages, &end}};
};

TEST_F(OtevriDatabaziVeSlozce, ShowsTheStatusOpensTheConnectionAndMakesTheStorageObjects) {
    QStringList shown;
    DB_Init::NastavStavovyRadek([&](const QString& text) { shown << text; });
    // The status line points at this test's list: later tests of the same process must not reach it.
    const auto zrus = qScopeGuard([] { DB_Init::NastavStavovyRadek({}); });

    // Opening includes the read check, which is why its status text is expected once without a
    // separate call to KontrolaCteni.
    DB_Init::OtevriDatabazi();
    EXPECT_EQ(shown, QStringList{QStringLiteral("Kontrola čtení z databáze")});
    EXPECT_TRUE(DB_Init::Databaze().isOpen());
    EXPECT_EQ(DB_Init::Databaze().path(), DB_Init::CestaDatabaze());
    EXPECT_NO_THROW(DB_Init::Slovicko());
    EXPECT_NO_THROW(DB_Init::Hry());

    // The word table emptied behind the program's back: the next check ends the program with its message.
    DB_Init::Databaze().execute(QStringLiteral("DELETE FROM slovnik"));
    // The answer is queued before the check, because the box is shown and answered inside the
    // call.
    messages.answer(platform::MsgAnswer::Ok);
    try {
        // On an unreadable word table the check must not return. The scripted end throws
        // ProgramEnded with the exit code, which hands control back to the test in place of ending
        // the process.
        DB_Init::KontrolaCteni();
        FAIL() << "the program went on";
    } catch (const ProgramEnded& e) {
        EXPECT_EQ(e.exitCode, 1);
    }
    // ASSERT stops the test here if no box was shown, before shown()[0] is read.
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, DB_Init::ZpravaChybyCteni());
    EXPECT_EQ(messages.shown()[0].icon, platform::MsgIcon::Error);
    // The closers must close the connection that OtevriDatabazi opened. The test runs them itself.
    platform::runClosers();
    EXPECT_FALSE(DB_Init::Databaze().isOpen());
}

// The read check shows its status and lets the start-up window repaint; what the user did meanwhile waits
// until the start-up step is over.
TEST_F(OtevriDatabaziVeSlozce, TheReadCheckRepaintsButTheInputThatWaitsActsAfterTheStep) {
    // Opened before the status callback is set, so the read check inside the opening queues no
    // input and the call below is the one measured.
    DB_Init::OtevriDatabazi();
    testsupport::CekajiciVstup vstup;
    // The status text arrives in the middle of the step, so the input is queued while
    // KontrolaCteni is still running.
    DB_Init::NastavStavovyRadek([&](const QString&) { vstup.zarad(); });
    const auto zrus = qScopeGuard([] { DB_Init::NastavStavovyRadek({}); });
    DB_Init::KontrolaCteni();
    // First that the waiting input had no effect during the step, then that it acts once the step
    // is over. The order matters, as the second call is about what happens afterwards.
    vstup.overBehemKroku("KontrolaCteni");
    vstup.overPoKroku("KontrolaCteni");
    EXPECT_TRUE(messages.shown().empty());
}

} // namespace
