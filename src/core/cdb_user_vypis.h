// The list of stored users: one logged-in C_User per user whose name (setting 21) is not empty, in the
// order the database gives them, as a list source of the login window's list view; and the creation of a
// user. The list has no fixed limit.
#pragma once

#include "core/c_user.h"
#include "core/list_source.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform::db {
class Connection;
}

class cDB_User_vypis final : public core::ListSource {
public:
    // Reads the list at once, from the program's database unless a connection is given.
    cDB_User_vypis();
    explicit cDB_User_vypis(platform::db::Connection& databaze);
    ~cDB_User_vypis() override;

    int32_t Count() const override { return static_cast<int32_t>(m_polozky.size()); }
    void MoveNext();
    void MoveTo(int32_t Where) { m_pozice = Where; }
    int32_t Pozice() const { return m_pozice; }
    // The user at the index; null, with a trace line, below 0 or past the list.
    C_User* Item(int32_t Index);
    const core::ListItem* Item(int32_t Index) const override;

    void Nacist();
    // Shows the new-user window for this list, then reads the list again.
    void Pridat();
    // Creates a user with the texts as given: refused with a message when the name exists or no id is
    // left. The three rows are written in one transaction. False only when the database could not store
    // them (the user was told why); a refusal is handled and returns true.
    bool Vytvorit(const QString& Jmeno, const QString& Heslo, const QString& Obr);

    // The id the next user gets: one more than the highest stored user, skipping the default user's 999;
    // 1 for an empty table.
    int32_t NoveId() const;

private:
    class Polozka;

    platform::db::Connection& m_db;
    std::vector<std::unique_ptr<Polozka>> m_polozky;
    int32_t m_pozice = 0;
};
