// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/prognoz.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

namespace {

// Condition codes by name.
enum Season : std::int32_t { Summer = 0, Winter = 1, Spring = 2, Autumn = 3 };
// Calk_prognoz sees only these values. Each range starts at 0 and ends at 3 at most, so -1 and 4
// lie outside all five ranges.
enum Status : std::int32_t { Good = 0, Bad = 1 };
enum Period : std::int32_t { Recently = 0, Long = 1 };
enum Barometr : std::int32_t { Falling = 0, Rising = 1, Unchanged = 2 };
enum Change : std::int32_t { Quickly = 0, Slowly = 1 };

// One row of the expected rules: five condition codes in, three result codes out.
struct Rule_case {
    Season season;
    Status status;
    Period period;
    Barometr barometr;
    Change change;
    std::int32_t prognoz;
    std::int32_t duration;
    std::int32_t addition;
};

// Lets gtest print a failing parameter by its conditions instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const Rule_case& c) {
    return out << "season " << c.season << ", status " << c.status << ", period " << c.period << ", barometr "
               << c.barometr << ", change " << c.change;
}

// Every combination of the five conditions, with the result codes read off the forecasters'
// headline/addition table and duration table (unchanged barometer: 2 or 1 by weather, addition 0).
constexpr Rule_case rule_cases[] = {
    {Spring, Good, Recently, Falling, Quickly, 4, 0, 2},
    {Spring, Good, Long, Falling, Quickly, 4, 0, 2},
    {Summer, Good, Recently, Falling, Quickly, 2, 1, 2},
    {Summer, Good, Long, Falling, Quickly, 2, 0, 2},
    {Autumn, Good, Recently, Falling, Quickly, 4, 0, 5},
    {Autumn, Good, Long, Falling, Quickly, 4, 0, 5},
    {Winter, Good, Recently, Falling, Quickly, 2, 1, 5},
    {Winter, Good, Long, Falling, Quickly, 2, 0, 5},
    {Spring, Bad, Recently, Falling, Quickly, 1, 0, 6},
    {Spring, Bad, Long, Falling, Quickly, 1, 0, 6},
    {Summer, Bad, Recently, Falling, Quickly, 1, 1, 6},
    {Summer, Bad, Long, Falling, Quickly, 1, 0, 6},
    {Autumn, Bad, Recently, Falling, Quickly, 1, 0, 5},
    {Autumn, Bad, Long, Falling, Quickly, 1, 0, 5},
    {Winter, Bad, Recently, Falling, Quickly, 1, 1, 7},
    {Winter, Bad, Long, Falling, Quickly, 1, 0, 7},
    {Spring, Good, Recently, Falling, Slowly, 2, 1, 12},
    {Spring, Good, Long, Falling, Slowly, 2, 0, 12},
    {Summer, Good, Recently, Falling, Slowly, 2, 2, 15},
    {Summer, Good, Long, Falling, Slowly, 2, 1, 15},
    {Autumn, Good, Recently, Falling, Slowly, 2, 1, 12},
    {Autumn, Good, Long, Falling, Slowly, 2, 0, 12},
    {Winter, Good, Recently, Falling, Slowly, 2, 2, 14},
    {Winter, Good, Long, Falling, Slowly, 2, 1, 14},
    {Spring, Bad, Recently, Falling, Slowly, 4, 1, 0},
    {Spring, Bad, Long, Falling, Slowly, 4, 0, 0},
    {Summer, Bad, Recently, Falling, Slowly, 1, 2, 9},
    {Summer, Bad, Long, Falling, Slowly, 1, 1, 9},
    {Autumn, Bad, Recently, Falling, Slowly, 4, 1, 12},
    {Autumn, Bad, Long, Falling, Slowly, 4, 0, 12},
    {Winter, Bad, Recently, Falling, Slowly, 1, 2, 14},
    {Winter, Bad, Long, Falling, Slowly, 1, 1, 14},
    {Spring, Good, Recently, Rising, Quickly, 2, 0, 4},
    {Spring, Good, Long, Rising, Quickly, 2, 0, 4},
    {Summer, Good, Recently, Rising, Quickly, 2, 1, 1},
    {Summer, Good, Long, Rising, Quickly, 2, 0, 1},
    {Autumn, Good, Recently, Rising, Quickly, 2, 0, 0},
    {Autumn, Good, Long, Rising, Quickly, 2, 0, 0},
    {Winter, Good, Recently, Rising, Quickly, 2, 1, 14},
    {Winter, Good, Long, Rising, Quickly, 2, 0, 14},
    {Spring, Bad, Recently, Rising, Quickly, 1, 0, 4},
    {Spring, Bad, Long, Rising, Quickly, 1, 0, 4},
    {Summer, Bad, Recently, Rising, Quickly, 1, 1, 8},
    {Summer, Bad, Long, Rising, Quickly, 1, 0, 8},
    {Autumn, Bad, Recently, Rising, Quickly, 4, 0, 11},
    {Autumn, Bad, Long, Rising, Quickly, 4, 0, 11},
    {Winter, Bad, Recently, Rising, Quickly, 5, 1, 12},
    {Winter, Bad, Long, Rising, Quickly, 5, 0, 12},
    {Spring, Good, Recently, Rising, Slowly, 2, 1, 4},
    {Spring, Good, Long, Rising, Slowly, 2, 0, 4},
    {Summer, Good, Recently, Rising, Slowly, 2, 2, 1},
    {Summer, Good, Long, Rising, Slowly, 2, 1, 1},
    {Autumn, Good, Recently, Rising, Slowly, 2, 1, 4},
    {Autumn, Good, Long, Rising, Slowly, 2, 0, 4},
    {Winter, Good, Recently, Rising, Slowly, 2, 2, 1},
    {Winter, Good, Long, Rising, Slowly, 2, 1, 1},
    {Spring, Bad, Recently, Rising, Slowly, 1, 1, 11},
    {Spring, Bad, Long, Rising, Slowly, 1, 0, 11},
    {Summer, Bad, Recently, Rising, Slowly, 1, 2, 8},
    {Summer, Bad, Long, Rising, Slowly, 1, 1, 8},
    {Autumn, Bad, Recently, Rising, Slowly, 1, 1, 15},
    {Autumn, Bad, Long, Rising, Slowly, 1, 0, 15},
    {Winter, Bad, Recently, Rising, Slowly, 5, 2, 14},
    {Winter, Bad, Long, Rising, Slowly, 5, 1, 14},
    {Spring, Good, Recently, Unchanged, Quickly, 2, 1, 0},
    {Spring, Good, Long, Unchanged, Quickly, 2, 0, 0},
    {Summer, Good, Recently, Unchanged, Quickly, 2, 2, 0},
    {Summer, Good, Long, Unchanged, Quickly, 2, 1, 0},
    {Autumn, Good, Recently, Unchanged, Quickly, 2, 1, 0},
    {Autumn, Good, Long, Unchanged, Quickly, 2, 0, 0},
    {Winter, Good, Recently, Unchanged, Quickly, 2, 2, 0},
    {Winter, Good, Long, Unchanged, Quickly, 2, 1, 0},
    {Spring, Bad, Recently, Unchanged, Quickly, 1, 1, 0},
    {Spring, Bad, Long, Unchanged, Quickly, 1, 0, 0},
    {Summer, Bad, Recently, Unchanged, Quickly, 1, 2, 0},
    {Summer, Bad, Long, Unchanged, Quickly, 1, 1, 0},
    {Autumn, Bad, Recently, Unchanged, Quickly, 1, 1, 0},
    {Autumn, Bad, Long, Unchanged, Quickly, 1, 0, 0},
    {Winter, Bad, Recently, Unchanged, Quickly, 1, 2, 0},
    {Winter, Bad, Long, Unchanged, Quickly, 1, 1, 0},
    {Spring, Good, Recently, Unchanged, Slowly, 2, 1, 0},
    {Spring, Good, Long, Unchanged, Slowly, 2, 0, 0},
    {Summer, Good, Recently, Unchanged, Slowly, 2, 2, 0},
    {Summer, Good, Long, Unchanged, Slowly, 2, 1, 0},
    {Autumn, Good, Recently, Unchanged, Slowly, 2, 1, 0},
    {Autumn, Good, Long, Unchanged, Slowly, 2, 0, 0},
    {Winter, Good, Recently, Unchanged, Slowly, 2, 2, 0},
    {Winter, Good, Long, Unchanged, Slowly, 2, 1, 0},
    {Spring, Bad, Recently, Unchanged, Slowly, 1, 1, 0},
    {Spring, Bad, Long, Unchanged, Slowly, 1, 0, 0},
    {Summer, Bad, Recently, Unchanged, Slowly, 1, 2, 0},
    {Summer, Bad, Long, Unchanged, Slowly, 1, 1, 0},
    {Autumn, Bad, Recently, Unchanged, Slowly, 1, 1, 0},
    {Autumn, Bad, Long, Unchanged, Slowly, 1, 0, 0},
    {Winter, Bad, Recently, Unchanged, Slowly, 1, 2, 0},
    {Winter, Bad, Long, Unchanged, Slowly, 1, 1, 0},
};

