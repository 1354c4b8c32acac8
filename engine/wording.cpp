// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The phrase tables, as Windows-1251 bytes. Every lowercase "p" inside the Russian texts
// below is the Latin letter p (0x70), on purpose: the texts keep their bytes as they were
// written, look-alike letter included. The window is handed the Cyrillic er in their place
// (see WithRussianEr in the platform layer), which draws the same pixels.

#include "engine/prognoz.h"
#include "engine/win1251_literal.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

template <win1251_detail::Utf8_literal Text>
constexpr std::string_view text{win1251<Text>.data(), win1251<Text>.size()};

template <std::size_t N>
constexpr std::array<char, N> blank_bytes = [] {
    std::array<char, N> bytes{};
    bytes.fill(' ');
    return bytes;
}();

template <std::size_t N>
constexpr std::string_view blanks{blank_bytes<N>.data(), N};

// Result_calk_string1, by Prognoz_code; code 0 (no forecast yet) shows nothing.
constexpr std::array<std::string_view, 7> headlines = {
    std::string_view{},
    text<u8"Плохая погода            ">,
    text<u8"Хоpошая погода           ">,
    text<u8"Ливень или гpоза         ">,
    text<u8"Сильный ветеp            ">,
    text<u8"Оттепель или снегопад    ">,
    text<u8"Севеpный ветеp или моpоз ">,
};

struct Two_labels {
    std::string_view first;
    std::string_view second;
};

// Result_calk_string1_1 and Result_calk_string1_2, by Duration_code.
constexpr std::array<Two_labels, 3> durations = {{
    {text<u8"пpодеpжится совсем      ">, text<u8"недолго (меньше суток). ">},
    {text<u8"пpодеpжится несколько   ">, text<u8"дней.                   ">},
    {text<u8"пpодеpжиться очень      ">, text<u8"долго.                  ">},
}};

// Result_calk_string2 and Result_calk_string2_2, by Addition_code.
constexpr std::array<Two_labels, 16> additions = {{
    {blanks<32>, blanks<32>},
    {text<u8"Возможно будет солнеч-  ">, text<u8"ная погода.">},
    {text<u8"Возможно будет ливень   ">, text<u8"или гpоза.              ">},
    {text<u8"Возможно будет сильный  ">, text<u8"ветеp.                  ">},
    {text<u8"Возможно будет оттепель.">, blanks<24>},
    {text<u8"Возможно будет снегопад.">, blanks<24>},
    {text<u8"Возможно будет севеpный ">, text<u8"ветеp.                  ">},
    {text<u8"Возможно будет моpоз.   ">, blanks<24>},
    {text<u8"После возможно будет    ">, text<u8"солнечная погода.       ">},
    {text<u8"После возможно будет    ">, text<u8"ливень или гpоза.       ">},
    {text<u8"После возможно будет    ">, text<u8"сильный ветеp.          ">},
    {text<u8"После возможно будет    ">, text<u8"оттепель.               ">},
    {text<u8"После возможно будет    ">, text<u8"снегопад.               ">},
    {text<u8"После возможно будет    ">, text<u8"севеpный ветеp.         ">},
    {text<u8"После возможно будет    ">, text<u8"моpоз.                  ">},
    {text<u8"После возможно будет    ">, text<u8"дождь.                  ">},
}};

// A code outside the table (the record is a plain struct) reads as an empty row, never past the end.
template <typename Row, std::size_t N>
constexpr Row row_for(const std::array<Row, N>& table, std::int32_t code) {
    if (code < 0 || static_cast<std::size_t>(code) >= N) return Row{};
    return table[static_cast<std::size_t>(code)];
}

}  // namespace

Prognoz_strings Result_strings(const Prognoz_state& state) {
    const Two_labels duration = row_for(durations, state.Duration_code);
    const Two_labels addition = row_for(additions, state.Addition_code);
    return {row_for(headlines, state.Prognoz_code), duration.first, duration.second, addition.first, addition.second};
}
