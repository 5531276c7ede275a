#!/bin/bash
# The main job: score the bundled sample logs with okom-score, replay the
# same QSOs through Stats.dll under Wine with the test host, print both
# result pages and say whether they agree byte for byte. Ends with a short
# summary: one line per thing shown, and the folder its files are kept in
# (BUILD/demo, made anew at each run).
#   scripts/demo.sh [BUILD]     (BUILD: the build folder, default build)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-build}" && pwd)"
score="$build/native/okom-score"
host="$build/win32/stats-host.exe"
for f in "$score" "$host" "$build/win32/Stats.dll"; do
  [ -e "$f" ] || { echo "demo: $f is missing: run make first" >&2; exit 2; }
done
export STATS_WINEPREFIX="${STATS_WINEPREFIX:-$build/wineprefix}"

work="$build/demo"
rm -rf "$work"
mkdir -p "$work"
# What the summary at the end tells: a line per part of the demo.
summary=()
winpath() { local p="${1//\//\\}"; printf 'Z:%s' "$p"; }
# Page bytes with visible line ends would be noise; show them as the host does.
show() { tr -d '\r' <"$1"; }

agreed=0
for sample in ok-station.cbr dx-station.adi; do
  log="$here/samples/$sample"
  dir="$work/$sample"
  mkdir -p "$dir/host/Plugins"
  echo "=================================================================="
  echo "$sample: okom-score"
  echo "=================================================================="
  "$score" --host-script "$dir/calls.script" "$log" >"$dir/cli-page"
  # The same log again: its warnings were shown just above.
  "$score" --qsos "$log" >"$dir/scored" 2>"$dir/scored.warnings" || { cat "$dir/scored.warnings" >&2; exit 1; }
  show "$dir/cli-page"
  echo "QSOs the plug-in does not count ($(grep -c $'^add\t' "$dir/calls.script") QSOs in the log):"
  awk -F'\t' 'NR > 1 && $10 != "-" && $1 ~ /^[0-9]+$/ { printf "  line %-4s %-10s %-5s %s\n", $2, $3, $4, $10 }' \
    "$dir/scored"

  echo "------------------------------------------------------------------"
  echo "$sample: Stats.dll under Wine (stats-host.exe, the same $(grep -vc "^#" "$dir/calls.script") calls)"
  echo "------------------------------------------------------------------"
  # A host version without live windows: the demo needs no window to open.
  printf 'Quor=2.18\r\n' >"$dir/host/Quor2.ini"
  (cd "$dir" && "$here/scripts/with-display.sh" "$here/cmake/wine-run.sh" "$host" \
    --dir "$(winpath "$dir/host")" calls.script) >"$dir/host-output"
  # "result V LEN", then LEN bytes of page.
  line="$(grep -n $'^result\t' "$dir/host-output" | head -n 1)"
  length="$(printf '%s' "$line" | cut -f3)"
  tail -n +"$((${line%%:*} + 1))" "$dir/host-output" | head -c "$length" >"$dir/dll-page"
  show "$dir/dll-page"

  score_line="$(tr -d '\r' <"$dir/cli-page" | grep -m 1 '^Score' || true)"
  if cmp -s "$dir/cli-page" "$dir/dll-page"; then
    echo ">>> $sample: the two pages agree byte for byte ($(wc -c <"$dir/cli-page") bytes)"
    summary+=("$sample: okom-score and Stats.dll agree byte for byte; ${score_line:-no score line}")
  else
    echo ">>> $sample: the pages DIFFER:"
    diff <(cat -A "$dir/cli-page") <(cat -A "$dir/dll-page") || true
    summary+=("$sample: okom-score and Stats.dll DIFFER (cli-page, dll-page)")
    agreed=1
  fi
  echo
done

# okom-check over the sample contest: eleven logs cross-checked, each scored
# claimed and checked by the same core.
check="$build/native/okom-check"
if [ -x "$check" ]; then
  echo ">>> okom-check samples/contest/logs (results in $work/check)"
  status=0
  "$check" "$here/samples/contest/logs" "$work/check" || status=$?
  tr -d '\r' <"$work/check/results.csv" |
    awk -F, '{printf "%-8s %13s %13s %9s %11s %4s %15s %6s\n", $2, $7, $8, $14, $15, $16, $17, $18}'
  summary+=("okom-check: $(($(wc -l <"$work/check/results.csv") - 1)) logs of samples/contest checked (exit $status); results.html, results.csv, results.json, ubn/ in $work/check")
  [ "$status" -le 1 ] || agreed=1
  echo
fi

# okom-robot: the same logs sent through the submission site's form.
if [ -x "$build/native/okom-robot" ]; then
  "$here/scripts/demo-robot.sh" "$build" "$work/robot" | tee "$work/robot.out"
  summary+=("$(tail -n 1 "$work/robot.out")")
  echo
fi

echo "=================================================================="
echo "Summary"
echo "=================================================================="
printf '  %s\n' "${summary[@]}"
echo "Files in $work/SAMPLE/: cli-page and dll-page (the two result pages),"
echo "  scored (every QSO's verdict), calls.script (the host calls made),"
echo "  host/ (the DLL's work folder: journal and settings)."
exit "$agreed"
