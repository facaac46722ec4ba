/*
 * Opens the program's one database connection at start-up and hands it out, with the storage
 * objects built on it, to the rest of the program. Everything lives in one shared state object.
 * PripravDataUzivatele comes first, then OtevriDatabazi connects, upgrades the file, builds the
 * storage objects and ends with KontrolaCteni. A failure to prepare the data, to connect or to
 * read goes through fatalniChyba, which shows a message and ends the process; a failed upgrade
 * does not stop the start.
 */
#include "core/db_init.h"

#include "core/database_schema.h"
#include "core/database_upgrade.h"
#include "games/cdb_hry.h"
#include "learning/cdb_skupiny.h"
#include "learning/cdb_stitky.h"
#include "learning/cdb_zkouseni.h"
#include "platform/database/connection.h"
#include "platform/message_box.h"
#include "platform/program_end.h"
#include "platform/services.h"
#include "platform/step_events.h"
#include "platform/user_data.h"
#include "vocabulary/cdb_slovicko.h"

#include <QDir>
#include <memory>
#include <stdexcept>

namespace DB_Init {
namespace {

// A fatal start-up failure ends the process with this code.
constexpr int kExitDatabaseFailure = 1;

struct Databaze_ {
    platform::db::Connection connection;
    std::unique_ptr<CDB_Slovicko> slovicko;
    std::unique_ptr<CDB_skupiny> skupiny;
    std::unique_ptr<CDB_stitky> stitky;
    std::unique_ptr<CDB_zkouseni> zkouseni;
    std::unique_ptr<CDB_Hry> hry;
    std::function<void(const QString&)> ukazStav;
    bool closerAdded = false;
};

// A function-local static is built at the first call, so no caller depends on the order in which
// globals are initialised.
Databaze_& stav() {
    static Databaze_ s;
    return s;
}

// The pointers stay null until OtevriDatabazi fills them, so an accessor called too early throws
// here instead of dereferencing null.
template <typename T> T& objekt(const std::unique_ptr<T>& p) {
    if (!p)
        throw std::logic_error("the database is not open yet");
    return *p;
}

// Callers put no return after this call: the code behind it counts on the process having ended.
[[noreturn]] void fatalniChyba(const QString& text) {
    platform::messages().show({text, platform::MsgIcon::Error, platform::MsgButtons::Ok, QString()});
    platform::endProgram(kExitDatabaseFailure);
}

} // namespace

// The number goes at the end of the text: 14 gives "(RTE: 14)".
QString ZpravaChybyPripojeni(int cisloChyby) {
    return QStringLiteral("Nastala závažná chyba při připojování k databázi.") + QStringLiteral("\r\n\r\n") +
           QStringLiteral("Soubor nebyl nalezen nebo nemá program dostatečné oprávnění. Potíže pravděpodobně "
                          "odstraníte opětovnou instalací, nebo spuštěním programu jako správce. ") +
           QStringLiteral("\r\n") +
           QStringLiteral("V případě, že problémy přetrvávají, kontaktujte prosím výrobce. (RTE: ") +
           QString::number(cisloChyby) + QStringLiteral(")");
}

QString ZpravaChybyCteni() {
    return QStringLiteral("Nastala závažná chyba při čtení z databáze. Potíže pravděpodobně odstraníte "
                          "opětovnou instalací, nebo spuštěním programu jako správce. ") +
           QStringLiteral("\r\n") +
           QStringLiteral("V případě, že problémy přetrvávají, kontaktujte prosím výrobce. ");
}

QString CestaDatabaze() {
    return QDir(platform::userDataFolder()).filePath(QStringLiteral("data.dat"));
}

// A returned text is the error to show; an empty optional means success.
void PripravDataUzivatele() {
    if (const std::optional<QString> chyba = platform::prepareUserData())
        fatalniChyba(*chyba);
}

// Set it before OtevriDatabazi, whose read check is what calls it.
void NastavStavovyRadek(std::function<void(const QString&)> ukazStav) {
    stav().ukazStav = std::move(ukazStav);
}

void OtevriDatabazi() {
    Databaze_& s = stav();
    try {
        s.connection.open(CestaDatabaze(), core::kConnectString);
    } catch (const platform::db::DbError& e) {
        fatalniChyba(ZpravaChybyPripojeni(e.code()));
    }
    // Once the closers have run, the connection opened again needs its closer again.
    if (!s.closerAdded) {
        // Clearing the flag lets a later OtevriDatabazi register a closer again, while repeated
        // opens before that add only one.
        platform::addCloser([] {
            stav().connection.close();
            stav().closerAdded = false;
        });
        s.closerAdded = true;
    }
    // An upgrade that cannot run now (another program holds the file) runs at the next start; until then
    // the file keeps working in its older form.
    core::upgradeDatabase(s.connection);
    // Opening again replaces these objects, so a reference taken earlier from Slovicko() or its
    // siblings must not be kept across a second open.
    s.slovicko = std::make_unique<CDB_Slovicko>();
    s.skupiny = std::make_unique<CDB_skupiny>();
    s.stitky = std::make_unique<CDB_stitky>();
    s.zkouseni = std::make_unique<CDB_zkouseni>();
    s.hry = std::make_unique<CDB_Hry>();
    KontrolaCteni();
}

void KontrolaCteni() {
    Databaze_& s = stav();
    if (s.ukazStav) {
        s.ukazStav(QStringLiteral("Kontrola čtení z databáze"));
        // Lets the window show the new text before the query holds up this thread.
        platform::runPendingEvents();
    }
    bool precteno = false;
    // A missing table or a damaged page that the open did not reach is as fatal as an empty table.
    try {
        // At the end straight after the query means that there is no row; the limit keeps the
        // check short however large the table is.
        precteno = !s.connection.query(QStringLiteral("SELECT * FROM slovnik LIMIT 2")).eof();
    } catch (const platform::db::DbError&) {
        precteno = false;
    }
    if (!precteno)
        fatalniChyba(ZpravaChybyCteni());
}

platform::db::Connection& Databaze() {
    return stav().connection;
}
CDB_Slovicko& Slovicko() {
    return objekt(stav().slovicko);
}
CDB_skupiny& Skupiny() {
    return objekt(stav().skupiny);
}
CDB_stitky& Stitky() {
    return objekt(stav().stitky);
}
CDB_zkouseni& Zkouseni() {
    return objekt(stav().zkouseni);
}
CDB_Hry& Hry() {
    return objekt(stav().hry);
}

} // namespace DB_Init
