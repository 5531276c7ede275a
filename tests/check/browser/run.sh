#!/bin/bash
# okom-check's results page in Debian's chromium, driven by playwright-core
# (the same package lock as the okom-score report's browser test).
#   tests/check/browser/run.sh OKOM_CHECK LOGDIR WORK-DIR
# Exit 77 (skipped) when chromium, node or the npm registry is not there.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
lock="$here/../../reports/browser"
check="$1" logs="$2" work="$3"
command -v chromium >/dev/null || [ -n "${CHROMIUM:-}" ] || { echo "SKIP: no chromium (Debian's chromium package)"; exit 77; }
command -v node >/dev/null && command -v npm >/dev/null || { echo "SKIP: no node and npm"; exit 77; }
mkdir -p "$work"
cp "$lock/package.json" "$lock/package-lock.json" "$work/"
if ! cmp -s "$lock/package-lock.json" "$work/node_modules/.okom-lock" 2>/dev/null; then
  (cd "$work" && npm ci --no-audit --no-fund --loglevel=error) || { echo "SKIP: npm ci failed (no registry?)"; exit 77; }
  cp "$lock/package-lock.json" "$work/node_modules/.okom-lock"
fi
cp "$here/results_in_browser.mjs" "$work/"
rm -rf "$work/out"
"$check" "$logs" "$work/out" 2>/dev/null || [ $? -eq 1 ]
cd "$work" && node results_in_browser.mjs out/results.html out/results.json
