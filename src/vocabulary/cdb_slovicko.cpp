// The word store's current objects and the word load: the query from the collection's model, and each
// row copied into a new word of the collection.
#include "vocabulary/cdb_slovicko.h"

#include "core/c_user.h"
#include "core/db_init.h"
#include "core/main_hlavni.h"
#include "core/slova_popisu.h"
#include "platform/clock.h"
#include "platform/database/connection.h"
#include "platform/numerics.h"
#include "platform/random_source.h"
#include "platform/services.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "vocabulary/dotaz_slovicek.h"

#include <algorithm>
#include <stdexcept>

namespace {

void stopa(const QString& procedura) {
    Main_hlavni::ZapisDoLogu(QStringLiteral("db_slovicko"), procedura, QString());
}

int16_t cislo16(const platform::db::Value& v) {
    return platform::toInt16Checked(v.toDouble());
}

// Copies the current row into the word.
void NamapujZDB(const platform::db::Cursor& r, C_slovicko& s) {
    using namespace dotaz_slovicek;
    Main_hlavni::ZapisDoLogu(QStringLiteral("db_sklovicko"), QStringLiteral("NamapujZDB"), QString());
    // A NULL column leaves the word's value as it was, instead of overwriting it with an empty
    // text.
    auto text = [&](Sloupec k, void (C_slovicko::*nastav)(const QString&)) {
        const platform::db::Value v = r.field(k);
        if (!v.isNull())
            (s.*nastav)(v.toString());
    };
    s.SetAnglicky(r.field(Slovo).toString());
    const int64_t idw = r.field(Idw).toInt64();
    // A row whose own id is 0 takes the original id: Idw 0 with IdwPuvodni 42 gives "42".
    s.SetID(QString::number(idw != 0 ? idw : r.field(IdwPuvodni).toInt64()));
    text(Popis, &C_slovicko::SetCesky);
    text(Vysvetleni, &C_slovicko::SetVysvetleni);
    text(Obrazek, &C_slovicko::SetObrazekStr);
    text(Zvuk, &C_slovicko::SetZvukStr);
    s.SetObrazekExistuje(r.field(ObsahujeObrazek).toBool());
    s.SetZvukExistuje(r.field(ObsahujeZvuk).toBool());
    text(Vyslovnost, &C_slovicko::SetVyslovnost);
    text(Note, &C_slovicko::SetPoznamka);
    // Only a number that names an icon (or none) is taken; anything else shows no icon.
    const platform::db::Value ico = r.field(Ico);
    if (ico.isInteger() && ico.toInt64() >= 0 && ico.toInt64() <= 10)
        s.SetPoznamkaIco(static_cast<int16_t>(ico.toInt64()));
    if (!r.field(Uroven).isNull())
        s.SetUroven(cislo16(r.field(Uroven)));
    if (!r.field(Druh).isNull())
        s.SetSlovniDruh(cislo16(r.field(Druh)));
    if (!r.field(Nepravidelne).isNull())
        s.SetNepravidelne(r.field(Nepravidelne).toBool());
    s.SetForma(cislo16(r.field(Forma)));
    s.SetAnglictina(cislo16(r.field(Anglictina)));
    // A word without a memory value gets -1, which keeps it apart from a stored 0. Index 0 is the
    // memory kind 0, as in NacistStatistiku.
    s.SetLTM(0, r.field(Ltm).isNull() ? int16_t(-1) : cislo16(r.field(Ltm)));
    s.SetMinPouziti(static_cast<float>(r.field(Minp).toDouble()));
    s.SetCountUsage(0, cislo16(r.field(Pocet)));
    // Right answers count as -1 in the average, so the sign is turned while scaling to per cent:
    // -0.75 becomes 75. The recent average below is taken over unscaled.
    s.SetAVGUsage(0, platform::toInt16Checked(-100.0 * r.field(Prumer).toDouble()));
    s.SetPrumerPoslednichX(static_cast<float>(r.field(PrumerPoslednich).toDouble()));
}

} // namespace

CDB_Slovicko::CDB_Slovicko() = default;

CDB_Slovicko::CDB_Slovicko(platform::db::Connection& databaze, C_User& uzivatel)
    : m_db(&databaze), m_uzivatel(&uzivatel) {}

// Resolved at each call: an object built without a connection asks for the program's one every
// time and keeps no pointer to it. The user is chosen in the same way.
platform::db::Connection& CDB_Slovicko::db() const {
    return m_db ? *m_db : DB_Init::Databaze();
}

