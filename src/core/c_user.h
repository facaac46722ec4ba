// The logged-in user and the store of the 91 numbered settings (slots 0 to 90), one row of user_set per
// user and slot; rows of user 0 are shared by all users. Start-up logs one user into the program-wide
// object; the user list makes one further object per stored user.
#pragma once

#include "core/hodnota_vlastnosti.h"

#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>

class OknoNastaveni;

namespace platform::db {
class Connection;
}

class C_User {
public:
    static constexpr int kPocetVlastnosti = 91;
    // The id while nobody is logged in, and the id of the default user of a quick login.
    static constexpr int16_t kNikdo = -1;
    static constexpr int16_t kVychoziUzivatel = 999;

    // Works on the program's database unless a connection is given.
    C_User();
    explicit C_User(platform::db::Connection& databaze);

    // Sets slot n to the value converted to the type (0 Boolean, 1 16-bit integer, 2 text); with AutoSave
    // the row is written at once, under user 0 when aForAllUsers is set (except a Boolean, which is
    // always the user's own). The row receives the value as given. A whole number of type 1 beyond 16 bits
    // (a window size in twips) is kept as its decimal text, as it loads back; any other value that does
    // not fit throws std::overflow_error.
    void SetVlastnost(int VybranaVlastnost, int TypVlastnosti, const QVariant& Hodnota, bool AutoSave = false,
                      bool aForAllUsers = false);
    HodnotaVlastnosti GetVlastnost(int VybranaVlastnost) const;
    int16_t GetId() const { return m_id; }
    bool JeUzivatelDefautni() const { return m_id == kVychoziUzivatel; }

    // Opens the settings window modally for this user.
    void Nastaveni();
    // The settings window; set once the window exists.
    static void NastavOknoNastaveni(OknoNastaveni* okno);

    // The list row of the user list: 0 the name, 1 the date of the last login; anything else empty.
    HodnotaVlastnosti SeznamPolozka(int16_t Index) const;

    // Makes aId the user: the defaults first, then the user's rows and the shared rows of user 0.
    void Login(int16_t aId);

private:
    void SavePartStr(int VybranaVlastnost, const QString& Hodnota, bool aForAllUsers);
    void SavePartBool(int VybranaVlastnost, bool Hodnota);
    void ulozRadek(int user, int VybranaVlastnost, const QString& hodnota);
    void nastavVychozi();

    platform::db::Connection& m_db;
    int16_t m_id = 0;
    std::array<HodnotaVlastnosti, kPocetVlastnosti> m_vlastnosti{};
};

// The program-wide user, on the program's database; start-up logs a user into it.
C_User& Uzivatel();

// The type a stored text loads as: only the text the program writes for an integer is a number, and it
// is an integer from -32768 to 31999; "True" and "False" are Booleans; everything else is text.
HodnotaVlastnosti HodnotaZRadku(const QString& hodnota);
