// Writes a new data.dat with the schema and one shipped word, so the program starts on something until the
// delivered content is built. Usage: make_data_dat <path of data.dat>
#include "core/database_schema.h"
#include "platform/database/connection.h"
#include "platform/database/transaction.h"

#include <QFile>
#include <QString>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_data_dat <data.dat>\n");
        return 2;
    }
    const QString target = QString::fromLocal8Bit(argv[1]);
    // The database is built under a second name beside the target, data.dat as data.dat.new, so a
    // failure while building leaves an existing file untouched.
    const QString temporary = target + QStringLiteral(".new");
    QFile::remove(temporary);
    try {
        platform::db::Connection db;
        core::createDatabase(db, temporary);
        platform::db::Transaction transaction(db);
        // The five bound values fill idw, slovo, popis, obrazek and zvuk in that order; the other
        // columns take the literals.
        db.execute(
            QStringLiteral("INSERT INTO slovnik (idw, idw_puvodni, user, slovo, popis, obrazek, zvuk, "
                           "obsahujeobrazek, obsahujezvuk, uroven, ureven_norm, druh, nepravidelne, forma, "
                           "anglictina) VALUES (?, 0, 0, ?, ?, ?, ?, 0, 0, 1, 1, 0, 0, 0, 0)"),
            {1, QStringLiteral("hello"), QStringLiteral("ahoj"), QStringLiteral("<none>"),
             QStringLiteral("<none>")});
        transaction.commit();
        db.close();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_data_dat: %s\n", e.what());
        QFile::remove(temporary);
        return 1;
    }
    // QFile::rename does not replace an existing file, so the old target has to go first. The
    // result of the removal is not checked: a missing target is normal, and one that stays makes
    // the rename fail with a message.
    QFile::remove(target);
    if (!QFile::rename(temporary, target)) {
        std::fprintf(stderr, "make_data_dat: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
