#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Prognoz pogody authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the JPEG picture's libFuzzer harness with clang and fuzzes it for a bounded time.
# Usage: run_fuzzer.sh <repository root> <work folder> <seconds>
# Fails on any finding (crash, sanitizer report, leak, an input taking over 10 s of processor
# time, a picture that contradicts its header); the input that did it is left in
# <work folder>/findings/.
set -euo pipefail
root=$1
work=$2
seconds=$3
here=$root/tests/fuzz

cmake -S "$here/harness" -B "$work/clang" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$work/clang" -j2

# New inputs go to the first folder, which lives on between runs in the same build; the kept
# seeds and findings are only read.
mkdir -p "$work/generated" "$work/findings"
cp "$root/assets/birches.jpg" "$work/generated/"
status=0
# The harness limits each input's processor time itself; libFuzzer's -timeout would read the wall
# clock, which a busy machine stretches however cheap the input.
"$work/clang/jpeg_fuzzer" -max_total_time="$seconds" -timeout=0 -rss_limit_mb=2048 -print_final_stats=1 \
    -dict="$here/jpeg.dict" -artifact_prefix="$work/findings/" \
    "$work/generated" "$here/corpus" "$here/regressions" || status=$?
if [ "$status" -ne 0 ]; then
    echo "The fuzzer found a fault; its input is in $work/findings/." >&2
    echo "Fix it, then keep the input in tests/fuzz/regressions/ so the replay test holds it." >&2
fi
exit "$status"
