#!/bin/bash
# Builds the browser page: the emscripten tree (Debian's emscripten: the
# core, readers, reports and okom-score's run, on one thread) and the
# static site it writes. make web and the page's test run it.
#   web/build-site.sh SOURCE-DIR BUILD-DIR SITE-DIR [JOBS]
# Exit 77 when emscripten is not installed.
set -euo pipefail
src="$1" build="$2" site="$3" jobs="${4:-$(nproc)}"
command -v emcmake >/dev/null || { echo "SKIP: no emcmake (Debian's emscripten package)"; exit 77; }
# Debian's em++ finds its acorn in Debian's node folder only.
export NODE_PATH=/usr/share/nodejs
# emcmake names the cmake command it runs on standard error: not needed.
emcmake cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSTATS_WEB_SITE_DIR="$site" 2>&1 >/dev/null |
  { grep -v '^configure: ' >&2 || true; }
"$src/scripts/build.sh" "$build" -j"$jobs"
