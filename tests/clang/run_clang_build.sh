#!/usr/bin/env bash
# Builds the program and its tests with clang++ (a release build, hardening included, no
# sanitizers) and runs the in-process tests there: the tree must build warning-free with both
# compilers, and behave the same.
# Usage: run_clang_build.sh <repository root> <work folder>
set -euo pipefail
root=$1
work=$2

CXX=clang++ cmake -S "$root" -B "$work" -DCMAKE_BUILD_TYPE=Release -DPROGNOZ_CLANG_TEST=OFF >/dev/null
cmake --build "$work" -j2
for folder in engine platform ui; do
    ctest --test-dir "$work/tests/$folder" --output-on-failure
done
