#pragma once

#include <QString>

#include <string_view>

// The program keeps its texts as Windows-1251 bytes, so they stay byte-exact (a Latin "p"
// among Cyrillic letters included); they become Unicode only here, on the way to the screen.
// Throws Exception if this Qt cannot decode Windows-1251, rather than show garbled text.
QString FromWin1251(std::string_view bytes);
