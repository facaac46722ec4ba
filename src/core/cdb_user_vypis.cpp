/*
 * Reads the ids of the named users from user_set, logs one C_User into each list entry and writes
 * new users as three rows. The constructor runs Nacist, and Pridat runs it again once the window
 * call returns. Vytvorit only writes to the database, so a new user appears in the list after the
 * next Nacist. That reload destroys the entries, and with them the objects that earlier Item
 * pointers refer to.
 */
#include "core/cdb_user_vypis.h"

#include "core/db_init.h"
#include "core/main_hlavni.h"
#include "core/okna_uzivatele.h"
#include "platform/database/connection.h"
#include "platform/database/db_failure.h"
#include "platform/services.h"

#include <limits>

namespace {

const QString kObjekt = QStringLiteral("db_user_vypis");

void stopa(const QString& procedura, const QString& detail = {}) {
    Main_hlavni::ZapisDoLogu(kObjekt, procedura, detail);
}

} // namespace

// A row of the login list: the user's name, the last login and the picture.
class cDB_User_vypis::Polozka final : public core::ListItem {
public:
    explicit Polozka(platform::db::Connection& db) : uzivatel(db) {}
    QString SeznamPolozka(int32_t k) const override {
        return uzivatel.SeznamPolozka(static_cast<int16_t>(k)).toString();
    }
    QImage SeznamPolozkaObrazek(int32_t k) const override {
        return uzivatel.SeznamPolozkaObrazek(static_cast<int16_t>(k));
    }
    QString ID() const override { return QString::number(uzivatel.GetId()); }

    C_User uzivatel;
};

cDB_User_vypis::cDB_User_vypis() : cDB_User_vypis(DB_Init::Databaze()) {}

cDB_User_vypis::cDB_User_vypis(platform::db::Connection& databaze) : m_db(databaze) {
    Nacist();
}

// Defaulted here, where Polozka is complete: the header only declares it, and unique_ptr needs the
// full type to delete an entry.
cDB_User_vypis::~cDB_User_vypis() = default;

// The position runs from 0 to Count() inclusive before it wraps: with two users it goes 0, 1, 2,
// 0. With an empty list it stays at 0.
void cDB_User_vypis::MoveNext() {
    m_pozice = m_pozice >= Count() ? 0 : m_pozice + 1;
}

C_User* cDB_User_vypis::Item(int32_t Index) {
    if (Index < 0) {
        Main_hlavni::ZapisDoLogu(QStringLiteral("DB_User_vypis"), QStringLiteral("Item"),
                                 QStringLiteral("CHYBA - špatný index"));
        return nullptr;
    }
    if (Index >= Count()) {
        Main_hlavni::ZapisDoLogu(QStringLiteral("DB_User_vypis"), QStringLiteral("Item"),
                                 QStringLiteral("CHYBA - user nebyl incializovan"));
        return nullptr;
    }
    return &m_polozky[static_cast<size_t>(Index)]->uzivatel;
}

const core::ListItem* cDB_User_vypis::Item(int32_t Index) const {
    if (Index < 0 || Index >= Count())
        return nullptr;
    return m_polozky[static_cast<size_t>(Index)].get();
}

void cDB_User_vypis::Nacist() {
    stopa(QStringLiteral("Nacist"));
    m_polozky.clear();
    m_pozice = 0;
    // The ids are collected first, so the cursor is gone before Login reads rows on the same
    // connection.
    std::vector<int16_t> ids;
    // A NULL hodnota drops out like an empty one, because negating a comparison with NULL is not
    // true in SQL. The unique index on user and promena keeps each user to one entry.
    for (platform::db::Cursor radky =
             m_db.query(QStringLiteral("SELECT user FROM user_set WHERE user > 0 AND promena = '21' AND NOT "
                                       "hodnota = '' ORDER BY rowid"));
         !radky.eof(); radky.moveNext())
        ids.push_back(static_cast<int16_t>(radky.field(0).toInt()));
    for (int16_t id : ids) {
        auto polozka = std::make_unique<Polozka>(m_db);
        polozka->uzivatel.Login(id);
        m_polozky.push_back(std::move(polozka));
    }
}

void cDB_User_vypis::Pridat() {
    stopa(QStringLiteral("Pridat"));
    oknaUzivatele().VytvoreniUzivatele(*this);
    Nacist();
}

// MAX also sees the shared rows of user 0, so a table holding only those gives 1; a highest id of
// 998 gives 1000.
int32_t cDB_User_vypis::NoveId() const {
    const platform::db::Value nejvyssi = m_db.scalar(QStringLiteral("SELECT MAX(user) FROM user_set"));
    if (nejvyssi.isNull())
        return 1;
    const int32_t id = nejvyssi.toInt() + 1;
    return id == C_User::kVychoziUzivatel ? id + 1 : id;
}

bool cDB_User_vypis::Vytvorit(const QString& Jmeno, const QString& Heslo, const QString& Obr) {
    stopa(QStringLiteral("Vytvorit"), Jmeno);
    const int32_t id = NoveId();
    // NoveId counts in 32 bits, so after 32767 it returns 32768, which is refused here instead of
    // wrapping to a negative id.
    if (id > std::numeric_limits<int16_t>::max()) {
        platform::inform(
            QStringLiteral("Dalšího uživatele již nelze vytvořit: čísla uživatelů jsou vyčerpána."));
        return true;
    }
    if (!m_db.scalar(QStringLiteral("SELECT user FROM user_set WHERE promena = '21' AND hodnota = ?"),
                     {Jmeno})
             .isNull()) {
        platform::inform(QStringLiteral("Uživatel s tímto jménem již existuje"));
        return true;
    }
    return platform::db::save(m_db, [&] {
        const QStringList sloupce = {"promena", "hodnota", "user"};
        m_db.insertRow(QStringLiteral("user_set"), sloupce, {QStringLiteral("21"), Jmeno, id});
        m_db.insertRow(QStringLiteral("user_set"), sloupce, {QStringLiteral("20"), Heslo, id});
        m_db.insertRow(QStringLiteral("user_set"), sloupce, {QStringLiteral("22"), Obr, id});
    });
}
