// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The forecast engine over every combination of observations, against reading the same
// answers from a table made beforehand: what the rules and the phrase lookup cost on top of
// merely fetching a result.
#include "engine/prognoz.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

// One factor per selector's range: 4 seasons, 2 weather states, 2 periods, 3 barometer readings
// and 2 speeds of change give 96 combinations.
constexpr int combinations = 4 * 2 * 2 * 3 * 2;

std::array<Prognoz_state, combinations> AllObservations()
{
    std::array<Prognoz_state, combinations> states{};
    int i = 0;
    // The change code varies fastest, so index 0 has every code 0 and index 1 differs only in its
    // change code; i ends at exactly 96.
    for (int season = 0; season < 4; ++season)
        for (int status = 0; status < 2; ++status)
            for (int period = 0; period < 2; ++period)
                for (int barometr = 0; barometr < 3; ++barometr)
                    for (int change = 0; change < 2; ++change) {
                        Prognoz_state& state = states[i++];
                        state.Season_code = season;
                        state.Status_code = status;
                        state.Period_code = period;
                        state.Barometr_code = barometr;
                        state.Change_code = change;
                    }
    return states;
}

void Engine_all_96_combinations(benchmark::State& run)
{
    std::array<Prognoz_state, combinations> states = AllObservations();
    for (auto _ : run)
        for (Prognoz_state& state : states) {
            // Marking the input as used before each call keeps the compiler from proving the
            // result constant and dropping the work.
            benchmark::DoNotOptimize(state);
            Calk_prognoz(state);
            Prognoz_strings lines = Result_strings(state);
            benchmark::DoNotOptimize(lines);
        }
    // Items are single forecasts, so both benchmarks report a cost per combination that can be
    // compared directly.
    run.SetItemsProcessed(run.iterations() * combinations);
}

void Baseline_table_all_96_combinations(benchmark::State& run)
{
    std::array<Prognoz_state, combinations> states = AllObservations();
    std::array<Prognoz_strings, combinations> answers{};
    for (int i = 0; i < combinations; ++i) {
        // The table is filled by the engine itself outside the timed loop, so both benchmarks
        // yield identical strings and differ only in computing versus copying.
        Calk_prognoz(states[i]);
        answers[i] = Result_strings(states[i]);
    }
    for (auto _ : run)
        for (int i = 0; i < combinations; ++i) {
            benchmark::DoNotOptimize(i);
            Prognoz_strings lines = answers[i];
            benchmark::DoNotOptimize(lines);
        }
    run.SetItemsProcessed(run.iterations() * combinations);
}

}  // namespace

BENCHMARK(Engine_all_96_combinations);
BENCHMARK(Baseline_table_all_96_combinations);

BENCHMARK_MAIN();
