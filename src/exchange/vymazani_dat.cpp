/*
 * Brings the database back to its shipped state and ends the program. The silent word update runs
 * first, then one transaction runs the deletions of kMazani, clears the users' description words
 * and writes the shipped game records again. A database error undoes that transaction, is logged
 * and shown, and the function returns without ending the program itself; on success a notice comes
 * before the end.
 */
#include "exchange/vymazani_dat.h"

#include "core/aktualizace_slovniku.h"
#include "core/db_init.h"
#include "core/main_hlavni.h"
#include "core/slova_popisu.h"
#include "platform/database/connection.h"
#include "platform/database/db_failure.h"
#include "platform/database/transaction.h"
#include "platform/message_box.h"
#include "platform/services.h"

namespace Aktualizace {
namespace {

// Users' rows of every table, the two unused tables whole, every setting but the shared change stamp
// and date of the word update, and the word-ladder records.
const char* const kMazani[] = {
    "delete from clanky where not user=0",
    "delete from ntvary where not user=0",
    "delete from poznamky where not user=0",
    "delete from seting ",
    "delete from slovnik where not user=0",
    "delete from slovnik_ltm where not user=0",
    "delete from slovnik_spojeni where not user=0",
    "delete from slovnik_statistika where not user=0",
    "delete from stitky where not user=0",
    "delete from stitky_spojeni where not user=0",
    "delete from user_set where not (user=0 and (promena='11' or promena='55')) ",
    "delete from vety where not user=0",
    "delete from zkouseni where not user=0",
    "delete from trasovani",
    "delete from rekordypromeny",
};

// Goes into the jmeno column of one record table and the user column of the other.
const QString kDrzitel = QStringLiteral("Tarvenix");

struct RekordPromeny {
    const char* slovoa;
    const char* slovob;
    int rekord;
};

const RekordPromeny kRekordyPromeny[] = {
    {"DOG", "CAT", 5},    {"LOVE", "HATE", 9}, {"HEAD", "FOOT", 7},  {"LIE", "EAT", 4}, {"HELL", "BACK", 8},
    {"DROP", "PICK", 15}, {"EAR", "EYE", 10},  {"BOOK", "READ", 10}, {"FRY", "PAN", 8}, {"SEX", "BED", 4},
};

struct RekordKrabice {
    const char* slovo;
    int score;
};

const RekordKrabice kRekordyKrabice[] = {
    {"SUPERMARKET", 30}, {"COMPUTER", 15},  {"VOCABULARY", 10}, {"DARKNESS", 10},   {"COSMOPOLITAN", 20},
    {"EXERCISE", 5},     {"CROCODILE", 10}, {"ENGLISH", 5},     {"DICTIONARY", 25}, {"SUNGLASSES", 20},
};

} // namespace

void AktualizujPotichu() {
    // With no service installed there is no update, and the reset goes on without it.
    if (AktualizaceSlovniku* sluzba = aktualizaceSlovniku())
        sluzba->AktualizujSlovicka(0, AktualizaceSlovniku::Vystupy{});
}

void VratVychoziStav(platform::db::Connection& db) {
    // An exception from a step below leaves the function before commit, so transakce is destroyed
    // uncommitted and the deletions are undone together with the inserts.
    platform::db::Transaction transakce(db);
    for (const char* prikaz : kMazani)
        db.execute(QString::fromLatin1(prikaz));
    core::smazSlovaPopisuUzivatelu(db);
    // The last statement of kMazani has emptied this table, so the ten rows go in without a delete
    // here. rekordyKrabice is not in that list and is cleared just before its own rows.
    for (const RekordPromeny& r : kRekordyPromeny)
        db.insertRow(QStringLiteral("rekordyPromeny"), {"slovoa", "slovob", "rekord", "jmeno"},
                     {QString::fromLatin1(r.slovoa), QString::fromLatin1(r.slovob), r.rekord, kDrzitel});
    db.execute(QStringLiteral("delete from rekordyKrabice"));
    for (const RekordKrabice& r : kRekordyKrabice)
        db.insertRow(QStringLiteral("rekordyKrabice"), {"slovo", "score", "user"},
                     {QString::fromLatin1(r.slovo), r.score, kDrzitel});
    transakce.commit();
}

void VymazUzivatelskaData() {
    Main_hlavni::ZapisDoLogu(QStringLiteral("aktualizace"), QStringLiteral("VymazUzivatelskaData"),
                             QString());
    // Stands outside the transaction of the reset and returns no result to test.
    AktualizujPotichu();
    try {
        VratVychoziStav(DB_Init::Databaze());
    } catch (const platform::db::DbError& chyba) {
        // A damaged file ends the program with its own message, as every other failed operation does.
        if (platform::db::faultOf(chyba.code()) == platform::db::DbFault::Damaged)
            platform::db::reportFailure(chyba);
        // The log keeps the engine's text; the message below does without it.
        Main_hlavni::ZapisDoLogu(QStringLiteral("aktualizace"), QStringLiteral("VymazUzivatelskaData"),
                                 QString::fromStdString(chyba.what()));
        platform::messages().show(
            {QStringLiteral("Databázi se nepodařilo vrátit do výchozího stavu, nic nebylo změněno"),
             platform::MsgIcon::Error, platform::MsgButtons::Ok, QString()});
        return;
    }
    // Reached after the commit alone, since the failure branch has returned by now.
    platform::inform(QStringLiteral("Databáze byla vrácena do výchozího stavu, program bude ukončen"));
    platform::endProgram();
}

} // namespace Aktualizace
