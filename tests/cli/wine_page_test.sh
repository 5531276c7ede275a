#!/bin/bash
# The page okom-score prints for a log is, byte for byte, the page Stats.dll
# returns under Wine when the test host makes the same calls; the bad-QSO
# journals agree as well.
#   wine_page_test.sh OKOM_SCORE STATS_HOST LOG [okom-score options...]
# okom-score comes from the native build: without it the test is skipped
# (exit 77), as it is before the native tree has been built.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
score="$1" host="$2" log="$3"
shift 3
if [ ! -x "$score" ]; then
  echo "okom-score is not built at $score (build the native tree first)"
  exit 77
fi

tmp="$(mktemp -d "${TMPDIR:-/tmp}/okom-wine.XXXXXX")"
trap 'rm -rf "$tmp"' EXIT
case="$tmp/$(basename "$log")"
"$score" "$@" --host-script "$case.script" --journal "$tmp/journal" "$log" >"$tmp/page"
status=$?
if [ "$status" -ne 0 ]; then
  echo "okom-score exited $status on $log"
  exit 1
fi

# What the test host prints: one result line per call, and the page after
# a line with its length.
{
  grep -q $'^version\t' "$case.script" && printf 'version\t0\n'
  printf 'reset\t1\n'
  grep $'^add\t' "$case.script" | sed 's/.*/add\t1/'
  printf 'result\t-1\t%d\n' "$(wc -c <"$tmp/page")"
  cat "$tmp/page"
  printf '\nend\n'
} >"$case.expected"

# The journal is named after the contest's end date (DD_MM_YYYY).
end="$(awk -F'\t' '$1 == "reset" { print $5; exit }' "$case.script")"
journal="BadQSO_DoverARUZOZE_${end:8:2}_${end:5:2}_${end:0:4}.txt"
mkdir -p "$case.files" "$case.setup"
cp "$tmp/journal" "$case.files/$journal"
# A host version without live windows: the calls and the page are the same,
# and no window has to open on the test display.
printf 'Quor=2.18\r\n' >"$case.setup/Quor2.ini"

"$here/../wine/run_script_test.sh" "$host" "$case" && echo "$(basename "$log"): okom-score and Stats.dll agree"
