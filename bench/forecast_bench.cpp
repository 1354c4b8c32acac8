// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

// One forecast as the user sees it: from a selector's change event to the five result lines
// repainted, against setting one label's text in the bare window and seeing it repainted.
//
// Each is measured warm and cold. Warm: the captions were shown two picks before, so each
// line's picture of its caption (text with its edge) is still in Qt's pixmap cache. Cold: the
// pixmap cache is emptied before the pick, and the window repainted so that everything else
// drawn from that cache (the style's pieces, the captions on screen) is there again; so the pick
// lays out and draws the five new captions as if they had never been shown. Fonts and their
// glyphs are loaded in both: the first forecast after start-up pays for those once more.
//
// With --instructions=N the same steps run under callgrind's control instead (valgrind
// --tool=callgrind --collect-atstart=no): the first forecast, then N cold and N warm ones; only
// the measured part of each step is counted, and each of the three is dumped on its own
// ("first", "cold", "warm"), so the counts say what a forecast costs whatever the machine's load.
#include "bench/bare_window.h"
#include "bench/paint_watch.h"
#include "platform/application.h"
#include "ui/main_windows.h"

#include <QLabel>
#include <QPixmapCache>
#include <QTest>

#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <cstdio>
#include <utility>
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

    // Not measured: nothing the next pick draws is in the pixmap cache.
    void Forget()
    {
        QPixmapCache::clear();
        window_.repaint();
        lines_.Reset();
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

    void Forget()
    {
        QPixmapCache::clear();
        window_.repaint();
        label_.Reset();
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

enum class Cache { warm, cold };

template <class Steps>
void Measure(benchmark::State& run, Cache cache)
{
    Steps steps;
    if (!steps.Shown()) {
        run.SkipWithError("the window was never shown");
        return;
    }
    for (auto _ : run) {
        run.PauseTiming();
        const bool ready = steps.ShowNextItem();
        if (cache == Cache::cold)
            steps.Forget();
        run.ResumeTiming();
        if (!ready || !steps.Pick()) {
            run.SkipWithError("a repaint never came");
            break;
        }
    }
}

void Forecast_from_change_event_to_five_lines_painted(benchmark::State& run, Cache cache)
{
    Prognoz = Prognoz_state{};
    Measure<SeasonPicks>(run, cache);
}

void Baseline_label_text_to_painted(benchmark::State& run, Cache cache)
{
    Measure<LabelTexts>(run, cache);
}

// One step with only its measured part counted.
template <class Steps>
bool CountedStep(Steps& steps, Cache cache)
{
    if (!steps.ShowNextItem())
        return false;
    if (cache == Cache::cold)
        steps.Forget();
    CALLGRIND_TOGGLE_COLLECT;
    const bool painted = steps.Pick();
    CALLGRIND_TOGGLE_COLLECT;
    return painted;
}

// Counts the measured part of the first step, then of `times` cold and `times` warm steps, each
// dumped under its own name; prints nothing, callgrind's files have the counts.
template <class Steps>
bool CountInstructions(int times)
{
    Steps steps;
    if (!steps.Shown())
        return false;
    if (!CountedStep(steps, Cache::warm))
        return false;
    CALLGRIND_DUMP_STATS_AT("first");
    for (const auto& [cache, name] : {std::pair{Cache::cold, "cold"}, std::pair{Cache::warm, "warm"}}) {
        // One uncounted step first: the step before a warm one must have left its pictures behind.
        if (!steps.ShowNextItem() || !steps.Pick())
            return false;
        CALLGRIND_ZERO_STATS;
        for (int i = 0; i < times; ++i) {
            if (!CountedStep(steps, cache))
                return false;
        }
        CALLGRIND_DUMP_STATS_AT(name);
    }
    return true;
}

}  // namespace

BENCHMARK_CAPTURE(Forecast_from_change_event_to_five_lines_painted, warm, Cache::warm)->UseRealTime();
BENCHMARK_CAPTURE(Forecast_from_change_event_to_five_lines_painted, cold, Cache::cold)->UseRealTime();
BENCHMARK_CAPTURE(Baseline_label_text_to_painted, warm, Cache::warm)->UseRealTime();
BENCHMARK_CAPTURE(Baseline_label_text_to_painted, cold, Cache::cold)->UseRealTime();

int main(int argc, char* argv[])
{
    // --instructions=N counts the first forecast and N cold and N warm ones;
    // --instructions-baseline=N the same of the baseline's steps.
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
