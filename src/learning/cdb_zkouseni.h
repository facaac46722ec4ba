// The storage object of test types: the list of a user's test types, saving a user's copy of a preset and
// restoring the preset. One instance, made at start-up with the database connection.
//
// Table zkouseni holds the presets (user 0, idz_puvodni 0) and users' saved edits of them: a user's row
// replaces, for that user only, the preset whose idz is its idz_puvodni. A user has at most one row per
// preset, since saving first deletes the user's rows of that preset.
#pragma once

namespace platform::db {
class Connection;
}
class C_User;
class C_zkouseni;
class C_zkouseni_kolekce;

class CDB_zkouseni {
public:
    // Works on the program's connection and logged-in user.
    CDB_zkouseni();
    CDB_zkouseni(platform::db::Connection& databaze, const C_User& uzivatel);

    // Fills the list with the presets and the user's own rows, leaving out each preset the user has
    // replaced, sorted by name in the Czech order.
    void NactiKolekci(C_zkouseni_kolekce& Kolekce);
    // Replaces the user's row of the type's preset by the type, in one transaction. The type's ID stays.
    bool UlozZkouseni(const C_zkouseni& Zkouseni);
    // Deletes the user's row of the type's preset and loads the preset into the type. When the preset row
    // is gone, shows "chyba při načítání původního zkoušení" and changes nothing.
    void VratPuvodniZkouseni(C_zkouseni& Zkouseni);

private:
    platform::db::Connection& m_db;
    const C_User& m_uzivatel;
};
