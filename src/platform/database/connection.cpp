#include "platform/database/connection.h"

#include "platform/database/connection_state.h"
#include "platform/database/sql_functions.h"

#include <QFileInfo>

#define SQLITE_HAS_CODEC 1
#include <algorithm>
#include <sqlite3.h>

namespace platform::db {
namespace {

// Pages of 4096 bytes read a whole table much faster than the engine's old default of 1024.
constexpr int kCipherPageSize = 4096;
// The key ships inside the program, so a slow key derivation protects nothing and only delays each start.
constexpr int kKdfIterations = 4000;
// A second writer waits this long for the first one before it fails.
constexpr int kBusyTimeoutMs = 5000;
// The page cache holds the whole file with room to grow: only then is the encrypted file as fast as a plain
// one.
constexpr qint64 kCacheHeadroomKiB = 8 * 1024;

void bindAll(ConnectionState& state, sqlite3_stmt* stmt, const Params& params, const QString& sql) {
    for (size_t i = 0; i < params.size(); ++i) {
        const Value& v = params[i];
        const int at = static_cast<int>(i) + 1;
        int rc = SQLITE_OK;
        if (v.isNull()) {
            rc = sqlite3_bind_null(stmt, at);
        } else if (v.isInteger()) {
            rc = sqlite3_bind_int64(stmt, at, v.toInt64());
        } else if (v.isReal()) {
            rc = sqlite3_bind_double(stmt, at, v.toDouble());
        } else {
            const QByteArray text = v.toString().toUtf8();
            rc = sqlite3_bind_text(stmt, at, text.constData(), static_cast<int>(text.size()),
                                   SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK) {
            state.release(stmt);
            state.fail(rc, sql);
        }
    }
}

void runFixed(ConnectionState& state, const QString& sql) {
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_exec(state.db, text.constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        state.fail(rc, sql);
}

} // namespace

QString passwordFromConnectString(const QString& connectString) {
    for (const QString& part : connectString.split(u';')) {
        const QString item = part.trimmed();
        if (item.startsWith(QStringLiteral("PWD="), Qt::CaseInsensitive))
            return item.mid(4);
    }
    return {};
}

Connection::Connection() : m_state(std::make_shared<ConnectionState>()) {}

Connection::~Connection() {
    close();
}

void Connection::open(const QString& path, const QString& connectString) {
    openHandle(path, connectString, false);
}

void Connection::create(const QString& path, const QString& connectString) {
    if (QFileInfo::exists(path))
        m_state->failWith(SQLITE_CANTOPEN, QStringLiteral("the file already exists"), path);
    openHandle(path, connectString, true);
}

void Connection::openHandle(const QString& path, const QString& connectString, bool create) {
    close();
    ConnectionState& state = *m_state;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    const QByteArray file = path.toUtf8();
    const int rc = sqlite3_open_v2(file.constData(), &state.db, flags, nullptr);
    try {
        if (rc != SQLITE_OK)
            state.fail(rc, path);
        // A write-protected file opens read-only without a word; the program could then save nothing.
        if (sqlite3_db_readonly(state.db, "main") == 1)
            state.failWith(SQLITE_READONLY, QStringLiteral("the file is read-only"), path);
        // Without a key the file is a plain one (the benchmark's unencrypted copy).
        const QByteArray key = passwordFromConnectString(connectString).toUtf8();
        if (!key.isEmpty()) {
            const int keyRc = sqlite3_key(state.db, key.constData(), static_cast<int>(key.size()));
            if (keyRc != SQLITE_OK)
                state.fail(keyRc, path);
            runFixed(state, QStringLiteral("PRAGMA cipher_page_size = %1").arg(kCipherPageSize));
            runFixed(state, QStringLiteral("PRAGMA kdf_iter = %1").arg(kKdfIterations));
        }
        // Waits for another process's write before the first read too, or a busy file fails the open.
        sqlite3_busy_timeout(state.db, kBusyTimeoutMs);
        // The first read decrypts page 1: a wrong key fails here, not at some later statement.
        runFixed(state, QStringLiteral("SELECT count(*) FROM sqlite_master"));
        runFixed(state, QStringLiteral("PRAGMA temp_store = MEMORY"));
        // A commit goes to the write-ahead log without waiting for the disk, so a page switch or a setting
        // never waits for it: a killed program keeps every committed save (the log is the file's), and only
        // a power cut may take back the last saves, never leaving half of one. A new file keeps the
        // rollback journal until the program opens it.
        if (!create) {
            runFixed(state, QStringLiteral("PRAGMA journal_mode = WAL"));
            runFixed(state, QStringLiteral("PRAGMA synchronous = NORMAL"));
        }
        const qint64 cacheKiB =
            std::max<qint64>(QFileInfo(path).size() / 1024 * 5 / 4, 0) + kCacheHeadroomKiB;
        runFixed(state, QStringLiteral("PRAGMA cache_size = -%1").arg(cacheKiB));
        registerSqlFunctions(state.db);
    } catch (const DbError&) {
        // Closing leaves the recorded error as it is.
        state.closeHandle();
        throw;
    }
    m_path = path;
}

void Connection::close() {
    if (!m_state->db)
        return;
    m_state->closeHandle();
    // Cursors still open keep the old state and finalise their statements on their own.
    auto fresh = std::make_shared<ConnectionState>();
    fresh->lastErrorNumber = m_state->lastErrorNumber;
    fresh->lastErrorText = m_state->lastErrorText;
    m_state = std::move(fresh);
    m_path.clear();
}

bool Connection::isOpen() const {
    return m_state->db != nullptr;
}

Cursor Connection::query(const QString& sql, const Params& params) {
    sqlite3_stmt* stmt = m_state->acquire(sql);
    bindAll(*m_state, stmt, params, sql);
    return Cursor(m_state, stmt, sql);
}

int Connection::execute(const QString& sql, const Params& params) {
    {
        Cursor cursor = query(sql, params);
        while (!cursor.eof())
            cursor.moveNext();
    }
    return sqlite3_changes(m_state->db);
}

Value Connection::scalar(const QString& sql, const Params& params) {
    Cursor cursor = query(sql, params);
    return cursor.eof() ? Value() : cursor.field(0);
}

int64_t Connection::insertRow(const QString& table, const QStringList& columns, const Params& values) {
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
            values);
    return lastInsertId();
}

void Connection::executeScript(const QString& sql) {
    if (!m_state->db)
        m_state->fail(SQLITE_MISUSE, sql);
    runFixed(*m_state, sql);
}

int64_t Connection::lastInsertId() const {
    return sqlite3_last_insert_rowid(m_state->db);
}

int Connection::lastErrorNumber() const {
    return m_state->lastErrorNumber;
}

QString Connection::lastErrorText() const {
    return m_state->lastErrorText;
}

sqlite3* Connection::handle() const {
    return m_state->db;
}

} // namespace platform::db
