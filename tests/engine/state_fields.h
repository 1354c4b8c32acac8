// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/prognoz.h"

#include <array>
#include <cstdint>

// All eight codes in declaration order, so a test can compare whole records.
inline std::array<std::int32_t, 8> fields(const Prognoz_state& s) {
    return {s.Season_code,  s.Status_code,  s.Period_code,   s.Barometr_code,
            s.Change_code,  s.Prognoz_code, s.Duration_code, s.Addition_code};
}
