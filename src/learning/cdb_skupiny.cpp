// The writing side of the lesson storage object: saving a lesson and changing its word list.
#include "learning/cdb_skupiny.h"

#include "core/c_user.h"
#include "core/db_init.h"
#include "core/hand_off_done.h"
#include "core/main_hlavni.h"
#include "learning/c_skupina.h"
#include "platform/database/connection.h"
#include "platform/database/db_failure.h"

#include <optional>

namespace {

using platform::db::Value;

void trasuj(const char* procedura, const QString& detail = QString()) {
    Main_hlavni::ZapisDoLogu(QStringLiteral("db_skupiny"), QString::fromLatin1(procedura), detail);
}

// A word id as its number; none for a text that is no number.
std::optional<int64_t> idSlova(const QString& text) {
    bool ok = false;
    const qlonglong id = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<int64_t>(id) : std::nullopt;
}

// What the user's own membership row of a word says (none, added or removed), and whether the shipped
// row makes the word a member.
struct Clenstvi {
    Value vlastni; // Null: no row of the user; else its odebrat
    bool dodane = false;
};

Clenstvi clenstvi(platform::db::Connection& db, const Value& idc, const Value& idw, int user) {
    Clenstvi c;
    c.vlastni = db.scalar(
        QStringLiteral("SELECT odebrat FROM slovnik_spojeni WHERE idc = ? AND idw = ? AND user = ?"),
        {idc, idw, user});
    c.dodane =
        !db.scalar(QStringLiteral("SELECT 1 FROM slovnik_spojeni WHERE idc = ? AND idw = ? AND user = 0 "
                                  "AND odebrat = 0"),
                   {idc, idw})
             .isNull();
    return c;
}

} // namespace

CDB_skupiny::CDB_skupiny() : CDB_skupiny(DB_Init::Databaze(), Uzivatel()) {}

CDB_skupiny::CDB_skupiny(platform::db::Connection& databaze, const C_User& uzivatel)
    : m_db(databaze), m_uzivatel(uzivatel) {}

bool CDB_skupiny::Uloz(C_skupina& Skupina) {
    trasuj("Uloz", Skupina.ID());
    const int user = m_uzivatel.GetId();
    int64_t id = Skupina.IdCislo();
    const bool ulozeno = platform::db::save(m_db, [&] {
        if (id != 0) {
            m_db.execute(QStringLiteral("DELETE FROM clanky WHERE user = ? AND link_puvodni = ?"),
                         {user, Value(static_cast<long long>(id))});
        } else {
            // The highest id of any user's lesson, so ids stay unique across users.
            const int64_t nejvyssi =
                m_db.scalar(QStringLiteral("SELECT MAX(link) FROM clanky WHERE user > 0")).toInt64();
            id = nejvyssi >= C_skupina::kPrvniUzivatelska ? nejvyssi + 1 : C_skupina::kPrvniUzivatelska;
            if (!Skupina.Predani().isEmpty())
                markHandOffDone(m_db, Skupina.Predani());
        }
        const Value link(static_cast<long long>(id));
        m_db.insertRow(QStringLiteral("clanky"),
                       {"link", "link_puvodni", "user", "titulek", "uvod", "keywords", "odstraneno"},
                       {link, link, user, Skupina.Nazev(), Skupina.Popis(), Skupina.KeyWords(),
                        Value::boolean(Skupina.Odstraneno())});
    });
    if (ulozeno)
        Skupina.setID(QString::number(id));
    return ulozeno;
}

bool CDB_skupiny::PridejSlovickoDoSkupiny(const C_skupina& Skupina, const QString& Slovicko) {
    trasuj("PridejSlovickoDoSkupiny", Slovicko);
    const std::optional<int64_t> slovo = idSlova(Slovicko);
    if (!slovo)
        return true;
    const int user = m_uzivatel.GetId();
    const Value idc(static_cast<long long>(Skupina.IdCislo()));
    const Value idw(static_cast<long long>(*slovo));
    return platform::db::save(m_db, [&] {
        if (m_db.scalar(QStringLiteral("SELECT 1 FROM slovnik WHERE idw = ? AND (user = 0 OR user = ?)"),
                        {idw, user})
                .isNull())
            return;
        const Clenstvi c = clenstvi(m_db, idc, idw, user);
        if (c.vlastni.isNull()) {
            if (!c.dodane)
                m_db.insertRow(QStringLiteral("slovnik_spojeni"), {"idc", "idw", "user", "odebrat"},
                               {idc, idw, user, Value::boolean(false)});
        } else if (c.vlastni.toBool()) {
            // The user had removed it: undo the removal, or turn it into an addition.
            if (c.dodane)
                m_db.execute(
                    QStringLiteral("DELETE FROM slovnik_spojeni WHERE idc = ? AND idw = ? AND user = ?"),
                    {idc, idw, user});
            else
                m_db.execute(
                    QStringLiteral("UPDATE slovnik_spojeni SET odebrat = 0 WHERE idc = ? AND idw = ? AND "
                                   "user = ?"),
                    {idc, idw, user});
        }
    });
}

bool CDB_skupiny::OdstranSlovickoZeSkupiny(const C_skupina& Skupina, const QString& Slovicko) {
    trasuj("OdstranSlovickoZeSkupiny", Slovicko);
    const std::optional<int64_t> slovo = idSlova(Slovicko);
    if (!slovo)
        return true;
    const int user = m_uzivatel.GetId();
    const Value idc(static_cast<long long>(Skupina.IdCislo()));
    const Value idw(static_cast<long long>(*slovo));
    return platform::db::save(m_db, [&] {
        const Clenstvi c = clenstvi(m_db, idc, idw, user);
        if (c.vlastni.isNull()) {
            if (c.dodane)
                m_db.insertRow(QStringLiteral("slovnik_spojeni"), {"idc", "idw", "user", "odebrat"},
                               {idc, idw, user, Value::boolean(true)});
        } else if (!c.vlastni.toBool()) {
            // The user had added it: undo the addition, or turn it into a removal of the shipped word.
            if (c.dodane)
                m_db.execute(
                    QStringLiteral("UPDATE slovnik_spojeni SET odebrat = -1 WHERE idc = ? AND idw = ? AND "
                                   "user = ?"),
                    {idc, idw, user});
            else
                m_db.execute(
                    QStringLiteral("DELETE FROM slovnik_spojeni WHERE idc = ? AND idw = ? AND user = ?"),
                    {idc, idw, user});
        }
    });
}
