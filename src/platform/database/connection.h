// The one kind of database connection of the program: an encrypted SQLCipher file opened with the key of a
// connect string, statements with bound values from a statement cache, a forward cursor, and transactions.
// Every failure throws DbError and is also kept as the last error number and text.
#pragma once

#include "platform/database/cursor.h"
#include "platform/database/db_error.h"
#include "platform/database/value.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

struct sqlite3;

namespace platform::db {

struct ConnectionState;
using Params = std::vector<Value>;

class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens an existing file for reading and writing with the key of the connect string ("...;PWD=key").
    // Never creates a file; reads once, so a wrong key fails here. No key: a plain, unencrypted file.
    void open(const QString& path, const QString& connectString);
    // Creates a new, empty encrypted file with the same settings; fails when the file exists.
    void create(const QString& path, const QString& connectString);
    void close();
    bool isOpen() const;
    QString path() const { return m_path; }

    // Runs a statement that returns rows; the cursor stands on the first row or at its end.
    Cursor query(const QString& sql, const Params& params = {});
    // Runs a statement that returns no rows; the result is the number of rows it changed.
    int execute(const QString& sql, const Params& params = {});
    // The first column of the first row, or Null when there is none.
    Value scalar(const QString& sql, const Params& params = {});
    // Adds one row, each value bound to its column; the result is the new row's id. The table and column
    // names are the program's own, never a user's text.
    int64_t insertRow(const QString& table, const QStringList& columns, const Params& values);
    // Runs fixed statements separated by ";" that take no values (schema changes, pragmas).
    void executeScript(const QString& sql);
    int64_t lastInsertId() const;

    int lastErrorNumber() const;
    QString lastErrorText() const;

    // The engine's handle, for what this layer does not wrap.
    sqlite3* handle() const;

private:
    void openHandle(const QString& path, const QString& connectString, bool create);
    std::shared_ptr<ConnectionState> m_state;
    QString m_path;
};

// The key of a connect string such as "MS Access;PWD=kqwb4tnz"; empty when it names none.
QString passwordFromConnectString(const QString& connectString);

} // namespace platform::db
