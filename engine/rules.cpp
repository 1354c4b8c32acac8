// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The forecast rule table.

#include "engine/prognoz.h"

#include <array>
#include <cstdint>

namespace {

struct Headline_and_addition {
    std::int32_t prognoz;
    std::int32_t addition;
};

// Step 4, laid out as the forecasters write the table: [barometer][change][weather][column], where the
// columns are spring, summer, autumn, winter (not season-code order; see season_column).
constexpr Headline_and_addition moving_barometer[2][2][2][4] = {
    {   // falling
        {   // quickly
            {{4, 2}, {2, 2}, {4, 5}, {2, 5}},       // good
            {{1, 6}, {1, 6}, {1, 5}, {1, 7}},       // bad
        },
        {   // slowly
            {{2, 12}, {2, 15}, {2, 12}, {2, 14}},   // good
            {{4, 0}, {1, 9}, {4, 12}, {1, 14}},     // bad
        },
    },
    {   // rising
        {   // quickly
            {{2, 4}, {2, 1}, {2, 0}, {2, 14}},      // good
            {{1, 4}, {1, 8}, {4, 11}, {5, 12}},     // bad
        },
        {   // slowly
            {{2, 4}, {2, 1}, {2, 4}, {2, 1}},       // good
            {{1, 11}, {1, 8}, {1, 15}, {5, 14}},    // bad
        },
    },
};

// Season code (0 summer, 1 winter, 2 spring, 3 autumn) to the table's column.
constexpr std::array<int, 4> season_column = {1, 3, 0, 2};

constexpr std::int32_t unchanged_barometer = 2;
constexpr std::int32_t quickly = 0;

constexpr bool in_range(std::int32_t code, std::int32_t count) { return code >= 0 && code < count; }

bool conditions_in_range(const Prognoz_state& state) {
    return in_range(state.Season_code, 4) && in_range(state.Status_code, 2) && in_range(state.Period_code, 2) &&
           in_range(state.Barometr_code, 3) && in_range(state.Change_code, 2);
}

// Step 1: spring and autumn (codes above 1) hold for a shorter time than summer and winter.
std::int32_t base_duration(const Prognoz_state& state) {
    return (state.Season_code > 1 ? 1 : 2) - state.Period_code;
}

void write_result(Prognoz_state& state, std::int32_t prognoz, std::int32_t duration, std::int32_t addition) {
    state.Prognoz_code = prognoz;
    state.Duration_code = duration;
    state.Addition_code = addition;
}

}  // namespace

void Calk_prognoz(Prognoz_state& state) {
    if (!conditions_in_range(state)) {
        write_result(state, 0, 0, 0);
        return;
    }
    const std::int32_t base = base_duration(state);
    if (state.Barometr_code == unchanged_barometer) {  // step 2: the speed of change is not looked at
        write_result(state, 2 - state.Status_code, base, 0);
        return;
    }
    // Step 3: a quick change shortens the duration by one step, never below 0.
    const std::int32_t duration = (state.Change_code == quickly && base != 0) ? base - 1 : base;
    const Headline_and_addition cell =
        moving_barometer[state.Barometr_code][state.Change_code][state.Status_code][season_column[state.Season_code]];
    write_result(state, cell.prognoz, duration, cell.addition);
}
