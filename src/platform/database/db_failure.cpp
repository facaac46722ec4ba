/*
 * Sorts engine errors into a few kinds of fault, words them for the user and runs a piece of work
 * as one transaction. save and saveNaming both go through run, which returns an error only after
 * the rollback, so the failure message appears when the transaction is already over. save reports
 * each returned error, while saveNaming gives back its kind and reports only damage. Errors of
 * kind Other are thrown on.
 */
#include "platform/database/db_failure.h"

#include "platform/database/connection.h"
#include "platform/database/transaction.h"
#include "platform/message_box.h"
#include "platform/os_error.h"
#include "platform/services.h"

#include <cerrno>
#include <sqlite3.h>

namespace platform::db {
namespace {

// The cause as the first sentence of a message.
QString sentence(const QString& cause) {
    return asSentenceStart(cause) + QStringLiteral(". ");
}

QString messageOf(DbFault fault) {
    const QString nicSeNeulozilo = QStringLiteral("Akce se neprovedla a nic se neuložilo. ");
    switch (fault) {
    case DbFault::DiskFull:
        return sentence(causeOf(fault)) + nicSeNeulozilo +
               QStringLiteral("Uvolněte místo na disku a zkuste to znovu.");
    case DbFault::Locked:
        return sentence(causeOf(fault)) + nicSeNeulozilo +
               QStringLiteral("Zavřete druhý program a zkuste to znovu.");
    case DbFault::Unwritable:
        return sentence(causeOf(fault)) + nicSeNeulozilo +
               QStringLiteral("Povolte zápis do složky programu, nebo spusťte program jako správce.");
    case DbFault::Damaged:
        return QStringLiteral("Soubor databáze je poškozený, program bude ukončen. Obnovte soubor data.dat "
                              "ze zálohy, nebo program nainstalujte znovu.");
    case DbFault::Other:
        break;
    }
    return {};
}

} // namespace

QString causeOf(DbFault fault) {
    switch (fault) {
    case DbFault::DiskFull:
        return osErrorCause(ENOSPC);
    case DbFault::Locked:
        return QStringLiteral("databázi právě používá jiný program");
    case DbFault::Unwritable:
        return QStringLiteral("program nemůže zapisovat do své složky");
    case DbFault::Damaged:
        return QStringLiteral("soubor databáze je poškozený");
    case DbFault::Other:
        break;
    }
    return {};
}

DbFault faultOf(int code) {
    // Extended codes carry the primary code in their low byte: 778 & 0xFF is 10, SQLITE_IOERR, and
    // so Unwritable.
    switch (code & 0xFF) {
    case SQLITE_FULL:
        return DbFault::DiskFull;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_PROTOCOL:
        return DbFault::Locked;
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_PERM:
        return DbFault::Unwritable;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return DbFault::Damaged;
    default:
        return DbFault::Other;
    }
}

QString failureMessage(const DbError& error, const QString& note) {
    const DbFault fault = faultOf(error.code());
    QString text = messageOf(fault);
    // Only Other has no text; the result then stays empty, without note or number.
    if (text.isEmpty())
        return text;
    // A damaged file ends the program: what a window would do next does not happen.
    if (!note.isEmpty() && fault != DbFault::Damaged)
        text += u' ' + note;
    return text + QStringLiteral(" (RTE: %1)").arg(error.code());
}

void reportFailure(const DbError& error, const QString& note) {
    const DbFault fault = faultOf(error.code());
    // An error from run does not take this path, since run rethrows Other itself; it serves
    // callers that bring a DbError of their own.
    if (fault == DbFault::Other)
        throw error;
    messages().show({failureMessage(error, note),
                     fault == DbFault::Damaged ? MsgIcon::Error : MsgIcon::Warning, MsgButtons::Ok,
                     QString()});
    if (fault == DbFault::Damaged)
        endProgram(kExitDamagedDatabase);
}

namespace {

// Runs the work as one transaction; the error of an outermost save that failed, nothing when it was stored.
std::optional<DbError> run(Connection& connection, const std::function<void()>& work) {
    // Must be read before the Transaction below, whose BEGIN switches autocommit off. A closed
    // connection is not asked for its handle and counts as outermost.
    const bool outermost = !connection.isOpen() || sqlite3_get_autocommit(connection.handle()) != 0;
    try {
        Transaction transaction(connection);
        work();
        transaction.commit();
        return std::nullopt;
    } catch (const DbError& error) {
        // The Transaction has left its scope by now, so its destructor has already rolled back. A
        // nested save has to throw: if it returned the error, the outer work could go on and
        // commit without this part. Exceptions of other types are not caught here, but they roll
        // back in the same way.
        if (!outermost || faultOf(error.code()) == DbFault::Other)
            throw;
        return error;
    }
}

} // namespace

bool save(Connection& connection, const std::function<void()>& work, const QString& note) {
    const std::optional<DbError> error = run(connection, work);
    if (error)
        reportFailure(*error, note);
    return !error;
}

std::optional<DbFault> saveNaming(Connection& connection, const std::function<void()>& work) {
    const std::optional<DbError> error = run(connection, work);
    if (!error)
        return std::nullopt;
    const DbFault fault = faultOf(error->code());
    if (fault == DbFault::Damaged)
        reportFailure(*error);
    return fault;
}

} // namespace platform::db
