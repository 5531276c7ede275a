#!/bin/bash
# The HTML report in Debian's chromium, driven by playwright-core from the
# npm registry (installed into the work folder by tests/browser/prepare.sh).
#   tests/reports/browser/run.sh OKOM_SCORE LOG WORK-DIR [SCREENSHOT-DIR]
# With OKOM_COMPARE=OTHER in the environment the report is of
# okom-score --compare OTHER LOG.
# Exit 77 (skipped) when chromium, node or the npm registry is not there.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
okom="$1" log="$2" work="$3" shots="${4:-}"
"$here/../../browser/prepare.sh" "$work" "$here/report_in_browser.mjs" || exit $?
if [ -n "$shots" ]; then mkdir -p "$shots" && shots="$(cd "$shots" && pwd)"; fi
"$okom" --report-html "$work/report.html" --json "$work/report.json" ${OKOM_COMPARE:+--compare "$OKOM_COMPARE"} \
  "$log" >/dev/null
cd "$work" && node report_in_browser.mjs report.html report.json ${shots:+"$shots"}
