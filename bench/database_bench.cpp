// The cost of encryption and of our database layer: three queries of the word list on a generated database
// of 150,000 words and 100,000 answers, each run through our layer on the encrypted file and hand-written
// against the engine on an unencrypted copy of the same file. Compare each *_Layer figure with its *_Plain
// one.
#include "core/database_schema.h"
#include "platform/database/connection.h"
#include "platform/database/czech_collation.h"
#include "platform/database/sql_functions.h"
#include "platform/database/transaction.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>
#include <sqlite3.h>

namespace {
using platform::db::Connection;
using platform::db::Value;

// Ids run from 1 to kWords without gaps, and Inputs::word draws from the same range, so a keyed
// read always asks for an inserted word.
constexpr int kWords = 150000;
constexpr int kAnswers = 100000;
constexpr int kUser = 1;

const QString kKeyedRead = QStringLiteral("SELECT * FROM slovnik WHERE idw = ? AND user = 0");
// The range is half open: the first value is the prefix itself, the second the bound that
// czechPrefixEnd gives for it.
const QString kPrefixSearch =
    QStringLiteral("SELECT idw, slovo, popis FROM slovnik WHERE slovo >= ? AND slovo < ? ORDER BY slovo");
// The inner query groups all the user's answers by word. The LEFT JOIN keeps words without
// answers, whose pocet and prumer are then NULL.
const QString kOrderedRead = QStringLiteral(
    "SELECT s1.*, s4.pocet, s4.prumer FROM slovnik AS s1 LEFT JOIN (SELECT idw, count(*) AS pocet, "
    "avg(spravne) AS prumer FROM slovnik_statistika WHERE user = ? GROUP BY idw) AS s4 ON s1.idw = s4.idw "
    "WHERE s1.user = 0 AND s1.slovo >= ? ORDER BY s1.slovo LIMIT 2000");

// Joins min to max randomly drawn parts, both ends included; count must not exceed the length of
// parts. Every call advances rng, so adding or reordering calls changes all the text generated
// after it.
QString syllables(std::mt19937& rng, const char* const* parts, int count, int min, int max) {
    QString text;
    const int n = std::uniform_int_distribution<int>(min, max)(rng);
    for (int i = 0; i < n; ++i)
        text += QString::fromUtf8(parts[std::uniform_int_distribution<int>(0, count - 1)(rng)]);
    return text;
}

// The two files, made once per run of the benchmark.
struct Databases {
    // Must stay the first member: the two paths below are initialised from it, in order of
    // declaration. Its destructor removes the folder with both files.
    QTemporaryDir dir;
    QString encrypted = QDir(dir.path()).filePath(QStringLiteral("data.dat"));
    QString plain = QDir(dir.path()).filePath(QStringLiteral("plain.db"));

    Databases() {
        static const char* const english[] = {"ka", "to", "re",  "in", "ster", "ow", "ly",  "ma", "pe", "ko",
                                              "an", "el", "ing", "tr", "sh",   "qu", "ble", "er", "on", "st"};
        static const char* const czech[] = {"ko", "čí", "ře", "pa", "ně", "ka", "lo", "šu", "dů", "ch",
                                            "ví", "tě", "ma", "sí", "žá", "no", "ry", "bě", "ul", "ov"};
        // The fixed seed repeats the same data on each run with the same standard library, so
        // figures can be compared between runs.
        std::mt19937 rng(42);
        Connection db;
        core::createDatabase(db, encrypted);
        // One transaction around all 250,000 inserts; otherwise each would be a commit of its own.
        platform::db::Transaction t(db);
        // The values in braces are evaluated from left to right, so the English text is always
        // drawn before the Czech one. For idw = 8 the level is 8 % 7 = 1 and ureven_norm is 1 << 2
        // = 4.
        for (int idw = 1; idw <= kWords; ++idw)
            db.insertRow(QStringLiteral("slovnik"),
                         {"idw", "idw_puvodni", "user", "slovo", "popis", "obrazek", "zvuk", "uroven",
                          "ureven_norm", "forma", "anglictina"},
                         {idw, 0, 0, syllables(rng, english, 20, 1, 4), syllables(rng, czech, 20, 2, 5),
                          QStringLiteral("<none>"), QStringLiteral("<none>"), idw % 7, 1 << (idw % 6), 0, 0});
        // Answers fall only on the first fifth of the words, ids 1 to 30,000, a little over three
        // each on average. The last one, n = 99,999, gets idz 199, MinCas 753333 and a false
        // spravne, as n divides by 3.
        for (int n = 0; n < kAnswers; ++n)
            db.insertRow(QStringLiteral("slovnik_statistika"),
                         {"idw", "idz", "user", "odpoved", "MinCas", "spravne"},
                         {std::uniform_int_distribution<int>(1, kWords / 5)(rng), n / 500, kUser,
                          syllables(rng, english, 20, 1, 3), 753000 + n / 300, Value::boolean(n % 3 != 0)});
        t.commit();
        // The delivered database is analysed too, so the planner knows that nearly every word is shipped.
        db.executeScript(QStringLiteral("ANALYZE"));
        db.execute(QStringLiteral("ATTACH DATABASE ? AS plain KEY ''"), {plain});
        // The page size has to be set before the export writes the first page, because it is fixed
        // from then on. The export copies the main database into the attached one.
        db.executeScript(
            QStringLiteral("PRAGMA plain.page_size = 4096; SELECT sqlcipher_export('plain'); DETACH plain;"));
    }
};

Databases& databases() {
    static Databases d;
    return d;
}

// Bound values of the three queries, the same sequence for both sides.
struct Inputs {
    // Every benchmark function makes its own Inputs with this seed, so the n-th iteration binds
    // the same values on both sides.
    std::mt19937 rng{7};
    int word() { return std::uniform_int_distribution<int>(1, kWords)(rng); }
    QString prefix() {
        static const char* const starts[] = {"ka", "to", "re", "in", "st", "ow", "ma", "pe", "ko", "sh"};
        return QString::fromLatin1(starts[std::uniform_int_distribution<int>(0, 9)(rng)]);
    }
};

// Reads one field of every row, so the figure includes fetching text as well as stepping.
// Plain::drain reads the same column.
int64_t drain(platform::db::Cursor rows) {
    int64_t n = 0;
    for (; !rows.eof(); rows.moveNext()) {
        benchmark::DoNotOptimize(rows.field(1));
        ++n;
    }
    return n;
}

// The hand-written side: the engine's C interface on the plain copy, one prepared statement, text read
// into the same QString as the layer gives.
struct Plain {
    sqlite3* db = nullptr;
    Plain() {
        sqlite3_open_v2(databases().plain.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        platform::db::registerSqlFunctions(db);
        // A negative cache size is in KiB: 262,144 KiB is 256 MiB.
        sqlite3_exec(db, "PRAGMA cache_size = -262144; PRAGMA temp_store = MEMORY", nullptr, nullptr,
                     nullptr);
    }
    // sqlite3_close refuses while a statement is still open, so each benchmark finalizes its own
    // before its Plain goes out of scope.
    ~Plain() { sqlite3_close(db); }
    sqlite3_stmt* prepare(const QString& sql) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr);
        return stmt;
    }
    static void bindText(sqlite3_stmt* stmt, int at, const QString& text) {
        const QByteArray utf8 = text.toUtf8();
        // SQLITE_TRANSIENT makes the engine copy the text, as utf8 is gone when this returns. The
        // length is in bytes: "čí" counts 4.
        sqlite3_bind_text(stmt, at, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
    }
    static int64_t drain(sqlite3_stmt* stmt) {
        int64_t n = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            benchmark::DoNotOptimize(QString::fromUtf8(
                reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)), sqlite3_column_bytes(stmt, 1)));
            ++n;
        }
        // Without the reset, the next iteration's bind would be refused on a statement already
        // stepped.
        sqlite3_reset(stmt);
        return n;
    }
};

