// Maintenance of derived word columns (the media flags and the level weight), the count of shipped words,
// and the per-level summary of the user's answers.
#include "core/c_user.h"
#include "core/main_hlavni.h"
#include "platform/database/connection.h"
#include "platform/database/db_failure.h"
#include "vocabulary/cdb_slovicko.h"
#include "vocabulary/sluzba_medii.h"

#include <QHash>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using platform::db::Value;

constexpr int kKrokPostupu = 50;
constexpr double kVahaBezUrovne = 99;

// A name of "<none>" (or the cut "<none") names no file; the bank is not asked.
bool jeZadny(const QString& nazev) {
    return nazev == QStringLiteral("<none>") || nazev == QStringLiteral("<none");
}

// One present flag of the media pass: the column of the name, the column of its flag and the bank.
struct Priznak {
    const char* nazev;
    const char* priznak;
    bool (SluzbaMedii::KontrolaBank::*existuje)(const QString&);
};
const Priznak kPriznaky[] = {{"obrazek", "obsahujeobrazek", &SluzbaMedii::KontrolaBank::ObsahujeObrazek},
                             {"zvuk", "obsahujezvuk", &SluzbaMedii::KontrolaBank::ObsahujeZvuk}};

} // namespace

// Every distinct name is looked up once, outside any transaction, while the progress is reported row by
// row (the caller pumps events there). The flags are then written by two statements a flag in one
// transaction, each matching the rows by their names, so a row whose flag is already right is not
// written, and a row stored meanwhile under a name not looked up is left as its save set it.
std::optional<platform::db::DbFault>
CDB_Slovicko::SpravceSlovicek(const std::function<void(int32_t)>& postup) {
    Main_hlavni::ZapisDoLogu(QStringLiteral("DB_slovicko"), QStringLiteral("SpravceSlovicek"), QString());
    platform::db::Connection& d = db();
    std::vector<std::array<QString, 2>> radky;
    for (platform::db::Cursor r = d.query(QStringLiteral("SELECT obrazek, zvuk FROM slovnik ORDER BY rowid"));
         !r.eof(); r.moveNext())
        radky.push_back({r.field(0).toString(), r.field(1).toString()});
    const std::unique_ptr<SluzbaMedii::KontrolaBank> banky = Media().NactiBanky();
    std::array<QHash<QString, bool>, 2> pritomne;
    int32_t hotovo = 0;
    for (const auto& radek : radky) {
        for (size_t i = 0; i < pritomne.size(); ++i)
            if (!pritomne[i].contains(radek[i]))
                pritomne[i].insert(radek[i], !jeZadny(radek[i]) && ((*banky).*kPriznaky[i].existuje)(radek[i]));
        ++hotovo;
        if (hotovo % kKrokPostupu == 0 && postup)
            postup(hotovo);
    }
    return platform::db::saveNaming(d, [&] {
        d.execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS media_v_bankach (druh INTEGER, nazev TEXT, "
                                 "ma INTEGER, PRIMARY KEY (druh, nazev))"));
        d.execute(QStringLiteral("DELETE FROM temp.media_v_bankach"));
        for (size_t i = 0; i < pritomne.size(); ++i)
            for (auto it = pritomne[i].cbegin(); it != pritomne[i].cend(); ++it)
                d.execute(QStringLiteral("INSERT INTO temp.media_v_bankach (druh, nazev, ma) VALUES (?, ?, ?)"),
                          {static_cast<int>(i), it.key(), Value::boolean(it.value())});
        for (size_t i = 0; i < pritomne.size(); ++i)
            for (const bool ma : {true, false})
                d.execute(QStringLiteral("UPDATE slovnik SET %1 = ?1 WHERE %1 IS NOT ?1 AND %2 IN (SELECT nazev "
                                         "FROM temp.media_v_bankach WHERE druh = ?2 AND ma = ?1)")
                              .arg(QLatin1String(kPriznaky[i].priznak), QLatin1String(kPriznaky[i].nazev)),
                          {Value::boolean(ma), static_cast<int>(i)});
        d.execute(QStringLiteral("DELETE FROM temp.media_v_bankach"));
    });
}

