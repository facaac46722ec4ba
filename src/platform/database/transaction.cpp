#include "platform/database/transaction.h"

#include "platform/database/connection.h"

#include <sqlite3.h>

namespace platform::db {

Transaction::Transaction(Connection& connection) : m_connection(connection) {
    // On a closed connection the BEGIN below fails with the layer's error; the engine is not asked.
    m_nested = connection.isOpen() && sqlite3_get_autocommit(connection.handle()) == 0;
    m_connection.execute(m_nested ? QStringLiteral("SAVEPOINT nested") : QStringLiteral("BEGIN IMMEDIATE"));
}

Transaction::~Transaction() {
    if (!m_active)
        return;
    try {
        rollback();
    } catch (const DbError&) {
        // The engine has already undone the transaction when its rollback fails; nothing is left to undo.
    }
}

void Transaction::commit() {
    m_connection.execute(m_nested ? QStringLiteral("RELEASE nested") : QStringLiteral("COMMIT"));
    m_active = false;
}

void Transaction::rollback() {
    m_active = false;
    if (m_nested) {
        m_connection.execute(QStringLiteral("ROLLBACK TO nested"));
        m_connection.execute(QStringLiteral("RELEASE nested"));
    } else if (m_connection.isOpen() && sqlite3_get_autocommit(m_connection.handle()) == 0) {
        m_connection.execute(QStringLiteral("ROLLBACK"));
    }
}

} // namespace platform::db
