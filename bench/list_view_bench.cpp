// Painting the list view: 2,000 words in the word layout on a full page of 6000 x 9000 twips, the current
// word showing its glyphs and picture and 100 words flagged, offscreen. A frame is a forced repaint; an
// idle tick is the timer's check when nothing changed. Goal: under 4 ms a frame, and an idle tick that
// paints nothing.
#include "platform/drawing/surface_widget.h"
#include "platform/program_folder.h"
#include "sample_lists.h"
#include "ui/list/prehled.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

struct Stranka {
    testsupport::FixtureList slova;
    Prehled prehled;

    Stranka() : slova(testsupport::slova(*Skiny(), 2000)) {
        prehled.resize(437 + 20, 600 + 20); // a drawing surface of 6000 x 9000 twips beside the bar
        prehled.show();
        prehled.FormatovaniSlupce().NactiVypisSlovicek();
        prehled.SelectEnabled(true);
        prehled.Seznam(&slova);
        prehled.ZobrazPrehled(900);
        QTest::keyClick(&prehled, Qt::Key_Down);
        for (int i = 0; i < 99; ++i)
            QTest::keyClick(&prehled, Qt::Key_Down, Qt::ShiftModifier);
    }
};

void BM_ListViewFrame(benchmark::State& state) {
    Stranka s;
    if (s.prehled.SelectedCount() != 100 || s.prehled.ListIndex() != 1000)
        state.SkipWithError("the page is not set up as described");
    for (auto _ : state) {
        s.prehled.Nakresli(true);
        benchmark::DoNotOptimize(s.prehled.plocha().surface().image().constBits());
    }
}
BENCHMARK(BM_ListViewFrame)->Unit(benchmark::kMillisecond);

void BM_ListViewIdleTick(benchmark::State& state) {
    Stranka s;
    s.prehled.Nakresli(true);
    const qint64 obraz = s.prehled.plocha().surface().image().cacheKey();
    for (auto _ : state)
        s.prehled.Nakresli(false);
    if (s.prehled.plocha().surface().image().cacheKey() != obraz)
        state.SkipWithError("an idle tick painted");
}
BENCHMARK(BM_ListViewIdleTick)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::setProgramFolder(QStringLiteral(TARVENIX_PROGRAM_DIR));
    NastavSkiny(std::make_unique<C_Skiny>(QStringLiteral("zakladni")));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
