// The transcription renderer as the word lists use it: every visible pronunciation cell is measured and
// then drawn at each paint, so a page of 30 rows costs 60 calls.
#include "platform/drawing/drawing_surface.h"
#include "ui/controls/pronunciation_renderer.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

const QString kPrepis = QStringLiteral("pr.!n^nsi'eiš.n");

void MeasureOneCell(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Main_hlavni::writepronunciationPublic(kPrepis, nullptr, 0, 0, false));
}

void PaintAPageOfCells(benchmark::State& state) {
    platform::drawing::RasterSurface plocha(QSize(300, 600));
    for (auto _ : state)
        for (int radek = 0; radek < 30; ++radek) {
            const double sirka = Main_hlavni::writepronunciationPublic(kPrepis, &plocha, 0, 0, false);
            Main_hlavni::writepronunciationPublic(kPrepis, &plocha, 4500 - sirka / 2, radek * 300.0, true);
        }
}

} // namespace

BENCHMARK(MeasureOneCell)->Unit(benchmark::kMicrosecond);
BENCHMARK(PaintAPageOfCells)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
