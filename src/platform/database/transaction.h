// A write transaction as a scope: it begins with BEGIN IMMEDIATE (so a second writer waits at the start,
// not in the middle), and unless commit() is reached it rolls back when the scope ends, also on an
// exception. Inside another transaction it becomes a savepoint of it.
#pragma once

namespace platform::db {

class Connection;

class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();
    void rollback();

private:
    Connection& m_connection;
    bool m_nested = false;
    bool m_active = true;
};

} // namespace platform::db
