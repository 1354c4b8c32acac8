// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The forecast engine: the state record, the selector mapping,
// the rule table and the phrase tables. Pure C++; the texts are Windows-1251 bytes.

#include <array>
#include <cstdint>
#include <string_view>

// What the user observed (five condition codes) and what the rules concluded (three result
// codes). Season_code starts at 2 (spring) so that every forecast follows the season
// selector's initial text, "Весна", even before the first pick.
struct Prognoz_state {
    std::int32_t Season_code = 2;    // 0 summer, 1 winter, 2 spring, 3 autumn
    std::int32_t Status_code = 0;    // 0 good, 1 bad
    std::int32_t Period_code = 0;    // 0 recently, 1 for a long time
    std::int32_t Barometr_code = 0;  // 0 falling, 1 rising, 2 unchanged
    std::int32_t Change_code = 0;    // 0 quickly, 1 slowly
    std::int32_t Prognoz_code = 0;   // headline 1 to 6; 0 before the first forecast
    std::int32_t Duration_code = 0;  // 0 less than a day, 1 several days, 2 a long time
    std::int32_t Addition_code = 0;  // further outlook 0 to 15; 0 means none
};

// Recomputes all three result codes from the five condition codes. A condition
// code outside its range (the selector mapping never stores one) gives no forecast: 0, 0, 0.
void Calk_prognoz(Prognoz_state& state);

enum class Selector { Season_year, Status_weather, Period_weather, Index_barometr, Change_index_barometr };

// Stores the condition code for the selector's item at item_index. A position the
// mapping does not list (-1, the empty items of Change_index_barometr, out of range) stores nothing.
void Store_condition(Prognoz_state& state, Selector selector, int item_index);

// The five result labels' texts, in label order: Result_calk_string1, Result_calk_string1_1,
// Result_calk_string1_2, Result_calk_string2, Result_calk_string2_2. Each view
// points at static Windows-1251 bytes; Prognoz_code 0 and any code outside its table give an
// empty view.
using Prognoz_strings = std::array<std::string_view, 5>;
Prognoz_strings Result_strings(const Prognoz_state& state);
