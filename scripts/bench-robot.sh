#!/bin/bash
# okom-robot under 50 senders at once on loopback: 1 000- and 13 000-QSO
# logs (made by okom-samplegen) uploaded to a server of its own with a data
# folder on this disk, so every receipt costs its real syncs. A benchmark,
# not a test: nothing here fails on time. Bounded: each size stops at its
# count of uploads or its time, whichever comes first.
#   scripts/bench-robot.sh BUILD [CLIENTS] [UPLOADS-1000] [UPLOADS-13000] [MAX-SECONDS]
set -euo pipefail
build="$(cd "${1:-build}" && pwd)"
native="$build/native"
clients="${2:-50}"
small="${3:-2000}"
large="${4:-300}"
seconds="${5:-60}"
work="$(mktemp -d "$build/bench-robot.XXXXXX")"
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Ten logs of each size, each of its own station.
for i in $(seq 1 10); do
  "$native/okom-samplegen" --qsos 1000 --seed "$i" --out "$work/small-$i.cbr"
  "$native/okom-samplegen" --qsos 13000 --seed "$i" --out "$work/large-$i.cbr"
done

"$native/okom-robot" --data "$work/site" --listen 127.0.0.1:0 --rate-limit 0 \
  --start "2024-12-14 12:00" --end "2024-12-15 12:00" >"$work/server.txt" 2>"$work/server.err" &
pid=$!
for _ in $(seq 1 100); do grep -q serving "$work/server.txt" 2>/dev/null && break; sleep 0.1; done
port="$(sed -n 's/.*127\.0\.0\.1:\([0-9]*\).*/\1/p' "$work/server.txt")"
[ -n "$port" ] || { echo "bench-robot: okom-robot did not start" >&2; cat "$work/server.err" >&2; exit 1; }
echo "bench-robot: okom-robot on 127.0.0.1:$port, data in $work/site ($(nproc) cores)"
status=0
"$native/okom-robot-load" "$port" "$clients" "$small" "$seconds" "1 000 QSOs" "$work"/small-*.cbr || status=1
"$native/okom-robot-load" "$port" "$clients" "$large" "$seconds" "13 000 QSOs" "$work"/large-*.cbr || status=1
echo "bench-robot: $(du -sh "$work/site" | cut -f1) stored"
exit "$status"
