/*
 * Puts faults on the program's open connection, DB_Init::Databaze(), and takes them away again.
 * VyvolanaPorucha disturbs the whole connection until uvolni() runs, while PoruchaPriZapisu fails
 * the write of one chosen row through a temporary trigger that calls a C function.
 * UvolneniPoZprave stands in front of the current message boxes and lifts the first kind of fault
 * after an answer. The case table supplies the message and number that tests compare with.
 */
#include "support/save_fault.h"

#include "core/database_schema.h"
#include "core/db_init.h"
#include "support/page_limit.h"

#include <sqlite3.h>

namespace testsupport {

const std::vector<PoruchaPripad>& poruchy() {
    // The numbers are SQLite's result codes: 5 is SQLITE_BUSY, 13 SQLITE_FULL and 8
    // SQLITE_READONLY. PoruchaPriZapisu raises the same number that jeZpravaPoruchy() looks for.
    static const std::vector<PoruchaPripad> pripady = {
        {"lock", Porucha::Zamek, QStringLiteral("Databázi právě používá jiný program."), 5},
        {"full disk", Porucha::PlnyDisk, QStringLiteral("Na disku není dost místa."), 13},
        {"unwritable folder", Porucha::BezZapisu, QStringLiteral("Program nemůže zapisovat do své složky."),
         8},
    };
    return pripady;
}

VyvolanaPorucha::VyvolanaPorucha(Porucha porucha, const QString& cesta) : m_porucha(porucha) {
    platform::db::Connection& program = DB_Init::Databaze();
    switch (porucha) {
    case Porucha::Zamek:
        // The program waits a short while for the lock instead of its 5 s.
        program.scalar(QStringLiteral("PRAGMA busy_timeout = 100"));
        // The lock needs a connection of its own, since a connection is not blocked by its own
        // transaction.
        m_druhy.open(cesta, core::kConnectString);
        m_druhy.execute(QStringLiteral("BEGIN EXCLUSIVE"));
        break;
    case Porucha::PlnyDisk:
        fillToPageLimit(program);
        break;
    case Porucha::BezZapisu:
        program.executeScript(QStringLiteral("PRAGMA query_only = ON"));
        break;
    }
}

void VyvolanaPorucha::uvolni() {
    // The destructor calls this again after an explicit release, and a second ROLLBACK would have
    // no transaction to end.
    if (!m_trva)
        return;
    m_trva = false;
    platform::db::Connection& program = DB_Init::Databaze();
    switch (m_porucha) {
    case Porucha::Zamek:
        m_druhy.execute(QStringLiteral("ROLLBACK"));
        m_druhy.close();
        program.scalar(QStringLiteral("PRAGMA busy_timeout = 5000"));
        break;
    case Porucha::PlnyDisk:
        liftPageLimit(program);
        break;
    case Porucha::BezZapisu:
        program.executeScript(QStringLiteral("PRAGMA query_only = OFF"));
        break;
    }
}

namespace {

const char kFunkce[] = "porucha_pri_zapisu";

// Fails the write of the chosen setting with the fault's engine code; lets every other one through.
void selze(sqlite3_context* kontext, int, sqlite3_value** hodnoty) {
    const auto& cil = *static_cast<const PoruchaPriZapisu::Cil*>(sqlite3_user_data(kontext));
    // The trigger passes the new row's column value; any other value returns null and the write
    // goes on.
    if (sqlite3_value_int(hodnoty[0]) != cil.nastaveni) {
        sqlite3_result_null(kontext);
        return;
    }
    sqlite3_result_error(kontext, "injected fault", -1);
    // The code must come second, because sqlite3_result_error() itself sets the code to
    // SQLITE_ERROR.
    sqlite3_result_error_code(kontext, cil.cislo);
}

} // namespace

PoruchaPriZapisu::PoruchaPriZapisu(const PoruchaPripad& porucha, int nastaveni, const char* tabulka,
                                   const char* sloupec, const char* zapis)
    : m_cil{nastaveni, porucha.rte} {
    platform::db::Connection& program = DB_Init::Databaze();
    // SQLite keeps the address of m_cil and hands it to selze() on each call, so the object must
    // stay where it is; this is why it cannot be copied.
    EXPECT_EQ(sqlite3_create_function_v2(program.handle(), kFunkce, 1, SQLITE_UTF8, &m_cil, selze, nullptr,
                                         nullptr, nullptr),
              SQLITE_OK);
    // Being TEMP, the trigger belongs to this connection alone and leaves the file's schema as it
    // was. With the defaults it reads BEFORE INSERT ON user_set and passes NEW.promena.
    program.executeScript(QStringLiteral("CREATE TEMP TRIGGER porucha_pri_zapisu BEFORE %1 ON %2 "
                                         "BEGIN SELECT porucha_pri_zapisu(NEW.%3); END")
                              .arg(QLatin1String(zapis), QLatin1String(tabulka), QLatin1String(sloupec)));
}

PoruchaPriZapisu::~PoruchaPriZapisu() {
    platform::db::Connection& program = DB_Init::Databaze();
    // The trigger goes first, as it calls the function; registering null callbacks then removes
    // the function and with it the pointer to m_cil.
    program.executeScript(QStringLiteral("DROP TRIGGER temp.porucha_pri_zapisu"));
    sqlite3_create_function_v2(program.handle(), kFunkce, 1, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr,
                               nullptr);
}

namespace {

platform::Services sZpravami(platform::MessageBoxes& zpravy) {
    platform::Services s = platform::services();
    s.messages = &zpravy;
    return s;
}

} // namespace

// m_zpravy must be bound before m_nainstalovano installs this object, otherwise show() would call
// itself. The order of the members in the class ensures it.
UvolneniPoZprave::UvolneniPoZprave(VyvolanaPorucha& porucha)
    : m_porucha(porucha), m_zpravy(*platform::services().messages), m_nainstalovano(sZpravami(*this)) {}

platform::MsgAnswer UvolneniPoZprave::show(const platform::Message& message) {
    const platform::MsgAnswer odpoved = m_zpravy.show(message);
    m_porucha.uvolni();
    return odpoved;
}

// Test names allow only letters, digits and underscores, so "full disk" becomes "full_disk".
std::string nazevPripadu(const ::testing::TestParamInfo<PoruchaPripad>& info) {
    return QString::fromLatin1(info.param.nazev).replace(u' ', u'_').toStdString();
}

bool jeZpravaPoruchy(const QString& zprava, const PoruchaPripad& p) {
    return zprava.startsWith(p.zprava) && zprava.endsWith(QStringLiteral("(RTE: %1)").arg(p.rte));
}

} // namespace testsupport
