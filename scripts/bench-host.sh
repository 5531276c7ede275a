#!/bin/bash
# The host calls under Wine, as docs/performance.md reports them: RUNS
# replays of a generated 10 000-QSO log (N = 100 000 works it ten times over
# by new stations), each in a new work folder on tmpfs without a settings
# file, host version 2.18 (no live windows), the load average noted before
# each run.
#   scripts/bench-host.sh [BUILD] [N] [RUNS]
# Prints each run's whole report (stats-host --bench: the slowest call of
# each export, the means, and a slow-call line for every call of 2 ms or
# more) under a "run R of RUNS, load L" line. BENCH_TMP sets the folder the
# work folders are made in (default /dev/shm).
#
# The Wine server saves its registry (the prefix's *.reg files) 30 s after
# anything in it changed, and Wine's own start of every program changes it;
# the server answers no request while it writes, so the one call of ours
# that asks it something meanwhile waits (about 22 ms at 1.6 MB). The runs
# watch the files and print a "wine-registry-saved FILE UNIX-TIME" line for
# each save, and mark a slow call that was under way while one finished
# with "waited-for wine-registry-save".
#
# Stats.dll and stats-host.exe run from copies without their debug sections,
# as the release zip ships the DLL. Wine maps a section of an image from its
# file only when the section's place in the file falls on a page boundary
# and reads every other one into memory: the 8-12 MB .debug_info of each
# RelWithDebInfo image counted in the working set, or not, by where the link
# happened to put it (44 or 56 MB at 10 000 QSOs, two builds of main).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
qsos="${2:-10000}"
runs="${3:-3}"
tmp="${BENCH_TMP:-/dev/shm}"

log="$(mktemp -d "$tmp/bench-host-log.XXXXXX")"
work=""
trap 'rm -rf "$log" ${work:+"$work"}' EXIT
"$build/native/okom-samplegen" --qsos 10000 --dupes 3 --bad 1 --out "$log/log.cbr"
"$build/native/okom-score" --host-script "$log/log.script" "$log/log.cbr" >/dev/null

mkdir "$log/bin"
for image in Stats.dll stats-host.exe; do
  i686-w64-mingw32-strip --strip-debug -o "$log/bin/$image" "$build/win32/$image"
done

export STATS_WINEPREFIX="${STATS_WINEPREFIX:-$build/wineprefix}"
for run in $(seq "$runs"); do
  work="$(mktemp -d "$tmp/bench-host.XXXXXX")"
  mkdir -p "$work/dir/Plugins"
  printf '[Quor]\r\nQuor=2.18\r\n' >"$work/dir/Quor2.ini"
  cp "$log/log.script" "$work/log.script"
  echo "run $run of $runs, $qsos QSOs, load $(cut -d' ' -f1 /proc/loadavg), $(date -u +%H:%M) UTC"
  python3 -u - "$STATS_WINEPREFIX"/{system,user,userdef}.reg >"$work/saves" <<'WATCH' &
import os, sys, time
seen = {}
while True:
    for name in sys.argv[1:]:
        try:
            mtime = os.stat(name).st_mtime
        except OSError:
            continue
        if name in seen and seen[name] != mtime:
            print("wine-registry-saved", os.path.basename(name), "%.3f" % mtime)
        seen[name] = mtime
    time.sleep(0.005)
WATCH
  watcher=$!
  "$here/scripts/with-display.sh" "$here/cmake/wine-run.sh" "$log/bin/stats-host.exe" \
    --dir "Z:$work/dir" --bench "$qsos" "Z:$work/log.script" >"$work/report"
  kill "$watcher"
  wait "$watcher" 2>/dev/null || true
  # A save's file is stamped when its last byte is written, a moment before
  # the server answers again: a call waited for it when the stamp falls
  # within the call.
  awk 'NR == FNR { saved[++n] = $3; print; next }
       $1 == "slow-call" {
         for (i = 1; i <= n; ++i)
           if (saved[i] >= $8 - $6 / 1000 && saved[i] <= $8 + 0.002) { $0 = $0 " waited-for wine-registry-save"; break }
       }
       { print }' "$work/saves" "$work/report"
  rm -rf "$work"
  work=""
done
