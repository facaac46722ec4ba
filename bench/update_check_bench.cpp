// The word check (media flags) and the level recount that follow every word update, after a run that
// changed one word: on a copy of the delivered data with the delivered picture and sound banks, and on a
// generated database of 150,000 words whose names the same banks hold in part. Each iteration first
// writes one word anew without its flags and weight, as the update does (not timed). Google Benchmark
// prints the wall time ("Time") and the CPU time ("CPU"). Goal: under 1 s for both on the delivered data.
#include "core/c_filesystem.h"
#include "core/c_user.h"
#include "core/database_schema.h"
#include "platform/database/connection.h"
#include "platform/database/transaction.h"
#include "platform/program_folder.h"
#include "vocabulary/cdb_slovicko.h"
#include "vocabulary/media_ze_souboru.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using platform::db::Connection;
using platform::db::Value;

constexpr int kSlov = 150000;

// The two databases, opened once for all the benchmarks.
struct Databaze {
    QTemporaryDir dir;
    Connection dodana;
    Connection velka;
};
Databaze* g_databaze = nullptr;

// 150,000 words: every third with a picture name, every other with a recording name, taken in turn from
// the banks' own files and from names that no file has; levels 0 to 7.
void naplnVelkou(Connection& db, const QString& cesta) {
    const QDir program(QStringLiteral(TARVENIX_PROGRAM_DIR));
    QStringList obrazky = QDir(program.filePath(QStringLiteral("PicBank"))).entryList(QDir::Files);
    QStringList zvuky;
    for (const QString& soubor : QDir(program.filePath(QStringLiteral("SndBank"))).entryList(QDir::Files))
        zvuky << soubor.section(u'.', 0, 0);
    obrazky << QStringLiteral("chybi.jpg");
    zvuky << QStringLiteral("chybi");
    core::createDatabase(db, cesta);
    platform::db::Transaction t(db);
    for (int i = 1; i <= kSlov; ++i) {
        const QString obrazek = i % 3 == 0 ? obrazky[i % obrazky.size()] + (i % 7 == 0 ? QStringLiteral("x") : QString())
                                           : QStringLiteral("<none>");
        const QString zvuk = i % 2 == 0 ? zvuky[i % zvuky.size()] + (i % 5 == 0 ? QStringLiteral("x") : QString())
                                        : QStringLiteral("<none>");
        db.insertRow(QStringLiteral("slovnik"),
                     {"idw", "idw_puvodni", "user", "slovo", "popis", "obrazek", "zvuk", "uroven", "druh",
                      "forma", "anglictina"},
                     {i, 0, 0, QStringLiteral("w%1").arg(i), QStringLiteral("p"), obrazek, zvuk, i % 8, 1, 0, 0});
    }
    t.commit();
}

Connection& databaze(benchmark::State& state) {
    state.SetLabel(state.range(0) == 0 ? "delivered data" : "150,000 words");
    return state.range(0) == 0 ? g_databaze->dodana : g_databaze->velka;
}

// The word the update has just written: no flags, no weight.
void jednoSlovoZnovu(Connection& db) {
    db.execute(QStringLiteral("UPDATE slovnik SET obsahujeobrazek = NULL, obsahujezvuk = NULL, ureven_norm = "
                              "NULL WHERE rowid = (SELECT max(rowid) FROM slovnik WHERE user = 0)"));
}

void BM_KontrolaSlovicek(benchmark::State& state) {
    Connection& db = databaze(state);
    CDB_Slovicko slovicka(db, Uzivatel());
    int32_t hotovo = 0;
    for (auto _ : state) {
        state.PauseTiming();
        jednoSlovoZnovu(db);
        state.ResumeTiming();
        if (slovicka.SpravceSlovicek([&hotovo](int32_t n) {
                hotovo = n;
                QCoreApplication::processEvents();
            }))
            state.SkipWithError("not stored");
    }
    state.counters["rows"] = hotovo;
}
BENCHMARK(BM_KontrolaSlovicek)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PrepocetUrovni(benchmark::State& state) {
    Connection& db = databaze(state);
    CDB_Slovicko slovicka(db, Uzivatel());
    for (auto _ : state) {
        state.PauseTiming();
        jednoSlovoZnovu(db);
        state.ResumeTiming();
        if (slovicka.NormalizovatUrovenALL())
            state.SkipWithError("not stored");
    }
}
BENCHMARK(BM_PrepocetUrovni)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    platform::setProgramFolder(QStringLiteral(TARVENIX_PROGRAM_DIR));
    C_fileSystem soubory;
    MediaZeSouboru media(soubory);
    ScopedMedia instalovana(media);
    Databaze databaze;
    g_databaze = &databaze;
    const QString dodana = databaze.dir.filePath(QStringLiteral("data.dat"));
    if (!QFile::copy(QDir(QStringLiteral(TARVENIX_PROGRAM_DIR)).filePath(QStringLiteral("data.dat")), dodana))
        return 1;
    databaze.dodana.open(dodana, core::kConnectString);
    naplnVelkou(databaze.velka, databaze.dir.filePath(QStringLiteral("velka.dat")));
    // Both databases as an earlier update left them: every flag and weight right.
    for (Connection* db : {&databaze.dodana, &databaze.velka}) {
        CDB_Slovicko slovicka(*db, Uzivatel());
        slovicka.SpravceSlovicek({});
        slovicka.NormalizovatUrovenALL();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
