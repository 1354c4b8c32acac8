// One forecast as the user sees it: from a selector's change event to the five result lines
// repainted, against setting one label's text in the bare window and seeing it repainted.
#include "bench/bare_window.h"
#include "bench/paint_watch.h"
#include "platform/application.h"
#include "ui/main_windows.h"

#include <QLabel>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

// Spring and winter differ in all five lines, so every pick rewrites every line.
constexpr int spring = 0;
constexpr int winter = 3;

void Forecast_from_change_event_to_five_lines_painted(benchmark::State& run)
{
    Prognoz = Prognoz_state{};
    TMain_windows window;
    if (!QTest::qWaitForWindowExposed(&window)) {
        run.SkipWithError("the window was never shown");
        return;
    }
    TComboBox* season = window.Season_year;
    PaintWatch lines({window.Result_calk_string1, window.Result_calk_string1_1, window.Result_calk_string1_2,
                      window.Result_calk_string2, window.Result_calk_string2_2});
    PaintWatch field({season});
    int item = spring;
    for (auto _ : run) {
        // The field shows the picked item before the pick's event, and that is painted first.
        run.PauseTiming();
        item = item == spring ? winter : spring;
        field.Reset();
        season->setCurrentIndex(item);
        const bool fieldPainted = field.WaitForAll();
        lines.Reset();
        run.ResumeTiming();

        emit season->activated(item);
        if (!fieldPainted || !lines.WaitForAll()) {
            run.SkipWithError("a repaint never came");
            break;
        }
    }
}

void Baseline_label_text_to_painted(benchmark::State& run)
{
    BareWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        run.SkipWithError("the window was never shown");
        return;
    }
    const QString texts[] = {QStringLiteral("Сильный ветеp            "), QStringLiteral("Ясная погода             ")};
    PaintWatch label({window.Label()});
    int which = 0;
    for (auto _ : run) {
        which = 1 - which;
        label.Reset();
        window.Label()->setText(texts[which]);
        if (!label.WaitForAll()) {
            run.SkipWithError("a repaint never came");
            break;
        }
    }
}

}  // namespace

BENCHMARK(Forecast_from_change_event_to_five_lines_painted)->UseRealTime();
BENCHMARK(Baseline_label_text_to_painted)->UseRealTime();

int main(int argc, char* argv[])
{
    // Google Benchmark takes its own options out first; Qt gets the rest.
    benchmark::Initialize(&argc, argv);
    TApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
