// A switch between main pages through the page menu on the delivered data and skin: the page that is left
// unloads, the chosen one is built, shown and painted in the frame. Every page has been shown once before
// the timing, so its skin pictures are decoded; each iteration switches from the page before it in the menu
// to the page measured, and back untimed. The database is a copy on disk, and the benchmark counts the
// durable commits (commits that changed rows: the only ones that wait for the disk) of the timed switches.
// Goals: under 16 ms a page, at most one durable commit a switch. It runs offscreen unless QT_QPA_PLATFORM
// names a platform: `QT_QPA_PLATFORM=xcb DISPLAY=:N` times the switches on a real X server, with the paint
// pushed to the screen.
#include "app/frm_main.h"
#include "app/startup.h"
#include "core/c_user.h"
#include "core/db_init.h"
#include "learning/c_zkouseni.h"
#include "platform/clock.h"
#include "platform/database/connection.h"
#include "platform/program_folder.h"
#include "platform/random_source.h"
#include "platform/services.h"
#include "ui/controls/q_menu.h"
#include "ui/skin/c_skiny.h"
#include "windows/aktivace_formulare.h"
#include "windows/hlavni_stranka.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// Commits that changed rows, counted by the engine's commit hook.
struct PocitadloZapisu {
    sqlite3* db = nullptr;
    int64_t zmenPriPoslednim = 0;
    int64_t zapisu = 0;
};
PocitadloZapisu g_zapisy;

int zaznamenejCommit(void*) {
    const int64_t zmen = sqlite3_total_changes(g_zapisy.db);
    if (zmen != g_zapisy.zmenPriPoslednim)
        ++g_zapisy.zapisu;
    g_zapisy.zmenPriPoslednim = zmen;
    return 0;
}

windows::HlavniStranka& aktualniStranka() {
    return *qobject_cast<windows::HlavniStranka*>(Main_hlavni::AktualniFormular());
}

// Picks the page in the current page's menu, lets the page that was left go and paints the frame.
void prepni(int cislo) {
    Q_EMIT aktualniStranka().menu().Click(cislo);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app::frmmain().repaint();
}

void BM_PageSwitch(benchmark::State& state) {
    const int cislo = static_cast<int>(state.range(0));
    const int predchozi = (cislo + windows::kPocetHlavnichStranek - 1) % windows::kPocetHlavnichStranek;
    prepni(predchozi);
    int64_t zapisu = 0;
    for (auto _ : state) {
        const int64_t predtim = g_zapisy.zapisu;
        prepni(cislo);
        zapisu += g_zapisy.zapisu - predtim;
        state.PauseTiming();
        prepni(predchozi);
        state.ResumeTiming();
    }
    state.SetLabel(windows::titulekStranky(cislo).toStdString());
    state.counters["commits/switch"] =
        benchmark::Counter(static_cast<double>(zapisu), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PageSwitch)->DenseRange(0, windows::kPocetHlavnichStranek - 1)->Unit(benchmark::kMillisecond);

// The delivered program folder with a database of its own: every other entry is a link to the built one.
bool pripravSlozku(const QTemporaryDir& kopie) {
    const QDir program(QStringLiteral(TARVENIX_PROGRAM_DIR));
    for (const QString& polozka : program.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const bool ok = polozka == QLatin1String("data.dat")
                            ? QFile::copy(program.filePath(polozka), kopie.filePath(polozka))
                            : QFile::link(program.filePath(polozka), kopie.filePath(polozka));
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir kopie;
    if (!pripravSlozku(kopie))
        return 1;
    platform::setProgramFolder(kopie.path());
    app::NainstalujRamStranek();
    DB_Init::OtevriDatabazi();
    g_zapisy.db = DB_Init::Databaze().handle();
    g_zapisy.zmenPriPoslednim = sqlite3_total_changes(g_zapisy.db);
    sqlite3_commit_hook(g_zapisy.db, zaznamenejCommit, nullptr);
    Uzivatel().Login(C_User::kVychoziUzivatel);
    NastavSkiny(std::make_unique<C_Skiny>(QStringLiteral("zakladni")));
    platform::SystemClock hodiny;
    platform::SeededRandom nahoda(1);
    platform::ScopedServices sluzby{{.clock = &hodiny, .random = &nahoda}};
    C_zkouseni zkouseni;
    windows::OtevriStranku(0, zkouseni);
    app::frmmain().resize(1280, 800);
    // The first showing of every page, untimed.
    for (int cislo = 1; cislo <= windows::kPocetHlavnichStranek; ++cislo)
        prepni(cislo % windows::kPocetHlavnichStranek);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    app::uvolniOknaStartu();
    return 0;
}
