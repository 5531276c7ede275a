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
. "$here/../../../scripts/robot-server.sh"
start_robot "$robot" "$work/site" --rate-limit 0 --start "2024-12-14 12:00" --end "2024-12-15 12:00"
cd "$work" && node robot_in_browser.mjs "$robot_url" 'browser test password' "$samples/ok-station.cbr" "$samples/dx-station.adi"
