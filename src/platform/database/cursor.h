// A forward cursor over the rows of one statement. Fields are read by index or by column name (letter case
// ignored) and can be Null. The statement goes back to the connection's cache when the cursor ends.
#pragma once

#include "platform/database/value.h"

#include <QString>
#include <QStringView>
#include <memory>

struct sqlite3_stmt;

namespace platform::db {

struct ConnectionState;

class Cursor {
public:
    Cursor(std::shared_ptr<ConnectionState> state, sqlite3_stmt* stmt, QString sql);
    ~Cursor();
    Cursor(Cursor&& other) noexcept;
    Cursor& operator=(Cursor&&) = delete;
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    bool eof() const { return m_eof; }
    void moveNext();

    int fieldCount() const;
    QString fieldName(int index) const;
    Value field(int index) const;
    // Throws DbError when the statement has no column of that name.
    Value field(QStringView name) const;
    int fieldIndex(QStringView name) const; // -1 when absent

private:
    void step();
    std::shared_ptr<ConnectionState> m_state;
    sqlite3_stmt* m_stmt = nullptr;
    QString m_sql;
    bool m_eof = true;
};

} // namespace platform::db
