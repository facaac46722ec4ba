// What a database returned to its delivery state looks like, for the tests of the reset: the shipped
// rows (user 0) of every table with a numeric user column, and the delivered game records of
// data/game_records.tsv.
#pragma once

#include <QString>
#include <QStringList>

namespace platform::db {
class Connection;
}

namespace testsupport {

// The tables whose "user" column holds a user's id (the record tables name their holder instead).
QStringList tablesWithUserColumn(platform::db::Connection& db);
// Every row of user 0 of those tables but user_set, table by table in a fixed order, as one text.
QString shippedRows(platform::db::Connection& db);
// The rows of one table (those the WHERE clause picks), one text line each, in the order of their rowids.
QStringList tableRows(platform::db::Connection& db, const QString& table, const QString& where = {});
// The delivered records of a record table as "word|target|record|holder" (an empty target for
// rekordyKrabice), in the file's order.
QStringList deliveredRecords(const QString& table);
// The same four columns as a record table holds them, in the order of its ids.
QStringList storedRecords(platform::db::Connection& db, const QString& table);
// Adds to a filled fixture what the fixture's users have not yet done: forms, a sentence and a note of
// Jana's, rows of both unused tables and of stitky_spojeni, a shared date of the last update, and a new
// record in each record table.
void addUsersChanges(platform::db::Connection& db);
// Checks what the reset must leave behind; shippedBefore is shippedRows() taken before the reset.
void expectDeliveryState(platform::db::Connection& db, const QString& shippedBefore);

} // namespace testsupport
