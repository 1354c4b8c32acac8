// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bytes.h"
#include "engine/prognoz.h"
#include "state_fields.h"

#include <gtest/gtest.h>

// A default record holds season code 2 (spring in the rules test's naming), and every other code
// is 0.
TEST(PrognozState, StartsInSpringWithEveryOtherCodeZero) {
    const Prognoz_state state;
    EXPECT_EQ(fields(state), (std::array<std::int32_t, 8>{2, 0, 0, 0, 0, 0, 0, 0}));
}

// Result codes of 0 still give five lines: an empty headline, the two columns of duration 0, and
// two 32-blank lines for addition 0.
TEST(PrognozState, BeforeAnyForecastTheHeadlineIsEmptyAndTheOtherLinesShowCodeZero) {
    const Prognoz_strings lines = Result_strings(Prognoz_state{});
    EXPECT_EQ(lines[0].size(), 0u);
    EXPECT_EQ(lines[1], bytes("ef 70 ee e4 e5 70 e6 e8 f2 f1 ff 20 f1 ee e2 f1 e5 ec") + blanks(6));
    EXPECT_EQ(lines[2], bytes("ed e5 e4 ee eb e3 ee 20 28 ec e5 ed fc f8 e5 20 f1 f3 f2 ee ea 29 2e 20"));
    EXPECT_EQ(lines[3], blanks(32));
    EXPECT_EQ(lines[4], blanks(32));
}

// In a fresh window, picking "Весна" and then "Растут" gives these forecasts.
TEST(PrognozState, FirstPicksFromAFreshRecordGiveTheSpecifiedForecasts) {
    // Season_year at position 0 stores season code 2, the default, so the first forecast comes
    // from an unchanged record. Index_barometr at position 1 then stores barometer code 1.
    Prognoz_state state;
    Store_condition(state, Selector::Season_year, 0);
    Calk_prognoz(state);
    EXPECT_EQ(fields(state), (std::array<std::int32_t, 8>{2, 0, 0, 0, 0, 4, 0, 2}));

    Store_condition(state, Selector::Index_barometr, 1);
    Calk_prognoz(state);
    EXPECT_EQ(fields(state), (std::array<std::int32_t, 8>{2, 0, 0, 1, 0, 2, 0, 4}));
    // Addition 4 leaves the second addition line as 24 blanks.
    EXPECT_EQ(Result_strings(state)[4], blanks(24));
}
