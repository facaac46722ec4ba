// The logged-in user and the store of the 91 numbered settings (slots 0 to 90), one row of user_set per
// user and slot; rows of user 0 are shared by all users. Start-up logs one user into the program-wide
// object; the user list makes one further object per stored user.
#pragma once

#include "core/hodnota_vlastnosti.h"

#include <QImage>
#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>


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
    // not fit throws std::overflow_error. False when the row could not be written (the database layer has
    // told the user why): the slot keeps its old value.
    bool SetVlastnost(int VybranaVlastnost, int TypVlastnosti, const QVariant& Hodnota, bool AutoSave = false,
                      bool aForAllUsers = false);
    HodnotaVlastnosti GetVlastnost(int VybranaVlastnost) const;
    // Every slot at once, so that a save of several settings that failed as a whole can put back the
    // values it had already taken.
    using Vlastnosti = std::array<HodnotaVlastnosti, kPocetVlastnosti>;
    const Vlastnosti& vlastnosti() const { return m_vlastnosti; }
    void obnovVlastnosti(const Vlastnosti& puvodni) { m_vlastnosti = puvodni; }
    int16_t GetId() const { return m_id; }
    // The database the user's rows are in, for a save of several settings as one transaction.
    platform::db::Connection& Databaze() const { return m_db; }
    bool JeUzivatelDefautni() const { return m_id == kVychoziUzivatel; }

    // The list row of the user list: 0 the name, 1 the date of the last login; anything else empty.
    HodnotaVlastnosti SeznamPolozka(int16_t Index) const;

    // Makes aId the user: the defaults first, then the user's rows and the shared rows of user 0.
    void Login(int16_t aId);

    // The login of start-up: the default user for a quick login; else the only user when it logs in
    // automatically (setting 27) and passes the password check; else the login window. The id stays -1
    // when nobody logged in.
    void Prihlaseni(bool RychloPrihlaseni);
    // True when the user has no password or types it (compared as text, letter case included) in the
    // prompt; otherwise "Nesprávné heslo" and false.
    bool KontrolaHesla();
    // The text the password prompt hands over.
    void VkladaneHeslo(const QString& aHeslo) { m_vkladaneHeslo = aHeslo; }
    // Whether the text is the user's password (setting 20) as it was typed.
    bool JeHeslo(const QString& heslo) const;
    void ZmenaHesla();
    // The user-picture chooser on setting 22; a choice is saved at once, and one that could not be saved
    // opens the chooser again on it. The picture is read again.
    void ZmenaObrazku();
    // The picture named by setting 22 (the placeholder for a missing file), null when none is named.
    QImage ZobrazObrazek() const;
    QImage SeznamPolozkaObrazek(int16_t Index) const;
    // The settings window for this user.
    void Nastaveni();

private:
    bool SavePartStr(int VybranaVlastnost, const QString& Hodnota, bool aForAllUsers);
    bool SavePartBool(int VybranaVlastnost, bool Hodnota);
    bool ulozRadek(int user, int VybranaVlastnost, const QString& hodnota);
    void nastavVychozi();

    platform::db::Connection& m_db;
    int16_t m_id = 0;
    Vlastnosti m_vlastnosti{};
    QString m_vkladaneHeslo;
    mutable QImage m_obrazek;
    mutable bool m_obrazekNacten = false;
};

// The program-wide user, on the program's database; start-up logs a user into it.
C_User& Uzivatel();

// The type a stored text loads as: only the text the program writes for an integer is a number, and it
// is an integer from -32768 to 31999; "True" and "False" are Booleans; everything else is text.
HodnotaVlastnosti HodnotaZRadku(const QString& hodnota);
