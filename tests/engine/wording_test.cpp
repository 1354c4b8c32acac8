// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bytes.h"
#include "engine/prognoz.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

Prognoz_strings lines_for(std::int32_t prognoz, std::int32_t duration, std::int32_t addition) {
    Prognoz_state state;
    state.Prognoz_code = prognoz;
    state.Duration_code = duration;
    state.Addition_code = addition;
    return Result_strings(state);
}

// Headline 1..6 have 25 characters; the two columns of duration 0..2 and of
// addition 0..15 have 24, except addition 0 (32 and 32) and addition 1's second part (11).
struct Column_lengths {
    std::size_t first;
    std::size_t second;
};

Column_lengths addition_lengths(std::int32_t code) {
    if (code == 0) return {32, 32};
    if (code == 1) return {24, 11};
    return {24, 24};
}

// The five lines for observations given as condition codes, through the rules.
Prognoz_strings forecast_for(std::int32_t season, std::int32_t status, std::int32_t period, std::int32_t barometr,
                             std::int32_t change) {
    Prognoz_state state;
    state.Season_code = season;
    state.Status_code = status;
    state.Period_code = period;
    state.Barometr_code = barometr;
    state.Change_code = change;
    Calk_prognoz(state);
    return Result_strings(state);
}

}  // namespace

TEST(PhraseTables, EveryPhraseHasItsSpecifiedLength) {
    for (std::int32_t code = 1; code <= 6; ++code) EXPECT_EQ(lines_for(code, 0, 0)[0].size(), 25u) << "headline " << code;
    for (std::int32_t code = 0; code <= 2; ++code) {
        const Prognoz_strings lines = lines_for(1, code, 0);
        EXPECT_EQ(lines[1].size(), 24u) << "duration " << code;
        EXPECT_EQ(lines[2].size(), 24u) << "duration " << code;
    }
    for (std::int32_t code = 0; code <= 15; ++code) {
        const Prognoz_strings lines = lines_for(1, 0, code);
        EXPECT_EQ(lines[3].size(), addition_lengths(code).first) << "addition " << code;
        EXPECT_EQ(lines[4].size(), addition_lengths(code).second) << "addition " << code;
    }
}

// The Overview's rule: lowercase er is the Latin p (0x70), never the Cyrillic er (0xF0), and no
// other Latin letter (such as a look-alike a, c, e, o) stands among the Cyrillic ones.
TEST(PhraseTables, UseTheLatinPAndNoOtherLatinLetterNorTheCyrillicEr) {
    std::string all;
    for (std::int32_t code = 1; code <= 6; ++code) all += lines_for(code, 0, 0)[0];
    for (std::int32_t code = 0; code <= 2; ++code) {
        const Prognoz_strings lines = lines_for(1, code, 0);
        all += std::string(lines[1]) + std::string(lines[2]);
    }
    for (std::int32_t code = 0; code <= 15; ++code) {
        const Prognoz_strings lines = lines_for(1, 0, code);
        all += std::string(lines[3]) + std::string(lines[4]);
    }
    for (const char c : all) {
        const auto byte = static_cast<unsigned char>(c);
        const bool latin_letter = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
        EXPECT_FALSE(latin_letter && byte != 'p') << "Latin letter " << c;
        EXPECT_NE(byte, 0xF0) << "Cyrillic er";
    }
    EXPECT_NE(all.find('p'), std::string::npos);
}

