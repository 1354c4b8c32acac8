// SPDX-FileCopyrightText: 2026 Prognoz pogody authors <authors@prognozpogody.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer's entry point: every input is loaded and decoded as the program's photograph would be.
#include "tests/fuzz/picture_check.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The fuzzer only notices crashes, so a wrong picture is turned into one.
    if (!picture_check::DecodesOrRefuses(bytes))
        std::abort();
    return 0;
}