std::optional<platform::db::DbFault> CDB_Slovicko::NormalizovatUrovenALL() {
    platform::db::Connection& d = db();
    std::vector<int64_t> urovne;
    for (platform::db::Cursor r = d.query(
             QStringLiteral("SELECT DISTINCT uroven FROM slovnik WHERE uroven IS NOT NULL ORDER BY uroven"));
         !r.eof(); r.moveNext())
        urovne.push_back(r.field(0).toInt64());
    // Only rows whose weight differs are written: after an update of a few words, a few rows.
    return platform::db::saveNaming(d, [&] {
        for (int64_t uroven : urovne) {
            const double vaha = uroven == 0 ? kVahaBezUrovne : std::pow(2.0, static_cast<double>(uroven - 1));
            d.execute(QStringLiteral("UPDATE slovnik SET ureven_norm = ?1 WHERE uroven = ?2 AND ureven_norm IS NOT ?1"),
                      {vaha, Value(static_cast<long long>(uroven))});
        }
        d.execute(QStringLiteral("UPDATE slovnik SET ureven_norm = NULL WHERE uroven IS NULL AND ureven_norm IS NOT NULL"));
    });
}

int32_t CDB_Slovicko::SlovicekCelkem() {
    Main_hlavni::ZapisDoLogu(QStringLiteral("DB_slovicko"), QStringLiteral("SlovicekCelkem"), QString());
    return db().scalar(QStringLiteral("SELECT count(*) FROM slovnik WHERE user = 0")).toInt();
}

void CDB_Slovicko::NactiStatistikuUrovne() {
    for (int i = 0; i < kPocetUrovni - 1; ++i) {
        m_prumerUrovne[static_cast<size_t>(i)] = QStringLiteral("0");
        m_pocetUrovne[static_cast<size_t>(i)] = QStringLiteral("0");
    }
    // Per word the user answered: the average of spravne (-1 all right) and the count; per level of the
    // user's view of the word: the sum of the counts and the average of the averages.
    for (platform::db::Cursor r = db().query(
             QStringLiteral(
                 "SELECT s3.uroven, sum(s4.pocet), avg(s4.prumer) FROM (SELECT idw, avg(spravne) AS prumer, "
                 "count(*) AS pocet FROM slovnik_statistika WHERE user = ?1 GROUP BY idw) AS s4 LEFT JOIN "
                 "(SELECT s1.idw, s1.uroven FROM slovnik AS s1 WHERE s1.user = ?1 OR (s1.user = 0 AND NOT "
                 "EXISTS "
                 "(SELECT 1 FROM slovnik AS s2 WHERE s2.user = ?1 AND s2.idw_puvodni = s1.idw AND "
                 "s2.idw_puvodni > 0))) AS s3 ON s3.idw = s4.idw GROUP BY s3.uroven ORDER BY s3.uroven"),
             {u()});
         !r.eof(); r.moveNext()) {
        // Answers to words that are gone, and levels the table has no place for, are not counted.
        if (r.field(0).isNull())
            continue;
        const int64_t uroven = r.field(0).toInt64();
        if (uroven < 0 || uroven >= kPocetUrovni)
            continue;
        m_pocetUrovne[static_cast<size_t>(uroven)] = QString::number(r.field(1).toInt64());
        m_prumerUrovne[static_cast<size_t>(uroven)] = QString::number(r.field(2).toDouble());
    }
}

QString CDB_Slovicko::StatistikaPodleUrovnePrumer(int16_t aUroven) const {
    return aUroven >= 0 && aUroven < kPocetUrovni ? m_prumerUrovne[static_cast<size_t>(aUroven)] : QString();
}

QString CDB_Slovicko::StatistikaPodleUrovnePocet(int16_t aUroven) const {
    return aUroven >= 0 && aUroven < kPocetUrovni ? m_pocetUrovne[static_cast<size_t>(aUroven)] : QString();
}