TEST(PhraseTables, LinesAreTheSpecifiedBytesInLabelOrder) {
    EXPECT_EQ(lines_for(2, 0, 1), (Prognoz_strings{
        bytes("d5 ee 70 ee f8 e0 ff 20 ef ee e3 ee e4 e0") + blanks(11),  // Хоpошая погода
        bytes("ef 70 ee e4 e5 70 e6 e8 f2 f1 ff 20 f1 ee e2 f1 e5 ec") + blanks(6),
        bytes("ed e5 e4 ee eb e3 ee 20 28 ec e5 ed fc f8 e5 20 f1 f3 f2 ee ea 29 2e 20"),
        bytes("c2 ee e7 ec ee e6 ed ee 20 e1 f3 e4 e5 f2 20 f1 ee eb ed e5 f7 2d") + blanks(2),  // солнеч-
        bytes("ed e0 ff 20 ef ee e3 ee e4 e0 2e"),  // ная погода. with no trailing blank
    }));
    EXPECT_EQ(lines_for(6, 2, 13), (Prognoz_strings{
        bytes("d1 e5 e2 e5 70 ed fb e9 20 e2 e5 f2 e5 70 20 e8 eb e8 20 ec ee 70 ee e7") + blanks(1),
        bytes("ef 70 ee e4 e5 70 e6 e8 f2 fc f1 ff 20 ee f7 e5 ed fc") + blanks(6),  // пpодеpжиться
        bytes("e4 ee eb e3 ee 2e") + blanks(18),
        bytes("cf ee f1 eb e5 20 e2 ee e7 ec ee e6 ed ee 20 e1 f3 e4 e5 f2") + blanks(4),
        bytes("f1 e5 e2 e5 70 ed fb e9 20 e2 e5 f2 e5 70 2e") + blanks(9),
    }));
    EXPECT_EQ(lines_for(1, 1, 7), (Prognoz_strings{
        bytes("cf eb ee f5 e0 ff 20 ef ee e3 ee e4 e0") + blanks(12),
        bytes("ef 70 ee e4 e5 70 e6 e8 f2 f1 ff 20 ed e5 f1 ea ee eb fc ea ee") + blanks(3),
        bytes("e4 ed e5 e9 2e") + blanks(19),
        bytes("c2 ee e7 ec ee e6 ed ee 20 e1 f3 e4 e5 f2 20 ec ee 70 ee e7 2e") + blanks(3),
        blanks(24),
    }));
}

TEST(PhraseTables, ThawAndSnowfallAdditionsLeaveTheSecondLineBlank) {
    EXPECT_EQ(lines_for(1, 0, 4)[4], blanks(24));
    EXPECT_EQ(lines_for(1, 0, 5)[4], blanks(24));
}

TEST(PhraseTables, CodesOutsideTheTablesGiveEmptyLines) {
    for (const Prognoz_strings& lines : {lines_for(7, 3, 16), lines_for(-1, -1, -1), lines_for(INT32_MIN, INT32_MIN, INT32_MIN),
                                         lines_for(INT32_MAX, INT32_MAX, INT32_MAX)}) {
        for (const std::string_view line : lines) EXPECT_TRUE(line.empty());
    }
}

// The two outlooks "После возможно будет оттепель." and "... снегопад." differ only in a word of
// the same length, so each is checked from observations that lead to it. The first pair gives
// forecasts alike in everything but that word.
TEST(Forecasts, ThawAndSnowfallOutlooksEachEndInTheirOwnWord) {
    const std::string thaw = bytes("ee f2 f2 e5 ef e5 eb fc 2e");      // оттепель.
    const std::string snowfall = bytes("f1 ed e5 e3 ee ef e0 e4 2e");  // снегопад.
    // season (0 summer, 1 winter, 2 spring, 3 autumn), weather, period, barometer, change
    const Prognoz_strings autumn_rising = forecast_for(3, 1, 1, 1, 0);
    const Prognoz_strings autumn_falling = forecast_for(3, 1, 1, 0, 1);
    EXPECT_EQ(autumn_rising[4], thaw + blanks(15));
    EXPECT_EQ(autumn_falling[4], snowfall + blanks(15));
    for (std::size_t line = 0; line < 4; ++line) EXPECT_EQ(autumn_rising[line], autumn_falling[line]) << "line " << line;

    const Prognoz_strings spring_rising = forecast_for(2, 1, 0, 1, 1);
    const Prognoz_strings winter_rising = forecast_for(1, 1, 0, 1, 0);
    EXPECT_EQ(spring_rising[4], thaw + blanks(15));
    EXPECT_EQ(winter_rising[4], snowfall + blanks(15));
    EXPECT_EQ(spring_rising[3], autumn_rising[3]);
    EXPECT_EQ(winter_rising[3], autumn_rising[3]);
}
