// The one rule for a database operation that fails after start-up: what kind of fault the engine's error
// number is, the Czech message that names it and says what to do, and what the program does next. A full
// disk, a lock held by another program and a folder that cannot be written leave the program running
// (the action did not happen); a damaged file ends it cleanly; anything else is a fault of the program
// and is not handled here.
#pragma once

#include "platform/database/db_error.h"

#include <QString>
#include <functional>
#include <optional>

namespace platform::db {

class Connection;

enum class DbFault { DiskFull, Locked, Unwritable, Damaged, Other };

// The kind of fault of an engine result code (primary or extended).
DbFault faultOf(int code);
// The fault's cause as a Czech phrase that follows a colon, as other messages name it; empty for
// DbFault::Other.
QString causeOf(DbFault fault);
// The Czech message of a fault, then the caller's note when there is one (what its window did about it);
// the engine's number follows as "(RTE: n)". Empty for DbFault::Other.
QString failureMessage(const DbError& error, const QString& note = QString());
// Shows the message of a full disk, a lock or an unwritable folder and returns; after the message of a
// damaged file it ends the program with exit code 1 through the end service, which closes the database
// first. An error of another kind is not the user's to see: it is thrown on.
void reportFailure(const DbError& error, const QString& note = QString());

// The exit code of a run that a damaged database ended.
inline constexpr int kExitDamagedDatabase = 1;

// One save as one transaction: runs the work inside a transaction and commits it. True when it was
// stored. When it fails, the transaction is rolled back and, at the outermost save, the failure goes
// through reportFailure and the result is false. A save inside another transaction throws its error on,
// so the outermost save decides for the whole. The note joins the message of a failure.
bool save(Connection& connection, const std::function<void()>& work, const QString& note = QString());
// As save, for a caller that names the failure in a message of its own: a full disk, a lock or an
// unwritable folder is not shown but given back; nothing when it was stored. A damaged file still ends the
// program with its message.
std::optional<DbFault> saveNaming(Connection& connection, const std::function<void()>& work);

} // namespace platform::db
