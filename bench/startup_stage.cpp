// Prepares a copy of the program folder for the start-up benchmark (bench/startup.sh): the delivered
// database gets its one user, without a password and with automatic login, so that a start goes from the
// splash straight to the main frame.
#include "core/cdb_user_vypis.h"
#include "core/database_schema.h"
#include "platform/database/connection.h"
#include "platform/database/db_failure.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        std::fprintf(stderr, "usage: startup_stage <program folder copy>\n");
        return 2;
    }
    platform::db::Connection db;
    db.open(QDir(app.arguments()[1]).filePath(QStringLiteral("data.dat")), core::kConnectString);
    cDB_User_vypis uzivatele(db);
    if (uzivatele.Count() != 0) {
        std::fprintf(stderr, "the database already holds users: stage a fresh copy\n");
        return 1;
    }
    const int32_t id = uzivatele.NoveId();
    const bool ulozeno = uzivatele.Vytvorit(QStringLiteral("Benchmark"), QString(), QString()) &&
                         platform::db::save(db, [&] {
                             db.insertRow(QStringLiteral("user_set"), {"user", "promena", "hodnota"},
                                          {id, QStringLiteral("27"), QStringLiteral("True")});
                         });
    return ulozeno ? 0 : 1;
}
