// The words of the words' meanings, stored beside the words so that the Czech search of the dictionary
// reads a range of an index instead of every meaning. A meaning matches a search text that begins it or
// begins after one of its spaces; the stored words are exactly those places: the runs of characters
// from the meaning's start, or from after a space, up to the next space.
#pragma once

#include "platform/database/value.h"

#include <QString>
#include <QStringList>

namespace platform::db {
class Connection;
}

namespace core {

// The distinct non-empty words of a meaning, split at spaces only.
QStringList slovaPopisu(const QString& popis);

// Whether the file holds the stored words (its version is 3 or later). A file that the upgrade could not
// reach yet (another program held it at the start) keeps working without them: the search reads the
// meanings themselves, the writers store no words, and the upgrade stores all of them later.
bool maSlovaPopisu(platform::db::Connection& db);

// Stores the words of one word row's meaning in place of those stored for the row before. Every writer
// of a word row calls it in the transaction of its write.
void zapisSlovaPopisu(platform::db::Connection& db, const platform::db::Value& idw,
                      const platform::db::Value& user, const QString& popis);

// Removes the words of the users' own rows, as the reset to the delivery state removes those rows.
void smazSlovaPopisuUzivatelu(platform::db::Connection& db);

// Stores the words of every word row's meaning again, in one transaction.
void obnovSlovaPopisu(platform::db::Connection& db);

} // namespace core
