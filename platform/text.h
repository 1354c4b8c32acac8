// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <string_view>

// The program keeps its texts as Windows-1251 bytes, so they stay byte-exact (a Latin "p"
// among Cyrillic letters included); they become Unicode only here, on the way to the screen.
// Throws Exception if this Qt cannot decode Windows-1251, rather than show garbled text.
QString FromWin1251(std::string_view bytes);

// The stored texts (the engine's tables, the stored layout) write the Russian letter er as the
// Latin p, which looks the same, and keep those bytes. In a word that has Cyrillic letters it is
// that Russian letter, and speech, braille, search and spelling need the Cyrillic one; the two
// draw the same pixels. So Qt is handed the Cyrillic р: this gives the text with every such p (P)
// as the Cyrillic р (Р); words of Latin letters alone, and everything else, are left as they are.
// It is applied once, where a stored text enters the window (Translations::ForWindow).
QString WithRussianEr(QString text);