// A parameterised fixture: each row of rule_cases becomes a test instance of its own.
class CalkPrognoz : public testing::TestWithParam<Rule_case> {};

}  // namespace

// Starts from the row's conditions and from wrong results, then expects the three results to be
// set and the five conditions to be left as given.
TEST_P(CalkPrognoz, GivesTheSpecifiedCodesWhateverThePreviousResult) {
    const Rule_case& c = GetParam();
    Prognoz_state state;
    state.Season_code = c.season;
    state.Status_code = c.status;
    state.Period_code = c.period;
    state.Barometr_code = c.barometr;
    state.Change_code = c.change;
    // A previous, different result, so a code the rules forget to write shows.
    state.Prognoz_code = c.prognoz % 6 + 1;
    // (duration + 1) % 3 differs from every duration in 0..2, e.g. 2 gives 0. Likewise (addition +
    // 1) % 16 differs from every addition in 0..15, e.g. 15 gives 0. And prognoz % 6 + 1 differs
    // from prognoz 1, 2, 4 and 5, e.g. 2 gives 3.
    state.Duration_code = (c.duration + 1) % 3;
    state.Addition_code = (c.addition + 1) % 16;

    // Expected to read the five conditions and write the three results into the same record.
    Calk_prognoz(state);

    EXPECT_EQ(state.Prognoz_code, c.prognoz);
    EXPECT_EQ(state.Duration_code, c.duration);
    EXPECT_EQ(state.Addition_code, c.addition);
    // The conditions are checked as well, so the rules may not change an observation while
    // computing from it.
    EXPECT_EQ(state.Season_code, c.season);
    EXPECT_EQ(state.Status_code, c.status);
    EXPECT_EQ(state.Period_code, c.period);
    EXPECT_EQ(state.Barometr_code, c.barometr);
    EXPECT_EQ(state.Change_code, c.change);
}

