// The word query at full size: 150,000 words, 100,000 answers, 60,000 lesson memberships. Each load runs
// through the word store into a word collection on the encrypted file (*_Store), and as the same
// statement hand-written against the engine on an unencrypted copy, reading every column (*_Plain). The
// dictionary's order (sort 7) and the order by recent success (sort 6) also run as the fastest statement
// written by hand for the same rows in the same order (*_Best), on the plain copy. Figures are wall and
// processor time. Goals: each store figure within 1.3x of its plain one and of its best one; a lesson load
// and a search under 20 ms; a 2,000-word load under 100 ms.
#include "core/c_user.h"
#include "core/database_schema.h"
#include "core/slova_popisu.h"
#include "platform/clock.h"
#include "platform/database/connection.h"
#include "platform/database/sql_functions.h"
#include "platform/database/transaction.h"
#include "platform/program_folder.h"
#include "platform/random_source.h"
#include "platform/services.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "vocabulary/cdb_slovicko.h"
#include "vocabulary/dotaz_slovicek.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>
#include <sqlite3.h>

namespace {
using platform::db::Connection;
using platform::db::Value;

constexpr int kSlov = 150000;
constexpr int kOdpovedi = 100000;
constexpr int kLekci = 3000;
constexpr int kSlovVLekci = 20; // 60,000 memberships
constexpr int kUzivatel = 1;
const QString kTriLekce = QStringLiteral("17,1234,2900");

QString slabiky(std::mt19937& rng, int od, int az) {
    static const char* const casti[] = {"ka", "to", "re",  "in", "ster", "ow", "ly",  "ma", "pe", "ko",
                                        "an", "el", "ing", "tr", "sh",   "qu", "ble", "er", "on", "st"};
    QString text;
    const int n = std::uniform_int_distribution<int>(od, az)(rng);
    for (int i = 0; i < n; ++i)
        text += QString::fromLatin1(casti[std::uniform_int_distribution<int>(0, 19)(rng)]);
    return text;
}

struct Soubory {
    QTemporaryDir dir;
    QString sifrovany = QDir(dir.path()).filePath(QStringLiteral("data.dat"));
    QString prosty = QDir(dir.path()).filePath(QStringLiteral("plain.db"));

