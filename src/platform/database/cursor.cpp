/*
 * Steps a borrowed prepared statement row by row and converts its columns to Value. The
 * constructor already fetches the first row, so eof() is meaningful at once, and moveNext goes on
 * from there through step. The statement goes back through the shared state when the cursor ends,
 * or at once when the first step fails.
 */
#include "platform/database/cursor.h"

#include "platform/database/connection_state.h"
#include "platform/database/db_error.h"

#include <sqlite3.h>

namespace platform::db {

Cursor::Cursor(std::shared_ptr<ConnectionState> state, sqlite3_stmt* stmt, QString sql)
    : m_state(std::move(state)), m_stmt(stmt), m_sql(std::move(sql)) {
    try {
        step();
    } catch (const DbError&) {
        // No cursor comes into being, so its destructor cannot hand the statement back.
        m_state->release(m_stmt);
        throw;
    }
}

Cursor::~Cursor() {
    if (m_stmt)
        m_state->release(m_stmt);
}

Cursor::Cursor(Cursor&& other) noexcept
    : m_state(std::move(other.m_state)), m_stmt(other.m_stmt), m_sql(std::move(other.m_sql)),
      m_eof(other.m_eof) {
    // Leaves the statement with one owner; the moved-from cursor's destructor then does not touch
    // m_state, which is now null.
    other.m_stmt = nullptr;
}

void Cursor::step() {
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) {
        m_eof = false;
        return;
    }
    // Set before the throw, so a cursor whose step failed counts as ended.
    m_eof = true;
    if (rc != SQLITE_DONE) {
        sqlite3_reset(m_stmt);
        m_state->fail(rc, m_sql);
    }
}

void Cursor::moveNext() {
    // SQLite restarts a finished statement on the next step, so without this test a query would
    // begin again at its first row.
    if (!m_eof)
        step();
}

int Cursor::fieldCount() const {
    return sqlite3_column_count(m_stmt);
}

QString Cursor::fieldName(int index) const {
    return QString::fromUtf8(sqlite3_column_name(m_stmt, index));
}

int Cursor::fieldIndex(QStringView name) const {
    const int n = fieldCount();
    for (int i = 0; i < n; ++i)
        if (name.compare(QString::fromUtf8(sqlite3_column_name(m_stmt, i)), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

Value Cursor::field(int index) const {
    if (m_eof || index < 0 || index >= fieldCount())
        throw DbError(SQLITE_RANGE, QStringLiteral("no current row or no field %1").arg(index), m_sql);
    switch (sqlite3_column_type(m_stmt, index)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return Value(static_cast<int64_t>(sqlite3_column_int64(m_stmt, index)));
    case SQLITE_FLOAT:
        return Value(sqlite3_column_double(m_stmt, index));
    default: {
        // The text call may convert the value, so the byte count is asked after it and gives the
        // length of the UTF-8 form. Blobs take this path too.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, index));
        return Value(QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, index)));
    }
    }
}

Value Cursor::field(QStringView name) const {
    const int index = fieldIndex(name);
    if (index < 0)
        throw DbError(SQLITE_RANGE, QStringLiteral("no field ") + name.toString(), m_sql);
    return field(index);
}

} // namespace platform::db
