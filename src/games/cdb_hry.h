// The storage object of the word games' records. One instance, made at start-up with the database connection.
//
// Table rekordyKrabice holds the best score of each given word of "Zuvu'd er o Rizo?" with its holder;
// table rekordyPromeny the fewest steps of each directed pair of "Metamorphosis". Both compare their words
// without letter case. Every word is bound, so an apostrophe is looked up and stored as itself, and every
// record save (the word's or pair's rows deleted, then one inserted) is one transaction.
#pragma once

#include <QString>
#include <cstdint>

namespace platform::db {
class Connection;
}
namespace games {
class c_hry_cojevkrabici;
class C_hry_Promeny;
} // namespace games

class CDB_Hry {
public:
    // Works on the program's connection.
    CDB_Hry();
    explicit CDB_Hry(platform::db::Connection& databaze);

    // The record of the word into the controller's RekordOd and RekordPocet; "" and 0 without one.
    void NactiRekordDoKrabice(games::c_hry_cojevkrabici& Krabice, const QString& aSlovo);
    // Replaces the rows of the controller's Slovo by one with its RekordOd and RekordPocet. False when the
    // save failed (the user has been told why).
    bool UlozRekordKrabice(const games::c_hry_cojevkrabici& Krabice);
    // A record row drawn at random into Slovo (in lower case), RekordOd and RekordPocet. False, with the
    // controller unchanged, when the table is empty.
    bool PripravRekordKrabice(games::c_hry_cojevkrabici& Krabice);

    // The record of the controller's pair into Rekord and RekordOd; 999 and "?" without one.
    void NactiRekordPromeny(games::C_hry_Promeny& Promeny);
    // Replaces the rows of the controller's pair by one with the steps and the holder's name.
    bool UlozRekordPromeny(const games::C_hry_Promeny& Promeny, int16_t mPocetKroku, const QString& jmeno);
    // A challenge: in random order, the first pair whose record can still be beaten, or the first pair
    // when none can; words in lower case. False, with the controller unchanged, when the table is empty.
    bool PripravRekordPromeny(games::C_hry_Promeny& Promeny);

private:
    platform::db::Connection& m_db;
};
