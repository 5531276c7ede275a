#!/bin/bash
# The HTML report in Debian's chromium, driven by playwright-core from the
# npm registry (installed here, into the build tree, from package-lock.json).
#   tests/reports/browser/run.sh OKOM_SCORE LOG WORK-DIR [SCREENSHOT-DIR]
# Exit 77 (skipped) when chromium, node or the npm registry is not there.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
okom="$1" log="$2" work="$3" shots="${4:-}"
command -v chromium >/dev/null || [ -n "${CHROMIUM:-}" ] || { echo "SKIP: no chromium (Debian's chromium package)"; exit 77; }
command -v node >/dev/null && command -v npm >/dev/null || { echo "SKIP: no node and npm"; exit 77; }
mkdir -p "$work"
if [ -n "$shots" ]; then mkdir -p "$shots" && shots="$(cd "$shots" && pwd)"; fi
cp "$here/package.json" "$here/package-lock.json" "$work/"
# One install per lock: later runs reuse it.
if ! cmp -s "$here/package-lock.json" "$work/node_modules/.okom-lock" 2>/dev/null; then
  (cd "$work" && npm ci --no-audit --no-fund --loglevel=error) || { echo "SKIP: npm ci failed (no registry?)"; exit 77; }
  cp "$here/package-lock.json" "$work/node_modules/.okom-lock"
fi
cp "$here/report_in_browser.mjs" "$work/"
"$okom" --report-html "$work/report.html" --json "$work/report.json" "$log" >/dev/null
cd "$work" && node report_in_browser.mjs report.html report.json ${shots:+"$shots"}
