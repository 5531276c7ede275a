#!/bin/bash
# Builds Stats.dll and the Windows zip, and the browser page and its zip,
# from two copies of this tree in folders of different names and lengths,
# and checks that both give the same bytes: nothing of the folder, the
# clock or the user may leak into a release.
#   tests/release/reproducible_build.sh [JOBS]
# Keeps both copies for a look when they differ; exit 0 when identical.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
jobs="${1:-$(nproc)}"
work="$(mktemp -d "${TMPDIR:-/tmp}/stats-repro.XXXXXX")"
keep=0
trap '[ "$keep" = 1 ] || rm -rf "$work"' EXIT

# The files of the checkout (tracked, and new ones not ignored), not its
# build folders.
copy_tree() {
  mkdir -p "$2"
  if git -C "$1" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$1" && git ls-files -z --cached --others --exclude-standard |
       while IFS= read -r -d '' f; do if [ -e "$f" ]; then printf '%s\0' "$f"; fi; done |
       tar --null -T - -cf -) |
      tar -C "$2" -xf -
  else
    tar -C "$1" --exclude=./build --exclude='./build-*' --exclude=./dist -cf - . | tar -C "$2" -xf -
  fi
}

build_copy() {
  local src="$1"
  cmake -S "$src" -B "$src/build/win32" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$src/cmake/toolchain-mingw-i686.cmake" >"$src.configure.log" 2>&1 ||
    { cat "$src.configure.log" >&2; return 1; }
  cmake --build "$src/build/win32" -j"$jobs" --target dist >"$src.build.log" 2>&1 ||
    { tail -n 40 "$src.build.log" >&2; return 1; }
  { "$src/web/build-site.sh" "$src" "$src/build/web-build" "$src/build/web" "$jobs" &&
    cmake --build "$src/build/web-build" --target web_dist; } >"$src.web.log" 2>&1 ||
    { tail -n 40 "$src.web.log" >&2; return 1; }
}

first="$work/a/Stats"
second="$work/second-checkout/src/Stats-tree"
start=$SECONDS
for copy in "$first" "$second"; do
  copy_tree "$here" "$copy"
  build_copy "$copy"
done

status=0
compare() {
  if cmp -s "$first/$1" "$second/$1"; then
    echo "reproducible: $1 identical ($(wc -c <"$first/$1") bytes, sha256 $(sha256sum <"$first/$1" | cut -c1-16)...)"
  else
    echo "reproducible: $1 DIFFERS between $first and $second:" >&2
    cmp -l "$first/$1" "$second/$1" | head -n 10 >&2 || true
    status=1
  fi
}
compare build/win32/Stats.dll
compare build/web/okom-score.js
for zip in "$first"/dist/*.zip; do
  compare "dist/$(basename "$zip")"
done
echo "reproducible: two builds in $((SECONDS - start)) s"
if [ "$status" != 0 ]; then
  keep=1
  echo "reproducible: both copies kept in $work" >&2
fi
exit "$status"