// ValuesIn makes one test of each of the table's 96 rows (4 × 2 × 2 × 3 × 2), so a changed row is
// tested without further code.
INSTANTIATE_TEST_SUITE_P(AllCombinations, CalkPrognoz, testing::ValuesIn(rule_cases));

// Each condition in turn is set to -1 and then to 4, while the other four keep their default,
// in-range values (season 2, the rest 0).
TEST(CalkPrognozOutOfRange, AConditionCodeOutsideItsRangeGivesNoForecast) {
    for (int field = 0; field < 5; ++field) {
        for (std::int32_t bad : {-1, 4}) {
            SCOPED_TRACE(testing::Message() << "condition " << field << " = " << bad);
            Prognoz_state state;
            // Results already in place (4, 1, 2) show whether an out-of-range condition clears
            // them rather than leaving the previous forecast.
            state.Prognoz_code = 4;
            state.Duration_code = 1;
            state.Addition_code = 2;
            // The pointers are in the order of fields(), so field 0 is the season and field 4 the
            // change.
            std::int32_t* conditions[] = {&state.Season_code, &state.Status_code, &state.Period_code,
                                          &state.Barometr_code, &state.Change_code};
            *conditions[field] = bad;
            Calk_prognoz(state);
            // All three results must be zero, the same codes a fresh record holds before any
            // forecast.
            EXPECT_EQ(state.Prognoz_code, 0);
            EXPECT_EQ(state.Duration_code, 0);
            EXPECT_EQ(state.Addition_code, 0);
        }
    }
}
