// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>

// Every text the window shows, from its stored layout and from the engine's tables, as it enters
// the window in Russian (Unicode, the Cyrillic er): the keys its translations are looked up by
// (see Translations::ForWindow), in the window class's context. Marked here for Qt's translation
// tools, which read neither the layout's texts (kept as stored, untranslated by the layout itself)
// nor the engine's Windows-1251 bytes. Texts of blanks alone are not listed: they need no words.
std::span<const char* const> Window_texts();