// One connection serves all the *_Layer benchmarks and is opened only on the first call.
Connection& layer() {
    static Connection db;
    if (!db.isOpen())
        db.open(databases().encrypted, core::kConnectString);
    return db;
}

void KeyedRead_Layer(benchmark::State& state) {
    layer(); // made and opened before the clock runs
    Inputs in;
    for (auto _ : state)
        benchmark::DoNotOptimize(drain(layer().query(kKeyedRead, {in.word()})));
}

void KeyedRead_Plain(benchmark::State& state) {
    Plain plain;
    Inputs in;
    // Prepared once outside the loop, so the timing covers only binding, stepping, reading and
    // resetting.
    sqlite3_stmt* stmt = plain.prepare(kKeyedRead);
    for (auto _ : state) {
        sqlite3_bind_int64(stmt, 1, in.word());
        benchmark::DoNotOptimize(Plain::drain(stmt));
    }
    sqlite3_finalize(stmt);
}

void PrefixSearch_Layer(benchmark::State& state) {
    layer(); // made and opened before the clock runs
    Inputs in;
    int64_t rows = 0;
    for (auto _ : state) {
        const QString p = in.prefix();
        rows += drain(layer().query(kPrefixSearch, {p, platform::db::czechPrefixEnd(p)}));
    }
    // kAvgIterations divides the total by the iterations: 6,000 rows in 3 iterations show as
    // 2,000.
    state.counters["rows"] =
        benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kAvgIterations);
}

void PrefixSearch_Plain(benchmark::State& state) {
    Plain plain;
    Inputs in;
    sqlite3_stmt* stmt = plain.prepare(kPrefixSearch);
    int64_t rows = 0;
    for (auto _ : state) {
        const QString p = in.prefix();
        Plain::bindText(stmt, 1, p);
        Plain::bindText(stmt, 2, platform::db::czechPrefixEnd(p));
        rows += Plain::drain(stmt);
    }
    state.counters["rows"] =
        benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kAvgIterations);
    sqlite3_finalize(stmt);
}

void OrderedRead2000_Layer(benchmark::State& state) {
    layer(); // made and opened before the clock runs
    Inputs in;
    for (auto _ : state)
        benchmark::DoNotOptimize(drain(layer().query(kOrderedRead, {kUser, in.prefix()})));
}

void OrderedRead2000_Plain(benchmark::State& state) {
    Plain plain;
    Inputs in;
    sqlite3_stmt* stmt = plain.prepare(kOrderedRead);
    for (auto _ : state) {
        // The user comes first because the placeholder inside the joined subquery precedes the one
        // for the word.
        sqlite3_bind_int64(stmt, 1, kUser);
        Plain::bindText(stmt, 2, in.prefix());
        benchmark::DoNotOptimize(Plain::drain(stmt));
    }
    sqlite3_finalize(stmt);
}

void OpenWithKey(benchmark::State& state) {
    for (auto _ : state) {
        // Created and destroyed within the iteration, so the figure covers the connection's whole
        // life, not the opening alone.
        Connection db;
        db.open(databases().encrypted, core::kConnectString);
    }
}

} // namespace

BENCHMARK(KeyedRead_Layer);
BENCHMARK(KeyedRead_Plain);
BENCHMARK(PrefixSearch_Layer);
BENCHMARK(PrefixSearch_Plain);
BENCHMARK(OrderedRead2000_Layer)->Unit(benchmark::kMillisecond);
BENCHMARK(OrderedRead2000_Plain)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenWithKey)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
