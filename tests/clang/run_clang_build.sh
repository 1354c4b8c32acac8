#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Prognoz pogody authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the program and its tests with clang++ (a release build, hardening included, no
# sanitizers) and runs the in-process tests there: the tree must build warning-free with both
# compilers, and behave the same.
# Usage: run_clang_build.sh <repository root> <work folder> [<warnings as errors: 1 or 0>]
set -euo pipefail
root=$1
work=$2
werror=${3:-1}

CXX=clang++ cmake -S "$root" -B "$work" -DCMAKE_BUILD_TYPE=Release -DPROGNOZ_CLANG_TEST=OFF \
    -DCMAKE_COMPILE_WARNING_AS_ERROR="$werror" >/dev/null
cmake --build "$work" -j2
ctest --test-dir "$work" -L unit --output-on-failure
