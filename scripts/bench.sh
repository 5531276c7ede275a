#!/bin/bash
# The benchmarks: Google Benchmark over the core, then the DLL itself under
# Wine replaying a generated contest log the way the host does.
#   scripts/bench.sh BUILD [QSOS] [stats-bench arguments...]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-build}" && pwd)"
qsos="${2:-10000}"
shift $(( $# >= 2 ? 2 : $# ))
"$build/native/stats-bench" "$@"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/dir/Plugins"
# Host version 2.18 runs without the live windows: only the exports count.
printf '[Quor]\r\nQuor=2.18\r\n' > "$work/dir/Quor2.ini"
"$build/native/okom-samplegen" --qsos "$qsos" --dupes 3 --bad 1 --out "$work/log.cbr"
"$build/native/okom-score" --host-script "$work/log.script" "$work/log.cbr" >/dev/null
# Stripped copies, as the zip ships the DLL: Wine reads an image's debug
# sections into memory when the link puts them off a page boundary, which
# would count in the peak working set by chance.
mkdir "$work/bin"
for image in Stats.dll stats-host.exe; do
  i686-w64-mingw32-strip --strip-debug -o "$work/bin/$image" "$build/win32/$image"
done
echo
echo "Stats.dll under Wine, $qsos QSOs (AddData0, GetResult0 and CheckCall0 for each):"
"$here/scripts/with-display.sh" "$here/cmake/wine-run.sh" "$work/bin/stats-host.exe" \
  --dir "Z:$work/dir" --bench "$qsos" "Z:$work/log.script"

# The live refresh on a log of 5 000 QSOs, the windows open and a call of
# the log typed: from a call check to its finished refresh, and the setup
# window's handler alone (WINDOW_QSOS sets the log's size).
window_qsos="${WINDOW_QSOS:-5000}"
mkdir -p "$work/windows/Plugins"
"$build/native/okom-samplegen" --qsos "$window_qsos" --dupes 3 --bad 1 --out "$work/windows.cbr"
"$build/native/okom-score" --host-script "$work/windows.script" "$work/windows.cbr" >/dev/null 2>&1
typed=$(awk -F'\t' '$1 == "add" { print $3; exit }' "$work/windows.script")
{
  printf 'host-freq\t14025000\n'
  grep -E '^(reset|add)'$'\t' "$work/windows.script"
  printf 'rescore\nclick\tsetup\t1018\nclick\tsetup\t1020\nclick\tsetup\t1022\n'
  printf 'host-call\t%s\nrefresh\n' "$typed"
  printf 'bench-refresh\t300\t%s\tSSB\tOK\t20m\n' "$typed"
} > "$work/windows-bench.script"
echo
echo "Live refresh under Wine, $window_qsos QSOs, windows open, $typed typed (ms):"
"$here/scripts/with-display.sh" "$here/cmake/wine-run.sh" "$work/bin/stats-host.exe" \
  --dir "Z:$work/windows" "Z:$work/windows-bench.script" | grep '^bench-refresh'
