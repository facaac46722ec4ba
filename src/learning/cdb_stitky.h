// The storage object of lesson groups: loading, storing, renaming and deleting a user's groups. One
// instance, made at start-up with the database connection.
//
// Table stitky has one row per lesson in a group: user, lesson id (ids) and group name. A group is the set
// of a user's rows that share a name, compared as the name column compares (letter case ignored, accents
// not), and it is gone with its last row. Every statement is limited to the current user's rows.
#pragma once

#include <QString>
#include <cstdint>

namespace platform::db {
class Connection;
}
class C_User;
class C_Stitky;

class CDB_stitky {
public:
    // Works on the program's connection and logged-in user.
    CDB_stitky();
    CDB_stitky(platform::db::Connection& databaze, const C_User& uzivatel);

    // Appends all groups of the user with their lesson counts to the list, by the list's Filtr and
    // OrderByCount.
    void NactiStitky(C_Stitky& stitky);
    // Appends the groups of the list's lesson.
    void NactiStitkySkupiny(C_Stitky& stitky);
    // Takes a lesson out of all of the user's groups.
    void OdstranStitkySkupiny(int64_t idLekce);
    // Replaces the lesson's groups by the list's non-empty names, in one transaction; the list's cursor
    // ends on its first group.
    bool SaveStitkySkupiny(C_Stitky& stitky);
    // Renames a group; onto the name of another group it merges the two, each lesson once.
    bool PrejmenovatStitek(const QString& minNazev, const QString& NovyNazev);
    void OdstranSkupinu(const QString& Nazev);
    void OdstranLekciZeSkupiny(const QString& NazevSkupiny, int64_t IDlekce);

private:
    platform::db::Connection& m_db;
    const C_User& m_uzivatel;
};
