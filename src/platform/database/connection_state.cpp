/*
 * Lends out prepared SQLite statements and turns engine errors into DbError. acquire takes a
 * statement out of the cache or prepares one, and release puts it back under its SQL text, so two
 * open cursors never share one. Every failure passes through failWith, which records the error
 * before it throws.
 */
#include "platform/database/connection_state.h"

#include "platform/database/db_error.h"

#include <sqlite3.h>

namespace platform::db {
namespace {
// Enough copies of one statement for nested cursors over it; more are finalised after use.
constexpr size_t kCachedCopies = 4;
} // namespace

ConnectionState::~ConnectionState() {
    closeHandle();
}

sqlite3_stmt* ConnectionState::acquire(const QString& sql) {
    if (!db)
        failWith(SQLITE_MISUSE, QStringLiteral("the database is not open"), sql);
    const QByteArray text = sql.toUtf8();
    auto it = cache.find(std::string(text.constData(), text.size()));
    if (it != cache.end() && !it->second.empty()) {
        sqlite3_stmt* stmt = it->second.back();
        it->second.pop_back();
        return stmt;
    }
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v2(db, text.constData(), static_cast<int>(text.size()), &stmt, nullptr);
    if (rc != SQLITE_OK)
        fail(rc, sql);
    if (!stmt) // only blanks or a comment
        fail(SQLITE_MISUSE, sql);
    return stmt;
}

void ConnectionState::release(sqlite3_stmt* stmt) {
    if (!db) {
        // Caching it would keep the closed engine alive, because sqlite3_close_v2 frees a
        // connection only after its last statement is finalised.
        sqlite3_finalize(stmt);
        return;
    }
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    auto& copies = cache[sqlite3_sql(stmt)];
    if (copies.size() < kCachedCopies)
        copies.push_back(stmt);
    else
        sqlite3_finalize(stmt);
}

void ConnectionState::fail(int code, const QString& sql) {
    // The low byte is the primary code, so an extended 778 is recorded as 10.
    failWith(code & 0xFF,
             db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(code)), sql);
}

void ConnectionState::failWith(int code, const QString& text, const QString& sql) {
    lastErrorNumber = code;
    lastErrorText = text;
    throw DbError(lastErrorNumber, lastErrorText, sql);
}

// A second call finds an empty cache and a null handle and does nothing, so the destructor may
// follow an explicit close.
void ConnectionState::closeHandle() {
    for (auto& [sql, copies] : cache)
        for (sqlite3_stmt* stmt : copies)
            sqlite3_finalize(stmt);
    cache.clear();
    if (db) {
        sqlite3_close_v2(db); // statements of open cursors are finalised when those cursors end
        db = nullptr;
    }
}

} // namespace platform::db
