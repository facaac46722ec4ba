#include "platform/database/db_failure.h"

#include "platform/database/connection.h"
#include "platform/database/transaction.h"
#include "platform/message_box.h"
#include "platform/services.h"

#include <sqlite3.h>

namespace platform::db {
namespace {

QString messageOf(DbFault fault) {
    switch (fault) {
    case DbFault::DiskFull:
        return QStringLiteral("Na disku není dost místa. Akce se neprovedla a nic se neuložilo. Uvolněte "
                              "místo na disku a zkuste to znovu.");
    case DbFault::Locked:
        return QStringLiteral("Databázi právě používá jiný program. Akce se neprovedla a nic se neuložilo. "
                              "Zavřete druhý program a zkuste to znovu.");
    case DbFault::Unwritable:
        return QStringLiteral("Program nemůže zapisovat do své složky. Akce se neprovedla a nic se "
                              "neuložilo. Povolte zápis do složky programu, nebo spusťte program jako "
                              "správce.");
    case DbFault::Damaged:
        return QStringLiteral("Soubor databáze je poškozený, program bude ukončen. Obnovte soubor data.dat "
                              "ze zálohy, nebo program nainstalujte znovu.");
    case DbFault::Other:
        break;
    }
    return {};
}

} // namespace

DbFault faultOf(int code) {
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
    if (text.isEmpty())
        return text;
    // A damaged file ends the program: what a window would do next does not happen.
    if (!note.isEmpty() && fault != DbFault::Damaged)
        text += u' ' + note;
    return text + QStringLiteral(" (RTE: %1)").arg(error.code());
}

void reportFailure(const DbError& error, const QString& note) {
    const DbFault fault = faultOf(error.code());
    if (fault == DbFault::Other)
        throw error;
    messages().show({failureMessage(error, note),
                     fault == DbFault::Damaged ? MsgIcon::Error : MsgIcon::Warning, MsgButtons::Ok,
                     QString()});
    if (fault == DbFault::Damaged)
        endProgram(kExitDamagedDatabase);
}

bool save(Connection& connection, const std::function<void()>& work, const QString& note) {
    const bool outermost = !connection.isOpen() || sqlite3_get_autocommit(connection.handle()) != 0;
    try {
        Transaction transaction(connection);
        work();
        transaction.commit();
        return true;
    } catch (const DbError& error) {
        if (!outermost || faultOf(error.code()) == DbFault::Other)
            throw;
        reportFailure(error, note);
        return false;
    }
}

} // namespace platform::db
