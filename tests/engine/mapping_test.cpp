// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/prognoz.h"
#include "state_fields.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstdint>

namespace {

// A record whose every code differs from any code the mapping can store.
Prognoz_state record_of_sevens() {
    Prognoz_state state;
    state.Season_code = state.Status_code = state.Period_code = state.Barometr_code = state.Change_code = 7;
    state.Prognoz_code = state.Duration_code = state.Addition_code = 7;
    return state;
}

// One expected effect of Store_condition: choosing position in selector writes code into the field
// at index field of fields() and changes nothing else.
struct Listed_position {
    Selector selector;
    int position;
    std::size_t field;  // index in fields(): 0 Season_code ... 4 Change_code
    std::int32_t code;
};

// The selector mapping, position by position.
constexpr Listed_position listed_positions[] = {
    {Selector::Season_year, 0, 0, 2},  // Весна
    {Selector::Season_year, 1, 0, 0},  // Лето
    {Selector::Season_year, 2, 0, 3},  // Осень
    {Selector::Season_year, 3, 0, 1},  // Зима
    {Selector::Status_weather, 0, 1, 0},
    {Selector::Status_weather, 1, 1, 1},
    {Selector::Period_weather, 0, 2, 0},
    {Selector::Period_weather, 1, 2, 1},
    {Selector::Index_barometr, 0, 3, 0},
    {Selector::Index_barometr, 1, 3, 1},
    {Selector::Index_barometr, 2, 3, 2},
    {Selector::Change_index_barometr, 0, 4, 0},
    {Selector::Change_index_barometr, 1, 4, 1},
};

// A selector and position for which Store_condition must leave the whole record as it was.
struct Unlisted_position {
    Selector selector;
    int position;
};

// The positions just outside each selector's range on both sides, plus the two extreme ints, which
// catch range checks that overflow or wrap.
constexpr Unlisted_position unlisted_positions[] = {
    {Selector::Season_year, -1},
    {Selector::Status_weather, -1},
    {Selector::Period_weather, -1},
    {Selector::Index_barometr, -1},
    {Selector::Change_index_barometr, -1},
    {Selector::Change_index_barometr, 2},  // the two empty items
    {Selector::Change_index_barometr, 3},
    {Selector::Season_year, 4},
    {Selector::Status_weather, 2},
    {Selector::Period_weather, 2},
    {Selector::Index_barometr, 3},
    {Selector::Change_index_barometr, 4},
    {Selector::Season_year, INT_MAX},
    {Selector::Season_year, INT_MIN},
};

}  // namespace

// Each case starts from a record of sevens, so a write to the wrong field, or no write at all,
// makes the whole record differ from the expected one.
TEST(SelectorMapping, EachListedPositionStoresItsCodeInItsFieldOnly) {
    for (const Listed_position& listed : listed_positions) {
        // The trace names the failing row, since every check in the loop reports the same source
        // line.
        SCOPED_TRACE(testing::Message() << "selector " << static_cast<int>(listed.selector) << ", position "
                                        << listed.position);
        Prognoz_state state = record_of_sevens();
        Store_condition(state, listed.selector, listed.position);
        // The expected record is the sevens with only the listed field changed; e.g. Season_year
        // at position 2 gives {3, 7, 7, 7, 7, 7, 7, 7}.
        auto expected = fields(record_of_sevens());
        expected[listed.field] = listed.code;
        EXPECT_EQ(fields(state), expected);
    }
}

TEST(SelectorMapping, UnlistedPositionsStoreNothing) {
    for (const Unlisted_position& unlisted : unlisted_positions) {
        SCOPED_TRACE(testing::Message() << "selector " << static_cast<int>(unlisted.selector) << ", position "
                                        << unlisted.position);
        Prognoz_state state = record_of_sevens();
        Store_condition(state, unlisted.selector, unlisted.position);
        // Comparing all eight codes also catches a stray write to the three result codes, not only
        // to the five conditions.
        EXPECT_EQ(fields(state), fields(record_of_sevens()));
    }
}
