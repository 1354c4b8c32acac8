#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Prognoz pogody authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Remakes the fuzzer's seed pictures in corpus/: small crops of the photograph in each kind of
# JPEG the decoder has separate code for. Run by hand; the results are kept in the repository.
# Needs libjpeg-turbo-progs and imagemagick.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
photo=$here/../../assets/birches.jpg
out=$here/corpus
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out"

# Odd sizes, so that the last blocks of every row and column are partial.
/usr/bin/convert "$photo" -crop 37x23+96+120 +repage "ppm:$tmp/crop.ppm"
/usr/bin/convert "$photo" -crop 1x1+96+120 +repage "ppm:$tmp/pixel.ppm"

seed() {
    local name=$1
    shift
    cjpeg "$@" "$tmp/crop.ppm" >"$out/$name.jpg"
}
seed baseline-420 -quality 75
seed baseline-444 -sample 1x1
seed baseline-422 -sample 2x1
seed baseline-440 -sample 1x2
seed progressive -progressive
seed grayscale -grayscale
seed grayscale-progressive -grayscale -progressive
seed restart-every-row -restart 1
seed restart-every-block -restart 1B
seed arithmetic -arithmetic
seed arithmetic-progressive -arithmetic -progressive
seed optimized -optimize
seed rgb -rgb
seed quality-1 -quality 1
seed quality-100 -quality 100
cjpeg "$tmp/pixel.ppm" >"$out/one-pixel.jpg"
wrjpgcom -comment "seed with a comment" "$out/baseline-420.jpg" >"$out/comment.jpg"
# Four components with an Adobe marker: the decoder converts from CMYK.
/usr/bin/convert "$tmp/crop.ppm" -colorspace CMYK -quality 75 "$out/cmyk.jpg"
ls -l "$out"
