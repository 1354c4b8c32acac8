// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer's entry point: every input is loaded and decoded as the program's photograph would be.
#include "tests/fuzz/picture_check.h"

#include <QByteArray>

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <sys/time.h>
#include <unistd.h>

namespace {

// What one input may cost. libFuzzer's own -timeout reads the wall clock, and on a machine busy
// with other work an input of a second's processor time took over ten; the decoder's cost is
// its processor time, so that is what is counted (user and system, every thread: ITIMER_PROF).
constexpr time_t cpuSecondsPerInput = 10;

void OverCpuTime(int)
{
    static const char message[] = "==jpeg_fuzzer== the input took over 10 s of processor time\n";
    if (write(STDERR_FILENO, message, sizeof message - 1) < 0) {
        // Nothing more to say it with; the abort still reports the input.
    }
    // libFuzzer reports the abort as a crash and keeps the input that was running.
    std::abort();
}

void ArmCpuTimer(time_t seconds)
{
    itimerval timer{};
    timer.it_value.tv_sec = seconds;
    setitimer(ITIMER_PROF, &timer, nullptr);
}

// The allowance runs from the start of one input to its end only: the fuzzer's own work between
// inputs is not the decoder's.
class CpuAllowance
{
public:
    CpuAllowance() { ArmCpuTimer(cpuSecondsPerInput); }
    ~CpuAllowance() { ArmCpuTimer(0); }
    CpuAllowance(const CpuAllowance&) = delete;
    CpuAllowance& operator=(const CpuAllowance&) = delete;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    struct sigaction action{};
    action.sa_handler = OverCpuTime;
    sigemptyset(&action.sa_mask);
    sigaction(SIGPROF, &action, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const CpuAllowance allowance;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The fuzzer only notices crashes, so a wrong picture is turned into one.
    if (!picture_check::DecodesOrRefuses(bytes))
        std::abort();
    return 0;
}
