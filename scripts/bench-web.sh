#!/bin/bash
# The browser page's benchmark (not a test: nothing fails on time): a
# generated log of QSOS QSOs (default 13 000) picked in the page in
# Debian's chromium, timed to its result on the screen; and what the page
# costs to load, gzipped, the country file apart.
#   scripts/bench-web.sh BUILD [QSOS] [RUNS]
set -euo pipefail
src="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-build}" && pwd)"
qsos="${2:-13000}" runs="${3:-5}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$src/tests/browser/prepare.sh" "$work" "$src/bench/web/page_bench.mjs" >/dev/null
"$build/native/okom-samplegen" --qsos "$qsos" --out "$work/generated-$qsos.cbr"
site="$build/web"
gz() { cat "$@" | gzip -9 | wc -c; }
echo "page: module and scripts $(gz "$site/okom-score.js" "$site/okom-web.js" "$site/index.html" "$site/okom-web.css") bytes gzipped" \
     "($(wc -c <"$site/okom-score.js") bytes of okom-score.js unpacked); the country file $(gz "$site/cty-dat.js") bytes gzipped"
(cd "$work" && node page_bench.mjs "$site" "$work/generated-$qsos.cbr" "$runs")
