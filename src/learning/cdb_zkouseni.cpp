/*
 * Moves test types between the table zkouseni and C_zkouseni objects, with a user's saved row
 * standing in for the preset it was made from. The column table kSloupce pairs each stored setting
 * with its member and drives both directions: prectiRadek walks it to build a Radek, UlozZkouseni
 * walks it to build the insert. Reading has two steps, since prevezmi copies a finished Radek into
 * the object, so a row that fails to convert never leaves an object half filled. The link between
 * a user's row and its preset is idz_puvodni, which loading, saving and restoring all rely on.
 */
#include "learning/cdb_zkouseni.h"

#include "core/c_user.h"
#include "core/db_init.h"
#include "core/main_hlavni.h"
#include "learning/c_zkouseni.h"
#include "learning/c_zkouseni_kolekce.h"
#include "platform/database/connection.h"
#include "platform/database/db_failure.h"
#include "platform/message_box.h"
#include "platform/numerics.h"
#include "platform/services.h"

#include <QStringList>
#include <limits>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <variant>

namespace {

using platform::db::Cursor;
using platform::db::Params;
using platform::db::Value;

const QString kObjekt = QStringLiteral("DB_zkouseni");
const QString kTabulka = QStringLiteral("zkouseni");

using Clen =
    std::variant<bool NastaveniZkouseni::*, int16_t NastaveniZkouseni::*, int32_t NastaveniZkouseni::*>;

// The type of the member held in clen selects the conversion, so a setting of another type needs a
// new alternative in Clen and a branch in both visits.
struct Sloupec {
    const char16_t* nazev;
    Clen clen;
};

// The 31 stored settings and their columns; VysvetleniNaKonci is not stored.
const Sloupec kSloupce[] = {
    {u"ZpusobZkouseni", &NastaveniZkouseni::ZpusobZkouseni},
    {u"ocekavanaanglicky", &NastaveniZkouseni::OcekavanaAnglicky},
    {u"sebehodnoceni", &NastaveniZkouseni::PouzivatSebeHodnoceni},
    {u"zobrazprvni", &NastaveniZkouseni::ZobrazPrvni},
    {u"obrazeknazacatku", &NastaveniZkouseni::ObrazekNaZacatku},
    {u"obrazeknakonci", &NastaveniZkouseni::ObrazekNaKonci},
    {u"vysvetleninazacatku", &NastaveniZkouseni::VysvetleniNaZacatku},
    {u"zvuknazacatku", &NastaveniZkouseni::ZvukNaZacatku},
    {u"zvuknakonci", &NastaveniZkouseni::ZvukNaKonci},
    {u"ltm", &NastaveniZkouseni::PrirustekLTM},
    {u"mtm", &NastaveniZkouseni::PrirustekMTM},
    {u"stm", &NastaveniZkouseni::PrirustekSMT},
    {u"nahoda", &NastaveniZkouseni::MiraNahody},
    {u"opakovani", &NastaveniZkouseni::PotlacOpakovani},
    {u"StartZvyhodneni", &NastaveniZkouseni::ZvyhodneniSlovicek},
    {u"timeletter", &NastaveniZkouseni::CasNaPismenko},
    {u"timeword", &NastaveniZkouseni::CasNaVzpomenuti},
    {u"NepravZakladni", &NastaveniZkouseni::ZkousetNepravidelnyTvarNormal},
    {u"NepravMin", &NastaveniZkouseni::ZkousetNepravidelnyTvarMin},
    {u"NepravPricesti", &NastaveniZkouseni::ZkousetNepravidelnyTvarPricesti},
    {u"NepravMnozne", &NastaveniZkouseni::ZkousetNepravidelnyTvarMnozne},
    {u"FiltrObrazek", &NastaveniZkouseni::FiltrObrazek},
    {u"FiltrVysvetleni", &NastaveniZkouseni::FiltrVysvetleni},
    {u"FiltrZvuk", &NastaveniZkouseni::FiltrZvuk},
    {u"FiltrNepravidelne", &NastaveniZkouseni::FiltrNepravidelne},
    {u"filtrcesky", &NastaveniZkouseni::FiltrCesky},
    {u"filtrjenjednou", &NastaveniZkouseni::FiltrJenJednou},
    {u"HadatZnovu", &NastaveniZkouseni::HadatZnovu},
    {u"Preklepy", &NastaveniZkouseni::KontrolovatPreklepy},
    {u"NapovedaZdarma", &NastaveniZkouseni::NapovedaZdarma},
    {u"NapovedaAutomaticky", &NastaveniZkouseni::NapovedaPrvniAutomaticky},
};

// A plain cast would silently change a number outside the 32-bit range; here 2147483648 throws,
// while 2147483647 passes.
int32_t doInt32(const Value& v) {
    const int64_t cislo = v.toInt64();
    if (cislo < std::numeric_limits<int32_t>::min() || cislo > std::numeric_limits<int32_t>::max())
        throw std::overflow_error("a stored test-type value does not fit in 32 bits");
    return static_cast<int32_t>(cislo);
}

// One row of the table as the object takes it. A Null setting reads as 0 or false.
struct Radek {
    int32_t id = 0;
    int32_t idPuvodni = 0;
    QString nazev;
    std::optional<QString> popis;
    NastaveniZkouseni nastaveni;
};

Radek prectiRadek(const Cursor& c) {
    Radek r;
    r.id = doInt32(c.field(u"idz"));
    // A preset with idz 5 and idz_puvodni 0 gets idPuvodni 5, and so does a user's row with idz 40
    // and idz_puvodni 5. Saving and restoring can therefore use ID_puvodni without asking which
    // kind of row was loaded.
    const int32_t puvodni = doInt32(c.field(u"idz_puvodni"));
    // A preset is its own original.
    r.idPuvodni = puvodni == 0 ? r.id : puvodni;
    r.nazev = c.field(u"nazev").toString();
    // Stays optional, so that prevezmi can tell a Null from an empty text: an empty text is
    // copied, a Null is not.
    r.popis = c.field(u"popis").optString();
    for (const Sloupec& s : kSloupce) {
        // The visit hands the lambda the concrete member pointer, and Typ then picks one branch at
        // compile time. The last branch takes the int32_t members, so a new type in Clen would
        // land there unless it gets its own.
        const Value v = c.field(s.nazev);
        std::visit(
            [&](auto clen) {
                using Typ = std::remove_reference_t<decltype(r.nastaveni.*clen)>;
                if constexpr (std::is_same_v<Typ, bool>)
                    r.nastaveni.*clen = v.toBool();
                else if constexpr (std::is_same_v<Typ, int16_t>)
                    r.nastaveni.*clen = platform::toInt16Checked(v.toDouble());
                else
                    r.nastaveni.*clen = doInt32(v);
            },
            s.clen);
    }
    return r;
}

// Everything the row holds; VysvetleniNaKonci, which no row holds, stays as it was.
void prevezmi(const Radek& r, C_zkouseni& z) {
    z.setID(r.id);
    z.setID_puvodni(r.idPuvodni);
    z.setNazev(r.nazev);
    if (r.popis)
        z.setPopis(*r.popis);
    // The assignment below replaces the whole settings struct, and the one in the Radek holds no
    // stored value for this member. It is therefore set aside first and put back afterwards.
    const bool vysvetleniNaKonci = z.Nastaveni().VysvetleniNaKonci;
    z.Nastaveni() = r.nastaveni;
    z.Nastaveni().VysvetleniNaKonci = vysvetleniNaKonci;
}

} // namespace

