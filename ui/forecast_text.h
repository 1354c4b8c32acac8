// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>

// The forecast the five result lines show, written out as plain sentences for the clipboard and
// for screen readers. The headline and the two duration lines make the first sentence, the two
// addition lines the second; each line loses its surrounding blanks, and a word broken over two
// lines with a hyphen ("солнеч-", "ная") is joined whole. Letters are as the lines show them
// (Cyrillic, the Russian letter er included: see WithRussianEr).
// Empty while the headline line is blank: there is no forecast yet.
QString Forecast_text(const std::array<QString, 5>& lines);
