// The test window's clock changes its tool bar item every second, and each change redraws the whole bar:
// the cost of that redraw with the default skin, for the test window's full bar. It reads the skin of the
// build's program folder, or of the program folder given as its only argument.
#include "platform/program_folder.h"
#include "ui/controls/my_ribbon.h"
#include "ui/skin/c_skiny.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

using controls::MyRibbon;

void TestWindowClockTick(benchmark::State& state) {
    MyRibbon bar;
    bar.resize(1100, 92);
    bar.NactiNastaveni();
    bar.Add({}, QStringLiteral("Zkoušení"), MyRibbon::ZacatekSkupiny);
    for (int i = 0; i < 6; ++i)
        bar.Add(QString::number(i), QStringLiteral("Příkaz %1").arg(i), MyRibbon::Tlacitko, int16_t(27 + i));
    bar.Add({}, {}, MyRibbon::KonecSkupiny);
    bar.Add({}, QStringLiteral("Průběh zkoušení"), MyRibbon::ZacatekSkupiny);
    bar.Add(QStringLiteral("stat"), QStringLiteral("Správně|12;Ve zkoušení|5;Nevyzkoušeno|8;"),
            MyRibbon::Statistika);
    bar.Add(QStringLiteral("prubeh"), QStringLiteral("64"), MyRibbon::Prubeh);
    bar.Add(QStringLiteral("vysledek"), QStringLiteral("86"), MyRibbon::Vysledek);
    bar.Add(QStringLiteral("cas"), QStringLiteral("0"), MyRibbon::Cas);
    bar.Add({}, {}, MyRibbon::KonecSkupiny);
    bar.Refresh();
    int sekundy = 0;
    for (auto _ : state)
        bar.SetText(QStringLiteral("cas"), QString::number(++sekundy));
}
BENCHMARK(TestWindowClockTick)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    platform::setProgramFolder(argc > 1 ? QString::fromLocal8Bit(argv[1])
                                        : QStringLiteral(TARVENIX_PROGRAM_DIR));
    NastavSkiny(std::make_unique<C_Skiny>(QStringLiteral("zakladni")));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
