// Inside the database layer only: what a connection and its cursors share, the engine handle, the cache of
// prepared statements and the last error. Cursors keep it alive, so a cursor may outlive close().
#pragma once

#include <QString>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform::db {

struct ConnectionState {
    ~ConnectionState();

    // Takes a prepared statement of this text from the cache, or prepares one.
    sqlite3_stmt* acquire(const QString& sql);
    // Resets a statement and keeps it for the next use of its text.
    void release(sqlite3_stmt* stmt);
    // Records the engine's last error and throws it.
    [[noreturn]] void fail(int code, const QString& sql);
    // Records an error of this layer's own and throws it.
    [[noreturn]] void failWith(int code, const QString& text, const QString& sql);
    void closeHandle();

    sqlite3* db = nullptr;
    std::unordered_map<std::string, std::vector<sqlite3_stmt*>> cache;
    int lastErrorNumber = 0;
    QString lastErrorText;
};

} // namespace platform::db
