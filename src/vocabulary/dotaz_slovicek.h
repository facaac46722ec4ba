// The word query built from a collection's filter and sort model: one statement with bound values that
// gives each word once in the user's view (the user's own copy in place of the shipped row), with the
// user's memory row of kind 0, answer figures and note.
#pragma once

#include "platform/database/connection.h"

#include <QDate>
#include <QString>
#include <cstdint>

class C_slovicko_kolekce;

namespace dotaz_slovicek {

// Result columns, in this order.
enum Sloupec {
    Idw,
    IdwPuvodni,
    Slovo,
    Popis,
    Vysvetleni,
    Obrazek,
    Zvuk,
    ObsahujeObrazek,
    ObsahujeZvuk,
    Vyslovnost,
    Note,
    Ico,
    Uroven,
    Druh,
    Nepravidelne,
    Forma,
    Anglictina,
    Ltm,
    Minp,
    Pocet,
    Prumer,
    PrumerPoslednich
};

struct Dotaz {
    QString sql;
    platform::db::Params parametry;
};

// Everything besides the collection that the query depends on.
struct Okolnosti {
    int32_t uzivatel = 0;
    bool bezVulgarnich = false;     // user setting 3
    QDate dnes;                     // today, by the program's clock
    QString skupiny;                // lesson ids separated by commas; empty: no lesson restriction
    int32_t nahodnyKlic = 1;        // the key of sort code 5, 1 to 1000
    int32_t nejvyse = 2000;         // rows to ask for at most
    int32_t preskocit = 0;          // rows of the order to pass over first: those a list already holds
    bool hledaniPodleIndexu = true; // the file has the search tables (core::maSlovaPopisu)
    bool ridkeCeskeHledani = false; // RidkeCeskeHledani
};

Dotaz sestav(const C_slovicko_kolekce& kolekce, const Okolnosti& okolnosti);

// Up to this many stored words of the meanings beginning with a Czech search text, its rows are read from
// them; more, and they come along the order (a common text needs few rows of it).
inline constexpr int32_t kRidkychSlovPopisu = 3000;

// Whether the collection's Czech search (by beginnings, without wildcards) is rare enough that its rows
// are read from the stored words of the meanings.
bool RidkeCeskeHledani(platform::db::Connection& db, const C_slovicko_kolekce& kolekce);

// The search text with common English endings taken off, so an inflected form finds its dictionary form.
QString ZakladniTvar(const QString& filtr);

} // namespace dotaz_slovicek
