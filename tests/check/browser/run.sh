#!/bin/bash
# okom-check's results page in Debian's chromium, driven by playwright-core
# (installed into the work folder by tests/browser/prepare.sh).
#   tests/check/browser/run.sh OKOM_CHECK LOGDIR WORK-DIR
# Exit 77 (skipped) when chromium, node or the npm registry is not there.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
check="$1" logs="$2" work="$3"
"$here/../../browser/prepare.sh" "$work" "$here/results_in_browser.mjs" || exit $?
rm -rf "$work/out"
"$check" "$logs" "$work/out" 2>/dev/null || [ $? -eq 1 ]
cd "$work" && node results_in_browser.mjs out/results.html out/results.json