CDB_zkouseni::CDB_zkouseni() : CDB_zkouseni(DB_Init::Databaze(), Uzivatel()) {}

CDB_zkouseni::CDB_zkouseni(platform::db::Connection& databaze, const C_User& uzivatel)
    : m_db(databaze), m_uzivatel(uzivatel) {}

void CDB_zkouseni::NactiKolekci(C_zkouseni_kolekce& Kolekce) {
    const int user = m_uzivatel.GetId();
    // With user 3 owning a row whose idz_puvodni is 5, the inner query finds it for the preset
    // with idz 5 and drops that preset, so only the user's version is listed. The idz in the order
    // settles equal names.
    Cursor c = m_db.query(
        QStringLiteral("SELECT z1.* FROM zkouseni AS z1 "
                       "WHERE (z1.user = 0 OR z1.user = ?) AND NOT EXISTS "
                       "(SELECT 1 FROM zkouseni AS z2 WHERE z2.user = ? AND z2.idz_puvodni = z1.idz) "
                       "ORDER BY z1.nazev, z1.idz"),
        {user, user});
    Main_hlavni::ZapisDoLogu(kObjekt, QStringLiteral("NactiKolekci"), QString());
    // The list is emptied only after the query has been made, and then filled in the order of the
    // rows.
    Kolekce.Vyprazdni();
    for (; !c.eof(); c.moveNext())
        prevezmi(prectiRadek(c), Kolekce.PridejNove());
}

