#!/bin/bash
# okom-robot in Debian's chromium, driven by playwright-core (installed into
# the work folder by tests/browser/prepare.sh): the site started on a free
# loopback port with an organisers' password, then robot_in_browser.mjs.
#   tests/robot/browser/run.sh OKOM_ROBOT SAMPLES-DIR WORK-DIR
# Exit 77 (skipped) when chromium, node or the npm registry is not there.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
robot="$1" samples="$2" work="$3"
"$here/../../browser/prepare.sh" "$work" "$here/robot_in_browser.mjs" || exit $?
rm -rf "$work/site"
echo 'browser test password' | "$robot" --data "$work/site" --set-password >/dev/null
"$robot" --data "$work/site" --listen 127.0.0.1:0 --rate-limit 0 \
  --start "2024-12-14 12:00" --end "2024-12-15 12:00" >"$work/server.out" 2>"$work/server.err" &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true' EXIT
for _ in $(seq 1 100); do grep -q serving "$work/server.out" && break; sleep 0.1; done
url="$(grep -o 'http://[0-9.:]*/' "$work/server.out")"
[ -n "$url" ] || { echo "okom-robot did not start"; cat "$work/server.err"; exit 1; }
cd "$work" && node robot_in_browser.mjs "$url" 'browser test password' "$samples/ok-station.cbr" "$samples/dx-station.adi"
