// A second process for the tests of concurrent and interrupted writes. It appends answer rows tagged with
// its own user id to a database made by the tests:
//   db_writer <data.dat> rows <user> <n>    n rows, each in a transaction of its own; prints "ready" before
//                                           the first
//   db_writer <data.dat> hold <user>        one row inside a write transaction; prints "inside" and holds
//                                           the transaction open until a line arrives on standard input
//   db_writer <data.dat> endless <user> [n] n rows, each in a transaction of its own, then rows in one
//                                           transaction that never ends; prints "inside" once that
//                                           transaction holds 1000 rows, and waits to be killed; its page
//                                           cache is kept small, so the open transaction reaches the file
#include "core/database_schema.h"
#include "platform/database/connection.h"
#include "platform/database/transaction.h"

#include <QString>
#include <QThread>
#include <cstdio>
#include <cstring>

namespace {

void addAnswer(platform::db::Connection& db, int user, int n) {
    db.insertRow(
        QStringLiteral("slovnik_statistika"), {"idw", "idz", "user", "odpoved", "MinCas", "spravne"},
        {n, 0, user, QStringLiteral("answer %1").arg(n), 0, platform::db::Value::boolean(n % 2 == 0)});
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4)
        return 2;
    const int user = std::atoi(argv[3]);
    const int amount = argc > 4 ? std::atoi(argv[4]) : 0;
    try {
        platform::db::Connection db;
        db.open(QString::fromLocal8Bit(argv[1]), core::kConnectString);
        const bool endless = std::strcmp(argv[2], "endless") == 0;
        if (std::strcmp(argv[2], "rows") == 0 || endless) {
            if (!endless) {
                std::printf("ready\n");
                std::fflush(stdout);
            }
            for (int n = 0; n < amount; ++n) {
                platform::db::Transaction t(db);
                addAnswer(db, user, n);
                t.commit();
            }
        }
        if (std::strcmp(argv[2], "hold") == 0) {
            platform::db::Transaction t(db);
            addAnswer(db, user, 0);
            std::printf("inside\n");
            std::fflush(stdout);
            char zbytek[16];
            if (!std::fgets(zbytek, sizeof zbytek, stdin))
                return 1;
            t.commit();
        } else if (endless) {
            db.executeScript(QStringLiteral("PRAGMA cache_size = 16"));
            platform::db::Transaction t(db);
            for (int n = amount;; ++n) {
                addAnswer(db, user, n);
                if (n == amount + 1000) {
                    std::printf("inside\n");
                    std::fflush(stdout);
                }
                if (n > amount + 1000)
                    QThread::msleep(1);
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "db_writer: %s\n", e.what());
        return 1;
    }
    return 0;
}