    Soubory() {
        std::mt19937 rng(42);
        Connection db;
        core::createDatabase(db, sifrovany);
        platform::db::Transaction t(db);
        for (int idw = 1; idw <= kSlov; ++idw)
            db.insertRow(QStringLiteral("slovnik"),
                         {"idw", "idw_puvodni", "user", "slovo", "popis", "obrazek", "zvuk",
                          "obsahujeobrazek", "obsahujezvuk", "uroven", "ureven_norm", "druh", "forma",
                          "anglictina"},
                         {idw, 0, 0, slabiky(rng, 1, 4), slabiky(rng, 2, 5), QStringLiteral("<none>"),
                          QStringLiteral("<none>"), Value::boolean(false), Value::boolean(idw % 3 == 0),
                          idw % 8, idw % 8 == 0 ? 99.0 : double(1 << (idw % 8)), idw % 10, idw % 6, 0});
        // The user's own copies of every hundredth word.
        for (int idw = 100; idw <= kSlov; idw += 100)
            db.insertRow(
                QStringLiteral("slovnik"),
                {"idw", "idw_puvodni", "user", "slovo", "popis", "obrazek", "zvuk", "forma", "anglictina"},
                {idw, idw, kUzivatel, slabiky(rng, 1, 4), slabiky(rng, 2, 5), QStringLiteral("<none>"),
                 QStringLiteral("<none>"), 0, 0});
        for (int n = 0; n < kOdpovedi; ++n)
            db.insertRow(QStringLiteral("slovnik_statistika"),
                         {"idw", "idz", "user", "odpoved", "MinCas", "spravne"},
                         {std::uniform_int_distribution<int>(1, kSlov / 5)(rng), n / 500, kUzivatel,
                          slabiky(rng, 1, 3), 753000 + n / 300, Value::boolean(n % 3 != 0)});
        for (int idw = 1; idw <= kSlov / 5; idw += 2)
            db.insertRow(
                QStringLiteral("slovnik_ltm"),
                {"idw", "user", "pamettyp", "ltm", "minp", "prvnip", "pocet", "spravne", "prumerposlednich"},
                {idw, kUzivatel, 0, 7 + idw % 50, 753300, 753000, 3, 2, double(idw % 101)});
        for (int idc = 1; idc <= kLekci; ++idc)
            for (int i = 0; i < kSlovVLekci; ++i)
                db.insertRow(QStringLiteral("slovnik_spojeni"), {"idc", "idw", "user", "odebrat"},
                             {idc, (idc * 37 + i * 7919) % kSlov + 1, 0, Value::boolean(false)});
        core::obnovSlovaPopisu(db);
        t.commit();
        db.executeScript(QStringLiteral("ANALYZE"));
        db.execute(QStringLiteral("ATTACH DATABASE ? AS plain KEY ''"), {prosty});
        db.executeScript(
            QStringLiteral("PRAGMA plain.page_size = 4096; SELECT sqlcipher_export('plain'); DETACH plain;"));
    }
};

Soubory& soubory() {
    static Soubory s;
    return s;
}

// The program's services for the word store: the real clock and a seeded random source.
struct Sluzby {
    platform::SystemClock hodiny;
    platform::SeededRandom nahoda{1};
    platform::ScopedServices scoped{{.clock = &hodiny, .random = &nahoda}};
};

// The word store on the encrypted file, with the user logged in.
struct Sklad {
    Sluzby sluzby;
    Connection db;
    C_User uzivatel{db};
    CDB_Slovicko store{db, uzivatel};
    C_slovicko_kolekce kolekce;
    Sklad() {
        platform::setProgramFolder(soubory().dir.path());
        db.open(soubory().sifrovany, core::kConnectString);
        uzivatel.Login(kUzivatel);
    }
    int nacti(const QString& skupiny) {
        kolekce.clear();
        store.SetKolekce(&kolekce);
        if (skupiny.isEmpty())
            store.NactiKolekci();
        else
            store.NactiKolekciSkupina(skupiny);
        return kolekce.Count();
    }
};

// The same statement hand-written against the engine on the plain copy.
struct Prosty {
    sqlite3* db = nullptr;
    Prosty() {
        sqlite3_open_v2(soubory().prosty.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        platform::db::registerSqlFunctions(db);
        sqlite3_exec(db, "PRAGMA cache_size = -262144; PRAGMA temp_store = MEMORY", nullptr, nullptr,
                     nullptr);
    }
    ~Prosty() { sqlite3_close(db); }
    int spust(const dotaz_slovicek::Dotaz& dotaz) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, dotaz.sql.toUtf8().constData(), -1, &stmt, nullptr);
        for (size_t i = 0; i < dotaz.parametry.size(); ++i) {
            const Value& v = dotaz.parametry[i];
            const int at = static_cast<int>(i) + 1;
            if (v.isInteger())
                sqlite3_bind_int64(stmt, at, v.toInt64());
            else {
                const QByteArray t = v.toString().toUtf8();
                sqlite3_bind_text(stmt, at, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
            }
        }
        int n = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(stmt); ++c)
                if (sqlite3_column_type(stmt, c) == SQLITE_TEXT)
                    benchmark::DoNotOptimize(
                        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)),
                                          sqlite3_column_bytes(stmt, c)));
                else
                    benchmark::DoNotOptimize(sqlite3_column_double(stmt, c));
            ++n;
        }
        sqlite3_finalize(stmt);
        return n;
    }
};

// A load through the store: a collection set up by nastav, of the lessons listed (or all words).
template <typename Nastav>
void nactiPresSklad(benchmark::State& state, const QString& skupiny, Nastav nastav) {
    Sklad sklad;
    nastav(sklad.kolekce);
    int radku = 0;
    for (auto _ : state)
        radku = sklad.nacti(skupiny);
    state.counters["rows"] = radku;
}

template <typename Nastav> void nactiProste(benchmark::State& state, const QString& skupiny, Nastav nastav) {
    Prosty prosty;
    C_slovicko_kolekce kolekce;
    nastav(kolekce);
    dotaz_slovicek::Okolnosti o;
    o.uzivatel = kUzivatel;
    o.bezVulgarnich = true;
    o.dnes = QDate(2025, 3, 6);
    o.skupiny = skupiny;
    const dotaz_slovicek::Dotaz dotaz = dotaz_slovicek::sestav(kolekce, o);
    int radku = 0;
    for (auto _ : state)
        radku = prosty.spust(dotaz);
    state.counters["rows"] = radku;
}

auto bezFiltru = [](C_slovicko_kolekce&) {};
auto hledani = [](C_slovicko_kolekce& k) { k.SetFiltr(QStringLiteral("stering")); };

void ThreeLessons_Store(benchmark::State& s) {
    nactiPresSklad(s, kTriLekce, bezFiltru);
}
void ThreeLessons_Plain(benchmark::State& s) {
    nactiProste(s, kTriLekce, bezFiltru);
}
void EnglishSearch_Store(benchmark::State& s) {
    nactiPresSklad(s, QString(), hledani);
}
void EnglishSearch_Plain(benchmark::State& s) {
    nactiProste(s, QString(), hledani);
}

