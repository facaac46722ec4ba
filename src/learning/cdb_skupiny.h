// The storage object of lessons: the lesson list query, reading one lesson, and saving lessons and their
// word lists. One instance, made at start-up with the database connection.
//
// Table clanky has one row per lesson and owner: shipped rows (user 0) and users' own rows, each standing
// for the lesson link_puvodni. A user's row replaces the shipped one for that user only; a deleted lesson
// keeps its row with odstraneno set. Table slovnik_spojeni holds the lessons' words: a user's row of a
// lesson and word decides for that user (odebrat set: removed, else added); without one, the shipped row
// counts. Every value is bound; every save is one transaction.
#pragma once

#include <QString>
#include <cstdint>

namespace platform::db {
class Connection;
}
class C_User;
class C_skupina;
class C_skupina_kolekce;

class CDB_skupiny {
public:
    // Works on the program's connection and logged-in user.
    CDB_skupiny();
    CDB_skupiny(platform::db::Connection& databaze, const C_User& uzivatel);

    platform::db::Connection& Databaze() const { return m_db; }

    // Appends every lesson the user sees that passes the list's filters, in its order, with the user's
    // figures; never more than the list has room for.
    void NactiKolekci(C_skupina_kolekce& Kolekce);
    // Reads the row of the lesson by its id: the user's own row where there is one, else the shipped
    // row. No row leaves the lesson as it was.
    void NactiSkupinu(C_skupina& Skupina);
    // The name for a new lesson that no lesson the user sees has yet: the name itself, else the name with
    // " (2)", " (3)" ... after it.
    QString VolnyNazev(const QString& nazev) const;

    // Replaces the user's row of the lesson by the lesson, in one transaction; a new lesson (id 0) gets
    // one more than the highest id of all users' lessons, at least 2050000000. Each save here is false
    // when the database could not store it (the user was told why) and leaves the lesson as it was.
    bool Uloz(C_skupina& Skupina);
    // Makes a word a member of the lesson for the user, or not. Each changes only what it must: adding
    // never removes, removing never adds, and a word that does not exist is not added.
    bool PridejSlovickoDoSkupiny(const C_skupina& Skupina, const QString& Slovicko);
    bool OdstranSlovickoZeSkupiny(const C_skupina& Skupina, const QString& Slovicko);

private:
    platform::db::Connection& m_db;
    const C_User& m_uzivatel;
};
