// A list of lesson groups with a cursor, loaded in one of two ways: all groups of the current user with
// their lesson counts (the group manager, the add-to-group window, the group filter of the lesson
// chooser), or the groups of one lesson (the lesson's own list). The list has no fixed size.
#pragma once

#include "learning/c_stitky_polozka.h"

#include <QString>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

class CDB_stitky;

class C_Stitky {
public:
    // Works through the program's storage object, or through the one given.
    C_Stitky();
    explicit C_Stitky(CDB_stitky& uloziste);

    // The id of the lesson whose groups the list holds (second way of loading).
    int64_t Skupina() const { return m_skupina; }
    void setSkupina(int64_t idLekce) { m_skupina = idLekce; }
    // The group name chosen in the add-to-group window.
    const QString& Add() const { return m_add; }
    void setAdd(const QString& nazev) { m_add = nazev; }
    // True (the default): all groups by lesson count, most first, then by name; false: by name.
    bool OrderByCount() const { return m_orderByCount; }
    void setOrderByCount(bool podlePoctu) { m_orderByCount = podlePoctu; }
    // Only groups whose name starts with this text are loaded; "*" and "?" are wildcards.
    const QString& Filtr() const { return m_filtr; }
    void setFiltr(const QString& filtr) { m_filtr = filtr; }

    // Opens the add-to-group window with this list; Add is emptied first, so it holds the chosen name or,
    // after a cancel, the empty text. The window's box starts with the proposed name (one whose save
    // failed), which Navrh holds while the window is open.
    void AddForm(const QString& navrh = QString());
    const QString& Navrh() const { return m_navrh; }
    // Opens the group manager with this list.
    void Spravce();

    // Empty the list and the cursor, then load the groups of the lesson, or all of the user's groups.
    void NactiStitkySkupiny();
    void NactiVsechnyStitky();

    // Appends a group unless one of exactly that name (letter case counts) is held.
    void Insert(int aId, const QString& aJmeno, int aPocet);

    // The cursor: MoveNext from the last group goes to the first, MoveBack from the first to the last.
    void MoveFirst() { m_kurzor = 0; }
    void MoveNext();
    void MoveBack();
    void Move(int Index) { m_kurzor = Index; }
    // The group at the cursor; the empty text or 0 when the cursor is on no group.
    QString GetJmeno() const;
    int GetId() const;
    int GetPocet() const;

    // Takes the lesson out of the group at the cursor, stores and reloads the lesson's groups. A store
    // that failed (the user was told why) leaves the group in the list, without a read.
    void Delete();
    // Takes the lesson out of all the user's groups.
    void DeleteAll();
    // Stores the held groups as the lesson's groups.
    bool SaveSkupina();

    int Count() const { return m_count; }
    // Keeps the first names only.
    void Zkrat(int pocet) { m_count = std::clamp(pocet, 0, m_count); }
    // The group at an index from 0 to Count - 1; any other index writes a trace line and yields none.
    c_stitky_polozka* Item(int Index) const;

    // For the loader: the list emptied, with its cursor at the start.
    void Vyprazdni();

private:
    CDB_stitky& m_uloziste;
    int64_t m_skupina = 0;
    QString m_add;
    QString m_navrh;
    bool m_orderByCount = true;
    QString m_filtr;
    // Slots are made on first use and reused by later loads.
    std::vector<std::unique_ptr<c_stitky_polozka>> m_sloty;
    int m_count = 0;
    int m_kurzor = 0;
};
