// The answer log and the long-term memory rows: one answer row, the memory row of a kind with its recent
// success, reading them back into a word, its wrong answers, and the id of a new test run.
#include "core/c_user.h"
#include "core/main_hlavni.h"
#include "platform/database/connection.h"
#include "platform/database/db_failure.h"
#include "platform/numerics.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/cdb_slovicko.h"

namespace {

using platform::db::Value;

constexpr int kNejvyssiLtm = 200;
constexpr int kNoveLtm = 7;

void stopa(const QString& procedura, const QString& detail = QString()) {
    Main_hlavni::ZapisDoLogu(QStringLiteral("DB_slovicko"), procedura, detail);
}

Value idSlova(const C_slovicko& s) {
    return Value(static_cast<long long>(s.ID().toLongLong()));
}

// The new long-term memory value after an answer given d days after the last one of its kind.
int32_t noveLtm(int32_t ltm, bool spravne, float dni) {
    double nove = ltm;
    if (spravne) {
        if (dni >= 7)
            nove = ltm * 2.0;
        else if (dni >= 1)
            nove = static_cast<float>(ltm) * (dni / 7.0f + 1.0f);
    } else {
        nove = ltm / 2.0;
    }
    return std::min<int32_t>(static_cast<int32_t>(platform::roundHalfEven(nove)), kNejvyssiLtm);
}

// One statement for every word the condition names: the share of right answers among the user's last ?2
// answers to the word, stored as a number in per cent in the row of kind 0. A word without such answers
// keeps its value. ?1 is the user.
void prepocitejPrumer(platform::db::Connection& db, const QString& podminka,
                      const platform::db::Params& hodnoty) {
    const QString posledni =
        QStringLiteral("SELECT id FROM slovnik_statistika AS p WHERE p.idw = slovnik_ltm.idw AND p.user = ?1 "
                       "ORDER BY p.id DESC LIMIT ?2");
    db.execute(
        QStringLiteral("UPDATE slovnik_ltm SET prumerposlednich = (SELECT -100.0 * ifnull(avg(spravne), 0) "
                       "FROM slovnik_statistika WHERE id IN (%1)) WHERE user = ?1 AND pamettyp = 0%2 "
                       "AND EXISTS (SELECT 1 FROM slovnik_statistika WHERE id IN (%1))")
            .arg(posledni, podminka),
        hodnoty);
}

} // namespace

bool CDB_Slovicko::UlozStatistiku(bool Spravne, int32_t IDZkouseni, const QString& Odpoved) {
    stopa(QStringLiteral("UlozStatistiku"));
    const C_slovicko& s = slovicko();
    return platform::db::save(db(), [&] {
        db().insertRow(
            QStringLiteral("slovnik_statistika"), {"idw", "idz", "odpoved", "MinCas", "user", "spravne"},
            {idSlova(s), IDZkouseni, Odpoved, Main_hlavni::DnesniCisloDne(), u(), Value::boolean(Spravne)});
    });
}

bool CDB_Slovicko::UlozLTM(bool Spravne, int32_t Pamet) {
    stopa(QStringLiteral("UlozLTM"));
    const C_slovicko& s = slovicko();
    platform::db::Connection& d = db();
    const int32_t dnes = Main_hlavni::DnesniCisloDne();
    const Value idw = idSlova(s);
    return platform::db::save(d, [&] {
        platform::db::Cursor r =
            d.query(QStringLiteral("SELECT rowid, ltm, minp, pocet, spravne FROM slovnik_ltm "
                                   "WHERE idw = ? AND user = ? AND pamettyp = ?"),
                    {idw, u(), Pamet});
        if (!r.eof()) {
            const int64_t rowid = r.field(0).toInt64();
            const float dni = static_cast<float>(dnes - r.field(2).toInt64());
            const int32_t ltm = noveLtm(r.field(1).toInt(), Spravne, dni);
            const int32_t pocet = r.field(3).toInt() + 1;
            const int32_t spravne = r.field(4).toInt() + (Spravne ? 1 : 0);
            r.moveNext();
            d.execute(QStringLiteral(
                          "UPDATE slovnik_ltm SET ltm = ?, minp = ?, pocet = ?, spravne = ? WHERE rowid = ?"),
                      {ltm, dnes, pocet, spravne, Value(static_cast<long long>(rowid))});
        } else {
            d.insertRow(
                QStringLiteral("slovnik_ltm"),
                {"idw", "user", "ltm", "minp", "prvnip", "pamettyp", "pocet", "prumerposlednich", "spravne"},
                {idw, u(), kNoveLtm, dnes, dnes, Pamet, 1, 0.0, Spravne ? 1 : 0});
        }
        VypocitejPrumerSlovicka(s.ID());
    });
}

void CDB_Slovicko::VypocitejPrumerSlovicka(const QString& IDw) {
    stopa(QStringLiteral("VypocitejPrumerSlovicka"), IDw);
    prepocitejPrumer(
        db(), QStringLiteral(" AND idw = ?3"),
        {u(), uzivatel().GetVlastnost(17).toInt(), Value(static_cast<long long>(IDw.toLongLong()))});
}

void CDB_Slovicko::VypocitejPrumerVsech() {
    stopa(QStringLiteral("VypocitejPrumerVsech"));
    prepocitejPrumer(db(), QString(), {u(), uzivatel().GetVlastnost(17).toInt()});
}

void CDB_Slovicko::NacistStatistiku() {
    Main_hlavni::ZapisDoLogu(QStringLiteral("db_slovicko"), QStringLiteral("NacistStatistiku"), QString());
    C_slovicko& s = slovicko();
    for (platform::db::Cursor r = db().query(
             QStringLiteral(
                 "SELECT pamettyp, pocet, spravne, ltm FROM slovnik_ltm WHERE user = ? AND idw = ?"),
             {u(), idSlova(s)});
         !r.eof(); r.moveNext()) {
        const int32_t k = r.field(0).toInt();
        const int32_t pocet = r.field(1).toInt();
        s.SetCountUsage(k, platform::toInt16Checked(pocet));
        if (pocet != 0)
            s.SetAVGUsage(k, platform::toInt16Checked(100.0 * r.field(2).toInt() / pocet));
        s.SetLTM(k, platform::toInt16Checked(r.field(3).toInt()));
    }
}

void CDB_Slovicko::NacistPreklepy() {
    stopa(QStringLiteral("NacistPreklepy"));
    C_slovicko& s = slovicko();
    // The word holds eleven wrong answers; equally frequent ones come in the order they were first given.
    int16_t p = 0;
    for (platform::db::Cursor r = db().query(
             QStringLiteral(
                 "SELECT odpoved, count(*) FROM slovnik_statistika WHERE idw = ? AND user = ? AND "
                 "odpoved <> '' AND spravne = 0 GROUP BY odpoved ORDER BY count(*) DESC, min(id) LIMIT ?"),
             {idSlova(s), u(), C_slovicko::kPocetPreklepu});
         !r.eof(); r.moveNext(), ++p) {
        s.SetPreklepyStr(p, r.field(0).toString());
        s.SetPreklepyPocet(p, platform::toInt16Checked(r.field(1).toInt()));
    }
}

int32_t CDB_Slovicko::IdNovehoZkouseni() {
    stopa(QStringLiteral("IDNovehoZkouseni"));
    const Value nejvyssi = db().scalar(QStringLiteral("SELECT MAX(idz) FROM slovnik_statistika"));
    return nejvyssi.isNull() ? 0 : static_cast<int32_t>(nejvyssi.toInt64() + 1);
}
