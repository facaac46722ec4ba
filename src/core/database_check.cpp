/*
 * Gathers the findings of SQLite's integrity check and a schema version mismatch into one list,
 * and passes the file only if that list stays empty.
 */
#include "core/database_check.h"

#include "core/database_schema.h"
#include "platform/database/connection.h"

#include <QStringList>

namespace core {
namespace {
// More findings than this say nothing more to the user than "damaged".
constexpr int kMaxFindings = 20;
} // namespace

DatabaseCheck checkDatabase(platform::db::Connection& connection) {
    QStringList findings;
    try {
        auto rows = connection.query(QStringLiteral("PRAGMA integrity_check(%1)").arg(kMaxFindings));
        for (; !rows.eof(); rows.moveNext()) {
            const QString line = rows.field(0).toString();
            // A sound file yields the single row "ok"; any other row is a finding.
            if (line != QStringLiteral("ok"))
                findings << line;
        }
        const int version = connection.scalar(QStringLiteral("PRAGMA user_version")).toInt();
        // A file newer than the program is reported just like an older one.
        if (version != kSchemaVersion)
            findings << QStringLiteral("Databáze má verzi %1, program očekává verzi %2.")
                            .arg(version)
                            .arg(kSchemaVersion);
    } catch (const platform::db::DbError& e) {
        // A database error in either query discards the findings gathered so far and reports that
        // the check could not be carried out.
        return {false,
                QStringLiteral("Kontrolu databáze nelze provést: %1 (RTE: %2)").arg(e.text()).arg(e.code())};
    }
    if (findings.isEmpty())
        return {true, QStringLiteral("Kontrola databáze nenašla žádnou chybu.")};
    return {false, QStringLiteral("Kontrola databáze našla chyby:\n") + findings.join(u'\n')};
}

} // namespace core
