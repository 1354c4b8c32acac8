// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The selector mapping: a selector's item position to a condition code.

#include "engine/prognoz.h"

#include <cstdint>
#include <span>

namespace {

struct Selector_mapping {
    std::int32_t Prognoz_state::*field;
    std::span<const std::int32_t> codes;  // the code for each listed position, from position 0
};

// The season selector lists spring, summer, autumn, winter; the codes are numbered otherwise.
constexpr std::int32_t season_codes[] = {2, 0, 3, 1};
constexpr std::int32_t two_codes[] = {0, 1};
constexpr std::int32_t barometr_codes[] = {0, 1, 2};

// Change_index_barometr's two empty items (positions 2 and 3) are deliberately not listed.
Selector_mapping mapping_for(Selector selector) {
    switch (selector) {
    case Selector::Season_year: return {&Prognoz_state::Season_code, season_codes};
    case Selector::Status_weather: return {&Prognoz_state::Status_code, two_codes};
    case Selector::Period_weather: return {&Prognoz_state::Period_code, two_codes};
    case Selector::Index_barometr: return {&Prognoz_state::Barometr_code, barometr_codes};
    case Selector::Change_index_barometr: return {&Prognoz_state::Change_code, two_codes};
    }
    return {nullptr, {}};
}

}  // namespace

void Store_condition(Prognoz_state& state, Selector selector, int item_index) {
    const Selector_mapping mapping = mapping_for(selector);
    if (mapping.field == nullptr || item_index < 0 || static_cast<std::size_t>(item_index) >= mapping.codes.size())
        return;
    state.*mapping.field = mapping.codes[static_cast<std::size_t>(item_index)];
}
