// The reset of the database as a developer runs it in a real process: the developer switch on, the real
// settings window's reset button, "Ano" and the notice, the end of the program; the update part points at
// a closed local port. Afterwards only the delivery state is left, and the next start finds no user.
#include "core/database_schema.h"
#include "platform/database/connection.h"
#include "support/child_process.h"
#include "support/delivery_state.h"
#include "support/fixture_database.h"

#include <QTcpServer>
#include <gtest/gtest.h>

namespace {

using testsupport::StagedProgram;

// A port on which nothing listens.
QString closedPort() {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    const quint16 port = server.serverPort();
    server.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

TEST(DatabaseResetProcess, TheDevelopersButtonLeavesTheDeliveryStateAndEndsTheProgram) {
    StagedProgram staged(QStringLiteral(TARVENIX_TEST_DRIVEN));
    staged.addDatabase();
    staged.addSkins();
    QString shippedBefore;
    {
        platform::db::Connection db;
        db.open(staged.filePath(QStringLiteral("data.dat")), core::kConnectString);
        testsupport::addUsersChanges(db);
        shippedBefore = testsupport::shippedRows(db);
    }
    const QStringList environment{QStringLiteral("TARVENIX_UPDATE_URL=") + closedPort(),
                                  QStringLiteral("http_proxy="), QStringLiteral("no_proxy=127.0.0.1")};
    const auto run = staged.run(
        {}, environment + QStringList{QStringLiteral("TARVENIX_DRIVE=developer;settingsreset;menu:6;end"),
                                      QStringLiteral("TARVENIX_DRIVE_LOGIN=2"),
                                      QStringLiteral("TARVENIX_MSGBOX_ANSWERS=ano,ok")});
    ASSERT_TRUE(run.finished) << run.out.toStdString();
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(testsupport::outputLines(run, QStringLiteral("RESET")),
              QStringList{QStringLiteral("RESET|shown")})
        << run.out.toStdString();
    EXPECT_EQ(
        testsupport::messageBoxes(run),
        (QStringList{QStringLiteral("MSGBOX|none|yesno|Tarvenix|opravdu chcete smazat všechny statistiky, "
                                    "změněná slovíčka, uživatele (prostě všechno)"),
                     QStringLiteral("MSGBOX|information|ok|Tarvenix|Databáze byla vrácena do výchozího "
                                    "stavu, program bude ukončen")}))
        << run.err.toStdString();
    {
        platform::db::Connection db;
        db.open(staged.filePath(QStringLiteral("data.dat")), core::kConnectString);
        testsupport::expectDeliveryState(db, shippedBefore);
        EXPECT_EQ(testsupport::tableRows(db, QStringLiteral("user_set")),
                  (QStringList{QStringLiteral("0|11|0"), QStringLiteral("0|55|1.12.2026")}));
    }

    const auto next =
        staged.run({}, environment + QStringList{QStringLiteral("TARVENIX_DRIVE_LOGIN=report")});
    ASSERT_TRUE(next.finished) << next.out.toStdString();
    EXPECT_EQ(testsupport::outputLines(next, QStringLiteral("LOGIN")),
              QStringList{QStringLiteral("LOGIN|0|Uživatele vytvoříte kliknutím na Přidat uživatele")})
        << next.out.toStdString();
}

} // namespace
