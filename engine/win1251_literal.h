// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// win1251<u8"..."> is the Windows-1251 bytes of a UTF-8 literal, made at compile time; only
// ASCII, А–я, Ё and ё are accepted, any other character fails compilation.

#include <array>
#include <cstddef>

namespace win1251_detail {

// A UTF-8 string literal carried as a template argument; its terminating NUL is not text.
template <std::size_t N>
struct Utf8_literal {
    char8_t units[N]{};
    consteval Utf8_literal(const char8_t (&text)[N]) {
        for (std::size_t i = 0; i < N; ++i) units[i] = text[i];
    }
    static constexpr std::size_t size = N - 1;
};

struct Decoded {
    char byte;
    std::size_t units;  // UTF-8 code units consumed
};

// The helpers are constexpr rather than consteval: they only ever run inside the consteval
// functions below, and clang 14 rejects a consteval call that initialises a local there.
// Throwing during constant evaluation is what makes an unsupported character a compile error.
constexpr char byte_for(char32_t code_point) {
    if (code_point < 0x80) return static_cast<char>(code_point);
    if (code_point >= U'А' && code_point <= U'я') return static_cast<char>(0xC0 + (code_point - U'А'));
    if (code_point == U'Ё') return static_cast<char>(0xA8);
    if (code_point == U'ё') return static_cast<char>(0xB8);
    throw "character has no Windows-1251 byte in this converter";
}

constexpr Decoded decode(const char8_t* units, std::size_t left) {
    const unsigned lead = units[0];
    if (lead < 0x80) return {byte_for(lead), 1};
    // Every accepted non-ASCII character is a two-unit sequence: 110xxxxx 10xxxxxx.
    if ((lead & 0xE0) != 0xC0 || left < 2 || (units[1] & 0xC0) != 0x80)
        throw "not a two-unit UTF-8 sequence";
    return {byte_for(((lead & 0x1F) << 6) | (units[1] & 0x3F)), 2};
}

template <Utf8_literal Text>
consteval std::size_t length() {
    std::size_t count = 0;
    for (std::size_t i = 0; i < Text.size; i += decode(Text.units + i, Text.size - i).units) ++count;
    return count;
}

template <Utf8_literal Text>
consteval std::array<char, length<Text>()> convert() {
    std::array<char, length<Text>()> bytes{};
    std::size_t out = 0;
    for (std::size_t i = 0; i < Text.size;) {
        const Decoded next = decode(Text.units + i, Text.size - i);
        bytes[out++] = next.byte;
        i += next.units;
    }
    return bytes;
}

}  // namespace win1251_detail

template <win1251_detail::Utf8_literal Text>
inline constexpr std::array<char, win1251_detail::length<Text>()> win1251 = win1251_detail::convert<Text>();
