// One forecast as the user sees it: from a selector's change event to the five result lines
// repainted, against setting one label's text in the bare window and seeing it repainted.
//
// With --instructions=N the same steps run N times each under callgrind's control instead
// (valgrind --tool=callgrind --collect-atstart=no): only the measured part of each step is
// counted, so the count says what one forecast costs whatever the machine's load.
#include "bench/bare_window.h"
#include "bench/paint_watch.h"
#include "platform/application.h"
#include "ui/main_windows.h"

#include <QLabel>
#include <QTest>

#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <cstdio>
#include <string>

namespace {

// Spring and winter differ in all five lines, so every pick rewrites every line.
constexpr int spring = 0;
constexpr int winter = 3;

// The program's window, picking spring and winter in turn in the season selector.
class SeasonPicks
{
public:
    SeasonPicks()
        : lines_({window_.Result_calk_string1, window_.Result_calk_string1_1, window_.Result_calk_string1_2,
                  window_.Result_calk_string2, window_.Result_calk_string2_2})
        , field_({window_.Season_year})
    {
    }

    bool Shown() { return QTest::qWaitForWindowExposed(&window_); }

    // Not measured: the field shows the next item before the pick's event, and that is painted first.
    bool ShowNextItem()
    {
        item_ = item_ == spring ? winter : spring;
        field_.Reset();
        window_.Season_year->setCurrentIndex(item_);
        const bool painted = field_.WaitForAll();
        lines_.Reset();
        return painted;
    }

    // Measured: the pick's event, the forecast, the five lines painted.
    bool Pick()
    {
        emit window_.Season_year->activated(item_);
        return lines_.WaitForAll();
    }

private:
    TMain_windows window_;
    PaintWatch lines_;
    PaintWatch field_;
    int item_ = spring;
};

// The bare window, setting its label's text to one of two lines in turn.
class LabelTexts
{
public:
    LabelTexts()
        : label_({window_.Label()})
    {
        window_.show();
    }

    bool Shown() { return QTest::qWaitForWindowExposed(&window_); }

    bool ShowNextItem()
    {
        which_ = 1 - which_;
        label_.Reset();
        return true;
    }

    bool Pick()
    {
        static const QString texts[] = {QStringLiteral("Сильный ветеp            "),
                                        QStringLiteral("Ясная погода             ")};
        window_.Label()->setText(texts[which_]);
        return label_.WaitForAll();
    }

private:
    BareWindow window_;
    PaintWatch label_;
    int which_ = 0;
};

template <class Steps>
void Measure(benchmark::State& run)
{
    Steps steps;
    if (!steps.Shown()) {
        run.SkipWithError("the window was never shown");
        return;
    }
    for (auto _ : run) {
        run.PauseTiming();
        const bool ready = steps.ShowNextItem();
        run.ResumeTiming();
        if (!ready || !steps.Pick()) {
            run.SkipWithError("a repaint never came");
            break;
        }
    }
}

void Forecast_from_change_event_to_five_lines_painted(benchmark::State& run)
{
    Prognoz = Prognoz_state{};
    Measure<SeasonPicks>(run);
}

void Baseline_label_text_to_painted(benchmark::State& run)
{
    Measure<LabelTexts>(run);
}

// Counts the measured part of `times` steps; prints nothing, callgrind's file has the count.
template <class Steps>
bool CountInstructions(int times)
{
    Steps steps;
    if (!steps.Shown())
        return false;
    // One untouched round first, so that nothing done only once is counted.
    if (!steps.ShowNextItem() || !steps.Pick())
        return false;
    for (int i = 0; i < times; ++i) {
        if (!steps.ShowNextItem())
            return false;
        CALLGRIND_TOGGLE_COLLECT;
        const bool painted = steps.Pick();
        CALLGRIND_TOGGLE_COLLECT;
        if (!painted)
            return false;
    }
    return true;
}

}  // namespace

BENCHMARK(Forecast_from_change_event_to_five_lines_painted)->UseRealTime();
BENCHMARK(Baseline_label_text_to_painted)->UseRealTime();

int main(int argc, char* argv[])
{
    // --instructions=N counts N forecasts; --instructions-baseline=N N of the baseline's steps.
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        for (const bool baseline : {false, true}) {
            const std::string name = baseline ? "--instructions-baseline=" : "--instructions=";
            if (option.rfind(name, 0) != 0)
                continue;
            const int times = std::stoi(option.substr(name.size()));
            TApplication application(argc, argv);
            Prognoz = Prognoz_state{};
            const bool done = baseline ? CountInstructions<LabelTexts>(times) : CountInstructions<SeasonPicks>(times);
            if (!done)
                std::fprintf(stderr, "a repaint never came\n");
            return done ? 0 : 1;
        }
    }
    // Google Benchmark takes its own options out first; Qt gets the rest.
    benchmark::Initialize(&argc, argv);
    TApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