C_User& CDB_Slovicko::uzivatel() const {
    return m_uzivatel ? *m_uzivatel : Uzivatel();
}

int16_t CDB_Slovicko::u() const {
    return uzivatel().GetId();
}

// Gives the current word to the methods that read or save one. A forgotten SetSlovicko ends here
// in an exception, before any statement is run.
C_slovicko& CDB_Slovicko::slovicko() const {
    if (!m_slovicko)
        throw std::logic_error("CDB_Slovicko: no current word");
    return *m_slovicko;
}

void CDB_Slovicko::NactiKolekci() {
    stopa(QStringLiteral("NactiKolekci"));
    nactiSlovicka(QString());
}

void CDB_Slovicko::NactiKolekciSkupina(const QString& Skupiny) {
    stopa(QStringLiteral("NactiKolekciSkupina"));
    nactiSlovicka(Skupiny);
}

int32_t CDB_Slovicko::NactiDalsiCastKolekce(int32_t pocet) {
    stopa(QStringLiteral("NactiDalsiCastKolekce"));
    if (!m_kolekce)
        throw std::logic_error("CDB_Slovicko: no current collection");
    // The number of words already held is also the number of rows to skip, so the next part starts
    // right after them.
    return nactiSlovicka(QString(), m_kolekce->Count(), pocet);
}

// The common path of the three loads: works out how many rows may come, gathers the circumstances
// of the query, lets dotaz_slovicek build it from the collection, and appends a word per row.
// Words already in the collection stay.
int32_t CDB_Slovicko::nactiSlovicka(const QString& skupiny, int32_t preskocit, int32_t pocet) {
    stopa(QStringLiteral("nactiSlovicka"));
    if (!m_kolekce)
        throw std::logic_error("CDB_Slovicko: no current collection");
    C_slovicko_kolekce& kolekce = *m_kolekce;
    // Never more rows than the collection has room for, so no row overwrites its last slot; a limit counts
    // the rows of every part.
    int32_t volno = C_slovicko_kolekce::kKapacita - kolekce.Count();
    // The limit is counted from the start of the order, so the skipped rows use it up. With room
    // for 500, a limit of 100, 80 skipped and 50 asked for, 20 rows remain. A limit of 0 or less
    // sets no bound.
    if (kolekce.Limit() > 0)
        volno = std::min<int32_t>(volno, kolekce.Limit() - preskocit);
    if (pocet > 0)
        volno = std::min(volno, pocet);
    // Reached when the collection is full or its limit is used up; no query is run then.
    if (volno <= 0)
        return 0;
    dotaz_slovicek::Okolnosti o;
    o.uzivatel = u();
    o.bezVulgarnich = uzivatel().GetVlastnost(3).toBool();
    o.dnes = platform::clock().now().date();
    o.skupiny = skupiny;
    o.nejvyse = volno;
    o.preskocit = preskocit;
    o.hledaniPodleIndexu = core::maSlovaPopisu(db());
    // The second question is put to the database only when the search can go by the index;
    // otherwise the answer is false at once.
    o.ridkeCeskeHledani = o.hledaniPodleIndexu && dotaz_slovicek::RidkeCeskeHledani(db(), kolekce);
    // The program's one random source, seeded at start-up, gives every load its own order.
    if (kolekce.RaditPodle() == 5) {
        // A draw of 0.25 gives the key 251. The added 1 keeps a very small draw from giving 0.
        o.nahodnyKlic = static_cast<int32_t>(platform::random().next() * 1000) + 1;
    }
    stopa(QStringLiteral("PripravFiltr"));
    stopa(QStringLiteral("PripravOrder"));
    const dotaz_slovicek::Dotaz dotaz = dotaz_slovicek::sestav(kolekce, o);
    int32_t pridano = 0;
    for (platform::db::Cursor r = db().query(dotaz.sql, dotaz.parametry); !r.eof(); r.moveNext()) {
        C_slovicko* s = kolekce.Add(r.field(dotaz_slovicek::Idw).toInt64());
        // The current word moves along with the rows. After a load it is the last word added, not
        // the one set earlier, so a caller must set its word again before saving; a load without
        // rows leaves it unchanged.
        m_slovicko = s;
        NamapujZDB(r, *s);
        ++pridano;
    }
    return pridano;
}
