#!/usr/bin/env bash
# Builds the program and its tests with clang++ (a release build, hardening included, no
# sanitizers) and runs the in-process tests there: the tree must build warning-free with both
# compilers, and behave the same.
# Usage: run_clang_build.sh <repository root> <work folder> [<warnings as errors: ON or OFF>]
set -euo pipefail
root=$1
work=$2
werror=${3:-ON}

CXX=clang++ cmake -S "$root" -B "$work" -DCMAKE_BUILD_TYPE=Release -DPROGNOZ_CLANG_TEST=OFF \
    -DPROGNOZ_WERROR="$werror" >/dev/null
cmake --build "$work" -j2
ctest --test-dir "$work" -L unit --output-on-failure
