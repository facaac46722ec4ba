// The tables of data.dat: one routine that creates them all, used by the delivered-content builder, the
// tests and anything else that needs a new database.
#pragma once

#include <QString>

namespace platform::db {
class Connection;
}

namespace core {

// The version stored in the file (PRAGMA user_version); a later release migrates from it.
inline constexpr int kSchemaVersion = 4;

// The connect string of the program's database.
inline const QString kConnectString = QStringLiteral("MS Access;PWD=kqwb4tnz");

// The version whose upgrade adds the tables of the dictionary's search (wordSearchSql).
inline constexpr int kVerzeHledani = 3;

// The version whose upgrade adds the table of the hand-offs whose lesson is stored (handOffSql).
inline constexpr int kVerzePredani = 4;

// The longest word that the table of lengths (slovnik_delky) lists; longer words are searched apart.
inline constexpr int kNejdelsiRazenaDelka = 64;

// The tables and indexes of the dictionary's search, made where they are missing: part of the schema,
// and what the upgrade to version 3 adds to an older file.
QString wordSearchSql();

// The table of the hand-offs whose lesson is stored (core/hand_off_done.h), made where it is missing: part of
// the schema, and what the upgrade to version 4 adds to an older file.
QString handOffSql();

// Creates every table and index on an empty database, in one transaction, and stores the version.
void createSchema(platform::db::Connection& connection);

// Creates a new encrypted database file with the schema and leaves it open on the connection.
// Fails when the file exists.
void createDatabase(platform::db::Connection& connection, const QString& path);

} // namespace core
