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

// Opens data.dat in the program folder, creates the storage objects and runs KontrolaCteni. A failure
// shows its message and ends the program.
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

// The path of data.dat in the program folder.
QString CestaDatabaze();

// Where start-up's splash window shows its status line; nothing is shown while none is set.
void NastavStavovyRadek(std::function<void(const QString&)> ukazStav);

// The two fatal messages, as they are shown.
QString ZpravaChybyPripojeni(int cisloChyby);
QString ZpravaChybyCteni();

} // namespace DB_Init
