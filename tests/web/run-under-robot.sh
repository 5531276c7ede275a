#!/bin/bash
# The browser page served by okom-robot under /check/ (--web SITE-DIR), in
# Debian's chromium: okom-robot started on a free loopback port, then
# page_under_robot.mjs with a sample log.
#   tests/web/run-under-robot.sh SOURCE-DIR SITE-DIR TOOL-DIR WORK-DIR
# TOOL-DIR holds okom-robot and okom-score. Exit 77 (skipped) as run.sh.
set -euo pipefail
src="$1" site="$2" tools="$3" work="$4"
if [ ! -f "$site/index.html" ]; then
  command -v emcmake >/dev/null || { echo "SKIP: no page and no emscripten to build it"; exit 77; }
  echo "no page in $site: make web writes it"
  exit 1
fi
"$src/tests/browser/prepare.sh" "$work" "$src/tests/web/page_under_robot.mjs" || exit $?
rm -rf "$work/site"
mkdir -p "$work/site"
. "$src/scripts/robot-server.sh"
start_robot "$tools/okom-robot" "$work/site" --rate-limit 0 --web "$site"
cd "$work" && node page_under_robot.mjs "$robot_url" "$src/samples/ok-station.cbr" "$tools"
