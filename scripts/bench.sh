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
echo
echo "Stats.dll under Wine, $qsos QSOs (AddData0, GetResult0 and CheckCall0 for each):"
"$here/scripts/with-display.sh" "$here/cmake/wine-run.sh" "$build/win32/stats-host.exe" \
  --dir "Z:$work/dir" --bench "$qsos" "Z:$work/log.script"
