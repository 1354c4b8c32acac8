#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Prognoz pogody authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the release tarball, prognoz-VERSION.tar.xz, from the tree this script is in; VERSION is
# the project's version in CMakeLists.txt. Usage: tools/release.sh [output folder, default .]
#
# The tarball holds the files git tracks in the tree, without debian/ (distributions keep their
# packaging themselves), and nothing else: a file git does not track, whether ignored or not (an
# earlier tarball, a build folder, an editor's leftovers), never goes in, so what is released is
# what the repository holds. Tracked files go in as they are now; changes not committed, and new
# files left out for being untracked, are named on standard error. The same files give the same
# bytes: names sorted, owner root, modes from the executable bit alone, every time stamp the last
# commit's, xz on one thread (its output depends on the thread count). A release is made from a
# clean checkout of its tag.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(cd "${1:-.}" && pwd)
version=$(sed -n 's/^project(prognoz VERSION \([0-9][0-9.]*\) .*/\1/p' "$root/CMakeLists.txt")
[ -n "$version" ] || { echo "no version in $root/CMakeLists.txt" >&2; exit 1; }
name=prognoz-$version

cd "$root"
changes=$(git status --porcelain --untracked-files=no -- . ':(exclude)debian')
if [ -n "$changes" ]; then
    echo "$name.tar.xz holds changes not committed:" >&2
    echo "$changes" >&2
fi
untracked=$(git ls-files --others --exclude-standard -- . ':(exclude)debian')
if [ -n "$untracked" ]; then
    echo "$name.tar.xz leaves out files git does not track:" >&2
    echo "$untracked" >&2
fi
stamp=$(git log -1 --format=%ct)

list=$(mktemp)
trap 'rm -f "$list" "$out/$name.tar.xz.part"' EXIT
git ls-files -z --cached -- . ':(exclude)debian' |
    xargs -0 -r sh -c 'for f; do if [ -e "$f" ]; then printf "%s\0" "$f"; fi; done' sh |
    LC_ALL=C sort -z >"$list"
tar --create --format=gnu --no-recursion --null --files-from="$list" \
    --transform="s|^|$name/|" --owner=0 --group=0 --numeric-owner \
    --mtime="@$stamp" --mode='u+rw,go=u,go-w' |
    xz -9 --threads=1 --check=crc64 >"$out/$name.tar.xz.part"
mv "$out/$name.tar.xz.part" "$out/$name.tar.xz"
trap - EXIT
rm -f "$list"
echo "$out/$name.tar.xz"
