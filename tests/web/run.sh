#!/bin/bash
# The browser page against okom-score in Debian's chromium (playwright-core
# from the npm registry, installed into the work folder by
# tests/browser/prepare.sh): the cases' logs and country files gathered
# into the work folder, then page_in_browser.mjs.
#   tests/web/run.sh SOURCE-DIR SITE-DIR TOOL-DIR WORK-DIR COUNTRY-FILE
# TOOL-DIR holds okom-score and okom-samplegen; COUNTRY-FILE is the one the
# site brings. Exit 77 (skipped) when chromium, node or the npm registry is
# not there, or the page is not built for want of emscripten.
set -euo pipefail
abs() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
src="$(abs "$1")" site="$(abs "$2")" tools="$(abs "$3")" work="$4" cty="$(abs "$5")"
if [ ! -f "$site/index.html" ]; then
  command -v emcmake >/dev/null || { echo "SKIP: no page and no emscripten to build it"; exit 77; }
  echo "no page in $site: make web writes it"
  exit 1
fi
"$src/tests/browser/prepare.sh" "$work" "$(dirname "${BASH_SOURCE[0]}")/page_in_browser.mjs" || exit $?
cases="$work/cases"
rm -rf "$cases"
mkdir -p "$cases/cli-logs"
cp "$cty" "$cases/cty.dat"
# A newer country file: the same countries under a later version date.
sed 's/=VER[0-9]\{8\}/=VER20991231/' "$cty" >"$cases/cty-newer.dat"
# A damaged one: cut off in the middle of a country.
head -c 5000 "$cty" >"$cases/cty-damaged.dat"
cp "$src/samples/ok-station.cbr" "$src/samples/dx-station.adi" "$src/tests/web/logs/"* "$cases/"
cp "$src/tests/cli/logs/"* "$cases/cli-logs/"
# A name the page's command line must quote for the shell, and one that
# an output would take.
cp "$src/tests/web/logs/cut-short.cbr" "$cases/Jiří's log.cbr"
cp "$src/tests/web/logs/cut-short.cbr" "$cases/cut-short.csv"
"$tools/okom-samplegen" --qsos 10000 --out "$cases/generated-10000.cbr"
# One byte over the most a log may hold (sparse: it takes no room).
truncate -s $(( (64 << 20) + 1 )) "$cases/over-the-limit.cbr"
cd "$work" && node page_in_browser.mjs "$site" "$cases" "$tools"
