// One keystroke in the dictionary window's search box on the delivered words: the box's text changes, the
// word list is loaded again (shortest words first) and the list view shows its first word. Each iteration
// empties the box (which only empties the list) and types the text. Goal: under 16 ms a keystroke.
#include "core/c_user.h"
#include "core/db_init.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "platform/program_folder.h"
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

// Texts as a user types them: one letter, a common beginning, a whole word, a Czech meaning.
const std::array<const char*, 5> kTexty{"s", "ho", "run", "stri", "pes"};

void BM_DictionaryKeystroke(benchmark::State& state) {
    const QString text = QString::fromUtf8(kTexty[static_cast<size_t>(state.range(0))]);
    const bool cesky = state.range(0) == static_cast<int64_t>(kTexty.size()) - 1;
    windows::frmSlovnik okno;
    okno.Slovo(QString());
    okno.show();
    if (cesky)
        Q_EMIT okno.ribbon().Click(QStringLiteral("cz"));
    QLineEdit& pole = *okno.ribbon().textovePole();
    for (auto _ : state) {
        pole.clear();
        pole.setText(text);
    }
    state.SetLabel(text.toStdString());
    state.counters["words"] = okno.slovicka()->Count();
    okno.hide();
}
BENCHMARK(BM_DictionaryKeystroke)->DenseRange(0, kTexty.size() - 1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::setProgramFolder(QStringLiteral(TARVENIX_PROGRAM_DIR));
    NastavSkiny(std::make_unique<C_Skiny>(QStringLiteral("zakladni")));
    // A copy of the delivered database, so nothing the window does reaches the staged one.
    QTemporaryDir kopie;
    if (!QFile::copy(QDir(QStringLiteral(TARVENIX_PROGRAM_DIR)).filePath(QStringLiteral("data.dat")),
                     kopie.filePath(QStringLiteral("data.dat"))))
        return 1;
    platform::setProgramFolder(kopie.path());
    DB_Init::OtevriDatabazi();
    Uzivatel().Login(C_User::kVychoziUzivatel);
    // A search reads today's date from the program's clock.
    platform::SystemClock hodiny;
    platform::ScopedServices sluzby{{.clock = &hodiny}};
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