void Load2000_Store(benchmark::State& s) {
    nactiPresSklad(s, QString(),
                   [&](C_slovicko_kolekce& k) { k.SetRaditPodle(static_cast<int32_t>(s.range(0))); });
}
void Load2000_Plain(benchmark::State& s) {
    nactiProste(s, QString(),
                [&](C_slovicko_kolekce& k) { k.SetRaditPodle(static_cast<int32_t>(s.range(0))); });
}

// The columns of a loaded word, and the user's view with vulgar words left out, for the statements below.
const QString kSloupce = QStringLiteral(
    "SELECT s1.idw, s1.idw_puvodni, s1.slovo, s1.popis, s1.vysvetleni, s1.obrazek, s1.zvuk, "
    "s1.obsahujeobrazek, s1.obsahujezvuk, s1.vyslovnost, s5.note, s5.ico, s1.uroven, s1.druh, "
    "s1.nepravidelne, s1.forma, s1.anglictina, s3.ltm, s3.minp, "
    "(SELECT NULLIF(count(*), 0) FROM slovnik_statistika AS a WHERE a.user = ?1 AND a.idw = s1.idw), "
    "(SELECT avg(a.spravne) FROM slovnik_statistika AS a WHERE a.user = ?1 AND a.idw = s1.idw), "
    "s3.prumerposlednich ");
const QString kSatelity =
    QStringLiteral("LEFT JOIN slovnik_ltm AS s3 ON s3.user = ?1 AND s3.pamettyp = 0 AND s3.idw = s1.idw "
                   "LEFT JOIN poznamky AS s5 ON s5.user = ?1 AND s5.idw = s1.idw ");
const QString kVlastni = QStringLiteral(
    "(s1.user = ?1 OR (s1.user = 0 AND s1.idw NOT IN (SELECT s2.idw_puvodni FROM slovnik AS s2 WHERE "
    "s2.user = ?1 AND s2.idw_puvodni > 0))) AND s1.forma < 5");

// Sort 7 in one pass: the length index gives the order, so only the rows returned are read.
const QString kNejlepsi7 =
    kSloupce + QStringLiteral("FROM slovnik AS s1 ") + kSatelity + QStringLiteral("WHERE ") + kVlastni +
    QStringLiteral(" ORDER BY length(s1.slovo), s1.ureven_norm, s1.idw, s1.user LIMIT ?2");
// Sort 6: the words without a recent success in key order, then those with one by it; the engine runs the
// parts one after the other and stops at the limit, so the second part is read only when the first is short.
const QString kNejlepsi6 =
    kSloupce + QStringLiteral("FROM (SELECT r FROM (SELECT s1.rowid AS r FROM slovnik AS s1 WHERE ") +
    kVlastni +
    QStringLiteral(
        " AND NOT EXISTS (SELECT 1 FROM slovnik_ltm AS m WHERE m.user = ?1 AND m.pamettyp = 0 AND "
        "m.idw = s1.idw AND m.prumerposlednich IS NOT NULL) ORDER BY s1.idw, s1.user LIMIT ?2) "
        "UNION ALL SELECT r FROM (SELECT s1.rowid AS r FROM slovnik_ltm AS s3 JOIN slovnik AS s1 ON "
        "s1.idw = s3.idw WHERE ") +
    kVlastni +
    QStringLiteral(
        " AND s3.user = ?1 AND s3.pamettyp = 0 AND s3.prumerposlednich IS NOT NULL ORDER BY "
        "s3.prumerposlednich, s1.idw, s1.user LIMIT ?2) LIMIT ?2) AS k CROSS JOIN slovnik AS s1 ON "
        "s1.rowid = k.r ") +
    kSatelity;

void Load2000_Best(benchmark::State& state) {
    Prosty prosty;
    const dotaz_slovicek::Dotaz dotaz{state.range(0) == 6 ? kNejlepsi6 : kNejlepsi7,
                                      {kUzivatel, C_slovicko_kolekce::kKapacita}};
    int radku = 0;
    for (auto _ : state)
        radku = prosty.spust(dotaz);
    state.counters["rows"] = radku;
}

} // namespace

BENCHMARK(ThreeLessons_Store)->Unit(benchmark::kMillisecond);
BENCHMARK(ThreeLessons_Plain)->Unit(benchmark::kMillisecond);
BENCHMARK(EnglishSearch_Store)->Unit(benchmark::kMillisecond);
BENCHMARK(EnglishSearch_Plain)->Unit(benchmark::kMillisecond);
BENCHMARK(Load2000_Store)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);
BENCHMARK(Load2000_Plain)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);
BENCHMARK(Load2000_Best)->Arg(6)->Arg(7)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
