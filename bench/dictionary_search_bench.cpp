// One keystroke in the dictionary window's search box: the box's text changes, the first part of the word
// list is read (shortest words first) and the list view shows it. Each iteration empties the box (which
// only empties the list) and types the text. It runs on the delivered words and on a database of about
// 150,000 words (the delivered words eleven times over, with their irregular forms), so the figures show
// what the size of the vocabulary costs. Goal: under 16 ms a keystroke on both.
#include "core/c_user.h"
#include "core/database_schema.h"
#include "core/db_init.h"
#include "core/slova_popisu.h"
#include "platform/clock.h"
#include "platform/database/connection.h"
#include "platform/database/transaction.h"
#include "platform/program_folder.h"
#include "platform/services.h"
#include "ui/controls/my_ribbon.h"
#include "ui/skin/c_skiny.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "windows/frm_slovnik.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <array>
#include <benchmark/benchmark.h>

namespace {

struct Text {
    const char* text;
    bool cesky;
};
// Texts as a user types them: one letter, common beginnings, a whole word, a Czech meaning (rare, read
// from the stored words of the meanings) and a Czech letter (common, matched along the order).
const std::array<Text, 8> kTexty{{{"s", false},
                                  {"st", false},
                                  {"ster", false},
                                  {"ho", false},
                                  {"run", false},
                                  {"stri", false},
                                  {"pes", true},
                                  {"s", true}}};

// The copies of every delivered word (and its forms) that make the large database.
constexpr int kKopii = 10;
constexpr int64_t kPosunId = 1000000;

QTemporaryDir& slozka() {
    static QTemporaryDir s;
    return s;
}

QString cesta(bool velka) {
    return QDir(slozka().path()).filePath(velka ? QStringLiteral("velka") : QStringLiteral("dodana"));
}

bool pripravDatabaze() {
    const QString dodana = QDir(QStringLiteral(TARVENIX_PROGRAM_DIR)).filePath(QStringLiteral("data.dat"));
    for (bool velka : {false, true})
        if (!QDir().mkpath(cesta(velka)) || !QFile::copy(dodana, QDir(cesta(velka)).filePath("data.dat")))
            return false;
    platform::db::Connection db;
    db.open(QDir(cesta(true)).filePath(QStringLiteral("data.dat")), core::kConnectString);
    platform::db::Transaction t(db);
    for (int k = 1; k <= kKopii; ++k) {
        const int64_t posun = k * kPosunId;
        db.execute(
            QStringLiteral(
                "INSERT INTO slovnik (idw, idw_puvodni, user, slovo, popis, vysvetleni, vyslovnost, "
                "obrazek, zvuk, obsahujeobrazek, obsahujezvuk, uroven, ureven_norm, druh, nepravidelne, "
                "forma, anglictina) SELECT idw + ?1, idw_puvodni, user, slovo, popis, vysvetleni, "
                "vyslovnost, obrazek, zvuk, obsahujeobrazek, obsahujezvuk, uroven, ureven_norm, druh, "
                "nepravidelne, forma, anglictina FROM slovnik WHERE user = 0 AND idw < ?2"),
            {posun, kPosunId});
        db.execute(
            QStringLiteral("INSERT INTO ntvary (idw, user, tvar, typ, vyslovnost, zvuk, popis) SELECT "
                           "idw + ?1, user, tvar, typ, vyslovnost, zvuk, popis FROM ntvary WHERE user = 0 "
                           "AND idw < ?2"),
            {posun, kPosunId});
    }
    core::obnovSlovaPopisu(db);
    t.commit();
    db.executeScript(QStringLiteral("ANALYZE"));
    return true;
}

// The program's database is the one of the benchmark: the delivered words or the large copy.
void otevri(bool velka) {
    static int otevrena = -1;
    if (otevrena == static_cast<int>(velka))
        return;
    platform::setProgramFolder(cesta(velka));
    DB_Init::OtevriDatabazi();
    Uzivatel().Login(C_User::kVychoziUzivatel);
    otevrena = velka;
}

void BM_DictionaryKeystroke(benchmark::State& state) {
    const bool velka = state.range(0) != 0;
    const Text& zadani = kTexty[static_cast<size_t>(state.range(1))];
    otevri(velka);
    const QString text = QString::fromUtf8(zadani.text);
    windows::frmSlovnik okno;
    okno.Slovo(QString());
    okno.show();
    if (zadani.cesky)
        Q_EMIT okno.ribbon().Click(QStringLiteral("cz"));
    QLineEdit& pole = *okno.ribbon().textovePole();
    for (auto _ : state) {
        pole.clear();
        pole.setText(text);
    }
    state.SetLabel((zadani.cesky ? "cz " : "") + text.toStdString() + (velka ? " / 150k" : " / delivered"));
    state.counters["words"] =
        DB_Init::Databaze().scalar(QStringLiteral("SELECT count(*) FROM slovnik")).toInt();
    state.counters["shown"] = okno.slovicka()->Count();
    okno.hide();
}
BENCHMARK(BM_DictionaryKeystroke)
    ->ArgsProduct({{0, 1}, benchmark::CreateDenseRange(0, static_cast<int64_t>(kTexty.size()) - 1, 1)})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::setProgramFolder(QStringLiteral(TARVENIX_PROGRAM_DIR));
    NastavSkiny(std::make_unique<C_Skiny>(QStringLiteral("zakladni")));
    if (!pripravDatabaze())
        return 1;
    // A search reads today's date from the program's clock.
    platform::SystemClock hodiny;
    platform::ScopedServices sluzby{{.clock = &hodiny}};
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
