// The three ways a save fails in the field, made on the program's database in process: a lock that another
// connection holds with BEGIN EXCLUSIVE (so that even a read waits and fails), a full disk (not a page
// more, see page_limit.h) and a folder that cannot be written (the program's connection made read-only).
// Each fault lasts until it is lifted or the object goes. The same faults can also strike at a later row of a
// save, after others were written.
#pragma once

#include "platform/database/connection.h"
#include "platform/message_box.h"
#include "platform/services.h"

#include <QString>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace testsupport {

enum class Porucha { Zamek, PlnyDisk, BezZapisu };

struct PoruchaPripad {
    const char* nazev;
    Porucha porucha;
    QString zprava; // how the program's message begins
    int rte;        // the engine's number that ends it
};

inline void PrintTo(const PoruchaPripad& p, std::ostream* os) {
    *os << p.nazev;
}
// The name of a fault's case in a parameterised test.
std::string nazevPripadu(const ::testing::TestParamInfo<PoruchaPripad>& info);

// The three faults with the message each gives.
const std::vector<PoruchaPripad>& poruchy();

class VyvolanaPorucha {
public:
    // On the program's connection (DB_Init::Databaze()), whose file is at cesta.
    VyvolanaPorucha(Porucha porucha, const QString& cesta);
    ~VyvolanaPorucha() { uvolni(); }
    VyvolanaPorucha(const VyvolanaPorucha&) = delete;
    VyvolanaPorucha& operator=(const VyvolanaPorucha&) = delete;
    void uvolni();

private:
    Porucha m_porucha;
    platform::db::Connection m_druhy;
    bool m_trva = true;
};

// A fault that strikes part-way through a save: the rows written before it stand in the save's
// transaction, and writing the row of one setting fails as the fault makes the engine fail (its number).
// Another table's row is chosen by the value of one of its columns (a word by its "idw" in "slovnik"); the
// write that fails is the row's insert, or with "UPDATE" a change of the stored row.
// On the program's connection, for the object's life.
class PoruchaPriZapisu {
public:
    PoruchaPriZapisu(const PoruchaPripad& porucha, int nastaveni, const char* tabulka = "user_set",
                     const char* sloupec = "promena", const char* zapis = "INSERT");
    ~PoruchaPriZapisu();
    PoruchaPriZapisu(const PoruchaPriZapisu&) = delete;
    PoruchaPriZapisu& operator=(const PoruchaPriZapisu&) = delete;

    // What the trigger's function compares with: the setting that fails and the engine code it fails with.
    struct Cil {
        int nastaveni;
        int cislo;
    };

private:
    Cil m_cil;
};

// Installed for its life, the message boxes go on as before, except that the first box shown lifts the
// fault once it is answered: the other program has ended, or room has been made, while the user read the
// message. A window that the program shows again after the box can then read the database.
class UvolneniPoZprave final : public platform::MessageBoxes {
public:
    explicit UvolneniPoZprave(VyvolanaPorucha& porucha);
    platform::MsgAnswer show(const platform::Message& message) override;

private:
    VyvolanaPorucha& m_porucha;
    platform::MessageBoxes& m_zpravy;
    platform::ScopedServices m_nainstalovano;
};

// Whether the message is the one of that fault, ended by its number.
bool jeZpravaPoruchy(const QString& zprava, const PoruchaPripad& p);

} // namespace testsupport
