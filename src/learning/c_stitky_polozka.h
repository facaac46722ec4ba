// One group of lessons of the current user: its name and lesson count, with renaming, deleting, showing
// its lessons and taking one lesson out of it. A group exists only through its lessons' rows.
#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>

class CDB_stitky;

class c_stitky_polozka {
public:
    explicit c_stitky_polozka(CDB_stitky& uloziste) : m_uloziste(uloziste) {}

    const QString& Nazev() const { return m_nazev; }
    void setNazev(const QString& nazev) { m_nazev = nazev; }
    // The number of the user's lessons in the group; 0 in the groups of one lesson.
    int Pocet() const { return m_pocet; }
    void setPocet(int pocet) { m_pocet = pocet; }
    int ID() const { return m_id; }
    void setID(int id) { m_id = id; }

    // List cells: 0 the name, 1 the lesson count, any other the id.
    QVariant SeznamPolozka(int Index) const;

    // Renames the group through the rename window. A name shorter than two characters is refused
    // silently and the old one kept; a new name that is already a group's merges the two.
    void Prejmenovat();
    // Deletes the group: every row of it of the current user.
    void Smazat();
    // Shows the window of the group's lessons.
    void Zobraz();
    void OdstranitLekci(int64_t IDlekce);

private:
    CDB_stitky& m_uloziste;
    QString m_nazev;
    int m_pocet = 0;
    int m_id = 0;
};
