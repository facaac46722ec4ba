#include "core/database_upgrade.h"

#include "core/database_schema.h"
#include "core/main_hlavni.h"
#include "core/slova_popisu.h"
#include "platform/database/connection.h"
#include "platform/database/czech_collation.h"
#include "platform/database/transaction.h"

#include <iterator>

namespace core {
namespace {

// Version 2 orders "ch" as the letter after "h": every index over the Czech order is built again in it.
void rebuildCzechIndexes(platform::db::Connection& connection) {
    connection.executeScript(QStringLiteral("REINDEX ") + QString::fromLatin1(platform::db::kCzechCollation));
}

// Version 3 adds what the dictionary's search reads by index: the words by length and the words of the
// meanings, filled from the words the file holds.
void addWordSearch(platform::db::Connection& connection) {
    connection.executeScript(wordSearchSql());
    obnovSlovaPopisu(connection);
    connection.executeScript(QStringLiteral("ANALYZE slovnik; ANALYZE popis_slova;"));
}

// Version 4 adds the table that makes a handed-over lesson file imported once.
void addHandOffs(platform::db::Connection& connection) {
    connection.executeScript(handOffSql());
}

struct Step {
    int reaches;
    void (*run)(platform::db::Connection&);
};
constexpr Step kSteps[] = {
    {2, rebuildCzechIndexes}, {kVerzeHledani, addWordSearch}, {kVerzePredani, addHandOffs}};
static_assert(std::size(kSteps) > 0 && kSteps[std::size(kSteps) - 1].reaches == kSchemaVersion,
              "the last step reaches the program's version");

int storedVersion(platform::db::Connection& connection) {
    return connection.scalar(QStringLiteral("PRAGMA user_version")).toInt();
}

} // namespace

bool upgradeDatabase(platform::db::Connection& connection) {
    try {
        // The common case, a file already at the version, takes no write lock.
        if (storedVersion(connection) >= kSchemaVersion)
            return true;
        for (const Step& step : kSteps) {
            platform::db::Transaction transaction(connection);
            if (storedVersion(connection) >= step.reaches)
                continue;
            step.run(connection);
            connection.executeScript(QStringLiteral("PRAGMA user_version = %1").arg(step.reaches));
            transaction.commit();
        }
        return storedVersion(connection) >= kSchemaVersion;
    } catch (const platform::db::DbError& e) {
        Main_hlavni::ZapisDoLogu(QStringLiteral("DB_Init"), QStringLiteral("upgradeDatabase"),
                                 QString::number(e.code()) + QStringLiteral(" ") + e.text());
        return false;
    }
}

} // namespace core
