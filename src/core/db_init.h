// The database connection of the program: opened once at start-up, with the read check and the five
// storage objects, and reachable from everywhere until the program ends.
#pragma once

#include <QString>
#include <functional>

class CDB_Slovicko;
class CDB_skupiny;
class CDB_stitky;
class CDB_zkouseni;
class CDB_Hry;

namespace platform::db {
class Connection;
}

namespace DB_Init {

// Makes the user's data folder and the user's copy of the delivered data.dat, when the user's data lie
// apart from the program folder; a failure shows its message and ends the program.
void PripravDataUzivatele();
// Opens the user's data.dat, creates the storage objects and runs KontrolaCteni. A failure shows its
// message and ends the program.
void OtevriDatabazi();
// Proves that the word table can be read; ends the program with a message when it cannot.
void KontrolaCteni();

// The one connection; open from OtevriDatabazi until the program ends.
platform::db::Connection& Databaze();
CDB_Slovicko& Slovicko();
CDB_skupiny& Skupiny();
CDB_stitky& Stitky();
CDB_zkouseni& Zkouseni();
CDB_Hry& Hry();

// The path of the user's data.dat: in the program folder, or in the user's data folder apart from it.
QString CestaDatabaze();

// Where start-up's splash window shows its status line; nothing is shown while none is set.
void NastavStavovyRadek(std::function<void(const QString&)> ukazStav);

// The two fatal messages, as they are shown.
QString ZpravaChybyPripojeni(int cisloChyby);
QString ZpravaChybyCteni();

} // namespace DB_Init
