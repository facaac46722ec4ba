// The check that the words of the meanings stored for the Czech search (core/slova_popisu.h) are exactly
// those of the word rows the file holds, after whatever wrote the words.
#pragma once

#include "platform/database/connection.h"

#include <QStringList>

namespace testsupport {

// The stored words that no word row gives ("navíc") and the words of the rows that are not stored
// ("chybí"), each as "idw|user|word"; empty when they agree.
QStringList rozdilySlovPopisu(platform::db::Connection& db);

// How many words of the meanings are stored, so a check of an empty table says so.
int pocetSlovPopisu(platform::db::Connection& db);

} // namespace testsupport
