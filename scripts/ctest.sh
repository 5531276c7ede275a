#!/bin/bash
# ctest with its arguments, and under CI=true no test skipped in silence: a
# case that skips (exit 77, GTEST_SKIP) fails the run, unless
# tests/allowed-skips.txt names it (a case that cannot run as root, say).
# Outside CI a skip stays a skip, listed by ctest.
#   scripts/ctest.sh [ctest arguments...]
set -uo pipefail
allowed="${STATS_ALLOWED_SKIPS:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/tests/allowed-skips.txt}"
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
ctest "$@" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
if [ "${CI:-}" = true ]; then
  # ctest lists them at its end: "	 81 - Program.UnreadableLog (Skipped)".
  skipped="$(sed -n 's/^[[:space:]]*[0-9][0-9]* - \(.*\) (Skipped)$/\1/p' "$log" |
             grep -vxF -f <(grep -v '^#' "$allowed" 2>/dev/null; echo '') || true)"
  if [ -n "$skipped" ]; then
    echo "CI=true: these tests were skipped, and a skip fails the run here (tests/allowed-skips.txt names the exceptions):"
    echo "$skipped" | sed 's/^/  /'
    exit 1
  fi
fi
exit "$status"