bool CDB_zkouseni::UlozZkouseni(const C_zkouseni& Zkouseni) {
    Main_hlavni::ZapisDoLogu(kObjekt, QStringLiteral("UlozZkouseni"), QString());
    const int user = m_uzivatel.GetId();
    // Names and values are matched by position: these four must line up with the first four of
    // hodnoty, and the loop then adds one to each list per setting. The column idz is not among
    // them.
    QStringList sloupce{QStringLiteral("nazev"), QStringLiteral("popis"), QStringLiteral("user"),
                        QStringLiteral("idz_puvodni")};
    Params hodnoty{Zkouseni.Nazev(), Zkouseni.Popis(), user, Zkouseni.ID_puvodni()};
    for (const Sloupec& s : kSloupce) {
        sloupce << QString::fromUtf16(s.nazev);
        hodnoty.push_back(std::visit(
            [&](auto clen) {
                // The variable is const, so decltype gives const bool; a comparison with plain
                // bool would never match and would send the flags down the number branch.
                const auto hodnota = Zkouseni.Nastaveni().*clen;
                if constexpr (std::is_same_v<decltype(hodnota), const bool>)
                    return Value::boolean(hodnota);
                else
                    return Value(static_cast<int>(hodnota));
            },
            s.clen));
    }
    return platform::db::save(m_db, [&] {
        // Deleting before inserting keeps one row per user and preset. Both belong to one save, so
        // a failed insert does not cost the user the earlier version. For a first edit the delete
        // finds nothing.
        m_db.execute(QStringLiteral("DELETE FROM zkouseni WHERE user = ? AND idz_puvodni = ?"),
                     {user, Zkouseni.ID_puvodni()});
        m_db.insertRow(kTabulka, sloupce, hodnoty);
    });
}

void CDB_zkouseni::VratPuvodniZkouseni(C_zkouseni& Zkouseni) {
    Main_hlavni::ZapisDoLogu(kObjekt, QStringLiteral("VratPuvodniZkouseni"), QString());
    // The row is copied out so that it outlives the cursor, which ends with the inner block before
    // the delete below runs on the same table.
    std::optional<Radek> predloha;
    {
        Cursor c = m_db.query(QStringLiteral("SELECT * FROM zkouseni WHERE user = 0 AND idz = ?"),
                              {Zkouseni.ID_puvodni()});
        if (!c.eof())
            predloha = prectiRadek(c);
    }
    // The user's row goes only when there is a preset to take its place.
    if (!predloha) {
        platform::messages().show({QStringLiteral("chyba při načítání původního zkoušení"),
                                   platform::MsgIcon::None, platform::MsgButtons::Ok, QString()});
        return;
    }
    // By now the preset has been read and converted in full, so a value that does not fit has
    // thrown before anything is deleted. Without a row of the user this deletes nothing and the
    // preset is still loaded.
    m_db.execute(QStringLiteral("DELETE FROM zkouseni WHERE user = ? AND idz_puvodni = ?"),
                 {m_uzivatel.GetId(), Zkouseni.ID_puvodni()});
    // The object takes the preset's own id as both ID and ID_puvodni, so a later save makes a new
    // user's row for the same preset.
    prevezmi(*predloha, Zkouseni);
}
